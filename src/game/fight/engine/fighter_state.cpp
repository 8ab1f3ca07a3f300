/*
 * Holds the rules of one fighter: taking hits, rolling passives, spreading a skill's effects,
 * keeping statuses and summons, and cleaning up. A hit enters at setIstoAtta, and DealBuffEffect
 * turns each effect of the skill into a buff on each target it finds. Life changes arrive through
 * isAttackLostLife and lostLifeValue, which end in checkDied. Whatever moves or shows goes through
 * world, so the rules themselves touch no figure. Many calls can end buffs or release the fighter,
 * so the code holds references and walks copies of its lists, and buffs must end before intellPojo
 * is released.
 */
#include "game/fight/engine/fighter_state.h"

#include "game/fight/engine/attack.h"
#include "game/fight/engine/attack_record.h"
#include "game/fight/engine/buff_effect.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_records.h"
#include "game/fight/engine/fight_world.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/skill_pojo.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace {
// Picks the statistics list by side. Summons have none, nor do the enemies in a PVE fight, so a
// caller has to check for null.
std::vector<AttackRecord>* recordsFor(FighterState& fighter) {
    if (fighter.isSummon) return nullptr;
    if (fighter.isPlayerRole) return &fighter.world->playRecordS();
    if (!fighter.world->isPVE()) return &fighter.world->monsterRecordS();
    return nullptr;
}
}  // namespace

int FighterState::groupType() const {
    // -1 marks a fighter whose record is already released.
    return intellPojo ? intellPojo->groupType : -1;
}

void FighterState::addTip(const std::string& text, int style) {
    Ref<BuffTipPojo> tip = takeRecord<BuffTipPojo>();
    tip->effectType = style;
    tip->tip = text;
    addInTopEffQueue(tip);
}

// The pooled tips and clips are disposed from local queues, so nothing a dispose() calls can
// disturb the walk, and the members are already empty by then.
void FighterState::dropShowQueues() {
    topShowQueue.clear();
    std::deque<Ref<BuffTipPojo>> tips;
    tips.swap(topEffectShowQueue);
    for (const Ref<BuffTipPojo>& tip : tips) tip->dispose();
    std::deque<Ref<BuffEffQueuePojo>> clips;
    clips.swap(inEffectQueue);
    for (const Ref<BuffEffQueuePojo>& clip : clips) clip->dispose();
}

// ---- hit intake ----

void FighterState::setIstoAtta(Attack& attack, int) {
    if (!isAlive()) return;
    // The effects below may drop the last owner of this fighter; the reference keeps it alive to
    // the end of the call.
    Ref<FighterState> self = selfRef(this);
    if (AttackRecord::IS_RECOD) world->dealIsAttackCore(*this, attack);
    DealBuffEffect(attack);
    // Checked again because an effect may have released the record in the meantime.
    if (intellPojo && intellPojo->curLife() <= 0) {
        intellPojo->setCurLife(0);
        world->setDie(*this);
        targetRole.reset();
        world->stopMoveTo(*this);
    }
}

// The sign of value gives the direction: negative takes life, positive gives it. Life changes
// first, then lostLifeValue shows the number and settles a death.
void FighterState::isAttackLostLife(FighterState* source, int value, bool isDodge, bool isCrit,
                                    const BuffEffQueuePojo& hitClip, int, int skillType, bool playHit) {
    if (!isAlive()) return;
    // An isEffInQueue of -1 means no clip. Otherwise isInQueue chooses: 0 plays the clip at once,
    // 1 puts it in the fighter's queue.
    if (hitClip.isEffInQueue != -1) {
        if (hitClip.isInQueue == 0) {
            world->addEffect(*this, hitClip.isEffInQueue, hitClip.effDir, true);
        } else if (hitClip.isInQueue == 1) {
            // The queue gets a pooled record of its own, since dropShowQueues disposes what it
            // holds and hitClip belongs to the caller.
            Ref<BuffEffQueuePojo> queued = takeRecord<BuffEffQueuePojo>();
            queued->isInQueue = hitClip.isInQueue;
            queued->isEffInQueue = hitClip.isEffInQueue;
            queued->effDir = hitClip.effDir;
            addInEffQueue(queued);
        }
    }
    // Immunity replaces the whole life change: a tip appears, and neither the life nor the death
    // check is touched.
    if (isNoLostLife) {
        addTip("伤害免疫", 0);
    } else {
        intellPojo->addCurLife(value);
        world->redrawLifeBar(*this);
        lostLifeValue(value, isDodge, isCrit, -1, skillType, playHit);
    }
    // The record can be gone after a death, and the lines below read it.
    if (!intellPojo) return;
    int action = world->currentAction(*this);
    if (intellPojo->curLife() > 0 && value > 0 && action != G_ATTACK1 && action != G_ATTACK2 && action != G_ATTACK3 &&
        action != RELEASE_BUFF && action != DIE)
        world->startHitReaction(*this);
    setIsAttackEffect();
    if (source) dealMonsterBackAttack(*source);
}

// In PVE an enemy with no target turns on whoever hit it; one that already has a target keeps it.
void FighterState::dealMonsterBackAttack(FighterState& source) {
    if (world->isPVE() && !isPlayerRole && !targetRole) targetRole = handleOf(&source);
}

// Shows a change that has already been made to the life and then looks for death; it does not
// alter the life by value itself. A dodge shows 0 and returns before both the records and the
// death check.
void FighterState::lostLifeValue(int value, bool isDodge, bool isCrit, int clipId, int, bool playHit,
                                 FighterState* healer) {
    if (isDodge) {
        world->addMissLifeEffect(*this, 0, 2);
        return;
    }
    // Only healing with a known healer is recorded, and it counts for the healer's side, not for
    // the fighter healed.
    if (value > 0 && healer && AttackRecord::IS_RECOD)
        if (auto* records = recordsFor(*healer)) RecordRecoveryOutput(*records, value, healer->intellPojo->code);
    if (isCrit) {
        // A critical number skips the queue and plays no hit reaction. The screen shakes only when
        // a fighter outside GROUP_OWN loses life.
        bool ownSide = groupType() == FightConfig::GROUP_OWN;
        world->addCritEffect(*this, value, ownSide ? 1 : 0);
        if (!ownSide && value < 0) world->shock();
        checkDied();
        return;
    }
    addInTopQueue(value);
    if (clipId != -1) world->addEffect(*this, clipId, world->direct(*this), true);
    if (value < 0 && playHit) playIsAttackAction();
    checkDied();
}

// Needs the life to be changed already. At 30 life a loss of 50 ends at 0 and death, or at 1 while
// isNoDie holds.
void FighterState::checkDied() {
    if (!intellPojo || intellPojo->curLife() > 0) return;
    if (isNoDie) {
        intellPojo->setCurLife(1);
        return;
    }
    intellPojo->setCurLife(0);
    world->setDie(*this);
    targetRole.reset();
    world->stopMoveTo(*this);
}

// The default answer of a world: it hands the reaction straight back to the fighter. An override
// may let the actor play its own instead.
void FightWorld::playIsAttackAction(FighterState& fighter) {
    fighter.baseHitReaction();
}

void FighterState::playIsAttackAction() {
    world->playIsAttackAction(*this);
}

// Only a running or standing fighter reacts, so a hit does not cut an attack short. While
// holdsHitReactions is true the fighter still stops, but plays nothing.
void FighterState::baseHitReaction() {
    int action = world->currentAction(*this);
    if (action != RUN && action != STAND) return;
    world->stopMoveTo(*this);
    if (!world->holdsHitReactions()) world->startHitReaction(*this);
}

// The red flash of a hit uses the burn tint, and gives way to a tint that is already on.
void FighterState::setIsAttackEffect() {
    if (colorController != NO_EFFECT) return;
    setBurnEffect(true);
    // Bound through a handle, since the fighter may be gone when the 300 ms are over.
    world->addFightTimer(300, guarded(handleOf(this), [](FighterState& f) { f.makeRedBurnBack(); }));
}

void FighterState::makeRedBurnBack() {
    // A tint that replaced the flash meanwhile, such as poison, is left alone.
    if (colorController == BURN_EFFECT) removeTint();
}

// The answer to being hit: at most one passive of the TRIGGER2 kind is rolled and started at once.
void FighterState::dealIsAttackSkill() {
    if (!isAlive()) return;
    Ref<SkillPojo> skill = getRateDeActiveSkill(false);
    if (!skill) return;
    curSkill = skill;
    world->startAttack(*this, *skill);
}

// One draw shared by all fitting passives. With rates 30 and 35 the first fires on 0 to 29 of 100;
// if it fails, the second needs 0 to 34 of the remaining 70, which again is 35 percent overall. So
// each keeps its own rate while the sum stays within 100, and at most one fires.
Ref<SkillPojo> FighterState::getRateDeActiveSkill(bool onAttack) {
    if (!intellPojo) return nullptr;
    int budget = 100;
    int wanted = onAttack ? SkillPojo::TRIGGER1 : SkillPojo::TRIGGER2;
    // A copy: a roll never changes the list, but the walk must not depend on that.
    std::vector<Ref<SkillPojo>> passives = intellPojo->curDeactiveSkill;
    for (const Ref<SkillPojo>& skill : passives) {
        // A passive that is cooling down, used up or of the other trigger is passed over without
        // using any of the budget.
        if (!skill || skill->type != SkillPojo::SKILL_DEACTIVE || skill->curSkillCD != 0 ||
            skill->releaseCounts() <= 0 || skill->triggerType != wanted)
            continue;
        int r = world->getRandomValue(budget);
        if (r < skill->skillRate) return skill;
        budget -= skill->skillRate;
    }
    return nullptr;
}

// ---- buffs ----

namespace {
// An effect's target value taken apart: who is aimed at, and the mark or buff the target must
// have. -1 means that part is not set.
struct Aim {
    int code = -1;
    int id = -1;
    int kind = -1;
};

// Values up to B_TCT are plain target codes; larger ones pack a condition as well. The pooled
// record goes back only after its fields are copied.
Aim decodeAim(int value) {
    if (value <= BuffEffect::B_TCT) return {value, -1, -1};
    Ref<BuffConditionPojo> c = FighterState::getConditionTarData(value);
    Aim aim{c->attackTargetType, c->buffID, c->pType};
    c->dispose();
    return aim;
}

// Only the B_ONEFFECT kind sets a condition here, met by a characteristic mark or by a running
// buff with that id; any other aim passes.
bool meets(const FighterState& f, const Aim& aim) {
    return aim.kind != BuffEffect::B_ONEFFECT || f.CheckCharMark(aim.id) || f.hasBuffByID(aim.id);
}

// The enemy area of an effect: around the source or the attack's target, raised by half its height, by the
// skill's target kind; the other kinds reach nobody.
FighterList buffSkill_G(FightWorld& world, FighterState& s, FighterState* aimed, const EffectPojo& e,
                        const SkillPojo& skill, const Aim& aim) {
    const int kind = skill.attackTargetType;
    double x = 0;
    double y = 0;
    if (kind == SkillPojo::TARGET_NO_TAR || kind == SkillPojo::TARGET_MY_TAR) {
        x = s.intellPojo->posx;
        // With posy 400 and height 120 the area is centred at 340.
        y = s.intellPojo->posy - s.intellPojo->height / 2.0;
    } else if (kind == SkillPojo::TARGET_TAR_OHTER && aimed && aimed->intellPojo) {
        x = aimed->intellPojo->posx;
        y = aimed->intellPojo->posy - aimed->intellPojo->height / 2.0;
    }
    if (kind != SkillPojo::TARGET_NO_TAR && kind != SkillPojo::TARGET_MY_TAR && kind != SkillPojo::TARGET_TAR_OHTER)
        return {};
    // The enemy side follows the source's current group, so a charmed source reaches the side it
    // came from.
    return world.getAreaTargetsNoTar(FightConfig::getOtherGroup(s.groupType()), e.skillAttackArea, e.skillAttackArea1,
                                     e.attackTargetCounts, false, s, toInt32(x), toInt32(y), aim.code, kind, aim.id,
                                     aim.kind);
}
}  // namespace

// Runs on the fighter that was hit, while s is the attacker. Each effect is decoded, its targets
// gathered and filtered, and every remaining target gets a buff of its own. If the attacker, its
// record or the skill is gone, nothing happens.
void FighterState::DealBuffEffect(Attack& attack) {
    Ref<FighterState> s = attack.hostRole.lock();
    Ref<SkillPojo> skill = attack.attackSkill.lock();
    if (!s || !skill || !s->intellPojo) return;
    Ref<FighterState> self = selfRef(this);
    // Only a general skill of the SKILL_PERFORM_G kind can set off the passive answer of the
    // fighter that was hit.
    if (!isTriggerActiveSkill && skill->type == SkillPojo::SKILL_GENERAL &&
        skill->specialType == SkillPojo::SKILL_PERFORM_G)
        if (Ref<FighterState> hit = attack.tarRole.lock()) hit->dealIsAttackSkill();
    // Sorts the skill's own list in place by orderIndex; a stable sort leaves effects with equal
    // indexes in their given order.
    std::stable_sort(skill->effects.begin(), skill->effects.end(),
                     [](const Ref<EffectPojo>& a, const Ref<EffectPojo>& b) { return sortEffect(*a, *b) < 0; });
    // A copy: an effect may change the skill's records while the walk goes on.
    std::vector<Ref<EffectPojo>> effects = skill->effects;
    for (const Ref<EffectPojo>& e : effects) {
        Aim aim = decodeAim(e->attackTargetType);
        FighterList list;
        if (aim.code == BuffEffect::B_SELF) {
            if (meets(*this, aim)) list.push_back(s);
        } else if (aim.code == BuffEffect::B_ENEMY) {
            Ref<FighterState> aimed = attack.tarRole.lock();
            if (aimed && aimed->groupType() == s->groupType()) {
                // Written into the attack itself, so later effects in this walk use the new target
                // too.
                attack.tarRole = targetRole;
                aimed = attack.tarRole.lock();
            }
            // With no area on either axis the effect lands on the aimed fighter alone; otherwise
            // the battlefield is searched.
            if (skill->specialType == SkillPojo::SKILL_PERFORM_G && e->skillAttackArea == 0 &&
                e->skillAttackArea1 == 0) {
                if (aimed && meets(*aimed, aim)) list.push_back(aimed);
            } else {
                list = buffSkill_G(*world, *s, aimed.get(), *e, *skill, aim);
            }
        } else if (aim.code == BuffEffect::B_OWNER_NO_SELF || aim.code == BuffEffect::B_OWNER) {
            // Both codes search the attacker's own side; only B_OWNER lets the attacker be among
            // the targets.
            list = world->getAreaTargets(s->groupType(), attack.tarRole.get(), e->skillAttackArea, e->skillAttackArea1,
                                         e->attackTargetCounts, aim.code == BuffEffect::B_OWNER, *s, aim.code,
                                         skill->attackTargetType, aim.id, aim.kind);
        }
        world->NoFight(list, true);
        for (const Ref<FighterState>& t : list) {
            // Checked for each target as its turn comes, because a buff started earlier in this
            // loop may have released a later one.
            if (!t || !t->intellPojo || !t->checkAddGroup(*e)) continue;
            if (t->getLostBuffByID(e->type)) {
                lostTip(*t, *e);
                continue;
            }
            Ref<BuffEffect> buff = takeRecord<BuffEffect>();
            // The skill and the attack's values go in before init, so that they are there for it
            // to use.
            buff->skill = skill;
            buff->takeValue = attack.takeValue;
            buff->takeType = attack.takeType;
            buff->init(*s, *t, *e);
        }
    }
}

// Lets an effect in unless a running buff shares its group. Instant effects, with lastTime 0 or
// below, always pass. A lasting one with addID 7 is refused while another with addID 7 runs, and
// the first is left as it was. An id of 0 belongs to no group.
bool FighterState::checkAddGroup(const EffectPojo& e) const {
    if (e.lastTime <= 0) return true;
    for (const Ref<BuffEffect>& buff : buffEffect) {
        if (!buff || !buff->effPojo) continue;
        if (e.addID != 0 && buff->effPojo->addID == e.addID) return false;
        if (e.buffID != 0 && buff->effPojo->buffID == e.buffID) return false;
    }
    return true;
}

// An effect is blocked either by an ATT_LOSTBUFF buff whose parame0 names its type, or by
// isImmune: 1 stops physical skills, 2 magic ones, 0 both, and -1 neither.
bool FighterState::getLostBuffByID(int type) const {
    for (const Ref<BuffEffect>& buff : buffEffect)
        if (buff && buff->effPojo && buff->effPojo->type == FightConfig::ATT_LOSTBUFF && buff->effPojo->parame0 == type)
            return true;
    bool physical = type == FightConfig::ATT_PHYSICS_SKILL_A;
    bool magic = type == FightConfig::ATT_MAGIC_SKILL_A;
    return (isImmune == 1 && physical) || (isImmune == 2 && magic) || (isImmune == 0 && (physical || magic));
}

// Null means no tip, as when isImmune is -1 and an ATT_LOSTBUFF buff did the blocking.
const char* FighterState::lostTipWords(const FighterState& fighter, const EffectPojo& effect) {
    if (fighter.isImmune == 1) return "物理免疫";
    if (fighter.isImmune == 2) return "魔法免疫";
    if (fighter.isImmune == 0 && effect.type == FightConfig::ATT_PHYSICS_SKILL_A) return "物理免疫";
    if (fighter.isImmune == 0 && effect.type == FightConfig::ATT_MAGIC_SKILL_A) return "魔法免疫";
    return nullptr;
}

void FighterState::lostTip(FighterState& fighter, const EffectPojo& effect) {
    if (const char* words = lostTipWords(fighter, effect)) fighter.addTip(words, 1);
}

// Marks are texts, so they are compared by value: "007" matches 7 and "-5" matches -5, while "+5",
// "5a", a lone "-" and an empty mark match nothing.
bool FighterState::CheckCharMark(int id) const {
    if (!intellPojo) return false;
    for (const std::string& mark : intellPojo->CharacteristicMarkS) {
        // A mark matches when its text reads as the number.
        bool digits = !mark.empty();
        size_t start = mark[0] == '-' ? 1 : 0;
        digits = digits && mark.size() > start;
        for (size_t i = start; digits && i < mark.size(); ++i) digits = mark[i] >= '0' && mark[i] <= '9';
        if (digits && parseInt64(mark) == id) return true;
    }
    return false;
}

bool FighterState::hasBuffByID(int id) const {
    for (const Ref<BuffEffect>& buff : buffEffect)
        if (buff && buff->effPojo && buff->effPojo->buffID == id) return true;
    return false;
}

// Guards against listing the same record twice; two records with one buffID are checkAddGroup's
// concern.
void FighterState::addBuffEffect(const Ref<BuffEffect>& buff) {
    if (std::find(buffEffect.begin(), buffEffect.end(), buff) == buffEffect.end()) buffEffect.push_back(buff);
}

// Takes the buff off the list without ending it; ending is dispose()'s work.
void FighterState::removeBuffEffect(const BuffEffect& buff) {
    std::erase_if(buffEffect, [&](const Ref<BuffEffect>& b) { return b.get() == &buff; });
}

// Ends the first match only. The return must follow at once, since dispose() may change the list
// being walked.
void FighterState::removeBuffEffectByID(int id) {
    for (const Ref<BuffEffect>& buff : buffEffect) {
        if (buff && buff->effPojo && buff->effPojo->buffID == id) {
            // The list entry may vanish during dispose(), so a reference of its own keeps the buff
            // alive.
            Ref<BuffEffect> ending = buff;
            ending->dispose();
            return;
        }
    }
}

void FighterState::addInRingSkillList(const Ref<BuffEffect>& buff) {
    if (std::find(buffRingEffect.begin(), buffRingEffect.end(), buff) == buffRingEffect.end())
        buffRingEffect.push_back(buff);
}

// The member is emptied before the first dispose(), so a buff that reaches back into it cannot
// upset the loop.
void FighterState::removeRingSkill() {
    std::vector<Ref<BuffEffect>> ring;
    ring.swap(buffRingEffect);
    for (const Ref<BuffEffect>& buff : ring) buff->dispose();
}

// Unpacks a target value. Above B_ONEFFECT, 30125 gives target 3 - 1 = 2 and buff 125. Between
// B_TCT and 140, 123 gives target 2 and id 3. Any other value leaves the record at its initial
// state. The caller disposes the record.
Ref<BuffConditionPojo> FighterState::getConditionTarData(int t) {
    Ref<BuffConditionPojo> c = takeRecord<BuffConditionPojo>();
    if (t > BuffEffect::B_ONEFFECT) {
        c->attackTargetType = t / 10000 - 1;
        c->buffID = t % 10000;
        c->pType = BuffEffect::B_ONEFFECT;
    } else if (t > BuffEffect::B_TCT && t < 140) {
        int d = t % 100;
        c->buffID = d % 10;
        c->attackTargetType = d / 10;
        c->pType = BuffEffect::B_TCT;
    }
    return c;
}

// Negative when a comes first, as the sort in DealBuffEffect expects.
int FighterState::sortEffect(const EffectPojo& a, const EffectPojo& b) {
    return a.orderIndex - b.orderIndex;
}

void FighterState::endBuffsFromLast() {
    // Ending one buff can end others (a revert clears a status, a charm flips a side): walk by index from the end.
    while (!buffEffect.empty()) {
        Ref<BuffEffect> buff = buffEffect.back();
        buff->dispose();
        // If dispose() left the buff on the list, it is taken off here; otherwise the loop would
        // never end.
        if (!buffEffect.empty() && buffEffect.back() == buff) buffEffect.pop_back();
    }
}

// ---- statuses ----

void FighterState::setIsVertigo(bool flag) {
    isVertigo = flag;
    // Being stunned stops both movement and the active skill, with the penalty; recovery only
    // clears the flag and the hero's skill lock.
    if (flag) {
        world->stopMoveTo(*this);
        world->breakActiveSkill(*this, true);
    }
    // Only a true hero has this lock; summons and enemies are left out.
    if (isPlayerRole && !isSummon) world->setForbiddenSkillState(*this, flag);
}

// Unlike the stun, this breaks the active skill but lets the fighter keep moving.
void FighterState::setIsForbidActiveSkill(bool flag) {
    isForbidActiveSkill = flag;
    if (flag) world->breakActiveSkill(*this, true);
    if (isPlayerRole && !isSummon) world->setForbiddenSkillState(*this, flag);
}

// The figure fades to 0.2 but stays on show, whereas setIsHide takes it off altogether.
void FighterState::setIsHideSelf(bool flag) {
    isHideSelf = flag;
    world->setDisplayAlpha(*this, flag ? 0.2 : 1);
}

void FighterState::removeHideBuff() {
    // A copy, because a buff may leave buffEffect as it ends.
    std::vector<Ref<BuffEffect>> buffs = buffEffect;
    for (const Ref<BuffEffect>& buff : buffs)
        if (buff->effPojo && buff->effPojo->type == FightConfig::ATT_INVISIBLE) buff->dispose();
}

void FighterState::setIsHide(bool flag) {
    isHide = flag;
    world->setDisplayVisible(*this, !flag);
}

// The flag follows the request at once, but the battle controller may keep the figure held under a
// skill mask.
void FighterState::setFreezeAction(bool flag) {
    isFreeze = flag;
    world->stopAction(*this, flag);
}

void FighterState::setTint(int state) {
    colorController = state;
    // Every state other than poison and burn is painted as ice.
    uint32_t colour = state == POISON_EFFECT ? POISON_VALUE : state == BURN_EFFECT ? BURN_VALUE : ICE_VALUE;
    world->paintTint(*this, colour);
}

void FighterState::removeTint() {
    colorController = NO_EFFECT;
    world->paintTint(*this, NO_VALUE);
}

// Poison replaces any other tint, but needs a figure to paint. Ending it removes only its own
// tint.
void FighterState::setPoisonEffect(bool flag) {
    if (flag) {
        if (!world->hasDisplay(*this) || colorController == POISON_EFFECT) return;
        if (colorController != NO_EFFECT) removeTint();
        setTint(POISON_EFFECT);
    } else if (colorController == POISON_EFFECT) {
        removeTint();
    }
}

// Burn is the weaker one: it shows only on an untinted fighter, so it never covers poison or ice.
void FighterState::setBurnEffect(bool flag) {
    if (flag) {
        if (world->hasDisplay(*this) && colorController == NO_EFFECT) setTint(BURN_EFFECT);
    } else if (colorController == BURN_EFFECT) {
        removeTint();
    }
}

// A second throw during the flight is ignored; passing false only clears the flag so that the next
// one can start.
void FighterState::isThrowFly(bool flag, int distance) {
    if (!flag) {
        isThrowfly = false;
        return;
    }
    if (isThrowfly) return;
    isThrowfly = true;
    world->addThrowfly(*this, distance);
}

void FighterState::setIsBetray(bool flag) {
    if (!intellPojo) return;
    // The side flips only when the charm really changes, so a second charm or its tick leaves it where it is.
    if (intellPojo->isBetray != flag) intellPojo->groupType = FightConfig::getOtherGroup(intellPojo->groupType);
    intellPojo->isBetray = flag;
    if (flag)
        world->addBetray(*this);
    else
        world->removeBetray(*this);
    isOnlyFront = intellPojo->groupType == FightConfig::GROUP_OTHER;
    // The old target may now be on the same side, so target, skill, orders and movement are all
    // dropped. The skill is broken without penalty.
    targetRole.reset();
    world->breakActiveSkill(*this, false);
    world->clearOrders(*this);
    world->stopMoveTo(*this);
}

// ---- summons ----

void FighterState::setSummonVal(const SummonVul& entry) {
    // Entries are kept in groups, one for each id; the first entry of a group gives its id.
    int group = findSummonVal(entry.id);
    if (summonVul_A.empty() || group < 0)
        summonVul_A.push_back({entry});
    else
        copySummonVal(summonVul_A[static_cast<size_t>(group)], entry);
}

// An entry equal to one already there is dropped, so repeating a skill does not add its values
// twice.
void FighterState::copySummonVal(std::vector<SummonVul>& group, const SummonVul& entry) {
    if (std::find(group.begin(), group.end(), entry) == group.end()) group.push_back(entry);
}

int FighterState::findSummonVal(int id) const {
    for (size_t i = 0; i < summonVul_A.size(); ++i)
        if (!summonVul_A[i].empty() && summonVul_A[i].front().id == id) return static_cast<int>(i);
    return -1;
}

// Called on the summon: each entry the source holds under this id is applied to the summon's
// record in stored order. An unknown id changes nothing.
void FighterState::setSummonPro(FighterState& source, int id) {
    int group = source.findSummonVal(id);
    if (group < 0 || !intellPojo || !source.intellPojo) return;
    for (const SummonVul& entry : source.summonVul_A[static_cast<size_t>(group)])
        intellPojo->makeProperty(*source.intellPojo, entry);
}

// A new summon replaces an older one with the same code and summonID, which is removed from the
// fight. Passing false only takes the summon off the list.
void FighterState::addSummon(bool add, const Ref<FighterState>& summon) {
    if (!summon) return;
    if (!add) {
        std::erase(summonList, summon);
        return;
    }
    // Without this return a summon added twice would match itself below and be removed.
    if (std::find(summonList.begin(), summonList.end(), summon) != summonList.end()) return;
    std::vector<Ref<FighterState>> held = summonList;
    for (const Ref<FighterState>& old : held) {
        if (!old->intellPojo || !summon->intellPojo) continue;
        if (old->intellPojo->code == summon->intellPojo->code &&
            old->intellPojo->summonID == summon->intellPojo->summonID) {
            world->removeSummon(*old);
            std::erase(summonList, old);
        }
    }
    summonList.push_back(summon);
}

void FighterState::playSummonEff(bool follow) {
    world->playSummonEff(*this, follow);
}

// Ends a summon outright: it vanishes and dies with no look at isNoDie.
void FighterState::setSummonDie() {
    world->setDisplayVisible(*this, false);
    if (intellPojo) intellPojo->setCurLife(0);
    world->setDie(*this);
    targetRole.reset();
    world->stopMoveTo(*this);
}

// ---- clean-up and release ----

void FighterState::removeSelfEffect(bool released) {
    if (!world) return;
    // Taking a summon out of the fight may drop its last owner while the clean-up is still
    // running.
    Ref<FighterState> self = selfRef(this);
    world->removePauseMaskByRole(*this);
    if (isSummon) world->removeSummon(*this);
    std::vector<Ref<FighterState>> summons;
    // The list is emptied before the summons die, so their deaths cannot change it during the
    // walk.
    summons.swap(summonList);
    for (const Ref<FighterState>& summon : summons) {
        if (summon->intellPojo) summon->intellPojo->setCurLife(0);
        world->setDie(*summon);
    }
    attackListS.clear();
    summonVul_A.clear();
    // Buffs end while world and intellPojo are still in place, since undoing a buff may need both.
    endBuffsFromLast();
    dropShowQueues();
    removeRingSkill();
    world->releaseDisplayParts(*this);
    curSkill.reset();
    colorController = NO_EFFECT;
    summonParent.reset();
    world->clearOrders(*this);
    // The setters are used instead of the bare flags, so that a hero's skill lock is lifted too.
    setIsForbidActiveSkill(false);
    setIsVertigo(false);
    // A fighter already being released is not put on the waiting list again.
    if (!released) world->addInWaitForRemoveList(*this);
}

void FighterState::releaseState() {
    if (!world) return;
    // Buffs end before the flags are cleared, so that a flag set while one is undone does not
    // outlive the release.
    endBuffsFromLast();
    isOnlyFront = false;
    isVertigo = false;
    isImmune = -1;
    isHideSelf = false;
    isHide = false;
    isNoDie = false;
    isThrowfly = false;
    isNoLostLife = false;
    isFreeze = false;
    removeSelfEffect(true);
    isMaxByLine = true;
    isMaxByLineOther = true;
    // Comes after the clean-up, which still reads the record, for example for the side.
    if (intellPojo) intellPojo->dispose();
    intellPojo.reset();
    curSkill.reset();
}

void FighterState::onDispose() {
    // Only a fighter in use is released; a second dispose only resets.
    if (world && intellPojo) releaseState();
    // Puts every field of FighterStateUse back to its initial value, world included, ready for the
    // next use from the pool.
    static_cast<FighterStateUse&>(*this) = {};
    dropShowQueues();
    BaseObject::onDispose();
}
