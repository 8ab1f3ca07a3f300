/*
 * Checks the time side of the platform layer: the clocks, local time, random numbers, timers, the
 * frame pacer and the loop that joins them. Most tests stop the clock, move it by hand and then
 * call tick or runFrame, so due times are exact and nothing waits. Clock, timers, local offset,
 * shared random source and error handler are global state, so tests must put back what would
 * disturb others. Just the frame rate test sleeps on the real clock.
 */
#include "platform/clock.h"
#include "platform/completions.h"
#include "platform/error.h"
#include "platform/frame_pacer.h"
#include "platform/lifetime.h"
#include "platform/loop.h"
#include "platform/timers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>

namespace {

using namespace platform;

class SetClock : public ::testing::Test {
  protected:
    void SetUp() override {
        clock::setManual(1'700'000'000'000);
        // Timers are global, so any left by an earlier test would fire in this one's ticks.
        timers::cancelAll();
    }
    void TearDown() override {
        // Callbacks hold references to the test's local variables, so none may remain to fire
        // after the test has returned.
        timers::cancelAll();
        clock::useSystem();
        setLocalOffsetSeconds(std::nullopt);
    }
};

TEST_F(SetClock, StandsStillUntilAdvancedAndBothClocksMoveTogether) {
    const int64_t mono = clock::monotonicMs();
    EXPECT_EQ(clock::wallMs(), 1'700'000'000'000);
    EXPECT_EQ(clock::wallSeconds(), 1'700'000'000);
    clock::advance(1500);
    EXPECT_EQ(clock::wallMs(), 1'700'000'001'500);
    // Whole seconds are cut, not rounded: 1500 ms later is one second more.
    EXPECT_EQ(clock::wallSeconds(), 1'700'000'001);
    EXPECT_EQ(clock::monotonicMs(), mono + 1500);
    clock::advance(-100);  // time never runs back
    EXPECT_EQ(clock::monotonicMs(), mono + 1500);
    // Setting the wall clock again does not make the monotonic one jump back.
    clock::setManual(0);
    EXPECT_EQ(clock::monotonicMs(), mono + 1500);
}

TEST(LocalTime, FieldsFollowTheOffset) {
    struct Case {
        int64_t wallMs;
        int offset;
        // Year, month from 1, day, hour, minute, second, millisecond, and weekday with Sunday as
        // 0; 1 January 1970 was a Thursday, hence 4.
        LocalTime want;
    } cases[] = {
        {0, 0, {1970, 1, 1, 0, 0, 0, 0, 4}},
        {0, 8 * 3600, {1970, 1, 1, 8, 0, 0, 0, 4}},
        {-1, 0, {1969, 12, 31, 23, 59, 59, 999, 3}},
        // 2024-02-29 03:59:58.250 UTC, a leap day, seen from UTC+8 and UTC-5.
        {1709179198250, 8 * 3600, {2024, 2, 29, 11, 59, 58, 250, 4}},
        {1709179198250, -5 * 3600, {2024, 2, 28, 22, 59, 58, 250, 3}},
        {951782400000, 0, {2000, 2, 29, 0, 0, 0, 0, 2}},
    };
    for (const Case& c : cases) {
        setLocalOffsetSeconds(c.offset);
        // Times before 1970 must round down, not towards zero: -1 ms is 23:59:59.999 of the day
        // before. The offset can also change the date, as with UTC-5, where 03:59 on the 29th is
        // 22:59 on the 28th.
        LocalTime t = localTime(c.wallMs);
        SCOPED_TRACE(c.wallMs);
        EXPECT_EQ(t.year, c.want.year);
        EXPECT_EQ(t.month, c.want.month);
        EXPECT_EQ(t.day, c.want.day);
        EXPECT_EQ(t.hour, c.want.hour);
        EXPECT_EQ(t.minute, c.want.minute);
        EXPECT_EQ(t.second, c.want.second);
        EXPECT_EQ(t.millisecond, c.want.millisecond);
        EXPECT_EQ(t.weekday, c.want.weekday);
    }
    // The offset is global and this test has no fixture to clear it.
    setLocalOffsetSeconds(std::nullopt);
}

TEST(LocalTime, TheMomentOfALocalTimeRoundTripsAndOverflows) {
    setLocalOffsetSeconds(8 * 3600);
    // The inverse of the leap day case above, without its 250 ms, as the function takes whole
    // seconds.
    EXPECT_EQ(wallMsOfLocal(2024, 2, 29, 11, 59, 58), 1709179198000);
    EXPECT_EQ(wallMsOfLocal(1970, 1, 1, 8, 0, 0), 0);
    // 21 o'clock of Dec 31st plus 4 hours is 1 am of the next year; month 13 is next January.
    EXPECT_EQ(wallMsOfLocal(2023, 12, 31, 25, 0, 0), wallMsOfLocal(2024, 1, 1, 1, 0, 0));
    EXPECT_EQ(wallMsOfLocal(2023, 13, 1, 0, 0, 0), wallMsOfLocal(2024, 1, 1, 0, 0, 0));
    setLocalOffsetSeconds(std::nullopt);
}

TEST(Random, ASeedGivesTheSameRunAndValuesStayInRange) {
    Random a(42), b(42), c(43);
    std::vector<uint64_t> runA, runB;
    for (int i = 0; i < 8; ++i) {
        runA.push_back(a.nextU64());
        runB.push_back(b.nextU64());
    }
    EXPECT_EQ(runA, runB);
    EXPECT_NE(runA[0], c.nextU64());

    Random r(7);
    std::set<int64_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const double u = r.unit();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        // Both ends are included, so -2 to 3 gives six values. The fixed seed makes the 2000 draws
        // the same on each run.
        const int64_t v = r.between(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 6u) << "every value of a small range turns up";
    EXPECT_EQ(r.between(5, 5), 5);
    // Reversed bounds give the first argument instead of failing.
    EXPECT_EQ(r.between(5, 1), 5);

    seedRandom(99);
    const uint64_t first = randomSource().nextU64();
    seedRandom(99);
    EXPECT_EQ(randomSource().nextU64(), first);
}

TEST_F(SetClock, TimersFireOnTimeInOrderAndOnlyInsideTick) {
    std::vector<std::string> fired;
    timers::after(100, [&] { fired.push_back("b100"); });
    timers::after(50, [&] { fired.push_back("a50"); });
    timers::after(100, [&] { fired.push_back("c100"); });
    timers::tick();
    EXPECT_TRUE(fired.empty());
    clock::advance(99);
    timers::tick();
    // At 99 ms the first timer is long due and the other two are 1 ms short.
    EXPECT_EQ(fired, (std::vector<std::string>{"a50"}));
    clock::advance(1);
    timers::tick();
    // Timers due at the same moment fire in the order they were set.
    EXPECT_EQ(fired, (std::vector<std::string>{"a50", "b100", "c100"}));
    EXPECT_EQ(timers::count(), 0u);

    // A zero delay still waits for the next tick.
    bool now = false;
    timers::after(0, [&] { now = true; });
    EXPECT_FALSE(now);
    timers::tick();
    EXPECT_TRUE(now);
}

TEST_F(SetClock, RepeatingTimersKeepTheirBeatAndALateFrameGivesOneCall) {
    int calls = 0;
    TimerId id = timers::every(100, [&] { ++calls; });
    for (int i = 0; i < 5; ++i) {
        clock::advance(50);
        timers::tick();
    }
    EXPECT_EQ(calls, 2);  // at 100 and 200
    // The clock now stands at 1250, so the ten beats from 300 to 1200 are overdue, yet the tick
    // makes one call for all of them.
    clock::advance(1000);
    timers::tick();
    EXPECT_EQ(calls, 3);
    clock::advance(100);
    timers::tick();
    EXPECT_EQ(calls, 4);
    timers::cancel(id);
    EXPECT_FALSE(timers::pending(id));
    clock::advance(500);
    timers::tick();
    EXPECT_EQ(calls, 4);
}

TEST_F(SetClock, CallbacksMayCancelThemselvesOthersAndSetNewTimers) {
    std::vector<int> fired;
    TimerId second = 0;
    // Declared before the timer is set so that the callback can capture it by reference; the id is
    // filled in by the time a tick runs the callback.
    TimerId self = 0;
    self = timers::every(10, [&] {
        fired.push_back(1);
        timers::cancel(self);
        // The second timer is due in this same tick, so cancelling has to work on timers whose
        // time has already come.
        timers::cancel(second);
        // A timer set inside a tick waits for the next one even with no delay; otherwise a
        // callback that sets itself again could keep a tick from ending.
        timers::after(0, [&] { fired.push_back(3); });
    });
    second = timers::after(10, [&] { fired.push_back(2); });
    clock::advance(10);
    timers::tick();
    EXPECT_EQ(fired, (std::vector<int>{1})) << "the cancelled one is skipped and the new one waits";
    timers::tick();
    EXPECT_EQ(fired, (std::vector<int>{1, 3}));
    EXPECT_EQ(timers::count(), 0u);
    timers::cancel(12345);  // unknown ids are fine
}

TEST_F(SetClock, ThePacerMeasuresRawElapsedTimeAndDoesNotSleepOnASetClock) {
    FramePacer pacer(60);
    clock::advance(10);
    EXPECT_EQ(pacer.beginFrame(), 10);
    clock::advance(5000);
    // The long gap is reported in full; any limit on it is left to the caller.
    EXPECT_EQ(pacer.beginFrame(), 5000);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i) pacer.waitForNextFrame();
    // Twenty frames at 60 a second would take about 333 ms if the pacer slept, so staying below
    // 100 ms of real time shows that it did not.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
}

TEST(FramePacer, SleepsToTheFrameRate) {
    struct Case {
        int rate;
        int frames;
    } cases[] = {{60, 12}, {40, 8}};
    for (const Case& c : cases) {
        FramePacer pacer(c.rate);
        pacer.waitForNextFrame();  // lines up with the first frame
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < c.frames; ++i) pacer.waitForNextFrame();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // Twelve frames at 60 and eight at 40 both come to 200 ms, so the accepted range is 180 to
        // 300 ms.
        const double want = 1000.0 * c.frames / c.rate;  // 200 ms both
        EXPECT_GT(ms, want * 0.9) << c.rate;
        EXPECT_LT(ms, want * 1.5) << c.rate;
    }
}

TEST_F(SetClock, TheLoopRunsOneFrameInOrderAndHandsOverSeveralCompletions) {
    Loop loop(nullptr, 60);
    std::vector<std::string> order;
    timers::after(0, [&] { order.push_back("timer"); });
    // All five are handed over in a single frame, not one per frame.
    for (int i = 0; i < 5; ++i) postCompletion([&] { order.push_back("completion"); });
    struct Kept {
        std::vector<std::string>* order;
        ~Kept() { order->push_back("released"); }
    };
    loop.onFrame([&](int64_t elapsed) {
        order.push_back("frame " + std::to_string(elapsed));
        // The temporary pointer hands its object to the frame's keep list, which is empty again
        // once runFrame returns.
        keepUntilFrameEnd(std::make_shared<Kept>(&order));
    });
    clock::advance(16);
    loop.runFrame(false);
    EXPECT_EQ(order, (std::vector<std::string>{"timer", "completion", "completion", "completion", "completion",
                                               "completion", "frame 16", "released"}));
    EXPECT_EQ(frameKeepCount(), 0u);
}

TEST_F(SetClock, AGErrorInAFrameIsReportedAndTheLoopGoesOn) {
    std::vector<std::string> reported;
    // The handler writes to a local vector, so the old one must be put back before the test ends.
    ErrorHandler old = setErrorHandler([&](const std::string& m) { reported.push_back(m); });
    Loop loop;
    int frames = 0;
    // Posted before the timer is set but reported after it, because a frame runs timers first,
    // then completions, then the frame callback.
    postCompletion([] { throw GError("bad completion"); });
    timers::after(0, [] { throw GError("bad timer"); });
    loop.onFrame([&](int64_t) {
        ++frames;
        // Thrown in the first frame alone, so a count of 2 shows that the callback is still called
        // after its own error.
        if (frames == 1) throw GError("bad frame");
    });
    loop.runFrame(false);
    loop.runFrame(false);
    setErrorHandler(old);
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(reported, (std::vector<std::string>{"bad timer", "bad completion", "bad frame"}));
}

}  // namespace
