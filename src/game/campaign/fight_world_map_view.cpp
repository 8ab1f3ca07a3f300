/*
 * Runs the world map screen: a scrolling chapter list, a grid of the shown chapter's stages, its
 * star chest and the normal and hard tabs. toInit copies the chosen list and starts a load;
 * onLoaded hands the finished group to build, which makes the widgets in drawing order and then
 * attaches the touches. After that, changeChapter swaps grid, description and chest in place,
 * whereas a tab change disposes the view and starts it again. shownIndex_ ties these parts
 * together, and the static textures and glyph list also serve the chapter tiles.
 */
#include "game/campaign/fight_world_map_view.h"

#include <algorithm>

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/net/loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/g_atlass.h"
#include "framework/resources/load_files_group.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/engine.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/system_prompt.h"
#include "framework/tween/alpha_controller.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/campaign/chapter_point.h"
#include "game/campaign/map_point.h"
#include "game/campaign/my_home_handler.h"
#include "game/campaign/talk_ui2.h"
#include "game/campaign/up_level_ui.h"
#include "game/campaign/wipe_out.h"
#include "game/data/data_config.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "platform/utf8_text.h"

namespace {
// The group's files, in the order the parts list and the tiles use them.
const std::vector<std::string> FILES = {
    "ui/game/worldmap/icon114.png", "ui/game/worldmap/worldMapName.txt", "ui/game/worldmap/icon0.png",
    "ui/game/worldmap/icon8.png",   "ui/game/worldmap/icon9.png",        "ui/game/worldmap/icon16.png",
    "ui/game/worldmap/icon4.png",   "ui/game/worldmap/icon5.png",        "ui/game/worldmap/icon6.png",
    "ui/game/worldmap/icon7.png",   "ui/game/worldmap/icon1.png",        "ui/game/worldmap/icon3.png",
    "ui/game/worldmap/icon10.png",  "ui/game/worldmap/icn2.png",         "ui/game/worldmap/icon11.png",
    "ui/game/worldmap/icon14.png",  "ui/game/worldmap/icon12.png",       "ui/game/worldmap/icon13.png",
    "ui/game/worldmap/icon15.png",  "ui/game/worldmap/icon17.png",       "ui/game/icons/icon30.png",
    "ui/game/icons/icon93.png"};
// Positions in FILES: 0 is the list's backdrop, 1 the glyph list, 2 to 19 the atlas parts, 20 the
// close button and 21 the double badge. A file inserted in the middle shifts these and the part
// numbers below.
constexpr size_t FIRST_PART = 2, LAST_PART = 19, CLOSE_FILE = 20, BADGE_FILE = 21;
// Part numbers are FILES positions too. The chapter tiles use the same numbering with constants of
// their own, so both sets must change together.
constexpr int TAB_OFF = 3, TAB_ON = 4, CHEST_LOCKED = 7, CHEST_READY = 8, CHEST_DONE = 9, FADE = 13, CAPTION = 16,
              MARKER = 17;

constexpr double LIST_X = 30, LIST_Y = 97, LIST_W = 214, LIST_H = 470, CHAPTER_PITCH = 124;
constexpr double GRID_X = 357, GRID_Y = 254, GRID_DX = 160, GRID_DY = 123;
constexpr double MARKER_DX = -68, MARKER_DY = -53;
constexpr double CHEST_X = 488, CHEST_Y = 157, CHEST_PIVOT = 32;
constexpr double NORMAL_TAB_X = 605, HARD_TAB_X = 757, TAB_Y = 76, LABEL_DX = 39, LABEL_DY = 14;

// Gives null for a number outside the list, and for any number once onDispose has emptied it.
Ref<GTexture> part(int index) {
    auto& parts = FightWorldMapView::PART_TEXTURE;
    return index >= 0 && index < static_cast<int>(parts.size()) ? parts[static_cast<size_t>(index)] : nullptr;
}

TextFormat* format(const char* key) {
    return AppConfig::getAppLanFormat().get(key);
}

Ref<GTextField> label(const char* key, const std::string& text, double x, double y, display::Container& parent) {
    Ref<GTextField> field =
        Util::getGTextField(static_cast<int32_t>(x), static_cast<int32_t>(y), 200, 30, format(key), &parent);
    field->setText(text);
    // The tab captions lie over faces that have to be tapped, so labels take no touches
    // themselves.
    field->setTouchable(false);
    return field;
}

Ref<GBitmap> picture(const Ref<GTexture>& texture, double x, double y, display::Container& parent) {
    Ref<GBitmap> image = GBitmap::getGBitmap(texture);
    image->setPosition(x, y);
    parent.addChild(image);
    return image;
}

void toast(const std::string& text) {
    SystemPrompt::getInstance().addOneMessage(text, 1, false);
}

// Acts when a touch ends on the node.
template <class F>
void onEnded(display::Node& node, F action) {
    node.addTouchListener([action](display::TouchEvent& touch) {
        if (touch.phase == display::TouchPhase::Ended) action(touch);
    });
}
}  // namespace

void FightWorldMapView::open(BaseView* previous) {
    NavigateManager::getInstance().setCurrentView(this, previous);
}

void FightWorldMapView::initView(BaseView* previous) {
    BaseView::initView(previous);
}

// Files are added in FILES order because build fetches the results by those positions. Parts 2 to
// 19 name the atlas as their parent; the others are given no parent.
void FightWorldMapView::loadResource(LoadFilesGroup& group, LoadHandler handler) {
    for (size_t i = 0; i < FILES.size(); ++i) {
        const bool inAtlas = i >= FIRST_PART && i <= LAST_PART;
        group.addOneLoadFile(FILES[i], handler, false, inAtlas ? parentUrl : "");
    }
}

// The parts are represented by the atlas they are cut from, so the atlas is listed once and they
// are left out.
std::vector<std::string> FightWorldMapView::preloadFiles() {
    std::vector<std::string> urls = {parentUrl};
    for (size_t i = 0; i < FILES.size(); ++i) {
        if (i < FIRST_PART || i > LAST_PART) urls.push_back(FILES[i]);
    }
    return urls;
}

void FightWorldMapView::toInit() {
    TitleUI::getInstance().showType(3);
    LoadingUI::getInstance().show();
    std::vector<Ref<ChapterRecord>>* list = listOf(curSelectType);
    // Copies the references, not the records: a later change to a record shows here, but a chapter
    // added to the source list does not. A missing list becomes an empty one.
    mData = list ? *list : std::vector<Ref<ChapterRecord>>{};
    // A load left over from an earlier start is ended before the member is given a new group.
    if (loadGroup) loadGroup->dispose();
    loadGroup = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
    loadGroup->id = GROUP_ID;
    Handle<FightWorldMapView> self(this);
    loadResource(*loadGroup,
                 LoadFile::boundTo(self, [](FightWorldMapView& view, const Ref<LoadFile>& r) { view.onLoaded(r); }));
    loadGroup->startLoad();
}

void FightWorldMapView::onLoaded(const Ref<LoadFile>& result) {
    // A result is built only while the view still waits for it and only if it belongs to this
    // view's group; a late or foreign one goes straight to overLoadFile.
    if (stillBuilding() && result && result->groupID == GROUP_ID) build(result);
    overLoadFile(result);
}

void FightWorldMapView::build(const Ref<LoadFile>& result) {
    Engine::getInstance().setBGStyle(Engine::GRID_STYLE);
    const std::string* names = result->text(1);
    WORLD_MAP_NAMES = names ? *names : std::string();
    // The shipped list starts with a byte-order mark, which is no glyph.
    if (WORLD_MAP_NAMES.starts_with("\xEF\xBB\xBF")) WORLD_MAP_NAMES.erase(0, 3);
    // Twenty slots, of which 0 and 1 stay null, so a part keeps the same number here as in FILES.
    PART_TEXTURE.assign(LAST_PART + 1, nullptr);
    for (size_t i = FIRST_PART; i <= LAST_PART; ++i) PART_TEXTURE[i] = result->result<GTexture>(i);

    container = makeRef<display::Container>();
    fbg = keep(GBitmap::getGBitmap(keep(Util::getGPanlBG(PANEL_W, PANEL_H))));
    fbg->setPosition(PANEL_X, PANEL_Y);
    container->addChild(fbg);
    fbg0 = keep(picture(result->result<GTexture>(0), LIST_LEFT, 54, *container));
    fbg0->setWidth(LIST_BACKDROP_W);
    fbg0->setHeight(570);

    int32_t chosen = currentChapterIndex(curSelectType);
    // A chapter asked for from outside wins over the current one, but only if it was meant for the
    // shown list and lies inside it.
    if (setSelectChapterIndex >= 0 && setSelectType == curSelectType &&
        setSelectChapterIndex < static_cast<int32_t>(mData.size())) {
        chosen = setSelectChapterIndex;
    }
    shownIndex_ = chosen;
    // With no chapter to show, the last valid choice is kept instead of being overwritten with -1.
    if (chosen >= 0) curSelectChapterIndex = chosen;
    buildChapterList(chosen);
    // The marker is made before the grid because buildStageGrid places it; with no marker yet,
    // that step would be skipped.
    fightImg = keep(GBitmap::getGBitmap(part(MARKER)));
    fightImg->setVisible(false);
    fightImg->setTouchable(false);
    buildStageGrid();

    // The fades are added after the list so that they cover its upper and lower ends. The upper
    // one is the same picture turned upside down.
    maskup = keep(picture(part(FADE), LIST_LEFT, 122, *container));
    maskup->setScaleY(-1);
    maskdown = keep(picture(part(FADE), LIST_LEFT, 549, *container));
    for (auto* fade : {&maskup, &maskdown}) (*fade)->setTouchable(false);
    buildChest();
    doubleBit = keep(picture(result->result<GTexture>(BADGE_FILE), 0, 0, *container));
    // The chest is placed by its middle, so the pivot is taken off to reach its corner: the
    // badge's y is 157 - 32 - 30 = 95.
    doubleBit->setPosition(reward->x() - CHEST_PIVOT + reward->width() - 10, reward->y() - CHEST_PIVOT - 30);
    doubleBit->setVisible(curSelectType == TYPE_BASE ? NormalDouble : DardDouble);
    doubleBit->setTouchable(false);

    closeBtn = keep(CorePool::getInstance().getInstanceFromPool<GSimpleButton>());
    closeBtn->init2(result->result<GTexture>(CLOSE_FILE));
    // A right edge of 0 or less counts as not set, and the full width is used instead.
    const int32_t right = AppConfig::App_RIGHT > 0 ? AppConfig::App_RIGHT : AppConfig::AppW;
    closeBtn->setPosition(right - 72, 14);
    container->addChild(closeBtn);
    buildTabs();
    Scene::getInstance().layer[2]->addChild(container);
    buildDescription();
    if (const Ref<ChapterRecord>* shown = shownChapterRecord()) showChest(**shown);
    // Needs the finished grid, since it looks for the requested stage among the tiles and takes
    // its position from there.
    placeRequestMarker();
    registerTouches();
    initLoadOver();

    TitleUI::getInstance().showType(2);
    LoadingUI::getInstance().loadingComplete();
    // Under a sweep board (a rebuild for its stage's update) a pending level-up waits for that board's close, which
    // asks for it: opening now would close the board before the sweep's summary is built.
    if (!WipeOut::getInstance().isOpen()) UpLevelUI::getInstance().init();
    TitleUI::getInstance().setFightWorldMapRewardState(isMapRewardNotGet());
}

void FightWorldMapView::buildChapterList(int32_t chosen) {
    scrollContainer = keep(CorePool::getInstance().getInstanceFromPool<GSprite>());
    for (size_t i = 0; i < mData.size(); ++i) {
        Ref<ChapterPoint> tile = CorePool::getInstance().getInstanceFromPool<ChapterPoint>();
        tile->id = static_cast<int32_t>(i);
        tile->setProperty(*mData[i], static_cast<int32_t>(i) == chosen);
        // Rows are 124 apart, and y is the tile's middle: the first sits at 85, the third at 333.
        tile->setPosition(103, CHAPTER_PITCH * static_cast<double>(i) + 85);
        scrollContainer->addChild(tile);
        chapterPoints.push_back(keep(tile));
    }
    scrollController = keep(CorePool::getInstance().getInstanceFromPool<ScrollController>());
    scrollController->isShowBar = false;
    scrollController->init(scrollContainer, LIST_W, LIST_H, Scene::getInstance().displayStage);
    scrollController->updateScroll();
    scrollController->setPosition(LIST_X, LIST_Y);
    // Height of all rows plus a margin: five chapters give 124 * 5 + 65 = 685.
    const int32_t contentH = toInt32(CHAPTER_PITCH * static_cast<double>(mData.size()) + 65);
    scrollController->setScrollContainerH(contentH);
    // The row tapped last takes precedence over the shown chapter, so a rebuilt list opens where
    // the player was.
    const int32_t k = tempSelectID != -1 && tempSelectID != chosen ? tempSelectID : chosen;
    // A row past the list's end would spring back to the end over the first frames, the first tiles caught under
    // the top fade meanwhile: the list starts at its end.
    const int32_t last = std::max(0, contentH - toInt32(LIST_H));
    // With five chapters the limit is 685 - 470 = 215: row 1 scrolls to 134, while row 2 would ask
    // for 258 and stops at 215.
    if (k >= 0) scrollController->setContentY(std::min(toInt32(CHAPTER_PITCH * k + 10), last));
    container->addChild(scrollController);
}

// Makes the stage tiles for shownIndex_, which must already be set. It also runs on each chapter
// change, so the old tiles are removed and disposed first.
void FightWorldMapView::buildStageGrid() {
    for (const Ref<MapPoint>& tile : mapPoints) {
        tile->removeFromParent();
        tile->dispose();
    }
    mapPoints.clear();
    // The marker is only taken off, not disposed, because the same object is placed again below.
    if (fightImg) fightImg->removeFromParent();
    const Ref<ChapterRecord>* chapter = shownChapterRecord();
    if (!chapter) return;
    const auto& points = (*chapter)->point;
    int32_t current = -1;
    for (size_t i = 0; i < points.size(); ++i) {
        Ref<MapPoint> tile = CorePool::getInstance().getInstanceFromPool<MapPoint>();
        tile->id = static_cast<int32_t>(i);
        tile->setPivot(MapPoint::PIVOT_X, MapPoint::PIVOT_Y);
        tile->setOrigitalScale(1, 1);
        tile->setAbleClickScale(true);
        tile->setProperty(*points[i]);
        // Four stages to a row: index 5 falls in column 1 of row 1, at x 357 + 160 = 517 and y 254
        // + 123 = 377.
        tile->setPosition(GRID_X + GRID_DX * static_cast<double>(i % 4), GRID_Y + GRID_DY * static_cast<double>(i / 4));
        container->addChild(tile);
        mapPoints.push_back(tile);
        // A later match replaces an earlier one, so the marker ends on the last stage that can be
        // fought and has a count of 0.
        if (points[i]->isCanFight && points[i]->allCount == 0) current = static_cast<int32_t>(i);
    }
    if (fightImg) {
        fightImg->setVisible(current >= 0);
        if (current >= 0) {
            const MapPoint& tile = *mapPoints[static_cast<size_t>(current)];
            fightImg->setPosition(tile.x() + MARKER_DX, tile.y() + MARKER_DY);
            // Added after the tiles so that it is drawn over them.
            container->addChild(fightImg);
        }
    }
    // The requested stage's marker belongs to its own chapter.
    if (openPointFightImg) openPointFightImg->setVisible(requestChapter_ == shownIndex_);
    // During the first build registerTouches attaches these listeners; later grids have new tiles
    // and attach their own here. Doing both for one grid would run tapStage twice per tap.
    if (initLoadFinished) {
        for (const Ref<MapPoint>& tile : mapPoints) {
            onEnded(*tile, [this, index = tile->id](display::TouchEvent&) { tapStage(index); });
        }
    }
}

void FightWorldMapView::buildChest() {
    titlebg = keep(picture(part(CAPTION), 270, 138, *container));
    titlebg->setTouchable(false);
    rewardText = label("F674", "全部3星通关奖励", 288, 150, *container);
    reward = keep(GBitmap::getGBitmap(part(CHEST_LOCKED)));
    // The pivot makes the chest pulse around that point instead of its corner. showChest replaces
    // the locked picture once the chapter's state is known.
    reward->setPivot(CHEST_PIVOT, CHEST_PIVOT);
    reward->setPosition(CHEST_X, CHEST_Y);
    reward->setTouchable(true);
    container->addChild(reward);
}

// The faces are chosen once, here. Changing tabs rebuilds the view, so no code has to swap them
// later.
void FightWorldMapView::buildTabs() {
    for (int kind : {TYPE_BASE, TYPE_FIGHT}) {
        Ref<GSprite> tab = keep(CorePool::getInstance().getInstanceFromPool<GSprite>());
        const double x = kind == TYPE_BASE ? NORMAL_TAB_X : HARD_TAB_X;
        tab->setPosition(x, TAB_Y);
        Ref<GBitmap> face = GBitmap::getGBitmap(part(kind == curSelectType ? TAB_ON : TAB_OFF));
        face->setTouchable(true);
        tab->addChild(face);
        container->addChild(tab);
        Ref<GTextField> text =
            label("F680", kind == TYPE_BASE ? "普通" : "困难", x + LABEL_DX, TAB_Y + LABEL_DY, *container);
        (kind == TYPE_BASE ? genBtn : hardBtn) = tab;
        (kind == TYPE_BASE ? genBtnText : hardBtnText) = text;
    }
}

void FightWorldMapView::buildDescription() {
    despbg = keep(GBitmap::getGBitmap(keep(Util::getTopBG2(624, 100))));
    despbg->setPosition(288, 448);
    despbg->setTouchable(false);
    container->addChild(despbg);
    desp = kit::text("F675", "", 610);
    desp->setPosition(300, 456);
    desp->setTouchable(false);
    container->addChild(desp);
    if (const Ref<ChapterRecord>* shown = shownChapterRecord()) showDescription(**shown);
}

void FightWorldMapView::showDescription(const ChapterRecord& chapter) {
    if (desp) desp->setText(Util::parseStr(chapter.desp));
}

// Marks the stage asked for through setNpcID, if the shown chapter has it. The old marker is
// removed first, so a repeated call leaves at most one; -1 means nothing was asked for.
void FightWorldMapView::placeRequestMarker() {
    if (openPointFightImg) {
        openPointFightImg->removeFromParent();
        openPointFightImg->dispose();
        openPointFightImg = nullptr;
    }
    requestChapter_ = -1;
    if (setNpcID == -1) return;
    for (const Ref<MapPoint>& tile : mapPoints) {
        const Ref<ChapterRecord>* chapter = shownChapterRecord();
        if (!chapter || (*chapter)->point[static_cast<size_t>(tile->id)]->npcID != setNpcID) continue;
        // The ordinary marker uses the same picture, so it is hidden to leave a single stage
        // pointed at.
        if (fightImg) fightImg->setVisible(false);
        openPointFightImg = picture(part(MARKER), tile->x() + MARKER_DX, tile->y() + MARKER_DY, *container);
        openPointFightImg->setTouchable(false);
        // Remembered so that buildStageGrid can hide the marker on other chapters and show it
        // again on return.
        requestChapter_ = shownIndex_;
        return;
    }
}

// Brings the list badge and the large chest to the record's state. Tiles are matched by map id, so
// the record need not be the same object as the one in the list.
void FightWorldMapView::showChest(const ChapterRecord& chapter) {
    for (size_t i = 0; i < mData.size() && i < chapterPoints.size(); ++i) {
        if (mData[i]->mapID == chapter.mapID) chapterPoints[i]->setRewardShow(chapter.rewardState);
    }
    if (!reward) return;
    const int state = chapter.rewardState;
    // State 1 is ready to claim, 2 is already claimed, and anything else shows the locked chest.
    reward->setGTexture(part(state == 1 ? CHEST_READY : state == 2 ? CHEST_DONE : CHEST_LOCKED));
    if (state == 1) {
        // A second call with state 1 keeps the running pulse instead of putting another on the
        // same chest.
        if (!rewardController) {
            rewardController = CorePool::getInstance().getInstanceFromPool<AlphaController>();
            rewardController->addScaleController(reward);
        }
    } else if (rewardController) {
        rewardController->dispose();
        rewardController = nullptr;
        // The pulse can be stopped at any size, so the normal scale is put back by hand.
        reward->setScale(1);
    }
    // tapChest decides by this value, so a tap always matches the picture on show.
    shownState_ = state;
}

// The pointer leads into mData and is good only until that list is replaced. Null covers both an
// empty list and no chosen chapter.
const Ref<ChapterRecord>* FightWorldMapView::shownChapterRecord() const {
    if (shownIndex_ < 0 || shownIndex_ >= static_cast<int32_t>(mData.size())) return nullptr;
    return &mData[static_cast<size_t>(shownIndex_)];
}

void FightWorldMapView::registerTouches() {
    for (const Ref<ChapterPoint>& tile : chapterPoints) {
        onEnded(*tile, [this, index = tile->id](display::TouchEvent&) {
            // A touch that ends while the list is moving belongs to a scroll and must not pick a
            // chapter.
            if (scrollController && scrollController->isMoving()) return;
            changeChapter(index);
            // Set even if the chapter was refused as locked, so a rebuilt list still returns to
            // the tapped row.
            tempSelectID = index;
        });
    }
    for (const Ref<MapPoint>& tile : mapPoints) {
        onEnded(*tile, [this, index = tile->id](display::TouchEvent&) { tapStage(index); });
    }
    onEnded(*genBtn, [this](display::TouchEvent&) { tapTab(TYPE_BASE); });
    onEnded(*hardBtn, [this](display::TouchEvent&) { tapTab(TYPE_FIGHT); });
    onEnded(*reward, [this](display::TouchEvent&) { tapChest(); });
    onEnded(*closeBtn, [this](display::TouchEvent&) { tapClose(); });
}

// Shows another open chapter without a reload. Calls before the screen is ready and indexes
// outside the list are ignored, and a locked chapter only brings up a message.
void FightWorldMapView::changeChapter(int32_t index) {
    if (!initLoadFinished || index < 0 || index >= static_cast<int32_t>(mData.size())) return;
    const ChapterRecord& chapter = *mData[static_cast<size_t>(index)];
    if (!chapter.isOpen) {
        toast("该章节未开启");
        return;
    }
    // Tapping the shown chapter again would needlessly rebuild its grid and restart the tile's
    // zoom.
    if (index == shownIndex_) return;
    // The old tile is deselected while shownIndex_ still points to it. A locked one was never
    // selected, so it is passed over.
    if (const Ref<ChapterRecord>* shown = shownChapterRecord(); shown && (*shown)->isOpen) {
        chapterPoints[static_cast<size_t>(shownIndex_)]->setSelected(false);
    }
    chapterPoints[static_cast<size_t>(index)]->setSelected(true);
    curSelectChapterIndex = index;
    // Must precede buildStageGrid, which finds its chapter through this index.
    shownIndex_ = index;
    buildStageGrid();
    showDescription(chapter);
    showChest(chapter);
}

// The index is a place in the grid, which matches the chapter's point list one to one. The tile
// reacts to the tap even when the stage cannot be fought.
void FightWorldMapView::tapStage(int32_t index) {
    const Ref<ChapterRecord>* chapter = shownChapterRecord();
    if (!chapter || index < 0 || index >= static_cast<int32_t>(mapPoints.size())) return;
    mapPoints[static_cast<size_t>(index)]->clicked();
    const Ref<StagePoint>& stage = (*chapter)->point[static_cast<size_t>(index)];
    if (stage->isCanFight) {
        // Noted before the dialogue opens, so the chosen stage is already on record when that
        // screen starts.
        curSelectNpcID = stage->npcID;
        TalkUI2::getInstance().initData(stage);
    } else if (TitleUI::getInstance().getMyPlayerLevel() < stage->level) {
        toast("该关卡" + std::to_string(stage->level) + "级开启");
    } else {
        toast("该关卡未开启");
    }
}

// The first stage of the first hard chapter decides for the whole map. An empty list or a chapter
// without stages counts as closed.
bool FightWorldMapView::hardMapOpen() {
    const auto& hard = data.h_worldMap;
    return !hard.empty() && !hard[0]->point.empty() && hard[0]->point[0]->isCanFight;
}

void FightWorldMapView::tapTab(int32_t kind) {
    if (kind == curSelectType) return;
    if (kind == TYPE_FIGHT && !hardMapOpen()) {
        toast("通关德玛城邦后开启");
        return;
    }
    // Set before the reload, because toInit picks its list by this type. The remembered row is
    // dropped as it belongs to the other list.
    curSelectType = kind;
    tempSelectID = -1;
    reloadView();
}

void FightWorldMapView::tapChest() {
    const Ref<ChapterRecord>* chapter = shownChapterRecord();
    if (!chapter) return;
    if (shownState_ == 0) {
        DataConfig::getEquipByCode((*chapter)->rewardCode);
    } else if (shownState_ == 1) {
        // Only the request is sent. The chest keeps its state until showChest is called with an
        // updated record.
        MyHomeHandler::getInstance().sendGetReward((*chapter)->mapID);
    }
}

void FightWorldMapView::tapClose() {
    NavigateManager& navigator = NavigateManager::getInstance();
    // Returns to the view this one was opened from, or to the home screen when there was none.
    if (preView) {
        navigator.back();
    } else {
        navigator.setCurrentView(&HomeView::getInstance());
    }
    preView = nullptr;
}

void FightWorldMapView::reloadView() {
    // While a load is still running there is no finished screen to tear down, so the call is
    // ignored.
    if (!initLoadFinished) return;
    dispose();
    initView(nullptr);
}

void FightWorldMapView::update() {
    if (!initLoadFinished) return;
    if (scrollController) scrollController->update();
    // The tiles' zooms stand still while the list moves and carry on afterwards; stage tiles and
    // the chest pulse are not held up.
    if (!scrollController || !scrollController->isMoving()) {
        for (const Ref<ChapterPoint>& tile : chapterPoints) tile->update();
    }
    for (const Ref<MapPoint>& tile : mapPoints) tile->update();
    if (rewardController) rewardController->update();
}

// False tells the caller that the screen is not ready yet and nothing was done. True means the tap
// was passed on, even if the stage then turned it down.
bool FightWorldMapView::guideOne(int32_t index) {
    if (!initLoadFinished) return false;
    tapStage(index);
    return true;
}

bool FightWorldMapView::guideHardBtn() {
    if (!initLoadFinished) return false;
    // Takes the same path as a real tap, so a closed hard map gives its message here too and the
    // result is still true.
    tapTab(TYPE_FIGHT);
    return true;
}

void FightWorldMapView::onDispose() {
    // The load, the stage grid, the chest's pulse and the request marker are made again in place, so end by hand.
    if (loadGroup) loadGroup->dispose();
    if (rewardController) rewardController->dispose();
    for (const Ref<MapPoint>& tile : mapPoints) tile->dispose();
    if (openPointFightImg) openPointFightImg->dispose();
    // Puts the whole showing state back to its defaults in one step. The references go with it, so
    // the objects above have to be disposed beforehand.
    static_cast<WorldMapShowing&>(*this) = {};
    PART_TEXTURE.clear();
    // A request for a stage or chapter serves one showing; left in place, it would steer the next
    // one as well.
    setNpcID = setSelectType = setSelectChapterIndex = -1;
    BaseView::onDispose();
    Engine::getInstance().setBGStyle(Engine::GRID_STYLE);
}

// Null when the atlas is not loaded, so callers must allow for a missing texture.
Ref<GTexture> FightWorldMapView::getSubTextureByName(const std::string& name) {
    Ref<GAtlass> atlas = LoadManager::getInstance().getObjectByUrlAs<GAtlass>(parentUrl);
    return atlas ? atlas->getSubTextureByName(name) : nullptr;
}

Ref<GTexture> FightWorldMapView::getRewardSubTexture() {
    return getSubTextureByName("icon6.png");
}

// A glyph picture is named after its character's place in the list: with a list of "ABC", "B"
// gives "t1.png". Only the first character of the argument counts. Unknown characters and an empty
// argument fall back to the question mark.
Ref<GTexture> FightWorldMapView::generateSubTexture(const std::string& character) {
    const std::vector<char32_t> glyphs = toCodepoints(WORLD_MAP_NAMES);
    const std::vector<char32_t> wanted = toCodepoints(character);
    auto positionOf = [&](char32_t c) -> int {
        for (size_t i = 0; i < glyphs.size(); ++i) {
            if (glyphs[i] == c) return static_cast<int>(i);
        }
        return -1;
    };
    int position = wanted.empty() ? -1 : positionOf(wanted[0]);
    if (position < 0) position = positionOf(U'?');
    return getSubTextureByName("t" + std::to_string(position) + ".png");
}

// Sets a text as a row of glyph pictures and appends them to the caller's list, which the caller
// must later dispose. Without a format the glyphs keep their own size and colour.
std::vector<Ref<GBitmap>>& FightWorldMapView::getTexts(const std::string& text, const TextFormat* format,
                                                       display::Container* parent, std::vector<Ref<GBitmap>>& list,
                                                       double x, double y, bool centre, double boxWidth) {
    const double scale = format ? static_cast<double>(format->size) / TARGET_SIZE : 1;
    // The list may already hold an earlier line; centring starts here so that those glyphs are not
    // moved again.
    const size_t first = list.size();
    double total = 0;
    for (char32_t c : toCodepoints(text)) {
        Ref<GBitmap> glyph = GBitmap::getGBitmap(generateSubTexture(fromCodepoints({c})));
        // A character without a picture is hidden and adds no width, so the next glyph closes the
        // gap. It still takes a place in the list.
        if (glyph->showsPlaceholder()) glyph->setVisible(false);
        glyph->setScale(scale);
        if (format) glyph->setColor(format->color);
        glyph->setPosition(x + total, y);
        glyph->setTouchable(false);
        total += glyph->showsPlaceholder() ? 0 : glyph->width();
        if (parent) parent->addChild(glyph);
        list.push_back(glyph);
    }
    if (centre) {
        // Both halves are whole numbers: a box of 154 and a text of 101 give 77 - 50 = 27. A text
        // wider than the box gets a negative shift and sticks out on both sides.
        const double shift = static_cast<double>((toInt32(boxWidth) >> 1) - (toInt32(total) >> 1));
        for (size_t i = first; i < list.size(); ++i) list[i]->setX(list[i]->x() + shift);
    }
    return list;
}
