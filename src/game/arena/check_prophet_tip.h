#pragma once
// The prophet of another player, looked up by the trial and purification roads.
#include <optional>

#include "framework/screens/base_pop_board.h"
#include "game/arena/arena_messages.h"

class CheckProphetTip : public BasePopBoard {
  public:
    static CheckProphetTip& getInstance();
    std::optional<ProphetLookUp> data;
    void toInit() override;
};
