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

#include "battle_fixture.h"

namespace {

// Seven monsters of 500 life have to fall, so the heroes' records must add up to at least 3500
// damage. The 400 extra steps, 10 seconds, would reveal a second result.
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
    EXPECT_EQ(host.curFCounts, 3);
    EXPECT_GE(r.stars, 1);
    ASSERT_EQ(r.playRecordS.size(), 4u);
    int dealt = 0;
    for (const AttackRecord& rec : r.playRecordS) dealt += rec.GeneralSkillSum + rec.IsKillSkillSum;
    EXPECT_GE(dealt, 7 * 500);
}

TEST_F(Battle, TheSameSeedGivesTheSameResultBytes) {
    std::vector<uint8_t> first;
    for (int round = 0; round < 2; ++round) {
        // Reseeds both generators, and the dispose at the end of the round drops the fighters, so
        // the second round starts from the same state. Comparing bytes covers the whole report,
        // not just who won.
        setUpPve(42, 3, {3, 2});
        fm.init();
        run(40 * 600);
        ASSERT_EQ(host.sent.size(), 1u);
        if (round == 0)
            first = host.sent.front().bytes();
        else
            EXPECT_EQ(first, host.sent.front().bytes());
        fm.dispose();
        host.sent.clear();
    }
}

TEST_F(Battle, ATimeOutIsDecidedByTheLimitSide) {
    for (int limit : {0, 1}) {
        // Monsters that cannot be killed in time.
        setUpPve(3, 1, {1}, 100000, 100000);
        // Both time fields are set together and before init(). Five seconds cannot bring down
        // 100000 life, so the clock decides: limitT 0 gives the win, 1 the loss.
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
    // One hero of 300 life faces four monsters of 50000, which leaves a wipe as the outcome.
    setUpPve(5, 1, {4}, 300, 50000);
    fm.init();
    run(40 * 300);
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent.front().result, FightConfig::F_RESULT_FAIL);
    EXPECT_EQ(host.sent.front().stars, 2);  // stars are computed for a loss too
}

TEST_F(Battle, ADecidedResultBlocksTheTimeOut) {
    setUpPve(5, 1, {4}, 300, 50000);
    fm.limitT = 0;
    fm.init();
    while (fm.fightResult != FightConfig::F_RESULT_FAIL) fm.update();
    // The result is decided but need not be sent yet. With limitT 0 a time-out would count as a
    // win, so an overwritten result would show here; the steps after it check that the sent report
    // agrees.
    fm.checkBackTimeFight();
    EXPECT_EQ(fm.fightResult, FightConfig::F_RESULT_FAIL);
    run(100);
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent.front().result, FightConfig::F_RESULT_FAIL);
}

TEST_F(Battle, AFourAgainstFourArenaFightRunsByItself) {
    // The arena mode is chosen on the host before init(). The opposing team enters as a single
    // wave of four through the same list that monsters use, and its records come back in
    // monsterRecordS.
    host.isDuplicate = FightConfig::PVP;
    platform::Random dice(11);
    fm.random.seed(11);
    for (int i = 0; i < 4; ++i) fm.playerPojos.push_back(fighter(100 + i, i, 2000, 100, dice, true));
    for (int i = 0; i < 4; ++i) FightCountsManager::getInstance().addPojo(fighter(200 + i, i, 2000, 100, dice, true));
    FightCountsManager::getInstance().setEveryIndex(4);
    fm.limitT = 1;
    fm.allFTime = fm.copyAllFTime = 90;
    fm.init();
    // The budget of 200 seconds lies well above the 90 second limit, so even a stalemate has time
    // to produce its result.
    run(40 * 200);
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent.front().route, FightResultRoute::Arena);
    EXPECT_EQ(host.sent.front().monsterRecordS.size(), 4u);
}

TEST_F(Battle, TheWalkInStartsTheWaveAndItsMonstersComeOnTheFortyFirstStep) {
    setUpPve(1, 2, {3});
    fm.init();
    EXPECT_EQ(fm.fightState, FightConfig::F_INIT);
    int steps = 0;
    while (fm.fightState != FightConfig::F_START_ONE && steps < 40 * 30) {
        fm.update();
        ++steps;
    }
    ASSERT_EQ(fm.fightState, FightConfig::F_START_ONE);
    EXPECT_GE(steps, 80);  // the walk-in starts 2000 ms after init
    EXPECT_TRUE(fm.pvpStep);
    int births = 0;
    // Counting starts at the step after the wave began. Forty steps make one second, and the
    // monsters appear on the step after it, all three together; the exact count catches a birth
    // that shifts by one step.
    while (fm.monsters.empty()) {
        fm.update();
        ++births;
    }
    EXPECT_EQ(births, 41);
    EXPECT_EQ(fm.monsters.size(), 3u);
}

TEST_F(Battle, NoTimeLimitNeverTimesOut) {
    setUpPve(3, 1, {1}, 100000, 100000);
    fm.allFTime = fm.copyAllFTime = 0;
    // With limitT 1 a time-out would be a loss, so a limit of 0 taken as already expired would
    // show up as a sent result.
    fm.limitT = 1;
    fm.init();
    run(40 * 200);
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(fm.fightResult, FightConfig::F_RESULT_NO);
}

TEST_F(Battle, PendingTimersDoNotReachTheNextFight) {
    setUpPve(1, 2, {1});
    fm.init();
    // One step is enough to leave timers waiting. Their list is static and shared between fights,
    // so dispose() has to empty it, or callbacks of this fight would fire in the next.
    fm.update();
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
        // A wave can have 0 to 4 monsters, so empty waves occur and must not stall the fight.
        // There are one to three waves against one to four heroes.
        for (int w = 0; w < count; ++w) waves.push_back(static_cast<int>(dice.unit() * 5));
        setUpPve(seed, heroes, waves, 500 + static_cast<int>(dice.unit() * 4000),
                 200 + static_cast<int>(dice.unit() * 2000));
        fm.allFTime = fm.copyAllFTime = 120;
        fm.limitT = static_cast<int>(dice.unit() * 2);
        fm.init();
        // Eight minutes of steps against a limit of 120 seconds: a fight without a result by then
        // counts as stuck, and the message names its seed so it can be replayed.
        run(40 * 60 * 8);
        EXPECT_EQ(host.sent.size(), 1u) << "seed " << seed;
        fm.dispose();
        host.sent.clear();
    }
}

}  // namespace
