// The release of a skill by its performance: a near hit or a projectile, the charge, the clones, the blizzard and
// the air-cut; and the cues around an active skill's chant (the enemy area warning and the pop of the figure).
#include "game/fight/effects/air_cut_effect.h"
#include "game/fight/effects/effect_area_show.h"
#include "game/fight/effects/effect_manager.h"
#include "game/fight/effects/fighter_view.h"
#include "game/fight/engine/attack.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fight_records.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/intelligent_role.h"
#include "game/fight/engine/skill_pojo.h"

namespace {
FightManager& fm() {
    return FightManager::getInstance();
}
constexpr int CAST_EFFECT_ID = 304;
}  // namespace

void IntelligentRole::releasePerformance(SkillPojo& skill, Attack& attack) {
    EffectManager& effects = EffectManager::getInstance();
    const bool activeSkill = skill.type == SkillPojo::SKILL_ISKILL;
    // Every performance's end ends the active release, through the back-call of its kind.
    auto back = [this](void (IntelligentRole::*call)()) {
        return guarded(handleOf(this), [call](IntelligentRole& r) { (r.*call)(); });
    };
    auto endRelease = back(&IntelligentRole::backPerformSkill);
    switch (skill.specialType) {
        case SkillPojo::SKILL_PERFORM_CHARGE:
            return effects.addForward(state.get(), back(&IntelligentRole::backChargeSkill), direct, &attack);
        case SkillPojo::SKILL_PERFORM_SPARE:
            return effects.addSeperate(state.get(), back(&IntelligentRole::backSpareSkill), &attack);
        case SkillPojo::SKILL_PERFORM_BLIZZARD:
            return effects.addBlizzard(skill.attackProcessEffID, state.get(), back(&IntelligentRole::backBlizzardSkill),
                                       direct, &attack);
        case SkillPojo::SKILL_PERFORM_AIR_CUT: {
            EffectAreaShow& area = EffectAreaShow::getInstance();
            std::vector<Handle<FighterState>> targets = airCutTargets_;
            if (area.initState == 1) {
                targets = checkRectMost(skill);
                if (!targets.empty()) {
                    setDirect(area.direct);
                    state->targetRole = targets.front();
                    attack.tarRole = targets.front();
                    attack.tarRoleS = targets;
                }
                area.dispose();
            }
            if (targets.empty()) {
                if (state->groupType() == FightConfig::GROUP_OTHER && !fm().isPVP()) {
                    area.dispose();
                    world_->removePauseMaskByRole(*state);
                }
                overActiveSkill();
                return;
            }
            Ref<Effect> cut = effects.addAirCut(skill.attackProcessEffID, state.get(),
                                                back(&IntelligentRole::backAirCutSkill), direct, &attack);
            demoAirCut = cut ? Handle<Effect>(cut) : Handle<Effect>();
            return;
        }
        default:
            break;
    }
    world_->removePauseMaskByRole(*state);
    world_->addEffect(*state, skill.attackEffID, direct, false);
    if (skill.attackProcessEffID != -1) {
        effects.addEffect(FightConfig::FAR_ATTACK, skill.attackProcessEffID, state.get(), direct,
                          activeSkill ? std::function<void()>(endRelease) : nullptr, &attack, skill.isPiercing, false,
                          skill.eggSpeed);
        return;
    }
    if (activeSkill) {
        // A release whose action is not the buff action would never see that action end: its timer ends it.
        if (skill.attackEffID != -1 && skill.attackAction == RELEASE_BUFF && !skill.actionLoop && releaseActionPlays())
            playOverBuffActionHandler = endRelease;
        else
            world_->addFightTimer(NEAR_RELEASE_MS, endRelease);
    }
    Ref<FighterState> target = state->targetRole ? state->targetRole.lock() : state;
    if (target && target->intellPojo) target->setIstoAtta(attack);
}

bool IntelligentRole::startChantCues(SkillPojo& skill) {
    if (skill.specialType == SkillPojo::SKILL_PERFORM_AIR_CUT && state->groupType() == FightConfig::GROUP_OTHER &&
        !fm().isPVP()) {
        EffectAreaShow& area = EffectAreaShow::getInstance();
        if (area.isShow) {
            // One enemy area at a time: this caster tries again once its cool-down has passed.
            chantState = SkillPojo::CHANT_NO;
            chantTimer->stop();
            // Refused after the release began: it ends as any release does, and holds the others one more second.
            state->isTriggerActiveSkill = true;
            if (!isSummon()) fm().isReleaseSkill = true;
            overLastActiveSkill();
            if (state->isAlive()) skill.backCD(BREAK_PENALTY_CD);
            airCutTargets_.clear();
            return false;
        }
        state->curSkill = selfRef(&skill);
        area.show(*state);
    }
    if (FighterView::isMaskShow()) return true;
    // The cast visual plays under the pause mask as its own.
    if (!isSummon() && (side() == FightConfig::GROUP_OWN || fm().isPVP()) && fm().host && fm().host->figures)
        if (Ref<Effect> cast =
                EffectManager::getInstance().addEffect(FightConfig::NEAR_ATTACK, CAST_EFFECT_ID, state.get(), direct))
            fm().setTempEffect(cast);
    return true;
}

// With skill animations off, only a monster of a fight against monsters still plays its release action.
bool IntelligentRole::releaseActionPlays() const {
    return FighterView::skillAnimations() || (side() == FightConfig::GROUP_OTHER && !fm().isPVP());
}

void IntelligentRole::backPerformSkill() {
    overLastActiveSkill();
}
void IntelligentRole::backChargeSkill() {
    overLastActiveSkill();
}
void IntelligentRole::backSpareSkill() {
    overLastActiveSkill();
}
void IntelligentRole::backBlizzardSkill() {
    overLastActiveSkill();
}
void IntelligentRole::backAirCutSkill() {
    overLastActiveSkill();
}

void IntelligentRole::breakAirCut() {
    if (Effect* cut = demoAirCut.get()) static_cast<AirCutEffect*>(cut)->doAirDispose();
    demoAirCut.reset();
}

void IntelligentRole::dropAreaWarning() {
    EffectAreaShow& area = EffectAreaShow::getInstance();
    FighterState* host = area.hostTar.get();
    if (area.isShow && host && host->intellPojo && host->intellPojo->code == intellPojo().code) area.dispose();
}
