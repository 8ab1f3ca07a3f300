/*
 * Drives one fighter through a fight, from its placing to its fall, with the combat data held in a
 * FighterState that other fighters reach through handles. An attack runs from startAttack through
 * the chant timer to chantOverHandler, which checks the target and passes on to landAttack or
 * releaseNotValid. Breaks and deaths leave that path early and have to undo the same flags. The
 * manager's isReleaseSkill flag and pause mask are shared by the whole fight, so each way out of
 * an active skill must account for them. setPojo has to run before init, which dereferences the
 * state it creates.
 */
#include "game/fight/engine/intelligent_role.h"

#include "framework/config/app_config.h"
#include "framework/config/game_config.h"
#include "framework/resources/load_file.h"
#include "framework/screens/scene.h"
#include "framework/widgets/util.h"
#include "game/fight/effects/effect_area_show.h"
#include "game/fight/engine/attack.h"
#include "game/fight/engine/drop_item.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fight_records.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/grid.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/skill_pojo.h"
#include "game/fight/engine/timer_back.h"

#include <cmath>

namespace {
FightManager& fm() {
    return FightManager::getInstance();
}
}  // namespace

// Makes a fresh state for each use of the fighter. It starts at IS_NO, so setDie and playOverDied
// ignore the fighter until init or initLoadOver marks it IS_LIFE. The record's groupType is
// overwritten from playerRole, and side() reads the state's group from then on.
void IntelligentRole::setPojo(FightWorld& world, const Ref<IntelligentPojo>& record, bool playerRole, int roleID) {
    world_ = &world;
    state = makeRef<FighterState>();
    state->world = &world;
    state->owner = Handle<BaseObject>(this);
    state->intellPojo = record;
    state->isPlayerRole = playerRole;
    state->isDied = FighterState::IS_NO;
    record->groupType = playerRole ? FightConfig::GROUP_OWN : FightConfig::GROUP_OTHER;
    id = roleID;
}

// Needs both state and its record. Methods that can run on a released fighter test them before
// calling this.
IntelligentPojo& IntelligentRole::intellPojo() const {
    return *state->intellPojo;
}
bool IntelligentRole::isSummon() const {
    return state && state->isSummon;
}
// Gives 0 when there is no state or record, so 0 alone does not prove that the fighter is set up.
// checkRectMost takes 1 - side() as the enemy side, which relies on the two groups being 0 and 1.
int IntelligentRole::side() const {
    return state && state->intellPojo ? state->groupType() : 0;
}

int IntelligentRole::lifeState() const {
    return state ? state->isDied : IS_NO;
}

void IntelligentRole::setLifeState(int value) {
    if (state) state->isDied = value;
}

void IntelligentRole::init() {
    pojo = state->intellPojo;
    behavPojo = state->intellPojo.get();
    IntelligentPojo& record = intellPojo();
    // The side classes' placing: the entry point of the slot when its table has a row.
    record.posGridNum = FightConfig::getGridPosByTeamPos(record.posNum);
    // The row is looked up by side as well as slot, so groupType must already be set by setPojo.
    // With no row, the fighter stands where its record already says.
    if (std::optional<FormationRow> row = FightConfig::getPosByGridNum(record.posGridNum, side()))
        setPos(row->entryX, row->entryY);
    else
        setPos(record.posx, record.posy);
    record.visibileDis = AppConfig::AppMAXW;
    // With figures the fighter is not yet alive on return: initLoadOver sets IS_LIFE once the
    // figure is built. The headless branch sets it right here.
    if (fm().host && fm().host->figures) {
        isShowShadow = false;
        Role::init();
        return;
    }
    // No screen: the fighter stands at once, with no figure, and its actions end a step after they start.
    standWithoutFigure();
    state->isDied = IS_LIFE;
}

// The load can end after the fighter was released. onDispose has then cleared pojo and state, so
// nothing is built and only the file is disposed. If initFigure leaves initLoadO false, the
// fighter is not marked alive.
void IntelligentRole::initLoadOver(const Ref<LoadFile>& file) {
    if (pojo && state) {
        initFigure(file);
        if (initLoadO) {
            buildDisplayParts();
            setLifeBar(true);
            if (isSelected) showSelectRing();
            state->isDied = IS_LIFE;
        }
    }
    file->dispose();
}

bool IntelligentRole::setTargetPos(double x, double y, int arrival) {
    if (action == ISATTACK) return false;
    return BehaviorRole::setTargetPos(x, y, arrival);
}

// Turns the intent a walk was started with into its follow-up: an active skill for INTENT1, a
// general attack for INTENT3, holding the spot for INTENT11. Whatever the branch did, the intent
// ends at INTENT0 and the scripted-walk flag is dropped.
void IntelligentRole::backIntent() {
    if (intent == INTENT200) {
        intent = INTENT0;
        // The intent is already INTENT0 when the manager checks whether the fight can start, so
        // this fighter no longer counts as walking in.
        fm().checkEnabledStartF();
    } else if (intent == INTENT203) {
        setDirect(Util::L);
    } else if (intent == INTENT1) {
        attackActiveTarget();
    } else if (intent == INTENT3) {
        attackGTarget();
    } else if (intent == INTENT11) {
        isDefined = state && state->intellPojo;
    }
    // Intents from 10 to 199 are hand orders, so reaching the end of one also clears the stored
    // order. The fighter's own intents and the scripted ones from 200 up leave it alone.
    if (intent >= INTENT10 && intent < INTENT200) removeHandIntent();
    intent = INTENT0;
    isToM = false;
}

// The target is kept as a logical state, not as a figure, so the manager has to find the figure
// that belongs to it. The result is null without a target.
BehaviorRole* IntelligentRole::getTargetRole() const {
    FighterState* target = state ? state->targetRole.get() : nullptr;
    return target ? fm().roleOf(*target) : nullptr;
}

// A null role, or one that is not a fighter with a state, clears the target instead of keeping the
// old one.
void IntelligentRole::setTargetRole(BehaviorRole* role) {
    if (!state) return;
    auto* fighter = dynamic_cast<IntelligentRole*>(role);
    state->targetRole = fighter && fighter->state ? Handle<FighterState>(fighter->state.get()) : Handle<FighterState>();
}

void IntelligentRole::playOverGAttack() {
    setStand();
}

void IntelligentRole::playIsAttackAction() {
    if (action != RUN && action != STAND) return;
    stopMoveTo();
    // The walk has already stopped at this point, even when the manager holds the reaction back.
    if (!fm().holdsHitReactions()) setIsAtt();
}

void IntelligentRole::playOverIsAttack() {
    intent = INTENT0;
    setStand();
}

bool IntelligentRole::checkIsAttackIn(const IntelligentPojo& other, int range, bool sameLine) const {
    const auto d =
        static_cast<int64_t>(Util::getDirectToPointNoSq(other.posx, other.posy, intellPojo().posx, intellPojo().posy));
    // Both sides are squared, which saves the root, and the product is taken in 64 bits because a
    // range of 50000 squared would overflow an int. Truncation favours the attacker slightly: at
    // range 100 a squared distance of 10000.8 becomes 10000 and still counts as in range.
    if (d > static_cast<int64_t>(range) * range) return false;
    return !sameLine || Grid::checkIsSameLine(intellPojo().posy, other.posy);
}

bool IntelligentRole::checkTarIsAttackIn(int range, bool sameLine) const {
    const FighterState* target = state ? state->targetRole.get() : nullptr;
    return target && target->intellPojo && checkIsAttackIn(*target->intellPojo, range, sameLine);
}

bool IntelligentRole::isFar() const {
    return state && state->intellPojo && GameConfig::isFarCarrer(intellPojo().career);
}

void IntelligentRole::removeHandIntent() {
    handOperationIntent = 0;
    handOperationTarget = {};
    handOperationPos = {.x = -1, .y = -1};
}

// A refused order returns before anything changes. An accepted one first breaks the current chant
// without penalty, then sets the intent and target, and last picks the walk by lane.
void IntelligentRole::setDragTargetAttack(IntelligentRole* target) {
    if (!state || !target || !target->state || !target->state->intellPojo) return;
    if (state->getIsVertigo()) return;
    handOperationIntent = INTENT10;
    handOperationTarget = Handle<IntelligentRole>(target);
    breakActiveSkill(false);
    breakDefine();
    intent = INTENT10;
    setTargetRole(target);
    const IntelligentPojo& other = *target->state->intellPojo;
    const IntelligentPojo& me = intellPojo();
    if (Grid::checkIsSameLine(me.posy, other.posy)) {
        // Stopping at attackDis - 2 puts the fighter inside its range: with attackDis 100 it halts
        // 98 away. If it is in range already there is no walk, so the intent goes straight back to
        // INTENT0 while the target stays set.
        if (!checkIsAttackIn(other, me.attackDis, false))
            setTargetPos(other.posx, other.posy, me.attackDis - 2);
        else
            intent = INTENT0;
        return;
    }
    // Another lane: walk to the edge of the target's cell that faces this fighter.
    const int d = Grid::getInstance().getGridDis(static_cast<int>(other.posx), static_cast<int>(other.posy),
                                                 me.posy >= other.posy);
    // getGridDis answers -10000 when it has no distance to give. The order is then withdrawn
    // completely, target included, since no walk will start whose end could clear it.
    if (d == -10000) {
        intent = INTENT0;
        state->targetRole = {};
        removeHandIntent();
        return;
    }
    // A far fighter changes lane at its own x and drops the target, while a near one keeps it and
    // heads for its position. Both use d - 2 as the arrival distance, so a d of 30 ends the walk
    // 28 from the point.
    if (isFar()) {
        state->targetRole = {};
        setTargetPos(me.posx, other.posy, d - 2);
    } else {
        setTargetPos(other.posx, other.posy, d - 2);
    }
}

// The target is cleared so that the walk belongs to the spot alone, and an arrival distance of 0
// takes the fighter all the way there. Any chant is broken without penalty first.
void IntelligentRole::setDragTargetDefine(double x, double y) {
    if (!state) return;
    handOperationIntent = INTENT10;
    handOperationPos = {.x = x, .y = y};
    breakActiveSkill(false);
    breakDefine();
    intent = INTENT10;
    state->targetRole = {};
    setTargetPos(x, y, 0);
}

// isToM stays set until backIntent clears it at the end of the walk.
void IntelligentRole::setMoveToPos(int newIntent, double x, double y) {
    isToM = true;
    intent = newIntent;
    setTargetPos(x, y, 0);
}

void IntelligentRole::updateSkillCD() {
    if (!state || !state->intellPojo) return;
    for (const Ref<SkillPojo>& s : intellPojo().skillList) s->update();
    // The general skill, and the active one below, may also be in skillList. The search keeps such
    // a skill from being updated a second time in the same step, which would run its cooldown too
    // fast.
    if (const Ref<SkillPojo>& g = intellPojo().curGeneralSkill;
        g && std::find(intellPojo().skillList.begin(), intellPojo().skillList.end(), g) == intellPojo().skillList.end())
        g->update();
    if (const Ref<SkillPojo>& a = intellPojo().curIsKillSkill;
        a && std::find(intellPojo().skillList.begin(), intellPojo().skillList.end(), a) == intellPojo().skillList.end())
        a->update();
    // The side's hook comes last, so it sees the cooldowns of this step.
    checkIsSkillState();
}

void IntelligentRole::attackGTarget() {
    stopMoveTo();
    if (!state->targetRole) return;
    state->curSkill = intellPojo().curGeneralSkill;
    // A skill returned by getRateDeActiveSkill replaces the general attack for this one strike.
    // curGeneralSkill itself is untouched and is the default again next time.
    if (Ref<SkillPojo> passive = state->getRateDeActiveSkill(true)) state->curSkill = passive;
    if (state->curSkill) startAttack(*state->curSkill);
}

// Outside PVP, hand mode lets active skills overlap. Otherwise one release blocks the others for
// as long as isReleaseSkill is set; a summon never sets the flag but is still held by it.
bool IntelligentRole::goAhead() const {
    if (!fm().isPVP() && fm().host && fm().host->handMode) return true;
    return !fm().isReleaseSkill;
}

// Codes without a case of their own, NO_ACTIVESKILL among them, get the general failure text.
const char* IntelligentRole::messageOf(int code) {
    switch (code) {
        case FORBIDDEN:
            return "禁魔状态中";
        case NO_COUNTS:
            return "次数不足";
        case CD_LIMIT:
            return "技能冷却中";
        case COMMON_CD_LIMIT:
            return "公共CD冷却中";
        case NO_INSCREEN:
            return "尚未进场";
        case NO_TARGET:
            return "够不着目标，再等等吧！";
        case ACTIVESKILL_RELEASING:
            return "技能释放中";
        case ISVETIGO:
            return "无法使用技能状态";
        default:
            return "技能失败";
    }
}

void IntelligentRole::attackActiveNullTarget() {
    if (fm().host) fm().host->showMessage(messageOf(activeSkillCode));
}

// The tap ends the holding of a spot even if the skill is then refused. Stun is tested before a
// running release, so a fighter in both states reports the stun.
bool IntelligentRole::clickCheckActiveSkill() {
    breakDefine();
    if (state->getIsVertigo()) {
        activeSkillCode = ISVETIGO;
        attackActiveNullTarget();
        return false;
    }
    if (state->isTriggerActiveSkill) {
        activeSkillCode = ACTIVESKILL_RELEASING;
        attackActiveNullTarget();
        return false;
    }
    if (checkActiveSkill()) return true;
    attackActiveNullTarget();
    return false;
}

// When goAhead refuses or there is no active skill, the fighter keeps its walk and intent.
// Otherwise the intent is cleared before the chant begins.
void IntelligentRole::attackActiveTarget() {
    if (!goAhead() || !intellPojo().curIsKillSkill) return;
    state->curSkill = intellPojo().curIsKillSkill;
    intent = INTENT0;
    stopMoveTo();
    startAttack(*state->curSkill);
}

// Finds whom an air-cut will hit, using the first enemy effect of type 10, 20 or 25. Without such
// an effect the result is empty, which startAttack treats as no target.
std::vector<Handle<FighterState>> IntelligentRole::checkRectMost(SkillPojo& skill) {
    const EffectPojo* effect = nullptr;
    for (const Ref<EffectPojo>& e : skill.effects)
        if ((e->type == 10 || e->type == 20 || e->type == 25) && e->attackTargetType == BuffEffect::B_ENEMY) {
            effect = e.get();
            break;
        }
    std::vector<Handle<FighterState>> out;
    if (!effect) return out;
    FighterState* cur = state->targetRole.get();
    FighterList list;
    // Two zero areas mean the skill has no spread, so just the current target is taken, or nobody
    // if there is none. Otherwise the area is centred on the caster or, for TARGET_TAR_OHTER, on
    // the target, at half its height: posy 300 with height 120 gives 240.
    bool none = effect->skillAttackArea == 0 && effect->skillAttackArea1 == 0;
    int tt = skill.attackTargetType;
    const FighterState* at = nullptr;
    if (tt == SkillPojo::TARGET_NO_TAR || tt == SkillPojo::TARGET_MY_TAR) at = none ? nullptr : state.get();
    if (tt == SkillPojo::TARGET_TAR_OHTER) at = none ? nullptr : cur;
    if (none && cur &&
        (tt == SkillPojo::TARGET_NO_TAR || tt == SkillPojo::TARGET_MY_TAR || tt == SkillPojo::TARGET_TAR_OHTER))
        list.push_back(selfRef(cur));
    else if (at && at->intellPojo)
        list = world_->getAreaTargetsNoTar(
            1 - side(), effect->skillAttackArea, effect->skillAttackArea1, effect->attackTargetCounts, false, *state,
            static_cast<int>(at->intellPojo->posx),
            static_cast<int>(at->intellPojo->posy - at->intellPojo->height / 2.0), BuffEffect::B_ENEMY, tt, -1, -1);
    world_->NoFight(list, true);
    for (const Ref<FighterState>& f : list) out.emplace_back(f);
    return out;
}

// Starts the chant; the hit itself waits for chantOverHandler. General and passive skills need
// just an action and the timer, while active skills go on to pick air-cut targets, set the shared
// flags and raise the pause mask.
void IntelligentRole::startAttack(SkillPojo& skill) {
    chantState = SkillPojo::CHANT_ING;
    // Callers pass *state->curSkill, and curSkill can be reset below. This reference keeps the
    // skill alive until the method returns.
    Ref<SkillPojo> keep = selfRef(&skill);
    state->curSkill = keep;
    // A passive fired by a hit turns the fighter to its target too.
    if (FighterState* target = state->targetRole.get(); target && target->intellPojo) {
        faceTo(*target);
    } else if (hasTargetPoint()) {
        const int facing = Util::getDirect(static_cast<int>(intellPojo().posx), static_cast<int>(targetX));
        if (facing != Util::DEFAULT) setDirect(facing);
    }
    if (skill.type != SkillPojo::SKILL_ISKILL) {
        int a = skill.attackAction;
        // The swing varies by adding a roll to G_ATTACK1, so the G_ATTACK values must stay
        // consecutive. An attackAction outside these three sets no action here, yet the chant
        // timer still runs and the attack still lands.
        if (a == G_ATTACK3) setAction(G_ATTACK1 + world_->getRandomValue(3), skill.actionLoop);
        if (a == G_ATTACK1 || a == G_ATTACK2) setAction(G_ATTACK1 + world_->getRandomValue(2), skill.actionLoop);
        chantTimer->start(skill.chantTime, guarded(handleOf(this), [](IntelligentRole& r) { r.chantOverHandler(); }));
        return;
    }
    if (!goAhead()) return;
    if (skill.specialType == SkillPojo::SKILL_PERFORM_AIR_CUT) {
        // The targets are fixed at the start of the chant and kept for the release, which does not
        // search again.
        airCutTargets_ = checkRectMost(skill);
        if (airCutTargets_.empty()) {
            // A hero steered by hand is told why its skill did not go.
            if (!fm().isPVP() && fm().host && fm().host->handMode && side() == FightConfig::GROUP_OWN)
                fm().host->showMessage(messageOf(NO_TARGET));
            if (!isSummon()) fm().isReleaseSkill = false;
            state->isTriggerActiveSkill = false;
            state->curSkill.reset();
            state->targetRole.reset();
            // Left in the chant, nothing would end it and the general attacks would stop for good.
            chantState = SkillPojo::CHANT_NO;
            return;
        }
        // The chosen targets are pinned down at once: their walks stop, their skills break with
        // the penalty and their orders are dropped. A handle may be empty, so each is tested.
        for (const Handle<FighterState>& h : airCutTargets_)
            if (FighterState* f = h.get()) {
                world_->stopMoveTo(*f);
                world_->breakActiveSkill(*f, true);
                world_->clearOrders(*f);
            }
    }
    // A refusal has to come before the next two lines, or the release flags would stay set for a
    // skill that never chants.
    if (!startChantCues(skill)) return;
    if (!isSummon()) fm().isReleaseSkill = true;
    state->isTriggerActiveSkill = true;
    if (fm().isMaskShow()) return;
    // Own heroes hold the field in every mode, the other side does so in PVP alone, and summons
    // never do.
    const bool holdsField = !isSummon() && (side() == FightConfig::GROUP_OWN || fm().isPVP());
    if (!isSummon()) {
        // Remembered so that setDie can tell whether the dying fighter is the one whose release
        // blocks the others.
        fm().tempIntelligentRole = Handle<IntelligentRole>(this);
        if (holdsField) fm().addPauseMask(*this);
    }
    setChantAction();
    setActiveSkillState();
    chantTimer->start(skill.chantTime, guarded(handleOf(this), [](IntelligentRole& r) { r.chantOverHandler(); }));
    // Only the caster's chant runs while it holds the battlefield; a mask that did not go up (no layer) holds
    // nothing, and nothing would lift it to let them run again.
    if (holdsField && fm().isMaskShow())
        for (const Ref<IntelligentRole>& r : fm().allRoles)
            if (r.get() != this) r->chantTimer->setRun(false);
}

// Runs when the chant time is up. The target is judged now rather than at the start, because it
// may have died during the chant.
void IntelligentRole::chantOverHandler() {
    Ref<SkillPojo> skill = state->curSkill;
    if (!skill) return;
    chantState = SkillPojo::CHANT_OVER;
    if (!state->isAlive()) return;
    const bool activeSkill = skill->type == SkillPojo::SKILL_ISKILL;
    if (activeSkill && releaseActionPlays()) setAction(skill->attackAction, skill->actionLoop);
    FighterState* target = state->targetRole.get();
    bool valid = true;
    // An air-cut needs its stored list, and a skill aimed at another needs a living target. Any
    // other skill stays valid: with no target, or as a TARGET_SELF skill, it is turned on the
    // caster.
    if (skill->specialType == SkillPojo::SKILL_PERFORM_AIR_CUT)
        valid = !airCutTargets_.empty();
    else if (skill->attackTargetType == SkillPojo::TARGET_TAR_OHTER)
        valid = target && target->isAlive();
    else if (!target || skill->attackTargetType == SkillPojo::TARGET_SELF)
        state->targetRole = handleOf(state.get());
    // Leaving here costs nothing, since the use count and the cooldowns are touched only further
    // down.
    if (!valid) return releaseNotValid();
    bool general = skill == intellPojo().curGeneralSkill;
    if (!general) skill->setReleaseCounts(skill->releaseCounts() - 1);
    scaleOri();
    skill->backCD();
    if (activeSkill) setSelActiveSkillState();
    // Any other skill also restarts the general attack's cooldown, so a normal strike does not
    // follow it immediately.
    if (!general && intellPojo().curGeneralSkill) intellPojo().curGeneralSkill->backCD();
    landAttack(*skill);
}

// Builds the attack from the pool, records it, then lets the skill's performance carry it out. Own
// fighters are recorded in every mode, the other side just in PVP, and summons not at all.
void IntelligentRole::landAttack(SkillPojo& skill) {
    Ref<Attack> attack = CorePool::getInstance().getAttackFromPool<Attack>();
    attack->createAttack(state.get(), state->targetRole.get(), selfRef(&skill), airCutTargets_);
    if (AttackRecord::IS_RECOD && !isSummon()) {
        if (state->isPlayerRole)
            dealAttackCore(*attack, fm().playRecordS());
        else if (fm().isPVP())
            dealAttackCore(*attack, fm().monsterRecordS());
    }
    // Striking gives a hidden fighter away, except with its active skill.
    if (state->isHideSelf && skill.type != SkillPojo::SKILL_ISKILL) state->removeHideBuff();
    if (skill.specialType == SkillPojo::SKILL_PERFORM_G && fm().isMaskShow()) fm().removePauseMaskByRole(state.get());
    // The performances keep copies of the attack; this record goes back at once.
    releasePerformance(skill, *attack);
    attack->dispose();
    airCutTargets_.clear();
}

void IntelligentRole::releaseNotValid() {
    scaleOri();
    // Clearing the trigger first makes the overActiveSkill call at the end do nothing. A failed
    // release therefore causes no shake and no 1000 ms wait, and isReleaseSkill is lifted at once
    // below.
    state->isTriggerActiveSkill = false;
    if (fm().isMaskShow()) fm().removePauseMaskByRole(state.get());
    if (!isSummon() && state->curSkill && state->curSkill->type == SkillPojo::SKILL_ISKILL) fm().isReleaseSkill = false;
    state->targetRole.reset();
    airCutTargets_.clear();
    overActiveSkill();
}

// SKILL_PERFORM_G and SKILL_PERFORM_SPARE skip the first block, so keepChant lets their chant run
// on. For other skills that block has already stopped the chant, whatever keepChant says.
void IntelligentRole::breakActiveSkill(bool penalty, bool keepChant) {
    SkillPojo* skill = state ? state->curSkill.get() : nullptr;
    if (skill && skill->specialType != SkillPojo::SKILL_PERFORM_G &&
        skill->specialType != SkillPojo::SKILL_PERFORM_SPARE) {
        if (skill->specialType == SkillPojo::SKILL_PERFORM_AIR_CUT) EffectAreaShow::getInstance().dispose();
        chantState = SkillPojo::CHANT_NO;
        chantTimer->stop();
        if (skill->specialType == SkillPojo::SKILL_PERFORM_BLIZZARD) stopMoveTo();
        overLastActiveSkill();
        if (skill->specialType == SkillPojo::SKILL_PERFORM_AIR_CUT) breakAirCut();
    }
    if (!keepChant) breakChant();
    // The penalty is for living fighters only. The hit reaction plays in any case, but the 4000
    // goes to the cooldown just when the broken skill is the fighter's active one.
    if (penalty && state && state->isAlive()) {
        if (skill && skill == intellPojo().curIsKillSkill.get()) skill->backCD(BREAK_PENALTY_CD);
        setIsAtt();
    }
}

void IntelligentRole::breakChant() {
    chantState = SkillPojo::CHANT_NO;
    chantTimer->stop();
    overActiveSkill();
}

// overLastActiveSkill also acts on a mask that is up without a trigger. This test keeps an
// ordinary broken chant from touching another fighter's mask.
void IntelligentRole::overActiveSkill() {
    if (state && state->isTriggerActiveSkill) overLastActiveSkill();
}

// Ends a release in two stages: the shake and the mask go now, the shared flag a second later.
// With a mask but no trigger, only the first stage runs.
void IntelligentRole::overLastActiveSkill() {
    if (!state) return;
    if (!state->isTriggerActiveSkill && !fm().isMaskShow()) return;
    const SkillPojo* skill = intellPojo().curIsKillSkill.get();
    if (skill && skill->skillShock == 1 && (!fm().host || fm().host->shakeOn())) world_->shock();
    if (fm().isMaskShow()) fm().removePauseMaskByRole(state.get());
    if (!state->isTriggerActiveSkill) return;
    state->isTriggerActiveSkill = false;
    // A timer that is already running will clear the flag, so no second one is started. Summons
    // never set the flag and need none.
    if (releaseTimerRunning_ || isSummon()) return;
    releaseTimerRunning_ = true;
    // One second of clock time: the screen's real-time timers; headless, the fight's own steps stand in.
    auto done = guarded(handleOf(this), [](IntelligentRole& r) { r.timeOverLastActiveSkill(); });
    if (fm().host)
        fm().host->startReleaseTimer(1000, done);
    else
        world_->addFightTimer(1000, done);
}

// From here goAhead lets the next active skill through.
void IntelligentRole::timeOverLastActiveSkill() {
    releaseTimerRunning_ = false;
    fm().isReleaseSkill = false;
}

bool IntelligentRole::getIsTriggerActiveSkill() const {
    return state && state->isTriggerActiveSkill;
}

int IntelligentRole::getIsTriggerActiveSkillType() const {
    return state && state->curSkill ? state->curSkill->specialType : -1;
}

// isDied stays IS_LIFE during the fall, because playOverDied still tests for it. A second call in
// that time passes the guard again, and isChest is what keeps the drops from appearing twice.
void IntelligentRole::setDie() {
    if (!state || state->isDied != IS_LIFE) return;
    scaleOri();
    if (!isSummon()) {
        // If the remembered caster has this fighter's code, the shared flag falls at once and the
        // survivors need not wait for the release timer.
        IntelligentRole* holder = fm().tempIntelligentRole.get();
        if (holder && holder->state && holder->state->intellPojo &&
            holder->state->intellPojo->code == intellPojo().code && fm().isReleaseSkill)
            fm().isReleaseSkill = false;
        if (fm().isPVE() && !isChest && !intellPojo().dropItems.empty()) {
            isChest = true;
            showDropItem();
        }
        // The loop walks a copy, so a change to summonList during removeSummon cannot upset it.
        std::vector<Ref<FighterState>> summons = state->summonList;
        for (const Ref<FighterState>& s : summons) fm().removeSummon(*s);
    }
    if (!isSummon()) dropAreaWarning();
    // A falling fighter casts nothing more.
    breakChant();
    stopMoveTo();
    setAction(DIE);
}

void IntelligentRole::showDropItem() {
    const IntelligentPojo& p = intellPojo();
    display::Container* layer = Scene::getInstance().layer[4].get();
    std::vector<Ref<DropItem>> drops = p.dropItems;
    for (const Ref<DropItem>& drop : drops) {
        drop->init();
        const double left = static_cast<int>(p.posx - p.width / 2.0);
        // The drops spread over the figure's width at the height of its top. With posx 200 and
        // width 80, left is 160, and a roll of 0.5 puts the item at 200.
        drop->setPosition(left + fm().random.unit() * p.width, p.posy - p.height);
        if (layer) layer->addChild(drop);
        drop->runMove();
    }
}

// Acts once the fall has played, and only on a fighter still marked IS_LIFE. The effects go before
// the base class finishes the death, and the death is recorded last.
void IntelligentRole::playOverDied() {
    if (!state || state->isDied != IS_LIFE) return;
    state->removeSelfEffect();
    BehaviorRole::playOverDied();
    if (AttackRecord::IS_RECOD) dealDieCore();
}

// The effects are removed here too, without the IS_LIFE test, so a fighter that never went through
// playOverDied loses them as well. Leaving the manager's list is the last step.
void IntelligentRole::isDoDied() {
    if (!state) return;
    state->removeSelfEffect();
    BehaviorRole::isDoDied();
    fm().removeInFighting(*this);
}

void IntelligentRole::onDispose() {
    // Stopped first, so that no chant can end on a fighter whose state is gone.
    chantTimer->stop();
    if (state) {
        // A second dispose of a released fighter only resets.
        state->dispose();
        state.reset();
    }
    // The record went with the logical side.
    pojo = nullptr;
    releaseFighterDisplay();
    removeHandIntent();
    // This also sets world_ to null and empties the air-cut targets, so work that needs either
    // must come before it.
    static_cast<IntelligentRoleUse&>(*this) = {};
    BehaviorRole::onDispose();
}
