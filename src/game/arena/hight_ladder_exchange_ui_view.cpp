/*
 * Shows the goods that merit can buy, two to a row, over a line with the merit the player holds.
 * toInit starts two picture loads and build runs once both have answered; build makes the widgets,
 * which showOverHandler then wires to their taps. Goods and merit are read from the arena screen's
 * record through data(), so this screen holds no state of its own beyond the widgets and the list
 * it drew. Tapping a good opens the exchange board, and onDispose returns everything to the state
 * the next toInit expects.
 */
#include "game/arena/hight_ladder_exchange_ui_view.h"

#include "framework/config/app_config.h"
#include "framework/net/loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/top_ui.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/arena/hight_ladder_ui_view.h"
#include "game/home/title_ui.h"
#include "game/items/item_detail_boards.h"
#include "game/items/tool_tip.h"
#include "game/shop/shop_parts.h"

namespace {
const std::string CELL = "ui/game/icons/icon116_highladder.png";
const std::string HELP = "ui/game/icons/icon41_highladder.png";
const std::string BACK = "ui/game/icons/icon33.png";
// The panel holds the list and the merit line under it, and ends above the screen's bottom.
constexpr double PANEL_X = 100, PANEL_Y = 66, PANEL_W = 760, PANEL_H = 570;
// The list starts below the back button, which stands over the panel's top left corner.
constexpr double LIST_X = PANEL_X + 20, LIST_Y = PANEL_Y + 46, ICON_SIDE = 87, TEXT_X = 110;
// The merit line's well lies inside the panel, under the list's end.
constexpr double MERIT_BAR_Y = LIST_Y + HightLadderExchangeUIView::LIST_H + 6, MERIT_BAR_H = 52;
}  // namespace

HightLadderExchangeUIView& HightLadderExchangeUIView::getInstance() {
    static Ref<HightLadderExchangeUIView> instance = makeRef<HightLadderExchangeUIView>();
    return *instance;
}

ArenaState& HightLadderExchangeUIView::data() {
    // Both screens read and patch the one arena record.
    return HightLadderUIView::getInstance().data;
}

// A MaxNum of -1 means no daily limit and gives an empty line; any other number is printed as it
// is, so 5 reads "每日限购5".
std::string HightLadderExchangeUIView::limitLine(const MeritGoods& goods) {
    return goods.MaxNum == -1 ? "" : "每日限购" + std::to_string(goods.MaxNum);
}

void HightLadderExchangeUIView::toInit() {
    TitleUI::getInstance().showType(TitleUI::SHOW_TYPE1);
    LoadingUI::getInstance().show();
    // The back button's picture is a single face: it loads on its own.
    answered_ = 0;
    // Both loads share this callback, and only the second answer finds the count at 2 and builds.
    // The count is reset before either load starts, so that an answer left from an earlier opening
    // is not counted in.
    auto done = [this] {
        if (++answered_ == 2 && stillBuilding()) build();
    };
    // The false keeps the arena's atlas cached, since the arena screen draws from the same one.
    pictures_.load({CELL, HELP}, HightLadderUIView::ATLAS, done, false);
    plain_.load({BACK}, "", done);
}

void HightLadderExchangeUIView::build() {
    container = makeRef<display::Container>();
    panel_ = kit::panelBackground(*container, PANEL_X, PANEL_Y, PANEL_W, PANEL_H, false);
    closeBtn_ = keep(CorePool::getInstance().getInstanceFromPool<GSimpleButton>());
    closeBtn_->init("30.png");
    kit::place(*container, closeBtn_, PANEL_X + PANEL_W - 50, PANEL_Y - 16);
    backBtn_ = plain_.image(BACK, true);
    kit::place(*container, backBtn_, PANEL_X - 10, PANEL_Y - 16);
    // The merit line's white letters stand in a dark well: the amber bar of the ladder's header is for dark ones.
    meritWell_ = kit::listWell(*container, LIST_X + 50, MERIT_BAR_Y, LIST_W - 100, MERIT_BAR_H);
    meritLine_ = kit::text("F35", "");
    container->addChild(meritLine_);
    helpBtn_ = pictures_.image(HELP, true);
    kit::place(*container, helpBtn_, PANEL_X + PANEL_W - helpBtn_->width() - 16,
               MERIT_BAR_Y + (MERIT_BAR_H - helpBtn_->height()) / 2);
    updateIntegrateShow();
    buildGrid();
    Scene::getInstance().layer[2]->addChild(container);
    LoadingUI::getInstance().loadingComplete();
    toShow(AppConfig::AppW + AppConfig::App_RIGHT, 0, 0, 0);
}

// May be called at any time: before build and after release meritLine_ is null and nothing
// happens. Without a player record the line shows 0.
void HightLadderExchangeUIView::updateIntegrateShow() {
    if (!meritLine_) return;
    const int32_t merit = data().selfInfo ? data().selfInfo->curIntegrate : 0;
    meritLine_->setText("我的战功：" + std::to_string(merit));
    // The text's width changes with the number, so the line is centred anew after each setText.
    meritLine_->setPosition(PANEL_X + (PANEL_W - meritLine_->textWidth()) / 2,
                            MERIT_BAR_Y + (MERIT_BAR_H - meritLine_->textHeight()) / 2);
}

void HightLadderExchangeUIView::buildGrid() {
    Ref<GSprite> content = makeRef<GSprite>();
    // Cell pictures, then the goods icons, then the texts, drawn as one cached picture.
    auto backs = makeRef<GSprite>(), icons = makeRef<GSprite>(), texts = makeRef<GSprite>();
    // Texts and icons lie above the cells; taking no touches, they let a tap on them reach the
    // cell beneath.
    texts->setTouchable(false);
    icons->setTouchable(false);
    const std::vector<Ref<MeritGoods>>& goods = data().rewards;
    for (size_t i = 0; i < goods.size(); ++i) {
        const MeritGoods& g = *goods[i];
        // Goods fill the rows from left to right: index 3 falls in column 1 of row 1, at x 352 and
        // y 127.
        const double x = COLUMN * static_cast<double>(i % 2), y = ROW * static_cast<double>(i / 2);
        Ref<GBitmap> cell = pictures_.image(CELL, true);
        kit::place(*backs, cell, x, y);
        kit::place(*icons, shop_parts::icon(g.imageID, ICON_SIDE), x + 14, y + 18);
        kit::place(*texts, kit::text("F119", g.name), x + TEXT_X, y + 16);
        kit::place(*texts, kit::text("F637", "价格：战功" + std::to_string(g.consumeIntegrate)), x + TEXT_X, y + 50);
        kit::place(*texts, kit::text("F126", limitLine(g)), x + TEXT_X, y + 84);
        cells_.push_back(cell);
        // cells_ and shownGoods_ grow together, so one index serves both. The screen keeps its own
        // references, and a change to the record's list while it is open does not alter which good
        // a cell opens.
        shownGoods_.push_back(goods[i]);
    }
    content->addChild(backs);
    content->addChild(icons);
    content->addChild(texts);
    // Flattened after the loop, when the last text is in place, because the cached picture is
    // taken from what the sprite holds now.
    texts->flatten();
    scroll_ = keep(makeRef<ScrollController>());
    scroll_->isShowBar = false;
    scroll_->init(content, LIST_W, LIST_H, Scene::getInstance().displayStage);
    scroll_->updateScroll();
    // An odd last good still takes a whole row: 5 goods give 3 rows, 381 high, which fits the 444
    // of the list, while 7 give 508 and must scroll.
    scroll_->setScrollContainerH(static_cast<int32_t>(contentHeight(goods.size())));
    kit::place(*container, scroll_, LIST_X, LIST_Y);
    if (goods.empty()) ToolTip::getInstance().setDisplay(true, "内容为空");
    // Cells take taps as soon as they stand.
    for (size_t i = 0; i < cells_.size(); ++i) onListTap(*cells_[i], [this, i] { tapGoods(i); });
}

void HightLadderExchangeUIView::showOverHandler() {
    BaseView::showOverHandler();
    kit::onTap(*closeBtn_, [this] { tapClose(); });
    kit::onTap(*backBtn_, [this] { tapBack(); });
    kit::onTap(*helpBtn_, [this] { tapHelp(); });
    initLoadOver();
}

void HightLadderExchangeUIView::tapGoods(size_t index) {
    // A touch that ends while the list is moving belongs to the scroll, not to a cell, so it opens
    // nothing.
    if (index >= shownGoods_.size() || (scroll_ && scroll_->isMoving())) return;
    ItemDetailBoards::getInstance().openExchange(shownGoods_[index]);
}

void HightLadderExchangeUIView::tapHelp() {
    Util::showCommonPopBoard0({.text = kit::lanText("STR171"), .leftLabel = kit::lanText("STR1041")});
}

void HightLadderExchangeUIView::tapBack() {
    NavigateManager::getInstance().back();
}

void HightLadderExchangeUIView::tapClose() {
    HightLadderUIView::closeArenaScreen();
}

void HightLadderExchangeUIView::update() {
    BaseView::update();
    if (scroll_) scroll_->update();
}

void HightLadderExchangeUIView::onDispose() {
    // Takes down the notice that buildGrid puts up for an empty list, which is not part of the
    // container.
    ToolTip::getInstance().setDisplay(false, "");
    pictures_.dispose();
    plain_.dispose();
    // Overwrites the widgets and lists in one go, dropping their references; a field added to that
    // struct is reset here without further code.
    static_cast<HightLadderExchangeShowing&>(*this) = {};
    // The jump flag lasts for one visit; left set, it would send the next ladder reply here
    // instead of to the arena.
    isGoToExchange = false;
    BaseView::onDispose();
}
