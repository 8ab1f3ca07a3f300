#pragma once
// BlizzardEffect: a box around the cast's target over which, a fixed number of times at a fixed interval, a wave of
// the skill's clip falls (one clip per 100 px column, started one after another); 100 ms after each wave every
// effect of the skill reaches whoever its target rules find then. It ends one interval after its last wave.
#include <vector>

#include "display/geometry.h"
#include "game/fight/effects/effect.h"

class Attack;

// What one run of a blizzard holds, at a free effect's values; the release resets it by one assignment.
struct BlizzardEffectUse {
    Ref<Attack> callbackAttack;
    Handle<FighterState> toTarget;
    // 0 idle, 1 running
    int state = 0;
    int toPosx = 0;
    int toPosy = 0;
    int tw_Posx = 0;
    int th_Posy = 0;
    int hw_Posx = 0;
    int hh_Posy = 0;
    int px = 0;
    int py = 0;
    int pw = 0;
    int ph = 0;
    int intelvalTime = 3000;
    int counts = 0;
    int timeIndex = 0;
    int columns = 0;
    std::vector<Ref<GFrameClip>> clips;
    std::vector<display::Point> points;
    std::vector<Ref<GFrameClip>> releaseQueue;
};

class BlizzardEffect : public Effect, public BlizzardEffectUse {
  public:
    static constexpr int SAMPLE_DIS = 100;
    static constexpr int MAX_COLUMNS = 30;

    void initBlizzard(FighterState* caster, int effectId, Attack* attack);
    void init(FighterState* caster, int effectId) override;
    void loadComHandler(const Ref<LoadFile>& file) override;
    void update() override;
    void DealBuffEffectByList();

  protected:
    void releaseOneEffect();
    void getCountsAndPos();
    void playOneE();
    void arrived();
    void onDispose() override;
};
