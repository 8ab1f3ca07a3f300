/*
 * Checks the countdown triggers that TimeManager keeps in one static list. A trigger is taken from
 * the pool, given a time and a callback, and registered; each update subtracts the passed
 * milliseconds, and a trigger whose time runs out calls back and returns to the pool. The list
 * outlives a test, so the fixture empties it afterwards.
 */
#include "framework/screens/time_trigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/pool/core_pool.h"

namespace {

struct Triggers : ::testing::Test {
    void TearDown() override {
        while (!TimeManager::tiggers().empty()) TimeManager::removeTrigger(TimeManager::tiggers().front().get());
    }
    // The returned reference lets a test look at the trigger after it has fired and left the list.
    Ref<TimeTrigger> arm(int ms, int id, std::function<void()> fn) {
        auto t = CorePool::getInstance().getInstanceFromPool<TimeTrigger>();
        t->init(ms, id, std::move(fn));
        EXPECT_TRUE(TimeManager::addTrigger(t));
        return t;
    }
};

TEST_F(Triggers, FiresWhenTheSummedTimeReachesZeroThenGoesBackToThePool) {
    int fired = 0;
    auto t = arm(1500, TimeManager::TRIGGER_ID8, [&] { ++fired; });
    TimeManager::update(700);
    TimeManager::update(799);
    // 700 + 799 leaves 1 ms of the 1500. The trigger fires on reaching exactly 0, not on passing
    // below it.
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(TimeManager::getTriggerTimeByID(TimeManager::TRIGGER_ID8), 1);
    TimeManager::update(1);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(t->active);
    EXPECT_EQ(t->id, -1);
    EXPECT_EQ(TimeManager::getTriggerTimeByID(TimeManager::TRIGGER_ID8), TimeManager::VALID_VALUE);
    TimeManager::update(5000);
    EXPECT_EQ(fired, 1);
}

TEST_F(Triggers, OneLongGapFiresEveryCoveredTriggerInRegistrationOrder) {
    std::vector<std::string> order;
    // The order of firing follows registration, not the due time: c with 3000 ms comes before a
    // with 100. The one of 9000 ms stays with 5000 left.
    arm(3000, 3, [&] { order.push_back("c"); });
    arm(100, 1, [&] { order.push_back("a"); });
    arm(9000, 2, [&] { order.push_back("late"); });
    arm(2000, 4, [&] { order.push_back("b"); });
    TimeManager::update(4000);
    EXPECT_EQ(order, (std::vector<std::string>{"c", "a", "b"}));
    ASSERT_EQ(TimeManager::tiggers().size(), 1u);
    EXPECT_EQ(TimeManager::getTriggerTimeByID(2), 5000);
}

TEST_F(Triggers, PausedTriggerKeepsItsTimeAndOneWithoutCallbackCountsBelowZero) {
    auto paused = arm(500, 5, [] {});
    paused->pause(true);
    // Without a callback nothing ends the trigger at zero: it stays in the list and 200 - 300
    // gives -100, so a negative time can be a real reading.
    arm(200, 6, nullptr);
    TimeManager::update(300);
    EXPECT_EQ(TimeManager::getTriggerTimeByID(5), 500);
    EXPECT_EQ(TimeManager::getTriggerTimeByID(6), -100);
    paused->pause(false);
    TimeManager::update(300);
    EXPECT_EQ(TimeManager::getTriggerTimeByID(5), 200);
}

TEST_F(Triggers, AddingTwiceIsRefusedAndRemovalIsByIdentity) {
    auto t = arm(100, 7, [] {});
    EXPECT_FALSE(TimeManager::addTrigger(t));
    EXPECT_EQ(TimeManager::tiggers().size(), 1u);
    EXPECT_TRUE(TimeManager::removeTrigger(t.get()));
    EXPECT_FALSE(TimeManager::removeTrigger(t.get()));
    EXPECT_FALSE(t->active) << "removeTrigger does not dispose";
    EXPECT_FALSE(TimeManager::removeTriggerByID(7));
}

TEST_F(Triggers, ArmingAFixedIdTwiceLeavesOneTriggerWithTheSecondValue) {
    EXPECT_TRUE(TimeManager::armSeconds(TimeManager::TRIGGER_ID8, 30, [] {}));
    // Arming an id that is already in the list replaces its trigger. The value is in seconds, so
    // 12 reads back as 12000 ms, and 0 seconds is refused and registers nothing.
    EXPECT_TRUE(TimeManager::armSeconds(TimeManager::TRIGGER_ID8, 12, [] {}));
    EXPECT_EQ(TimeManager::tiggers().size(), 1u);
    EXPECT_EQ(TimeManager::getTriggerTimeByID(TimeManager::TRIGGER_ID8), 12000);
    EXPECT_FALSE(TimeManager::armSeconds(TimeManager::TRIGGER_ID9, 0, [] {}));
    EXPECT_EQ(TimeManager::getTriggerTimeByID(TimeManager::TRIGGER_ID9), TimeManager::VALID_VALUE);
}

TEST_F(Triggers, CallbacksMayReArmTheirOwnIdAndNewcomersRunInTheSameWalk) {
    int rearmed = 0, newcomer = 0;
    arm(100, 9, [&] {
        // The new trigger joins the list during the walk and loses the same 100 ms: 2000 becomes
        // 1900. It shares the id of the trigger that is just ending, so that one must be removed
        // by identity, or its successor would go with it.
        TimeManager::armSeconds(9, 2, [&] { ++rearmed; });
        auto extra = CorePool::getInstance().getInstanceFromPool<TimeTrigger>();
        extra->start(-1, [&] { ++newcomer; });
    });
    TimeManager::update(100);
    EXPECT_EQ(newcomer, 1);
    // The re-armed trigger survives its predecessor's end, and was already reached by this walk.
    EXPECT_EQ(TimeManager::getTriggerTimeByID(9), 1900);
    TimeManager::update(1900);
    EXPECT_EQ(rearmed, 1);
    EXPECT_TRUE(TimeManager::tiggers().empty());
}

TEST_F(Triggers, StopEndsAnAnonymousTriggerEarly) {
    int fired = 0;
    auto t = CorePool::getInstance().getInstanceFromPool<TimeTrigger>();
    t->start(50, [&] { ++fired; });
    EXPECT_EQ(t->id, TimeManager::VALID_VALUE);
    // Unlike removeTrigger, this also hands the trigger back to the pool, and it does so without
    // calling back.
    t->stop();
    TimeManager::update(100);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(t->active);
}

}  // namespace
