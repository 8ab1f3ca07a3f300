// The team fight module's messages on hand-written bytes: the first wave's two sets of limits, empty slots, a later
// wave that waits for an undecided one, and the wave-end report.
#include <gtest/gtest.h>

#include "framework/net/command_config.h"
#include "game/campaign/team_fight_handler.h"
#include "game/campaign/team_fight_messages.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_counts_manager.h"
#include "game/fight/engine/fight_host.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/screen/fight_view.h"
#include "support/wire_bytes.h"

namespace {

// Writes team-fight messages in wire order. Heroes and monsters share one fighter layout but
// differ in a few fields, so the monster flag must match the list being written.
struct Bytes : WireBytes<Bytes> {
    // A fighter record after its code: no skills beyond empty slots.
    Bytes& fighter(int code, bool monster) {
        text("名" + std::to_string(code)).i16(5).i16(1).i8(2);
        for (int a = 1; a <= 34; ++a) i32(a == 26 || a == 27 ? 500 : 1);
        // The last two digits of the code: 3002 gives 2 and 203 gives 3.
        i16(code % 100);
        // The width differs as well as the value: four bytes for a monster, two for a hero. A
        // wrong flag would shift every field after this one.
        monster ? i32(10000) : i16(7);
        i32(60).text("");
        if (monster) i8(0);
        for (int slot = 0; slot < 14; ++slot) i32(0);
        return *this;
    }
    Bytes& slots(const std::vector<int>& codes, bool monster) {
        i8(static_cast<int>(codes.size()));
        // The count written above includes empty slots, but a zero code is followed by no record.
        // {0, 201, 0, 203} writes a count of 4 and two fighters.
        for (int c : codes) c == 0 ? i32(0) : i32(c).fighter(c, monster);
        return *this;
    }
    // The fields common to every wave: number, count, a spare short, the first set of limits.
    Bytes& head(int wave, int waves) { return i32(wave).i32(waves).i16(9).i32(30).i32(1).i32(4); }
};

// The fight, the view and the wave store are singletons that outlive a test, so SetUp empties the
// lists used here. It does not reset fightResult; a test that depends on it sets it first.
struct TeamFight : ::testing::Test {
    FightManager& fight = FightManager::getInstance();
    FightView& view = FightView::getInstance();
    FightCountsManager& waves = FightCountsManager::getInstance();
    void SetUp() override {
        fight.playerPojos.clear();
        fight.BadgeList.clear();
        waves.dispose();
    }
};

TEST_F(TeamFight, TheFirstWaveReadsOnlyFilledSlotsAndCarriesASecondSetOfLimits) {
    Bytes m;
    // Stage point 5001 and map index 2, then the second limits 120, 2 and 7. They differ from the
    // 30, 1 and 4 in head(), so the checks on the opening show which set was taken.
    m.head(1, 3).i32(5001).i16(2).i32(120).i32(2).i32(7);
    m.i8(0);  // no badges
    m.slots({3001, 0, 3002, 0}, false);
    m.i32(2).i16(101).i16(102);  // role resources, not used
    m.i32(1).i16(55);            // skill-effect resources, not used
    m.slots({0, 201, 0, 203}, true);
    const TeamWaveStart start = readTeamWaveStart(m.in());
    // Nothing left over shows that empty slots were not read as records and that the unused
    // resource lists were stepped across in full.
    EXPECT_EQ(m.b->bytesAvailable(), 0u) << "the whole message is read";
    // Must hold before the opening is dereferenced below; a later wave has none.
    ASSERT_TRUE(start.opening);
    EXPECT_EQ(start.opening->heroes.size(), 2u);
    EXPECT_EQ(start.opening->roleResIDs, (std::vector<int32_t>{101, 102}));
    ASSERT_EQ(start.monsters.size(), 2u);
    // Empty slots are dropped and the order is kept, so 203 moves from the fourth slot to index 1.
    EXPECT_EQ(start.monsters[1].code, 203);

    const TeamFightOpening& o = *start.opening;
    EXPECT_EQ(o.timeLimit, 120);
    EXPECT_EQ(o.limitT, 2);
    EXPECT_EQ(o.fightPlayerRate, 7);
    EXPECT_EQ(o.pointID, 5001);
    EXPECT_EQ(o.mapIndex, 2);
}

TEST_F(TeamFight, ALaterWaveReplacesTheStoreAndWaitsWhileTheScreenIsNotBuilt) {
    // Leaves an old wave of one monster with its own index, so the checks below can tell replacing
    // the store from adding to it.
    waves.addPojo(makeRef<IntelligentPojo>());
    waves.setEveryIndex(1);
    Bytes m;
    // A later wave has neither opening nor heroes: its monsters follow the common fields directly.
    m.head(2, 3).slots({201, 0, 202, 203}, true);
    const TeamWaveStart start = readTeamWaveStart(m.in());
    EXPECT_FALSE(start.opening);
    EXPECT_EQ(m.b->bytesAvailable(), 0u);
    // Marks the previous wave as decided, so that the unbuilt screen is what keeps the new one
    // from starting.
    fight.fightResult = FightConfig::F_RESULT_SUCCSESS;
    TeamFightHandler::enterFight(start);
    EXPECT_EQ(view.curFCounts, 2);
    EXPECT_EQ(view.allFCounts, 3);
    EXPECT_EQ(fight.limitT, 1);
    EXPECT_EQ(view.fightPlayerRate, 4);
    ASSERT_EQ(waves.getPojos().size(), 3u) << "the old wave is gone; empty slots leave nothing";
    // One entry, 3, for the three monsters of the new wave; the old entry of 1 is gone.
    EXPECT_EQ(waves.everyCountsIndex, (std::vector<int>{3}));
    EXPECT_TRUE(fight.monsters.empty()) << "nothing starts on a screen that is not built";
}

TEST_F(TeamFight, TheWaveEndReportsTheFlagTheOwnLifeAndEachMonster) {
    struct Case {
        bool won;
        FightLifeReport lives;
        std::vector<int> expected;  // after the command: flag, life, count, then code and life pairs
    };
    const Case cases[] = {
        {true, {.ownerLife = 2400, .monsters = {}}, {1, 2400, 0}},
        {false, {.ownerLife = 0, .monsters = {{201, 0}, {203, 350}}}, {0, 0, 2, 201, 0, 203, 350}},
    };
    for (const Case& c : cases) {
        Ref<GBytesArray> out = takeBytesArray();
        writeTeamWaveEnd(*out, c.won, c.lives);
        // Writing leaves the position at the end, so it goes back to the start before reading.
        out->setPosition(0);
        EXPECT_EQ(out->readShort(), CommandConfig::CMD_TEAM_FIGHT_END);
        EXPECT_EQ(out->readBoolean() ? 1 : 0, c.expected[0]);
        EXPECT_EQ(out->readInt(), c.expected[1]);
        const int count = out->readByte();
        EXPECT_EQ(count, c.expected[2]);
        for (int i = 0; i < count; ++i) {
            // Pairs start at index 3, after flag, life and count. For i = 1 the code is
            // expected[5], 203, and the life expected[6], 350.
            EXPECT_EQ(out->readInt(), c.expected[3 + 2 * i]);
            EXPECT_EQ(out->readInt(), c.expected[4 + 2 * i]);
        }
        EXPECT_EQ(out->bytesAvailable(), 0u);
    }
}

}  // namespace
