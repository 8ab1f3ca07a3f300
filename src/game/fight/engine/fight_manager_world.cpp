// What the fight rules ask of the battlefield: area queries, charm lists, and the fighters' own actions.
#include "framework/widgets/g_bitmap.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fight_records.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/intelligent_role.h"

#include <algorithm>
#include <cmath>

void FightManager::addBetray(FighterState& fighter) {
    IntelligentRole* role = roleOf(fighter);
    if (!role) return;
    if (std::none_of(betrays.begin(), betrays.end(), [&](const auto& r) { return r.get() == role; }))
        betrays.push_back(selfRef(role));
}

void FightManager::removeBetray(FighterState& fighter) {
    IntelligentRole* role = roleOf(fighter);
    std::erase_if(betrays, [&](const Ref<IntelligentRole>& r) { return r.get() == role; });
}

int FightManager::currentAction(const FighterState& fighter) const {
    IntelligentRole* role = roleOf(fighter);
    return role ? role->action : FighterState::STAND;
}

int FightManager::direct(const FighterState& fighter) const {
    IntelligentRole* role = roleOf(fighter);
    return role ? role->direct : 0;
}

void FightManager::setDie(FighterState& fighter) {
    if (IntelligentRole* role = roleOf(fighter)) role->setDie();
}

void FightManager::stopMoveTo(FighterState& fighter) {
    if (IntelligentRole* role = roleOf(fighter)) role->stopMoveTo();
}

void FightManager::startHitReaction(FighterState& fighter) {
    if (IntelligentRole* role = roleOf(fighter)) role->setIsAtt();
}

void FightManager::breakActiveSkill(FighterState& fighter, bool penalty) {
    if (IntelligentRole* role = roleOf(fighter)) role->breakActiveSkill(penalty);
}

void FightManager::startAttack(FighterState& fighter, SkillPojo& skill) {
    if (IntelligentRole* role = roleOf(fighter)) role->startAttack(skill);
}

void FightManager::clearOrders(FighterState& fighter) {
    if (IntelligentRole* role = roleOf(fighter)) role->intent = IntelligentRole::INTENT0;
}

void FightManager::playIsAttackAction(FighterState& fighter) {
    if (IntelligentRole* role = roleOf(fighter))
        role->playIsAttackAction();
    else
        fighter.baseHitReaction();
}

void FightManager::dealIsAttackCore(FighterState& fighter, const Attack& attack) {
    if (IntelligentRole* role = roleOf(fighter)) role->dealIsAttackCore(attack);
}

void FightManager::setForbiddenSkillState(FighterState& hero, bool forbidden) {
    IntelligentRole* role = roleOf(hero);
    if (role && host) host->setForbiddenSkillState(forbidden, *role);
}

// What shows of a fighter goes to its figure; a fighter with no figure (no screen, or not loaded yet) shows nothing.
bool FightManager::hasDisplay(const FighterState& fighter) const {
    IntelligentRole* role = roleOf(fighter);
    return role && role->hasFigure();
}

void FightManager::redrawLifeBar(FighterState& fighter) {
    if (IntelligentRole* role = roleOf(fighter)) role->setLifeBar(false);
}

void FightManager::paintTint(FighterState& fighter, uint32_t colour) {
    if (IntelligentRole* role = roleOf(fighter)) role->paintTint(colour);
}

void FightManager::setDisplayAlpha(FighterState& fighter, double alpha) {
    if (IntelligentRole* role = roleOf(fighter)) role->setAlpha(alpha);
}

void FightManager::setDisplayVisible(FighterState& fighter, bool visible) {
    IntelligentRole* role = roleOf(fighter);
    if (!role) return;
    role->setVisible(visible);
    // The shadow lies on the ground layer: left alone it would mark where a hidden fighter stands.
    if (role->fightShadow) role->fightShadow->setVisible(visible);
}

void FightManager::stopAction(FighterState& fighter, bool stop) {
    IntelligentRole* role = roleOf(fighter);
    if (!role) return;
    // A thaw under the mask leaves the figure held with the others; the mask's end sets it going.
    if (!stop && isTempMask && role->skillMaskIndex != 1) return;
    role->stopAction(stop);
}
