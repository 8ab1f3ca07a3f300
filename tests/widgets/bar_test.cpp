/*
 * Checks the sliced progress bar and the item icon through their own fields, with blank textures
 * so that only sizes count. Bars come from the pool, get their slices from initByGTexture and then
 * take values, at once through setBar or gradually through startToValue and repeated update calls.
 * Some objects are read again after dispose to see that they were reset. The icon test replaces a
 * static texture lookup and clears it at its end.
 */
#include <gtest/gtest.h>

#include "framework/widgets/g_progress_bar.h"
#include "framework/widgets/item_icon.h"
#include "util_widget_fixture.h"

namespace {

using widgettest::blankTexture;

// A bar of an owner's 100 px texture with a 15 px digit strip, 200 px wide.
Ref<GProgressBar> bar200(bool percentage = false) {
    auto bar = CorePool::getInstance().getInstanceFromPool<GProgressBar>();
    // The strip holds 14 cells of 15, and its height of 20 is why the text checks expect the
    // middle line at TEXT_Y + 10.
    bar->initByGTexture(200, blankTexture(100, 12), nullptr, blankTexture(15 * 14, 20));
    bar->isPercentage = percentage;
    return bar;
}

// bar[2] is the right-hand slice, so its far edge is where the fill ends: 200 on a full bar, 100
// at half.
double rightEdge(const GProgressBar& bar) {
    return bar.bar[2]->x() + bar.bar[2]->width();
}

TEST(Bar, SlicesFollowTheValue) {
    auto bar = bar200();
    ASSERT_EQ(bar->bar.size(), 3u);
    bar->setBar(0, 10);
    for (auto& slice : bar->bar) EXPECT_FALSE(slice->visible());
    bar->setBar(1, 10);
    EXPECT_TRUE(bar->bar[1]->visible());
    // A tenth of 200 is 20 points: the middle slice takes 10 and the right one starts at 15, which
    // leaves 5 for each corner.
    EXPECT_DOUBLE_EQ(bar->bar[1]->width(), 10);
    EXPECT_DOUBLE_EQ(bar->bar[2]->x(), 15);
    EXPECT_EQ(bar->shownText(), "1/10");
    // 15 of 10 fills no further than 10 of 10; only the text keeps the true value.
    for (int64_t v : {10, 15}) {
        bar->setBar(v, 10);
        EXPECT_DOUBLE_EQ(rightEdge(*bar), 200) << v;
    }
    EXPECT_EQ(bar->shownText(), "15/10");
    EXPECT_EQ(bar->barText.size(), 5u);  // one digit image per character
    bar->dispose();
}

TEST(Bar, ATextWiderThanTheBarShrinksToFitBetweenItsCorners) {
    auto bar = bar200();
    bar->setBar(30, 120);
    EXPECT_DOUBLE_EQ(bar->barTextSp->scaleX(), 1) << "six cells of 15 fit";
    bar->setBar(2'500'000'000, 5'000'000'000);  // 21 cells: 315 points
    const display::Rect text = bar->barTextSp->boundsIn(bar.get());
    EXPECT_LE(text.width, 200 - 2 * GProgressBar::CORNER_W + 1e-9);
    EXPECT_NEAR(text.x + text.width / 2, 100, 1e-9) << "centred on the bar";
    EXPECT_NEAR(text.y + text.height / 2, GProgressBar::TEXT_Y + 10, 1e-9) << "about the same middle line";
    bar->setBar(1, 10);
    EXPECT_DOUBLE_EQ(bar->barTextSp->scaleX(), 1) << "a short text again is drawn at full size";
    bar->dispose();
}

TEST(Bar, SixtyFourBitValuesAndAZeroMaximum) {
    auto bar = bar200();
    // Neither value fits in 32 bits, so narrowing on the way would spoil the half fill or the
    // text.
    bar->setBar(5'000'000'000'000, 10'000'000'000'000);
    EXPECT_DOUBLE_EQ(rightEdge(*bar), 100);
    EXPECT_EQ(bar->shownText(), "5000000000000/10000000000000");
    bar->setBar(7, 0);
    for (auto& slice : bar->bar) EXPECT_FALSE(slice->visible());
    EXPECT_EQ(bar->shownText(), "7/0");
    bar->dispose();

    auto percent = bar200(true);
    // Percentages are cut, not rounded: 2/3 is 66.67 and shows 66%. A value above the maximum
    // stops at 100%, and a zero maximum reads as full for 5 but as empty for 0.
    const std::tuple<int64_t, int64_t, const char*> cases[] = {
        {2, 3, "66%"}, {4, 3, "100%"}, {5, 0, "100%"}, {0, 0, "0%"}, {1, 6'000'000'000, "0%"}};
    for (auto [v, m, text] : cases) {
        percent->setBar(v, m);
        EXPECT_EQ(percent->shownText(), text) << v << "/" << m;
    }
    percent->setBar(3, 10, "加载中 30%");
    EXPECT_EQ(percent->shownText(), "加载中 30%");
    percent->dispose();
}

TEST(Bar, FillRisesByWholeStepsAndStopsAtTheTarget) {
    auto bar = bar200();
    bar->setBar(0, 1000);
    bar->startToValue(1000, 1000);
    int updates = 0;
    // The limit of 100 keeps a bar that never leaves state 1 from hanging the test.
    while (bar->state == 1 && updates < 100) {
        bar->update();
        ++updates;
        if (bar->state == 1) {
            EXPECT_EQ(bar->curValue, 50 * updates);
        }
    }
    EXPECT_EQ(updates, 20);
    EXPECT_EQ(bar->curValue, 1000);

    // A change smaller than the frame count has a step of 0 and jumps at the end.
    bar->setBar(0, 1000);
    bar->startToValue(10, 1000);
    updates = 0;
    while (bar->state == 1 && updates < 100) {
        bar->update();
        ++updates;
    }
    EXPECT_EQ(updates, 21);
    EXPECT_EQ(bar->curValue, 10);

    // Falling, and a target shown against a new maximum at the end (a level-up).
    bar->setBar(900, 1000);
    // The drop of 600 divides evenly into 24 steps of 25, so no extra update is needed as in the
    // case before. The third argument sets the length: 600 gives 24 updates, 25 units for each,
    // and the 10 used below is less than one.
    bar->startToValue(300, 2000, 600);
    updates = 0;
    while (bar->state == 1 && updates < 100) {
        bar->update();
        ++updates;
    }
    EXPECT_EQ(updates, 24);
    EXPECT_EQ(bar->curValue, 300);
    EXPECT_EQ(bar->maxValue, 2000);
    // No frames: the first update ends it.
    bar->startToValue(700, 1000, 10);
    bar->update();
    EXPECT_EQ(bar->state, 0);
    EXPECT_EQ(bar->curValue, 700);
    bar->dispose();
}

TEST(Bar, APooledBarCountsTheLibraryTextureAgain) {
    auto bar = bar200();
    EXPECT_EQ(bar->barSimpleTextureW, 100);
    bar->dispose();
    auto wide = CorePool::getInstance().getInstanceFromPool<GProgressBar>();
    wide->initByGTexture(105, blankTexture(300, 12));
    // 300 differs from the 100 that dispose restores, so this width can only come from the new
    // texture.
    EXPECT_EQ(wide->barSimpleTextureW, 300);
    EXPECT_FALSE(wide->barTextSp);  // the bar texture alone shows no text
    wide->dispose();
    EXPECT_EQ(wide->barSimpleTextureW, 100);
    EXPECT_TRUE(wide->bar.empty());
}

TEST(Icon, ACountShowsACentredBadge) {
    ItemIcon::getIconGTexture = [](int32_t) { return blankTexture(87, 87); };
    auto plain = CorePool::getInstance().getInstanceFromPool<ItemIcon>();
    plain->init(409, 10, 20);
    ASSERT_TRUE(plain->image);
    EXPECT_EQ(plain->image->quadWidth(), 87);
    EXPECT_EQ(plain->x(), 10);
    EXPECT_FALSE(plain->countText);
    EXPECT_FALSE(plain->countImgBG);

    auto counted = CorePool::getInstance().getInstanceFromPool<ItemIcon>();
    counted->init(409, 0, 0, 7);
    ASSERT_TRUE(counted->countText);
    EXPECT_EQ(counted->countText->text(), "7");
    // The text's width depends on the font, so its middle is checked rather than its left edge.
    EXPECT_DOUBLE_EQ(counted->countText->x() + counted->countText->textWidth() / 2, 94);
    EXPECT_EQ(counted->countText->y(), 94);
    // The badge stands behind the whole line of the count, though its strip is lower.
    ASSERT_TRUE(counted->countImgBG);
    EXPECT_EQ(counted->countImgBG->y(), 94);
    EXPECT_GE(counted->countImgBG->height(), counted->countText->textHeight());
    plain->dispose();
    counted->dispose();
    EXPECT_EQ(counted->resIndex, -1);
    EXPECT_EQ(counted->numChildren(), 0);

    // An id the atlases lack shows the empty picture.
    ItemIcon::getIconGTexture = [](int32_t) { return Ref<GTexture>(); };
    auto missing = CorePool::getInstance().getInstanceFromPool<ItemIcon>();
    missing->init(5, 0, 0);
    // The lookup returned no texture, yet an image exists, 2 wide instead of 87.
    EXPECT_EQ(missing->image->quadWidth(), 2);
    missing->dispose();
    ItemIcon::getIconGTexture = nullptr;
}

}  // namespace
