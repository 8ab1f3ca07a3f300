/*
 * Keeps a fighter's numbers, life and skills, from loading through the fight to disposal.
 * Attribute codes reach their fields through one table, while move speed and life go through
 * accessors. Damage and healing pass through addCurLife, which spends extra life before real life.
 * Skills sit in skillList, and setCurSkill or resetCurSkill sorts them into the current slots that
 * the skill modifiers work on. Duplicates and summon modifiers build on the same fields and
 * setters.
 */
#include "game/fight/engine/intelligent_pojo.h"

#include "game/fight/engine/drop_item.h"

#include "game/fight/engine/buff_records.h"
#include "game/fight/engine/fight_records.h"
#include "platform/numbers.h"

namespace {
using F = IntelligentPojoFields;

// One attribute code: an integer field, a real field, or (25 to 27) an accessor.
struct AttributeSlot {
    int F::*whole = nullptr;
    double F::*real = nullptr;
};

// The row's position is the attribute code, so a row inserted in the middle shifts each code after
// it. Row 0 is blank because codes start at 1, and the bound of 34 in the accessors must grow with
// the table.
constexpr AttributeSlot ATTRIBUTES[35] = {
    {},
    {&F::phyAttack, nullptr},
    {nullptr, &F::phyAttackMu},
    {&F::phyAttackAdd, nullptr},
    {&F::phyDefine, nullptr},
    {nullptr, &F::phyDefineMu},
    {&F::phyDefineAdd, nullptr},
    {&F::strength, nullptr},
    {nullptr, &F::phyAttackAddPer},
    {nullptr, &F::phyAttackLost},
    {&F::magicAttack, nullptr},
    {nullptr, &F::magicAttackMu},
    {&F::magicAttackAdd, nullptr},
    {&F::magicDefine, nullptr},
    {nullptr, &F::magicDefineMu},
    {&F::magicDefineAdd, nullptr},
    {&F::intelligence, nullptr},
    {nullptr, &F::magicAttackAddPer},
    {nullptr, &F::magicAttackLost},
    {&F::uniqueAttack, nullptr},
    {&F::uniqueDefine, nullptr},
    {&F::physical, nullptr},
    {&F::Crit, nullptr},
    {&F::dodge, nullptr},
    {&F::MSpeed, nullptr},
    {},  // 25 moveSpeed
    {},  // 26 maxLife
    {},  // 27 curLife
    {&F::critMul, nullptr},
    {&F::LifeMul, nullptr},
    {&F::addHP, nullptr},
    {&F::PhysicsHP, nullptr},
    {&F::MagicHP, nullptr},
    {&F::Physics_R, nullptr},
    {&F::Magic_R, nullptr},
};
}  // namespace

void BaseDisPlayPojo::onDispose() {
    // Assigning a fresh fields struct resets whatever it declares, so a field added there needs no
    // line here.
    static_cast<BaseDisPlayPojoFields&>(*this) = BaseDisPlayPojoFields{};
    BaseObject::onDispose();
}

void BehaviorPojo::onDispose() {
    copyMoveSpeed = 50;
    moveSpeed_ = copyMoveSpeed;
    BaseDisPlayPojo::onDispose();
}

// Clamps to 0 through maxLife_, so the maximum has to be set before the life that depends on it.
void IntelligentPojo::setCurLife(int value) {
    curLife_ = value < 0 ? 0 : value > maxLife_ ? maxLife_ : value;
}

// Keeps the maximum at 1 or more. Lowering it pulls current life down with it, but raising it does
// not heal: 80 of 100 becomes 50 of 50, then 50 of 200.
void IntelligentPojo::setMaxLife(int value) {
    maxLife_ = value < 1 ? 1 : value;
    if (curLife_ > maxLife_) curLife_ = maxLife_;
}

double IntelligentPojo::attribute(int attributeCode) const {
    if (attributeCode < 1 || attributeCode > 34) return 0;
    // The three accessor codes must be handled before the table lookup: their rows hold two null
    // member pointers, and reading through one is undefined.
    if (attributeCode == ATT_MOVE_SPEED) return moveSpeed();
    if (attributeCode == ATT_CHANGE_HP_MAX) return maxLife_;
    if (attributeCode == ATT_HP_RELIVE) return curLife_;
    const AttributeSlot& slot = ATTRIBUTES[attributeCode];
    return slot.whole ? this->*slot.whole : this->*slot.real;
}

// Codes outside 1 to 34 are ignored. Integer fields drop any fraction, and life codes keep the
// clamping of their setters.
void IntelligentPojo::setAttribute(int attributeCode, double value) {
    if (attributeCode < 1 || attributeCode > 34) return;
    if (attributeCode == ATT_MOVE_SPEED) return setMoveSpeed(toInt32(value));
    if (attributeCode == ATT_CHANGE_HP_MAX) return setMaxLife(toInt32(value));
    if (attributeCode == ATT_HP_RELIVE) return setCurLife(toInt32(value));
    const AttributeSlot& slot = ATTRIBUTES[attributeCode];
    if (slot.whole)
        this->*slot.whole = toInt32(value);
    else
        this->*slot.real = value;
}

// Turns ten-thousandths into fractions, so a phyAttackMu of 2500 becomes 0.25. It must run once
// per loaded record, since a second call would divide again.
void IntelligentPojo::resetParame() {
    phyAttackMu = phyAttackMu / 10000;
    phyAttackLost = phyAttackLost / 10000;
    phySkillMu = phySkillMu / 10000;
    phyDefineMu = phyDefineMu / 10000;
    magicAttackMu = magicAttackMu / 10000;
    magicDefineMu = magicDefineMu / 10000;
    magicAttackLost = magicAttackLost / 10000;
    magicSkillMu = magicSkillMu / 10000;
    cureRate = cureRate / 10000;
}

void IntelligentPojo::addCurLife(int delta) {
    if (delta < 0 && extraLife_ > 0) {
        // Summed as double so that two large ints cannot overflow. With 30 extra life, a delta of
        // -50 gives -20: extra life drops to 0 and current life loses the remaining 20. A delta of
        // -30 empties the extra life and leaves current life alone.
        double sum = static_cast<double>(extraLife_) + delta;
        if (sum >= 0) {
            setExtraLife(toInt32(sum));
            return;
        }
        setExtraLife(0);
        setCurLife(toInt32(curLife_ + sum));
        return;
    }
    setCurLife(toInt32(static_cast<double>(curLife_) + delta));
}

// The ratio is a fraction of maximum life, not current: 0.25 of 200 heals 50. A negative ratio is
// damage and so drains extra life first.
void IntelligentPojo::addPerMaxLife(double ratio) {
    addCurLife(toInt32(maxLife_ * ratio));
}

// Meant for a record whose slots are still empty: passive and ring skills are appended without a
// check, so a second call would list them twice. For the single slots, the last skill of a type
// wins.
void IntelligentPojo::setCurSkill() {
    for (const Ref<SkillPojo>& skill : skillList) {
        switch (skill->type) {
            case SkillPojo::SKILL_DEACTIVE:
            case SkillPojo::SKILL_RING:
                curDeactiveSkill.push_back(skill);
                break;
            case SkillPojo::SKILL_ISKILL:
                curIsKillSkill = skill;
                break;
            case SkillPojo::SKILL_GENERAL:
                curGeneralSkill = skill;
                // The general skill's cooldown comes from the fighter's MSpeed, which therefore
                // has to be set before this call.
                skill->maxSkillCD = toInt32(SkillPojo::setMSpeed(MSpeed, 0));
                break;
            default:
                break;
        }
    }
}

// Can run again after skillList changes, because passive and ring skills already held are skipped.
// It only adds or replaces, so a passive that has left skillList stays in curDeactiveSkill. Unlike
// setCurSkill, it takes attackDis from the general skill and leaves cooldowns alone.
void IntelligentPojo::resetCurSkill() {
    for (const Ref<SkillPojo>& skill : skillList) {
        switch (skill->type) {
            case SkillPojo::SKILL_DEACTIVE:
            case SkillPojo::SKILL_RING: {
                bool known = false;
                for (const Ref<SkillPojo>& held : curDeactiveSkill) known = known || held == skill;
                if (!known) curDeactiveSkill.push_back(skill);
                break;
            }
            case SkillPojo::SKILL_ISKILL:
                curIsKillSkill = skill;
                break;
            case SkillPojo::SKILL_GENERAL:
                curGeneralSkill = skill;
                attackDis = skill->skillAttackDis;
                break;
            default:
                break;
        }
    }
}

SkillPojo* IntelligentPojo::getSkillByID(int id) const {
    for (const Ref<SkillPojo>& skill : skillList)
        if (skill->skillID == id) return skill.get();
    return nullptr;
}

// Kind 0 adjusts the curIsKillSkill slot and kind 1 each held passive and ring skill; other kinds
// do nothing. The slots must be filled first, or the change reaches no skill.
void IntelligentPojo::find_SkillID_Parame(int kind, int effectType, double value, double rate) {
    if (kind == 0) {
        if (curIsKillSkill) curIsKillSkill->find_ID_Parame(effectType, value, rate);
    } else if (kind == 1) {
        for (const Ref<SkillPojo>& skill : curDeactiveSkill) skill->find_ID_Parame(effectType, value, rate);
    }
}

void IntelligentPojo::setCurIsKillSkill(int ms) {
    if (curIsKillSkill) curIsKillSkill->setCurCD(ms);
}

// Fields are carried over one by one, so a new field stays out of the copy until it is named here.
// The current-skill slots are not filled either; the copy needs its own setCurSkill or
// resetCurSkill.
Ref<IntelligentPojo> IntelligentPojo::getDuplicate() const {
    Ref<IntelligentPojo> copy = takeRecord<IntelligentPojo>();
    IntelligentPojo& c = *copy;
    c.code = code;
    c.summonID = summonID;
    c.setMoveSpeed(moveSpeed());
    c.resID = resID;
    c.res_url = res_url;
    c.scaleRate = scaleRate;
    c.groupType = groupType;
    c.career = career;
    c.level = level;
    c.posGridNum = posGridNum;
    c.urlIconID = urlIconID;
    c.badgeID = badgeID;
    c.quality = quality;
    c.strength = strength;
    c.intelligence = intelligence;
    c.physical = physical;
    c.phyAttack = phyAttack;
    c.phyAttackMu = phyAttackMu;
    c.phyAttackAdd = phyAttackAdd;
    c.phyAttackAddPer = phyAttackAddPer;
    c.phyAttackLost = phyAttackLost;
    c.phySkillMu = phySkillMu;
    c.phyDefine = phyDefine;
    c.phyDefineMu = phyDefineMu;
    c.phyDefineAdd = phyDefineAdd;
    c.magicAttack = magicAttack;
    c.magicAttackMu = magicAttackMu;
    c.magicAttackAdd = magicAttackAdd;
    c.magicDefine = magicDefine;
    c.magicDefineMu = magicDefineMu;
    c.magicDefineAdd = magicDefineAdd;
    c.magicAttackAddPer = magicAttackAddPer;
    c.magicAttackLost = magicAttackLost;
    c.magicSkillMu = magicSkillMu;
    c.uniqueAttack = uniqueAttack;
    c.cureRate = cureRate;
    c.cureRate2 = cureRate2;
    c.CharacteristicMarkS = CharacteristicMarkS;
    c.Crit = Crit;
    c.dodge = dodge;
    // Maximum before current life: setCurLife clamps against the copy's own maximum, which would
    // otherwise still be the value the record came with.
    c.setMaxLife(maxLife_);
    c.setCurLife(curLife_);
    c.setExtraLife(extraLife_);
    c.attackDis = attackDis;
    c.visibileDis = visibileDis;
    c.isLeader = isLeader;
    for (const Ref<SkillPojo>& skill : skillList) c.skillList.push_back(skill->getDuplicate());
    return copy;
}

void IntelligentPojo::makeProperty(const IntelligentPojo& summoner, const SummonVul& modifier) {
    const int attributeCode = modifier.skillType;
    if (attributeCode < 1 || attributeCode > 34) return;
    // A nonzero type adds buffType as a flat amount; zero adds the summoner's attribute times
    // buffType. A summoner's 300 with buffType 2 adds 600 to this record's own value, not to the
    // summoner's.
    double add = modifier.type ? modifier.buffType : summoner.attribute(attributeCode) * modifier.buffType;
    if (attributeCode == ATT_CHANGE_HP_MAX) {
        // The summon arithmetic writes past the life rules: no raise to 1, and life follows the new maximum.
        maxLife_ = toInt32(maxLife_ + add);
        curLife_ = maxLife_;
        return;
    }
    if (attributeCode == ATT_HP_RELIVE) {
        // Written without the clamp, so life may stand above maxLife_ until a later life setter
        // brings it back.
        curLife_ = toInt32(curLife_ + add);
        return;
    }
    setAttribute(attributeCode, attribute(attributeCode) + add);
}

void IntelligentPojo::dispostDrop() {
    std::vector<Ref<DropItem>> drops;
    // The list is emptied before any drop is disposed, so a dispose that reaches back to this
    // record cannot disturb the loop.
    drops.swap(dropItems);
    for (const Ref<DropItem>& drop : drops) drop->dispose();
}

void IntelligentPojo::onDispose() {
    std::vector<Ref<SkillPojo>> skills;
    // Skills, unlike drops, are disposed along with the record. They are moved out first, since
    // the field reset below would otherwise drop the list before the loop could reach them.
    skills.swap(skillList);
    for (const Ref<SkillPojo>& skill : skills) skill->dispose();
    // Drops belong to the wave store, which disposes them; the record only lets go of them.
    static_cast<IntelligentPojoFields&>(*this) = IntelligentPojoFields{};
    BehaviorPojo::onDispose();
}
