#pragma once
// The timed online award's pictures: the countdown plate under the award picture, or the claim picture with its
// glow once the countdown reaches 0. TIMES is the seconds left, counted down by the frame loop.
#include <cstdint>

#include "framework/widgets/g_sprite.h"
#include "platform/log.h"

class GetAward : public GSprite {
  public:
    static inline int32_t TIMES = 0;
    void init() { notBuiltYet("game/events"); }
    void update() {}
};

// The seven-day plan's entry: one touchable picture.
class OpenSpecially : public GSprite {
  public:
    void init() { notBuiltYet("game/events"); }
};
