/*
 * Shows the player's heroes as a scrolling grid filtered by career tab, and leads from a tapped
 * hero to the shared side panel. toInit loads the pictures and build lays out the panel, tabs,
 * list and side strip; showOverHandler slides the strip in and binds the buttons. shown_ is the
 * list behind the grid: cell taps and the selection ring both work by position in it, so it is
 * filled in buildList and emptied in dropList together with the grid. The heroes and items come
 * from PackUIView's inventory, and this screen only reads them.
 */
#include "game/items/pet_pack_ui_view.h"

#include <algorithm>

#include "display/image.h"
#include "framework/config/app_config.h"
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
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/g_tab_button.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/home/title_ui.h"
#include "game/items/pack_handler.h"
#include "game/items/pack_tip.h"
#include "game/items/pack_ui_view.h"
#include "game/items/sacrifice_ui_view.h"

namespace {
// The top bar shows only energy, diamonds and gold with their add buttons.
constexpr int32_t RESOURCE_BAR = 1;
constexpr const char* ATLAS = "ui/game/icons/pack_p";
constexpr const char* CLOSE = "ui/game/icons/icon30.png";
constexpr const char* SHADE = "ui/game/icons/icon10_pack.png";
constexpr std::array<const char*, 5> TABS = {"ui/game/icons/icon3_pack.png", "ui/game/icons/icon7_pack.png",
                                             "ui/game/icons/icon6_pack.png", "ui/game/icons/icon5_pack.png",
                                             "ui/game/icons/icon4_pack.png"};
constexpr const char* UPPER_STAR = "ui/game/icons/icon9_pack.png";
constexpr const char* SACRIFICE = "ui/game/icons/icon13_pack.png";
constexpr const char* DOT = "ui/game/icons/icon15_pack.png";
constexpr const char* STAR = "ui/game/icons/icon14_pack.png";
constexpr double STRIP_W = 130, PANEL_X = 140, PANEL_Y = 80, PANEL_W = 430, PANEL_H = 540;
constexpr double LIST_X = 155, LIST_Y = 100, LIST_W = 400, LIST_H = 500, TABS_X = 572, TABS_Y = 100;
constexpr double CLOSE_X = 890, CLOSE_Y = 80, DIGIT_CELL = 13, SHADE_H = 14;
// A cell: the icon at its top left, the star row under it.
constexpr double ICON_X = 6, ICON_Y = 2, STAR_SCALE = 0.6, STAR_GAP = 2, MARK_SCALE = 0.7;
constexpr int64_t STRIP_SLIDE_MS = 200;
}  // namespace

PetPackUIView& PetPackUIView::getInstance() {
    static Ref<PetPackUIView> instance = makeRef<PetPackUIView>();
    return *instance;
}

int32_t PetPackUIView::tabCareer(int tab) {
    // The order must match TABS, since the index the tab bar reports is looked up here; an index
    // out of range gives 0.
    static constexpr int32_t careers[] = {0, GameConfig::CAREER2, GameConfig::CAREER4, GameConfig::CAREER1,
                                          GameConfig::CAREER8};
    return tab >= 0 && tab < 5 ? careers[tab] : 0;
}

std::vector<Ref<HeroRecord>> PetPackUIView::tabHeroes(int tab) const {
    std::vector<Ref<HeroRecord>> heroes;
    const auto& pets = PackUIView::getInstance().data.pets;
    if (!pets) return heroes;
    for (const Ref<HeroRecord>& hero : *pets) {
        if (tab == TYPE_QB || hero->career == tabCareer(tab)) heroes.push_back(hero);
    }
    return heroes;
}

// Tells whether the hero has something to gain: a first or better piece for one of six slots, or a
// partner place that is open and empty. The first find ends the search.
bool PetPackUIView::upgradeHint(const HeroRecord& hero, const std::vector<Ref<ItemRecord>>& items,
                                const std::vector<int32_t>& petother) {
    for (int slot = 0; slot < 6; ++slot) {
        // The hero's list may be shorter than six; a missing entry is read as a default EquipSlot.
        const EquipSlot worn = slot < static_cast<int>(hero.equItemID.size()) ? hero.equItemID[slot] : EquipSlot{};
        for (const Ref<ItemRecord>& item : items) {
            // Slots count from 0 and stuffType from 1, so slot 0 takes pieces of stuffType 1.
            if (item->mainType != GameConfig::TYPE_ANTIQUE || item->stuffType != slot + 1) continue;
            // An empty slot counts whatever the piece asks of the hero's level.
            if (worn.code <= 0) return true;
            // A hero of level 10 wearing quality 2 is hinted by a quality 3 piece that requires
            // level 10, but not by one that requires 12; equal quality does not count.
            if (hero.level >= item->requireLevel && item->quality > worn.quality) return true;
        }
    }
    // petother holds the hero level that opens each place: with {5, 10, 15, 20}, a hero of level
    // 12 whose first place is filled and whose second is 0 gives true at k = 1.
    for (size_t k = 0; k < 4 && k < petother.size(); ++k) {
        const int32_t partner = k < hero.petothercode.size() ? hero.petothercode[k] : 0;
        if (hero.level >= petother[k] && partner <= 0) return true;
    }
    return false;
}

void PetPackUIView::toInit() {
    TitleUI::getInstance().showType(RESOURCE_BAR);
    LoadingUI::getInstance().show();
    if (!pictures_.get(CLOSE)) {
        pictures_.clear();
        pictures_.add(CLOSE);
        pictures_.add(SHADE, ATLAS);
        for (const char* tab : TABS) pictures_.add(tab, ATLAS);
        for (const char* url : {UPPER_STAR, SACRIFICE, DOT, STAR}) pictures_.add(url, ATLAS);
    }
    pictures_.start([this] {
        if (isOpen()) build();
    });
}

void PetPackUIView::build() {
    container = makeRef<display::Container>();
    Scene::getInstance().layer[2]->addChild(container);
    kit::panelBackground(*container, PANEL_X, PANEL_Y, PANEL_W, PANEL_H, true);
    // The strips frame the list above and below: the first row's level tags stand clear of the upper one.
    for (double y : {LIST_Y - SHADE_H, LIST_Y + LIST_H}) kit::pictureAt(*container, pictures_.get(SHADE), LIST_X, y);
    closeBtn_ = keep(item_parts::stripButton(pictures_.get(CLOSE), AppConfig::App_RIGHT - 75, 13, *container));
    tabs_ = keep(CorePool::getInstance().getInstanceFromPool<GBitmapTabButton>());
    std::vector<Ref<GTexture>> faces;
    for (const char* tab : TABS) faces.push_back(pictures_.get(tab));
    tabs_->init([this](int32_t index) { selectTab(index); }, faces);
    tabs_->setPosition(TABS_X, TABS_Y);
    tabs_->setSelect(curTabIndex);
    container->addChild(tabs_);
    buildList();
    strip_ = makeRef<display::Container>();
    // From the top of a taller screen to its foot.
    auto shade = makeRef<display::Quad>(STRIP_W, AppConfig::AppH + AppConfig::App_TOP_2, 0x10141C);
    shade->setY(AppConfig::App_TOP);
    shade->setAlpha(0.7);
    strip_->addChild(shade);
    // Where the tutorial frames it: 10 points in from the left edge, 100 down.
    sacrificeBtn_ = kit::pictureAt(*strip_, pictures_.get(SACRIFICE), 10, 100);
    // Touchable even when greyed below: tapSacrifice answers with the level that opens the
    // function.
    sacrificeBtn_->setTouchable(true);
    if (TitleUI::getInstance().getModelOpen(GameConfig::FUN_OFFER) != -1) sacrificeBtn_->setGray();
    strip_->setVisible(false);
    strip_->setX(AppConfig::App_LEFT - STRIP_W);
    container->addChild(strip_);
    LoadingUI::getInstance().loadingComplete();
    toShow(AppConfig::App_RIGHT, 0, 0, 0);
}

void PetPackUIView::showOverHandler() {
    BaseView::showOverHandler();
    strip_->setVisible(true);
    stripSlide_ = keep(CorePool::getInstance().getInstanceFromPool<MoveController>());
    // No bounce: it would pull the strip back out past the left edge, the sacrifice button out of its frame.
    stripSlide_->isBuff = false;
    stripSlide_->addMoveController(strip_, AppConfig::App_LEFT, 0, STRIP_SLIDE_MS, [] {});
    kit::onTap(*closeBtn_, [this] { tapClose(); });
    kit::onTap(*sacrificeBtn_, [this] { tapSacrifice(); });
    initLoadOver();
    if (isHave) {
        dot_ = kit::pictureAt(*strip_, pictures_.get(DOT), sacrificeBtn_->width() - 20, 0);
        // The dot sits on the button's upper right corner: with the button at x 10 and 110 wide,
        // it starts at 10 + 110 - 20 = 100.
        dot_->setX(sacrificeBtn_->x() + sacrificeBtn_->width() - 20);
        dot_->setY(sacrificeBtn_->y());
        dot_->setTouchable(false);
    } else if (dot_) {
        dot_->removeFromParent();
        dot_ = nullptr;
    }
}

void PetPackUIView::buildList() {
    // A list of its own, so later changes to the inventory's list do not shift the positions that
    // taps and the ring use.
    shown_ = tabHeroes(curTabIndex);
    grid_ = CorePool::getInstance().getInstanceFromPool<GSprite>();
    const auto& items = PackUIView::getInstance().data.items;
    // Used when there is no item list yet, so that upgradeHint can still judge the partner places.
    const std::vector<Ref<ItemRecord>> noItems;
    const std::vector<int32_t> petother = TitleUI::getInstance().data.petother.value_or(std::vector<int32_t>{});
    for (size_t i = 0; i < shown_.size(); ++i) {
        const HeroRecord& hero = *shown_[i];
        // Rows step by ROW, not CELL, because the stars take room under each icon.
        const double x = (i % COLUMNS) * CELL, y = (i / COLUMNS) * ROW;
        Ref<GBitmap> icon = item_parts::icon(hero.imageID, x + ICON_X, y + ICON_Y, *grid_);
        icon->setTouchable(true);
        cells_.push_back(icon);
        // The stars stand under the picture, centred on it.
        item_parts::starRowUnder(*grid_, hero.starUP, pictures_.get(UPPER_STAR), pictures_.get(STAR), STAR_SCALE,
                                 x + ICON_X, y + ICON_Y, Util::ICON_W, STAR_GAP);
        kit::pictureAt(*grid_, Frames::getInstance().getIconLV(), x + ICON_X, y + ICON_Y)->setTouchable(false);
        std::vector<Ref<GBitmap>> cells;
        // Made, not taken: the grid's release drops its children without disposing them, so a pooled one would
        // stay taken for good.
        auto digits = makeRef<GSprite>();
        Util::getImgNumbers(Frames::getInstance().getIconLVNum(), DIGIT_CELL, std::to_string(hero.level), digits,
                            cells);
        digits->setPosition(x + 36, y + 4);
        digits->setTouchable(false);
        grid_->addChild(digits);
        // A cell gets one of the two marks at most: the team mark wins over the lieutenant mark,
        // and only a hero in the team is checked for the upgrade dot.
        if (PackHandler::getIsInTeam(hero.isInTeam)) {
            // In the icon's lower left corner, its foot on the icon's lower edge: the picture stands clear of the
            // corner, and higher up the mark covered it.
            Ref<GBitmap> mark = kit::picture(Frames::getInstance().getInTeamImg());
            mark->setScale(MARK_SCALE);
            mark->setTouchable(false);
            grid_->addChild(mark);
            mark->setPosition(x + ICON_X, y + ICON_Y + Util::ICON_W - mark->height());
            if (upgradeHint(hero, items ? *items : noItems, petother)) {
                kit::pictureAt(*grid_, pictures_.get(DOT), x + 76, y + 2)->setTouchable(false);
            }
        } else if (hero.petcode > 0) {
            Ref<GBitmap> mark = kit::pictureAt(*grid_, Frames::getInstance().getInLieutenantImg(), x + 66, y + 2);
            mark->setScale(MARK_SCALE);
            mark->setTouchable(false);
        }
        // Capturing the position is enough here, because shown_ changes only together with the
        // grid and its cells.
        onListTap(*icon, [this, i] {
            if (list_ && !list_->isMoving()) tapHero(i);
        });
    }
    selection_ = item_parts::selectionRing(Util::ICON_W);
    grid_->addChild(selection_);
    markSelected(PackTip::getInstance().initState != NO_INIT ? selectedID_ : 0);
    const double rows = static_cast<double>((shown_.size() + COLUMNS - 1) / COLUMNS);
    list_ = item_parts::scrollList(grid_, LIST_X, LIST_Y, LIST_W, LIST_H, rows * ROW, *container);
    // On the first build strip_ is still null and build adds the strip itself; after a rebuild it
    // is added again to stay above the new list.
    if (strip_) container->addChild(strip_);
}

void PetPackUIView::dropList() {
    item_parts::dropScrollList(list_, grid_);
    shown_.clear();
    cells_.clear();
    selection_ = nullptr;
}

void PetPackUIView::markSelected(int32_t gameID) {
    selectedID_ = gameID;
    if (!selection_) return;
    // A hero who is not on this tab hides the ring but keeps selectedID_. Changing tab leaves the
    // panel open, so on return to the hero's tab the ring shows again.
    const auto at = std::find_if(shown_.begin(), shown_.end(),
                                 [gameID](const Ref<HeroRecord>& hero) { return hero->gameID == gameID; });
    selection_->setVisible(gameID != 0 && at != shown_.end());
    if (!selection_->visible()) return;
    const size_t n = static_cast<size_t>(at - shown_.begin());
    selection_->setPosition((n % COLUMNS) * CELL + ICON_X - item_parts::SELECTION_LINE,
                            (n / COLUMNS) * ROW + ICON_Y - item_parts::SELECTION_LINE);
}

void PetPackUIView::reload() {
    // Without a container the first build is still to come and will read the current heroes
    // itself.
    if (!isOpen() || !container) return;
    // The old list goes at once, not when the pictures arrive, so a hero that is out of date
    // cannot be tapped meanwhile.
    dropList();
    LoadingUI::getInstance().show();
    reloading_ = true;
    pictures_.start([this] {
        reloading_ = false;
        if (!isOpen() || !container) return;
        buildList();
        LoadingUI::getInstance().loadingComplete();
    });
}

void PetPackUIView::tapHero(size_t index) {
    if (index >= shown_.size()) return;
    PackTip& panel = PackTip::getInstance();
    panel.functionTxt = PackTip::DETAIL;
    const PackTip::Record record{.item = nullptr, .hero = shown_[index]};
    if (panel.initState == NO_INIT) {
        panel.initData(record, PackTip::TYPE3);
    } else {
        panel.setData(record, PackTip::TYPE3);
    }
    markSelected(shown_[index]->gameID);
}

void PetPackUIView::selectTab(int tab) {
    if (tab == curTabIndex) return;
    lastTabIndex = curTabIndex;
    curTabIndex = tab;
    if (tabs_) tabs_->setSelect(tab);
    // The tabs share the pictures already loaded, so the list is rebuilt at once, with no loading
    // step as in reload.
    dropList();
    buildList();
}

void PetPackUIView::tapClose() {
    PackTip& panel = PackTip::getInstance();
    if (panel.initState != NO_INIT) panel.close();
    NavigateManager& navigator = NavigateManager::getInstance();
    // The screen can be the current view or lie over another one as a model; each is left by its
    // own call.
    if (navigator.getCurrentView() == this) {
        navigator.back();
    } else {
        navigator.closeCurModel();
    }
}

void PetPackUIView::tapSacrifice() {
    const int32_t level = TitleUI::getInstance().getModelOpen(GameConfig::FUN_OFFER);
    // -1 means the function is open; any other value is the level that opens it, which the message
    // names.
    if (level != -1) {
        SystemPrompt::getInstance().addOneMessage(TitleUI::openLevelText(level), 1, false);
        return;
    }
    NavigateManager& navigator = NavigateManager::getInstance();
    navigator.setCurrentView(&SacrificeUIView::getInstance(), this);
    navigator.setLastModel(this);
}

bool PetPackUIView::guideChickLeftBtn() {
    // False tells the caller that the screen is not ready and nothing was tapped. True means only
    // that the tap was made, even if it ended in the level message.
    if (!initLoadFinished) return false;
    tapSacrifice();
    return true;
}

void PetPackUIView::update() {
    BaseView::update();
    // The list and the strip's slide are advanced by these calls, and either may still be null, as
    // update can run before the build or the slide.
    if (list_) list_->update();
    if (stripSlide_) stripSlide_->update();
    // The ring goes with the panel, however the panel closed.
    if (selectedID_ != 0 && PackTip::getInstance().initState == NO_INIT) markSelected(0);
}

void PetPackUIView::onDispose() {
    pictures_.dispose();
    dropList();
    // These fields are reset one by one, so a new field that belongs to one showing needs its own
    // line here.
    tabs_ = nullptr;
    stripSlide_ = nullptr;
    strip_ = nullptr;
    sacrificeBtn_ = dot_ = nullptr;
    closeBtn_ = nullptr;
    reloading_ = false;
    selectedID_ = 0;
    // The screen is a singleton, so without this the next opening would start on the tab left
    // open.
    curTabIndex = TYPE_QB;
    lastTabIndex = 0;
    PackTip::getInstance().dispose();
    LoadManager::getInstance().disposeByUrl(std::string(ATLAS) + std::string(AppConfig::FILE_ATLAS_PNG_JPG));
    BaseView::onDispose();
}

void PetPackUIView::open(BaseView* current) {
    NavigateManager& navigator = NavigateManager::getInstance();
    navigator.setCurrentView(this, current);
    navigator.setLastModel(current);
}
