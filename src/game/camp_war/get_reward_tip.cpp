#include "game/camp_war/get_reward_tip.h"

#include "platform/log.h"

GetRewardTip& GetRewardTip::getInstance() {
    static Ref<GetRewardTip> instance = makeRef<GetRewardTip>();
    return *instance;
}

void GetRewardTip::initData(const JoinReward& record) {
    if (initState != NO_INIT) return;
    data = record;
    init();
}

void GetRewardTip::toInit() {
    notBuiltYet("game/camp_war");
}
