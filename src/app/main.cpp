#include "platform/log.h"

int main(int argc, char** argv) {
    notBuiltYet("app");
    return 0;
}
