#pragma once
// The city-war records board.
#include <optional>
#include <vector>

#include "framework/screens/base_pop_board.h"
#include "game/camp_war/country_messages.h"

class FightRecordTip : public BasePopBoard {
  public:
    static FightRecordTip& getInstance();
    std::optional<std::vector<WarRecord>> data;
    void initData(std::vector<WarRecord> record);
    void toInit() override;
};
