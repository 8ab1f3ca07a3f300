#pragma once
// One release of a skill, carried to the fighters it strikes, and the static damage, roll and cure formulas.
#include "platform/lifetime.h"

#include <vector>

class FighterState;
class FightWorld;
class IntelligentPojo;
class SkillPojo;

class Attack : public BaseObject {
  public:
    bool active = true;
    Handle<FighterState> hostRole;
    Handle<FighterState> tarRole;
    std::vector<Handle<FighterState>> tarRoleS;
    int attackType = -1;
    Handle<SkillPojo> attackSkill;
    int takeValue = 0;
    int takeType = -1;

    void createAttack(FighterState* host, FighterState* target, const Ref<SkillPojo>& skill,
                      std::vector<Handle<FighterState>> targets = {});

    // The level-bonus factor: 1 only for a monster in a fight against monsters.
    static int getPlayerType(const FighterState& fighter);
    // Damage, at least 1. bonusRate is fightPlayerRate of the fight; the factors come from getPlayerType.
    static int getPhyAttackValue(const IntelligentPojo& a, int aFactor, const IntelligentPojo& d, int dFactor,
                                 int bonusRate);
    static int getMagicAttackValue(const IntelligentPojo& a, int aFactor, const IntelligentPojo& d, int dFactor,
                                   int bonusRate);
    static int getPhyAttackValue(const FighterState& a, const FighterState& d);
    static int getMagicAttackValue(const FighterState& a, const FighterState& d);
    static int getUniqueAttackValue(const IntelligentPojo& a, const IntelligentPojo& d);
    // Per-mille rolls drawn from the fight's dice.
    static bool getIsDodge(FightWorld& world, const IntelligentPojo& a, const IntelligentPojo& d);
    static bool getIsCrit(FightWorld& world, const IntelligentPojo& a, const IntelligentPojo& d);
    static int getCritValue(int value);
    static int getCureValue(const IntelligentPojo& healer);

  protected:
    void onDispose() override;
};
