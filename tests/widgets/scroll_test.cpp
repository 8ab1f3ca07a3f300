/*
 * Steps the two scroll widgets by hand: the fixture's touch calls stand in for a finger and each
 * update() for one frame, so positions can be compared as exact numbers. The usual order is init()
 * with the content and the stage, then the content's length, then touches. From there a drag moves
 * the content, the release leaves inertia, and update() spends that inertia and pulls an overrun
 * back to its bound. The vertical offset() is the content's y with the sign turned: 250 means the
 * content stands at -250.
 */
#include <gtest/gtest.h>

#include "display/image.h"
#include "framework/widgets/scroll_controller.h"
#include "util_widget_fixture.h"

namespace {

struct Scroll : widgettest::WidgetTest {
    Ref<GSprite> content = CorePool::getInstance().getInstanceFromPool<GSprite>();
    Ref<ScrollController> area = CorePool::getInstance().getInstanceFromPool<ScrollController>();

    // A 400 high view at (100, 100) over content of the given height.
    void build(int contentHeight) {
        area->init(content, 300, 400, stage.get());
        area->setPosition(100, 100);
        stage->addChild(area);
        // The view is 400 high, so content of 1000 rests at offsets from 0 to 600; anything beyond
        // either end springs back.
        area->setScrollContainerH(contentHeight);
    }
    std::vector<double> coast(int frames) {
        std::vector<double> offsets;
        for (int i = 0; i < frames; ++i) {
            area->update();
            offsets.push_back(area->offset());
        }
        return offsets;
    }
    void TearDown() override {
        area->dispose();
        content->dispose();
        widgettest::WidgetTest::TearDown();
    }
};

TEST_F(Scroll, AShortMoveIsATap) {
    build(1000);
    press(200, 300);
    // 30 points stay under the drag threshold, while the 50 of the next test pass it.
    move(200, 330);
    EXPECT_FALSE(area->isMoving());
    release(200, 330);
    area->update();
    EXPECT_FALSE(area->isMoving());
    EXPECT_EQ(area->offset(), 0);
}

TEST_F(Scroll, TheContentFollowsTheWholeMoveOnceTheThresholdIsPassed) {
    build(1000);
    area->setContentY(300);
    press(200, 200);  // y 100 in the area
    move(200, 250);
    EXPECT_TRUE(area->isMoving());
    // 300 minus the whole 50: the part of the move spent on reaching the threshold is not lost.
    EXPECT_EQ(area->offset(), 250);
    EXPECT_EQ(content->y(), -250);
    // A flick: the last move's distance becomes the inertia, in the finger's direction.
    release(200, 250);
    EXPECT_EQ(area->inertiaY, 50);
    area->update();
    EXPECT_EQ(area->offset(), 200);
    EXPECT_TRUE(area->isMoving());
    for (int i = 0; i < 100; ++i) area->update();
    EXPECT_FALSE(area->isMoving());
    EXPECT_EQ(area->offset(), 0);  // it coasted past the top and sprang back
}

TEST_F(Scroll, PulledPastTheTopItSpringsBack) {
    build(1000);
    area->setContentY(-50);
    // Each step keeps four fifths of the overrun and drops the fraction towards zero: -32 gives
    // -25.6, so -25. The dropping also ends the spring, as -1 gives -0.8 and so 0.
    EXPECT_EQ(coast(14), (std::vector<double>{-40, -32, -25, -20, -16, -12, -9, -7, -5, -4, -3, -2, -1, 0}));
}

TEST_F(Scroll, PastTheEndItSpringsBackToTheLastOffset) {
    build(1000);
    area->setContentY(700);
    // Here the overrun shrinks by a tenth a step, again with the fraction dropped: 100, 90, 81,
    // then 72.9 cut to 72. That is slower than at the top and takes 28 steps to reach 0.
    std::vector<double> offsets = coast(28);
    EXPECT_EQ(std::vector<double>(offsets.begin(), offsets.begin() + 3), (std::vector<double>{690, 681, 672}));
    EXPECT_EQ(offsets[26], 601);
    EXPECT_EQ(offsets[27], 600);
}

TEST_F(Scroll, TheThumbShowsTheShareOfTheContent) {
    build(1000);
    EXPECT_TRUE(area->scrollBar->visible());
    area->setContentY(600);
    // 600 of 1000 points lie above the view, and the same share of the 400 high view is 240.
    EXPECT_EQ(area->scrollBar->y(), 240);
    // No bar when the content fits, and it returns to 0 after a drag.
    area->setScrollContainerH(0);
    EXPECT_EQ(area->scrollListHeight, 400);
    EXPECT_FALSE(area->scrollBar->visible());
    area->setContentY(0);
    press(200, 200);
    move(200, 100);
    release(200, 100);
    for (int i = 0; i < 60; ++i) area->update();
    EXPECT_EQ(area->offset(), 0);
}

// At set-up the owner measures its still empty content; what the content holds is measured through its clip window,
// so only the height the owner gives later shows a bar.
TEST_F(Scroll, UpdateScrollTakesTheContentsMeasuredHeight) {
    area->init(content, 300, 400, stage.get());
    area->updateScroll();
    // updateScroll() stores the measured height as it is, here 0 and later 250, where
    // setScrollContainerH(0) raises it to the view's 400.
    EXPECT_EQ(area->scrollListHeight, 0);
    EXPECT_FALSE(area->scrollBar->visible());
    content->addChild(makeRef<display::Quad>(300, 250, 0x336699));
    area->updateScroll();
    EXPECT_EQ(area->scrollListHeight, 250);
    content->addChild(makeRef<display::Quad>(300, 1000, 0x336699));
    area->updateScroll();
    EXPECT_EQ(area->scrollListHeight, 400) << "measured through the view's window";
    EXPECT_FALSE(area->scrollBar->visible());
    area->setScrollContainerH(1000);
    EXPECT_TRUE(area->scrollBar->visible());
}

TEST_F(Scroll, RowsTellATapFromADrag) {
    build(1000);
    int fired = 0;
    auto row = CorePool::getInstance().getInstanceFromPool<GSprite>();
    auto picture = GBitmap::getGBitmap(widgettest::blankTexture(300, 100));
    picture->setTouchable(true);
    row->addChild(picture);
    row->addTouchListener([&](display::TouchEvent& e) {
        if (e.phase == display::TouchPhase::Ended && !area->isMoving()) ++fired;
    });
    content->addChild(row);
    tap(150, 150);
    EXPECT_EQ(fired, 1);
    press(150, 150);
    move(150, 120);
    move(150, 60);
    release(150, 60);
    EXPECT_EQ(fired, 1);
    row->dispose();
    picture->dispose();
}

// A drag that ends on a row with its own tap still ends the drag for the list, which then coasts and comes to rest.
TEST_F(Scroll, ADragEndingOnATappedRowLeavesTheListUsable) {
    build(1000);
    int fired = 0;
    // As tall as the content, so the press, the release and the later tap all land on the same
    // picture.
    auto row = GBitmap::getGBitmap(widgettest::blankTexture(300, 1000));
    row->setTouchable(true);
    onListTap(*row, [&] {
        if (!area->isMoving()) ++fired;
    });
    content->addChild(row);
    press(150, 400);
    move(150, 300);
    move(150, 250);
    release(150, 250);
    EXPECT_FALSE(area->isTouching) << "the list missed the end of the drag";
    EXPECT_EQ(fired, 0);
    for (int i = 0; i < 200 && area->isMoving(); ++i) area->update();
    EXPECT_FALSE(area->isMoving());
    tap(150, 200);
    EXPECT_EQ(fired, 1);
    row->dispose();
}

TEST_F(Scroll, AnAreaDisposedWhileCoastingComesBackStill) {
    build(1000);
    area->moveContentYBySpeed(-30);
    area->update();
    EXPECT_NE(area->offset(), 0);
    area->dispose();
    auto again = CorePool::getInstance().getInstanceFromPool<ScrollController>();
    EXPECT_EQ(again->inertiaY, 0);
    EXPECT_FALSE(again->isMoving());
    // build() had set 400. A controller from the pool must start from its defaults again, or the
    // last owner's size and speed would show up in the next list.
    EXPECT_EQ(again->listHeight, 100);
    again->dispose();
}

TEST_F(Scroll, TheArrowButtonSpeedCoastsAboutTwoHundredSeventyFivePixels) {
    build(2000);
    area->setContentY(500);
    area->moveContentYBySpeed(-30);
    coast(33);
    EXPECT_EQ(area->offset(), 775);
    // The last bit of inertia is too small to move the offset, so an unchanged offset does not
    // prove rest; the next update() clears it.
    EXPECT_NE(area->inertiaY, 0);
    coast(1);
    EXPECT_EQ(area->offset(), 775);
    EXPECT_EQ(area->inertiaY, 0);
}

struct Sideways : widgettest::WidgetTest {
    Ref<GSprite> content = CorePool::getInstance().getInstanceFromPool<GSprite>();
    Ref<ScrollHorizontal> area = CorePool::getInstance().getInstanceFromPool<ScrollHorizontal>();
    void TearDown() override {
        area->dispose();
        content->dispose();
        widgettest::WidgetTest::TearDown();
    }
};

TEST_F(Sideways, DraggingPastTheStartMovesByTheSquareRootAndSpringsBack) {
    area->init(content, 400, 200, stage.get());
    stage->addChild(area);
    area->setScrollContainerW(1200);
    press(100, 100);
    move(200, 100);
    EXPECT_EQ(content->x(), 10);
    release(200, 100);
    // The release left inertia from the last move. With it cleared, the steps show the spring
    // alone: 10 to 3 to 0, where the vertical list's top spring would need seven steps.
    area->inertiaX = 0;  // only the spring
    area->update();
    EXPECT_EQ(content->x(), 3);
    area->update();
    EXPECT_EQ(content->x(), 0);
}

TEST_F(Sideways, ADragEndingOnATappedCardLeavesTheStripUsable) {
    area->init(content, 400, 200, stage.get());
    stage->addChild(area);
    area->setScrollContainerW(1200);
    int fired = 0;
    auto card = GBitmap::getGBitmap(widgettest::blankTexture(1200, 200));
    card->setTouchable(true);
    onListTap(*card, [&] {
        if (!area->isMoving()) ++fired;
    });
    content->addChild(card);
    press(300, 100);
    move(200, 100);
    move(150, 100);
    release(150, 100);
    EXPECT_FALSE(area->isTouching) << "the strip missed the end of the drag";
    EXPECT_EQ(fired, 0);
    for (int i = 0; i < 200; ++i) area->update();
    EXPECT_LT(content->x(), 0);
    tap(100, 100);
    EXPECT_EQ(fired, 1);
    card->dispose();
}

TEST_F(Sideways, ANarrowStripSpringsBackFromEitherSide) {
    area->init(content, 400, 200, stage.get());
    stage->addChild(area);
    // No content width is given and the content is empty, so 0 is the one resting place; on a wide
    // strip -50 would be an ordinary scrolled position.
    for (double start : {-50.0, 30.0}) {
        content->setX(start);
        for (int i = 0; i < 40; ++i) area->update();
        EXPECT_EQ(content->x(), 0) << start;
    }
}

}  // namespace
