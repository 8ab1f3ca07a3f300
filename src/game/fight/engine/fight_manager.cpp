/*
 * Builds fighters from set-up records, keeps the lists that say who is on the field, starts
 * delayed calls, answers small questions about the heroes, and takes a fight down again. A role
 * comes from makeRole, enters showListRoles and the screen layer through addInFighting, and leaves
 * both through removeInFighting. Delayed calls remember fightUse_ at their start and do nothing
 * once onDispose has raised it. onDispose depends on its order: it lifts the pause mask while the
 * role lists are still filled, then empties those lists, and resets counters, records and timers
 * last.
 */
#include "game/fight/engine/fight_manager.h"

#include "framework/screens/scene.h"

#include "game/fight/effects/effect_area_show.h"
#include "game/fight/effects/effect_manager.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_counts_manager.h"
#include "game/fight/engine/fight_records.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/grid.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/intelligent_role.h"
#include "game/fight/engine/monster_role.h"
#include "game/fight/engine/move_sign.h"
#include "game/fight/engine/player_role.h"
#include "game/fight/engine/skill_pojo.h"
#include "game/fight/engine/timer_back.h"
#include "platform/numbers.h"

#include <algorithm>

namespace {
// Roles are compared by address, so two fighters with the same code still count as different.
bool contains(const RoleList& list, const IntelligentRole* role) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<IntelligentRole>& r) { return r.get() == role; });
}
void eraseRole(RoleList& list, const IntelligentRole* role) {
    std::erase_if(list, [&](const Ref<IntelligentRole>& r) { return r.get() == role; });
}
}  // namespace

// The static Ref holds the one instance from the first call on, so what a fight leaves in it stays
// until onDispose resets it.
FightManager& FightManager::getInstance() {
    static Ref<FightManager> instance = makeRef<FightManager>();
    return *instance;
}

// Without a host the answer is false, and isPVE then reports true.
bool FightManager::isPVP() const {
    return host && host->isDuplicate == FightConfig::PVP;
}

// The result is a whole number; a caller that wants fractions asks for a larger range and divides,
// as getRandomPos does with 90000 / 1000.0 for steps of a thousandth of a degree.
int FightManager::getRandomValue(double n) {
    return toInt32(random.unit() * n);
}

// The cast is unchecked, so a fighter's owner must be an IntelligentRole; a fighter without an
// owner gives null, which callers have to test.
IntelligentRole* FightManager::roleOf(const FighterState& fighter) const {
    return static_cast<IntelligentRole*>(fighter.owner.get());
}

void FightManager::fightTimer(int ms, void (FightManager::*fn)()) {
    uint32_t use = fightUse_;
    TimerBack::startPooled(ms, [this, use, fn] {
        if (use == fightUse_) (this->*fn)();
    });
}

// The callback is held until the timer fires, so whatever it captures by reference or raw pointer
// must live that long. The counter test only stops calls from an ended fight, not those for a
// fighter that left during the same one.
void FightManager::addFightTimer(int ms, std::function<void()> callback) {
    uint32_t use = fightUse_;
    TimerBack::startPooled(ms, [this, use, callback = std::move(callback)] {
        if (use == fightUse_) callback();
    });
}

Ref<IntelligentRole> FightManager::makeRole(const Ref<IntelligentPojo>& pojo, bool playerRole, int id) {
    Ref<IntelligentRole> role;
    if (playerRole)
        role = takeRecord<PlayerRole>();
    else
        role = takeRecord<MonsterRole>();
    role->setPojo(*this, pojo, playerRole, id);
    return role;
}

// A repeated call adds no second list entry. In a fight without figures the role is still listed
// and flagged, so the rules run the same with no display.
void FightManager::addInFighting(const Ref<IntelligentRole>& role) {
    if (!contains(showListRoles, role.get())) showListRoles.push_back(role);
    if (host && host->figures) {
        if (display::Container* fighters = Scene::getInstance().layer[1].get()) fighters->addChild(role);
    }
    role->isInFight = true;
}

// Only showListRoles and the display parent let go here; owners, monsters and allRoles keep their
// entries.
void FightManager::removeInFighting(IntelligentRole& role) {
    role.isInFight = false;
    // The list may hold the last Ref; the parent's is dropped after it.
    Ref<IntelligentRole> keep = selfRef(&role);
    eraseRole(showListRoles, &role);
    if (role.parent()) role.removeFromParent();
}

// The stored Ref keeps the fighter alive until the list lets go of it, and the duplicate test
// makes repeated calls harmless.
void FightManager::addInWaitForRemoveList(IntelligentRole& role) {
    if (!contains(waitRemoveListMonsters, &role)) waitRemoveListMonsters.push_back(selfRef(&role));
}

void FightManager::addInWaitForRemoveList(FighterState& fighter) {
    if (IntelligentRole* role = roleOf(fighter)) addInWaitForRemoveList(*role);
}

// The host is given the position in owners, not the fighter's code; a role that is not in owners
// changes nothing.
void FightManager::setSelectByRole(IntelligentRole& hero) {
    for (size_t i = 0; i < owners.size(); ++i)
        if (owners[i].get() == &hero && host) host->setSelectRole(static_cast<int>(i));
}

// ---- tutorial hooks

bool FightManager::fightOK() const {
    return fightState == FightConfig::F_START_ONE;
}

bool FightManager::chickBoss() const {
    return !monsters.empty() && monsters.front()->state->isAlive() && monsters.front()->getIsTriggerActiveSkill();
}

// Gives the corner half a size up and left of the position: posx 300 and width 80 give x = 260. x
// and y are written only when the result is true.
bool FightManager::getRolePos(int code, double& x, double& y) const {
    for (const Ref<IntelligentRole>& r : owners) {
        if (!r->state->intellPojo || r->intellPojo().code != code) continue;
        x = r->intellPojo().posx - r->intellPojo().width * 0.5;
        y = r->intellPojo().posy - r->intellPojo().height * 0.5;
        return true;
    }
    return false;
}

bool FightManager::gotoRole(double x, double y, int code) {
    for (const Ref<IntelligentRole>& r : owners) {
        if (!r->state->intellPojo || r->intellPojo().code != code) continue;
        r->setDragTargetDefine(x, y);
        return true;
    }
    return false;
}

// ---- end of the fight

// The end of a fight, step by step in the order the pool and the fighters' lists need.
void FightManager::onDispose() {
    // Null lifts the mask whoever cast it. It has to run while showListRoles and allRoles are
    // filled, because it resumes the fighters through them.
    removePauseMaskByRole(nullptr);
    Grid::getInstance().dispose();
    for (const Ref<IntelligentPojo>& p : FightCountsManager::getInstance().getPojos()) p->dispostDrop();
    queue_.disposeQueues();
    // removeInFighting erases from showListRoles, which would invalidate a loop over the member
    // itself, so the loop walks a copy.
    RoleList shown = showListRoles;
    for (const Ref<IntelligentRole>& r : shown)
        if (!r->state->isPlayerRole) removeInFighting(*r);
    isReleaseSkill = false;
    // The copy holds Refs to the monsters across endOneFight, so they can be disposed below
    // whatever that call does to the member list.
    RoleList leaving = monsters;
    endOneFight(true);
    for (const Ref<IntelligentRole>& r : leaving) r->dispose();
    for (const Ref<IntelligentPojo>& p : playerPojos) p->dispose();
    playerPojos.clear();
    RoleList removed;
    // Swapping empties the member before the first dispose runs, so code reached from a dispose
    // finds an empty list and cannot disturb the loop. The heroes are handled the same way.
    removed.swap(waitRemoveListMonsters);
    showListRoles.clear();
    RoleList heroes;
    heroes.swap(owners);
    // A fighter may be in both lists; a second dispose of a released fighter only resets it.
    for (const Ref<IntelligentRole>& r : removed) r->dispose();
    for (const Ref<IntelligentRole>& r : heroes) r->dispose();
    EffectAreaShow::getInstance().dispose();
    EffectManager::getInstance().dispose();
    // A move marker still shown would outlive the fight screen on the ground layer.
    MoveSign::getInstance().dispose();
    allRoles.clear();
    summonPojos.clear();
    // Assigning through the base type resets just the FightCounters part: fightResult returns to
    // -1, the rest to zero or false. A counter added to that struct is reset here without another
    // edit.
    static_cast<FightCounters&>(*this) = {};
    for (const Ref<SkillPojo>& b : BadgeList) b->dispose();
    for (const Ref<SkillPojo>& b : M_BadgeList) b->dispose();
    BadgeList.clear();
    M_BadgeList.clear();
    fightState = FightConfig::F_END;
    FightCountsManager::getInstance().dispose();
    playRecordS_.clear();
    monsterRecordS_.clear();
    // Timers of this fight must not fire in the next one.
    ++fightUse_;
    TimerBack::stopAll();
    resultTimer_->stop();
    resultPending_ = waveReportUnanswered_ = resendWaveReport_ = false;
    if (host) {
        host->cancelRealTimer();
        host->cancelReleaseTimers();
        host->cancelConnectListener();
    }
    guding_ = false;
    BaseObject::onDispose();
}
