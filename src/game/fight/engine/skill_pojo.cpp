/*
 * Keeps a skill's cool-down, scales and grows its effect values, and copies or releases a skill
 * together with its effects. Each method that changes the cool-down ends in clampCD(), which keeps
 * it between 0 and the maximum.
 */
#include "game/fight/engine/skill_pojo.h"

#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_records.h"
#include "platform/numbers.h"

Ref<EffectPojo> EffectPojo::getDuplicate() const {
    Ref<EffectPojo> copy = makeRef<EffectPojo>();
    static_cast<EffectPojoFields&>(*copy) = *this;
    copy->active = false;
    return copy;
}

void EffectPojo::resetParame() {
    parame0 = parame0 / 10000;
    parame1 = parame1 / 10000;
}

// Level 1 adds no growth. With parame0 20000, grow0 5000 and level 3 the value becomes (5000 * 2 +
// 20000) / 10000 = 3. Call it once per fill, since a second call would add growth to a value
// already scaled down.
void EffectPojo::growToLevel(int curLevel) {
    parame0 = grow0 * (curLevel - 1) + parame0;
    parame1 = grow1 * (curLevel - 1) + parame1;
    resetParame();
}

void EffectPojo::onDispose() {
    static_cast<EffectPojoFields&>(*this) = EffectPojoFields{};
    BaseObject::onDispose();
}

double SkillPojo::setMSpeed(int speed, int bonus) {
    double sum = static_cast<double>(speed) + bonus;
    if (sum == 0) return 0;
    // A sum of 500 gives 800 - 400 = 400 ms and 1000 gives 0. Larger sums go negative, which
    // setCDTime() clamps to 0.
    return 400000 / sum - 400;
}

void SkillPojo::clampCD() {
    if (curSkillCD < 0) curSkillCD = 0;
    // The maximum is raised to 0 before the comparison below, so a skill still at the initial -1
    // ends with a cool-down of 0, not -1.
    if (maxSkillCD < 0) maxSkillCD = 0;
    if (curSkillCD > maxSkillCD) curSkillCD = maxSkillCD;
}

void SkillPojo::update() {
    if (curSkillCD == 0) return;
    curSkillCD -= FightConfig::STEP_MS;
    clampCD();
}

void SkillPojo::backCD(int ms) {
    curSkillCD = ms == -1 ? maxSkillCD : ms;
    clampCD();
}

void SkillPojo::setCurCD(int ms) {
    // Adds ms, so a negative value shortens the wait: 1000 with -400 becomes 600. The sum is made
    // in double so that it cannot overflow an int.
    curSkillCD = toInt32(static_cast<double>(curSkillCD) + ms);
    clampCD();
}

void SkillPojo::setCDTime(int speed, int bonus, bool on) {
    if (on) {
        maxSkillCD = toInt32(setMSpeed(speed, bonus));
        curSkillCD = maxSkillCD;
    } else {
        maxSkillCD = fixedSkillCD;
        curSkillCD = fixedSkillCD;
    }
    clampCD();
}

// A value or rate of -1 leaves that part alone. The two attack types take the value as it is;
// others grow by it as a fraction, so 200 with 0.5 becomes 300. A rate of 0.25 turns 40 into 50.
void SkillPojo::find_ID_Parame(int effectType, double value, double rate) {
    for (const Ref<EffectPojo>& effect : effects) {
        if (effect->type != effectType) continue;
        if (value != -1) {
            if (effectType == FightConfig::ATT_PHYSICS_SKILL_A || effectType == FightConfig::ATT_MAGIC_SKILL_A)
                effect->parame0 = value;
            else
                effect->parame0 = effect->parame0 + effect->parame0 * value;
        }
        if (rate != -1) effect->attackRate = toInt32(effect->attackRate + effect->attackRate * rate);
    }
}

EffectPojo* SkillPojo::getEffectByOrder(int order) const {
    for (const Ref<EffectPojo>& effect : effects)
        if (effect->orderIndex == order) return effect.get();
    return nullptr;
}

Ref<SkillPojo> SkillPojo::getDuplicate() const {
    Ref<SkillPojo> copy = takeRecord<SkillPojo>();
    static_cast<SkillPojoFields&>(*copy) = *this;
    copy->active = false;
    copy->skillShock = 0;
    copy->setReleaseCounts(releaseCountsMax);
    // The effects are not among the fields assigned above. Each is duplicated, so changing a value
    // in the copy leaves the source skill untouched.
    for (const Ref<EffectPojo>& effect : effects) copy->effects.push_back(effect->getDuplicate());
    return copy;
}

void SkillPojo::onDispose() {
    // Copy the list first: an effect's dispose must not see a half-emptied owner.
    std::vector<Ref<EffectPojo>> owned;
    owned.swap(effects);
    for (const Ref<EffectPojo>& effect : owned) effect->dispose();
    static_cast<SkillPojoFields&>(*this) = SkillPojoFields{};
    BaseObject::onDispose();
}
