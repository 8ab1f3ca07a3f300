#include "game/camp_war/fight_record_tip.h"

#include "platform/log.h"

FightRecordTip& FightRecordTip::getInstance() {
    static Ref<FightRecordTip> instance = makeRef<FightRecordTip>();
    return *instance;
}

void FightRecordTip::initData(std::vector<WarRecord> record) {
    // The reply refills the record even while the board is open; only a closed board opens.
    data = std::move(record);
    init();
}

void FightRecordTip::toInit() {
    notBuiltYet("game/camp_war");
}
