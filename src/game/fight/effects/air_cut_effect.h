#pragma once
// AirCutEffect: a multi-hit strike on a group that throws them into the air. The skill's other effects go out at
// the start; the damage is worked out once per target and split over the key times of the caster's attack; with
// skill animations on, each share lands on a real-time trigger under the pause mask and the launching hits throw
// the targets 200 px up; with them off the damage goes through the buff engine at once.
#include <vector>

#include "display/geometry.h"
#include "game/fight/effects/effect.h"
#include "game/fight/engine/fight_world.h"

class Attack;
class EffectPojo;
class TimeTrigger;

// What one run of the strike holds, at a free effect's values; the release resets it by one assignment.
struct AirCutEffectUse {
    Ref<Attack> callbackAttack;
    Handle<FighterState> toTarget;
    // 0 idle, 1 running the hits
    int state = 0;
    FighterList attackList;
    FighterList attackValueList;
    Ref<EffectPojo> FightEffPojo;
    std::vector<Ref<EffectPojo>> isEffects;
    std::vector<int> valueList;
    std::vector<bool> isCritList;
    std::vector<display::Point> oldPosList;
    std::vector<bool> isUpSkyRun;
    std::vector<bool> isDownSkyRun;
    std::vector<int> downSend;
    std::vector<int> maxStop;
    std::vector<bool> aniEffects;
    int timeNum1 = 0;
    int timeNum = 0;
    bool isTimer = true;
    Handle<TimeTrigger> AirTimer;
    int num = 0;

  protected:
    std::vector<int> keyTimes_;
    bool hasLaunches_ = false;
    bool ending_ = false;
};

class AirCutEffect : public Effect, public AirCutEffectUse {
  public:
    int hw_Posx = 0;
    int hh_Posy = 0;

    void initAirCutEffect(FighterState* caster, int effectId, Attack* attack);
    void update() override;
    void DealBuffEffectByList();
    // The immunity text at once, over the fighter.
    static void lostTip(FighterState& fighter, const EffectPojo& effect);
    // Ends at once, without the end step and without the callback: the caster's skill was broken.
    void doAirDispose();

  protected:
    // The target rule of one effect into attackList.
    void AttackListOK(const EffectPojo& effect);
    void DealAreaTargetsValue();
    void initAniEffects();
    void timeOverHandler();
    void doubleHit(bool launch);
    void flyEff();
    void immediate();
    void arrived();
    void onDispose() override;
};
