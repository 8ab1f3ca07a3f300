// A result whose message still waits in the send queue when the player reconnects is taken back, so that the one
// the fight sends again after the login is the only one that goes out.
#include <gtest/gtest.h>

#include "framework/net/message_hanlder.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/screen/fight_view.h"
#include "platform/clock.h"
#include "platform/timers.h"

namespace {

struct ResultQueue : ::testing::Test {
    FightView& view = FightView::getInstance();
    std::deque<Ref<GBytesArray>>& queue = MessageHanlder::bytesQueue();

    void SetUp() override { MessageHanlder::clearQueue(); }
    void TearDown() override { MessageHanlder::clearQueue(); }
    void send(FightResultRoute route, int result, int wave, int waves) {
        view.curFCounts = wave;
        view.allFCounts = waves;
        FightResultReport report;
        report.route = route;
        report.result = result;
        report.won = result == FightConfig::F_RESULT_SUCCSESS;
        view.sendFightResult(report);
    }
};

TEST_F(ResultQueue, AReconnectTakesBackAFinalResultStillQueued) {
    struct Case {
        FightResultRoute route;
        int result, wave, waves;
    };
    const Case cases[] = {
        {FightResultRoute::Arena, FightConfig::F_RESULT_SUCCSESS, 1, 1},
        {FightResultRoute::Award, FightConfig::F_RESULT_FAIL, 1, 2},
        {FightResultRoute::Award, FightConfig::F_RESULT_SUCCSESS, 2, 2},
        {FightResultRoute::TeamWave, FightConfig::F_RESULT_FAIL, 1, 3},
        {FightResultRoute::TeamWave, FightConfig::F_RESULT_SUCCSESS, 3, 3},
        {FightResultRoute::TeamWave, FightConfig::F_RESULT_SUCCSESS, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "route " << static_cast<int>(c.route) << ", result " << c.result << ", wave "
                                        << c.wave << "/" << c.waves);
        MessageHanlder::clearQueue();
        send(c.route, c.result, c.wave, c.waves);
        ASSERT_EQ(queue.size(), 1u);
        view.dropQueuedResult();
        EXPECT_TRUE(queue.empty());
    }
}

TEST_F(ResultQueue, AResultAlreadyWrittenLeavesTheQueueAlone) {
    send(FightResultRoute::Award, FightConfig::F_RESULT_FAIL, 1, 1);
    ASSERT_EQ(queue.size(), 1u);
    // The queue wrote it (its buffer went back to the pool); another request waits behind.
    Ref<GBytesArray> written = queue.front();
    queue.pop_front();
    written->dispose();
    Ref<GBytesArray> other = takeBytesArray();
    other->writeShort(1);
    MessageHanlder::sendMessage(3, other);
    ASSERT_EQ(queue.size(), 1u);
    view.dropQueuedResult();
    EXPECT_EQ(queue.size(), 1u);
    // Taken back once: a second reconnect finds nothing of it.
    view.dropQueuedResult();
    EXPECT_EQ(queue.size(), 1u);
}

// The fighters' seconds after their releases and the reconnect check are clock timers that never replace each other.
TEST(FightClockTimers, ReleaseSecondsAndTheReconnectCheckRunSideBySide) {
    platform::clock::setManual(1000000);
    FightView& view = FightView::getInstance();
    int releases = 0;
    int checks = 0;
    view.startReleaseTimer(1000, [&] { ++releases; });
    view.startReleaseTimer(1000, [&] { ++releases; });
    view.startRealTimer(3000, [&] { ++checks; });
    platform::clock::advance(1000);
    platform::timers::tick();
    EXPECT_EQ(releases, 2);
    view.startReleaseTimer(1000, [&] { ++releases; });
    platform::clock::advance(2000);
    platform::timers::tick();
    EXPECT_EQ(releases, 3);
    EXPECT_EQ(checks, 1);
    // The fight's end drops what still waits.
    view.startReleaseTimer(1000, [&] { ++releases; });
    view.cancelReleaseTimers();
    platform::clock::advance(1000);
    platform::timers::tick();
    EXPECT_EQ(releases, 3);
}

}  // namespace
