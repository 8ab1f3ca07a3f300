#include "platform/log.h"

int main(int argc, char** argv) {
    notBuiltYet("sandbox");
    return 0;
}
