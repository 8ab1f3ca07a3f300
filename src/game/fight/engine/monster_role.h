#pragma once
// Every other-side fighter: a monster, a member of the enemy team, or an enemy summon. It enters from the left,
// facing right, and with no enemy in its lane walks at one anywhere on the field.
#include "game/fight/engine/intelligent_role.h"

class MonsterRole : public IntelligentRole {
  public:
    void init() override;
    void noTarIntent() override;
    void setActiveSkillState() override;
    // Counts the enemy team's releases; only PVP asks.
    void dealAttackCore(const Attack& attack, std::vector<AttackRecord>& records) override;
};
