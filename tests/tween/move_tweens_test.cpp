/*
 * Drives the position, fade, pulse and tint controllers by hand, one update() per simulated frame,
 * and checks what they write to a display node. No real time passes: the frame length comes from
 * TweenClock, so a duration becomes a number of updates, 100 ms at 25 ms a frame being 4.
 * Controllers are either locals or taken from CorePool, and for the pooled ones the tests also
 * check when they become free again.
 */
#include <gtest/gtest.h>

#include "display/container.h"
#include "display/image.h"
#include "framework/pool/core_pool.h"
#include "framework/tween/alpha_controller.h"
#include "framework/tween/color_controller.h"
#include "framework/tween/move_and_back_controller.h"
#include "framework/tween/move_controller.h"

namespace {

// The frame length is static state that some tests change to 16, 50 or 200 ms, so SetUp puts it
// back to 25 before each test; the update counts below depend on it.
class MoveTweens : public ::testing::Test {
  protected:
    void SetUp() override { TweenClock::setPassTime(25); }
    void TearDown() override { releaseFrameKeeps(); }
    Ref<display::Quad> node = makeRef<display::Quad>(10, 10);
};

// Returns the 1-based number of the update after which the tween is finished, or -1 if the limit
// runs out. `active` reads the other way round from its name: true means the controller is done
// and free for reuse, false that it is still running.
int updatesUntilDone(BaseController& tween, int limit = 100) {
    for (int i = 1; i <= limit; ++i) {
        tween.update();
        if (tween.active) return i;
    }
    return -1;
}

// The total is counts + 1 + 11 updates: 6 + 12 = 18 in the first case, 3 + 12 = 15 in the second.
TEST_F(MoveTweens, SlideWithBounceTakesCountsPlusTwelveUpdates) {
    struct Case {
        double lastFrameMs;
        // 150 ms takes 6 updates although the last frame was 16 ms, as 150 / 25 = 6: the short
        // frame counts as 25 ms. A 50 ms frame counts in full, 150 / 50 = 3.
        int moving;
    } cases[] = {{16, 6}, {50, 3}};
    for (const Case& c : cases) {
        TweenClock::setPassTime(c.lastFrameMs);
        auto move = CorePool::getInstance().getInstanceFromPool<MoveController>();
        node->setPosition(0, 0);
        move->isAlpha = false;
        move->addMoveController(node, 120, 60, 150);
        EXPECT_EQ(move->counts, c.moving);
        for (int i = 0; i < c.moving; ++i) move->update();
        EXPECT_NEAR(node->x(), 120, 1e-9);
        move->update();
        EXPECT_NEAR(node->x(), 120 - 14, 1e-9) << "the arrival frame starts the bounce path";
        // The end position is compared exactly, without a tolerance, so the last update has to
        // write the target itself and leave no rounding from the steps.
        EXPECT_EQ(updatesUntilDone(*move), 11);
        EXPECT_EQ(node->x(), 120);
        EXPECT_EQ(node->y(), 60);
    }
}

// With the bounce off, 100 ms is 4 moving updates and a fifth that finishes. The flag starts at
// the opposite of the expected value each time, so a callback that never ran would fail the test
// too.
TEST_F(MoveTweens, PlainMoveCallsBackAfterReturningToThePoolAndMoveScaleBefore) {
    auto move = CorePool::getInstance().getInstanceFromPool<MoveController>();
    bool freeInCallback = false;
    move->isBuff = false;
    move->addMoveController(node, 50, 0, 100, [&] { freeInCallback = move->active; });
    EXPECT_EQ(updatesUntilDone(*move), 5);
    EXPECT_TRUE(freeInCallback);

    auto moveScale = CorePool::getInstance().getInstanceFromPool<MoveScaleController>();
    freeInCallback = true;
    moveScale->addMoveChangeController(node, 0, 0, 100, 2, 2, [&] { freeInCallback = moveScale->active; });
    EXPECT_EQ(updatesUntilDone(*moveScale), 5);
    EXPECT_FALSE(freeInCallback);
    EXPECT_EQ(node->scaleX(), 2);
}

// 200 ms gives 8 steps of (1 - 0.2) / 8 = 0.1, but the finishing ninth update also takes a step: 1
// - 9 * 0.1 = 0.1, not the 0.2 asked for.
TEST_F(MoveTweens, FadeOutEndsOneStepBelowItsTarget) {
    MoveController move;
    move.isBuff = false;
    node->setAlpha(1);
    move.falpha = 1;
    move.talpha = 0.2;
    move.addMoveController(node, 10, 0, 200);
    ASSERT_EQ(move.counts, 8);
    for (int i = 0; i < 9; ++i) move.update();
    EXPECT_NEAR(node->alpha(), 0.1, 1e-9);
}

// A second call for the node already being moved is ignored, new target and duration included; the
// first move keeps its 100.
TEST_F(MoveTweens, AttachingTheSameTargetAgainChangesNothing) {
    MoveController move;
    move.addMoveController(node, 100, 0, 100);
    move.update();
    int counts = move.counts;
    move.addMoveController(node, 500, 0, 1000);
    EXPECT_EQ(move.counts, counts);
    EXPECT_EQ(move.tox, 100);
}

TEST_F(MoveTweens, MoveOfADisposedTargetEndsItself) {
    auto move = CorePool::getInstance().getInstanceFromPool<MoveController>();
    move->addMoveController(node, 100, 0, 100);
    node->dispose();
    move->update();
    EXPECT_TRUE(move->active);
}

// The phase is used before it advances, so the first update writes sin(0), the middle, and the
// second sin(0.2). Each controller here drives a different property of the one node, so they don't
// disturb each other.
TEST_F(MoveTweens, PulsesWriteTheMiddleValueFirst) {
    AlphaController pulse;
    pulse.addScaleController(node);
    pulse.update();
    EXPECT_EQ(node->scaleX(), 1);
    pulse.update();
    EXPECT_NEAR(node->scaleX(), 1 + std::sin(0.2) * 0.1, 1e-12);

    AlphaController fade;
    fade.addAlphaController(node);
    fade.update();
    EXPECT_EQ(node->alpha(), 0.5);

    // With frames twice as long the float's phase advances 0.4 per update, while the sway below
    // still advances 0.2.
    TweenClock::setPassTime(50);
    AlphaController floatY;
    floatY.addFloatYController(node, 60);
    floatY.update();
    floatY.update();
    EXPECT_NEAR(node->y(), 60 + std::sin(0.4) * 6, 1e-12) << "the float follows the clock";

    MoveXOrYController sway;
    sway.addMoveXController(node, 10);
    sway.update();
    sway.update();
    EXPECT_NEAR(node->x(), 10 + std::sin(0.2) * 6, 1e-12) << "the sway advances once per frame";
}

TEST_F(MoveTweens, TintReachesImagesDepthFirstAndRemovalRestoresEveryOne) {
    auto figure = makeRef<display::Container>();
    auto arm = makeRef<display::Container>();
    auto head = makeRef<display::Image>();
    auto hand = makeRef<display::Image>();
    auto plain = makeRef<display::Quad>(1, 1);
    figure->addChild(head);
    figure->addChild(arm);
    figure->addChild(plain);
    arm->addChild(hand);

    ColorController tint;
    tint.addController(figure);
    tint.addIceBuff();
    EXPECT_EQ(tint.states, ColorController::ICE_EFFECT);
    EXPECT_EQ(head->color(), ColorController::ICE_VALUE);
    EXPECT_EQ(hand->color(), ColorController::ICE_VALUE);
    EXPECT_EQ(plain->color(), 0xFFFFFFu) << "only images are tinted";
    // Repeating the buff raises the count to 4 with just two images in the figure, so
    // tintedCount() is not the number of tinted images.
    tint.addIceBuff();
    EXPECT_EQ(tint.tintedCount(), 4u);

    // Once detached, the hand can't be found by walking the figure, so removal must go by what was
    // recorded when tinting. Removing the poison buff clears the ice tint as well.
    arm->removeChild(hand.get());
    tint.removePoisonBuff();
    EXPECT_EQ(head->color(), 0xFFFFFFu);
    EXPECT_EQ(hand->color(), 0xFFFFFFu) << "also an image that left the figure";
    EXPECT_EQ(tint.tintedCount(), 0u);
}

TEST_F(MoveTweens, EasedSlideArrivesAndHidesOutsideTheFadeBoxAtOnce) {
    MoveAndBackController slide;
    node->setPosition(700, 500);
    slide.addController(node, -657, 0, MoveAndBackController::KEEP_PLACE, MoveAndBackController::KEEP_PLACE, 907, 590);
    EXPECT_EQ(node->alpha(), 0);
    slide.show();
    int frames = 0;
    // State 3 is fully shown and 0 fully hidden. The cap of 50 keeps a slide that never arrives
    // from hanging the test.
    while (slide.getShowState() != 3 && frames < 50) {
        slide.update();
        ++frames;
    }
    EXPECT_LE(frames, 13);
    EXPECT_EQ(node->x(), 43);
    EXPECT_EQ(node->alpha(), 1);

    MoveAndBackController outside;
    // The node slides from 1000 to 700, both beyond the box's width of 500. Hiding makes it
    // invisible on the first update, yet the slide still has to run back to 1000 before the state
    // becomes 0.
    node->setPosition(1000, 0);
    outside.addController(node, -300, 0, MoveAndBackController::KEEP_PLACE, MoveAndBackController::KEEP_PLACE, 500,
                          590);
    outside.show();
    for (int i = 0; i < 30; ++i) outside.update();
    outside.hide();
    outside.update();
    EXPECT_FALSE(node->visible()) << "hiding outside the box hides at once";
    for (int i = 0; i < 30 && outside.getShowState() != 0; ++i) outside.update();
    EXPECT_EQ(outside.getShowState(), 0);
    EXPECT_EQ(node->x(), 1000);
}

// One 200 ms frame must land exactly on 100 - 100 = 0 and not pass it; the shown state is checked
// after one more update.
TEST_F(MoveTweens, EasedSlideOnLongFramesDoesNotOvershoot) {
    TweenClock::setPassTime(200);
    MoveAndBackController slide;
    node->setPosition(100, 0);
    slide.addController(node, -100, 0);
    slide.show();
    slide.update();
    EXPECT_EQ(node->x(), 0);
    slide.update();
    EXPECT_EQ(slide.getShowState(), 3);
}

}  // namespace
