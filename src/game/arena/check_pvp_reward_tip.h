#pragma once
// What each ladder rank earns, with the player's own rank and best rank.
#include <optional>

#include "framework/screens/base_pop_board.h"
#include "game/arena/arena_messages.h"

class CheckPvpRewardTip : public BasePopBoard {
  public:
    static CheckPvpRewardTip& getInstance();
    std::optional<RewardRules> data;
    void toInit() override;
};
