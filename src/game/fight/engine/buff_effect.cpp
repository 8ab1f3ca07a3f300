/*
 * Runs one skill effect on a fighter from the hit roll to its revert, and steps the running buffs
 * in starting order. init copies the effect, rolls the hit, applies the effect through the table
 * entry of its type and then joins the queue. update counts the duration down and fires the
 * interval ticks; dispose reverts what was applied and leaves both the fighter's list and the
 * queue. Any apply, tick or revert may end a buff, so the code holds a reference to itself or to
 * the buff it is working on.
 */
#include "game/fight/engine/buff_effect.h"

#include "game/fight/engine/effect_types.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_records.h"
#include "game/fight/engine/fight_world.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/skill_pojo.h"
#include "platform/numbers.h"

#include <algorithm>

namespace {
// The two summon types stay out of the target's own buff list, and they are also the ones that
// still apply to a dead target.
bool hasOwnList(int type) {
    return type != FightConfig::ATT_SUMMON && type != FightConfig::ATT_SUMMON_PROPERTY;
}
}  // namespace

void BuffEffect::init(FighterState& source, FighterState& aim, const EffectPojo& effect, bool) {
    world_ = aim.world ? aim.world : source.world;
    hostRole = handleOf(&source);
    target = handleOf(&aim);
    // Works on a duplicate because some effect types write to parame0 or parame1 while they run;
    // the skill's own record must not change with them.
    effPojo = effect.getDuplicate();
    lastTime = effPojo->lastTime;
    if (SkillPojo* s = skill.get()) {
        skillType = s->type;
        skillRowID = s->id;
    }

    bool ring = skillType == SkillPojo::SKILL_RING;
    int type = effPojo->type;
    // Ring skills and the three damage types skip this roll. The damage steps make their own dodge
    // roll later.
    bool sure = ring || type == FightConfig::ATT_PHYSICS_SKILL_A || type == FightConfig::ATT_MAGIC_SKILL_A ||
                type == FightConfig::ATT_SKILL_HURT;
    if (!sure) {
        double lead = static_cast<double>(source.intellPojo->physical) - aim.intellPojo->physical;
        // The chance is out of 1000. An attackRate of 600 with attackParam 500 and a lead of 200
        // gives 600 + 500 * 200 / 1000 = 700, so a roll below 700 hits.
        int chance = toInt32(std::min(1000.0, std::max(0.0, effPojo->attackRate + effPojo->attackParam * lead / 1000)));
        // The roll is drawn even when the chance is 0, so the number of random draws does not
        // depend on the chance.
        int r = world_->getRandomValue(1000);
        sure = chance > 0 && r < chance;
    }
    // Hold this use alive while it runs: ending it may drop the last outside reference.
    Ref<BuffEffect> self = selfRef(this);
    if (!sure || !self) {
        dispose();
        return;
    }
    // Set before the apply step: if that step ends the buff, onDispose sees isHit and undoes the
    // work although initState is still 0.
    isHit = true;
    makeTarget(true);
    if (!isHit) return;  // its own apply step ended it
    initState = 1;
    // Buffs without a duration join too; their first update disposes them, except for ATT_SUMMON.
    world_->buffQueue().addQueue(self);
    if (ring && source.isAlive()) source.addInRingSkillList(self);
}

void BuffEffect::makeTarget(bool) {
    FighterState* aim = target.get();
    if (!aim) return;
    int type = effPojo->type;
    const EffectTypeEntry& entry = effectTypeEntry(type);
    if (!aim->isAlive()) {
        if (!hasOwnList(type)) {
            applied_ = true;
            entry.apply(*this, effPojo->parame0);
        }
        return;
    }
    Ref<BuffEffect> self = selfRef(this);
    // An instant effect has nothing to keep, so only buffs with time left enter the fighter's
    // list.
    if (lastTime > 0 && hasOwnList(type)) aim->addBuffEffect(self);
    if (effPojo->effectType != -1 && !effPojo->isEffectDesp.empty())
        aim->addTip(effPojo->isEffectDesp, effPojo->effectType);
    FighterState* source = hostRole.get();
    int facing = source ? world_->direct(*source) : world_->direct(*aim);
    if (effPojo->isEffectID != -1) world_->addEffect(*aim, effPojo->isEffectID, facing, true);
    if (lastTime > 0 && effPojo->resID > 0) loopEffect = world_->playLoopEffect(*aim, effPojo->resID, facing);
    // Set before the call, so that a buff ended from inside its own apply step is still reverted.
    applied_ = true;
    entry.apply(*this, effPojo->parame0);
}

void BuffEffect::update() {
    if (initState != 1) return;
    Ref<BuffEffect> self = selfRef(this);
    int type = effPojo->type;
    // A summon buff is spent once its time is over, and waits for the queue to be cleared.
    bool endless = type == FightConfig::ATT_SUMMON;
    if (lastTime <= 0) {
        if (!endless) dispose();
        return;
    }
    lastTime -= FightConfig::STEP_MS;
    FighterState* aim = target.get();
    // A shield ends early once the extra life is used up or the target is gone.
    if ((type == FightConfig::ATT_SHIELD || type == FightConfig::ATT_MAXLIFE_SHIELD) &&
        (!aim || aim->intellPojo->extraLife() == 0)) {
        dispose();
        return;
    }
    if (lastTime <= 0) {
        if (endless) return;
        if (aim && effPojo->effectType != -1 && !effPojo->endEffectDesp.empty())
            aim->addTip(effPojo->endEffectDesp, effPojo->effectType);
        dispose();
        return;
    }
    // With steps of 50 ms and a trigger of 120, a tick comes at 150 on every third step; the
    // surplus 30 is dropped. The step that ends the buff returns above, so no tick falls on it.
    if (effPojo->intelvalTrigger > 0) {
        intervalIndex += FightConfig::STEP_MS;
        if (intervalIndex >= effPojo->intelvalTrigger) {
            ++s_id;
            intervalIndex = 0;
            if (aim) effectTypeEntry(type).tick(*this, effPojo->parame0);
        }
    }
}

void BuffEffect::onDispose() {
    // A buff that missed its roll has neither flag set and goes straight to the reset, with
    // nothing to undo.
    if (initState == 1 || isHit) {
        Ref<BuffEffect> self = selfRef(this);
        initState = 0;
        FighterState* aim = target.get();
        if (aim) {
            aim->removeBuffEffect(*this);
            if (loopEffect != -1) world_->stopLoopEffect(*aim, loopEffect);
            // The revert receives the negated amount, so an additive type can use one function
            // both ways: +15 at the start, -15 here.
            if (applied_) effectTypeEntry(effPojo->type).revert(*this, -effPojo->parame0);
        }
        world_->buffQueue().remove(*this);
    }
    active = true;
    // Must follow the block above, which still needs the target, the effect and the world that
    // this assignment clears.
    static_cast<BuffEffectUse&>(*this) = {};
    BaseObject::onDispose();
}

void BuffQueue::addQueue(const Ref<BuffEffect>& buff) {
    if (std::find(buffQueues.begin(), buffQueues.end(), buff) == buffQueues.end()) buffQueues.push_back(buff);
}

void BuffQueue::remove(const BuffEffect& buff) {
    for (size_t i = 0; i < buffQueues.size(); ++i) {
        if (buffQueues[i].get() != &buff) continue;
        // During a pass the slot empties instead, so that no later buff shifts past its step.
        if (walking_)
            buffQueues[i].reset();
        else
            buffQueues.erase(buffQueues.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void BuffQueue::updateQueues() {
    walking_ = true;
    // Indexing and rereading the size let a buff add others during the pass; the growing vector
    // would invalidate iterators. The copied reference keeps a buff alive when its own slot is
    // emptied.
    for (size_t i = 0; i < buffQueues.size(); ++i) {
        Ref<BuffEffect> buff = buffQueues[i];
        if (buff) buff->update();
    }
    walking_ = false;
    std::erase(buffQueues, nullptr);
}

void BuffQueue::removeAllEffect() {
    // A revert may start or end other buffs; walk from the back until nothing is left.
    while (!buffQueues.empty()) {
        Ref<BuffEffect> buff = buffQueues.back();
        if (!buff) {
            buffQueues.pop_back();
            continue;
        }
        buff->dispose();
        // dispose normally takes the buff out of the queue itself. Popping it if it is still at
        // the back guarantees that the loop advances.
        if (!buffQueues.empty() && buffQueues.back() == buff) buffQueues.pop_back();
    }
}

size_t BuffQueue::size() const {
    // Slots emptied during a pass are not counted.
    return static_cast<size_t>(std::count_if(buffQueues.begin(), buffQueues.end(), [](const auto& b) { return b; }));
}
