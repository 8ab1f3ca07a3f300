#pragma once
// The arena module.
#include "platform/log.h"

class HighLadderHandler {
  public:
    static HighLadderHandler& getInstance() {
        static HighLadderHandler instance;
        return instance;
    }
    // Asks for the ladder, whose reply opens the arena.
    void sendOpenLadder() { notBuiltYet("game/arena"); }
};
