#include "game/arena/check_prophet_tip.h"

#include "platform/log.h"

CheckProphetTip& CheckProphetTip::getInstance() {
    static Ref<CheckProphetTip> instance = makeRef<CheckProphetTip>();
    return *instance;
}

void CheckProphetTip::toInit() {
    notBuiltYet("game/arena");
}
