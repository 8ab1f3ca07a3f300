#include "game/arena/check_pvp_reward_tip.h"

#include "platform/log.h"

CheckPvpRewardTip& CheckPvpRewardTip::getInstance() {
    static Ref<CheckPvpRewardTip> instance = makeRef<CheckPvpRewardTip>();
    return *instance;
}

void CheckPvpRewardTip::toInit() {
    notBuiltYet("game/arena");
}
