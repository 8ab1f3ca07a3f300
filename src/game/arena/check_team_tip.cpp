#include "game/arena/check_team_tip.h"

#include "platform/log.h"

CheckTeamTip& CheckTeamTip::getInstance() {
    static Ref<CheckTeamTip> instance = makeRef<CheckTeamTip>();
    return *instance;
}

void CheckTeamTip::toInit() {
    notBuiltYet("game/arena");
}
