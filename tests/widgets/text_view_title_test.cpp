// The title bar of a full screen: an empty band and a text, under everything the screen built.
#include <gtest/gtest.h>

#include "display/image.h"
#include "framework/config/app_config.h"
#include "framework/screens/base_view.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_text_field.h"

namespace {

// An empty toInit leaves the container holding just what the test adds and what toShow brings.
struct TitledView : BaseView {
    void toInit() override {}
};

TEST(ViewTitle, TheBandAndItsTextLieUnderTheScreenAndGoWithIt) {
    TitledView view;
    view.container = makeRef<display::Container>();
    auto content = makeRef<display::Quad>(10, 10);
    // The content is added before toShow, so finding it at index 2 afterwards proves that the band
    // and text are inserted beneath existing children, not appended over them.
    view.container->addChild(content);
    view.toShow(0, 0, 0, 0, "英雄", false);

    ASSERT_TRUE(view.modelBG && view.modelTitle);
    EXPECT_TRUE(view.modelBG->showsPlaceholder()) << "the library has no title picture";
    EXPECT_DOUBLE_EQ(view.modelBG->scaleX(), 378.0 / 180);
    EXPECT_EQ(view.modelBG->x(), AppConfig::App_LEFT);
    EXPECT_EQ(view.modelBG->y(), 578);
    EXPECT_EQ(view.modelTitle->x(), AppConfig::App_LEFT + 20);
    EXPECT_EQ(view.modelTitle->y(), 576);
    EXPECT_EQ(view.modelTitle->text(), "英雄");
    EXPECT_EQ(view.modelTitle->baseFormat().size, AppConfig::getAppLanFormat().get("F1")->size);
    EXPECT_EQ(view.container->childAt(0), view.modelBG.get());
    EXPECT_EQ(view.container->childAt(1), view.modelTitle.get());
    EXPECT_EQ(view.container->childAt(2), content.get());

    // Changes the text of the title already shown.
    view.setModelTitle("背包");
    EXPECT_EQ(view.modelTitle->text(), "背包");

    // The view clears its own pointers on dispose, so these references are needed to see that both
    // objects went back to their pools.
    Ref<GBitmap> band = view.modelBG;
    Ref<GTextField> text = view.modelTitle;
    view.dispose();
    EXPECT_TRUE(band->active);
    EXPECT_TRUE(text->active);
    EXPECT_EQ(view.modelBG, nullptr);
    EXPECT_EQ(view.modelTitle, nullptr);
    releaseFrameKeeps();
}

}  // namespace
