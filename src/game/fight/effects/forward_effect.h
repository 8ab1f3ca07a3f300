#pragma once
// ForwardEffect: the charge. The caster dashes along its lane the way it faces, trailed by four fading copies of
// itself; it notes every fighter it runs into (a piercing skill hands them its first effect at once), stops early at
// the first fighter of a ranged career, and at the end gives the skill's other effects to their targets.
#include <vector>

#include "game/fight/effects/effect.h"

class Attack;
class Role;

class ForwardEffect : public Effect {
  public:
    static constexpr int COPIES = 4;

    Ref<Attack> callbackAttack;
    // 0 not running, 1 dashing
    int state = 0;
    int toPosx = 0;
    double speed = 0.1;
    int counts = 0;
    bool isPiercing = false;
    bool isCollect = false;
    std::vector<Handle<FighterState>> attackedList;
    // oldest first; a copy whose figure cannot be made is an empty slot that still moves
    std::vector<Ref<Role>> duplicateList;
    std::vector<double> copyX;

    void initForward(FighterState* caster, Attack* attack);
    void update() override;

  protected:
    void bornCopy();
    void dashEnd();
    void end();
    void onDispose() override;
};
