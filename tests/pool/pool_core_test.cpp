#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/pool/core_pool.h"

namespace {

struct Thing : BaseObject {
    bool active = true;
    int value = 0;
    void onDispose() override {
        value = 0;
        active = true;
    }
};

struct Other : BaseObject {
    bool active = true;
    void onDispose() override { active = true; }
};

std::vector<int>* disposeOrder = nullptr;

struct Attack : BaseObject {
    bool active = true;
    int id = 0;
    void onDispose() override {
        if (active) return;  // a second dispose does nothing
        if (disposeOrder) disposeOrder->push_back(id);
        id = 0;
        active = true;
    }
};

// Each test gets a pool of its own: the singleton lives for the whole run, like the program's.
struct Pool : ::testing::Test {
    CorePool pool;
};

TEST_F(Pool, GivingBackAndTakingAgainYieldsTheSameObject) {
    Ref<Thing> first = pool.getInstanceFromPool<Thing>();
    EXPECT_FALSE(first->active);
    first->value = 7;
    Thing* raw = first.get();
    first->dispose();
    EXPECT_TRUE(first->active);
    first.reset();  // the holder drops its reference at once

    Ref<Thing> again = pool.getInstanceFromPool<Thing>();
    EXPECT_EQ(again.get(), raw);
    EXPECT_EQ(again->value, 0);
    Ref<Thing> second = pool.getInstanceFromPool<Thing>();
    EXPECT_NE(second.get(), raw);
    EXPECT_EQ(pool.pooledCount<Thing>(), 2u);
    EXPECT_EQ(pool.pooledCount<Other>(), 0u) << "types have lists of their own";
}

TEST_F(Pool, TakesTheOldestFreeObject) {
    Ref<Thing> a = pool.getInstanceFromPool<Thing>();
    Ref<Thing> b = pool.getInstanceFromPool<Thing>();
    Ref<Thing> c = pool.getInstanceFromPool<Thing>();
    Thing* rawA = a.get();
    c->dispose();
    c.reset();
    a->dispose();
    a.reset();
    EXPECT_EQ(pool.getInstanceFromPool<Thing>().get(), rawA);
}

TEST_F(Pool, SkipsAFreeObjectThatAHolderStillReferences) {
    Ref<Thing> kept = pool.getInstanceFromPool<Thing>();
    kept->dispose();  // given back, but the holder forgot to drop it
    Ref<Thing> next = pool.getInstanceFromPool<Thing>();
    EXPECT_NE(next.get(), kept.get());
    next->value = 5;
    kept->value = 9;  // the stale holder writes only its own object
    EXPECT_EQ(next->value, 5);

    kept.reset();
    EXPECT_EQ(pool.pooledCount<Thing>(), 2u);
    Ref<Thing> third = pool.getInstanceFromPool<Thing>();
    EXPECT_EQ(pool.pooledCount<Thing>(), 2u) << "once released, the first object is reused";
}

TEST_F(Pool, AnObjectMadeDirectlyStaysOutsideThePool) {
    Ref<Thing> direct = makeRef<Thing>();
    EXPECT_TRUE(direct->active);
    direct->dispose();
    EXPECT_EQ(pool.pooledCount<Thing>(), 0u);
    EXPECT_NE(pool.getInstanceFromPool<Thing>().get(), direct.get());
}

TEST_F(Pool, DisposePoolForgetsFreeObjectsAndKeepsTakenOnes) {
    Ref<Thing> taken = pool.getInstanceFromPool<Thing>();
    Ref<Thing> freed = pool.getInstanceFromPool<Thing>();
    Ref<Other> otherFree = pool.getInstanceFromPool<Other>();
    Handle<Thing> takenHandle(taken);
    Handle<Thing> timerHandle(freed);  // a timer bound to the object before it was given back
    std::weak_ptr<Thing> freedWeak = freed;
    freed->dispose();
    freed.reset();
    otherFree->dispose();
    otherFree.reset();

    pool.disposePool();
    EXPECT_EQ(pool.pooledCount<Thing>(), 1u);
    EXPECT_EQ(pool.pooledCount<Other>(), 0u);
    EXPECT_TRUE(freedWeak.expired()) << "a forgotten object nobody holds is destroyed";
    EXPECT_FALSE(timerHandle);
    EXPECT_TRUE(takenHandle);

    Ref<Thing> made = pool.getInstanceFromPool<Thing>();
    EXPECT_NE(made.get(), taken.get());
    EXPECT_EQ(pool.pooledCount<Thing>(), 2u);
}

TEST_F(Pool, DisposePoolLeavesAnObjectARegistryStillHoldsAlive) {
    Ref<Thing> obj = pool.getInstanceFromPool<Thing>();
    Handle<Thing> handle(obj);
    obj->dispose();
    std::vector<Ref<Thing>> registry{obj};  // a registry that kept its Ref past the dispose
    obj.reset();

    pool.disposePool();
    EXPECT_EQ(pool.pooledCount<Thing>(), 0u);
    EXPECT_FALSE(handle) << "the use ended with the dispose";
    registry.front()->value = 3;  // still valid memory for the registry (the sanitizer run checks this)
    registry.clear();
}

TEST_F(Pool, AttackListIsTakenFromItsEnd) {
    pool.initAttackPool<Attack>();
    ASSERT_EQ(pool.attackCount(), 200u);
    // Takes walk from the end: the records come out last made first.
    std::vector<Ref<Attack>> held;
    for (int i = 0; i < 200; ++i) held.push_back(pool.getAttackFromPool<Attack>());
    EXPECT_EQ(pool.attackCount(), 200u);
    Ref<Attack> lastMade = held.front();
    Ref<Attack> firstMade = held.back();
    held.clear();
    EXPECT_NE(lastMade, firstMade);

    // Only the first and the last record free: the last one is handed out.
    for (const Ref<Attack>& r : {firstMade, lastMade}) r->dispose();
    Attack* expected = lastMade.get();
    firstMade.reset();
    lastMade.reset();
    EXPECT_EQ(pool.getAttackFromPool<Attack>().get(), expected);
    EXPECT_EQ(pool.attackCount(), 200u);
}

TEST_F(Pool, InitAttackPoolFillsOnlyAnEmptyListAndDisposeAttackEmptiesIt) {
    Ref<Attack> one = pool.getAttackFromPool<Attack>();
    pool.initAttackPool<Attack>();
    EXPECT_EQ(pool.attackCount(), 1u);

    std::vector<int> order;
    disposeOrder = &order;
    one->id = 1;
    Ref<Attack> two = pool.getAttackFromPool<Attack>();
    two->id = 2;
    pool.disposeAttack();
    disposeOrder = nullptr;
    EXPECT_EQ(order, (std::vector<int>{2, 1})) << "last to first";
    EXPECT_TRUE(one->active);
    EXPECT_EQ(pool.attackCount(), 0u);
    pool.initAttackPool<Attack>();
    EXPECT_EQ(pool.attackCount(), 200u);
}

TEST(PoolSingleton, IsOneInstance) {
    EXPECT_EQ(&CorePool::getInstance(), &CorePool::getInstance());
}

}  // namespace
