// What a fighter decides each step: its target, its walk, its general attack and its active skill, and the
// taunt that turns a running enemy on a hero.
#include "framework/config/game_config.h"
#include "framework/widgets/util.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/grid.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/intelligent_role.h"
#include "game/fight/engine/skill_pojo.h"

namespace {
FightManager& fm() {
    return FightManager::getInstance();
}
// Goes by isDied, not by the life value, and accepts null, so handles can be passed without a
// test.
bool alive(const FighterState* f) {
    return f && f->intellPojo && f->isDied == FighterState::IS_LIFE;
}
bool inScreen(const IntelligentPojo& p) {
    return FightManager::isInScreen(p.posx, p.posy);
}
}  // namespace

// Runs one step: decision, display parts, base behaviour, then the queues. The state is tested
// again after calls that may have cleared it.
void IntelligentRole::update() {
    if (!state || !state->intellPojo || !isInFight) return;
    stepFigureless();
    if (!state->getIsFreeze()) {
        if (state->isDied == IS_LIFE) {
            const int result = fm().fightResult;
            if (result != FightConfig::F_RESULT_FAIL && result != FightConfig::F_RESULT_SUCCSESS_ALL) {
                // In a PVP fight the decisions wait for pvpStep; the display parts and queues
                // below do not.
                if (!fm().isPVP() || fm().pvpStep) intellLogic();
            } else {
                // Once the fight is lost or wholly won, the fighter stops deciding, halts, and
                // gives up a pause mask it may hold.
                stopMoveTo();
                if (fm().isMaskShow()) fm().removePauseMaskByRole(state.get());
            }
        }
        // Not reached while frozen, so the ring's pulse and the zoom stand still. The queues at
        // the end of the step still run, and numbers and the life bar go on.
        updateDisplayParts();
    } else if (intellPojo().curLife() <= 0) {
        // Its buffs end at once, the freeze's among them, so that it falls and does not stand frozen at 0.
        state->disposeBuffList();
        if (!state || !state->intellPojo) return;
        // A blow can leave the life below zero; -35 becomes 0 before the death is handled.
        intellPojo().setCurLife(0);
        setDie();
        state->targetRole = {};
        stopMoveTo();
    }
    if (!state) return;
    BehaviorRole::update();
    if (state) updateQueues();
}

// Keeps the present facing when Util::getDirect gives no side. The other fighter must have its
// intellPojo, which is not tested here.
void IntelligentRole::faceTo(const FighterState& other) {
    const int facing = Util::getDirect(static_cast<int>(intellPojo().posx), static_cast<int>(other.intellPojo->posx));
    if (facing != Util::DEFAULT) setDirect(facing);
}

// Chooses by the general skill's target type. An unlisted type gets back the fighter that was
// passed in, so a caller passing null gets null for it. The result is also null without a general
// skill.
FighterState* IntelligentRole::pickGeneralTarget(FighterState* seen) {
    const SkillPojo* g = intellPojo().curGeneralSkill.get();
    if (!g) return nullptr;
    const int range = intellPojo().attackDis;
    switch (g->attackTargetType) {
        case SkillPojo::TARGET_SELF:
            return state.get();
        case SkillPojo::TARGET_TAR_OHTER:
            return fm().findAttackTarOther(*state, range, true, false, true, g->priority_type, g->priority_target);
        case SkillPojo::TARGET_TAR_OWNER:
            return fm().findAttackTarOwner(*state, range, true, false, false, true, g->priority_type,
                                           g->priority_target);
        default:
            return seen;
    }
}

// Drops an unusable target, then walks or attacks, then tries the active skill, and last checks
// the taunt. A stunned fighter does none of this and gives up its pause mask.
void IntelligentRole::intellLogic() {
    IntelligentPojo& me = intellPojo();
    if (state->getIsVertigo()) {
        if (fm().isMaskShow()) fm().removePauseMaskByRole(state.get());
        return;
    }
    // Done before anything else uses the target, so the branches below start with either no target
    // or a living, unhidden one.
    if (FighterState* t = state->targetRole.get(); t && (t->getIsHideSelf() || !alive(t))) state->targetRole = {};
    // Walking, the general attack and the automatic cast are all held back while the intent is
    // INTENT10 or higher or an active skill is being released. The taunt check below is not.
    if (intent < INTENT10 && !state->isTriggerActiveSkill) {
        const SkillPojo* g = me.curGeneralSkill.get();
        if (!state->targetRole.get()) {
            FighterState* seen = fm().findVisibleTarOther(*state);
            if (seen) {
                setTargetPos(seen->intellPojo->posx, seen->intellPojo->posy, me.attackDis);
            } else {
                // The halt belongs to the first step without a visible enemy. On later steps the
                // intent is already INTENT2, so noTarIntent can move the fighter without being
                // stopped again.
                if (intent != INTENT2) {
                    stopMoveTo();
                    intent = INTENT2;
                }
                noTarIntent();
            }
            // Tested again because the calls above may have raised the intent since the outer
            // test.
            if (intent < INTENT10) {
                if (FighterState* pick = pickGeneralTarget(seen)) {
                    setDisOffset(me.attackDis);
                    state->targetRole = Handle<FighterState>(pick);
                    faceTo(*pick);
                    if (g && g->curSkillCD == 0) attackGTarget();
                }
            }
        } else {
            FighterState* cand = state->targetRole.get();
            if (g) {
                if (g->attackTargetType == SkillPojo::TARGET_SELF) {
                    // The general skill can change while a target is kept, so the target is
                    // matched to its type again. An ally kept from a skill for the own side is
                    // replaced as soon as the skill aims at the other side.
                    cand = state.get();
                } else if (g->attackTargetType == SkillPojo::TARGET_TAR_OHTER &&
                           cand->groupType() != FightConfig::getOtherGroup(side())) {
                    cand = pickGeneralTarget(nullptr);
                } else if (g->attackTargetType == SkillPojo::TARGET_TAR_OWNER && cand->groupType() != side()) {
                    cand = pickGeneralTarget(nullptr);
                }
            }
            if (!cand || !cand->intellPojo || !inScreen(*cand->intellPojo)) {
                // Leaving here also skips the active skill and the taunt for this step; the next
                // step looks for a new target.
                state->targetRole = {};
                return;
            }
            state->targetRole = Handle<FighterState>(cand);
            // During a chant the target is kept, but the fighter neither walks nor attacks.
            if (alive(cand) && chantState != SkillPojo::CHANT_ING && g) {
                const IntelligentPojo& other = *cand->intellPojo;
                if (g->curSkillCD == 0 && inScreen(me)) {
                    // A ready attack needs the same row. In the row and in reach it strikes, in
                    // the row but too far it walks closer, and in another row it lets the target
                    // go so that the next step chooses afresh.
                    if (Grid::checkIsSameLine(me.posy, other.posy)) {
                        if (checkIsAttackIn(other, me.attackDis, true)) {
                            faceTo(*cand);
                            attackGTarget();
                        } else {
                            intent = INTENT3;
                            setTargetPos(other.posx, other.posy, me.attackDis);
                        }
                    } else {
                        state->targetRole = {};
                        stopMoveTo();
                    }
                } else if (g->curSkillCD == 0) {
                    // A ready fighter still beyond the left bound walks along its own row to one
                    // past it, so this test fails once it has arrived.
                    if (me.posx <= Grid::BOUND_OFFSETX) setTargetPos(Grid::BOUND_OFFSETX + 1, me.posy, 0);
                } else if (!checkTarIsAttackIn(me.attackDis, true) && inScreen(me)) {
                    setTargetPos(other.posx, other.posy, me.attackDis);
                }
            }
            // The attack above may have killed the target, so it is checked again before the
            // active skill looks at it.
            if (!alive(state->targetRole.get())) state->targetRole = {};
        }
        if (!state) return;
        // Nobody casts by itself while the heroes regroup, the next wave's early monsters included.
        if (isAutoReleaseSkill && !fm().isFightBack) checkActiveSkill();
    }
    if (!state) return;
    tauntCheck();
    if (!alive(state->targetRole.get())) state->targetRole = {};
}

// Works from the hero's side but changes the enemy: a running enemy within hateDis drops its chant
// and its walk and takes this hero as its target. Hidden heroes do not taunt.
void IntelligentRole::tauntCheck() {
    if (!state->isPlayerRole || intent >= INTENT200 || state->getIsHideSelf()) return;
    FighterState* enemy = fm().findAttackTarOther(*state, intellPojo().hateDis, true);
    IntelligentRole* role = enemy ? fm().roleOf(*enemy) : nullptr;
    if (!role || role->action != RUN) return;
    // An enemy is turned only if it is already moving towards the hero. With the enemy at x 500
    // and the hero at 200, it must be moving from 500 towards 200; one running past and away is
    // left alone.
    const int toHero = Util::getDirect(static_cast<int>(enemy->intellPojo->posx), static_cast<int>(intellPojo().posx));
    if (role->moveVector != toHero) return;
    role->intent = INTENT0;
    role->breakChant();
    role->stopMoveTo();
    // The stopping distance is taken from the enemy's own attackDis, since it is the enemy that
    // will now approach and strike.
    role->setDisOffset(enemy->intellPojo->attackDis);
    enemy->targetRole = Handle<FighterState>(state.get());
    role->faceTo(*state);
}

// True for an ordinary performance with a process effect, which releasePerformance sends out as a
// far attack. Such a skill needs its target in the same row, where -1 means a direct hit.
bool IntelligentRole::checkIsG_Far(const SkillPojo& skill) {
    return skill.specialType == SkillPojo::SKILL_PERFORM_G && skill.attackProcessEffID != -1;
}

// True means that a target was found, not that the skill was released: a target out of reach also
// gives true. The reason for most refusals is left in activeSkillCode.
bool IntelligentRole::checkActiveSkill() {
    IntelligentRole* holder = fm().tempIntelligentRole.get();
    // While another fighter holds the pause mask, nobody else casts. The holder is recognised by
    // its code, and this refusal leaves activeSkillCode unchanged.
    if (fm().isMaskShow() && holder && holder->state && holder->state->intellPojo &&
        holder->state->intellPojo->code != intellPojo().code)
        return false;
    if (state->getIsForbidActiveSkill()) {
        activeSkillCode = FORBIDDEN;
        return false;
    }
    SkillPojo* skill = intellPojo().curIsKillSkill.get();
    if (!skill) {
        activeSkillCode = NO_ACTIVESKILL;
        return false;
    }
    const bool ready = skill->releaseCounts() > 0 && skill->curSkillCD == 0;
    // No uses left outranks the cool-down, and being off screen overwrites both. An off-screen
    // fighter with a cooling skill therefore reports NO_INSCREEN.
    if (skill->releaseCounts() <= 0)
        activeSkillCode = NO_COUNTS;
    else if (skill->curSkillCD > 0)
        activeSkillCode = CD_LIMIT;
    if (!inScreen(intellPojo())) {
        activeSkillCode = NO_INSCREEN;
        return false;
    }
    if (!ready) return false;
    const bool far = checkIsG_Far(*skill);
    const int tt = skill->attackTargetType;
    FighterState* candidate = nullptr;
    FighterState* cur = state->targetRole.get();
    // The current target is reused only if the skill has no priority rule; with one, the search
    // below must choose.
    if (alive(cur) && skill->priority_type == SkillPojo::PRIORITY_TYPE_NO) {
        if (!inScreen(*cur->intellPojo) || cur->getIsHideSelf()) state->targetRole = {};
        // A near skill may strike across rows; a projectile may not.
        const bool lane = !far || Grid::checkIsSameLine(intellPojo().posy, cur->intellPojo->posy);
        if (tt == SkillPojo::TARGET_SELF && cur == state.get()) candidate = cur;
        if (tt == SkillPojo::TARGET_TAR_OHTER && cur->groupType() == FightConfig::getOtherGroup(side()) && lane)
            candidate = cur;
        if (tt == SkillPojo::TARGET_TAR_OWNER && cur->groupType() == side() && cur != state.get() && lane)
            candidate = cur;
        // These two types get a candidate only here. The search below has no case for them, so
        // without a usable current target they end in NO_TARGET.
        if (tt == SkillPojo::TARGET_NO_TAR || tt == SkillPojo::TARGET_MY_TAR) candidate = cur;
    }
    if (!candidate) {
        const int dis = skill->skillAttackDis;
        if (tt == SkillPojo::TARGET_SELF) candidate = state.get();
        if (tt == SkillPojo::TARGET_TAR_OHTER)
            candidate =
                fm().findAttackTarOther(*state, dis, far, false, true, skill->priority_type, skill->priority_target);
        if (tt == SkillPojo::TARGET_TAR_OWNER)
            candidate = fm().findAttackTarOwner(*state, dis, far, false, false, true, skill->priority_type,
                                                skill->priority_target);
    }
    if (!candidate) {
        activeSkillCode = NO_TARGET;
        return false;
    }
    // Summoned fighters are exempt and may start again while a release is still running.
    if (state->isTriggerActiveSkill && !isSummon()) {
        activeSkillCode = ACTIVESKILL_RELEASING;
        return false;
    }
    if (FighterState* target = state->targetRole.get()) {
        // An air-cut must also have someone in its rectangle. For other performances the rectangle
        // is never searched.
        const bool picked = skill->specialType != SkillPojo::SKILL_PERFORM_AIR_CUT || !checkRectMost(*skill).empty();
        if (picked && target->intellPojo && checkIsAttackIn(*target->intellPojo, skill->skillAttackDis, false)) {
            setDisOffset(skill->skillAttackDis);
            if (tt == SkillPojo::TARGET_TAR_OHTER) state->targetRole = Handle<FighterState>(candidate);
            if (FighterState* t = state->targetRole.get(); t && t->intellPojo) faceTo(*t);
            attackActiveTarget();
        }
        return true;
    }
    setDisOffset(skill->skillAttackDis);
    // Skills for the own side leave targetRole as it is. For a self skill it stays empty here, and
    // a near release then falls back on the caster as the one it acts on.
    if (tt == SkillPojo::TARGET_TAR_OHTER) state->targetRole = Handle<FighterState>(candidate);
    faceTo(*candidate);
    attackActiveTarget();
    return true;
}
