#pragma once
// The world boss screen singleton; the post-login state fills the tries and the cool-down of its data.
#include <cstdint>

struct WorldBossState {
    int32_t curNum = 0;
    int32_t maxNum = 0;
    int32_t coldTime = 0;  // seconds
};

class WorldBossView {
  public:
    static WorldBossView& getInstance();
    WorldBossState data;
};
