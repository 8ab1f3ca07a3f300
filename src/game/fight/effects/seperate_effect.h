#pragma once
// SeperateEffect: the clone performance. One translucent copy of the caster flies at each target with a fainter
// afterimage behind it; the copies strike, the skill's effects from the second on reach the fighters that their
// target rules find at that moment, the copies fade, and the performance ends 1000 ms of fight time after the
// first copy's strike.
#include <vector>

#include "display/geometry.h"
#include "game/fight/effects/effect.h"
#include "game/fight/engine/fight_world.h"

class Attack;
class EffectPojo;
class Role;

// What one run of the clones holds, at a free effect's values; the release resets it by one assignment.
struct SeperateEffectUse {
    Ref<Attack> callbackAttack;
    Handle<FighterState> toTarget;
    // 0 idle, 1 starting, 2 flying, 3 striking, 4 fading
    int state = 0;
    FighterList attackLists;
    int counts = 0;
    int hw_Posx = 0;
    int hh_Posy = 0;
    int tw_Posx = 0;
    int th_Posy = 0;
    // Display copies by target; a copy whose figure cannot be made is an empty slot that still moves.
    std::vector<Ref<Role>> duplicateList;
    std::vector<Ref<Role>> duplicate_dList;
    std::vector<display::Point> toPosxs;

  protected:
    std::vector<display::Point> clonePos_;
    std::vector<display::Point> shadowPos_;
    bool shadowsShown_ = true;
};

class SeperateEffect : public Effect, public SeperateEffectUse {
  public:
    static constexpr double speed = 0.2;
    static constexpr double speed_dup = 0.12;
    static constexpr int area = 150;

    void initSeperate(FighterState* caster, Attack* attack);
    void update() override;
    // The target rule of one effect into attackLists.
    void AttackListOK(const EffectPojo& effect);

  protected:
    void moveOver();
    void strikeOver();
    void arrived();
    void onDispose() override;
};
