// The per-frame step: the fighters' updates, the once-a-second checks, the wave's countdown and late monsters.
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_counts_manager.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/intelligent_role.h"
#include "game/fight/engine/timer_back.h"

namespace {
// Advances the fight by one fixed step per call. Timers run first, and while a pause queue exists
// only the queue that ignores pauses follows. Otherwise fighters update, then the effect queues,
// then the result check and late joiners, and last the countdown. The once-a-second jobs each have
// a counter of their own that adds up steps, so they follow fight time and stand still during a
// pause.
constexpr int ONCE_A_SECOND = 1000;
}  // namespace

void FightManager::update() {
    TimerBack::updateTimers();
    if (hasPauseQueue()) {
        updateNoPauseQueue();
        return;
    }
    if (fightState < FightConfig::F_INIT || fightState == FightConfig::F_END) return;
    sortIndex += FightConfig::STEP_MS;
    // The test is strict and the counter restarts at 0: with a step of 40, step 25 reaches 1000
    // without firing and step 26 fires.
    if (sortIndex > ONCE_A_SECOND) {
        sortIndex = 0;
        sortAllRoles();
    }
    if (fightState >= FightConfig::F_START_ONE) updateTimers();
    // By index: fighters born in the pass are updated in it.
    for (size_t i = 0; i < allRoles.size(); ++i) {
        // The reference is held during the update, so the fighter stays valid even if the update
        // takes it off the list.
        Ref<IntelligentRole> role = allRoles[i];
        role->update();
        std::vector<Ref<FighterState>> summons = role->state->summonList;
        for (const Ref<FighterState>& s : summons)
            if (IntelligentRole* r = roleOf(*s)) r->update();
    }
    queue_.updateQueues();
    if (fightState >= FightConfig::F_START_ONE) {
        checkRIndex += FightConfig::STEP_MS;
        if (checkRIndex > ONCE_A_SECOND) {
            checkRIndex = 0;
            if (fightResult == FightConfig::F_RESULT_NO) checkFightResult();
        }
        checkAddInIndex += FightConfig::STEP_MS;
        if (checkAddInIndex > ONCE_A_SECOND) {
            checkAddInIndex = 0;
            checkAddIn();
            if (host && host->socketState() == 2) closeSocketTip();
        }
    }
    // Time runs only while a wave is open, not between waves.
    if (fightState == FightConfig::F_START_ONE && allFTime > 0) {
        allFTimeIndex += FightConfig::STEP_MS;
        if (allFTimeIndex > ONCE_A_SECOND) {
            allFTimeIndex = 0;
            // Going from 1 to 0 decides the fight, and the test above then keeps the countdown
            // from firing again.
            if (--allFTime <= 0) checkBackTimeFight();
        }
    }
    if (host) host->setFBackTime(allFTime);
    FightCountsManager::getInstance().update();
}

void FightManager::updateTimers() {
    toDelayIndex += FightConfig::STEP_MS;
    if (toDelayIndex > ONCE_A_SECOND) {
        std::vector<Ref<IntelligentPojo>> waiting;
        // The list is emptied first and the monsters not yet due are put back, so births never
        // disturb the walk.
        waiting.swap(monsterPojos);
        for (const Ref<IntelligentPojo>& pojo : waiting) {
            // A delay of 3 is born on the third tick; delays of 0 and 1 are both born on the
            // first.
            if (--pojo->toFightDelayTime <= 0)
                bornMonster(pojo);
            else
                monsterPojos.push_back(pojo);
        }
        toDelayIndex = 0;
    }
    // Copied because a cooldown running out may add or remove fighters.
    RoleList m = monsters;
    for (const Ref<IntelligentRole>& r : m) r->updateSkillCD();
    RoleList o = owners;
    for (const Ref<IntelligentRole>& r : o) r->updateSkillCD();
}

void FightManager::bornMonster(const Ref<IntelligentPojo>& pojo) {
    Ref<IntelligentRole> monster = makeRole(pojo, false, static_cast<int>(monsters.size()));
    monster->direct = 1;
    monster->setMouseEnable(false);
    monsters.push_back(monster);
    addInFighting(monster);
    allRoles.push_back(monster);
    monster->init();
    // The monster walks along its own lane towards the right-hand limit that isInScreen uses.
    monster->setTargetPos(OWNER_LINEX, pojo->posy);
}
