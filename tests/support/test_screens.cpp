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
constexpr double kPanelX = 130, kPanelY = 90, kPanelW = 700, kPanelH = 460;
constexpr double kButtonW = 220, kButtonH = 64, kButtonGap = 40;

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
        if (initState == INITED) build();
        overLoadFile(result);
        group->dispose();
    };
    for (const std::string& file : files_) group->addOneLoadFile(file, done);
    group->startLoad();
}

void TestScreen::build() {
    ++builds;
    container = makeRef<display::Container>();
    auto panel = makeRef<display::Quad>(kPanelW, kPanelH, colour_);
    panel->setPosition(kPanelX, kPanelY);
    container->addChild(panel);
    if (!picture.empty()) {
        if (Ref<GTexture> texture = LoadManager::getInstance().getObjectByUrlAs<GTexture>(picture)) {
            Ref<GBitmap> banner = GBitmap::getGBitmap(texture);
            banner->setWidth(kPanelW - 40);
            banner->setHeight(200);
            banner->setPosition(kPanelX + 20, kPanelY + 120);
            container->addChild(banner);
        }
    }
    auto heading = label(title_, kPanelW, 60, 36, 0xFFFFFF);
    heading->setPosition(kPanelX, kPanelY + 40);
    container->addChild(heading);

    const double rowW = buttons.size() * kButtonW + (buttons.size() - 1) * kButtonGap;
    double x = kPanelX + (kPanelW - rowW) / 2;
    for (const TestButton& button : buttons) {
        auto plate = makeRef<display::Container>();
        plate->setPosition(x, kPanelY + kPanelH - kButtonH - 60);
        plate->addChild(makeRef<display::Quad>(kButtonW, kButtonH, 0xE8A33C));
        auto text = label(button.label, kButtonW, 40, 26, 0x2A1A08);
        text->setPosition(0, (kButtonH - 40) / 2 + 4);
        plate->addChild(text);
        container->addChild(plate);
        plates_.push_back(plate);
        x += kButtonW + kButtonGap;
    }
    Scene::getInstance().layer[2]->addChild(container);
    toShow(AppConfig::App_RIGHT, 0, 0, 0);
}

void TestScreen::showOverHandler() {
    BaseView::showOverHandler();
    // Only now does the screen listen: a tap during the slide-in reaches no handler.
    for (size_t i = 0; i < plates_.size(); ++i) {
        plates_[i]->addTouchListener([this, i](display::TouchEvent& touch) {
            if (touch.phase != display::TouchPhase::Ended) return;
            ++taps;
            if (buttons[i].onTap) buttons[i].onTap();
        });
    }
    initLoadOver();
}

void TestScreen::onDispose() {
    plates_.clear();
    for (const std::string& file : files_) LoadManager::getInstance().disposeByUrl(file);
    BaseView::onDispose();
}
