/*
 * Shows what trading all remaining gold exchanges costs and yields, and sends the trade if the
 * player agrees. initData copies the record and opens the board, and build draws it once the
 * pictures are loaded. The trade button only closes the board with CODE_TRADE; the request leaves
 * from hideOverHandler.
 */
#include "game/shop/hand_of_midas_help_tips.h"

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/util.h"
#include "game/home/home_view.h"
#include "game/shop/web_shop_handler.h"

namespace {
const std::string CLOSE = "ui/game/icons/icon458.png";
const std::string FACE = "ui/game/icons/icon32.png";
const std::string DIAMOND = "ui/game/icons/icon232.png";
const std::string GOLD = "ui/game/icons/icon233.png";
const std::string STRIKE = "ui/game/icons/icon401.png";
constexpr double QUESTION_Y = 60, COST_Y = 130, GAIN_Y = 190, BUTTON_Y = 258, LEFT = 70;
}  // namespace

HandOfMidasHelpTips& HandOfMidasHelpTips::getInstance() {
    static Ref<HandOfMidasHelpTips> instance = makeRef<HandOfMidasHelpTips>();
    return *instance;
}

// The copy is fixed for as long as the board is open: a second call is ignored, so later figures
// need a new opening.
void HandOfMidasHelpTips::initData(const GoldExchange& record) {
    if (initState != NO_INIT) return;
    data = record;
    init();
}

void HandOfMidasHelpTips::toInit() {
    id = HANDSOFMIDASHELP_ID;
    addMaskBG(4);
    pictures_.load({CLOSE, FACE, DIAMOND, GOLD, STRIKE}, "", [this] {
        if (isOpen()) build();
    });
}

void HandOfMidasHelpTips::build() {
    closeBtn_ = kit::boardFrame(*this, PANEL_W, PANEL_H, "", true, pictures_.get(CLOSE)).closeBtn;

    // The three pieces are laid out from 0 in their own container, so the final x is their joint
    // width and centres the whole question.
    Ref<display::Container> question = makeRef<display::Container>();
    double x = kit::place(*question, kit::text("F614", "是否交易"), 0, 0, 4);
    x = kit::place(*question, kit::text("F615", std::to_string(data.canCounts)), x, 0, 4);
    x = kit::place(*question, kit::text("F614", "次"), x, 0);
    kit::place(*this, question, (PANEL_W - x) / 2, QUESTION_Y);

    x = kit::place(*this, kit::text("F629", "需要消耗"), LEFT, COST_Y + 6, 8);
    x = kit::place(*this, pictures_.image(DIAMOND), x, COST_Y, 4);
    // With minDiamon 50 and canCounts 3 the struck figure is 50 + 10 * 3 = 80, beside the real
    // price of 50.
    Ref<GTextField> full = kit::text("F629", std::to_string(fullPrice(data)));
    // Kept because x moves past the figure before the stroke is placed.
    const double fullX = x;
    x = kit::place(*this, full, x, COST_Y + 6, 20);
    // 8 wider than the figure and starting 4 to its left, so the stroke sticks out 4 on both
    // sides.
    Ref<GBitmap> strike = pictures_.image(STRIKE);
    strike->setWidth(full->textWidth() + 8);
    kit::place(*this, strike, fullX - 4, COST_Y + 6 + full->textHeight() / 2 - strike->height() / 2);
    x = kit::place(*this, pictures_.image(DIAMOND), x, COST_Y, 4);
    kit::place(*this, kit::text("F629", std::to_string(data.minDiamon)), x, COST_Y + 6);

    x = kit::place(*this, kit::text("F629", "至少获得"), LEFT, GAIN_Y + 6, 8);
    x = kit::place(*this, pictures_.image(GOLD), x, GAIN_Y, 4);
    kit::place(*this, kit::text("F629", std::to_string(data.minGold)), x, GAIN_Y + 6);

    tradeBtn_ = CorePool::getInstance().getInstanceFromPool<GSimpleButton>();
    tradeBtn_->init2(pictures_.get(FACE), "交易", FormatConfig::table().get("F121"));
    kit::place(*this, tradeBtn_, (PANEL_W - tradeBtn_->faceWidth()) / 2, BUTTON_Y);
    setPosition(AppConfig::AppHALFW - PANEL_W / 2, AppConfig::AppHALFH - PANEL_H / 2);
    addToLayer(4);
    show();
}

void HandOfMidasHelpTips::showOverHandler() {
    initLoadOver();
    // Stays false until onDispose sets it back to true.
    HomeView::getInstance().isMoving = false;
    kit::onTap(*closeBtn_, [this] { hide(); });
    kit::onTap(*tradeBtn_, [this] { confirm(); });
}

void HandOfMidasHelpTips::confirm() {
    hide(CODE_TRADE);
}

// The close button hides without CODE_TRADE, so closing that way trades nothing.
void HandOfMidasHelpTips::hideOverHandler(int code) {
    if (code == CODE_TRADE) WebShopHandler::getInstance().SendHandOfMidasAll();
}

void HandOfMidasHelpTips::onDispose() {
    HomeView::getInstance().isMoving = true;
    pictures_.dispose();
    // The button is null if the board closes before its pictures have loaded.
    if (tradeBtn_) tradeBtn_->dispose();
    tradeBtn_ = nullptr;
    closeBtn_ = nullptr;
    removeChildren();
    BasePopBoard::onDispose();
}
