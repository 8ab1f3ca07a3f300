#pragma once
// MissLifeEffect: the life-change number over a fighter: damage in the colours of the fighter's side, healing, or
// the dodge sign for a change of 0. It grows and rises with the frame-time scale and stays where it started.
#include <vector>

#include "game/fight/effects/rising_text_effect.h"

class MissLifeEffect : public RisingTextEffect {
  public:
    static constexpr int OTHER_MISS_LIFE = 0;
    static constexpr int OWNER_MISS_LIFE = 1;

    // below 0 damage, above 0 healing, 0 a dodge
    int value = 0;
    // side of the fighter; the dodge is asked for with 2
    int type = 0;
    int offsety = 0;
    std::vector<Ref<GBitmap>> images;

    void init(FighterState* fighter, int effectId) override;
    display::Rect boxAt(double risen, double scale) const override;

  protected:
    Course course() const override { return {0.1, 1, 0.1, 6, 4, 200, true}; }
    void applyScale() override;
    void rise(double dy) override;
    void applyAlpha() override;
    void onDispose() override;
};
