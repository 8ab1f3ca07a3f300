#include "game/events/everyday_recharge.h"

#include "platform/log.h"

EverydayRecharge& EverydayRecharge::getInstance() {
    static EverydayRecharge instance;
    return instance;
}

void EverydayRecharge::init(SplendidActivitiesTip&) {
    notBuiltYet("game/events");
}

void EverydayRecharge::updateBtn(int) {
    notBuiltYet("game/events");
}
