/*
 * Sets up an other-side fighter and steers it while it has no target: it asks the fight for an
 * enemy across all lanes and either closes in on it or lines up with its row. Its skill releases
 * go through the counting routine that own-side fighters use.
 */
#include "game/fight/engine/monster_role.h"

#include "framework/config/game_config.h"
#include "framework/widgets/util.h"
#include "game/fight/effects/active_effect_show_scale.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/grid.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/player_role.h"

void MonsterRole::init() {
    setDefaultDirect(Util::R);
    state->isOnlyFront = !FightManager::getInstance().isPVP();
    IntelligentRole::init();
}

void MonsterRole::noTarIntent() {
    if (action == ISATTACK) return;
    const IntelligentPojo& me = intellPojo();
    FighterState* enemy = FightManager::getInstance().checkHasEnemyPVEAllLine(side(), *state);
    if (!enemy) {
        state->targetRole = {};
        return;
    }
    const IntelligentPojo& e = *enemy->intellPojo;
    const bool ranged = isFar();
    // A ranged fighter changes only its row: on screen at x 300, with an enemy at y 350, it heads
    // for (300, 350). Off screen it aims for the column BOUND_OFFSETX on that row.
    if (ranged && FightManager::isInScreen(me.posx, me.posy))
        setTargetPos(me.posx, e.posy, 0);
    else if (ranged)
        setTargetPos(Grid::BOUND_OFFSETX, e.posy, 0);
    else
        setTargetPos(e.posx, e.posy, 0);
}

void MonsterRole::setActiveSkillState() {
    ActiveEffectShowScale::getInstance().init(*state);
}

void MonsterRole::dealAttackCore(const Attack& attack, std::vector<AttackRecord>& records) {
    PlayerRole::countRelease(attack, records);
}
