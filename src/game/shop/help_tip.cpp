/*
 * Fills a small board with three icon-and-text rows and a close button under them. toInit only
 * starts the picture load; its callback builds the children and then shows the board.
 * showOverHandler dereferences closeBtn_, so it must run after build.
 */
#include "game/shop/help_tip.h"

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/util.h"

namespace {
const std::string DIAMOND = "ui/game/icons/icon460.png";
const std::string BOSS = "ui/game/icons/icon646.png";
const std::string PURIFY = "ui/game/icons/icon624.png";
const std::string BUTTON = "ui/game/icons/icon27.png";
constexpr double ROW_X = 60, FIRST_ROW_Y = 40, TEXT_GAP = 14;
}  // namespace

HelpTip& HelpTip::getInstance() {
    static Ref<HelpTip> instance = makeRef<HelpTip>();
    return *instance;
}

void HelpTip::toInit() {
    addMaskBG(3);
    pictures_.load({DIAMOND, BOSS, PURIFY, BUTTON}, "", [this] {
        // The load may end after the board was closed; building then would bring it back on
        // screen.
        if (isOpen()) build();
    });
}

void HelpTip::build() {
    kit::boardFrame(*this, PANEL_W, PANEL_H, "", false);
    const std::pair<std::string, std::string> rows[] = {
        {DIAMOND, "这个怎么来的？土豪都知道！"}, {PURIFY, "每天净化怪物获得"}, {BOSS, "每天挑战世界BOSS获得"}};
    double y = FIRST_ROW_Y;
    for (const auto& [picture, line] : rows) {
        Ref<GBitmap> icon = pictures_.image(picture);
        // place gives back the x where the text starts, past the icon and the gap.
        const double x = kit::place(*this, icon, ROW_X, y, TEXT_GAP);
        Ref<GTextField> text = kit::text("F4", line);
        kit::place(*this, text, x, y + (icon->height() - text->textHeight()) / 2);
        // The three rows stand at 40, 85 and 130, which leaves y at 175 and the button at 191.
        y += ROW_PITCH;
    }
    closeBtn_ = CorePool::getInstance().getInstanceFromPool<GSimpleButton>();
    closeBtn_->init2(pictures_.get(BUTTON), "关闭", FormatConfig::table().get("F8"));
    kit::place(*this, closeBtn_, (PANEL_W - closeBtn_->faceWidth()) / 2, y + 16);
    setPosition(AppConfig::AppHALFW - PANEL_W / 2, AppConfig::AppHALFH - PANEL_H / 2);
    addToLayer(3);
    show();
}

void HelpTip::showOverHandler() {
    initLoadOver();
    kit::onTap(*closeBtn_, [this] { hide(); });
}

void HelpTip::onDispose() {
    pictures_.dispose();
    if (closeBtn_) closeBtn_->dispose();
    closeBtn_ = nullptr;
    removeChildren();
    BasePopBoard::onDispose();
}
