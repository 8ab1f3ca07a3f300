/*
 * Turns an effect's target value into an aim, finds the fighters that fit it, and starts the
 * effect on one fighter at a time. A caller decodes first, passes the aim to self or area for a
 * list, and then calls apply for each fighter in it. Nothing is remembered between calls.
 */
#include "game/fight/effects/perform_rules.h"

#include <algorithm>

#include "framework/pool/core_pool.h"
#include "game/fight/engine/attack.h"
#include "game/fight/engine/buff_effect.h"
#include "game/fight/engine/buff_records.h"
#include "game/fight/engine/fight_records.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/skill_pojo.h"

TargetAim PerformRules::decode(int value) {
    if (value <= BuffEffect::B_TCT) return {value, -1, -1};
    // The three fields are copied before the dispose, so the record is not read after its release.
    Ref<BuffConditionPojo> c = FighterState::getConditionTarData(value);
    TargetAim aim{c->attackTargetType, c->buffID, c->pType};
    c->dispose();
    return aim;
}

bool PerformRules::meets(const FighterState& f, const TargetAim& aim) {
    // A condition other than B_ONEFFECT passes, the -1 of a plain kind included.
    return aim.condition != BuffEffect::B_ONEFFECT || f.CheckCharMark(aim.id) || f.hasBuffByID(aim.id);
}

FighterList PerformRules::self(FighterState& caster, const TargetAim& aim) {
    FighterList list;
    if (meets(caster, aim)) list.push_back(selfRef(&caster));
    return list;
}

FighterList PerformRules::area(int side, FighterState& caster, const EffectPojo& e, const SkillPojo& skill,
                               const TargetAim& aim, bool includeCaster, int x, int y) {
    if (!caster.world) return {};
    return caster.world->getAreaTargetsNoTar(side, e.skillAttackArea, e.skillAttackArea1, e.attackTargetCounts,
                                             includeCaster, caster, x, y, aim.kind, skill.attackTargetType, aim.id,
                                             aim.condition);
}

void PerformRules::apply(FighterState& caster, FighterState& target, const EffectPojo& effect, const Attack& attack,
                         bool tipImmune) {
    // The group test comes first: a fighter it refuses gets no immunity text.
    if (!target.intellPojo || !target.checkAddGroup(effect)) return;
    if (target.getLostBuffByID(effect.type)) {
        if (tipImmune) FighterState::lostTip(target, effect);
        return;
    }
    Ref<BuffEffect> buff = takeRecord<BuffEffect>();
    // Set before init, whose own arguments do not carry the cast's skill and take values.
    buff->skill = attack.attackSkill;
    buff->takeValue = attack.takeValue;
    buff->takeType = attack.takeType;
    buff->init(caster, target, effect);
}

void PerformRules::sortEffects(SkillPojo& skill) {
    // Stable, so effects of equal order keep their places and a second sort changes nothing.
    std::stable_sort(
        skill.effects.begin(), skill.effects.end(),
        [](const Ref<EffectPojo>& a, const Ref<EffectPojo>& b) { return FighterState::sortEffect(*a, *b) < 0; });
}

Ref<Attack> PerformRules::copyAttack(const Attack* attack) {
    Ref<Attack> own = CorePool::getInstance().getAttackFromPool<Attack>();
    // Without an attack the caller still gets a blank one, so it can read the fields without a
    // null test.
    if (!attack) return own;
    own->hostRole = attack->hostRole;
    own->tarRole = attack->tarRole;
    own->tarRoleS = attack->tarRoleS;
    own->attackType = attack->attackType;
    own->attackSkill = attack->attackSkill;
    own->takeValue = attack->takeValue;
    own->takeType = attack->takeType;
    return own;
}
