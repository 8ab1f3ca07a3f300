/*
 * Shows the serum offer held in data and turns taps into purchase and refresh requests. The
 * handler stores an offer before it opens the screen; toInit then loads the pictures, build lays
 * out the panel and showOverHandler connects the buttons. Cells are matched by their position
 * number pos, not by their index, so a purchase result finds the record and the cell through the
 * same key. A tap goes through tapCell to the purchase board, and exchange sends the position that
 * tapCell stored. The one instance outlives each opening, so onDispose resets what the next build
 * relies on.
 */
#include "game/recruit/exchange_view.h"
#include "game/items/item_parts.h"

#include "framework/config/app_config.h"
#include "framework/net/loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/system_prompt.h"
#include "framework/screens/top_ui.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/recruit/exchange_tips.h"
#include "game/recruit/huan_ling_handler.h"

namespace {
// The top bar shows only energy, diamonds and gold with their add buttons.
constexpr int32_t RESOURCE_BAR = 1;
constexpr const char* ATLAS = "ui/game/icons/exchange_p";
constexpr const char* CELL_BG = "ui/game/icons/icon1_exchange.png";
constexpr const char* RECOMMEND = "ui/game/icons/icon2_exchange.png";
constexpr const char* REFRESH = "ui/game/icons/icon3_exchange.png";
constexpr const char* SERUM = "ui/game/icons/icon4_exchange.png";
constexpr const char* BOTTOM = "ui/game/icons/icon5_exchange.png";
constexpr const char* CLOSE = "ui/game/icons/icon30.png";
constexpr const char* BACK = "ui/game/icons/icon33.png";
constexpr double PANEL_X = 130, PANEL_Y = 76, PANEL_W = 700, PANEL_H = 490;
// The list ends at 90 + 400 = 490, so the bottom strip at 500 starts below it. Two cells of CELL_W
// 330 take 660 of the 670 width.
constexpr double LIST_X = 145, LIST_Y = 90, LIST_W = 670, LIST_H = 400, BOTTOM_Y = 500;
// Both the label and the test: cellBought compares a cell's text with it, so other wording in a
// cell would make it count as not bought.
constexpr const char* BOUGHT = "已兑换";
}  // namespace

ExchangeView& ExchangeView::getInstance() {
    static Ref<ExchangeView> instance = makeRef<ExchangeView>();
    return *instance;
}

// The pointer leads into data.Goods and holds only until the next list replaces data. If a pos
// occurs twice, the first entry wins.
const SerumGoods* ExchangeView::entryAt(int32_t pos) const {
    for (const SerumGoods& goods : data.Goods) {
        if (goods.pos == pos) return &goods;
    }
    return nullptr;
}

void ExchangeView::toInit() {
    TitleUI::getInstance().showType(RESOURCE_BAR);
    LoadingUI::getInstance().show();
    // CLOSE stands for the whole group: when it can't be had, the list is emptied before it is
    // filled, so that no picture is entered twice.
    if (!pictures_.get(CLOSE)) {
        pictures_.clear();
        for (const char* url : {CELL_BG, RECOMMEND, REFRESH, SERUM, BOTTOM}) pictures_.add(url, ATLAS);
        pictures_.add(CLOSE);
        pictures_.add(BACK);
    }
    pictures_.start([this] {
        // The pictures can finish loading after the player has left, and a closed screen must not
        // be built.
        if (isOpen()) build();
    });
}

void ExchangeView::build() {
    container = makeRef<display::Container>();
    Scene::getInstance().layer[2]->addChild(container);
    kit::panelBackground(*container, PANEL_X, PANEL_Y, PANEL_W, PANEL_H, true);
    backBtn_ = kit::pictureAt(*container, pictures_.get(BACK), 20, PANEL_Y);
    closeBtn_ = item_parts::stripButton(pictures_.get(CLOSE), AppConfig::App_RIGHT - 75, 13, *container);
    kit::pictureAt(*container, pictures_.get(BOTTOM), PANEL_X + 10, BOTTOM_Y);
    serum_ =
        kit::textAt(*container, "F119", "拥有血清:" + std::to_string(data.playerCrystal), PANEL_X + 30, BOTTOM_Y + 14);
    countDown_ = kit::textAt(*container, "F118", "下次刷新" + data.countDown, PANEL_X + 280, BOTTOM_Y + 16);
    Ref<GSprite> refresh = kit::labelButton(pictures_.get(REFRESH), "", "F121");
    refresh->setPosition(PANEL_X + PANEL_W - 150, BOTTOM_Y + 4);
    container->addChild(refresh);
    refreshBtn_ = refresh;
    // Set before setExchangeItem, which returns at once while built_ is false; the container it
    // adds the list to exists by now as well.
    built_ = true;
    setExchangeItem();
    LoadingUI::getInstance().loadingComplete();
    toShow(AppConfig::App_RIGHT, 0, 0, 0);
}

void ExchangeView::showOverHandler() {
    BaseView::showOverHandler();
    kit::onTap(*backBtn_, [this] { tapBack(); });
    kit::onTap(*closeBtn_, [this] { tapClose(); });
    kit::onTap(*refreshBtn_, [this] { tapRefresh(); });
    initLoadOver();
}

void ExchangeView::dropCells() {
    cells_.clear();
    item_parts::dropScrollList(list_, grid_);
}

// Runs from build and again for each offer that arrives while the screen is current. The old cells
// and list go first, so nothing of the former offer stays tappable.
void ExchangeView::setExchangeItem() {
    if (!built_) return;
    dropCells();
    grid_ = CorePool::getInstance().getInstanceFromPool<GSprite>();
    for (size_t i = 0; i < data.Goods.size(); ++i) {
        const SerumGoods& goods = data.Goods[i];
        // A position without goods is skipped but still uses up its index, so it leaves a gap and
        // the later cells keep their places.
        if (!goods.yesData) continue;
        Ref<GSprite> cell = CorePool::getInstance().getInstanceFromPool<GSprite>();
        // The cell's origin is its middle, so that the press effect shrinks it towards its centre.
        // Index 3 gives column 1, row 1: x = 330 + 165 = 495, y = 120 + 60 = 180.
        cell->setPosition((i % 2) * CELL_W + CELL_W / 2, (i / 2) * CELL_H + CELL_H / 2);
        Ref<GBitmap> bg = kit::pictureAt(*cell, pictures_.get(CELL_BG), -CELL_W / 2 + 4, -CELL_H / 2 + 4);
        bg->id = goods.pos;
        bg->setTouchable(true);
        item_parts::icon(goods.imageID, -CELL_W / 2 + 14, -CELL_H / 2 + 16, *cell)->setTouchable(false);
        kit::textAt(*cell, "F119", goods.name, -50, -44);
        kit::textAt(*cell, "F118", "价格:", -50, -8);
        kit::pictureAt(*cell, pictures_.get(SERUM), 4, -12)->setTouchable(false);
        kit::textAt(*cell, "F127", std::to_string(goods.price), 40, -6);
        Ref<GBitmap> mark = kit::pictureAt(*cell, pictures_.get(RECOMMEND), CELL_W / 2 - 60, -CELL_H / 2 + 6);
        mark->setVisible(goods.showRecommend);
        mark->setTouchable(false);
        Ref<GTextField> bought = kit::textAt(*cell, "F126", goods.isGetAward ? BOUGHT : "", -50, 24);
        const int32_t pos = goods.pos;
        // The listener holds the cell as a plain pointer because the background belongs to that
        // cell; a counted reference here would let the cell keep itself alive.
        bg->addTouchListener([this, pos, cell = cell.get()](display::TouchEvent& touch) {
            if (touch.phase == display::TouchPhase::Began) cell->setScale(0.95);
            if (touch.phase != display::TouchPhase::Ended) return;
            // The scale is restored before the scroll check, so a cell whose touch turned into a
            // scroll doesn't stay small. Such a touch isn't taken as a tap.
            cell->setScale(1);
            if (list_ && list_->isMoving()) return;
            tapCell(pos);
        });
        grid_->addChild(cell);
        cells_.push_back({.pos = pos, .root = cell, .bought = bought});
    }
    // Rounded up to whole rows, gaps included: 7 entries give (7 + 1) / 2 = 4 rows and a height of
    // 480, more than the visible 400.
    const double rows = static_cast<double>((data.Goods.size() + 1) / 2);
    list_ = item_parts::scrollList(grid_, LIST_X, LIST_Y, LIST_W, LIST_H, rows * CELL_H, *container);
}

// Reads the state from the cell on screen, not from data; before the grid is built each position
// counts as not bought.
bool ExchangeView::cellBought(int32_t pos) const {
    for (const Cell& cell : cells_) {
        if (cell.pos == pos) return cell.bought->text() == BOUGHT;
    }
    return false;
}

// The serum value replaces the shown balance rather than being subtracted from it. With the screen
// not built there are no cells and no label, and only the record changes.
void ExchangeView::updateState(int32_t pos, int32_t serum) {
    // Kept in the record too, so that a rebuild from it shows the purchase.
    data.playerCrystal = serum;
    for (SerumGoods& goods : data.Goods) {
        if (goods.pos == pos) goods.isGetAward = true;
    }
    for (Cell& cell : cells_) {
        if (cell.pos == pos) cell.bought->setText(BOUGHT);
    }
    if (serum_) serum_->setText("拥有血清:" + std::to_string(serum));
}

// Relies on indexID from tapCell; it is -1 until a purchase board has been opened since the last
// disposal.
void ExchangeView::exchange() {
    HuanLingHandler::getInstance().sendExchangeItem(indexID);
}

void ExchangeView::tapCell(int32_t pos) {
    if (cellBought(pos)) {
        SystemPrompt::getInstance().addOneMessage("今日已达购买上限", 1, false);
        return;
    }
    const SerumGoods* goods = entryAt(pos);
    ExchangeTips& board = ExchangeTips::getInstance();
    // A position that no entry has opens and marks nothing; an open board keeps its entry.
    if (!goods || board.initState != ExchangeTips::NO_INIT) return;
    // Stored only once the board is certain to open, so the position that exchange sends is that
    // of the goods on the board.
    indexID = pos;
    board.curInfo = ExchangeEntry::ofSerum(*goods);
    board.init();
}

// Only the confirm button sends the request. The grid stays as it is until a new list arrives
// through the handler's applyGoods.
void ExchangeView::tapRefresh() {
    Util::showCommonPopBoard0({.text = "是否消耗" + std::to_string(data.refreshNeedMoney) + "钻石刷新？",
                               .leftLabel = "取消",
                               .leftHandler = nullptr,
                               .rightLabel = "确定",
                               .rightHandler = [] { HuanLingHandler::getInstance().sendUpdateExchange(); },
                               .title = "刷新"});
}

void ExchangeView::tapBack() {
    NavigateManager::getInstance().back();
}

void ExchangeView::tapClose() {
    NavigateManager::getInstance().setCurrentView(&HomeView::getInstance(), nullptr);
}

void ExchangeView::update() {
    BaseView::update();
    // Null until build has run, while update can already be called.
    if (list_) list_->update();
}

void ExchangeView::onDispose() {
    pictures_.dispose();
    dropCells();
    // The widgets are released together with built_, so an offer or purchase result that arrives
    // later changes data alone. data itself is kept.
    serum_ = countDown_ = nullptr;
    backBtn_ = closeBtn_ = refreshBtn_ = nullptr;
    built_ = false;
    indexID = -1;
    LoadManager::getInstance().disposeByUrl(std::string(ATLAS) + std::string(AppConfig::FILE_ATLAS_PNG_JPG));
    BaseView::onDispose();
}
