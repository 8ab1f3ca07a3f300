// Whole fights, headless: the controller driven step by step as the fight screen drives it.
#include "game/fight/engine/attack.h"
#include "game/fight/engine/buff_effect.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_counts_manager.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/intelligent_role.h"
#include "game/fight/engine/skill_pojo.h"
#include "game/fight/engine/timer_back.h"
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace {

// Takes the place of the fight screen and keeps what the controller reports. The list of results
// doubles as the stop signal for run().
struct Host : FightHost {
    std::vector<FightResultReport> sent;
    std::vector<std::string> messages;
    void sendFightResult(const FightResultReport& r) override { sent.push_back(r); }
    void showMessage(const std::string& t) override { messages.push_back(t); }
};

// A physical effect on a single enemy; each skill built below carries one, so damage depends on
// the fighters' attack values.
Ref<EffectPojo> damage() {
    Ref<EffectPojo> e = makeRef<EffectPojo>();
    e->active = false;
    e->type = FightConfig::ATT_PHYSICS_SKILL_A;
    e->attackTargetType = BuffEffect::B_ENEMY;
    e->attackRate = 1000;
    e->attackTargetCounts = 1;
    return e;
}

Ref<SkillPojo> skill(int kind, int cd, int dis) {
    Ref<SkillPojo> s = makeRef<SkillPojo>();
    s->active = false;
    s->type = kind;
    s->maxSkillCD = cd;
    s->releaseCountsMax = 3;
    s->backCounts();
    s->skillAttackDis = dis;
    s->attackTargetType = SkillPojo::TARGET_TAR_OHTER;
    s->chantTime = 300;
    s->effects.push_back(damage());
    return s;
}

// Takes three draws from the dice in a fixed order: attack distance, move speed, then cooldown.
// Draws of 0.5 would give 110, 110 and 1100. Adding or reordering draws changes every fight built
// from a given seed.
Ref<IntelligentPojo> fighter(int code, int slot, int life, int attack, platform::Random& dice, bool activeSkill) {
    Ref<IntelligentPojo> p = makeRef<IntelligentPojo>();
    p->active = false;
    p->code = code;
    p->posNum = slot;
    p->posGridNum = slot;
    p->level = 1;
    p->setMaxLife(life);
    p->setCurLife(life);
    p->phyAttack = attack;
    p->attackDis = 60 + static_cast<int>(dice.unit() * 100);
    p->setMoveSpeed(80 + static_cast<int>(dice.unit() * 60));
    // Uses the attack distance as the skill's reach, so that has to be set first.
    p->curGeneralSkill = skill(SkillPojo::SKILL_GENERAL, 800 + static_cast<int>(dice.unit() * 600), p->attackDis);
    if (activeSkill) p->curIsKillSkill = skill(SkillPojo::SKILL_ISKILL, 5000, 400);
    return p;
}

class Battle : public ::testing::Test {
  protected:
    Host host;
    // One controller serves all tests, so whatever a fight leaves in it would reach the next one;
    // TearDown disposes it for that reason.
    FightManager& fm = FightManager::getInstance();

    void SetUp() override {
        // A manual clock with a fixed start keeps real time out of the fights.
        platform::clock::setManual(1000000);
        fm.host = &host;
    }
    void TearDown() override { fm.dispose(); }

    // A PVE fight of heroes against waves of monsters; all taken from one seed.
    void setUpPve(uint64_t seed, int heroes, std::vector<int> waves, int heroLife = 3000, int monsterLife = 800) {
        // Two generators start from the same seed: this one shapes the fighters, the controller's
        // own serves the fight. The active-skill draw is an argument and so is taken before the
        // three inside fighter(): a hero uses four draws, a monster three.
        platform::Random dice(seed);
        fm.random.seed(seed);
        for (int i = 0; i < heroes; ++i)
            fm.playerPojos.push_back(fighter(100 + i, i, heroLife, 120, dice, dice.unit() < 0.7));
        int total = 0;
        for (int count : waves) {
            // Slots start at 0 again in each wave, while codes run on through the total so that no
            // two monsters share one.
            for (int i = 0; i < count; ++i)
                FightCountsManager::getInstance().addPojo(fighter(500 + total + i, i, monsterLife, 80, dice, false));
            total += count;
            // Marks the end of a wave by the running total, not by its size: waves of 2, 3 and 2
            // give 2, 5 and 7. An empty wave repeats the total before it.
            FightCountsManager::getInstance().setEveryIndex(total);
        }
        host.allFCounts = static_cast<int>(waves.size());
        host.curFCounts = 1;
    }

    // Steps until a result goes out or the step budget runs out; answers the steps taken.
    int run(int maxSteps) {
        int n = 0;
        // A result left from an earlier fight would end the loop at once, so tests with several
        // rounds clear the list in between.
        while (host.sent.empty() && n < maxSteps) {
            fm.update();
            ++n;
        }
        return n;
    }
};

TEST_F(Battle, ThreeWavesAreWonWithOneResultAndItsRecords) {
    setUpPve(7, 4, {2, 3, 2}, 6000, 500);
    fm.init();
    run(40 * 600);
    // A little longer: nothing more goes out.
    for (int i = 0; i < 400; ++i) fm.update();
    ASSERT_EQ(host.sent.size(), 1u);
    const FightResultReport& r = host.sent.front();
    EXPECT_EQ(r.route, FightResultRoute::Award);
    EXPECT_EQ(r.result, FightConfig::F_RESULT_SUCCSESS);
    // The count started at 1, so 3 means that the last wave was reached.
    EXPECT_EQ(host.curFCounts, 3);
    EXPECT_GE(r.stars, 1);
    ASSERT_EQ(r.playRecordS.size(), 4u);
    int dealt = 0;
    for (const AttackRecord& rec : r.playRecordS) dealt += rec.GeneralSkillSum + rec.IsKillSkillSum;
    // Seven monsters of 500 life had to fall, so the heroes' records must add up to at least 3500.
    EXPECT_GE(dealt, 7 * 500);
}

TEST_F(Battle, TheSameSeedGivesTheSameResultBytes) {
    std::vector<uint8_t> first;
    for (int round = 0; round < 2; ++round) {
        setUpPve(42, 3, {3, 2});
        fm.init();
        run(40 * 600);
        ASSERT_EQ(host.sent.size(), 1u);
        if (round == 0)
            first = host.sent.front().bytes();
        else
            EXPECT_EQ(first, host.sent.front().bytes());
        // Clears the controller so that the second round is set up from nothing but the seed.
        fm.dispose();
        host.sent.clear();
    }
}

TEST_F(Battle, ATimeOutIsDecidedByTheLimitSide) {
    for (int limit : {0, 1}) {
        // Monsters that cannot be killed in time.
        setUpPve(3, 1, {1}, 100000, 100000);
        fm.allFTime = fm.copyAllFTime = 5;
        fm.limitT = limit;
        fm.init();
        run(40 * 60);
        ASSERT_EQ(host.sent.size(), 1u);
        EXPECT_EQ(host.sent.front().result,
                  limit == 0 ? FightConfig::F_RESULT_SUCCSESS_ALL : FightConfig::F_RESULT_FAIL);
        fm.dispose();
        host.sent.clear();
    }
}

TEST_F(Battle, AWipeLoses) {
    // One hero with 300 life against four monsters with 50000 each cannot win.
    setUpPve(5, 1, {4}, 300, 50000);
    fm.init();
    run(40 * 300);
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent.front().result, FightConfig::F_RESULT_FAIL);
    EXPECT_EQ(host.sent.front().stars, 2);  // stars are computed for a loss too
}

TEST_F(Battle, ADecidedResultBlocksTheTimeOut) {
    setUpPve(5, 1, {4}, 300, 50000);
    // With this limit side a time-out counts as a win, so a loss that survives the check below
    // shows that the time-out did not overrule it.
    fm.limitT = 0;
    fm.init();
    while (fm.fightResult != FightConfig::F_RESULT_FAIL) fm.update();
    fm.checkBackTimeFight();
    EXPECT_EQ(fm.fightResult, FightConfig::F_RESULT_FAIL);
    // The result is set before the report need be out, so some further steps are allowed for it.
    run(100);
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent.front().result, FightConfig::F_RESULT_FAIL);
}

TEST_F(Battle, AFourAgainstFourArenaFightRunsByItself) {
    host.isDuplicate = FightConfig::PVP;
    platform::Random dice(11);
    fm.random.seed(11);
    for (int i = 0; i < 4; ++i) fm.playerPojos.push_back(fighter(100 + i, i, 2000, 100, dice, true));
    // The opposing team goes in as a single wave of four, the same way as monsters, but with
    // active skills.
    for (int i = 0; i < 4; ++i) FightCountsManager::getInstance().addPojo(fighter(200 + i, i, 2000, 100, dice, true));
    FightCountsManager::getInstance().setEveryIndex(4);
    fm.limitT = 1;
    fm.allFTime = fm.copyAllFTime = 90;
    fm.init();
    run(40 * 200);
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent.front().route, FightResultRoute::Arena);
    EXPECT_EQ(host.sent.front().monsterRecordS.size(), 4u);
}

TEST_F(Battle, PendingTimersDoNotReachTheNextFight) {
    setUpPve(1, 2, {1});
    fm.init();
    fm.update();
    // One step is enough to leave timers waiting. Their list is shared by all fights, so dispose
    // has to empty it.
    EXPECT_FALSE(TimerBack::timers.empty());
    fm.dispose();
    EXPECT_TRUE(TimerBack::timers.empty());
    EXPECT_EQ(fm.fightState, FightConfig::F_END);
}

TEST_F(Battle, SeededRandomFightsAllEnd) {
    for (uint64_t seed = 100; seed < 112; ++seed) {
        platform::Random dice(seed);
        int heroes = 1 + static_cast<int>(dice.unit() * 4);
        std::vector<int> waves;
        int count = 1 + static_cast<int>(dice.unit() * 3);
        // A wave may come out with no monsters at all, which the controller must get through as
        // well.
        for (int w = 0; w < count; ++w) waves.push_back(static_cast<int>(dice.unit() * 5));
        setUpPve(seed, heroes, waves, 500 + static_cast<int>(dice.unit() * 4000),
                 200 + static_cast<int>(dice.unit() * 2000));
        // The time limit makes sure that a fight in which neither side can finish the other still
        // ends within the step budget.
        fm.allFTime = fm.copyAllFTime = 120;
        fm.limitT = static_cast<int>(dice.unit() * 2);
        fm.init();
        run(40 * 60 * 8);
        // The seed is printed on failure, so a single bad fight can be replayed alone.
        EXPECT_EQ(host.sent.size(), 1u) << "seed " << seed;
        fm.dispose();
        host.sent.clear();
    }
}

}  // namespace
