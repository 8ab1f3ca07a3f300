/*
 * Maps each effect type code to three functions, for the start, the interval tick and the end of a
 * buff, and holds the damage steps behind the attacking types. BuffEffect looks an entry up by
 * type and calls it with parame0, or with the negated parame0 at the end. Simple attribute types
 * add that amount to a field; others keep what they changed in the buff so that the revert finds
 * it. The damage steps roll dodge and critical, pass the hit to the target and update the
 * statistics.
 */
#include "game/fight/engine/effect_types.h"

#include "game/fight/engine/attack.h"
#include "game/fight/engine/attack_record.h"
#include "game/fight/engine/buff_effect.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_records.h"
#include "game/fight/engine/fight_world.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "platform/numbers.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {
using F = IntelligentPojoFields;
using C = FightConfig;

// The buff holds its fighters by handle, so the result is null once a fighter is gone. The
// functions below test it before use.
FighterState* targetOf(BuffEffect& b) {
    return b.target.get();
}
FighterState* sourceOf(BuffEffect& b) {
    return b.hostRole.get();
}

// Fills the unused places of an entry, so that callers can call all three functions without a null
// test.
void nothing(BuffEffect&, double) {}

// Attribute rows: a sum kept in the field's own type, on the target or on the source.
template <int F::*M>
void addWholeT(BuffEffect& b, double v) {
    // The same function serves start and end: 100 with v = 15 becomes 115, and the revert with v =
    // -15 brings back 100.
    if (FighterState* t = targetOf(b)) {
        F& p = *t->intellPojo;
        p.*M = toInt32(p.*M + v);
    };
}
template <double F::*M>
void addRealT(BuffEffect& b, double v) {
    if (FighterState* t = targetOf(b)) {
        F& p = *t->intellPojo;
        p.*M = p.*M + v;
    };
}
// The S variants change the fighter that cast the buff, not the one that carries it.
template <int F::*M>
void addWholeS(BuffEffect& b, double v) {
    if (FighterState* s = sourceOf(b)) {
        F& p = *s->intellPojo;
        p.*M = toInt32(p.*M + v);
    };
}
template <double F::*M>
void addRealS(BuffEffect& b, double v) {
    if (FighterState* s = sourceOf(b)) {
        F& p = *s->intellPojo;
        p.*M = p.*M + v;
    };
}

// These wrappers give the damage steps the signature the table needs. The amount is dropped
// because the steps read parame0 from the buff themselves.
void physicalStep(BuffEffect& b, double) {
    physicalOrMagicStep(b, false);
}
void magicStep(BuffEffect& b, double) {
    physicalOrMagicStep(b, true);
}
void uniqueStep(BuffEffect& b, double) {
    uniqueDamageStep(b);
}
void poisonStep(BuffEffect& b, double) {
    poisonTick(b);
}

// A life change that shows as a number and runs the death test, without hit reaction.
void lifeChange(FighterState& t, int n, FighterState* healer) {
    // The life changes before the redraw and the death test, since both have to see the new value.
    t.intellPojo->addCurLife(n);
    t.world->redrawLifeBar(t);
    t.lostLifeValue(n, false, false, -1, -1, false, healer);
}

// v is a plain amount here, and the target is named as its own healer; the two percentage rows
// below name none.
void hpCur(BuffEffect& b, double v) {
    if (FighterState* t = targetOf(b)) lifeChange(*t, toInt32(v), t);
}

// v is a fraction of the maximum: -0.25 with a maximum life of 2000 takes 500.
void maxPer(BuffEffect& b, double v) {
    if (FighterState* t = targetOf(b)) lifeChange(*t, toInt32(t->intellPojo->maxLife() * v), nullptr);
}

// Taken from the present life, so the same v gives less on a weakened fighter: 0.25 is 500 at 2000
// life but 100 at 400.
void curPer(BuffEffect& b, double v) {
    if (FighterState* t = targetOf(b)) lifeChange(*t, toInt32(t->intellPojo->curLife() * v), nullptr);
}

void healthApply(BuffEffect& b, double) {
    FighterState* t = targetOf(b);
    if (!t) return;
    // The rates go in before the source is looked up, so they apply even when the healer is gone
    // and only the cure itself is skipped.
    t->intellPojo->cureRate += b.effPojo->parame0;
    t->intellPojo->cureRate2 += b.effPojo->parame1;
    FighterState* s = sourceOf(b);
    if (!s) return;
    // The cure is worked out from the source's attributes but credited to the target's life.
    int n = Attack::getCureValue(*s->intellPojo);
    t->intellPojo->addCurLife(n);
    t->world->redrawLifeBar(*t);
    t->lostLifeValue(n, false, false, b.effPojo->isAttackEffID, -1, false, t);
}

void healthRevert(BuffEffect& b, double) {
    if (FighterState* t = targetOf(b)) {
        // Takes back the two rates only; the life that was restored stays.
        t->intellPojo->cureRate -= b.effPojo->parame0;
        t->intellPojo->cureRate2 -= b.effPojo->parame1;
    }
}

void attackSpeedApply(BuffEffect& b, double v) {
    FighterState* t = targetOf(b);
    // Only the current general skill is changed. A target without one is left as it is.
    if (t && t->intellPojo->curGeneralSkill)
        t->intellPojo->curGeneralSkill->setCDTime(t->intellPojo->MSpeed, toInt32(v), true);
}

void attackSpeedRevert(BuffEffect& b, double) {
    FighterState* t = targetOf(b);
    // Zero values with a false flag switch the change off, so the revert does not need the
    // original amount.
    if (t && t->intellPojo->curGeneralSkill) t->intellPojo->curGeneralSkill->setCDTime(0, 0, false);
}

// Rows 30 and 35: the amount is cut so that the value stays at least 1, and the buff keeps it for the revert.
double keptAmount(BuffEffect& b, double current, double v) {
    // A value of 50 with v = -80 would fall to -30, so the amount becomes 1 - 50 = -49 and the
    // value 1. The revert subtracts -49 and is back at 50; using -80 there would give 81.
    double amount = current + v < 1 ? 1 - current : v;
    b.tempAddValue = amount;
    return amount;
}

void moveSpeedApply(BuffEffect& b, double v) {
    if (FighterState* t = targetOf(b)) {
        IntelligentPojo& p = *t->intellPojo;
        p.setMoveSpeed(toInt32(p.moveSpeed() + keptAmount(b, p.moveSpeed(), v)));
    }
}

void moveSpeedRevert(BuffEffect& b, double v) {
    if (FighterState* t = targetOf(b)) {
        IntelligentPojo& p = *t->intellPojo;
        // Without a kept amount v is used; it arrives already negated, hence the plus sign.
        p.setMoveSpeed(toInt32(b.hasTempAddValue() ? p.moveSpeed() - b.tempAddValue : p.moveSpeed() + v));
    }
}

void maxLifeApply(BuffEffect& b, double v) {
    if (FighterState* t = targetOf(b)) {
        IntelligentPojo& p = *t->intellPojo;
        p.setMaxLife(toInt32(p.maxLife() + keptAmount(b, p.maxLife(), v)));
        t->world->redrawLifeBar(*t);
        // The maximum life has just changed, so the bar is redrawn and the death test runs, here
        // and in the revert.
        t->checkDied();
    }
}

void maxLifeRevert(BuffEffect& b, double v) {
    if (FighterState* t = targetOf(b)) {
        IntelligentPojo& p = *t->intellPojo;
        p.setMaxLife(toInt32(b.hasTempAddValue() ? p.maxLife() - b.tempAddValue : p.maxLife() + v));
        t->world->redrawLifeBar(*t);
        t->checkDied();
    }
}

void beatBack(BuffEffect& b, double v) {
    FighterState* t = targetOf(b);
    FighterState* s = sourceOf(b);
    // Works only as an instant effect: a buff with a duration pushes nobody. It also needs both
    // fighters.
    if (b.lastTime != 0 || !t || !s) return;
    // The kind is 0 when source and target share the same code, otherwise 1.
    int kind = s->intellPojo->code == t->intellPojo->code ? 0 : 1;
    t->world->addMoveToEffect(*s, *t, t->world->direct(*t), toInt32(v), kind);
}

void hpChangeHurt(BuffEffect& b, double) {
    FighterState* s = sourceOf(b);
    if (!s) return;
    // Turns the fraction into an amount and stores it in the buff's own copy. With 1000 life and
    // 0.25, parame0 becomes 250, and the end passes -250 to the revert, whatever the life is by
    // then.
    b.effPojo->parame0 = s->intellPojo->curLife() * b.effPojo->parame0;
    s->intellPojo->uniqueAttack = toInt32(s->intellPojo->uniqueAttack + b.effPojo->parame0);
}

void hpChangeHurtRevert(BuffEffect& b, double v) {
    if (FighterState* s = sourceOf(b)) s->intellPojo->uniqueAttack = toInt32(s->intellPojo->uniqueAttack + v);
}

void cdApply(BuffEffect& b, double) {
    FighterState* t = targetOf(b);
    if (!t) return;
    int id = toInt32(b.effPojo->parame0);
    // An id of 0 means the skill held in curIsKillSkill, any other is looked up. If none is found,
    // no cooldown changes.
    SkillPojo* skill = id == 0 ? t->intellPojo->curIsKillSkill.get() : t->intellPojo->getSkillByID(id);
    if (skill) skill->setCurCD(toInt32(b.effPojo->parame1));
}

void clearBuff(BuffEffect& b, double) {
    if (FighterState* t = targetOf(b)) t->removeBuffEffectByID(toInt32(b.effPojo->parame0));
}

void vertigoOn(BuffEffect& b, double) {
    FighterState* t = targetOf(b);
    // An instant buff must not stun.
    if (t && b.lastTime > 0) t->setIsVertigo(true);
}
void vertigoOff(BuffEffect& b, double) {
    if (FighterState* t = targetOf(b)) t->setIsVertigo(false);
}

// The number says what is blocked: physicalOrMagicStep reads 0 as both kinds, 1 as physical and 2
// as magic. The end writes -1, which matches none of them.
void immuneOn(BuffEffect& b, double) {
    if (FighterState* t = targetOf(b)) t->setIsImmune(toInt32(b.effPojo->parame0));
}
void immuneOff(BuffEffect& b, double) {
    if (FighterState* t = targetOf(b)) t->setIsImmune(-1);
}

// Row 44 adds v at the start and the ticks, and takes parame0 back at the end: both are "+= v".
void shieldChange(BuffEffect& b, double v) {
    if (FighterState* t = targetOf(b)) t->intellPojo->setExtraLife(toInt32(t->intellPojo->extraLife() + v));
}

// Adds a share of the maximum life as extra life: 2000 with a parame0 of 0.25 gives 500 more. The
// amount comes from parame0, not from the passed value.
void maxLifeShield(BuffEffect& b, double) {
    if (FighterState* t = targetOf(b))
        t->intellPojo->setExtraLife(
            toInt32(t->intellPojo->extraLife() + toInt32(t->intellPojo->maxLife() * b.effPojo->parame0)));
}

// The setter and the flag are template arguments, so each status row gets a plain function that
// fits the table without any stored state.
template <void (FighterState::*Set)(bool), bool On>
void status(BuffEffect& b, double) {
    if (FighterState* t = targetOf(b)) (t->*Set)(On);
}

void skillUseApply(BuffEffect& b, double) {
    FighterState* t = targetOf(b);
    if (!t) return;
    SkillPojo* skill = t->intellPojo->getSkillByID(toInt32(b.effPojo->parame0));
    // The revert goes through this handle rather than a second lookup, so it reaches the very
    // record that was raised and does nothing if that record is gone.
    b.tempSkill = handleOf(skill);
    if (skill) skill->skillRate = toInt32(skill->skillRate + b.effPojo->parame1);
}

void skillUseRevert(BuffEffect& b, double) {
    if (SkillPojo* skill = b.tempSkill.get()) skill->skillRate = toInt32(skill->skillRate - b.effPojo->parame1);
}

// Rows 48 and 49: parame0 x 10000 is skill id x 1000 + the effect's order, taken to the nearest integer so that
// the division by 10000 leaves no error.
EffectPojo* lookUpEffect(BuffEffect& b) {
    FighterState* t = targetOf(b);
    // Cleared before the first exit, so that a failed lookup leaves the revert nothing to act on.
    b.tempSkill.reset();
    b.tempEffect.reset();
    if (!t) return nullptr;
    // A parame0 of 101.2003 gives 1012003, hence skill 1012 and order 3. Cutting off instead of
    // rounding could turn 1012002.9999 into order 2.
    long long code = std::llround(b.effPojo->parame0 * 10000);
    SkillPojo* skill = t->intellPojo->getSkillByID(static_cast<int>(code / 1000));
    if (!skill) return nullptr;
    EffectPojo* effect = skill->getEffectByOrder(static_cast<int>(code % 1000));
    b.tempSkill = handleOf(skill);
    b.tempEffect = handleOf(effect);
    return effect;
}

// Changes the effect record inside the target's skill. Buffs duplicate their effect at init, so
// this reaches those started later and not the ones already running.
void effectValueApply(BuffEffect& b, double) {
    if (EffectPojo* e = lookUpEffect(b)) e->parame0 += b.effPojo->parame1;
}
// Uses the remembered effect and takes off the same parame1 that was added.
void effectValueRevert(BuffEffect& b, double) {
    if (EffectPojo* e = b.tempEffect.get()) e->parame0 -= b.effPojo->parame1;
}
// Like the value change above, but on attackRate, the base of the hit roll in BuffEffect::init.
void hitPerApply(BuffEffect& b, double) {
    if (EffectPojo* e = lookUpEffect(b)) e->attackRate = toInt32(e->attackRate + b.effPojo->parame1);
}
void hitPerRevert(BuffEffect& b, double) {
    if (EffectPojo* e = b.tempEffect.get()) e->attackRate = toInt32(e->attackRate - b.effPojo->parame1);
}

void poisonTintOn(BuffEffect& b, double) {
    if (FighterState* t = targetOf(b)) t->setPoisonEffect(true);
}
void poisonTintOff(BuffEffect& b, double) {
    if (FighterState* t = targetOf(b)) t->setPoisonEffect(false);
}

void throwUp(BuffEffect& b, double) {
    if (FighterState* t = targetOf(b)) t->isThrowFly(true, toInt32(b.effPojo->parame0));
}

void summonApply(BuffEffect& b, double) {
    FighterState* s = sourceOf(b);
    FighterState* t = targetOf(b);
    SkillPojo* skill = b.skill.get();
    // The skill may have been released while the buff ran on; without it no summon is born, and
    // tempRole stays empty.
    b.tempRole.reset();
    if (!s || !t || !skill) return;
    // s_id is 0 at the start and grows with each interval, so it tells the births of one buff
    // apart.
    Ref<FighterState> made = t->world->bornSummon(b.s_id, toInt32(b.effPojo->parame0), *s, *t, *skill);
    b.tempRole = made;
}

void summonRevert(BuffEffect& b, double) {
    // Locking holds the summon through its own removal. One that is already gone or has no world
    // is skipped.
    Ref<FighterState> summon = b.tempRole.lock();
    if (summon && summon->world) summon->world->removeSummon(*summon);
}

template <bool Flat>
void summonProperty(BuffEffect& b, double) {
    // The entry is stored on the caster, so the target plays no part. skillRowID is the copy taken
    // at init and stays usable after the skill itself is gone.
    FighterState* s = sourceOf(b);
    if (!s) return;
    SummonVul entry;
    entry.type = Flat;
    entry.id = b.skillRowID;
    entry.skillType = toInt32(b.effPojo->parame0);
    entry.buffType = b.effPojo->parame1;
    s->setSummonVal(entry);
}

// Rows 69 to 72 change the skill records later buffs copy from; -1 means no change.
template <int Kind, bool Rate>
void skillRecordChange(BuffEffect& b, double) {
    FighterState* t = targetOf(b);
    if (!t || b.effPojo->parame1 == -1) return;
    int type = toInt32(b.effPojo->parame0);
    // parame1 goes in as the last argument for a rate or the one before it for a value; the other
    // gets -1, the mark for no change.
    if (Rate)
        t->intellPojo->find_SkillID_Parame(Kind, type, -1, b.effPojo->parame1);
    else
        t->intellPojo->find_SkillID_Parame(Kind, type, b.effPojo->parame1, -1);
}

void clearTarget(BuffEffect& b, double v) {
    FighterState* s = sourceOf(b);
    FighterState* t = targetOf(b);
    // 0 clears the source's target, 1 the target's and 2 both. At the end the amount arrives
    // negated: -1 and -2 match nothing, while -0 still equals 0 and clears the source's target
    // once more.
    if ((v == 0 || v == 2) && s) s->targetRole.reset();
    if ((v == 1 || v == 2) && t) t->targetRole.reset();
}

// The order inside an entry is start, tick, end. The start function also serves as the tick, so a
// buff with an interval repeats it.
constexpr EffectTypeEntry same(void (*apply)(BuffEffect&, double), void (*revert)(BuffEffect&, double)) {
    return {apply, apply, revert};
}
// For changes that undo themselves when called with the negated amount.
constexpr EffectTypeEntry both(void (*change)(BuffEffect&, double)) {
    return {change, change, change};
}
// For effects that have nothing to take back at the end.
constexpr EffectTypeEntry once(void (*apply)(BuffEffect&, double)) {
    return {apply, apply, nothing};
}
constexpr EffectTypeEntry NOTHING = {nothing, nothing, nothing};

// The position in the list is the type code, so a row may not be moved or left out; a type without
// an effect keeps its place with NOTHING. A list that is too short would still compile, with the
// last places default-filled instead of holding NOTHING.
const std::array<EffectTypeEntry, C::EFFECT_TYPE_COUNT> TABLE = {
    NOTHING,                                    // 0 ATT_NONE
    both(addWholeT<&F::phyAttack>),             // 1 ATT_PHYSICS_ATTACK_BASE
    both(addRealT<&F::phyAttackMu>),            // 2 ATT_PHYSICS_ATTACK_A
    both(addWholeT<&F::phyAttackAdd>),          // 3 ATT_PHYSICS_ATTACK_ADD
    both(addWholeT<&F::phyDefine>),             // 4 ATT_PHYSICS_DEF_BASE
    both(addRealT<&F::phyDefineMu>),            // 5 ATT_PHYSICS_DEF_A
    both(addWholeT<&F::phyDefineAdd>),          // 6 ATT_PHYSICS_DEF_ADD
    both(addWholeT<&F::strength>),              // 7 ATT_STR
    both(addRealT<&F::phyAttackAddPer>),        // 8 ATT_PHYSICS_HURT_ADD
    both(addRealT<&F::phyAttackLost>),          // 9 ATT_PHYSICS_HURT_DEL
    once(physicalStep),                         // 10 ATT_PHYSICS_SKILL_A
    both(addWholeT<&F::magicAttack>),           // 11 ATT_MAGIC_ATTACK_BASE
    both(addRealT<&F::magicAttackMu>),          // 12 ATT_MAGIC_ATTACK_A
    both(addWholeT<&F::magicAttackAdd>),        // 13 ATT_MAGIC_ATTACK_ADD
    both(addWholeT<&F::magicDefine>),           // 14 ATT_MAGIC_DEF_BASE
    both(addRealT<&F::magicDefineMu>),          // 15 ATT_MAGIC_DEF_A
    both(addWholeT<&F::magicDefineAdd>),        // 16 ATT_MAGIC_DEF_ADD
    both(addWholeT<&F::intelligence>),          // 17 ATT_INT
    both(addRealT<&F::magicAttackAddPer>),      // 18 ATT_MAGIC_HURT_ADD
    both(addRealT<&F::magicAttackLost>),        // 19 ATT_MAGIC_HURT_DEL
    once(magicStep),                            // 20 ATT_MAGIC_SKILL_A
    once(hpCur),                                // 21 ATT_HP_CUR
    both(addWholeT<&F::uniqueAttack>),          // 22 ATT_SKILL_ATTACK
    both(addWholeT<&F::uniqueDefine>),          // 23 ATT_SKILL_DEF
    both(addWholeT<&F::physical>),              // 24 ATT_STA
    once(uniqueStep),                           // 25 ATT_SKILL_HURT
    same(healthApply, healthRevert),            // 26 ATT_SKILL_HEALTH_A
    both(addWholeT<&F::Crit>),                  // 27 ATT_CRITICAL
    both(addWholeT<&F::dodge>),                 // 28 ATT_DUCK
    same(attackSpeedApply, attackSpeedRevert),  // 29 ATT_ATTACK_SPEED
    same(moveSpeedApply, moveSpeedRevert),      // 30 ATT_MOVE_SPEED
    once(maxPer),                               // 31 ATT_MAX_PER
    once(curPer),                               // 32 ATT_CUR_PER
    both(addWholeS<&F::Physics_R>),             // 33 ATT_PHYSICS_HURT_REBOUND
    both(addWholeS<&F::Magic_R>),               // 34 ATT_MAGIC_HURT_REBOUND
    same(maxLifeApply, maxLifeRevert),          // 35 ATT_CHANGE_HP_MAX
    NOTHING,                                    // 36 ATT_THE_CHARGE
    once(beatBack),                             // 37 ATT_BEAT_BACK
    same(hpChangeHurt, hpChangeHurtRevert),     // 38 ATT_HP_CHANGE_HURT
    once(cdApply),                              // 39 ATT_CD
    once(clearBuff),                            // 40 ATT_CLEAR_BUFF
    same(vertigoOn, vertigoOff),                // 41 ATT_VERTIGO
    both(addWholeS<&F::PhysicsHP>),             // 42 ATT_EAT_BLOOD
    same(immuneOn, immuneOff),                  // 43 ATT_IMMUNE
    both(shieldChange),                         // 44 ATT_SHIELD
    same(status<&FighterState::setIsBetray, true>, status<&FighterState::setIsBetray, false>),  // 45 ATT_HAVE
    same(status<&FighterState::setIsForbidActiveSkill, true>,
         status<&FighterState::setIsForbidActiveSkill, false>),  // 46 ATT_BAN_SKILL
    same(skillUseApply, skillUseRevert),                         // 47 ATT_SKILL_USE
    same(effectValueApply, effectValueRevert),                   // 48 ATT_SKILL_EFFECT_VALUE
    same(hitPerApply, hitPerRevert),                             // 49 ATT_SKILL_HIT_PER
    same(status<&FighterState::setIsHideSelf, true>, status<&FighterState::setIsHideSelf, false>),  // 50
    NOTHING,                                                                                        // 51 ATT_TAUNT
    NOTHING,                                                                                        // 52 no type
    same(poisonTintOn, poisonTintOff),  // 53 ATT_POSION_EFFECT
    same(status<&FighterState::setFreezeAction, true>,
         status<&FighterState::setFreezeAction, false>),                                      // 54 ATT_ICE_EFFECT
    both(addWholeS<&F::MagicHP>),                                                             // 55 ATT_MAG_EAT_BLOOD
    both(addRealS<&F::phySkillMu>),                                                           // 56 ATT_PHYSICS_SKILL
    both(addRealS<&F::magicSkillMu>),                                                         // 57 ATT_MAGIC_SKILL
    once(poisonStep),                                                                         // 58 ATT_POSION_PARAM
    NOTHING,                                                                                  // 59 ATT_SEPERATE_PARAM
    NOTHING,                                                                                  // 60 ATT_TAUNT_FIGHT_LINE
    same(status<&FighterState::setIsHide, true>, status<&FighterState::setIsHide, false>),    // 61 ATT_HIDE
    NOTHING,                                                                                  // 62 ATT_LOSTBUFF
    once(throwUp),                                                                            // 63 ATT_THROW_EFFECT
    once(maxLifeShield),                                                                      // 64 ATT_MAXLIFE_SHIELD
    same(status<&FighterState::setIsNoDie, true>, status<&FighterState::setIsNoDie, false>),  // 65 ATT_NO_DIED
    same(status<&FighterState::setIsNoLostLife, true>,
         status<&FighterState::setIsNoLostLife, false>),  // 66 ATT_NO_LOSTLIFE
    same(summonApply, summonRevert),                      // 67 ATT_SUMMON
    once(summonProperty<false>),                          // 68 ATT_SUMMON_PROPERTY
    once(skillRecordChange<1, false>),                    // 69 ATT_DEAC_SKILL_EFFECT_VALUE
    once(skillRecordChange<1, true>),                     // 70 ATT_DEAC_SKILL_HIT_PER
    once(skillRecordChange<0, false>),                    // 71 ATT_ISKILL_EFFECT_VALUE
    once(skillRecordChange<0, true>),                     // 72 ATT_ISKILL_HIT_PER
    both(clearTarget),                                    // 73 ATT_CLEAR_TAR
    once(summonProperty<true>),                           // 74 ATT_ADD_SUMMON_PROPERTY
};

// Statistics of a damage step, by the side of the fighter that dealt or took it.
std::vector<AttackRecord>* recordsOf(FighterState& fighter) {
    // Summons have no statistics, and fighters that are not player roles have them only outside
    // PVE. A null result tells the caller to skip the record.
    if (fighter.isSummon) return nullptr;
    if (fighter.isPlayerRole) return &fighter.world->playRecordS();
    if (!fighter.world->isPVE()) return &fighter.world->monsterRecordS();
    return nullptr;
}

// Gives 1 when the source stands left of the target, 0 when it stands right of it and -1 when both
// share the same x.
int directFrom(const FighterState& s, const FighterState& t) {
    double sx = s.intellPojo->posx;
    double tx = t.intellPojo->posx;
    return sx < tx ? 1 : sx > tx ? 0 : -1;
}

// The record is taken for one hit. The caller passes it on and disposes it right after the hit.
Ref<BuffEffQueuePojo> hitClip(BuffEffect& b, FighterState& s, FighterState& t) {
    Ref<BuffEffQueuePojo> clip = takeRecord<BuffEffQueuePojo>();
    clip->isEffInQueue = b.effPojo->isAttackEffID;
    clip->effDir = directFrom(s, t);
    clip->isInQueue = b.effPojo->isEffInQueue;
    return clip;
}

// Drops the sign, because the damage steps carry a loss as a negative number.
int magnitudeOf(double value) {
    return std::abs(toInt32(value));
}
}  // namespace

const EffectTypeEntry& effectTypeEntry(int type) {
    // A code outside the table acts as a type without effect instead of reading past the array.
    if (type < 0 || type >= C::EFFECT_TYPE_COUNT) return NOTHING;
    return TABLE[static_cast<size_t>(type)];
}

void physicalOrMagicStep(BuffEffect& b, bool magic) {
    // Owning references are held for the whole step, because the hit may release either fighter
    // while later lines still use both.
    Ref<FighterState> s = b.hostRole.lock();
    Ref<FighterState> t = b.target.lock();
    if (!s || !t) return;
    FightWorld& world = *t->world;
    int immune = t->isImmune;
    // A blocked hit draws no random numbers and shows nothing, but it still reaches the statistics
    // below with 0, where the target's hit count rises.
    bool blocked = immune == 0 || immune == (magic ? 2 : 1);
    int yielded = 0;
    if (!blocked) {
        bool dodged = Attack::getIsDodge(world, *s->intellPojo, *t->intellPojo);
        bool critical = false;
        int damage = 0;
        // A dodge skips both the damage and the critical roll. The hit is still passed on with 0
        // damage and the dodged flag, so the target learns of the miss.
        if (!dodged) {
            damage = magic ? Attack::getMagicAttackValue(*s, *t) : Attack::getPhyAttackValue(*s, *t);
            critical = Attack::getIsCrit(world, *s->intellPojo, *t->intellPojo);
            if (critical) damage = Attack::getCritValue(damage);
        }
        Ref<BuffEffQueuePojo> clip = hitClip(b, *s, *t);
        t->isAttackLostLife(s.get(), -damage, dodged, critical, *clip, b.effPojo->type, b.skillType);
        clip->dispose();
        yielded = -damage;
    }
    int base = yielded;
    // Comes after the hit, so it changes only the statistics, the reflection and the steal: -100
    // with a parame0 of 0.5 counts as -150 there.
    if (!magic) base = toInt32(base + base * b.effPojo->parame0);
    double steal = 0;
    double reflect = 0;
    if (base != 0) {
        // The attributes are whole percentages: 20 becomes 0.2. They are read after the hit, so a
        // change made by the hit already counts.
        steal = (magic ? s->intellPojo->MagicHP : s->intellPojo->PhysicsHP) / 100.0;
        reflect = (magic ? t->intellPojo->Magic_R : t->intellPojo->Physics_R) / 100.0;
    }
    if (AttackRecord::IS_RECOD) {
        if (auto* records = recordsOf(*s)) RecordMax(*records, base, s->intellPojo->code, b.skillType);
        if (auto* records = recordsOf(*t)) RecordGetHurtNum(*records, base, t->intellPojo->code);
    }
    // A base of -150 and a rate of 0.2 throw 30 back at the source.
    int r = magnitudeOf(base * reflect);
    if (r != 0) {
        IntelligentPojo& p = *s->intellPojo;
        world.addMissLifeEffect(*s, -r, 1);
        // Remembered as the upper bound for the clamp. With 20 life and r = 30 the life is first
        // raised by 30 and then lowered by 30, so the source is not brought to 0 on the way.
        int before = p.curLife();
        if (p.curLife() - r <= 0) p.setCurLife(p.curLife() + r);
        p.addCurLife(-r);
        // A reflection never kills and never heals: it leaves the source between 1 and its life before it.
        p.setCurLife(before > 0 ? std::clamp(p.curLife(), 1, before) : 0);
        world.redrawLifeBar(*s);
    }
    // The steal follows the reflection, so the heal is added to the life the reflection left. It
    // uses the same base, not the life the target really lost.
    int h = magnitudeOf(base * steal);
    if (h != 0) {
        s->intellPojo->addCurLife(h);
        world.redrawLifeBar(*s);
        s->lostLifeValue(h, false, false, -1, b.skillType, true, s.get());
    }
}

// Damage that neither looks at immunity nor steals or reflects life; otherwise it rolls dodge and
// critical in the same order as the step above.
void uniqueDamageStep(BuffEffect& b) {
    Ref<FighterState> s = b.hostRole.lock();
    Ref<FighterState> t = b.target.lock();
    if (!s || !t) return;
    FightWorld& world = *t->world;
    bool dodged = Attack::getIsDodge(world, *s->intellPojo, *t->intellPojo);
    bool critical = false;
    int damage = 0;
    if (!dodged) {
        damage = Attack::getUniqueAttackValue(*s->intellPojo, *t->intellPojo);
        critical = Attack::getIsCrit(world, *s->intellPojo, *t->intellPojo);
        if (critical) damage = Attack::getCritValue(damage);
        // Added after the critical, so the flat part is not multiplied: if a critical turns 100
        // into 150, a parame0 of 30 makes it 180.
        damage = toInt32(damage + b.effPojo->parame0);
    }
    Ref<BuffEffQueuePojo> clip = hitClip(b, *s, *t);
    t->isAttackLostLife(s.get(), -damage, dodged, critical, *clip, -1, b.skillType);
    clip->dispose();
    if (AttackRecord::IS_RECOD)
        if (auto* records = recordsOf(*s)) RecordMax(*records, damage, s->intellPojo->code, b.skillType);
}

void poisonTick(BuffEffect& b) {
    Ref<FighterState> s = b.hostRole.lock();
    Ref<FighterState> t = b.target.lock();
    // A dead source stops the damage, although the buff itself runs on until its time is over.
    if (!s || !t || !s->isAlive()) return;
    // INT_MAX marks a value not worked out yet. The first tick computes it and later ones reuse
    // it, so attribute changes after that do not alter the poison.
    if (b.curCopyValue == INT_MAX) {
        IntelligentPojo& p = *s->intellPojo;
        // parame1 of the buff's own copy stores the source's uniqueAttack while parame0 takes its
        // place for one calculation. It must be put back right after, or the source would go on
        // fighting with the poison's value.
        b.effPojo->parame1 = p.uniqueAttack;
        p.uniqueAttack = toInt32(b.effPojo->parame0);
        b.curCopyValue = -Attack::getUniqueAttackValue(p, *t->intellPojo);
        p.uniqueAttack = toInt32(b.effPojo->parame1);
    }
    int tick = b.curCopyValue;
    Ref<BuffEffQueuePojo> clip = hitClip(b, *s, *t);
    if (AttackRecord::IS_RECOD) {
        // Ticks raise the sums only: the dealer's largest hit and the target's hit count stay as
        // they are.
        if (auto* records = recordsOf(*s)) RecordSum(*records, tick, s->intellPojo->code, b.skillType);
        if (auto* records = recordsOf(*t)) RecordGetHurtMax(*records, tick, t->intellPojo->code);
    }
    // The tick is already negative, so it is passed as it stands, and with both flags false
    // because poison rolls neither dodge nor critical.
    t->isAttackLostLife(s.get(), tick, false, false, *clip, b.skillType, -1, false);
    clip->dispose();
}
