#pragma once
// CritEffect: the larger critical-hit number. It grows to twice its size and keeps over its fighter's x as it rises.
#include <vector>

#include "game/fight/effects/rising_text_effect.h"

class CritEffect : public RisingGroupEffect {
  public:
    // the damage, negative
    int value = 0;
    // 0 over an enemy-side fighter, anything else over an own-side one
    int type = 0;
    int offsety = 0;

    void init(FighterState* fighter, int effectId) override;

  protected:
    Course course() const override { return {0.2, 2, 0.1, 6, 4, 200, false}; }
    double leftAt(double scale) const override;
    void follow() override;
    void onDispose() override;
};
