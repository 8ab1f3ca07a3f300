/*
 * Runs the gold exchange board: the price of the next trade, the trades left today and buttons to
 * trade once, trade all or view VIP. initData opens it with a record. After a trade, setGetInfo
 * replaces the price in the middle with the result and sets tip, which blocks further trades;
 * update counts the frames, lifts the block and asks for fresh figures, and setInfo draws the new
 * price. The middle container doubles as the sign that the board is built, so both setters check
 * it first.
 */
#include "game/shop/hand_of_midas_tips.h"

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/system_prompt.h"
#include "framework/widgets/util.h"
#include "game/events/exercise_handler.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/shop/hand_of_midas_help_tips.h"
#include "game/shop/vip_view.h"
#include "game/shop/web_shop_handler.h"

namespace {
const std::string CLOSE = "ui/game/icons/icon458_hands.png";
const std::string FACE1 = "ui/game/icons/icon461_hands.png";
const std::string FACE2 = "ui/game/icons/icon32_hands.png";
const std::string GOLD = "ui/game/icons/icon233_hands.png";
const std::string BETWEEN = "ui/game/icons/icon118_hands.png";
const std::string DIAMOND = "ui/game/icons/icon232_hands.png";
const std::string MARK = "ui/game/icons/icon403_hands.png";
const std::string DIGITS = "ui/game/worldmap/icon11_hands.png";
constexpr int DIGIT_CELL = 20;
constexpr int32_t VIP_FOR_ALL = 3;
constexpr double TITLE_Y = 22, COUNT_Y = 70, SLOGAN_Y = 100, MIDDLE_Y = 150, BUTTON_Y = 258;
// These texts are also the keys by which the tap handler tells the buttons apart, so labels and
// comparisons must keep using the same constants.
const std::string TRADE = "交易", TRADE_ALL = "全部交易", VIEW_VIP = "查看VIP";
}  // namespace

HandOfMidasTips& HandOfMidasTips::getInstance() {
    static Ref<HandOfMidasTips> instance = makeRef<HandOfMidasTips>();
    return *instance;
}

// The bracket and 今日可用 make five characters, so the count starts at index 5. writeCount colours
// the range 5 to 6 and must change along with this prefix.
std::string HandOfMidasTips::countText() const {
    return "(今日可用" + std::to_string(data.canCounts) + "/" + std::to_string(data.maxCounts) + ")";
}

// With no trades left the VIP button stands alone at any level. Otherwise level 3 and up gets both
// trade buttons, and level 2 just the single trade. The result is never empty, which build relies
// on for its gap count.
std::vector<std::string> HandOfMidasTips::buttonLabels() const {
    if (data.vipLv >= VIP_FOR_ALL && data.canCounts != 0) return {TRADE, TRADE_ALL};
    if (data.canCounts == 0) return {VIEW_VIP};
    return {TRADE};
}

void HandOfMidasTips::initData(const GoldExchange& record) {
    if (initState != NO_INIT) return;
    data = record;
    init();
}

void HandOfMidasTips::toInit() {
    id = HANDSOFMIDAS_ID;
    addMaskBG(4);
    pictures_.load({CLOSE, FACE1, FACE2, GOLD, BETWEEN, DIAMOND, MARK, DIGITS}, ATLAS, [this] {
        if (isOpen()) build();
    });
}

void HandOfMidasTips::build() {
    closeBtn_ = kit::boardFrame(*this, PANEL_W, PANEL_H, "", true, pictures_.get(CLOSE)).closeBtn;
    Ref<GBitmap> icon = shop_parts::icon(114, 44);
    Ref<GTextField> title = kit::text("F129", "金币黑市");
    const double titleX = (PANEL_W - icon->width() - 8 - title->textWidth()) / 2;
    // The inner call places the icon and returns the x where the title begins.
    kit::place(*this, title, kit::place(*this, icon, titleX, TITLE_Y - 10, 8), TITLE_Y);
    countLine_ = kit::text("F209", "");
    addChild(countLine_);
    writeCount();
    Ref<GTextField> slogan = kit::text("F209", "用少量钻石换取大量金币");
    kit::place(*this, slogan, (PANEL_W - slogan->textWidth()) / 2, SLOGAN_Y);
    // Price and result are swapped inside this container, so the rest of the board stays
    // untouched.
    middle_ = makeRef<display::Container>();
    middle_->setTouchable(false);
    addChild(middle_);
    if (data.canCounts <= 0) {
        for (const char* line : {"今日交易次数已用完", "提升VIP等级可以增加交易次数"}) {
            Ref<GTextField> text = kit::text("F205", line);
            // The first line finds the container empty and goes to 150, the second to 184.
            const double y = MIDDLE_Y + (middle_->numChildren() ? 34 : 0);
            kit::place(*middle_, text, (PANEL_W - text->textWidth()) / 2, y);
        }
    } else {
        showPrice(data.needDiamon, data.needGold);
    }
    const std::vector<std::string> labels = buttonLabels();
    for (size_t i = 0; i < labels.size(); ++i) {
        Ref<GSimpleButton> button = CorePool::getInstance().getInstanceFromPool<GSimpleButton>();
        button->init2(pictures_.get(i == 0 ? FACE1 : FACE2), labels[i], FormatConfig::table().get("F121"));
        buttons_.push_back(button);
    }
    const double gap = 40;
    double width = 0;
    for (const auto& b : buttons_) width += b->faceWidth();
    // Two buttons of 120 take 240 plus one gap of 40, and half of what PANEL_W leaves is the left
    // margin. A single button has no gap.
    double x = (PANEL_W - width - gap * static_cast<double>(buttons_.size() - 1)) / 2;
    for (const auto& b : buttons_) x = kit::place(*this, b, x, BUTTON_Y, gap);
    setPosition(AppConfig::AppHALFW - PANEL_W / 2, AppConfig::AppHALFH - PANEL_H / 2);
    addToLayer(4);
    show();
}

void HandOfMidasTips::writeCount() {
    if (!countLine_) return;
    const std::string text = countText();
    countLine_->setText(text);
    // The first character of the count turns red once no trade is left.
    if (data.canCounts <= 0) countLine_->setTextFormat(FormatConfig::table().get("F629"), 5, 6);
    countLine_->setPosition((PANEL_W - countLine_->textWidth()) / 2, COUNT_Y);
}

// The digit pictures of a multiple are held in digits_ too, so emptying the container alone would
// leave them behind.
void HandOfMidasTips::clearMiddle() {
    Util::disposeVec(digits_);
    if (middle_) middle_->removeChildren();
}

// Adds to the middle without emptying it; on a built board, clearMiddle has to come first or two
// rows overlap.
void HandOfMidasTips::showPrice(int32_t diamonds, int32_t gold) {
    Ref<display::Container> row = makeRef<display::Container>();
    double x = kit::place(*row, pictures_.image(DIAMOND), 0, 0, 6);
    x = kit::place(*row, kit::text("F129", std::to_string(diamonds)), x, 6, 16);
    Ref<GBitmap> between = pictures_.image(BETWEEN);
    between->setScale(0.5);
    x = kit::place(*row, between, x, 6, 16);
    x = kit::place(*row, pictures_.image(GOLD), x, 0, 6);
    x = kit::place(*row, kit::text("F129", std::to_string(gold)), x, 6);
    kit::place(*middle_, row, (PANEL_W - x) / 2, MIDDLE_Y);
}

void HandOfMidasTips::showResult(const TradeResult& result) {
    Ref<display::Container> row = makeRef<display::Container>();
    double x = 0;
    if (result.hasMultiple) {
        x = kit::place(*row, pictures_.image(MARK), x, 0, 4);
        Ref<display::Container> number = makeRef<display::Container>();
        // The digits made here are collected in digits_ for clearMiddle to dispose of.
        Util::getImgNumbers(pictures_.get(DIGITS), DIGIT_CELL, std::to_string(result.multiple), number, digits_);
        x = kit::place(*row, number, x, 4, 24);
    }
    x = kit::place(*row, kit::text("F209", "使用"), x, 6, 6);
    x = kit::place(*row, pictures_.image(DIAMOND), x, 0, 6);
    x = kit::place(*row, kit::text("F629", std::to_string(result.needDiamonOnce)), x, 6, 20);
    x = kit::place(*row, kit::text("F209", "获得"), x, 6, 6);
    x = kit::place(*row, pictures_.image(GOLD), x, 0, 6);
    x = kit::place(*row, kit::text("F629", std::to_string(result.needGoldOnce)), x, 6);
    kit::place(*middle_, row, (PANEL_W - x) / 2, MIDDLE_Y);
}

void HandOfMidasTips::setInfo(const GoldExchange& record) {
    // Still loading: the board is built from the latest record.
    if (!middle_) {
        data = record;
        return;
    }
    // On a built board just these four figures are taken over; the trades left and the VIP level
    // stay, and the buttons are not rebuilt.
    data.needDiamon = record.needDiamon;
    data.needGold = record.needGold;
    // The trade-all board reads the latest figures.
    data.minDiamon = record.minDiamon;
    data.minGold = record.minGold;
    clearMiddle();
    showPrice(record.needDiamon, record.needGold);
}

void HandOfMidasTips::setGetInfo(const TradeResult& result) {
    // Nothing to draw on before the board is built.
    if (!middle_) return;
    clearMiddle();
    // Must be stored before writeCount, which reads it for the text and the red colour.
    data.canCounts = result.canCounts;
    if (result.hasMinFigures) {
        data.minDiamon = result.minDiamon;
        data.minGold = result.minGold;
    }
    showResult(result);
    writeCount();
    // From here trade taps are ignored until update has counted the lock out; the VIP button still
    // works.
    tip = true;
    lockFrames = 0;
    lockStarting_ = true;
}

void HandOfMidasTips::update() {
    BasePopBoard::update();
    // Closing ends the lock: nothing is asked while the board scales out.
    if (!tip || showState != SHOWED) return;
    // The lock counts from the frame after the result.
    if (lockStarting_) {
        lockStarting_ = false;
        return;
    }
    // Were LOCK_FRAMES 3, the first update after the result would only clear lockStarting_, the
    // next two would count, and the fourth would send the request.
    if (++lockFrames < LOCK_FRAMES) return;
    lockFrames = 0;
    // Trading opens again as the request goes out, not when its answer arrives.
    tip = false;
    WebShopHandler::getInstance().SendHandOfMidasTips();
}

void HandOfMidasTips::showOverHandler() {
    initLoadOver();
    HomeView::getInstance().isMoving = false;
    kit::onTap(*closeBtn_, [this] { hide(); });
    for (const Ref<GSimpleButton>& button : buttons_) {
        const std::string label = button->buttonText;
        kit::onTap(*button, [this, label] {
            // Tested before the lock, so a result on show does not hold up the way to VIP.
            if (label == VIEW_VIP) return viewVip();
            if (tip) return;
            label == TRADE ? trade() : tradeAll();
        });
    }
}

void HandOfMidasTips::trade() {
    WebShopHandler::getInstance().SendHandOfMidasOnce();
}

void HandOfMidasTips::tradeAll() {
    // The buttons stay as built, so trade-all can still be tapped after the last trade is used up.
    if (data.canCounts == 0) {
        SystemPrompt::getInstance().addOneMessage("点金手次数不足", 1, false);
        return;
    }
    // Passes the figures that setInfo and setGetInfo keep current; this board stays open
    // meanwhile.
    HandOfMidasHelpTips::getInstance().initData(data);
}

void HandOfMidasTips::viewVip() {
    hide(CODE_VIP);
}

// The VIP request waits until the board is hidden, and a plain close sends nothing. vipMark is set
// before the request goes out.
void HandOfMidasTips::hideOverHandler(int code) {
    if (code != CODE_VIP) return;
    VipView::getInstance().vipMark = 1;
    ExerciseHandler::getInstance().SendVip();
}

void HandOfMidasTips::onDispose() {
    HomeView::getInstance().isMoving = true;
    tip = false;
    lockFrames = 0;
    lockStarting_ = false;
    // Has to run while middle_ is still set, or its children would not be removed here.
    clearMiddle();
    pictures_.dispose();
    Util::disposeVec(buttons_);
    closeBtn_ = nullptr;
    countLine_ = nullptr;
    middle_ = nullptr;
    removeChildren();
    BasePopBoard::onDispose();
}
