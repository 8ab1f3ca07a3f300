#pragma once
// The camp join reward board: the camp joined, the two amounts and the reward pictures; its go button opens the map.
#include <optional>
#include <vector>

#include "framework/screens/base_pop_board.h"
#include "game/camp_war/country_messages.h"

class GetRewardTip : public BasePopBoard {
  public:
    static GetRewardTip& getInstance();
    std::optional<JoinReward> data;
    // The reward picture ids, filled by the join reply.
    std::vector<int32_t> items;
    void initData(const JoinReward& record);
    void toInit() override;
};
