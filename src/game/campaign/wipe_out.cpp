#include "game/campaign/wipe_out.h"

#include "platform/log.h"

WipeOut& WipeOut::getInstance() {
    static WipeOut instance;
    return instance;
}

void WipeOut::hide() {
    notBuiltYet("game/campaign/sweep board");
}
