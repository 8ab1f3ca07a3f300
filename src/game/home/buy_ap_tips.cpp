/*
 * Asks whether to spend diamonds on a pack of energy. toInit loads the pictures and build runs as
 * their callback, laying out the offer held in data and showing the board; showOverHandler then
 * connects the buttons. Buying only closes the board with CODE_BUY, and hideOverHandler sends the
 * request when it receives that code.
 */
#include "game/home/buy_ap_tips.h"

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/screens/board_kit.h"
#include "game/shop/shop_parts.h"
#include "game/shop/web_shop_handler.h"
#include "platform/utf8_text.h"

namespace {
constexpr double PANEL_W = 480, PANEL_H = 270, LINE_Y = 95, COUNT_Y = 150, BUY_H = 48;
constexpr double ICON = 34, GAP = 6;

// One piece of the question line, left to right.
double addPiece(display::Container& board, const Ref<display::Node>& piece, double x) {
    piece->setPosition(x, LINE_Y);
    board.addChild(piece);
    // The next piece's x, so the last call leaves one GAP too many: a 34 wide icon at 0 returns
    // 40.
    return x + piece->width() + GAP;
}

Ref<display::Node> word(std::string_view format, const std::string& text) {
    auto field = kit::label(format, text);
    field->setTouchable(false);
    return field;
}

const std::string DIAMOND = "ui/game/icons/icon460.png", ENERGY = "ui/game/icons/icon474.png";
const std::string BUY = "ui/game/icons/icon461.png";
}  // namespace

BuyAPTips& BuyAPTips::getInstance() {
    static Ref<BuyAPTips> instance = makeRef<BuyAPTips>();
    return *instance;
}

std::string BuyAPTips::countText() const {
    // Without an offer the text is built from a default EnergyOffer. With maxCount 5 and buyCount
    // 2 it shows 3/5.
    const EnergyOffer offer = data.value_or(EnergyOffer{});
    return "(今日可购买次数" + std::to_string(offer.maxCount - offer.buyCount) + "/" + std::to_string(offer.maxCount) +
           ")";
}

void BuyAPTips::buy() {
    hide(CODE_BUY);
}

void BuyAPTips::toInit() {
    id = BUYAP_ID;
    addMaskBG(3);
    // build asks pictures_ for all three images, so it has to wait for this callback.
    pictures_.load({DIAMOND, ENERGY, BUY}, "", [this] { build(); });
}

void BuyAPTips::build() {
    closeBtn = kit::boardFrame(*this, PANEL_W, PANEL_H, "").closeBtn;
    const EnergyOffer offer = data.value_or(EnergyOffer{});
    auto line = makeRef<display::Container>();
    double x = 0;
    auto picture = [this](const std::string& url) -> Ref<display::Node> {
        Ref<GBitmap> image = pictures_.image(url);
        image->setWidth(ICON);
        image->setHeight(ICON);
        return image;
    };
    x = addPiece(*line, word("F614", "是否用"), x);
    x = addPiece(*line, picture(DIAMOND), x);
    x = addPiece(*line, word("F615", std::to_string(offer.diamon)), x);
    x = addPiece(*line, word("F614", "购买"), x);
    x = addPiece(*line, picture(ENERGY), x);
    x = addPiece(*line, word("F615", std::to_string(offer.ap)), x);
    // x still includes the trailing GAP, which is taken off before centring: x = 306 means 300
    // visible, and the line starts at 90.
    line->setX((PANEL_W - x + GAP) / 2);
    addChild(line);
    // The prefix is 8 characters long. With 3/5 the whole text has 12, so the format below gets 8
    // and 11. Byte lengths would not fit, as each Chinese character takes three bytes in UTF-8.
    const std::string count = countText();
    auto countLine = kit::text("F209", count);
    countLine->setTouchable(false);
    // The count pair stands out: from character 8 up to the one before the closing bracket.
    countLine->setTextFormat(FormatConfig::table().get("F629"), 8, static_cast<int32_t>(charCount(count)) - 1);
    countLine->setPosition((PANEL_W - countLine->width()) / 2, COUNT_Y);
    addChild(countLine);
    // The strip's first face is the button at rest.
    buyBtn = kit::labelButton(shop_parts::leftFace(pictures_.get(BUY), false)->getGTextrue(), "购买", "F121");
    buyBtn->setPosition((PANEL_W - buyBtn->width()) / 2, PANEL_H - BUY_H - 22);
    addChild(buyBtn);
    setPosition(AppConfig::AppHALFW - PANEL_W / 2, AppConfig::AppHALFH - PANEL_H / 2);
    addToLayer(4);
    show();
}

void BuyAPTips::showOverHandler() {
    kit::onTap(*closeBtn, [this] { hide(); });
    kit::onTap(*buyBtn, [this] { buy(); });
    initLoadOver();
}

void BuyAPTips::hideOverHandler(int code) {
    // Any other code, such as that of a plain close, sends nothing.
    if (code == CODE_BUY) WebShopHandler::getInstance().sendBuyVig();
}

// The singleton outlives its showing, so what build made is released here before the next toInit.
void BuyAPTips::onDispose() {
    pictures_.dispose();
    closeBtn = nullptr;
    buyBtn = nullptr;
    removeChildren();
    DataBoard<EnergyOffer>::onDispose();
}
