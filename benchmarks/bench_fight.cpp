// The fight's logic, stepped as fast as it goes: 4 heroes against 6 monsters at 200 times real time or more, and
// 40 fighters (summons included) at 25 times or more. Nothing is drawn.
#include <fmt/core.h>

#include <chrono>
#include <vector>

#include "game/fight/engine/buff_effect.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_counts_manager.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/intelligent_role.h"
#include "game/fight/engine/skill_pojo.h"
#include "platform/clock.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Host : FightHost {
    int results = 0;
    void sendFightResult(const FightResultReport&) override { ++results; }
};

// Builds a skill with one physical effect aimed at the enemy side. `kind` picks the slot it is
// meant for, `cd` its cooldown and `dis` its reach.
Ref<SkillPojo> skill(int kind, int cd, int dis) {
    Ref<SkillPojo> s = makeRef<SkillPojo>();
    s->active = false;
    s->type = kind;
    s->maxSkillCD = cd;
    s->releaseCountsMax = 1000;
    s->backCounts();
    s->skillAttackDis = dis;
    s->attackTargetType = SkillPojo::TARGET_TAR_OHTER;
    s->chantTime = 300;
    Ref<EffectPojo> e = makeRef<EffectPojo>();
    e->active = false;
    e->type = FightConfig::ATT_PHYSICS_SKILL_A;
    e->attackTargetType = BuffEffect::B_ENEMY;
    e->attackRate = 1000;
    e->attackTargetCounts = 1;
    s->effects.push_back(e);
    return s;
}

// Draws from `dice` once per fighter, so the order in which fighters are made decides which reach
// each one gets.
Ref<IntelligentPojo> fighter(int code, int slot, platform::Random& dice) {
    Ref<IntelligentPojo> p = makeRef<IntelligentPojo>();
    p->active = false;
    p->code = code;
    p->posNum = p->posGridNum = slot;
    p->level = 1;
    // Too strong to fall within the measured span.
    p->setMaxLife(1000000000);
    p->setCurLife(1000000000);
    p->phyAttack = 100;
    // Set before the general skill below, which takes the same reach.
    p->attackDis = 60 + static_cast<int>(dice.unit() * 100);
    p->setMoveSpeed(100);
    p->curGeneralSkill = skill(SkillPojo::SKILL_GENERAL, 800, p->attackDis);
    p->curIsKillSkill = skill(SkillPojo::SKILL_ISKILL, 3000, 400);
    return p;
}

// Fight time over wall time for `steps` steps of a PVE fight, with `summons` summons shared between the sides.
double speed(int summons, int steps) {
    Host host;
    FightManager& fm = FightManager::getInstance();
    fm.host = &host;
    // Fixed seeds for both generators, the set-up's and the fight's own, so that runs draw the
    // same numbers.
    platform::Random dice(9);
    fm.random.seed(9);
    for (int i = 0; i < 4; ++i) fm.playerPojos.push_back(fighter(100 + i, i, dice));
    for (int i = 0; i < 6; ++i) FightCountsManager::getInstance().addPojo(fighter(500 + i, i, dice));
    FightCountsManager::getInstance().setEveryIndex(6);
    for (int i = 0; i < summons; ++i) {
        // The summons share code 900 and differ by summonID, the index that bornSummonRole is
        // given again below.
        Ref<IntelligentPojo> t = fighter(900, 0, dice);
        t->summonID = i;
        fm.addSummonPojo(t);
    }
    // The lists are filled before init. The updates that follow go on until the fight has started
    // and six monsters stand, since the summoning below indexes up to monsters[5].
    fm.init();
    while (fm.fightState != FightConfig::F_START_ONE || fm.monsters.size() < 6) fm.update();
    Ref<SkillPojo> call = skill(SkillPojo::SKILL_ISKILL, 0, 0);
    for (int i = 0; i < summons; ++i) {
        // Even i summons for a hero, odd i for a monster, taking turns within the side: i = 8
        // gives owners[0], i = 13 gives monsters[0]. With 30 summons each side gets 15.
        IntelligentRole* by =
            i % 2 ? fm.monsters[static_cast<size_t>(i / 2 % 6)].get() : fm.owners[static_cast<size_t>(i / 2 % 4)].get();
        IntelligentRole* near = i % 2 ? fm.owners[0].get() : fm.monsters[0].get();
        fm.bornSummonRole(i, 900, by, near, *call);
    }
    // Set-up and summoning stay outside the timed span.
    auto start = Clock::now();
    for (int i = 0; i < steps; ++i) fm.update();
    double wall = std::chrono::duration<double>(Clock::now() - start).count();
    // Counted before dispose ends the fight.
    size_t fighters = fm.allRoles.size();
    fm.dispose();
    // The manager is a singleton that outlives this call, while `host` is a local, so the pointer
    // must not stay behind.
    fm.host = nullptr;
    fmt::print("  ({} fighters)\n", fighters);
    // For example, 120 s of fight stepped in 0.5 s of wall time gives 240.
    return steps * FightConfig::STEP_MS / 1000.0 / wall;
}

// Compares the unrounded figure: 199.6 against 200 prints as 200 but is MISSED.
bool report(const char* name, double figure, double limit) {
    bool ok = figure >= limit;
    fmt::print("{:<40} {:>10.0f} x real time   limit {:>5.0f}   {}\n", name, figure, limit, ok ? "ok" : "MISSED");
    return ok;
}

}  // namespace

int main() {
    platform::clock::setManual(1000000);
    bool ok = report("4 heroes against 6 monsters", speed(0, 40 * 120), 200);
    // speed() stands before `&& ok`, so the second fight runs even when the first missed its
    // limit.
    ok = report("40 fighters with summons", speed(30, 40 * 60), 25) && ok;
    return ok ? 0 : 1;
}
