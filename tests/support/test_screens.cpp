/*
 * Drives a test popup from file loading through display to disposal. toInit loads the listed
 * files, and the load callback calls build, which assembles a coloured panel, an optional banner,
 * a title and a row of buttons. build then starts the show transition, and showOverHandler
 * attaches the tap handlers. The plates_ list carries the button containers from build to
 * showOverHandler, while builds and taps count what happened.
 */
#include "support/test_screens.h"

#include "display/image.h"
#include "display/text_field.h"
#include "framework/config/app_config.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_files_group.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_texture.h"

namespace {
constexpr double PANEL_X = 130, PANEL_Y = 90, PANEL_W = 700, PANEL_H = 460;
constexpr double BUTTON_W = 220, BUTTON_H = 64, BUTTON_GAP = 40;

Ref<display::TextField> label(const std::string& text, double width, double height, double size, uint32_t colour) {
    auto field = makeRef<display::TextField>(width, height, text, "", size, colour);
    display::TextFormat centred;
    centred.align = display::TextAlign::Center;
    field->setBaseFormat(centred);
    field->setTouchable(false);
    return field;
}
}  // namespace

TestScreen::TestScreen(std::string title, uint32_t colour, std::vector<std::string> files)
    : title_(std::move(title)), colour_(colour), files_(std::move(files)) {}

void TestScreen::toInit() {
    Ref<LoadFilesGroup> group = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
    auto done = [this, group](const Ref<LoadFile>& result) {
        // A screen disposed while its files loaded builds nothing; the result is released either way.
        if (isOpen()) build();
        overLoadFile(result);
        group->dispose();
    };
    for (const std::string& file : files_) group->addOneLoadFile(file, done);
    group->startLoad();
}

void TestScreen::build() {
    // Counts actual builds, so it stays unchanged when the screen closes before its load ends.
    ++builds;
    container = makeRef<display::Container>();
    auto panel = makeRef<display::Quad>(PANEL_W, PANEL_H, colour_);
    panel->setPosition(PANEL_X, PANEL_Y);
    container->addChild(panel);
    if (!picture.empty()) {
        // The lookup finds the picture only by its URL; if nothing usable comes back, the banner
        // is left out and the rest is still built.
        if (Ref<GTexture> texture = LoadManager::getInstance().getObjectByUrlAs<GTexture>(picture)) {
            Ref<GBitmap> banner = GBitmap::getGBitmap(texture);
            banner->setWidth(PANEL_W - 40);
            banner->setHeight(200);
            banner->setPosition(PANEL_X + 20, PANEL_Y + 120);
            container->addChild(banner);
        }
    }
    auto heading = label(title_, PANEL_W, 60, 36, 0xFFFFFF);
    heading->setPosition(PANEL_X, PANEL_Y + 40);
    container->addChild(heading);

    const double rowW = buttons.size() * BUTTON_W + (buttons.size() - 1) * BUTTON_GAP;
    // Centres the row on the panel: two buttons give rowW 2 * 220 + 40 = 480, so x starts at 130 +
    // (700 - 480) / 2 = 240 and the second sits at 500. Three need 740, wider than the panel, and
    // would start at 110.
    double x = PANEL_X + (PANEL_W - rowW) / 2;
    for (const TestButton& button : buttons) {
        auto plate = makeRef<display::Container>();
        plate->setPosition(x, PANEL_Y + PANEL_H - BUTTON_H - 60);
        plate->addChild(makeRef<display::Quad>(BUTTON_W, BUTTON_H, 0xE8A33C));
        auto text = label(button.label, BUTTON_W, 40, 26, 0x2A1A08);
        text->setPosition(0, (BUTTON_H - 40) / 2 + 4);
        plate->addChild(text);
        container->addChild(plate);
        // Plates are stored in button order because showOverHandler pairs plates_[i] with
        // buttons[i].
        plates_.push_back(plate);
        x += BUTTON_W + BUTTON_GAP;
    }
    Scene::getInstance().layer[2]->addChild(container);
    toShow(AppConfig::App_RIGHT, 0, 0, 0);
}

void TestScreen::showOverHandler() {
    BaseView::showOverHandler();
    // Only now does the screen listen: a tap during the slide-in reaches no handler.
    for (size_t i = 0; i < plates_.size(); ++i) {
        // The handler keeps the index and not the button, so buttons must not be shortened or
        // reordered after build.
        plates_[i]->addTouchListener([this, i](display::TouchEvent& touch) {
            if (touch.phase != display::TouchPhase::Ended) return;
            // Counted before onTap is checked, so a button without a callback still registers its
            // tap.
            ++taps;
            if (buttons[i].onTap) buttons[i].onTap();
        });
    }
    initLoadOver();
}

void TestScreen::onDispose() {
    plates_.clear();
    // Uses the same URLs that toInit loaded, so files_ must stay unchanged in between.
    for (const std::string& file : files_) LoadManager::getInstance().disposeByUrl(file);
    BaseView::onDispose();
}
