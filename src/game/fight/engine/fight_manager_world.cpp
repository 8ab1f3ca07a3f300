// What the fight rules ask of the battlefield: area queries, charm lists, and the fighters' own actions.
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fight_records.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/intelligent_role.h"

#include <algorithm>
#include <cmath>

namespace {
bool meets(const FighterState& f, int id, int kind) {
    return kind != BuffEffect::B_ONEFFECT || f.CheckCharMark(id) || f.hasBuffByID(id);
}
}  // namespace

FighterList FightManager::getAreaTargets(int side, FighterState* target, int halfWidth, int halfHeight, int count,
                                         bool includeCaster, FighterState& caster, int, int, int conditionID,
                                         int conditionType) {
    FighterState* centre = target ? target : &caster;
    if (!centre->intellPojo) return {};
    return getAreaTargetsNoTar(side, halfWidth, halfHeight, count, includeCaster, caster,
                               static_cast<int>(centre->intellPojo->posx), static_cast<int>(centre->intellPojo->posy),
                               -1, -1, conditionID, conditionType);
}

FighterList FightManager::getAreaTargetsNoTar(int side, int halfWidth, int halfHeight, int count, bool includeCaster,
                                              FighterState& caster, int x, int y, int, int, int conditionID,
                                              int conditionType) {
    FighterList out;
    for (const Ref<IntelligentRole>& r : allRoles) {
        FighterState& f = *r->state;
        if (!f.intellPojo || f.groupType() != side || !f.isAlive()) continue;
        if (!includeCaster && &f == &caster) continue;
        if (!meets(f, conditionID, conditionType)) continue;
        // An area of 0 by 0 reaches only the fighter at the point's lane nearest to it.
        if (halfWidth > 0 || halfHeight > 0) {
            if (std::abs(f.intellPojo->posx - x) > halfWidth || std::abs(f.intellPojo->posy - y) > halfHeight) continue;
        }
        out.push_back(r->state);
    }
    std::stable_sort(out.begin(), out.end(), [&](const Ref<FighterState>& a, const Ref<FighterState>& b) {
        return std::abs(a->intellPojo->posx - x) < std::abs(b->intellPojo->posx - x);
    });
    if (count > 0 && static_cast<int>(out.size()) > count) out.resize(static_cast<size_t>(count));
    return out;
}

void FightManager::NoFight(FighterList& list, bool) {
    std::erase_if(list, [](const Ref<FighterState>& f) { return !f || !f->isAlive() || f->isHideSelf; });
}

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
