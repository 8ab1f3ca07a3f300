/*
 * Runs a multi-hit strike from the copied attack to its end step. initAirCutEffect() applies the
 * effects that are not damage, then either hands the damage to PerformRules in immediate() or
 * prepares per-target lists and sets state to 1. From there update() arms one trigger per key
 * time, doubleHit() deals that hit's share and flyEff() moves the thrown targets. The per-target
 * vectors run parallel to attackValueList, so one index serves them all. Both ways close in
 * arrived(). Calls that reach other fighters can release the effect, hence the repeated checks of
 * a handle to itself.
 */
#include "game/fight/effects/air_cut_effect.h"

#include <algorithm>
#include <cmath>

#include "framework/pool/core_pool.h"
#include "framework/screens/time_trigger.h"
#include "framework/widgets/g_frame_clip.h"
#include "game/fight/effects/effect_manager.h"
#include "game/fight/effects/fighter_view.h"
#include "game/fight/effects/miss_life_effect.h"
#include "game/fight/effects/perform_rules.h"
#include "game/fight/engine/attack.h"
#include "game/fight/engine/attack_record.h"
#include "game/fight/engine/buff_effect.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_records.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/skill_pojo.h"
#include "platform/numbers.h"

namespace {
constexpr int RISE_TOP = 200;
constexpr int HOLD_FRAMES = 10;
constexpr int DEATH_LIFE = 10;

// Splits a skill's effects between two paths: these types are left to the hits or to immediate(),
// the rest are applied at the start by DealBuffEffectByList().
bool isDamage(int type) {
    return type == FightConfig::ATT_PHYSICS_SKILL_A || type == FightConfig::ATT_MAGIC_SKILL_A ||
           type == FightConfig::ATT_SKILL_HURT;
}

// Null means nothing is recorded: for a summon, a fighter without a world, and a non-player
// fighter outside PVP.
std::vector<AttackRecord>* recordsOf(const FighterState& f) {
    if (!f.world || f.isSummon) return nullptr;
    if (f.isPlayerRole) return &f.world->playRecordS();
    if (FighterView::isDuplicate() == FightConfig::PVP) return &f.world->monsterRecordS();
    return nullptr;
}
}  // namespace

void AirCutEffect::initAirCutEffect(FighterState* caster, int, Attack* attack) {
    fromTarget = handleOf(caster);
    callbackAttack = PerformRules::copyAttack(attack);
    if (!caster || !caster->intellPojo) return arrived();
    if (!callbackAttack->tarRole.get()) callbackAttack->tarRole = handleOf(caster);
    toTarget = callbackAttack->tarRole;
    // Standing (action 0, the value of L) shifts the point right; any other action left.
    const double half = FighterView::width(*caster) / 2.0;
    hw_Posx = static_cast<int>(FighterView::action(*caster) == 0 ? FighterView::x(*caster) + half
                                                                 : FighterView::x(*caster) - half);
    hh_Posy = static_cast<int>(FighterView::y(*caster) - FighterView::height(*caster) / 2.0);
    Handle<Effect> self(this);
    // Leaves in attackList the targets of the last effect handled, which the emptiness test below
    // still reads. Applying an effect may release this one, so the handle is checked before going
    // on.
    DealBuffEffectByList();
    if (!self.get()) return;
    for (const Handle<FighterState>& h : callbackAttack->tarRoleS)
        if (Ref<FighterState> f = h.lock()) attackValueList.push_back(f);
    if (attackValueList.empty() && attackList.empty()) return arrived();
    attackList.clear();
    SkillPojo* skill = callbackAttack->attackSkill.get();
    if (skill) {
        if (EffectPojo* damage = FighterView::getFightEffPojo(*skill)) FightEffPojo = selfRef(damage);
    }
    if (FighterView::skillAnimations()) {
        keyTimes_ = FighterView::keyTimes(*caster);
        DealAreaTargetsValue();
        initAniEffects();
        timeNum1 = 0;
        state = 1;
    } else {
        // state stays 0 on this path, so update() ignores the effect and arrived() works out no
        // steal or rebound.
        immediate();
    }
}

// Refills attackList for one effect. Enemies come from the attack's own target list, filtered by
// the aim; own-side effects search an area around the point set at the start. An aim of another
// kind leaves the list empty.
void AirCutEffect::AttackListOK(const EffectPojo& effect) {
    attackList.clear();
    FighterState* caster = fromTarget.get();
    SkillPojo* skill = callbackAttack ? callbackAttack->attackSkill.get() : nullptr;
    if (!caster || !skill) return;
    const TargetAim aim = PerformRules::decode(effect.attackTargetType);
    if (aim.kind == BuffEffect::B_SELF) {
        attackList = PerformRules::self(*caster, aim);
    } else if (aim.kind == BuffEffect::B_ENEMY) {
        for (const Handle<FighterState>& h : callbackAttack->tarRoleS)
            if (Ref<FighterState> f = h.lock(); f && PerformRules::meets(*f, aim)) attackList.push_back(f);
    } else if (aim.kind == BuffEffect::B_OWNER_NO_SELF || aim.kind == BuffEffect::B_OWNER) {
        attackList = PerformRules::area(caster->groupType(), *caster, effect, *skill, aim,
                                        aim.kind == BuffEffect::B_OWNER, hw_Posx, hh_Posy);
    }
    if (caster->world) caster->world->NoFight(attackList, true);
}

void AirCutEffect::DealBuffEffectByList() {
    FighterState* caster = fromTarget.get();
    SkillPojo* skill = callbackAttack ? callbackAttack->attackSkill.get() : nullptr;
    if (!caster || !skill) return;
    PerformRules::sortEffects(*skill);
    isEffects = skill->effects;
    Handle<Effect> self(this);
    for (const Ref<EffectPojo>& e : isEffects) {
        AttackListOK(*e);
        if (isDamage(e->type)) continue;
        // A copy, since a release during apply() resets attackList under the loop.
        FighterList list = attackList;
        for (const Ref<FighterState>& t : list) {
            if (!self.get()) return;
            PerformRules::apply(*caster, *t, *e, *callbackAttack);
        }
    }
}

// Settles the whole damage before the first hit, so a crit is rolled once per target and later
// changes of attributes do not alter the shares. It pushes one entry per target to each list, also
// for a target without intellPojo, to keep the indices aligned.
void AirCutEffect::DealAreaTargetsValue() {
    FighterState* caster = fromTarget.get();
    SkillPojo* skill = callbackAttack->attackSkill.get();
    const int hits = static_cast<int>(keyTimes_.size());
    for (size_t i = 0; i < attackValueList.size(); ++i) {
        FighterState& t = *attackValueList[i];
        int total = 0;
        bool crit = false;
        if (caster && FightEffPojo && t.intellPojo && caster->world) {
            const IntelligentPojo& a = *caster->intellPojo;
            const IntelligentPojo& d = *t.intellPojo;
            int base = 0;
            if (FightEffPojo->type == FightConfig::ATT_PHYSICS_SKILL_A)
                base = Attack::getPhyAttackValue(*caster, t);
            else if (FightEffPojo->type == FightConfig::ATT_MAGIC_SKILL_A)
                base = Attack::getMagicAttackValue(*caster, t);
            else
                base = Attack::getUniqueAttackValue(a, d);
            if (Attack::getIsCrit(*caster->world, a, d)) {
                base = Attack::getCritValue(base);
                crit = true;
            }
            // parame0 is a bonus on top of the base: 200 with parame0 1 gives 400, and over 4 key
            // times 100 per hit.
            total = toInt32(base + base * FightEffPojo->parame0);
            if (AttackRecord::IS_RECOD && skill) {
                if (i == 0)
                    if (auto* records = recordsOf(*caster)) RecordMax(*records, total, a.code, skill->type);
                if (auto* records = recordsOf(t)) RecordGetHurtNum(*records, total, d.code);
            }
        }
        // With key times and a damage effect the share is at least 1, so a total of 0 over 4 hits
        // still takes 4. Otherwise it stays 0.
        int perHit = 0;
        if (hits > 0 && FightEffPojo) perHit = std::max(1, toInt32(static_cast<double>(total) / hits));
        valueList.push_back(perHit);
        isCritList.push_back(crit);
        oldPosList.push_back(t.intellPojo ? display::Point{FighterView::x(t), FighterView::y(t)} : display::Point{});
        isUpSkyRun.push_back(false);
        isDownSkyRun.push_back(false);
        downSend.push_back(0);
        maxStop.push_back(0);
    }
}

void AirCutEffect::initAniEffects() {
    FighterState* caster = fromTarget.get();
    const int hits = static_cast<int>(keyTimes_.size());
    aniEffects.assign(static_cast<size_t>(hits), false);
    if (!FighterView::alive(caster) || hits == 0) return;
    const std::vector<int> launches = FighterView::launches(*caster);
    hasLaunches_ = !launches.empty();
    // The cursor walks launches alongside i, which relies on ascending order. With launches 1 and
    // 3 and 5 hits the flags are false, true, false, true, false; after the last match the cursor
    // stays on the final entry and never runs past the end.
    size_t cursor = 0;
    for (int i = 0; hasLaunches_ && i < hits; ++i) {
        if (i == launches[cursor]) {
            aniEffects[static_cast<size_t>(i)] = true;
            cursor = std::min(cursor + 1, launches.size() - 1);
        }
    }
}

void AirCutEffect::update() {
    if (active || state != 1) return;
    FighterState* caster = fromTarget.get();
    if (!FighterView::alive(caster) || attackValueList.empty()) return arrived();
    if (!FighterView::isMaskShow()) FighterView::addPauseMask(*caster);
    const int hits = static_cast<int>(keyTimes_.size());
    if (timeNum1 < hits) {
        const size_t k = static_cast<size_t>(timeNum1);
        // Key times are running totals, so the wait is the gap to the previous one: 100, 250, 400
        // give waits of 100, 150 and 150.
        timeNum = k == 0 ? keyTimes_[0] : keyTimes_[k] - keyTimes_[k - 1];
        if (isTimer && timeNum >= 0) {
            isTimer = false;
            Ref<TimeTrigger> trigger = CorePool::getInstance().getInstanceFromPool<TimeTrigger>();
            AirTimer = Handle<TimeTrigger>(trigger);
            trigger->start(timeNum, guarded(Handle<Effect>(this),
                                            [](Effect& e) { static_cast<AirCutEffect&>(e).timeOverHandler(); }));
        }
    } else {
        // The hits are all out. Without launches nothing is in the air and the run ends; otherwise
        // the first target found at or below its starting y ends it, as y grows downwards.
        if (!hasLaunches_) return arrived();
        for (size_t i = 0; i < attackValueList.size(); ++i)
            if (FighterView::spriteY(*attackValueList[i]) >= oldPosList[i].y) return arrived();
    }
    flyEff();
}

void AirCutEffect::timeOverHandler() {
    const size_t k = static_cast<size_t>(timeNum1);
    doubleHit(k < aniEffects.size() && aniEffects[k]);
}

void AirCutEffect::doubleHit(bool launch) {
    FighterState* caster = fromTarget.get();
    Handle<Effect> self(this);
    for (size_t i = 0; i < attackValueList.size() && self.get(); ++i) {
        FighterState& t = *attackValueList[i];
        if (!t.intellPojo) continue;
        // A launch also catches a target still falling: it turns upwards from its present height
        // with fresh speed and hold count.
        if (launch) {
            isUpSkyRun[i] = true;
            isDownSkyRun[i] = false;
            downSend[i] = 0;
            maxStop[i] = HOLD_FRAMES;
        }
        FighterView::playHurt(t, launch ? 2 : 1);
        if (!FightEffPojo) continue;
        if (t.getLostBuffByID(FightEffPojo->type)) {
            lostTip(t, *FightEffPojo);
            continue;
        }
        if (caster && caster->intellPojo && FightEffPojo->isAttackEffID != -1) {
            const int facing =
                Util::getDirect(static_cast<int32_t>(FighterView::x(*caster)), static_cast<int32_t>(FighterView::x(t)));
            Ref<Effect> visual = EffectManager::getInstance().addEffect(FightConfig::NEAR_ATTACK,
                                                                        FightEffPojo->isAttackEffID, &t, facing);
            if (!self.get()) return;
            if (visual && launch) {
                visual->fromPosy = FighterView::spriteY(t);
                if (visual->clip) visual->clip->setY(visual->fromPosy);
            }
        }
        const int damage = valueList[i];
        const int style = caster && caster->intellPojo ? caster->groupType() : 0;
        if (isCritList[i])
            EffectManager::getInstance().addCritEffect(&t, -damage, style);
        else
            EffectManager::getInstance().addMissLifeEffect(&t, -damage, style);
        // A shield takes its share first; the life is never raised to the damage first.
        t.intellPojo->addCurLife(-damage);
        if (t.world) t.world->redrawLifeBar(t);
    }
    if (!self.get()) return;
    // Only now may update() arm the trigger for the next key time. A release during the loop
    // returns before this, so the reset values stay untouched.
    ++timeNum1;
    isTimer = true;
}

// Steps each thrown target once per call. From the ground the rise takes 10, 12, 14 and so on,
// passing 200 px on the 11th step (220); the next call sets it to exactly 200 and begins the hold
// of 10 calls. The fall adds 1, 2, 3 and so on, passing the start on the 20th step (210), and the
// call after that snaps the target to the ground.
void AirCutEffect::flyEff() {
    const int hits = static_cast<int>(keyTimes_.size());
    for (size_t i = 0; i < attackValueList.size(); ++i) {
        FighterState& t = *attackValueList[i];
        if (!t.intellPojo) continue;
        const double startY = oldPosList[i].y;
        double y = FighterView::spriteY(t);
        if (isUpSkyRun[i]) {
            if (y <= startY - RISE_TOP) {
                y = startY - RISE_TOP;
                --maxStop[i];
            } else {
                y -= 10 + downSend[i];
                downSend[i] += 2;
            }
            if (maxStop[i] <= 0) {
                isUpSkyRun[i] = false;
                isDownSkyRun[i] = true;
                downSend[i] = 0;
            }
            FighterView::setSpriteY(t, y);
        }
        // Not an else: the call that ends the hold also makes the first falling step, using the
        // local y.
        if (isDownSkyRun[i]) {
            if (y >= startY) {
                FighterView::setAction(t, FighterState::STAND);
                FighterView::setSpriteY(t, startY);
                isDownSkyRun[i] = false;
                ++num;
                if (num >= static_cast<int>(attackValueList.size()) && timeNum1 >= hits) return arrived();
            } else {
                y += 1 + downSend[i];
                downSend[i] += 1;
                FighterView::setSpriteY(t, y);
            }
        }
    }
}

// Takes the damage effects only, as the others were already applied at the start and would
// otherwise count twice.
void AirCutEffect::immediate() {
    FighterState* caster = fromTarget.get();
    Handle<Effect> self(this);
    for (const Ref<EffectPojo>& e : isEffects) {
        if (!isDamage(e->type)) continue;
        AttackListOK(*e);
        FighterList list = attackList;
        for (const Ref<FighterState>& t : list) {
            if (!self.get() || !caster) return;
            PerformRules::apply(*caster, *t, *e, *callbackAttack);
        }
    }
    if (self.get()) arrived();
}

void AirCutEffect::arrived() {
    // Keeps a second pass from applying steal, rebound and the end step again.
    if (ending_) return;
    ending_ = true;
    Handle<Effect> self(this);
    FighterState* caster = fromTarget.get();
    const int hits = static_cast<int>(keyTimes_.size());
    for (size_t i = 0; i < attackValueList.size(); ++i) {
        FighterState& t = *attackValueList[i];
        if (!t.intellPojo) continue;
        if (state == 1 && caster && caster->intellPojo && FightEffPojo) {
            const int total = valueList[i] * hits;
            double steal = 0;
            double rebound = 0;
            if (FightEffPojo->type == FightConfig::ATT_PHYSICS_SKILL_A) {
                steal = caster->intellPojo->PhysicsHP / 100.0;
                rebound = t.intellPojo->Physics_R / 100.0;
            } else if (FightEffPojo->type == FightConfig::ATT_MAGIC_SKILL_A) {
                steal = caster->intellPojo->MagicHP / 100.0;
                rebound = t.intellPojo->Magic_R / 100.0;
            }
            IntelligentPojo& c = *caster->intellPojo;
            const int back = toInt32(std::fabs(total * rebound));
            if (back != 0) {
                EffectManager::getInstance().addMissLifeEffect(caster, -back, MissLifeEffect::OWNER_MISS_LIFE);
                // Kept as the upper limit for the life after the rebound. With life 50 and no
                // shield, a rebound of 30 leaves 20; one of 80 first raises the life to 130, then
                // takes 80 off, which ends at 50 again. A life of 0 or less is put back as it was,
                // since clamp needs its lower limit not to exceed its upper.
                const int before = c.curLife();
                if (c.curLife() - back <= 0) c.setCurLife(c.curLife() + back);
                c.addCurLife(-back);
                // A rebound never takes the caster's last life, nor raises it through a shield.
                c.setCurLife(before <= 0 ? before : std::clamp(c.curLife(), 1, before));
                if (caster->world) caster->world->redrawLifeBar(*caster);
            }
            const int gain = toInt32(std::fabs(total * steal));
            if (gain != 0) {
                c.addCurLife(gain);
                if (caster->world) caster->world->redrawLifeBar(*caster);
                SkillPojo* skill = callbackAttack->attackSkill.get();
                caster->lostLifeValue(gain, false, false, -1, skill ? skill->type : -1, false, caster);
                if (!self.get()) return;
            }
        }
        // Finishes off a target left with 10 life or less, on both paths: 10 becomes 0 and dies,
        // 11 lives on.
        if (t.intellPojo && t.intellPojo->curLife() <= DEATH_LIFE) {
            t.intellPojo->setCurLife(0);
            if (t.world) {
                t.world->setDie(t);
                t.world->stopMoveTo(t);
            }
        }
    }
    const FighterList struck = attackValueList;  // a copy: dealing the hit may change the list
    for (const Ref<FighterState>& t : struck)
        if (t->intellPojo) t->dealIsAttackSkill();
    if (self.get()) finish();
}

void AirCutEffect::doAirDispose() {
    if (!active) dispose();
}

void AirCutEffect::lostTip(FighterState& fighter, const EffectPojo& effect) {
    if (const char* words = FighterState::lostTipWords(fighter, effect))
        EffectManager::getInstance().addTextEffect(&fighter, 1, words);
}

void AirCutEffect::onDispose() {
    // The trigger comes from a pool, so it is stopped only while this run is still waiting for it;
    // once it has fired, isTimer is true again.
    if (!isTimer)
        if (TimeTrigger* trigger = AirTimer.get()) trigger->stop();
    // Targets thrown up are put back on their feet, also after a break or the caster's death.
    for (size_t i = 0; i < attackValueList.size() && i < oldPosList.size(); ++i)
        if (FighterView::exists(attackValueList[i].get()))
            FighterView::setSpriteY(*attackValueList[i], oldPosList[i].y);
    if (callbackAttack) callbackAttack->dispose();
    // Has to follow the steps above, because it empties the lists and drops the attack they work
    // on.
    static_cast<AirCutEffectUse&>(*this) = {};
    Effect::onDispose();
}
