#include "platform/log.h"

int main(int argc, char** argv) {
    notBuiltYet("packer");
    return 0;
}
