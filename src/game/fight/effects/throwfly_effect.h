#pragma once
// ThrowflyEffect: lifts a fighter's figure (not its place on the battlefield) by a height and drops it back; a
// fighter is in one throw at a time.
#include "game/fight/effects/effect.h"

class ThrowflyEffect : public Effect {
  public:
    // 0 idle, 1 rising, 2 falling
    int state = 0;
    double speed = 0.3;
    // the height asked for, then the figure's y to reach at the top
    double distance = 0;
    int starty = 0;

    void init(FighterState* fighter, int effectId) override;
    void update() override;

  protected:
    void end();
    void onDispose() override;
};
