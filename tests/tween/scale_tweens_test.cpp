/*
 * Steps the scaling controllers frame by frame and compares the node's scale with sequences worked
 * out by hand: linear scaling, the click pulse, the board's scale with a bounce, and the staggered
 * pop-in of several elements. At 25 ms a frame a duration of 150 ms is 6 updates, and the end
 * callback comes on the update that writes the final value. Much of the checking is about that
 * order, since callers learn through the callback that the scale is settled.
 */
#include <gtest/gtest.h>

#include <vector>

#include "display/container.h"
#include "display/image.h"
#include "framework/pool/core_pool.h"
#include "framework/tween/average_controller.h"
#include "framework/tween/scale_center_back_controller.h"
#include "framework/tween/scale_center_buff_controller.h"
#include "framework/tween/scale_center_show_controller.h"

namespace {

// Tests that need longer frames change the static clock themselves; SetUp restores 25 ms before
// the next one.
class ScaleTweens : public ::testing::Test {
  protected:
    void SetUp() override { TweenClock::setPassTime(25); }
    Ref<display::Quad> node = makeRef<display::Quad>(10, 10);
};

// startScale() writes the start value, updates 1 to 6 write 1/6 up to 6/6, and a seventh writes
// the exact end and calls back. An eighth must not call back again.
TEST_F(ScaleTweens, LinearScaleShowsStartThenStepsThenExactEndAndCallback) {
    auto tween = CorePool::getInstance().getInstanceFromPool<ScaleCenterController>();
    int called = 0;
    tween->addController(node);
    tween->setOrigitalScale(0, 1, 150, [&] { ++called; });
    tween->startScale();
    EXPECT_EQ(node->scaleX(), 0);
    for (int frame = 1; frame <= 6; ++frame) {
        tween->update();
        EXPECT_NEAR(node->scaleX(), frame / 6.0, 1e-9) << frame;
        EXPECT_EQ(called, 0);
    }
    tween->update();
    EXPECT_EQ(node->scaleX(), 1.0);
    EXPECT_EQ(called, 1);
    tween->update();
    EXPECT_EQ(called, 1) << "a finished tween stays finished";
    tween->dispose();
}

// 20 ms is less than one 25 ms frame, so there are no steps in between: the first update writes 3
// and finishes.
TEST_F(ScaleTweens, LinearUnderOneFrameEndsOnFirstUpdate) {
    ScaleCenterController tween;
    int called = 0;
    tween.addController(node);
    tween.setOrigitalScale(2, 3, 20, [&] { ++called; });
    tween.startScale();
    tween.update();
    EXPECT_EQ(node->scaleX(), 3);
    EXPECT_EQ(called, 1);
}

// 50 ms is two steps of -0.2, so x is at -1.2 after one. Without absY the same negative value on y
// would turn the node upside down; with it y gets 1.2.
TEST_F(ScaleTweens, MirroredTargetGrowsUprightWithAbsY) {
    ScaleCenterController tween;
    tween.absY = true;
    tween.addController(node);
    tween.setOrigitalScale(-1, -1.4, 50);
    tween.startScale();
    tween.update();
    EXPECT_NEAR(node->scaleX(), -1.2, 1e-9);
    EXPECT_NEAR(node->scaleY(), 1.2, 1e-9);
}

// Records the scale after each update, including the one that raises *called, then stops. The
// counter is a pointer because the pulse's callback changes it during the loop; it must be 0 on
// entry, or nothing is recorded.
std::vector<double> runPulse(ScaleCenterBackController& pulse, display::Node& node, int frames, int* called) {
    std::vector<double> seen;
    for (int i = 0; i < frames && *called == 0; ++i) {
        pulse.update();
        seen.push_back(node.scaleX());
    }
    return seen;
}

// Five updates of +0.04 reach 1.20, five of -0.05 go through rest down to 0.95, and the eleventh
// sets exactly 1 and calls back.
TEST_F(ScaleTweens, ClickPulseFollowsTheWorkedSequence) {
    ScaleCenterBackController pulse;
    int called = 0;
    pulse.addController(node);
    pulse.setOrigitalScale(1, 1, [&] { ++called; });
    pulse.startScale();
    std::vector<double> seen = runPulse(pulse, *node, 20, &called);
    std::vector<double> expected = {1.04, 1.08, 1.12, 1.16, 1.20, 1.15, 1.10, 1.05, 1.00, 0.95, 1.0};
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-9) << i;
    EXPECT_EQ(called, 1);
}

// At 50 ms a frame the shrinking step doubles to 0.10 while growth stays 0.04, so the pulse takes
// 9 updates, not 11, and dips lower, to 0.90.
TEST_F(ScaleTweens, PulseShrinksWithTheClockButGrowsPerFrame) {
    TweenClock::setPassTime(50);
    ScaleCenterBackController pulse;
    int called = 0;
    pulse.addController(node);
    pulse.setOrigitalScale(1, 1, [&] { ++called; });
    pulse.startScale();
    std::vector<double> seen = runPulse(pulse, *node, 20, &called);
    std::vector<double> expected = {1.04, 1.08, 1.12, 1.16, 1.20, 1.10, 1.00, 0.90, 1.0};
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-9) << i;
}

// After three updates the node stands at 1.12. Restarting must write the rest scale first, or the
// next update would go on to 1.16.
TEST_F(ScaleTweens, RestartingAPulseBeginsFromRest) {
    ScaleCenterBackController pulse;
    pulse.addController(node);
    pulse.setOrigitalScale();
    pulse.startScale();
    for (int i = 0; i < 3; ++i) pulse.update();
    pulse.startScale();
    EXPECT_EQ(node->scaleX(), 1);
    pulse.update();
    EXPECT_NEAR(node->scaleX(), 1.04, 1e-9);
}

TEST_F(ScaleTweens, BoardShowAndHideFollowTheWorkedFrames) {
    auto buff = CorePool::getInstance().getInstanceFromPool<ScaleCenterBuffController>();
    int called = 0;
    buff->addController(node);
    // No startScale() here: setOrigitalScale() writes the start value itself. The last argument
    // picks the order, true for the scaling and then the bounce, false for the bounce first.
    buff->setOrigitalScale(
        0, 1, 150, [&] { ++called; }, true);
    EXPECT_EQ(node->scaleX(), 0);
    // Six linear steps to 1, three of +0.06 to 1.18, five of -0.04 to 0.98, then exactly 1 with
    // the callback: 15 updates.
    std::vector<double> expected = {1 / 6.0, 2 / 6.0, 3 / 6.0, 4 / 6.0, 5 / 6.0, 1,    1.06, 1.12,
                                    1.18,    1.14,    1.10,    1.06,    1.02,    0.98, 1};
    for (size_t i = 0; i < expected.size(); ++i) {
        buff->update();
        EXPECT_NEAR(node->scaleX(), expected[i], 1e-9) << "frame " << i + 1;
        EXPECT_EQ(called, i + 1 == expected.size() ? 1 : 0) << "frame " << i + 1;
    }

    called = 0;
    node->setScale(1);
    buff->setOrigitalScale(
        1, 0.8, 100, [&] { ++called; }, false);
    // The bounce and its return to 1 take 9 updates, then 100 ms gives four steps of -0.05 to
    // 0.80. The fourteenth update leaves the scale at 0.80 and calls back.
    std::vector<double> hide = {1.06, 1.12, 1.18, 1.14, 1.10, 1.06, 1.02, 0.98, 1, 0.95, 0.90, 0.85, 0.80, 0.80};
    for (size_t i = 0; i < hide.size(); ++i) {
        buff->update();
        EXPECT_NEAR(node->scaleX(), hide[i], 1e-9) << "frame " << i + 1;
        EXPECT_EQ(called, i + 1 == hide.size() ? 1 : 0) << "frame " << i + 1;
    }
    buff->dispose();
}

// Disposing midway must not leave the node at a passing size. In the second part the node's own
// 0.5 has to come back, neither the 1 nor the 0.8 given as the range.
TEST_F(ScaleTweens, DisposingScaleAndBounceLeavesTheRightScale) {
    ScaleCenterBuffController buff;
    buff.addController(node);
    buff.setOrigitalScale(0, 1, 150);
    buff.update();
    buff.dispose();
    EXPECT_EQ(node->scaleX(), 1) << "during the linear part: its end scale";

    ScaleCenterBuffController second;
    node->setScale(0.5);
    second.addController(node);
    second.setOrigitalScale(1, 0.8, 100, nullptr, false);
    second.update();
    second.update();
    second.dispose();
    EXPECT_EQ(node->scaleX(), 0.5) << "during the bounce: its rest";
}

TEST_F(ScaleTweens, StaggeredPopInStartsOnTheWorkedUpdates) {
    auto show = CorePool::getInstance().getInstanceFromPool<ScaleCenterShowController>();
    std::vector<Ref<display::Quad>> items = {makeRef<display::Quad>(1, 1), makeRef<display::Quad>(1, 1),
                                             makeRef<display::Quad>(1, 1)};
    for (auto& item : items) show->addDisplay(item);
    // Adding an element a second time is ignored; counted twice, it would stretch the stagger to
    // four starts.
    show->addDisplay(items[0]);
    EXPECT_EQ(show->elementCount(), 3u);

    // The callbacks read `update` by reference, so it is declared outside the loop, and a start
    // made inside startShow() itself is recorded as 0.
    std::vector<int> starts;
    int update = 0, doneAt = -1;
    show->startShow(
        3, 1, 1000, [&] { doneAt = update; }, true, [&] { starts.push_back(update); });
    EXPECT_TRUE(items[0]->visible());
    EXPECT_FALSE(items[1]->visible());
    for (update = 1; update <= 60; ++update) show->update();
    // A third of 1000 ms is 13.3 updates, and the starts lie 14 whole updates apart. The end comes
    // at 1000 / 25 = 40.
    EXPECT_EQ(starts, (std::vector<int>{0, 14, 28}));
    EXPECT_EQ(doneAt, 40);
    show->dispose();
}

// 300 ms is 12 updates, while ten elements 30 ms apart need more than one update between starts.
// Those still waiting at the end must therefore be started before the done callback, which here
// has to see all 10.
TEST_F(ScaleTweens, StaggeredPopInStartsLateElementsBeforeAllDone) {
    ScaleCenterShowController show;
    std::vector<Ref<display::Quad>> items;
    for (int i = 0; i < 10; ++i) {
        items.push_back(makeRef<display::Quad>(1, 1));
        show.addDisplay(items.back());
    }
    int starts = 0, startsAtDone = -1;
    show.startShow(
        3, 1, 300, [&] { startsAtDone = starts; }, true, [&] { ++starts; });
    for (int i = 0; i < 20; ++i) show.update();
    EXPECT_EQ(startsAtDone, 10);
    for (auto& item : items) EXPECT_TRUE(item->visible());
}

// With no elements, no update would be needed: startShow() calls back before it returns, so a
// caller waiting for the end isn't left hanging.
TEST_F(ScaleTweens, EmptyPopInIsDoneAtOnce) {
    ScaleCenterShowController show;
    int done = 0;
    show.startShow(3, 1, 500, [&] { ++done; });
    EXPECT_EQ(done, 1);
}

}  // namespace
