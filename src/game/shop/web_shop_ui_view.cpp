/*
 * Draws the shop screen and reacts to its taps. Pictures are loaded first, then the container is
 * built with the balances, the reward strip and the goods grid, and only after the entry slide do
 * the controls get their listeners. The strip and grid are rebuilt whole from the shared shop
 * record, while a purchase only rewrites the affected cell and the balances. The lists of drawn
 * controls and of the entries behind them are filled in step, so one index serves both. The single
 * instance outlives each showing, so leaving the screen drops its controls by hand.
 */
#include "game/shop/web_shop_ui_view.h"

#include <cmath>

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/net/loading_ui.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/system_prompt.h"
#include "framework/screens/top_ui.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/data/data_config.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/items/pack_tip.h"
#include "game/items/tool_tip.h"
#include "game/shop/buy_tip.h"
#include "game/shop/help_tip.h"
#include "game/shop/recharge_view.h"
#include "platform/utf8_text.h"

namespace {
const std::string CLOSE = "ui/game/icons/icon30_webshop.png";
const std::string STRIP = "ui/game/icons/icon628_webshop.png";
const std::string CELL = "ui/game/icons/icon627_webshop.png";
const std::string MARK = "ui/game/icons/icon629_webshop.png";
const std::string BOTTOM = "ui/game/icons/icon626_webshop.png";
const std::string HELP = "ui/game/icons/icon41_webshop.png";
const std::string DIAMOND = "ui/game/icons/icon460_webshop.png";
const std::string GOLD = "ui/game/icons/icon235_webshop.png";
const std::string SERUM = "ui/game/icons/icon625_webshop.png";
const std::string BOSS = "ui/game/icons/icon623_webshop.png";
const std::string PURIFY = "ui/game/icons/icon624_webshop.png";
const std::string CITY = "ui/game/icons/icon637_webshop.png";

// The panel is centred on a width of 960 points, which puts its left edge at 107.5 and, from the
// next line, the grid's at 130.
constexpr double PANEL_W = 745, PANEL_H = 538, PANEL_X = (960 - PANEL_W) / 2, PANEL_Y = 84;
constexpr double GRID_W = 700, GRID_X = PANEL_X + (PANEL_W - GRID_W) / 2;
constexpr double STRIP_Y = PANEL_Y + 18, STRIP_H = 112, AWARD_PITCH = 110, AWARD_SIDE = 80;
// With the strip the grid starts at 102 + 112 + 8 = 222; without it the grid takes the strip's own
// place at 102.
constexpr double GRID_Y_WITH_STRIP = STRIP_Y + STRIP_H + 8, GRID_Y_PLAIN = PANEL_Y + 18;
constexpr double CELL_W = 353, CELL_H = 128;
// The recommended mark rises 4 points above its cell: the cells stand that far down their rows, so that the first
// row's mark stays inside the grid's window.
constexpr double MARK_RISE = 4;
constexpr double ICON_X = 16, ICON_Y = 18, ICON_SIDE = 87, TEXT_X = 116;
constexpr double BOTTOM_Y = PANEL_Y + PANEL_H - 56, BOTTOM_W = 600, COIN_GAP = 10, COIN_SPACE = 50;
constexpr double HELP_ROOM = 62;
constexpr size_t DESCRIPTION_CHARS = 10;

// Purchases left come first, then the daily limit: num 3 and total_num 5 read as 3/5.
std::string countLine(const GoodsEntry& goods) {
    return "今日可购买" + std::to_string(goods.num) + "/" + std::to_string(goods.total_num) + "次";
}
}  // namespace

std::string WebShopUIView::priceImage(int32_t type) {
    switch (type) {
        case TYPE_MONEY:
            return GOLD;
        case TYPE_XUE_QING:
            return SERUM;
        case TYPE_BOSS_VCOIN:
            return BOSS;
        case TYPE_PURIFY_VCOIN:
            return PURIFY;
        case TYPE_CITY_VCOIN:
            return CITY;
        // A type without a case of its own is shown with the diamond picture.
        default:
            return DIAMOND;
    }
}

std::string WebShopUIView::descriptionLine(const GoodsEntry& goods) {
    if (goods.total_num != -1) return countLine(goods);
    // Without a "$" find gives npos, and substr then takes the whole text.
    const std::string first = goods.des.substr(0, goods.des.find('$'));
    // Counted in characters and not in bytes, so that a multi-byte character is never cut in half.
    // Ten characters stay as they are; twelve become the first ten and "...".
    if (charCount(first) <= DESCRIPTION_CHARS) return first;
    return charSubstr(first, 0, DESCRIPTION_CHARS) + "...";
}

// Two goods share a row, and the integer division rounds an odd count up before the cast: 5 goods
// give 3 rows and 384 points, no goods give 0.
double WebShopUIView::contentHeight(size_t goodsCount) {
    return static_cast<double>((goodsCount + 1) / 2) * CELL_H;
}

// Created on the first call and kept until the program ends.
WebShopUIView& WebShopUIView::getInstance() {
    static Ref<WebShopUIView> instance = makeRef<WebShopUIView>();
    return *instance;
}

void WebShopUIView::toInit() {
    TitleUI::getInstance().showType(TitleUI::SHOW_TYPE1);
    LoadingUI::getInstance().show();
    // The callback may run after the screen has been left, hence the check before anything is
    // built.
    pictures_.load({DIAMOND, GOLD, SERUM, BOSS, PURIFY, CITY, CLOSE, STRIP, CELL, MARK, BOTTOM, HELP}, ATLAS, [this] {
        if (stillBuilding()) build();
    });
}

// The container has to exist first, since the helpers place their controls into it. It joins the
// scene only when complete, and the slide starts last; the taps are bound in showOverHandler.
void WebShopUIView::build() {
    container = makeRef<display::Container>();
    kit::panelBackground(*container, PANEL_X, PANEL_Y, PANEL_W, PANEL_H, false);
    closeBtn_ = pictures_.image(CLOSE, true);
    kit::place(*container, closeBtn_, AppConfig::AppW - AppConfig::App_LEFT - closeBtn_->width() - 6, 70);
    buildBalances();
    redraw();
    Scene::getInstance().layer[2]->addChild(container);
    LoadingUI::getInstance().loadingComplete();
    toShow(AppConfig::AppW + AppConfig::App_RIGHT, 0, 0, 0);
}

void WebShopUIView::buildBalances() {
    bottomBar_ = pictures_.image(BOTTOM);
    bottomBar_->setWidth(BOTTOM_W);
    // Right-aligned beside the help button, clear of the bar's recruitment and shop buttons at the lower left.
    const double barX = PANEL_X + PANEL_W - BOTTOM_W - HELP_ROOM;
    kit::place(*container, bottomBar_, barX, BOTTOM_Y);
    helpBtn_ = pictures_.image(HELP, true);
    kit::place(*container, helpBtn_, barX + BOTTOM_W + 8, BOTTOM_Y + (bottomBar_->height() - 44) / 2);

    // The zeros are placeholders: writeBalances fills in the figures and also gives all four
    // controls their places.
    bossIcon_ = pictures_.image(BOSS, true);
    purifyIcon_ = pictures_.image(PURIFY, true);
    bossText_ = kit::text("F35", "0");
    purifyText_ = kit::text("F35", "0");
    writeBalances();
}

// Lays the whole row out anew on each call, because a figure with more digits widens its text and
// moves the centre.
void WebShopUIView::writeBalances() {
    TitleUI& title = TitleUI::getInstance();
    bossText_->setText(std::to_string(title.getBossMoney()));
    purifyText_->setText(std::to_string(title.getPurilMoney()));
    // The row as a whole stands centred on the bottom bar.
    const double rowW = bossIcon_->width() + COIN_GAP + bossText_->textWidth() + COIN_SPACE + purifyIcon_->width() +
                        COIN_GAP + purifyText_->textWidth();
    // With icons 40 wide and texts 30 and 50 wide the row takes 40 + 10 + 30 + 50 + 40 + 10 + 50 =
    // 230, so it starts 185 points into the 600-point bar. Each place call then hands back the x
    // for the next control.
    double x = bottomBar_->x() + (bottomBar_->width() - rowW) / 2;
    const double midY = bottomBar_->y() + bottomBar_->height() / 2;
    x = kit::place(*container, bossIcon_, x, midY - bossIcon_->height() / 2, COIN_GAP);
    x = kit::place(*container, bossText_, x, midY - bossText_->textHeight() / 2, COIN_SPACE);
    x = kit::place(*container, purifyIcon_, x, midY - purifyIcon_->height() / 2, COIN_GAP);
    kit::place(*container, purifyText_, x, midY - purifyText_->textHeight() / 2);
}

void WebShopUIView::redraw() {
    buildStrip();
    buildGrid();
    // Controls drawn again after the entry slide listen at once.
    if (initLoadFinished) listenToList();
}

// Takes the previous strip and icons away before looking at the flag, so a list without rewards
// leaves nothing of them on screen.
void WebShopUIView::buildStrip() {
    Util::disposeVec(awardIcons_);
    shownAwards_.clear();
    if (strip_) strip_->removeFromParent();
    strip_ = nullptr;
    // The flag decides, not the award list, which may still hold the rewards of an earlier reply.
    if (!data.charge) return;
    strip_ = pictures_.image(STRIP);
    strip_->setWidth(GRID_W);
    strip_->setHeight(STRIP_H);
    kit::place(*container, strip_, GRID_X, STRIP_Y);
    // The rewards, 110 points apart, stand in the strip's middle whatever their count.
    const double row = AWARD_SIDE + AWARD_PITCH * (static_cast<double>(data.award.size()) - 1);
    // Four rewards make a row of 80 + 330 = 410 points, which starts at 130 + 145 = 275. The count
    // is turned into a double before 1 is taken off, so an empty list cannot wrap around.
    double x = GRID_X + (GRID_W - row) / 2;
    for (const Ref<ShopAward>& award : data.award) {
        Ref<GBitmap> icon = shop_parts::icon(award->icon, AWARD_SIDE, true);
        kit::place(*container, icon, x, STRIP_Y + (STRIP_H - AWARD_SIDE) / 2);
        awardIcons_.push_back(icon);
        shownAwards_.push_back(award);
        x += AWARD_PITCH;
    }
}

// Builds the grid from nothing each time: the old scroller is disposed of and the notice hidden
// before the new cells are made. cells_[i] and shownGoods_[i] belong to the same goods, which the
// taps and updateWebshop rely on.
void WebShopUIView::buildGrid() {
    cells_.clear();
    shownGoods_.clear();
    if (scroll_) scroll_->dispose();
    scroll_ = nullptr;
    ToolTip::getInstance().setDisplay(false, "");
    gridContent_ = makeRef<GSprite>();
    // Backgrounds, then marks, icons and currency pictures, then every text on top.
    auto backs = makeRef<GSprite>(), middle = makeRef<GSprite>(), texts = makeRef<GSprite>();
    for (size_t i = 0; i < data.goods.size(); ++i) {
        Cell cell = makeCell(*data.goods[i], i);
        // Even indexes go left and odd ones right: index 5 lands at x 353 and y 2 * 128 + 4 = 260.
        const double x = CELL_W * static_cast<double>(i % 2), y = CELL_H * static_cast<double>(i / 2) + MARK_RISE;
        kit::place(*backs, cell.background, x, y);
        if (cell.mark) kit::place(*middle, cell.mark, x + CELL_W - cell.mark->width() - 8, y - MARK_RISE);
        kit::place(*middle, cell.icon, x + ICON_X, y + ICON_Y);
        // makeCell sets these positions relative to the cell's corner; the cell's own offset is
        // added here, once. The currency picture below is handled the same way but goes into the
        // middle layer, under the texts.
        for (auto* part : {&cell.name, &cell.priceLabel, &cell.price, &cell.description}) {
            (*part)->setPosition((*part)->x() + x, (*part)->y() + y);
            texts->addChild(*part);
        }
        cell.priceImage->setPosition(cell.priceImage->x() + x, cell.priceImage->y() + y);
        middle->addChild(cell.priceImage);
        cells_.push_back(std::move(cell));
        shownGoods_.push_back(data.goods[i]);
    }
    // The order of these three calls is the drawing order, the last one on top.
    gridContent_->addChild(backs);
    gridContent_->addChild(middle);
    gridContent_->addChild(texts);
    const double height = gridHeight(data.charge);
    scroll_ = makeRef<ScrollController>();
    scroll_->isShowBar = false;
    scroll_->init(gridContent_, GRID_W, height, Scene::getInstance().displayStage);
    scroll_->updateScroll();
    scroll_->setScrollContainerH(static_cast<int32_t>(contentHeight(data.goods.size())));
    scroll_->setPosition(GRID_X, data.charge ? GRID_Y_WITH_STRIP : GRID_Y_PLAIN);
    container->addChild(scroll_);
    // The shared notice line, until the screen goes or a list brings goods.
    if (data.goods.empty()) ToolTip::getInstance().setDisplay(true, "没有可购买的商品");
}

// Makes the controls of one cell without adding them to any parent; buildGrid does that. The index
// is not used.
WebShopUIView::Cell WebShopUIView::makeCell(const GoodsEntry& goods, size_t) {
    Cell cell;
    cell.background = pictures_.image(CELL, true);
    if (goods.isRec != 0) cell.mark = pictures_.image(MARK);
    cell.icon = shop_parts::icon(goods.icon, ICON_SIDE);
    if (goods.num == 0) cell.icon->setGray();
    cell.name = kit::text("F119", goods.name);
    cell.name->setPosition(TEXT_X, 16);
    cell.priceLabel = kit::text("F637", "价格:");
    cell.priceLabel->setPosition(TEXT_X, 50);
    cell.priceImage = pictures_.image(priceImage(goods.type));
    // Label, picture and price stand in a chain, each placed by the measured width of the one
    // before, so they have to be made in this order.
    cell.priceImage->setPosition(TEXT_X + cell.priceLabel->textWidth() + 4, 46);
    cell.price = kit::text("F637", std::to_string(goods.dis));
    cell.price->setPosition(cell.priceImage->x() + cell.priceImage->width() + 4, 50);
    cell.description = kit::text("F118", "");
    cell.description->setPosition(TEXT_X, 86);
    // A limited goods goes through writeCount, which also sets the text format, so that the line
    // looks the same when first drawn and after a purchase.
    if (goods.total_num != -1) {
        writeCount(cell, goods);
    } else {
        cell.description->setText(descriptionLine(goods));
    }
    return cell;
}

// Called while a cell is made and again after a purchase. The icon turns grey as soon as no
// purchase is left.
void WebShopUIView::writeCount(Cell& cell, const GoodsEntry& goods) {
    cell.description->setText(countLine(goods));
    cell.description->setTextFormat(FormatConfig::table().get("F629"));
    if (goods.num == 0) cell.icon->setGray();
}

// Binds the fixed buttons once per showing, and the cells and rewards that exist at this moment.
// Those made by a later redraw are bound there.
void WebShopUIView::showOverHandler() {
    BaseView::showOverHandler();
    kit::onTap(*closeBtn_, [this] { tapClose(); });
    kit::onTap(*helpBtn_, [this] { tapHelp(); });
    kit::onTap(*bossIcon_, [this] { tapCoin(0); });
    kit::onTap(*purifyIcon_, [this] { tapCoin(1); });
    listenToList();
    initLoadOver();
}

// The index is captured by value, so each listener keeps its own position after the loop has moved
// on.
void WebShopUIView::listenToList() {
    for (size_t i = 0; i < cells_.size(); ++i) {
        onListTap(*cells_[i].background, [this, i] { tapGoods(i); });
    }
    for (size_t i = 0; i < awardIcons_.size(); ++i) kit::onTap(*awardIcons_[i], [this, i] { tapAward(i); });
}

void WebShopUIView::tapGoods(size_t index) {
    // The end of a drag is no tap.
    if (index >= shownGoods_.size() || (scroll_ && scroll_->isMoving())) return;
    const Ref<GoodsEntry>& goods = shownGoods_[index];
    // Only 0 means sold out for today; -1, no daily limit, passes on to the purchase.
    if (goods->num == 0) {
        SystemPrompt::getInstance().addOneMessage("今日已达购买上限", 1, false);
        return;
    }
    // The board gets its mode and goods before getShop is called, so both are in place for
    // whatever that call sets off.
    BuyTip& board = BuyTip::getInstance();
    board.Type = 0;
    board.curInfo = goods;
    DataConfig::getShop(goods->code);
}

void WebShopUIView::tapAward(size_t index) {
    if (index >= shownAwards_.size() || (scroll_ && scroll_->isMoving())) return;
    DataConfig::getEquipByCode(shownAwards_[index]->code);
}

// 0 explains the boss currency, any other value the purification currency; the text says where it
// is earned.
void WebShopUIView::tapCoin(int which) {
    SystemPrompt::getInstance().addOneMessage(which == 0 ? "每天挑战世界BOSS获得" : "每天净化怪物获得", 1, false);
}

void WebShopUIView::tapHelp() {
    HelpTip::getInstance().init();
}

void WebShopUIView::tapClose() {
    PackTip& panel = PackTip::getInstance();
    // The pack panel is a board of its own, so it is closed here if it is open, before the home
    // screen takes over.
    if (panel.initState != BasePopBoard::NO_INIT) panel.close();
    NavigateManager::getInstance().setCurrentView(&HomeView::getInstance());
}

// Sets what is left of one goods after a purchase, found by id. With 3 of 5 left and a new value
// of 2, its line changes to 2/5 and the rest of the grid stays as drawn.
void WebShopUIView::updateWebshop(int32_t goodsId, int32_t left) {
    auto it = std::find_if(data.goods.begin(), data.goods.end(),
                           [goodsId](const Ref<GoodsEntry>& goods) { return goods->id == goodsId; });
    // An unknown id changes nothing, and a goods without a daily limit keeps its -1, which other
    // code here reads as "no limit".
    if (it == data.goods.end() || (*it)->num == -1) return;
    (*it)->num = left;
    // The record is already updated at this point; without a container there is just nothing to
    // redraw.
    if (!container) return;
    writeBalances();
    for (size_t i = 0; i < shownGoods_.size(); ++i) {
        // Compares the Refs themselves: the drawn list shares its entries with the record, so the
        // same goods is the same object.
        if (shownGoods_[i] == *it) writeCount(cells_[i], **it);
    }
}

void WebShopUIView::update() {
    BaseView::update();
    // There is no scroller before the first grid is built or after the screen is disposed of.
    if (scroll_) scroll_->update();
}

void WebShopUIView::onDispose() {
    pictures_.dispose();
    // The notice line is shared with other screens and would stay visible if the shop was left
    // while empty.
    ToolTip::getInstance().setDisplay(false, "");
    Util::disposeVec(awardIcons_);
    cells_.clear();
    shownGoods_.clear();
    shownAwards_.clear();
    if (scroll_) scroll_->dispose();
    scroll_ = nullptr;
    gridContent_ = nullptr;
    // The instance lives on, so these Refs are cleared by hand; otherwise they would keep the old
    // controls alive until the next build.
    strip_ = closeBtn_ = helpBtn_ = bottomBar_ = bossIcon_ = purifyIcon_ = nullptr;
    bossText_ = purifyText_ = nullptr;
    DataView<ShopList>::onDispose();
}
