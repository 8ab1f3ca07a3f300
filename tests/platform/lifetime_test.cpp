/*
 * Checks how handles, guarded callbacks and frame keeps follow an object through dispose, reuse
 * and release. Counter makes disposal visible by resetting its value and counting the calls.
 */
#include "platform/lifetime.h"

#include <gtest/gtest.h>

namespace {

struct Counter : BaseObject {
    int value = 0;
    int disposals = 0;
    void onDispose() override {
        value = 0;
        ++disposals;
    }
};

TEST(Lifetime, HandleEmptiesAtDisposeAndStaysEmptyForTheNextUse) {
    auto obj = makeRef<Counter>();
    Handle<Counter> first(obj);
    ASSERT_TRUE(first);
    obj->dispose();
    EXPECT_FALSE(first);
    // The same object taken again: the old handle must not see the new use.
    Handle<Counter> second(obj);
    EXPECT_TRUE(second);
    EXPECT_FALSE(first);
    obj->dispose();
    obj->dispose();  // twice is allowed
    // One call came before the reuse and two after it. onDispose runs on every dispose(), so
    // overrides must tolerate being called again.
    EXPECT_EQ(obj->disposals, 3);
    EXPECT_FALSE(second);
}

TEST(Lifetime, HandleOfAFreedObjectIsEmpty) {
    Handle<Counter> handle;
    {
        auto obj = makeRef<Counter>();
        handle = Handle<Counter>(obj.get());
        EXPECT_TRUE(handle);
    }
    EXPECT_FALSE(handle);
    Counter onStack;
    EXPECT_FALSE(Handle<Counter>(&onStack)) << "an object outside a Ref has no handle";
}

TEST(Lifetime, GuardedCallbackDoesNothingAfterDispose) {
    auto obj = makeRef<Counter>();
    auto add = guarded(Handle<Counter>(obj), [](Counter& c, int n) { c.value += n; });
    add(2);
    EXPECT_EQ(obj->value, 2);
    obj->dispose();
    add(5);
    // Zero is what onDispose left behind; 5 would mean that the callback had still run.
    EXPECT_EQ(obj->value, 0);
}

TEST(Lifetime, FrameKeepsHoldUntilReleased) {
    std::weak_ptr<Counter> weak;
    {
        auto obj = makeRef<Counter>();
        weak = obj;
        // The local reference ends with the block, so from there on only the frame keep holds the
        // object; the weak pointer watches without owning.
        keepUntilFrameEnd(obj);
    }
    EXPECT_FALSE(weak.expired());
    releaseFrameKeeps();
    EXPECT_TRUE(weak.expired());
}

}  // namespace
