// The fight timers and the wave store.
#include "game/fight/engine/fight_counts_manager.h"
#include "game/fight/engine/fight_records.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/timer_back.h"

#include <gtest/gtest.h>

namespace {

// Counts the updates until a timer fires. The limit of 1000 turns a timer that never fires into a
// failed comparison instead of an endless loop.
int stepsUntilFired(int ms) {
    bool fired = false;
    Ref<TimerBack> t = makeRef<TimerBack>();
    t->start(ms, [&] { fired = true; });
    int n = 0;
    while (!fired && n < 1000) {
        TimerBack::updateTimers();
        ++n;
    }
    return n;
}

// A step is 25 ms and a started step counts in full: 2000 / 25 is 80, and 30 ms needs 2. Even 0 ms
// waits for the next update and does not fire inside start.
TEST(FightTimer, FiresInTheStepOfItsTime) {
    EXPECT_EQ(stepsUntilFired(2000), 80);
    EXPECT_EQ(stepsUntilFired(0), 1);
    EXPECT_EQ(stepsUntilFired(30), 2);
    EXPECT_TRUE(TimerBack::timers.empty());
}

// One step leaves 75 ms of the 100. The fifty updates while held take nothing off, so three more
// steps are needed after the timer resumes.
TEST(FightTimer, AHeldTimerResumesWithTheTimeItHadLeft) {
    int fired = 0;
    Ref<TimerBack> t = makeRef<TimerBack>();
    t->start(100, [&] { ++fired; });
    TimerBack::updateTimers();
    t->setRun(false);
    for (int i = 0; i < 50; ++i) TimerBack::updateTimers();
    EXPECT_EQ(fired, 0);
    t->setRun(true);
    TimerBack::updateTimers();
    TimerBack::updateTimers();
    EXPECT_EQ(fired, 0);
    TimerBack::updateTimers();
    EXPECT_EQ(fired, 1);
}

// The first two timers leave the list while it is being walked. If that made the walk skip the
// third, it would miss the first step and fire in step 3 instead of step 2.
TEST(FightTimer, TimersFiringTogetherDoNotMakeTheNextMissItsStep) {
    std::vector<int> order;
    Ref<TimerBack> a = makeRef<TimerBack>();
    Ref<TimerBack> b = makeRef<TimerBack>();
    Ref<TimerBack> c = makeRef<TimerBack>();
    a->start(25, [&] { order.push_back(1); });
    b->start(25, [&] { order.push_back(2); });
    c->start(50, [&] { order.push_back(3); });
    TimerBack::updateTimers();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    TimerBack::updateTimers();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// The timer is taken off the list after its callback returns, which undoes the inner start. A
// repeating action therefore cannot be built by restarting the same timer from its own callback.
TEST(FightTimer, ARestartInsideItsCallbackHasNoLastingEffect) {
    int fired = 0;
    Ref<TimerBack> t = makeRef<TimerBack>();
    t->start(25, [&] {
        ++fired;
        t->start(25, [&] { ++fired; });
    });
    for (int i = 0; i < 5; ++i) TimerBack::updateTimers();
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(TimerBack::timers.empty());
}

TEST(FightTimer, APooledTimerIsFreeAfterItFiredAndStopAllDropsTheRest) {
    int fired = 0;
    TimerBack::startPooled(25, [&] { ++fired; });
    TimerBack::startPooled(5000, [&] { ++fired; });
    ASSERT_EQ(TimerBack::timers.size(), 2u);
    // Keeps the timer reachable after stopAll has emptied the list, so its active flag can show
    // that it is free again.
    Ref<TimerBack> second = TimerBack::timers[1];
    TimerBack::updateTimers();
    EXPECT_EQ(fired, 1);
    TimerBack::stopAll();
    EXPECT_TRUE(TimerBack::timers.empty());
    EXPECT_TRUE(second->active);
    // 300 steps are 7500 ms, well past the 5000 ms of the stopped timer.
    for (int i = 0; i < 300; ++i) TimerBack::updateTimers();
    EXPECT_EQ(fired, 1);
}

// A wave is stored as the index just past its last record, and it begins where the previous one
// ended. The totals 2, 2, 5 make wave 2 the empty range from 2 to 2, and wave 3 the records at 2
// to 4.
TEST(WaveStore, WavesAreRangesOfTheStore) {
    FightCountsManager& store = FightCountsManager::getInstance();
    std::vector<Ref<IntelligentPojo>> made;
    for (int count : {2, 0, 3}) {
        for (int i = 0; i < count; ++i) {
            made.push_back(takeRecord<IntelligentPojo>());
            made.back()->code = static_cast<int>(made.size());
            store.addPojo(made.back());
        }
        store.setEveryIndex(static_cast<int>(made.size()));
    }
    EXPECT_EQ(store.everyCountsIndex, (std::vector<int>{2, 2, 5}));
    auto codes = [&](int wave) {
        std::vector<Ref<IntelligentPojo>> out;
        store.getCountMonsterPojos(wave, out);
        std::vector<int> c;
        for (auto& p : out) c.push_back(p->code);
        return c;
    };
    // Wave numbers start at 1, so 0 is as unknown as 4, and both give an empty list.
    EXPECT_EQ(codes(1), (std::vector<int>{1, 2}));
    EXPECT_TRUE(codes(2).empty());
    EXPECT_EQ(codes(3), (std::vector<int>{3, 4, 5}));
    // Wave numbers from the wire that were never stored.
    EXPECT_TRUE(codes(0).empty());
    EXPECT_TRUE(codes(4).empty());
    // The store is a singleton, so its records are handed back here; active being true marks a
    // record as free for reuse.
    store.dispose();
    EXPECT_TRUE(store.getPojos().empty());
    EXPECT_TRUE(made.front()->active);
}

}  // namespace
