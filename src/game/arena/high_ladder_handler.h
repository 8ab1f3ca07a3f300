#pragma once
// The arena module.
#include <string>

#include "platform/log.h"

class HighLadderHandler {
  public:
    static HighLadderHandler& getInstance() {
        static HighLadderHandler instance;
        return instance;
    }
    // Asks for the ladder, whose reply opens the arena.
    void sendOpenLadder() { notBuiltYet("game/arena"); }
    // The trial ladder, and the check of the player's own heroes that the trial and purification screens ask for.
    void sendTraining() { notBuiltYet("game/arena"); }
    void SendOpenCheckProphetTip(const std::string&) { notBuiltYet("game/arena"); }
};
