// Between waves: the heroes regroup and heal, the beaten wave leaves, and the next one comes on.
#include "framework/widgets/util.h"
#include "game/fight/effects/miss_life_effect.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_counts_manager.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/grid.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/intelligent_role.h"
#include "game/fight/engine/skill_pojo.h"
#include "platform/numbers.h"

namespace {
constexpr int REGROUP_MS = 1500;
constexpr int RECAST_MS = 2000;
constexpr int REGROUP_SPEED = 100;
}  // namespace

// A won middle wave: the next one comes on.
void FightManager::setCounts() {
    // The counter goes up before the lookup, because a lookup for the current wave reads
    // host->curFCounts.
    host->curFCounts += 1;
    getNextCountsMonsterPojos();
    startOnesF();
}

// A wave of -1 stands for the current one, taken from host->curFCounts, or wave 1 when there is no
// host. Any other number is looked up as it is. The old list is emptied first, so waves do not
// pile up.
void FightManager::getNextCountsMonsterPojos(int wave) {
    monsterPojos.clear();
    int n = wave == -1 ? (host ? host->curFCounts : 1) : wave;
    FightCountsManager::getInstance().getCountMonsterPojos(n, monsterPojos);
}

void FightManager::ownerToBackTeamPos() {
    // Stays true through both timers and is cleared at the end of the recast callback in
    // DelayOverFight.
    isFightBack = true;
    isReleaseSkill = false;
    RoleList heroes = owners;
    for (const Ref<IntelligentRole>& hero : heroes) {
        FighterState& f = *hero->state;
        // Comes before the skip below, so summons, fallen and stunned heroes lose their ring buffs
        // too; the recast triggers ring skills again.
        f.removeRingSkill();
        if (hero->isSummon() || !f.isAlive() || f.getIsVertigo()) continue;
        std::optional<FormationRow> row =
            FightConfig::getPosByGridNum(hero->intellPojo().posNum, FightConfig::GROUP_OWN);
        if (!row) continue;
        const GridPoint p{.x = row->standX, .y = row->standY};
        if (!hero->setTargetPos(p.x, p.y)) continue;
        hero->intellPojo().setMoveSpeed(hero->intellPojo().moveSpeed() + REGROUP_SPEED);
        // Marks who got the extra speed, so that DelayOverFight takes it off once: 150 becomes 250
        // here and 150 again there.
        hero->regroupSped = true;
        hero->intent = IntelligentRole::INTENT203;
        hero->breakDefine();
        std::vector<Ref<FighterState>> summons = f.summonList;
        for (const Ref<FighterState>& s : summons) {
            IntelligentRole* sr = roleOf(*s);
            // Summons run to their hero's own spot, not to one of the formation.
            if (!sr || !s->isAlive() || !sr->setTargetPos(p.x, p.y)) continue;
            sr->intellPojo().setMoveSpeed(sr->intellPojo().moveSpeed() + REGROUP_SPEED);
            sr->regroupSped = true;
            heal(*sr);
        }
    }
    fightTimer(REGROUP_MS, &FightManager::DelayOverFight);
}

void FightManager::endOneFight(bool disposeMonsters) {
    fightState = FightConfig::F_END_ONE;
    // A copy, so the walk holds even if removeInFighting changes showListRoles.
    RoleList shown = showListRoles;
    for (const Ref<IntelligentRole>& r : shown)
        if (!r->state->isPlayerRole) removeInFighting(*r);
    if (disposeMonsters)
        for (const Ref<IntelligentPojo>& p : monsterPojos) p->dispose();
    monsterPojos.clear();
    RoleList gone;
    // The monsters list is already empty while gone still holds the roles for the last loop.
    gone.swap(monsters);
    std::erase_if(allRoles, [](const Ref<IntelligentRole>& r) { return !r->state->isPlayerRole; });
    betrays.clear();
    // Those that fell are released with the fight; those that leave alive are kept with them.
    for (const Ref<IntelligentRole>& r : gone) addInWaitForRemoveList(*r);
}

// The amount is a share of full life, not of what is missing: at 1200 maximum life and a
// RECOVERY_LIFE of 30 it is 360, and the number shown is that whole share.
void FightManager::heal(IntelligentRole& role) {
    if (!role.state->intellPojo) return;
    int amount = toInt32(role.intellPojo().maxLife() * RECOVERY_LIFE / 100.0);
    addMissLifeEffect(*role.state, amount, MissLifeEffect::OWNER_MISS_LIFE);
    role.intellPojo().addCurLife(amount);
    role.setLifeBar(true);
}

void FightManager::DelayOverFight() {
    allFTime = copyAllFTime;
    RoleList heroes = owners;
    for (const Ref<IntelligentRole>& hero : heroes) {
        FighterState& f = *hero->state;
        // The regroup's speed goes back from exactly those that got it, whether or not they move again.
        auto back = [](IntelligentRole& r) {
            // The flag makes this safe to repeat: a second call finds it cleared and subtracts
            // nothing.
            if (!r.regroupSped || !r.state->intellPojo) return;
            r.regroupSped = false;
            r.intellPojo().setMoveSpeed(r.intellPojo().moveSpeed() - REGROUP_SPEED);
        };
        // Runs before the skips, so a hero that died or was stunned during the regroup still gives
        // the speed back.
        back(*hero);
        if (hero->isSummon() || !f.isAlive() || f.getIsVertigo()) continue;
        std::optional<FormationRow> row =
            FightConfig::getPosByGridNum(hero->intellPojo().posNum, FightConfig::GROUP_OWN);
        if (!row) continue;
        const GridPoint p{.x = row->standX, .y = row->standY};
        if (!hero->setTargetPos(p.x, p.y)) continue;
        heal(*hero);
        hero->setDirect(Util::L);
        std::vector<Ref<FighterState>> summons = f.summonList;
        for (const Ref<FighterState>& s : summons) {
            IntelligentRole* sr = roleOf(*s);
            if (!sr) continue;
            back(*sr);
            if (!s->isAlive() || !sr->setTargetPos(p.x, p.y)) continue;
            heal(*sr);
            sr->setDirect(Util::L);
        }
    }
    // Catches those the loop above did not reach, such as a summon in owners whose hero was
    // skipped as dead or stunned before its summonList was walked.
    for (const Ref<IntelligentRole>& r : owners)
        if (r->regroupSped && r->state->intellPojo) {
            r->regroupSped = false;
            r->intellPojo().setMoveSpeed(r->intellPojo().moveSpeed() - REGROUP_SPEED);
        }
    // Fires 2000 ms after this method, 3500 ms after the regroup began. Both lists are read when
    // it fires, so each side's ring skills meet whoever is in the fight by then.
    addFightTimer(RECAST_MS, [this] {
        RoleList o = owners;
        for (const Ref<IntelligentRole>& r : o)
            if (r->state->intellPojo)
                triggerLeadRoleRingSKill(SkillPojo::SKILL_RING, *r, monsters, r->intellPojo().curDeactiveSkill);
        RoleList m = monsters;
        for (const Ref<IntelligentRole>& r : m)
            if (r->state->intellPojo)
                triggerLeadRoleRingSKill(SkillPojo::SKILL_RING, *r, owners, r->intellPojo().curDeactiveSkill);
        isFightBack = false;
    });
}
