/*
 * Checks how GameConfig turns a bit mask of careers into either one icon or a text for all of
 * them. Both variants add what they draw to the caller's container and return a number: the index
 * of the icon, 0 for none, or 7 for all careers. As the first icon's index would also be 0, the
 * tests look at the images list as well.
 */
#include <gtest/gtest.h>

#include "display/container.h"
#include "framework/config/game_config.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_bitmap_text_field.h"
#include "framework/widgets/g_text_field.h"
#include "util_widget_fixture.h"

namespace {

using widgettest::blankTexture;

TEST(CareerLogo, TheCallersIconsDrawOnlyTheLowestCareer) {
    const std::array<Ref<GTexture>, 4> icons = {blankTexture(10, 10), blankTexture(20, 20), blankTexture(30, 30),
                                                blankTexture(40, 40)};
    struct Case {
        int mask;
        int result;
        double iconWidth;  // 0: no icon
    } cases[] = {{2, 1, 20}, {12, 1, 30}, {0, 0, 0}, {16, 0, 0}};
    // Bit n picks icon n, and the lowest set bit wins: 12 is 4 + 8, so icon 2 with its width of 30
    // is drawn. 16 lies beyond the four icons and draws nothing.
    for (const Case& c : cases) {
        auto box = makeRef<display::Container>();
        std::vector<Ref<GBitmap>> images;
        EXPECT_EQ(GameConfig::setCareerLogobyGTexture(box, images, icons, 50, 60, c.mask), c.result) << c.mask;
        ASSERT_EQ(images.size(), c.iconWidth > 0 ? 1u : 0u) << c.mask;
        EXPECT_EQ(box->numChildren(), int(images.size())) << c.mask;
        if (images.empty()) continue;
        EXPECT_EQ(images[0]->width(), c.iconWidth);
        EXPECT_EQ(images[0]->x(), 50);
        EXPECT_EQ(images[0]->y(), 60);
    }
}

TEST(CareerLogo, AllFourCareersShowTheirTextFortyPointsLeft) {
    auto box = makeRef<display::Container>();
    std::vector<Ref<GBitmap>> images;
    EXPECT_EQ(GameConfig::setCareerLogo(box, images, 100, 20, 15), 7);
    EXPECT_TRUE(images.empty());
    ASSERT_EQ(box->numChildren(), 1);
    auto* text = dynamic_cast<GTextField*>(box->childAt(0));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "全职业");
    EXPECT_EQ(text->x(), 60);
    EXPECT_EQ(text->y(), 20);

    // The texture variant moves the caller's own text into the caller's container; its y stays.
    auto labels = makeRef<display::Container>();
    GBitmapTextField label;
    // Differs from the 20 passed as y below, so an overwritten position would show.
    label.setY(7);
    // Empty references will do, because the text takes the place of the icons when all careers are
    // set.
    const std::array<Ref<GTexture>, 4> icons = {};
    EXPECT_EQ(GameConfig::setCareerLogobyGTexture(box, images, icons, 100, 20, 31, &label, labels), 7);
    EXPECT_EQ(label.text(), "全职业");
    EXPECT_EQ(label.x(), 60);
    EXPECT_EQ(label.y(), 7);
    EXPECT_EQ(labels->numChildren(), int(label.textComp().size()));
    label.dispose();
}

}  // namespace
