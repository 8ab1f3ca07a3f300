/*
 * Shows the contents of one gift pack as a scrolling list with an action button below it. initTip
 * stores the record and the kind before init starts the picture load, and build reads both once
 * the pictures are there. The button's label follows from the kind, and act decides by that label
 * whether to send a purchase or just close. update must keep running for the list to scroll.
 */
#include "game/shop/pack_age_tip.h"

#include <algorithm>

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/scene.h"
#include "framework/widgets/scroll_controller.h"
#include "game/shop/web_shop_handler.h"

namespace {
const std::string ACTION = "ui/game/icons/icon461.png";
const std::string CLOSE = "ui/game/icons/icon458.png";
const std::string ROW = "ui/game/icons/icon473.png";
const std::string BG = "ui/game/icons/icon265.png";
constexpr double LIST_Y = 30, ICON_SIDE = 87, BUTTON_ROOM = 72;
}  // namespace

PackAgeTip& PackAgeTip::getInstance() {
    static Ref<PackAgeTip> instance = makeRef<PackAgeTip>();
    return *instance;
}

// A kind other than TYPE2 and TYPE3 gets the buy label, and act then treats it as a purchase.
std::string PackAgeTip::buttonLabel(int kind) {
    if (kind == TYPE2) return kit::lanText("STR1064");
    if (kind == TYPE3) return kit::lanText("STR1041");
    return kit::lanText("STR10");
}

void PackAgeTip::initTip(const GiftContents& record, int kind) {
    // While the board is loading or open, curInfo must stay the record its rows and its purchase
    // id come from, so a second call changes nothing.
    if (initState != NO_INIT) return;
    curInfo = record;
    type = kind;
    init();
}

void PackAgeTip::toInit() {
    addMaskBG(3);
    pictures_.load({ACTION, CLOSE, ROW, BG}, "", [this] {
        // A board closed during the load is not built.
        if (isOpen()) build();
    });
}

void PackAgeTip::build() {
    // The height comes to 30 + 438 + 72 = 540. The button starts at 478, which leaves it 62
    // points.
    Ref<GBitmap> bg = pictures_.image(BG, true);
    // Tall enough for the list and the button under it.
    bg->setHeight(LIST_Y + LIST_H + BUTTON_ROOM);
    addChild(bg);
    closeBtn_ = pictures_.image(CLOSE, true);
    kit::place(*this, closeBtn_, bg->width() - closeBtn_->width() - 6, 6);
    Ref<GSprite> rows = makeRef<GSprite>();
    for (size_t i = 0; i < curInfo.LiBao.size(); ++i) {
        const GiftPackContent& c = curInfo.LiBao[i];
        // Rows follow the record's order: the third content, i = 2, stands at y = 230.
        const double y = ROW_PITCH * static_cast<double>(i);
        Ref<GBitmap> back = pictures_.image(ROW);
        back->setWidth(LIST_W);
        kit::place(*rows, back, 0, y);
        kit::place(*rows, shop_parts::icon(c.imageID, ICON_SIDE), 12, y + (back->height() - ICON_SIDE) / 2);
        kit::place(*rows, kit::text("F119", c.name), 112, y + 26);
        kit::place(*rows, kit::text("F118", "数量  " + std::to_string(c.counts)), 112, y + 62);
    }
    scroll_ = makeRef<ScrollController>();
    scroll_->isShowBar = false;
    scroll_->init(rows, LIST_W, LIST_H, Scene::getInstance().displayStage);
    scroll_->updateScroll();
    // The scroll range is set from the row count: 5 contents give 575 points in a window of 438,
    // while 3 give 345 and fit. An empty pack still counts as one row, so the height is never 0.
    scroll_->setScrollContainerH(
        static_cast<int32_t>(std::max(ROW_PITCH, ROW_PITCH * static_cast<double>(curInfo.LiBao.size()))));
    kit::place(*this, scroll_, (bg->width() - LIST_W) / 2, LIST_Y);
    actionBtn_ = CorePool::getInstance().getInstanceFromPool<GSimpleButton>();
    actionBtn_->init2(pictures_.get(ACTION), buttonLabel(type), FormatConfig::table().get("F121"));
    kit::place(*this, actionBtn_, (bg->width() - actionBtn_->faceWidth()) / 2, LIST_Y + LIST_H + 10);
    setPosition(AppConfig::AppHALFW - bg->width() / 2, AppConfig::AppHALFH - bg->height() / 2);
    addToLayer(3);
    show();
}

void PackAgeTip::showOverHandler() {
    initLoadOver();
    kit::onTap(*closeBtn_, [this] { hide(); });
    kit::onTap(*actionBtn_, [this] { act(); });
}

void PackAgeTip::act() {
    // The button acts by the label it shows.
    if (actionBtn_ && actionBtn_->buttonText == buttonLabel(TYPE1)) {
        // Buying leaves the board open; the other kinds fall through to hide.
        WebShopHandler::getInstance().sendBuyLiBao(curInfo.id);
        return;
    }
    hide();
}

void PackAgeTip::update() {
    BasePopBoard::update();
    if (scroll_) scroll_->update();
}

void PackAgeTip::onDispose() {
    pictures_.dispose();
    // The pooled button and the scroller are disposed before their references are dropped; the
    // close picture is only let go.
    if (actionBtn_) actionBtn_->dispose();
    actionBtn_ = nullptr;
    if (scroll_) scroll_->dispose();
    scroll_ = nullptr;
    closeBtn_ = nullptr;
    removeChildren();
    BasePopBoard::onDispose();
}
