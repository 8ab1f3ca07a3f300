#pragma once
// MoveEffect: slides a fighter along its lane by a distance, 40% of the remaining way a frame, inside the playfield:
// a knock-back by another fighter, or a fighter's own leap forward or back. It draws nothing.
#include "game/fight/effects/effect.h"

class MoveEffect : public Effect {
  public:
    // 0 idle, 1 moving
    int state = 0;
    double speed = 0.05;
    // remaining signed distance along x
    double distance = 0;
    // 0 the fighter moves itself, 1 another fighter pushes it
    int tarType = 0;
    Handle<FighterState> host_R;

    void init(FighterState* fighter, int effectId) override;
    void update() override;

  protected:
    void onDispose() override;
};
