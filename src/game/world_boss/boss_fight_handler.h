#pragma once
// The world boss module.
#include "platform/log.h"
class BossFightHandler {
  public:
    static BossFightHandler& getInstance() {
        static BossFightHandler instance;
        return instance;
    }
    // Asks for the world boss screen, which its reply opens.
    void sendOpenWorldBossUI() { notBuiltYet("game/world_boss"); }
};
