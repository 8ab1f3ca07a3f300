// The scene drawn for real with no display (SDL's offscreen or dummy driver), checked at chosen pixels and written
// out as a PNG for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numbers>

#include "display/container.h"
#include "display/image.h"
#include "display/skeleton/armature.h"
#include "display/skeleton/factory.h"
#include "display/spinner.h"
#include "display/stage.h"
#include "display/text_field.h"
#include "figures.h"
#include "framework/resources/resource_container.h"
#include "platform/font.h"

using namespace display;
using platform::rgba;

namespace {

// Colours given to the scene and to near() are 0xRRGGBB without alpha. Values from rgba() are
// packed pixels and have to go through red(), green() and blue() before the two can be compared.
constexpr uint32_t BACKDROP = 0x2B3440;

// Red and green on top, blue and white below. The four colours differ, so a flip or a turn in the
// wrong direction shows up at a single probe. An odd size would leave the last row and column
// unpainted.
platform::Bitmap quadrants(int size = 64, uint8_t a = 255) {
    platform::Bitmap b(size, size);
    int h = size / 2;
    figures::fillRect(b, 0, 0, h, h, rgba(255, 0, 0, a));
    figures::fillRect(b, h, 0, h, h, rgba(0, 255, 0, a));
    figures::fillRect(b, 0, h, h, h, rgba(0, 0, 255, a));
    figures::fillRect(b, h, h, h, h, rgba(255, 255, 255, a));
    return b;
}

// The packed hero and zombie when the package is there (./test packs it), else the hand-made rigs.
std::optional<skeleton::SkeletonData> role(const std::string& id, const figures::Look& look) {
    const char* package = std::getenv("LASTLANE_PACKAGE");
    if (!package) return figures::makeRole("c" + id, look);
    std::ifstream in(std::string(package) + "/role/c" + id + ".fca", std::ios::binary);
    // A file that cannot be opened leaves this empty, and readSkeletonFile then decides the
    // outcome; the caller asserts that both roles are there.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    auto file = readSkeletonFile(bytes);
    if (!file) return std::nullopt;
    return skeleton::decodeSkeleton(file->skeletonData);
}

// Gives each test a fresh 960 x 640 renderer with a stage on top of it. The stage holds a plain
// pointer to the renderer, so the renderer has to be created first and go last.
class Screen : public ::testing::Test {
  protected:
    void SetUp() override {
        renderer = platform::makeHeadlessRenderer(960, 640);
        stage = std::make_unique<Stage>(renderer.get(), 960, 640);
        stage->setColor(BACKDROP);
    }
    void TearDown() override {
        // The stage goes first, then the kept frame objects, both while the renderer still exists;
        // the fixture's own members are destroyed only after this.
        stage.reset();
        releaseFrameKeeps();
    }

    Ref<Image> image(const Ref<Texture>& t, Container& parent, double x, double y) {
        auto img = makeRef<Image>(t);
        img->setPosition(x, y);
        parent.addChild(img);
        return img;
    }

    static void save(const platform::Bitmap& shot, const std::string& name) {
        const char* dir = std::getenv("LASTLANE_SHOTS");
        // Pictures are written only when the variable names a directory, so an ordinary run leaves
        // no files behind.
        if (!dir) return;
        auto png = platform::encodePng(shot);
        std::ofstream(std::string(dir) + "/" + name + ".png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    // Compares red, green and blue one by one and ignores alpha; a difference equal to the
    // tolerance still passes. The result carries the found colour into the failure message and
    // also works as a plain condition, as inked() uses it.
    static ::testing::AssertionResult near(const platform::Bitmap& shot, int x, int y, uint32_t rgb,
                                           int tolerance = 8) {
        uint32_t p = shot.at(x, y);
        int dr = std::abs(int(platform::red(p)) - int((rgb >> 16) & 0xFF));
        int dg = std::abs(int(platform::green(p)) - int((rgb >> 8) & 0xFF));
        int db = std::abs(int(platform::blue(p)) - int(rgb & 0xFF));
        if (dr <= tolerance && dg <= tolerance && db <= tolerance) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "pixel (" << x << ", " << y << ") is " << std::hex << "r" << int(platform::red(p)) << " g"
               << int(platform::green(p)) << " b" << int(platform::blue(p)) << ", wanted " << rgb;
    }

    // Pixels of a region that differ clearly from the backdrop.
    static int inked(const platform::Bitmap& shot, int x0, int y0, int w, int h) {
        // The tolerance of 24 keeps faint edge pixels out of the count, so the thresholds in the
        // tests stand for solid ink.
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) n += near(shot, x, y, BACKDROP, 24) ? 0 : 1;
        return n;
    }

    std::unique_ptr<platform::Renderer> renderer;
    std::unique_ptr<Stage> stage;
};

}  // namespace

TEST_F(Screen, TheTestSceneShows) {
    // Smoothing is off, so the borders between the quadrants stay hard and a probe a few pixels
    // away from one reads a pure colour.
    auto tex = Texture::fromBitmap(quadrants(), false);

    image(tex, *stage, 20, 20);  // plain
    // Scaling by -1 mirrors about the left edge, so the image covers x from 156 to 220. Screen x
    // 210 shows texture column 10, which is red, and 166 shows column 54, which is green.
    auto mirrored = image(tex, *stage, 220, 20);
    mirrored->setScaleX(-1);
    auto turned = image(tex, *stage, 300, 52);
    // With the pivot in the middle the image turns on the spot about (300, 52). A clockwise
    // quarter turn brings the red corner to the top right, the green one to the bottom right and
    // the blue one to the top left.
    turned->setPivot(32, 32);
    turned->setRotation(std::numbers::pi / 2);
    auto back = image(tex, *stage, 900, 52);
    back->setPivot(32, 32);
    back->setRotation(-std::numbers::pi / 2);
    auto tinted = image(tex, *stage, 400, 20);
    // The tint multiplies each channel, so white becomes 0x808080 and red 0x800000.
    tinted->setColor(0x808080);
    auto white = Texture::fromBitmap(platform::Bitmap(64, 64, rgba(255, 255, 255)), false);
    auto gradient = image(white, *stage, 480, 20);
    // Vertices 0, 1 and 2 are the top left, top right and bottom left corners. The probes sit
    // slightly inside the corners, where the colours have begun to mix, so they get a wider
    // tolerance.
    gradient->setVertexColor(0, 0xFF0000);
    gradient->setVertexColor(1, 0x00FF00);
    gradient->setVertexColor(2, 0x0000FF);
    auto clip = makeRef<Container>();
    clip->setPosition(560, 20);
    // The image inside is 128 pixels wide after scaling, but the clip ends at x 600 and y 60. The
    // probes at x 605 and y 65 would be white without it.
    clip->setClipRect(Rect{0, 0, 40, 40});
    stage->addChild(clip);
    image(white, *clip, 0, 0)->setScale(2);

    platform::Bitmap halfClear(64, 64, 0);
    figures::fillRect(halfClear, 32, 0, 32, 64, rgba(255, 255, 255));
    auto holes = Texture::fromBitmap(halfClear, false);
    image(holes, *stage, 620, 20)->setBlend(platform::Blend::Opaque);
    image(holes, *stage, 620, 90);
    // This shares the atlas and shows only its green quadrant. It ends at x 752, so the probe at
    // 760 would catch the full 64-pixel atlas being drawn.
    auto green = Texture::sub(tex, {32, 0, 32, 32});
    image(green, *stage, 720, 20);
    auto faded = image(tex, *stage, 800, 20);
    // Red at half strength over the backdrop gives (0xFF + 0x2B) / 2 = 0x95, 0x34 / 2 = 0x1A and
    // 0x40 / 2 = 0x20, the 0x951A20 expected below.
    faded->setAlpha(0.5);

    // Stops the test here, because the ink counts below mean nothing without a font.
    ASSERT_TRUE(platform::fontAvailable());
    auto text = makeRef<TextField>(220, 80, "", "ChinaGBK", 20, 0xFFFFFF);
    text->setWordWrap(true);
    // The width stays at 220 for wrapping while the height follows the number of lines, which the
    // checks per line rely on.
    text->setAutoSize(AutoSize::Vertical);
    text->setText("僵尸来了！英雄们守住三条道路，不要让它们通过。");
    text->setPosition(20, 170);
    stage->addChild(text);
    auto html = makeRef<TextField>(400, 30, "", "ChinaGBK", 18, 0xFFFFFF);
    html->setAutoSize(AutoSize::Both);
    html->setHtmlText("<font color='#ffb000'>英雄</font> Lv.<font color='#60ff60' size='24'>30</font>");
    html->setPosition(300, 170);
    stage->addChild(html);

    // A hero and a zombie in each action; the zombie faces left.
    skeleton::Factory factory;
    auto hero = role("1001", figures::HERO), zombie = role("2001", figures::ZOMBIE);
    ASSERT_TRUE(hero && zombie);
    // The names are copied first because the skeletons are moved into the factory below, and
    // building needs them afterwards.
    const std::string heroName = hero->name, zombieName = zombie->name;
    for (const char* action : figures::ACTIONS) {
        bool found = false;
        for (const auto& a : hero->animations) found = found || a.name == action;
        EXPECT_TRUE(found) << action;
    }
    factory.parseSkeleton(std::move(*hero));
    factory.parseSkeleton(std::move(*zombie));
    // Holds the armatures until the picture is taken and checked; the stage is given only their
    // display nodes.
    std::vector<Ref<skeleton::Armature>> armatures;
    for (int row = 0; row < 2; ++row) {
        int col = 0;
        for (const char* action : figures::ACTIONS) {
            auto a = factory.buildArmature(row == 0 ? heroName : zombieName);
            ASSERT_TRUE(a);
            a->animation().play(action);
            a->advanceTime(0.2);
            auto& fig = a->display();
            // Eleven columns 82 pixels apart run from x 50 to 870, in rows at y 400 and 580. The
            // loop over the figures further down repeats this arithmetic, so change both together.
            fig->setPosition(50 + 82 * col, 400 + 180 * row);
            if (row == 1) fig->setScaleX(-1);
            stage->addChild(fig);
            armatures.push_back(a);
            ++col;
        }
    }

    // The whole scene is drawn once, and the checks below read this one picture.
    platform::Bitmap shot = stage->shot();
    ASSERT_EQ(shot.width, 960);
    save(shot, "display_scene");

    // Plain, mirrored, turned a quarter clockwise, tinted, corner colours, clipped.
    EXPECT_TRUE(near(shot, 30, 30, 0xFF0000));
    EXPECT_TRUE(near(shot, 70, 30, 0x00FF00));
    EXPECT_TRUE(near(shot, 30, 70, 0x0000FF));
    EXPECT_TRUE(near(shot, 70, 70, 0xFFFFFF));
    EXPECT_TRUE(near(shot, 210, 30, 0xFF0000));
    EXPECT_TRUE(near(shot, 166, 30, 0x00FF00));
    EXPECT_TRUE(near(shot, 316, 36, 0xFF0000));
    EXPECT_TRUE(near(shot, 316, 68, 0x00FF00));
    EXPECT_TRUE(near(shot, 284, 36, 0x0000FF));
    EXPECT_TRUE(near(shot, 884, 68, 0xFF0000));
    EXPECT_TRUE(near(shot, 884, 36, 0x00FF00));
    EXPECT_TRUE(near(shot, 450, 70, 0x808080));
    EXPECT_TRUE(near(shot, 410, 30, 0x800000));
    EXPECT_TRUE(near(shot, 481, 21, 0xFF0000, 20));
    EXPECT_TRUE(near(shot, 542, 21, 0x00FF00, 20));
    EXPECT_TRUE(near(shot, 481, 82, 0x0000FF, 20));
    EXPECT_TRUE(near(shot, 570, 30, 0xFFFFFF));
    EXPECT_TRUE(near(shot, 605, 30, BACKDROP));  // outside the clip
    EXPECT_TRUE(near(shot, 570, 65, BACKDROP));
    // Opaque blending writes the transparent half as black; normal blending lets the backdrop through.
    EXPECT_TRUE(near(shot, 630, 40, 0x000000));
    EXPECT_TRUE(near(shot, 630, 110, BACKDROP));
    EXPECT_TRUE(near(shot, 670, 110, 0xFFFFFF));
    EXPECT_TRUE(near(shot, 736, 36, 0x00FF00));  // a sub-texture: only its share of the atlas
    EXPECT_TRUE(near(shot, 760, 36, BACKDROP));
    EXPECT_TRUE(near(shot, 810, 30, 0x951A20, 10));  // half of red over the backdrop

    // Wrapped Chinese text: ink on each of its lines, none beside the box.
    ASSERT_GE(text->numLines(), 3);
    // The average height of a line, used to place a strip over each one. The strip starts 2 pixels
    // down and is 2 pixels shorter, which keeps ink from the neighbouring lines out of it.
    double lineH = text->textHeight() / text->numLines();
    for (int line = 0; line < text->numLines(); ++line) {
        EXPECT_GT(inked(shot, 22, 172 + int(line * lineH), 200, int(lineH) - 2), 40) << "line " << line;
    }
    // The box ends at x 240, so ink here would mean that the wrapping failed.
    EXPECT_EQ(inked(shot, 245, 170, 40, 80), 0);
    EXPECT_GT(inked(shot, 300, 170, int(html->width()), int(html->height())), 100);

    // Every figure shows, and the two roles look different.
    for (int i = 0; i < 22; ++i) {
        // The region reaches 30 pixels to either side, 90 above the figure's position and 10 below
        // it.
        int x = 50 + 82 * (i % 11) - 30, y = 400 + 180 * (i / 11) - 90;
        EXPECT_GT(inked(shot, x, y, 60, 100), 300) << "figure " << i;
    }
    // In the hand-made rig the torso spans 40 to 64 pixels above the figure's position at rest, so
    // y 400 - 50 = 350 falls inside it.
    EXPECT_FALSE(near(shot, 50, 350, BACKDROP, 24));  // the idle hero's torso
    EXPECT_FALSE(near(shot, 50, 530, BACKDROP, 24));
    uint32_t heroTorso = shot.at(50, 350), zombieTorso = shot.at(50, 530);
    // near() wants 0xRRGGBB, so the packed hero pixel is taken apart and put together again in
    // that order.
    EXPECT_FALSE(near(shot, 50, 530,
                      (platform::red(heroTorso) << 16) | (platform::green(heroTorso) << 8) | platform::blue(heroTorso),
                      24))
        << "hero and zombie look alike: " << std::hex << heroTorso << " " << zombieTorso;
}

TEST_F(Screen, OneAtlasDrawsInOneCallAndALostContextIsRestoredByTheHooks) {
    auto atlas = Texture::fromBitmap(quadrants(), false);
    platform::Bitmap kept = quadrants();
    // The hook refers to the bitmap instead of copying it, so kept has to live until the last shot
    // that may run the hook.
    atlas->setRestoreHook([&] { atlas->upload(kept); });
    auto unkept = Texture::fromBitmap(quadrants(), false);
    auto nested = makeRef<Container>();
    stage->addChild(nested);
    // The images differ in parent, rotation and sub-texture object and have only the atlas in
    // common. Drawing them in one call therefore depends on batching by the underlying texture.
    for (int i = 0; i < 50; ++i) {
        auto inner = makeRef<Container>();
        inner->setRotation(i * 0.1);
        inner->setPosition(100 + (i % 10) * 70, 100 + (i / 10) * 70);
        nested->addChild(inner);
        image(Texture::sub(atlas, {0, 0, 32, 32}), *inner, 0, 0);
    }
    image(unkept, *stage, 860, 540);
    platform::Bitmap before = stage->shot();
    // One call covers the fifty atlas images and a second one the image with its own texture.
    EXPECT_EQ(stage->drawCallsLastFrame(), 2);
    EXPECT_TRUE(near(before, 108, 108, 0xFF0000));
    EXPECT_TRUE(near(before, 870, 550, 0xFF0000));

    // Both textures lose their pixels here, but only the atlas has a hook to bring them back
    // during the next shot.
    stage->forceContextLoss();
    platform::Bitmap after = stage->shot();
    save(after, "display_after_context_loss");
    EXPECT_TRUE(near(after, 108, 108, 0xFF0000));  // its hook uploaded the kept pixels
    EXPECT_TRUE(near(after, 870, 550, BACKDROP));  // blank until its owner loads it again
}

TEST_F(Screen, TextIsRasterisedAtTheWindowsScale) {
    // The old stage has to go before the new one is made; assigning alone would build the second
    // while the first still used the renderer.
    stage.reset();
    stage = std::make_unique<Stage>(renderer.get(), 480, 320);  // a stage shown at twice its size
    // On black, a bright pixel can only come from the text.
    stage->setColor(0);
    auto text = makeRef<TextField>(100, 30, "", "ChinaGBK", 12, 0xFFFFFF);
    text->setAutoSize(AutoSize::Both);
    text->setText("清晰");
    stage->addChild(text);
    platform::Bitmap shot = stage->shot();
    save(shot, "display_text_scaled");
    // The output is 960 x 640 for a stage of 480 x 320, so each stage unit covers two pixels.
    EXPECT_DOUBLE_EQ(stage->deviceScale(), 2);
    // Sharp: glyph strokes reach full white, which a 12 px raster stretched twice would not on its edges; and the
    // ink covers the field's doubled box.
    auto bright = [&](int x0, int w) {
        int n = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = x0; x < x0 + w; ++x) n += platform::red(shot.at(x, y)) > 240 ? 1 : 0;
        return n;
    };
    EXPECT_GT(bright(0, 60), 60);
    // Begins 4 pixels past the field's doubled right edge, so text drawn larger than the field
    // reports would be caught.
    EXPECT_EQ(bright(int(text->width() * 2) + 4, 40), 0);
}

TEST_F(Screen, TheOverlayShowsInDesignCoordinatesWithoutTheScenesTextures) {
    auto scene = Texture::fromBitmap(quadrants(), false);
    image(scene, *stage, 440, 280)->setScale(2);
    // The overlay carries the scene root's transform: here a design area at half scale, moved right.
    stage->overlay().setScale(0.5);
    // A design point maps to (100 + x / 2, y / 2). The spinner at (480, 320) lands on (340, 160)
    // and the text at (360, 486) on (280, 243), which is where the checks look.
    stage->overlay().setPosition(100, 0);
    auto spinner = makeRef<Spinner>(40, 0xFFB000);
    spinner->setPosition(480, 320);  // the design centre
    stage->overlay().addChild(spinner);
    auto text = makeRef<TextField>(300, 40, "", "ChinaGBK", 24, 0xFFFFFF);
    text->setAutoSize(AutoSize::Both);
    text->setText("正在恢复游戏  1%");
    text->setPosition(360, 486);
    stage->overlay().addChild(text);

    // The overlay was filled before the loss, so its pictures have to come back or be drawn
    // without lost textures, while the scene's texture has no restore hook.
    stage->forceContextLoss();  // the scene's picture is gone; nothing restores it
    platform::Bitmap shot = stage->shot();
    save(shot, "display_overlay_after_loss");
    // The scaled image would cover x 440 to 568 and y 280 to 408, so this probe would show red if
    // its pixels were still there.
    EXPECT_TRUE(near(shot, 460, 300, BACKDROP));                    // the scene image drew nothing
    EXPECT_GT(inked(shot, 100 + 240 - 30, 160 - 30, 60, 60), 150);  // the spinner at the design centre, halved
    EXPECT_GT(inked(shot, 100 + 180, 243, int(text->width() / 2), int(text->height() / 2)), 80);
    // The phase is read after the shot, so the change below comes from one further frame and not
    // from the first drawing.
    double before = spinner->phase();
    stage->renderFrame();
    EXPECT_NE(spinner->phase(), before);  // it moves each drawn frame
}

TEST_F(Screen, SmoothingOnOrOff) {
    platform::Bitmap two(2, 1);
    two.pixels = {rgba(0, 0, 0), rgba(255, 255, 255)};
    auto sharp = Texture::fromBitmap(two, false);
    auto smooth = Texture::fromBitmap(two, true);
    // Two texels stretched 64 times put the border at x 64, with the texel centres at 32 and 96.
    image(sharp, *stage, 0, 0)->setScale(64);
    image(smooth, *stage, 0, 100)->setScale(64);
    platform::Bitmap shot = stage->shot();
    // Nearest: a hard edge in the middle. Linear: a ramp across it.
    EXPECT_TRUE(near(shot, 60, 30, 0x000000));
    EXPECT_TRUE(near(shot, 68, 30, 0xFFFFFF));
    // Pixel 60 lies about 0.45 of the way between the centres, so linear filtering gives roughly
    // 113; the limits leave room for differences between drivers.
    int mid = platform::red(shot.at(60, 130));
    EXPECT_GT(mid, 40);
    EXPECT_LT(mid, 215);
    // The setting belongs to the texture, so the image already on the stage changes without being
    // made again. The same pixel was black with hard edges.
    sharp->setSmoothing(true);  // switched on later, for every image of the texture
    shot = stage->shot();
    EXPECT_GT(platform::red(shot.at(60, 30)), 40);
}
