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
};
