#pragma once
// The arena's extra reward for a new best rank, as the arena fight's result answer leaves it for the arena screens.
#include <cstdint>
#include <optional>

struct PVPExtrarewardData {
    bool isExtraTIP = false;
    int32_t maxRank = 0;
    int32_t newRank = 0;
    int32_t coin = 0;
};

class PVPExtrareward {
  public:
    static PVPExtrareward& getInstance() {
        static PVPExtrareward instance;
        return instance;
    }
    std::optional<PVPExtrarewardData> data;
};
