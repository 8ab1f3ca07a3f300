#pragma once
// The exploration module.
#include <cstdint>
#include <vector>

#include "platform/log.h"

class AttackRecord;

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
    // Reports an exploration fight's end; its answer carries the result.
    void sendRewardFight(int32_t, const std::vector<AttackRecord>&, int32_t, int32_t) { notBuiltYet("game/explore"); }
    // Asks for the exploration boss screen, which its reply opens.
    void sendJungleBoss() { notBuiltYet("game/explore"); }
};
