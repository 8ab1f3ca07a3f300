#pragma once
// The line-up of another player, looked up from the arena.
#include <optional>

#include "framework/screens/base_pop_board.h"
#include "game/arena/arena_messages.h"

class CheckTeamTip : public BasePopBoard {
  public:
    static CheckTeamTip& getInstance();
    std::optional<TeamLookUp> data;
    void toInit() override;
};
