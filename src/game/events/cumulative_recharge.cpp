#include "game/events/cumulative_recharge.h"

#include "platform/log.h"

CumulativeRecharge& CumulativeRecharge::getInstance() {
    static CumulativeRecharge instance;
    return instance;
}

void CumulativeRecharge::init(SplendidActivitiesTip&) {
    notBuiltYet("game/events");
}
