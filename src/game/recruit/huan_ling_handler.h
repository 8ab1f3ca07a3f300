#pragma once
// The recruitment module.
#include "platform/log.h"

class HuanLingHandler {
  public:
    static HuanLingHandler& getInstance() {
        static HuanLingHandler instance;
        return instance;
    }
    // Asks for the recruitment view, which its reply opens.
    void sendOpenZJHL() { notBuiltYet("game/recruit"); }
};
