// Results, stars, statistics and the regroup between waves.
#include <gtest/gtest.h>

#include <limits>

#include "battle_fixture.h"

namespace {

using Result = Battle;

TEST_F(Result, StarsCountTheFallenHeroes) {
    setUpPve(1, 4, {1});
    fm.init();
    untilWaveRuns(1);
    std::vector<int> stars;
    for (int fallen = 0; fallen <= 3; ++fallen) {
        // The falls add up: a pass marks one more hero and the earlier ones stay down, so at
        // fallen = 2 heroes 0 and 1 are both dead and one star is left. The flag is set directly,
        // without damage or an update in between.
        if (fallen > 0) fm.owners[static_cast<size_t>(fallen - 1)]->state->isDied = FighterState::IS_DIED;
        stars.push_back(fm.checkLev());
    }
    EXPECT_EQ(stars, (std::vector<int>{3, 2, 1, 1}));
}

TEST_F(Result, TheRegroupHealsAndGivesTheExtraSpeedBackOnce) {
    setUpPve(8, 2, {1, 1}, 5000, 10);
    fm.init();
    untilWaveRuns(1);
    std::vector<int> speeds;
    // Taken while the wave still runs, before the regroup adds its 100 to the speed.
    for (auto& h : fm.owners) speeds.push_back(h->intellPojo().moveSpeed());
    // A hero that is hit when the regroup ends refuses the second move but must lose the speed all the same.
    while (fm.fightResult != FightConfig::F_RESULT_SUCCSESS) fm.update();
    // Far below the maximum of 5000, so the heal of a fifth of it shows in full: 1000 + 1000 =
    // 2000.
    fm.owners[0]->intellPojo().setCurLife(1000);
    EXPECT_TRUE(fm.isFightBack);
    EXPECT_EQ(fm.owners[1]->intellPojo().moveSpeed(), speeds[1] + 100);
    fm.owners[1]->action = FighterState::ISATTACK;
    for (int i = 0; i < 60 && fm.isFightBack; ++i) {
        // Set again before each update, because an update may change the action and the hero must
        // still be attacking when the regroup ends.
        fm.owners[1]->action = FighterState::ISATTACK;
        fm.update();
    }
    EXPECT_EQ(fm.owners[0]->intellPojo().moveSpeed(), speeds[0]);
    EXPECT_EQ(fm.owners[1]->intellPojo().moveSpeed(), speeds[1]);
    EXPECT_EQ(fm.owners[0]->intellPojo().curLife(), 1000 + 5000 * 20 / 100);
}

TEST_F(Result, TheLifeReportIsReusedAndCutToTheMonsters) {
    setUpPve(1, 2, {3}, 1000, 700);
    fm.init();
    untilWaveRuns(3);
    FightLifeReport& a = fm.getOwnerAndMonstersLife();
    EXPECT_EQ(a.monsters.size(), 3u);
    EXPECT_EQ(a.ownerLife, fm.getOwnerAllLifeValue());
    // Taken out of the list without a death, so the reused report must drop its third entry and
    // not keep a stale one.
    fm.monsters.pop_back();
    FightLifeReport& b = fm.getOwnerAndMonstersLife();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(b.monsters.size(), 2u);
}

TEST_F(Result, TheHeroesLifeTotalStopsAtThe32BitField) {
    setUpPve(1, 2, {1}, 1000, 700);
    fm.init();
    untilWaveRuns(1);
    for (auto& h : fm.owners) {
        // Two heroes at 2147483646 each add up to 4294967292, which a 32-bit sum cannot hold; the
        // total must stop at 2147483647.
        h->intellPojo().setMaxLife(std::numeric_limits<int32_t>::max() - 1);
        h->intellPojo().setCurLife(std::numeric_limits<int32_t>::max() - 1);
    }
    EXPECT_EQ(fm.getOwnerAllLifeValue(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(fm.getOwnerAndMonstersLife().ownerLife, std::numeric_limits<int32_t>::max());
}

TEST_F(Result, ASendingAfterGivingUpDoesNothing) {
    setUpPve(5, 1, {4}, 300, 50000);
    fm.init();
    while (fm.fightResult != FightConfig::F_RESULT_FAIL) fm.update();
    host.enterFightFlag = false;
    for (int i = 0; i < 200; ++i) fm.update();
    EXPECT_TRUE(host.sent.empty());
}

TEST_F(Result, MonstersThatLeaveAliveAreReleasedWithTheFight) {
    setUpPve(8, 2, {2}, 5000, 5000);
    fm.init();
    untilWaveRuns(2);
    // This reference keeps the role reachable once the list is empty, so the test can see that it
    // is released at dispose and not at endOneFight.
    Ref<IntelligentRole> kept = fm.monsters[0];
    fm.endOneFight();
    EXPECT_TRUE(fm.monsters.empty());
    EXPECT_FALSE(kept->active);
    fm.dispose();
    EXPECT_TRUE(kept->active);
    EXPECT_FALSE(kept->state);
}

}  // namespace
