/*
 * Checks the display helpers of Util against real nodes and blank textures, without a stage or
 * renderer. The helpers hand back or fill lists of Ref images, and each test reads positions,
 * scales, colours or texture regions from them. Ownership runs through the cases: some disposal
 * calls free the texture under an image and others leave it, so textures shared between rows are
 * reused only after the gentler kind. The leading test changes the format table shared through
 * AppConfig.
 */
#include <gtest/gtest.h>

#include "display/container.h"
#include "framework/config/app_config.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/util.h"
#include "util_widget_fixture.h"

namespace {

using widgettest::blankTexture;

// Writes its id into a vector shared with the other instances when it is disposed, which makes the
// order of disposal visible. The vector is borrowed, so it must outlive the objects.
struct Counted : BaseObject {
    std::vector<int>* order = nullptr;
    int id = 0;
    void onDispose() override {
        if (order) order->push_back(id);
    }
};

TEST(UtilDisplay, GivingBackObjects) {
    Util::disposeObject(static_cast<BaseObject*>(nullptr));
    std::vector<int> order;
    auto a = makeRef<Counted>(), b = makeRef<Counted>();
    a->order = b->order = &order;
    a->id = 1;
    b->id = 2;
    // The null in the middle must be skipped, and the ids arrive as 2, 1 because disposeVec walks
    // from the back.
    std::vector<Ref<Counted>> list{a, nullptr, b};
    Util::disposeVec(list);
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
    EXPECT_TRUE(list.empty());

    // The images of lists of lists keep their textures; disposeGBitmapVector frees them.
    Ref<GTexture> kept = blankTexture(8, 8), freed = blankTexture(8, 8);
    std::vector<std::vector<Ref<GBitmap>>> rows{{GBitmap::getGBitmap(kept)}};
    Util::disposeVectorVector(&rows);
    EXPECT_TRUE(rows.empty());
    EXPECT_TRUE(kept->texture);
    std::vector<Ref<GBitmap>> images{GBitmap::getGBitmap(freed)};
    Util::disposeGBitmapVector(&images);
    EXPECT_TRUE(images.empty());
    EXPECT_FALSE(freed->texture);
    Util::disposeGBitmapVector(nullptr);

    auto node = makeRef<display::Container>();
    Util::removeEventListener(node.get(), 42);  // no listeners: nothing happens
    Util::removeEventListener(nullptr, 1);
}

TEST(UtilDisplay, TextFieldsWriteTheirLeadingIntoTheSharedFormat) {
    TextFormat* f5 = AppConfig::getAppLanFormat().get("F5");
    ASSERT_TRUE(f5);
    auto parent = makeRef<display::Container>();
    Ref<GTextField> first = Util::getGTextField(10, 20, 200, 30, f5, parent.get(), "center");
    EXPECT_EQ(first->x(), 10);
    EXPECT_EQ(first->parent(), parent.get());
    EXPECT_FALSE(first->touchable());
    EXPECT_EQ(first->baseFormat().align, display::TextAlign::Center);
    EXPECT_EQ(first->leading(), 6);
    EXPECT_EQ(AppConfig::getAppLanFormat().get("F5")->leading, 8);  // every later user of F5 sees it
    // An alignment name the helper does not map leaves the default, so the expected value comes
    // from a fresh field. The null parent is accepted too.
    Ref<GTextField> odd = Util::getGTextField(0, 0, 50, 20, f5, nullptr, "justify");
    EXPECT_EQ(odd->baseFormat().align, makeRef<GTextField>(50, 20)->baseFormat().align);  // the field's own
    first->dispose();
    odd->dispose();
}

TEST(UtilDisplay, StarRows) {
    Ref<GTexture> a = blankTexture(20, 20), b = blankTexture(20, 20);
    auto parent = makeRef<display::Container>();
    // Up to five stars all show B. Beyond that the row stays at five and the excess turns to A: 7
    // gives 2 of A, and 12 would give 7 but is capped at 5.
    const std::tuple<int, int, int> cases[] = {{3, 3, 0}, {7, 5, 2}, {12, 5, 5}};  // n, images, of A
    for (auto [n, images, ofA] : cases) {
        std::vector<Ref<GBitmap>> list;
        Util::getLineStarGTexture(n, list, 4, 6, parent.get(), a, b);
        ASSERT_EQ(int(list.size()), images) << n;
        int countA = 0;
        for (const auto& star : list) countA += star->getGTextrue() == a;
        EXPECT_EQ(countA, ofA) << n;
        // The step is the texture's 20 plus a gap of 5.7, so the last of five stars stands at 4 +
        // 4 * 25.7 = 106.8.
        EXPECT_DOUBLE_EQ(list.back()->x(), 4 + (images - 1) * (20 + 5.7)) << n;
        Util::disposeVec(list);
    }
    std::vector<Ref<GBitmap>> line, column;
    Util::getLineStarByGTexture(3, line, 0, 0, parent.get(), a);
    EXPECT_EQ(line[2]->x(), 48);
    Util::getRowStarByGTexture(3, column, 5, 0, parent.get(), a);
    EXPECT_EQ(column[2]->y(), 40);
    Util::disposeVec(line);
    Util::disposeVec(column);
}

TEST(UtilDisplay, DigitStripsUseOneCellPerCharacter) {
    Ref<GTexture> strip = blankTexture(15 * 14, 18);
    auto box = makeRef<display::Container>();
    std::vector<Ref<GBitmap>> list;
    Util::getImgNumbers(strip, 15, "12/30", box, list);
    ASSERT_EQ(list.size(), 5u);
    // Digits use the cell of their own value and the slash uses cell 10, whose region starts at 15
    // * 10 = 150.
    const int cells[] = {1, 2, 10, 3, 0};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(list[i]->x(), 15.0 * i);
        EXPECT_EQ(list[i]->getGTextrue()->texture->region().x, 15.0 * cells[i]) << i;
    }
    Ref<GBitmap> earlier = list[0];
    Util::getImgNumbers(strip, 15, "a -%:", box, list, 2);
    EXPECT_TRUE(earlier->active);  // the earlier images were disposed first
    // Characters without a cell, here the letter and the space, fall back to cell 0. The scale of
    // 2 widens the step to 30 but leaves the regions in the strip unscaled.
    const int others[] = {0, 0, 13, 12, 11};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(list[i]->getGTextrue()->texture->region().x, 15.0 * others[i]) << i;
        EXPECT_EQ(list[i]->x(), 30.0 * i);
        EXPECT_DOUBLE_EQ(list[i]->width(), 30);
    }
    EXPECT_EQ(box->numChildren(), 5);
    Util::disposeGBitmapVector(&list);
}

TEST(UtilDisplay, TintsAndMirrors) {
    auto image = GBitmap::getGBitmap(blankTexture(10, 10));
    Util::setBlank(image.get());
    EXPECT_EQ(image->color(), 0x333333u);
    Util::setBlank(image.get(), false);
    EXPECT_EQ(image->color(), 0xFFFFFFu);
    Util::setGBColor(image.get(), 0x666666);
    EXPECT_EQ(image->color(), 0x666666u);
    image->setScaleX(2);
    Util::mirror(image.get(), true);
    EXPECT_EQ(image->scaleX(), -2);
    // Mirroring sets the sign and does not toggle it, so a second call keeps -2.
    Util::mirror(image.get(), true);
    EXPECT_EQ(image->scaleX(), -2);
    Util::mirrorBack(image.get(), true);
    EXPECT_EQ(image->scaleX(), 2);
    Util::mirror(image.get(), false);
    EXPECT_EQ(image->scaleY(), -1);
    // Both scales are overwritten, so the mirrored -1 on y is gone afterwards.
    Util::setPartFightBG(image.get());
    EXPECT_DOUBLE_EQ(image->scaleY(), 1.25);
    EXPECT_DOUBLE_EQ(image->scaleX(), AppConfig::AppMAXW / 1024.0);
    image->dispose();
}

}  // namespace
