/*
 * Runs the item pack screen from picture load to disposal. toInit starts the pictures, whose
 * callback builds the panel, tabs, side strip and grid; showOverHandler then slides the strip in
 * and binds the buttons. Tab changes and delayed reloads both go through dropGrid and loadTab, so
 * the grid is made afresh from the inventory, while tabLoading_ keeps a second load from starting.
 * The grid, the ring and the shared side panel are tied together by selectedID_, a stack's
 * instance id, and update drives the list and the strip and clears the ring once the panel is
 * closed.
 */
#include <algorithm>
#include <array>

#include "display/image.h"
#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/config/game_config.h"
#include "framework/net/loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/system_prompt.h"
#include "framework/tween/move_controller.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_tab_button.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/data/data_config.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/items/pack_tip.h"
#include "game/items/pack_ui_view.h"
#include "game/items/synthesis_ui_view.h"

namespace {
// The top bar shows only energy, diamonds and gold with their add buttons.
constexpr int32_t RESOURCE_BAR = 1;
constexpr const char* ATLAS = "ui/game/icons/pack_p";
constexpr const char* GEAR_TAB = "ui/game/icons/icon1_pack.png";
constexpr const char* PROP_TAB = "ui/game/icons/icon2_pack.png";
constexpr const char* SHADE = "ui/game/icons/icon10_pack.png";
constexpr const char* COMBINE = "ui/game/icons/icon11_pack.png";
constexpr const char* CLOSE = "ui/game/icons/icon30.png";
constexpr const char* BACK = "ui/game/icons/icon33.png";
constexpr double STRIP_W = 130, PANEL_X = 140, PANEL_Y = 80, PANEL_W = 430, PANEL_H = 540;
constexpr double LIST_X = 155, LIST_Y = 100, LIST_W = 400, LIST_H = 500, TABS_X = 572, TABS_Y = 110;
constexpr double CLOSE_X = 890, CLOSE_Y = 80, DIGIT_CELL = 13;
constexpr int64_t STRIP_SLIDE_MS = 200, RELOAD_MS = 1000;
constexpr int32_t PROP_KIND = 1;
}  // namespace

bool PackUIView::inTab(const ItemRecord& item, int tab) {
    // Badges and crystals count as props whatever their mainType, so they are kept out of the gear
    // tab as well. An item that has neither of the two main types and is not one of these appears
    // on no tab.
    const bool badgeOrCrystal = item.stuffType == DataConfig::BADGE_STUFF_TYPE ||
                                DataConfig::getPrefixByCode(item.code) == DataConfig::CRYSTAL_PREFIX;
    if (tab == TYPE_DJ) return item.mainType == GameConfig::TYPE_ITEM || badgeOrCrystal;
    return item.mainType == GameConfig::TYPE_ANTIQUE && !badgeOrCrystal;
}

int PackUIView::panelKind(const ItemRecord& item) {
    // Goes by mainType and not by tab: a badge of TYPE_ANTIQUE lies on the props tab yet opens as
    // TYPE1.
    return item.mainType == GameConfig::TYPE_ITEM ? PackTip::TYPE2 : PackTip::TYPE1;
}

std::vector<Ref<ItemRecord>> PackUIView::tabItems(int tab) const {
    std::vector<Ref<ItemRecord>> shown;
    if (!data.items) return shown;
    for (const Ref<ItemRecord>& item : *data.items) {
        if (inTab(*item, tab)) shown.push_back(item);
    }
    return shown;
}

void PackUIView::reload(int32_t kind) {
    if (openTab == 0 || kind != openTab) return;
    // Each call restarts the wait, so a burst of changes costs one rebuild: calls at 0, 400 and
    // 900 ms rebuild once, at 1900 ms.
    platform::timers::cancel(reloadTimer_);
    reloadTimer_ = platform::timers::after(RELOAD_MS, [this] {
        reloadTimer_ = 0;
        rebuildTab();
    });
}

void PackUIView::rebuildTab() {
    // A load already under way builds its grid from the inventory as it is when the pictures
    // arrive, so a change that comes meanwhile is not lost by returning here.
    if (tabLoading_ || !isOpen()) return;
    dropGrid();
    loadTab();
}

void PackUIView::addPictures() {
    // One picture stands for the whole set, so a set already held is not added twice.
    if (pictures_.get(PROP_TAB)) return;
    pictures_.clear();
    for (const char* url : {GEAR_TAB, PROP_TAB, SHADE, COMBINE}) pictures_.add(url, ATLAS);
    pictures_.add(CLOSE);
    pictures_.add(BACK);
}

void PackUIView::toInit() {
    TitleUI::getInstance().showType(RESOURCE_BAR);
    LoadingUI::getInstance().show();
    addPictures();
    // Until build has run, this keeps rebuildTab from working on a container that does not exist
    // yet.
    tabLoading_ = true;
    pictures_.start(
        [this] {
            tabLoading_ = false;
            if (isOpen()) build();
        },
        curTabIndex == TYPE_DJ ? "pack_prop" : "pack_equ");
}

void PackUIView::build() {
    container = makeRef<display::Container>();
    Scene::getInstance().layer[2]->addChild(container);
    kit::panelBackground(*container, PANEL_X, PANEL_Y, PANEL_W, PANEL_H, true);
    // The shades lie at y 94 and 590, by the upper and lower edges of a list that runs from 100 to
    // 600.
    for (double y : {LIST_Y - 6, LIST_Y + LIST_H - 10}) kit::pictureAt(*container, pictures_.get(SHADE), LIST_X, y);
    closeBtn_ = keep(item_parts::stripButton(pictures_.get(CLOSE), AppConfig::App_RIGHT - 75, 13, *container));
    tabs_ = keep(CorePool::getInstance().getInstanceFromPool<GBitmapTabButton>());
    tabs_->init([this](int32_t index) { selectTab(index); }, {pictures_.get(PROP_TAB), pictures_.get(GEAR_TAB)});
    tabs_->setPosition(TABS_X, TABS_Y);
    tabs_->setSelect(curTabIndex);
    container->addChild(tabs_);
    // The strip stands outside the container, so that it slides on its own once the screen is in.
    strip_ = makeRef<display::Container>();
    // From the top of a taller screen to its foot.
    auto shade = makeRef<display::Quad>(STRIP_W, AppConfig::AppH + AppConfig::App_TOP_2, 0x10141C);
    shade->setY(AppConfig::App_TOP);
    shade->setAlpha(0.7);
    strip_->addChild(shade);
    backBtn_ = kit::pictureAt(*strip_, pictures_.get(BACK), 20, 90);
    backBtn_->setVisible(false);
    combinePicture_ = kit::pictureAt(*strip_, pictures_.get(COMBINE), 15, 230);
    combineBtn_ = combinePicture_;
    // getModelOpen gives -1 for an open function and otherwise the level that opens it. The
    // picture is greyed only here, but tapCombine asks again, so a level gained since the build
    // counts.
    combineOpen_ = TitleUI::getInstance().getModelOpen(GameConfig::USE_EQU_COMP) == -1;
    if (!combineOpen_) combinePicture_->setGray();
    strip_->setVisible(false);
    // Against the screen's left edge, a wide screen's too, as the hero pack's strip.
    strip_->setX(AppConfig::App_LEFT - STRIP_W);
    container->addChild(strip_);
    buildGrid();
    LoadingUI::getInstance().loadingComplete();
    toShow(AppConfig::App_RIGHT, 0, 0, 0);
}

void PackUIView::showOverHandler() {
    BaseView::showOverHandler();
    strip_->setVisible(true);
    auto slide = keep(CorePool::getInstance().getInstanceFromPool<MoveController>());
    slide->addMoveController(strip_, AppConfig::App_LEFT, 0, STRIP_SLIDE_MS, [] {});
    stripSlide_ = slide;
    kit::onTap(*closeBtn_, [this] { tapClose(); });
    kit::onTap(*backBtn_, [this] { tapBack(); });
    kit::onTap(*combineBtn_, [this] { tapCombine(); });
    initLoadOver();
}

void PackUIView::buildGrid() {
    // TYPE_DJ gives 1 and TYPE_ZB 2, which leaves 0 to mean closed in reload.
    openTab = curTabIndex + 1;
    grid_ = CorePool::getInstance().getInstanceFromPool<GSprite>();
    cellIDs_.clear();
    const std::vector<Ref<ItemRecord>> shown = tabItems(curTabIndex);
    for (size_t n = 0; n < shown.size(); ++n) {
        const ItemRecord& item = *shown[n];
        // Cells fill row by row: n = 6 gives column 2 and row 1, so x = 200 and y = 100.
        const double x = (n % COLUMNS) * CELL, y = (n / COLUMNS) * CELL;
        Ref<GBitmap> icon = item_parts::icon(item.imageID, x + 6, y + 6, *grid_);
        icon->setTouchable(true);
        item_parts::countPlate(*grid_, *grid_, x + 6, y + 6, Util::ICON_W, std::to_string(item.counts), "F117");
        if (curTabIndex == TYPE_ZB) {
            kit::pictureAt(*grid_, Frames::getInstance().getIconScore(), x + 6, y + 6)->setTouchable(false);
            std::vector<Ref<GBitmap>> cells;
            // Made, not taken: the grid's release drops its children without disposing them, so a pooled one would
            // stay taken for good.
            auto digits = makeRef<GSprite>();
            Util::getImgNumbers(Frames::getInstance().getIconLVNum(), DIGIT_CELL, std::to_string(item.grade), digits,
                                cells);
            digits->setPosition(x + 48, y + 8);
            digits->setTouchable(false);
            grid_->addChild(digits);
        }
        // The cell keeps the stack's id: the list is re-sorted under it by later pushes.
        const int32_t gameID = item.gameID;
        // The index in cellIDs_ equals the cell number n; markSelected relies on it to find the
        // ring's place.
        cellIDs_.push_back(gameID);
        onListTap(*icon, [this, gameID] {
            // A tap is ignored while the list is moving, so a touch during a scroll opens no
            // panel.
            if (list_ && !list_->isMoving()) tapCell(gameID);
        });
    }
    // The stack whose panel is open wears an amber ring; it is drawn over the icons and takes no touches.
    selection_ = item_parts::selectionRing(Util::ICON_W);
    grid_->addChild(selection_);
    // The ring survives a rebuild only while the panel is open, and it follows its stack to a new
    // cell if the order has changed.
    markSelected(PackTip::getInstance().initState != NO_INIT ? selectedID_ : 0);
    // Rounds up to whole rows: 9 stacks give (9 + 3) / 4 = 3, and an empty tab gives 3 / 4 = 0.
    const double rows = static_cast<double>((shown.size() + COLUMNS - 1) / COLUMNS);
    list_ = item_parts::scrollList(grid_, LIST_X, LIST_Y, LIST_W, LIST_H, rows * CELL, *container);
    if (strip_) container->addChild(strip_);
}

void PackUIView::dropGrid() {
    item_parts::dropScrollList(list_, grid_);
    cellIDs_.clear();
    selection_ = nullptr;
}

void PackUIView::markSelected(int32_t gameID) {
    selectedID_ = gameID;
    if (!selection_) return;
    // A stack that is no longer in the grid hides the ring but keeps selectedID_; if it has left
    // the inventory too, refreshPanel clears the id.
    const auto at = std::find(cellIDs_.begin(), cellIDs_.end(), gameID);
    selection_->setVisible(gameID != 0 && at != cellIDs_.end());
    if (!selection_->visible()) return;
    const size_t n = static_cast<size_t>(at - cellIDs_.begin());
    selection_->setPosition((n % COLUMNS) * CELL + 6 - item_parts::SELECTION_LINE,
                            (n / COLUMNS) * CELL + 6 - item_parts::SELECTION_LINE);
}

void PackUIView::loadTab() {
    // Set before the start, as the callback is what clears it; the tab buttons are shut for the
    // same span.
    tabLoading_ = true;
    if (tabs_) tabs_->setTouchable(false);
    LoadingUI::getInstance().show();
    pictures_.start(
        [this] {
            tabLoading_ = false;
            if (!isOpen() || !container) return;
            buildGrid();
            refreshPanel();
            if (tabs_) tabs_->setTouchable(true);
            LoadingUI::getInstance().loadingComplete();
        },
        curTabIndex == TYPE_DJ ? "pack_prop" : "pack_equ");
}

void PackUIView::refreshPanel() {
    // A panel left open through a use or a push would still show the count it opened with.
    PackTip& panel = PackTip::getInstance();
    if (panel.initState == NO_INIT || !panel.data.item) return;
    // Looked up again by id, since the panel may hold a record that a later push has replaced or
    // removed.
    Ref<ItemRecord> record = findGoods(panel.data.item->gameID);
    if (!record) {
        markSelected(0);
        panel.close();
    } else if (!panel.isSell) {
        // Reached only outside sell mode: a sale being set up keeps the panel as it is.
        panel.setData({.item = record, .hero = nullptr}, panel.type);
    }
}

void PackUIView::tapCell(int32_t gameID) {
    // A stack that is gone since the grid was built opens nothing.
    Ref<ItemRecord> record = findGoods(gameID);
    if (!record) return;
    PackTip& panel = PackTip::getInstance();
    // Sell mode left over from the stack before would otherwise carry over to this one.
    panel.isSell = false;
    showBackBtn(false);
    markSelected(gameID);
    if (panel.initState == NO_INIT) {
        panel.initData({.item = record, .hero = nullptr}, panelKind(*record));
    } else {
        panel.setData({.item = record, .hero = nullptr}, panelKind(*record));
    }
}

void PackUIView::selectTab(int tab) {
    if (tabLoading_ || tab == curTabIndex) return;
    PackTip& panel = PackTip::getInstance();
    if (panel.initState != NO_INIT) panel.close();
    showBackBtn(false);
    dropGrid();
    curTabIndex = tab;
    openTab = curTabIndex + 1;
    if (tabs_) tabs_->setSelect(tab);
    loadTab();
}

void PackUIView::showBackBtn(bool on) {
    if (backBtn_) backBtn_->setVisible(on);
}

void PackUIView::tapBack() {
    PackTip& panel = PackTip::getInstance();
    // The first tap leaves sell mode and keeps the screen; only the next, with the flag cleared,
    // goes back a view.
    if (panel.isSell && panel.initState != NO_INIT) {
        panel.isSell = false;
        panel.setData(panel.data, panel.type);
        showBackBtn(false);
        return;
    }
    if (panel.initState != NO_INIT) panel.close();
    NavigateManager::getInstance().back();
}

void PackUIView::tapClose() {
    PackTip& panel = PackTip::getInstance();
    if (panel.initState != NO_INIT) panel.close();
    HomeView::closeToHome();
}

void PackUIView::tapCombine() {
    const int32_t level = TitleUI::getInstance().getModelOpen(GameConfig::USE_EQU_COMP);
    if (level != -1) {
        SystemPrompt::getInstance().addOneMessage(TitleUI::openLevelText(level), 1, false);
        return;
    }
    NavigateManager& navigator = NavigateManager::getInstance();
    navigator.setCurrentView(&SynthesisUIView::getInstance(), this);
    navigator.setLastModel(this);
}

void PackUIView::update() {
    BaseView::update();
    if (list_) list_->update();
    if (stripSlide_) stripSlide_->update();
    // The ring goes with the panel, however the panel closed.
    if (selectedID_ != 0 && PackTip::getInstance().initState == NO_INIT) markSelected(0);
}

void PackUIView::onDispose() {
    platform::timers::cancel(reloadTimer_);
    pictures_.dispose();
    dropGrid();
    // Resets just the PackShowing part, the timer id and the loading flag included, so the timer
    // has to be cancelled before it. The grid and the pictures lie outside that part and are
    // released by the calls above.
    static_cast<PackShowing&>(*this) = {};
    curTabIndex = TYPE_DJ;
    // From here reload ignores changes until a tab is opened again.
    openTab = 0;
    LoadManager::getInstance().disposeByUrl(std::string(ATLAS) + std::string(AppConfig::FILE_ATLAS_PNG_JPG));
    PackTip::getInstance().dispose();
    BaseView::onDispose();
}

void PackUIView::open(BaseView* current) {
    NavigateManager& navigator = NavigateManager::getInstance();
    navigator.setCurrentView(this, current);
    navigator.setLastModel(current);
}
