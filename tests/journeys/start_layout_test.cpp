// Start-up on three screens: the design area is centred and the layout fields are those of the worked table.
#include "app/game_root.h"
#include "display/image.h"
#include "display/stage.h"
#include "display/text_field.h"
#include "framework/config/app_config.h"
#include "framework/screens/scene.h"
#include "platform/bitmap.h"
#include "support/journey.h"

namespace {

// Starts the program at three screen sizes with a first screen that paints a backdrop and, over
// it, the 960 x 640 design area. Each row of the table is one test, which compares the layout
// fields and the root's scale and position with the expected values, then samples the rendered
// picture. Since showLayout() places its backdrop from the same fields, the pixels show that the
// numbers also work together on screen.
constexpr uint32_t BACKDROP = 0x203040;  // what covers the whole screen
constexpr uint32_t DESIGN = 0x6a8caf;    // the 960 x 640 design area

// A first screen that shows where the layout puts things: a backdrop over the whole screen as the masks of the game
// cover it, the design area over it, and its size in the middle.
void showLayout() {
    auto& layer = Scene::getInstance().layer[0];
    // Has to be added before the design area, because later children are drawn over earlier ones.
    // In the table it starts at x -88 and is 1136 wide, so it reaches 1048, the right edge of the
    // widest layout.
    auto backdrop = makeRef<display::Quad>(AppConfig::AppMAXW, AppConfig::AppMAXH + AppConfig::App_TOP_2, BACKDROP);
    backdrop->setPosition(AppConfig::AppOFFSETX, AppConfig::App_TOP);
    layer->addChild(backdrop);
    auto design = makeRef<display::Quad>(960, 640, DESIGN);
    layer->addChild(design);
    auto label = makeRef<display::TextField>(
        400, 60, std::to_string(AppConfig::AppREALW) + " × " + std::to_string(AppConfig::AppREALH), "", 40, 0xFFFFFF);
    display::TextFormat centred;
    centred.align = display::TextAlign::Center;
    label->setBaseFormat(centred);
    // Centres the label in the design area: 280 + 400 / 2 = 480 and 290 + 60 / 2 = 320.
    label->setPosition(280, 290);
    layer->addChild(label);
    auto fields = makeRef<display::TextField>(
        800, 30,
        "App_LEFT " + std::to_string(AppConfig::App_LEFT) + "   App_RIGHT " + std::to_string(AppConfig::App_RIGHT) +
            "   App_TOP " + std::to_string(AppConfig::App_TOP) + "   AppMAXW " + std::to_string(AppConfig::AppMAXW),
        "", 20, 0xE8EEF4);
    fields->setBaseFormat(centred);
    fields->setPosition(80, 360);
    layer->addChild(fields);
}

// The rows of the table fill this by position, so the order of the fields matters. posX and posY
// are screen pixels, while left to offsetX are design units: in the 2048 x 1536 row, 86 pixels at
// a scale of 2.133 correspond to a top of -40.
struct Screen {
    int width, height;
    double scale;
    int posX, posY, left, right, top, top2, maxW, offsetX;
};

// GoogleTest finds this through the type's namespace and prints a failing parameter as "1136 x
// 640" instead of raw bytes.
void PrintTo(const Screen& s, std::ostream* out) {
    *out << s.width << " x " << s.height;
}

class StartLayout : public Journey, public ::testing::WithParamInterface<Screen> {};

// Repacks a pixel as 0xRRGGBB without alpha, the form in which BACKDROP and DESIGN are written.
uint32_t rgbAt(const platform::Bitmap& b, int x, int y) {
    uint32_t p = b.at(x, y);
    return (uint32_t(platform::red(p)) << 16) | (uint32_t(platform::green(p)) << 8) | platform::blue(p);
}

TEST_P(StartLayout, CentresTheDesignArea) {
    const Screen s = GetParam();
    start({.width = s.width, .height = s.height, .firstScreen = showLayout});
    frames(2);

    EXPECT_EQ(AppConfig::AppREALW, s.width);
    EXPECT_EQ(AppConfig::AppREALH, s.height);
    EXPECT_DOUBLE_EQ(AppConfig::AppScaleRate, s.scale);
    EXPECT_EQ(AppConfig::AppPosX, s.posX);
    EXPECT_EQ(AppConfig::AppPosY, s.posY);
    EXPECT_EQ(AppConfig::App_LEFT, s.left);
    EXPECT_EQ(AppConfig::App_RIGHT, s.right);
    EXPECT_EQ(AppConfig::App_TOP, s.top);
    EXPECT_EQ(AppConfig::App_TOP_2, s.top2);
    EXPECT_EQ(AppConfig::AppMAXW, s.maxW);
    EXPECT_EQ(AppConfig::AppOFFSETX, s.offsetX);
    EXPECT_DOUBLE_EQ(GameRoot::getInstance()->scaleX(), s.scale);
    EXPECT_EQ(GameRoot::getInstance()->x(), s.posX);
    EXPECT_EQ(GameRoot::getInstance()->y(), s.posY);
    EXPECT_TRUE(shows(std::to_string(s.width) + " × " + std::to_string(s.height)));

    const std::string name = "start_" + std::to_string(s.width) + "x" + std::to_string(s.height);
    shot(name);
    // The design area's corners and centre are the design colour; the bands beside or above it are the backdrop.
    platform::Bitmap picture = stage().shot();
    ASSERT_EQ(picture.width, s.width);
    ASSERT_EQ(picture.height, s.height);
    // Inclusive pixel bounds of the design area: at 1136 x 640 with posX 88, x runs from 88 to
    // 1047. The samples sit one pixel further in, clear of the edge.
    const int x0 = s.posX, y0 = s.posY, x1 = s.width - s.posX - 1, y1 = s.height - s.posY - 1;
    EXPECT_EQ(rgbAt(picture, x0 + 1, y0 + 1), DESIGN);
    EXPECT_EQ(rgbAt(picture, x1 - 1, y1 - 1), DESIGN);
    // With no side band, s.width - s.posX / 2 would be one past the last column. At 1136 x 640 the
    // samples are at x 44 and 1092.
    if (s.posX > 0) {
        EXPECT_EQ(rgbAt(picture, s.posX / 2, s.height / 2), BACKDROP);
        EXPECT_EQ(rgbAt(picture, s.width - s.posX / 2, s.height / 2), BACKDROP);
    }
    if (s.posY > 0) {
        EXPECT_EQ(rgbAt(picture, s.width / 2, s.posY / 2), BACKDROP);
        EXPECT_EQ(rgbAt(picture, s.width / 2, s.height - s.posY / 2), BACKDROP);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, StartLayout,
                         ::testing::Values(Screen{960, 640, 1, 0, 0, 0, 960, 0, 0, 1136, -88},
                                           Screen{1136, 640, 1, 88, 0, -88, 1048, 0, 0, 1136, -88},
                                           Screen{2048, 1536, 2048 / 960.0, 0, 86, 0, 960, -40, 80, 1136, -88}),
                         [](const auto& test) {
                             // Test names may not contain spaces, so this cannot reuse the text
                             // from PrintTo.
                             return std::to_string(test.param.width) + "x" + std::to_string(test.param.height);
                         });

}  // namespace
