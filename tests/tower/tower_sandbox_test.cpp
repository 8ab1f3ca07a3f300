// The sandbox's tower replies read whole by the client's readers, and its rules of fights, sweeps and resets.
#include <gtest/gtest.h>

#include "framework/net/command_config.h"
#include "game/campaign/fight_result_messages.h"
#include "game/tower/tower_messages.h"
#include "sandbox/modules.h"
#include "support/sandbox_replies.h"

namespace {

// Drives the sandbox's tower handler directly with command ids and payloads, with no screen
// involved, then checks both the decoded replies and the tower state behind them. Requests in one
// test build on each other: a fight must be opened before its result counts, a win moves the floor
// a later sweep starts from, and a running sweep blocks both fights and sweeps. Time passes only
// when a test sets the server's clock, so floors climbed are exact.
constexpr int64_t START = 1785549600;

struct TowerServer : SandboxReplies {
    void SetUp() override {
        server.account("veteran").player = sandbox::veteranPlayer();
        server.setClock(START);
    }
    // Returns a reference to the live state, so a test can also write through it to arrange a
    // case, as the reset test does.
    static sandbox::TowerSandbox& tower() { return sandbox::towerState("veteran"); }
    std::vector<SandboxReply> ask(int command, const sandbox::FieldWriter& fields = {}) {
        // The qualified name is required: this overload hides the base's `ask`, which also takes
        // the handler.
        return SandboxReplies::ask(sandbox::handleTowerModule, command, fields);
    }
    CleanViewWire state() {
        const std::vector<SandboxReply> replies = ask(sandbox::wire::CLEAN_VIEW_DATA);
        const SandboxReply* view = findReply(replies, CommandConfig::TYPE_CLEANOUT, CommandConfig::CLEAN_VIEW);
        // EXPECT, not ASSERT: a fatal assertion returns void and would not compile in a function
        // with a return value. A missing view is recorded as a failure and a default one is
        // returned, so the pointer is not dereferenced.
        EXPECT_TRUE(view);
        return view ? readCleanView(*view->body) : CleanViewWire{};
    }
    // Builds a fight result in wire order: one byte for the outcome, then fourteen 32-bit
    // integers, 57 bytes in all. In these tests outcome 1 leaves the floor alone, while 2 and 3
    // raise it.
    static sandbox::FieldWriter award(int32_t result) {
        sandbox::FieldWriter w;
        w.i8(result).i32(1);
        for (int i = 0; i < 11; ++i) w.i32(i);
        w.i32(300).i32(21000);
        return w;
    }
};

TEST_F(TowerServer, EveryReplyReadsWhole) {
    const std::vector<SandboxReply> view = ask(sandbox::wire::CLEAN_VIEW_DATA);
    ASSERT_EQ(view.size(), 2u) << "the floors, then the state";
    EXPECT_EQ(view[0].command, CommandConfig::CLEAN_VIEW_DATA);
    const std::vector<CleanFloor> floors = readCleanFloors(*view[0].body);
    ASSERT_EQ(floors.size(), 10u);
    EXPECT_EQ(floors[0].floor, 1);
    EXPECT_EQ(floors[5].imageID, 761);
    // Reading moves the body's position, so this check belongs after the reader: any byte left
    // means the sandbox wrote more than the client consumes.
    EXPECT_EQ(view[0].body->bytesAvailable(), 0u);
    const CleanViewWire v = readCleanView(*view[1].body);
    EXPECT_TRUE(v.isUpdateView);
    EXPECT_EQ(v.curLayer, 3);
    EXPECT_EQ(v.bestLayer, 8);
    EXPECT_EQ(v.reward.size(), 3u);
    EXPECT_EQ(view[1].body->bytesAvailable(), 0u);

    const std::vector<SandboxReply> fight = ask(sandbox::wire::CLEAN_FIGHT);
    ASSERT_EQ(fight.size(), 1u);
    const PurificationFightSetup s = readPurificationFightSetup(*fight[0].body);
    EXPECT_EQ(s.waveCount, 2);
    EXPECT_EQ(s.heroes.size(), 4u);
    ASSERT_EQ(s.drops.size(), 3u) << "the empty entry makes none";
    EXPECT_EQ(s.drops[1].code, 99999999);
    EXPECT_EQ(fight[0].body->bytesAvailable(), 0u);

    // The win's pushes (heroes, level) come first; the answer last.
    const std::vector<SandboxReply> result = ask(sandbox::wire::CLEAN_FIGHT_AWARD, award(2));
    // Must be fatal, since `back()` on an empty vector is undefined.
    ASSERT_FALSE(result.empty());
    EXPECT_EQ(result.back().command, sandbox::wire::CLEAN_FIGHT_AWARD);
    EXPECT_TRUE(reciveResultData(*result.back().body).isSuccess);
    EXPECT_EQ(result.back().body->bytesAvailable(), 0u);

    const std::vector<SandboxReply> sweep = ask(sandbox::wire::CLEAN_ATUO_FIGHT);
    ASSERT_EQ(sweep.size(), 1u);
    const CleanSweepWire w = readCleanSweep(*sweep[0].body);
    // The win above moved the tower from floor 3 to 4, so the sweep starts there; with 8 as the
    // best floor, four floors remain.
    EXPECT_EQ(w.curLayer, 4);
    EXPECT_EQ(w.timeCD, 4 * 60) << "floors 4 to 7";
    EXPECT_EQ(sweep[0].body->bytesAvailable(), 0u);
    for (int command : {sandbox::wire::CLEAN_RANK_LIST, sandbox::wire::CLEAN_GET_AWARD}) {
        const std::vector<SandboxReply> empty = ask(command);
        ASSERT_EQ(empty.size(), 1u);
        // Nothing has been read from these bodies, so zero here means the reply carries no
        // payload.
        EXPECT_EQ(empty[0].body->bytesAvailable(), 0u);
    }
}

TEST_F(TowerServer, AResultCountsOnceAndALossKeepsTheFloor) {
    ask(sandbox::wire::CLEAN_FIGHT);
    ask(sandbox::wire::CLEAN_FIGHT_AWARD, award(1));
    EXPECT_EQ(tower().curLayer, 3);
    ask(sandbox::wire::CLEAN_FIGHT);
    ask(sandbox::wire::CLEAN_FIGHT_AWARD, award(3));
    // Sent without opening another fight: the floor goes 3, 3 after the loss, 4 after the win, and
    // stays 4.
    ask(sandbox::wire::CLEAN_FIGHT_AWARD, award(3));
    EXPECT_EQ(tower().curLayer, 4) << "a second result for one fight counts nothing";
    // The last integer `award` writes.
    EXPECT_EQ(tower().lastDuration, 21000);
}

TEST_F(TowerServer, ASweepClimbsOnTheClockAndAFastOneEndsItForDiamonds) {
    ask(sandbox::wire::CLEAN_ATUO_FIGHT);
    // From floor 3 to 8 the sweep takes 5 * 60 = 300 seconds; 130 of them complete two floors and
    // leave 170.
    server.setClock(START + 130);
    CleanViewWire v = state();
    EXPECT_EQ(v.curLayer, 5) << "two floors of 60 seconds passed";
    EXPECT_EQ(v.timeCD, 170);
    // No fight and no second sweep while one climbs.
    EXPECT_FALSE(findReply(ask(sandbox::wire::CLEAN_FIGHT), CommandConfig::TYPE_CLEANOUT, CommandConfig::CLEAN_FIGHT));
    EXPECT_FALSE(
        findReply(ask(sandbox::wire::CLEAN_ATUO_FIGHT), CommandConfig::TYPE_CLEANOUT, CommandConfig::CLEAN_ATUO_FIGHT));
    const std::vector<SandboxReply> tip = ask(sandbox::wire::CLEAN_ATUO_FIGHT_FAST_TIP);
    EXPECT_TRUE(findReply(tip, CommandConfig::TYPE_CLEANOUT, CommandConfig::CLEAN_ATUO_FIGHT_FAST_TIP));
    EXPECT_TRUE(findReply(tip, CommandConfig::TYPE_TOPOUT, 2)) << "the question is a server dialog";
    // Copied before the purchase, so the later check measures the price of 20 whatever the sample
    // player's balance.
    const int32_t diamonds = server.account("veteran").player.gold;
    const std::vector<SandboxReply> fast = ask(sandbox::wire::CLEAN_ATUO_FIGHT_FAST);
    ASSERT_TRUE(findReply(fast, CommandConfig::TYPE_CLEANOUT, CommandConfig::CLEAN_ATUO_FIGHT_FAST));
    const SandboxReply* after = findReply(fast, CommandConfig::TYPE_CLEANOUT, CommandConfig::CLEAN_VIEW);
    ASSERT_TRUE(after);
    v = readCleanView(*after->body);
    EXPECT_EQ(v.curLayer, 8);
    EXPECT_EQ(v.timeCD, 0);
    EXPECT_EQ(v.isReward, 1);
    EXPECT_EQ(server.account("veteran").player.gold, diamonds - 20);
    // On the best floor the server refuses the sweep too.
    EXPECT_FALSE(
        findReply(ask(sandbox::wire::CLEAN_ATUO_FIGHT), CommandConfig::TYPE_CLEANOUT, CommandConfig::CLEAN_ATUO_FIGHT));
}

TEST_F(TowerServer, AResetTakesOneOfTheDaysResetsAndSendsTheNewState) {
    // Leaves exactly one reset, so the first request succeeds and the second meets the limit.
    tower().resetsLeft = 1;
    const std::vector<SandboxReply> first = ask(sandbox::wire::CLEAN_RESET);
    ASSERT_TRUE(findReply(first, CommandConfig::TYPE_CLEANOUT, CommandConfig::CLEAN_RESET));
    const SandboxReply* view = findReply(first, CommandConfig::TYPE_CLEANOUT, CommandConfig::CLEAN_VIEW);
    ASSERT_TRUE(view);
    const CleanViewWire v = readCleanView(*view->body);
    EXPECT_EQ(v.curLayer, 1);
    EXPECT_EQ(v.CleanInfo, 0);
    EXPECT_FALSE(v.isUpdateView) << "a redraw of the open screen";
    const std::vector<SandboxReply> second = ask(sandbox::wire::CLEAN_RESET);
    EXPECT_FALSE(findReply(second, CommandConfig::TYPE_CLEANOUT, CommandConfig::CLEAN_RESET));
    EXPECT_TRUE(findReply(second, CommandConfig::TYPE_TOPOUT, 1)) << "only the wait panel goes";
}

}  // namespace
