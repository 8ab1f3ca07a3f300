#pragma once
// The exploration module.
#include "platform/log.h"

class ExploreHandler {
  public:
    static ExploreHandler& getInstance() {
        static ExploreHandler instance;
        return instance;
    }
    // Asks for the exploration screen, which its reply opens.
    void sendOpenJungleDefault() { notBuiltYet("game/explore"); }
    // The layer lord's fight request; its reply carries the fight set-up.
    void sendEnterFight() { notBuiltYet("game/explore"); }
};
