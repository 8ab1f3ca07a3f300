#pragma once
// The purification tower module.
#include "platform/log.h"

class PurificationHandler {
  public:
    static PurificationHandler& getInstance() {
        static PurificationHandler instance;
        return instance;
    }
    // Asks for the purification screen, which its reply opens.
    void SendPurificationView() { notBuiltYet("game/tower"); }
};
