#pragma once
// What the skill performances share: the decoding of an effect's target value, the condition test, the area query
// of the caster's side, and the hand-over of one effect to one fighter through the buff engine.
#include <vector>

#include "game/fight/engine/fight_world.h"
#include "platform/lifetime.h"

class Attack;
class EffectPojo;
class FighterState;
class SkillPojo;

struct TargetAim {
    int kind = -1;
    // the mark or buff the fighter must bear or carry under B_ONEFFECT; -1 without a condition
    int id = -1;
    int condition = -1;
};

class PerformRules {
  public:
    PerformRules() = delete;

    // A value above B_TCT is conditional; any other value is the kind itself.
    static TargetAim decode(int targetValue);
    static bool meets(const FighterState& fighter, const TargetAim& aim);
    // The caster alone when it meets the aim's condition.
    static FighterList self(FighterState& caster, const TargetAim& aim);
    // getAreaTargetsNoTar over a side with the effect's areas and count about a centre.
    static FighterList area(int side, FighterState& caster, const EffectPojo& effect, const SkillPojo& skill,
                            const TargetAim& aim, bool includeCaster, int x, int y);
    // One effect to one fighter: refused by its group or buff, its immunity text (when asked), or a new buff.
    static void apply(FighterState& caster, FighterState& target, const EffectPojo& effect, const Attack& attack,
                      bool tipImmune = true);
    // The skill's effects by order index, in place.
    static void sortEffects(SkillPojo& skill);
    // A pooled copy of the caster's attack that the performance owns.
    static Ref<Attack> copyAttack(const Attack* attack);
};
