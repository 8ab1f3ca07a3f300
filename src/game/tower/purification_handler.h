#pragma once
// The purification tower module.
#include <cstdint>
#include <vector>

#include "platform/log.h"

class AttackRecord;

class PurificationHandler {
  public:
    static PurificationHandler& getInstance() {
        static PurificationHandler instance;
        return instance;
    }
    // Asks for the purification screen, which its reply opens.
    void SendPurificationView() { notBuiltYet("game/tower"); }
    // Reports a purification fight's end; its answer carries the result.
    void sendWardPuriFight(int32_t, const std::vector<AttackRecord>&, int32_t, int32_t) { notBuiltYet("game/tower"); }
};
