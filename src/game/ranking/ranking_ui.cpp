/*
 * Draws three rankings on one panel, one tab at a time, with the player's own line above a
 * scrolling list. Opening loads the pictures, then build creates the nodes, sends the three
 * requests and draws what is already there. Each reply fills data and reaches listArrived, which
 * marks the list as received and may redraw through setInfo. A tab tap takes the same drawing
 * path. Redrawing starts from empty layers, so rows are not updated in place.
 */
#include "game/ranking/ranking_ui.h"

#include "framework/config/app_config.h"
#include "framework/net/loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/g_sprite.h"
#include "framework/widgets/g_tab_button.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/home/title_ui.h"
#include "game/ranking/achievement_ui.h"
#include "game/ranking/ranking_handler.h"

namespace {
const std::string ATLAS = "ui/game/icons/ranking_p.apj";
const std::string CLOSE = "ui/game/icons/icon458_ranking.png";
const std::string BACK = "ui/game/icons/icon1_ranking.png";
const std::string TAB_LEVEL = "ui/game/icons/icon2_ranking.png";
const std::string TAB_PET = "ui/game/icons/icon3_ranking.png";
const std::string TAB_MAIN = "ui/game/icons/icon4_ranking.png";
const std::string OWN = "ui/game/icons/icon5_ranking.png";
const std::string ROW = "ui/game/icons/icon6_ranking.png";
const std::string FIRST = "ui/game/icons/icon7_ranking.png";
const std::string DIGITS = "ui/game/icons/icon8_ranking.png";
// The panel spans x 120 to 920 and y 64 to 624; the list, 600 by 400 from (300, 190), ends at
// (900, 590) inside it.
constexpr double PANEL_X = 120, PANEL_Y = 64, PANEL_W = 800, PANEL_H = 560, TABS_X = 140, TABS_Y = 150;
// The own-rank strip starts under the close, which stands in the panel's corner.
constexpr double LIST_X = 300, LIST_Y = 190, OWN_X = 300, OWN_Y = 118, OWN_W = 600, OWN_H = 56, TEXT_X = 110;
// Indexed by curTabIndex, so the order must follow TYPE_LEVEL, TYPE_PET, TYPE_COMMON.
const char* const LABELS[] = {"  我的先知等级: ", "  战力 ", "  我的通关数: "};
}  // namespace

RankingUI& RankingUI::getInstance() {
    static Ref<RankingUI> instance = makeRef<RankingUI>();
    return *instance;
}

// Rank 7 gives "7"; rank -1 with maxrank 500 gives "500+", meaning somewhere beyond the last
// ranked place.
std::string RankingUI::ownRankText(const RankList& list) {
    return list.rank == -1 ? std::to_string(list.maxrank) + "+" : std::to_string(list.rank);
}

// Null means the tab is out of range or its list hasn't come, and setInfo then draws no own line
// and no rows. The range test must come first, because it guards the array index.
const RankList* RankingUI::shownList() const {
    if (curTabIndex < 0 || curTabIndex > 2 || !received_[curTabIndex]) return nullptr;
    return curTabIndex == TYPE_PET ? &data.Petrank : curTabIndex == TYPE_COMMON ? &data.Main : &data.Level;
}

void RankingUI::listArrived(int tab) {
    if (tab < 0 || tab > 2) return;
    // The flag is set before drawing because shownList hides a list not yet marked. setInfo draws
    // the selected tab, so a level reply that comes while the pet tab is open redraws the pet tab.
    received_[tab] = true;
    // The prophet-level list always draws; the others only when their tab was chosen before they came.
    if (tab == TYPE_LEVEL || tab == curTabIndex) setInfo();
}

void RankingUI::toInit() {
    TitleUI::getInstance().showType(TitleUI::SHOW_TYPE1);
    LoadingUI::getInstance().show();
    pictures_.load({CLOSE, BACK, TAB_LEVEL, TAB_PET, TAB_MAIN, OWN, ROW, FIRST, DIGITS}, ATLAS, [this] {
        // Loading finishes later, when the screen may no longer be waiting for it; the check keeps
        // build from running then.
        if (stillBuilding()) build();
    });
}

void RankingUI::build() {
    container = makeRef<display::Container>();
    kit::panelBackground(*container, PANEL_X, PANEL_Y, PANEL_W, PANEL_H, true);
    closeBtn_ = pictures_.image(CLOSE, true);
    kit::place(*container, closeBtn_, PANEL_X + PANEL_W - closeBtn_->width() - 6, PANEL_Y + 6);
    backBtn_ = pictures_.image(BACK, true);
    kit::place(*container, backBtn_, PANEL_X + 16, PANEL_Y + 12);
    tabs_ = keep(CorePool::getInstance().getInstanceFromPool<GBitmapTabButton>());
    // The picture order fixes the index handed to the callback, so it must match the TYPE_
    // constants: level 0, pet 1, main 2.
    tabs_->init([this](int32_t index) { clickTabHandler(index); },
                {pictures_.get(TAB_LEVEL), pictures_.get(TAB_PET), pictures_.get(TAB_MAIN)}, 14);
    tabs_->setPosition(TABS_X, TABS_Y);
    tabs_->setSelect(curTabIndex);
    container->addChild(tabs_);
    kit::place(*container, pictures_.image(OWN), OWN_X, OWN_Y);
    // The own line's texts have a layer apart from their background, so clearRows can empty it and
    // leave the background standing.
    ownLayer_ = makeRef<display::Container>();
    ownLayer_->setTouchable(false);
    container->addChild(ownLayer_);
    content_ = makeRef<GSprite>();
    scroll_ = keep(makeRef<ScrollController>());
    scroll_->isShowBar = false;
    scroll_->init(content_, LIST_W, LIST_H, Scene::getInstance().displayStage);
    scroll_->updateScroll();
    kit::place(*container, scroll_, LIST_X, LIST_Y);
    Scene::getInstance().layer[2]->addChild(container);

    // Asked for in this order; the queue writes one a frame.
    RankingHandler& handler = RankingHandler::getInstance();
    handler.sendPetRank();
    handler.sendLevelRank();
    handler.sendMainRank();
    // Lists kept from an earlier showing appear at once; without them the list stays empty until
    // replies come.
    setInfo();
    LoadingUI::getInstance().loadingComplete();
    toShow(AppConfig::AppW + AppConfig::App_RIGHT, 0, 0, 0);
}

void RankingUI::clearRows() {
    // Both layers are tested because onDispose also comes here, possibly before build has made
    // them.
    if (content_) {
        for (const Ref<display::Node>& layer : content_->children())
            if (auto c = std::dynamic_pointer_cast<display::Container>(layer); c && c->isFlattened()) c->unflatten();
        content_->removeChildren();
    }
    if (ownLayer_) ownLayer_->removeChildren();
    digits_.clear();
    marks_.clear();
    ownLine_.clear();
    rowCount_ = 0;
}

void RankingUI::setInfo() {
    // A reply can arrive before build or after release; its list stays in data and nothing is
    // drawn.
    if (!content_) return;
    clearRows();
    const RankList* list = shownList();
    if (list) {
        // The own line: four texts side by side, centred on their background.
        const std::string rank = ownRankText(*list), value = std::to_string(list->Value);
        std::vector<Ref<GTextField>> parts{kit::text("F653", "我的排行："), kit::text("F661", rank),
                                           kit::text("F653", LABELS[curTabIndex]), kit::text("F661", value)};
        double width = 0;
        for (const Ref<GTextField>& p : parts) width += p->textWidth();
        constexpr double ow = OWN_W, oh = OWN_H;
        // Texts 400 wide in total start at 300 + (600 - 400) / 2 = 400, and each next one starts
        // where the last ended.
        double x = OWN_X + (ow - width) / 2;
        for (const Ref<GTextField>& p : parts) {
            kit::place(*ownLayer_, p, x, OWN_Y + (oh - p->height()) / 2);
            x += p->textWidth();
        }
        ownLine_ = "我的排行：" + rank + LABELS[curTabIndex] + value;
    }
    // Rows are split by kind into three layers, with the backgrounds added first so that numbers
    // and texts lie over them.
    auto backs = makeRef<GSprite>(), numbers = makeRef<GSprite>(), texts = makeRef<GSprite>();
    for (const Ref<GSprite>& layer : {backs, numbers, texts}) {
        layer->setTouchable(false);
        content_->addChild(layer);
    }
    const size_t n = list ? list->entries.size() : 0;
    for (size_t i = 0; i < n; ++i) {
        const RankEntry& e = list->entries[i];
        // Rows are 96 apart, so the third (i = 2) starts at 192.
        const double y = ROW_PITCH * static_cast<double>(i);
        kit::place(*backs, pictures_.image(ROW), 0, y);
        if (i == 0) {
            Ref<GBitmap> badge = pictures_.image(FIRST);
            // Centred in the pitch less 6, which is 90: a badge 60 high sits 15 below the row's
            // top.
            kit::place(*backs, badge, 20, y + (ROW_PITCH - 6 - badge->height()) / 2);
            // The empty mark keeps marks_ in step with the rows, one entry for each.
            marks_.emplace_back();
        } else {
            const std::string mark = std::to_string(i + 1);
            auto cells = makeRef<display::Container>();
            // The helper releases what its list held before: one list a row.
            std::vector<Ref<GBitmap>> cellList;
            Util::getImgNumbers(pictures_.get(DIGITS), static_cast<int>(DIGIT_CELL), mark, cells, cellList);
            digits_.insert(digits_.end(), cellList.begin(), cellList.end());
            // Centres the digits on x 50: "2" starts at 50 - 12 = 38 and "12" at 50 - 24 = 26.
            kit::place(*numbers, cells, 50 - DIGIT_CELL * static_cast<double>(mark.size()) / 2, y + 28);
            marks_.push_back(mark);
        }
        const std::string value = std::to_string(e.Value);
        const std::string first = curTabIndex == TYPE_PET      ? e.extrname + " 战力 " + value
                                  : curTabIndex == TYPE_COMMON ? "通关普通关卡数 " + value
                                                               : "先知等级 " + value;
        kit::place(*texts, kit::text("F644", first), TEXT_X, y + 14);
        kit::place(*texts, kit::text("F659", e.name), TEXT_X, y + 48);
    }
    rowCount_ = n;
    // Ten rows give a height of 960; an empty list gives 0.
    scroll_->setScrollContainerH(static_cast<int32_t>(ROW_PITCH * static_cast<double>(n)));
    // Flattening comes last, once every row is in place; clearRows undoes it before removing the
    // layers.
    for (const Ref<GSprite>& layer : {backs, numbers, texts}) layer->flatten();
}

void RankingUI::clickTabHandler(int32_t index) {
    if (index == curTabIndex) return;
    clearRows();
    // The index must change before setInfo, which takes the list, the label and the row wording
    // from it. If that list hasn't come, the tab stays blank until listArrived draws it.
    curTabIndex = index;
    setInfo();
}

void RankingUI::tapClose() {
    NavigateManager::getInstance().closeCurModel();
}

void RankingUI::tapBack() {
    // The achievement screen keeps the view it came from.
    NavigateManager::getInstance().setCurrentView(&AchievementUI::getInstance(), nullptr);
}

void RankingUI::showOverHandler() {
    BaseView::showOverHandler();
    kit::onTap(*closeBtn_, [this] { tapClose(); });
    kit::onTap(*backBtn_, [this] { tapBack(); });
    initLoadOver();
}

void RankingUI::update() {
    BaseView::update();
    // Updates may run while the pictures still load, when there is no scroller yet.
    if (scroll_) scroll_->update();
}

void RankingUI::updateData() {
    // Data and flags are reset together: a flag left set would draw an empty list with the own
    // rank "0+".
    data = {};
    for (bool& r : received_) r = false;
}

void RankingUI::onDispose() {
    // Rows are cleared first, while content_ and ownLayer_ still exist. Assigning an empty
    // RankingShowing then drops every node it holds, so a field added there is released without a
    // change here. data and received_ stay for the next showing.
    clearRows();
    pictures_.dispose();
    static_cast<RankingShowing&>(*this) = {};
    curTabIndex = TYPE_LEVEL;
    BaseView::onDispose();
}
