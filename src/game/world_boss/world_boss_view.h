#pragma once
// The world boss screen singleton; the post-login state fills the tries and the cool-down of its data.
#include <cstdint>

struct WorldBossState {
    int32_t curNum = 0;
    int32_t maxNum = 0;
    int32_t coldTime = 0;  // seconds
    int32_t init = 1;      // 1 until the screen's own reply has filled it
};

class WorldBossView {
  public:
    static WorldBossView& getInstance();
    WorldBossState data;
    // Set once the screen's cool-down has run out.
    bool isRedTip = false;
};
