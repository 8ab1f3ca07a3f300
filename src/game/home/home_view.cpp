/*
 * Builds, runs and releases the camp home screen. One long-lived object serves each showing:
 * toInit() queues the files, loadComHandler() lets build() assemble the nodes from them,
 * showOverHandler() attaches the taps, update() advances figures and loops frame by frame, and
 * onDispose() empties the object for the next showing. The player record in TitleUI decides which
 * figures, locks and optional buttons appear. Nodes passed through keep() are released with
 * buildScope; the award and seven-day buttons, the speech text and the level digits are released
 * separately. The code after the initLoadFinished checks relies on build() having run.
 */
#include "game/home/home_view.h"

#include <algorithm>

#include "framework/config/app_config.h"
#include "framework/config/game_config.h"
#include "framework/net/loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/g_atlass.h"
#include "framework/resources/g_bone_part_atlas_manager.h"
#include "framework/resources/load_files_group.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/engine.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/system_prompt.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_bone_clip.h"
#include "framework/widgets/g_frame_clip.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/util.h"
#include "game/events/exercise_handler.h"
#include "game/events/get_award.h"
#include "game/events/open_specially.h"
#include "game/explore/explore_handler.h"
#include "game/fight/engine/behavior_role.h"
#include "game/heroes/hero_ui_view.h"
#include "game/home/mobile_bind_tip.h"
#include "game/home/title_ui.h"
#include "game/items/pack_ui_view.h"
#include "game/tasks/new_task.h"
#include "game/tasks/task_handler.h"
#include "game/tower/purification_handler.h"
#include "game/tutorial/guide.h"
#include "platform/error.h"

namespace {
// The drawing code finds a picture by the same path that toInit() queued, so a new picture needs
// both the load and the lookup, with the same atlas path if it lies in an atlas.
const std::string BACKGROUND = "map/map20.jpg";
const std::string SHADOW = "ui/game/icons/icon409.png";
const std::string TALK_TABLE = "txt/herotalk.txb";
const std::string ATTRIBUTE_ATLAS = "ui/game/icons/attribute_p.apj";
const std::string TITLE_ATLAS = "ui/game/icons/title_p.apj";
const std::string BUBBLE = "ui/game/icons/icon77.png";
const std::string LOCK = "ui/game/icons/icon403.png";
const std::string BIND = "ui/game/icons/icon645.png";

// The two entries, under the tutorial's frame for exploration; a lock with the open level stands over a locked one.
// The entry's picture writes its name across its lowest quarter: the lock and the level stand above it, over the
// picture's emblem, from this far below its top.
constexpr double ENTRY_Y = 130, ENTRY_W = 130, ENTRY_H = 140, EXPLORE_X = 100, CLEAR_FROM_RIGHT = 270, LOCK_TOP = 18;
// The width of one digit. getImgNumbers() and the centring sum in buildEntry() both use it; if
// they differed, the level row would sit off centre.
constexpr int LEVEL_CELL = 13;
// The top row, left to right: award, seven-day plan, phone binding. It keeps to the design area, as the exploration
// entry under it does: pinned to a wide screen's left edge, the award's countdown ran onto that entry.
constexpr double TOP_ROW_X = 270, TOP_ROW_Y = 64, TOP_ROW_PITCH = 90;
// The shadow follows its figure at this offset.
constexpr double SHADOW_DX = -48, SHADOW_DY = -12;
}  // namespace

// The static reference keeps the object alive between showings, so whatever one showing leaves in
// a member is still there at the next. This is why onDispose() has to reset the per-showing state
// itself.
HomeView& HomeView::getInstance() {
    static Ref<HomeView> instance = makeRef<HomeView>();
    return *instance;
}

// Home is named as the last model before the close, because the close is what acts on it; in the
// other order the screen underneath would be used.
void HomeView::closeToHome() {
    NavigateManager& navigator = NavigateManager::getInstance();
    navigator.setLastModel(&getInstance());
    navigator.closeCurModel();
}

// Without an atlas the url itself is the loaded texture. With one, the atlas is the loaded object
// and the picture is looked up in it by file name and type, without the folder. A miss in either
// way is reported, and the caller gets a null reference.
Ref<GTexture> HomeView::picture(const std::string& url, const std::string& atlas) const {
    LoadManager& loader = LoadManager::getInstance();
    Ref<GTexture> found;
    if (atlas.empty()) {
        found = loader.getObjectByUrlAs<GTexture>(url);
    } else if (Ref<GAtlass> sheet = loader.getObjectByUrlAs<GAtlass>(atlas)) {
        found = sheet->getSubTextureByName(LoadManager::getFileName(url) + LoadManager::getFileType(url));
    }
    if (!found) reportError("missing picture: " + url);
    return found;
}

// Only queues work; no node is made here. The loading screen raised first stays until
// showOverHandler() calls loadingComplete().
void HomeView::toInit() {
    LoadingUI::getInstance().show();
    const PlayerRecord& record = TitleUI::getInstance().data;
    group_ = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
    // The callback holds a handle and not a counted reference, so a pending load doesn't keep the
    // view alive. If the view is gone when a file arrives, nobody else would take the result, so
    // the callback disposes it.
    Handle<HomeView> self(this);
    LoadHandler done = [self](const Ref<LoadFile>& result) {
        if (Ref<HomeView> home = self.lock()) {
            home->loadComHandler(result);
        } else if (result) {
            result->dispose();
        }
    };
    auto add = [&](const std::string& url, const std::string& atlas = "") {
        group_->addOneLoadFile(url, done, false, atlas);
    };
    add(BACKGROUND);
    add(SHADOW);
    add(TALK_TABLE);
    add("ui/game/icons/icon3_attribute.png", ATTRIBUTE_ATLAS);
    // The line-up may be absent from the record; then no skeleton is queued, and buildFigures()
    // likewise counts zero figures.
    if (record.inTeamResIDS) {
        for (const TeamResEntry& hero : *record.inTeamResIDS) add(Role::skeletonUrl(hero.resID));
    }
    // The effect numbers here must match those build() uses: 236 and 237 for the fire loops, and
    // below 242 for exploration and 243 for purification.
    for (int id : {236, 237}) add("effect/mag" + std::to_string(id) + LoadFile::FILE_CCONFIG);
    add("ui/game/icons/icon07_title.png", TITLE_ATLAS);
    add("ui/game/icons/icon08_title.png", TITLE_ATLAS);
    for (int id : {242, 243}) add("effect/mag" + std::to_string(id) + LoadFile::FILE_CCONFIG);
    add(BUBBLE);
    add(LOCK);
    add(BIND);
    group_->startLoad();
}

void HomeView::loadComHandler(const Ref<LoadFile>& result) {
    // A home disposed in the meantime builds nothing; the result goes back either way.
    if (stillBuilding()) build();
    overLoadFile(result);
}

// Later children draw over earlier ones, so the order of the calls is the depth order: background,
// entries, entry effects, rear fires, figures, front fires, then the top row. The container must
// exist before any helper runs, since they all add to it.
void HomeView::build() {
    TitleUI& bar = TitleUI::getInstance();
    const PlayerRecord& record = bar.data;
    bar.showType(TitleUI::SHOW_TYPE0);
    GBonePartAtlasManager::getInstance().generateTextureAtlas();
    Engine::getInstance().setBGStyle(Engine::BLANK_STYLE);
    const LoadResult table = LoadManager::getInstance().getObjectByUrl(TALK_TABLE);
    // The table is replaced only when the load gave text. With any other result the rows of the
    // previous showing stay, since ROLE_IMG_CONFIG is static.
    if (const auto* text = std::get_if<std::string>(&table)) ROLE_IMG_CONFIG = LoadManager::parseMapObject(*text);
    container = keep(CorePool::getInstance().getInstanceFromPool<GSprite>());
    if (display::Container* layer = Scene::getInstance().layer[2].get()) layer->addChild(container);
    Ref<GBitmap> background = keep(GBitmap::getGBitmap(picture(BACKGROUND)));
    // This call comes before the vertical stretch, which multiplies the scale the picture has by
    // then. With a visible height of 640 and an extra 80, for example, the factor is 720 / 640 =
    // 1.125.
    Util::setPartFightBG(background.get());
    // A screen taller than the design's ratio shows bands above and below it: the picture reaches both edges.
    background->setScaleY(background->scaleY() * (AppConfig::AppMAXH + AppConfig::App_TOP_2) / AppConfig::AppMAXH);
    background->setPosition(AppConfig::AppOFFSETX, AppConfig::App_TOP);
    container->addChild(background);

    buildEntry(exploreBtn, GameConfig::FUN_DESCOVER, "ui/game/icons/icon07_title.png", EXPLORE_X, 242);
    buildEntry(clearBtn, GameConfig::FUN_CLEAN, "ui/game/icons/icon08_title.png",
               AppConfig::App_RIGHT - CLEAR_FROM_RIGHT, 243);
    // The effects are added only after both entries are complete, so they draw over the buttons.
    // buildEntry() merely collects them in centerEff.
    for (const Ref<GFrameClip>& effect : centerEff) container->addChild(effect);
    // Each loop is held twice: keep() ties it to the release, and fireEff lets update() advance
    // it. Mouse input is off so that a flame over a figure or button doesn't take its tap.
    auto fire = [&](int index, int sheet) {
        Ref<GFrameClip> clip = keep(CorePool::getInstance().getGFrameClip<GFrameClip>());
        clip->init("effect/mag" + std::to_string(sheet) + LoadFile::FILE_CCONFIG);
        clip->playFromFrame(1);
        clip->setMouseEnable(false);
        clip->setPosition(EFF_POS[static_cast<size_t>(index)].x, EFF_POS[static_cast<size_t>(index)].y);
        container->addChild(clip);
        fireEff.push_back(clip);
    };
    // The first two fires go in before the figures and so burn behind them; the other three are
    // added afterwards and burn in front.
    fire(0, 236);
    fire(1, 236);
    buildFigures();
    for (int i = 2; i < 5; ++i) fire(i, 237);

    // One bubble is made per showing and starts hidden. setTalk() moves, mirrors and shows it, and
    // removeTalk() hides it again.
    talkBg = keep(GBitmap::getGBitmap(picture(BUBBLE)));
    talkBg->setVisible(false);
    talkBg->setTouchable(false);
    // The bubble hangs on a higher layer than the container, so it isn't among the container's
    // children and depends on keep() for its release.
    if (display::Container* layer = Scene::getInstance().layer[3].get()) layer->addChild(talkBg);

    showGetAward(record.isGetAward.value_or(false));
    showOpenSpecially(record.isOpenSpecially.value_or(false));
    buildBindButton();
    toShow(0, 0, 0, 0, "", false);
}

// Fills the button member passed by reference. getModelOpen() gives -1 for an open entry and
// otherwise the level that opens it. x is the left edge, while the button is positioned by its
// centre: exploration at x 100 gets its centre at 100 + 65 = 165, and y is 130 + 70 = 200.
void HomeView::buildEntry(Ref<GBitmapSimpleButton>& btn, int32_t code, const std::string& file, double x, int effect) {
    const int32_t openLevel = TitleUI::getInstance().getModelOpen(code);
    btn = keep(CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>());
    btn->setOrigitalScale(1, 1);
    btn->setAbleClickScale(true);
    btn->init2(picture(file, TITLE_ATLAS));
    btn->setPosition(x + ENTRY_W / 2, ENTRY_Y + ENTRY_H / 2);
    container->addChild(btn);
    Ref<GFrameClip> clip = keep(CorePool::getInstance().getGFrameClip<GFrameClip>());
    clip->init("effect/mag" + std::to_string(effect) + LoadFile::FILE_CCONFIG);
    clip->playFromFrame(1);
    clip->setMouseEnable(false);
    clip->setPosition(btn->x(), btn->y());
    // The effect is made for a locked entry too but stays hidden, so centerEff holds one clip per
    // entry whatever the level.
    clip->setVisible(openLevel == -1);
    centerEff.push_back(clip);
    if (openLevel == -1) return;
    // Locked: dimmed, no press feedback, and the lock over the level that opens it.
    btn->setBlank();
    // The tap is still attached in showOverHandler(), so pressing a locked entry reaches
    // tapEntry(), which answers with the level needed.
    btn->forbiddenClick = true;
    Ref<GBitmap> lock = keep(GBitmap::getGBitmap(picture(LOCK)));
    lock->setTouchable(false);
    // Measured from the button's centre: 200 - 70 + 18 puts the top of the lock at y 148.
    lock->setPosition(btn->x() - lock->width() / 2, btn->y() - ENTRY_H / 2 + LOCK_TOP);
    container->addChild(lock);
    Ref<GBitmap> label = keep(GBitmap::getGBitmap(Frames::getInstance().getIconLV()));
    label->setTouchable(false);
    Ref<GSprite> digits = keep(CorePool::getInstance().getInstanceFromPool<GSprite>());
    digits->setMouseEnabled(false);
    // Both entries can be locked at once, so each has its own digit list; onDispose() empties the
    // two separately.
    std::vector<Ref<GBitmap>>& list = code == GameConfig::FUN_DESCOVER ? lvNum : lvNum1;
    Util::getImgNumbers(Frames::getInstance().getIconLVNum(), LEVEL_CELL, std::to_string(openLevel), digits, list);
    // Label, a gap of 2 and the digits are centred as one row. For level 25 the digits take 26, so
    // with a label 24 wide the row is 52 and starts 26 left of the button's centre.
    const double rowW = label->width() + 2 + LEVEL_CELL * std::to_string(openLevel).size();
    const double rowY = lock->y() + lock->height() + 4;
    label->setPosition(btn->x() - rowW / 2, rowY);
    digits->setPosition(label->x() + label->width() + 2, rowY + (label->height() - 18) / 2);
    container->addChild(label);
    container->addChild(digits);
}

void HomeView::buildFigures() {
    const PlayerRecord& record = TitleUI::getInstance().data;
    // The cap also bounds the index into OWNER_POS, and a line-up of six gives four figures. Both
    // loops use this count, so owners_shadow[i] belongs to owners[i], which update() relies on.
    const size_t count = record.inTeamResIDS ? std::min<size_t>(record.inTeamResIDS->size(), MAX_FIGURES) : 0;
    // One shadow a figure: an empty line-up leaves the ground bare.
    for (size_t i = 0; i < count; ++i) {
        Ref<GBitmap> shadow = keep(GBitmap::getGBitmap(picture(SHADOW)));
        shadow->setTouchable(false);
        // The first figure stands at (140, 385), so its shadow starts at (92, 373). All shadows
        // are added before the figures' sprite and lie under every figure.
        shadow->setPosition(OWNER_POS[i].x + SHADOW_DX, OWNER_POS[i].y + SHADOW_DY);
        container->addChild(shadow);
        owners_shadow.push_back(shadow);
    }
    Ref<GSprite> figures = keep(CorePool::getInstance().getInstanceFromPool<GSprite>());
    container->addChild(figures);
    // Only the first four entries stand: there are four places.
    for (size_t i = 0; i < count; ++i) {
        const TeamResEntry& hero = (*record.inTeamResIDS)[i];
        // A walking actor standing in its idle loop, with no callback and no shadow of its own.
        Ref<BehaviorRole> figure = keep(BehaviorRole::getDupRole(Role::skeletonUrl(hero.resID), OWNER_POS[i].x,
                                                                 OWNER_POS[i].y, nullptr, false, false));
        // The id is the line-up index, which the tap later hands to heroHandler(). Keep it equal
        // to the position in inTeamResIDS.
        figure->id = static_cast<int32_t>(i);
        figure->setMouseEnable(true);
        figure->setMouseChildren(false);
        figures->addChild(figure);
        owners.push_back(figure);
    }
    // Lower on the screen stands in front; the first hero leads among equals.
    std::vector<Ref<BehaviorRole>> stacking = owners;
    // The rotation turns 0, 1, 2, 3 into 1, 2, 3, 0. The stable sort keeps that order among equal
    // heights, so hero 0 is added last and stands in front. Only this copy is reordered; owners
    // must stay in line-up order.
    if (!stacking.empty()) std::rotate(stacking.begin(), stacking.begin() + 1, stacking.end());
    std::stable_sort(stacking.begin(), stacking.end(),
                     [](const Ref<BehaviorRole>& a, const Ref<BehaviorRole>& b) { return a->y() < b->y(); });
    for (const Ref<BehaviorRole>& figure : stacking) figures->addChild(figure);
}

void HomeView::buildBindButton() {
    const PlayerRecord& record = TitleUI::getInstance().data;
    if (!record.isShowMobileBind.value_or(false)) return;
    // An absent level or threshold counts as 0. With a threshold of 15 a player of level 14 sees
    // no button, and one of level 15 does.
    if (record.expLevel.value_or(0) < record.showMobileBindLevel.value_or(0)) return;
    bindPhoneBtn = keep(CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>());
    bindPhoneBtn->init2(picture(BIND));
    bindPhoneBtn->setPosition(TOP_ROW_X + 2 * TOP_ROW_PITCH, TOP_ROW_Y);
    container->addChild(bindPhoneBtn);
}

// Needs the nodes from build(): both entry buttons are dereferenced without a check, while the
// binding button is optional and tested.
void HomeView::showOverHandler() {
    BaseView::showOverHandler();
    initLoadOver();
    setExplorerRedBall();
    kit::onTap(*exploreBtn, [this] { tapEntry(GameConfig::FUN_DESCOVER); });
    kit::onTap(*clearBtn, [this] { tapEntry(GameConfig::FUN_CLEAN); });
    for (const Ref<BehaviorRole>& figure : owners) {
        // The index is copied into the callback, so the tap needs no reference to the figure.
        kit::onTap(*figure, [this, id = figure->id] { heroHandler(id); });
    }
    if (bindPhoneBtn) kit::onTap(*bindPhoneBtn, [] { MobileBindTip::getInstance().init(); });
    LoadingUI::getInstance().loadingComplete();
}

// The old button is removed first in every case, so repeated calls with true replace it instead of
// stacking a second one. The button bypasses keep() because it can come and go within one showing.
void HomeView::showGetAward(bool show) {
    if (getAward) {
        getAward->dispose();
        getAward = nullptr;
    }
    if (!show || !container) return;
    getAward = CorePool::getInstance().getInstanceFromPool<GetAward>();
    GetAward::loadTimes(TitleUI::getInstance().data);
    getAward->init();
    getAward->setPosition(TOP_ROW_X, TOP_ROW_Y);
    container->addChild(getAward);
    kit::onTap(*getAward, [] { ExerciseHandler::getInstance().sendGetAward(); });
}

// Works like showGetAward(), one place further right at x 270 + 90 = 360. The final call gives a
// fresh button its dot; after a removal that call returns at once.
void HomeView::showOpenSpecially(bool show) {
    if (openSpecially) {
        openSpecially->dispose();
        openSpecially = nullptr;
    }
    if (show && container) {
        openSpecially = CorePool::getInstance().getInstanceFromPool<OpenSpecially>();
        openSpecially->init();
        openSpecially->setPosition(TOP_ROW_X + TOP_ROW_PITCH, TOP_ROW_Y);
        container->addChild(openSpecially);
        kit::onTap(*openSpecially, [] { TaskHandler::getInstance().sendQuestWindow(1); });
    }
    setNewTaskRed();
}

void HomeView::setNewTaskRed() {
    // An entry that shows nothing yet carries no dot either.
    if (!openSpecially || (openSpecially->numChildren() == 0 && !openSpecially->tipShown())) return;
    if (NewTask::getInstance().redArr.empty()) {
        openSpecially->removeTipNumber();
    } else {
        openSpecially->setTipNumber("", 40, 0, Frames::getInstance().getRedBall());
    }
}

void HomeView::setExplorerRedBall() {
    // A locked entry carries no dot, and before the build there is no button to carry one.
    if (!exploreBtn || TitleUI::getInstance().getModelOpen(GameConfig::FUN_DESCOVER) != -1) return;
    if (TitleUI::getInstance().data.jungleRedBall.value_or(false)) {
        // The offset counts from the button's centre: x 65 - 24 = 41 and y -70, the upper right
        // corner of the picture.
        exploreBtn->setTipNumber("", static_cast<int32_t>(ENTRY_W / 2 - 24), static_cast<int32_t>(-ENTRY_H / 2),
                                 Frames::getInstance().getRedBall());
    } else {
        exploreBtn->removeTipNumber();
    }
}

void HomeView::hideBindBtn() {
    // The flag is cleared before the early return, so a binding that succeeds while home isn't
    // built still keeps buildBindButton() from offering it next time.
    TitleUI::getInstance().data.isShowMobileBind = false;
    if (!initLoadFinished || !bindPhoneBtn) return;
    bindPhoneBtn->removeTouchListeners();
    // Released through the scope that holds it, so that the later release of the whole scope
    // doesn't meet it again.
    buildScope.disposeOne(bindPhoneBtn.get());
    bindPhoneBtn = nullptr;
}

void HomeView::tapEntry(int32_t code) {
    // The gate is asked at the tap: a level reached since the build opens the entry under its old lock.
    const int32_t level = TitleUI::getInstance().getModelOpen(code);
    if (level != -1) {
        SystemPrompt::getInstance().addOneMessage(TitleUI::openLevelText(level), 1, false);
        return;
    }
    // Any code other than exploration goes to purification, so a third entry would need its own
    // case here.
    if (code == GameConfig::FUN_DESCOVER) {
        ExploreHandler::getInstance().sendOpenJungleDefault();
    } else {
        PurificationHandler::getInstance().SendPurificationView();
    }
}

// The index is checked against the current line-up and not the one the figures were built from, as
// the record may have changed since.
void HomeView::heroHandler(int index) {
    const PlayerRecord& record = TitleUI::getInstance().data;
    if (!record.inTeamResIDS || index < 0 || index >= static_cast<int>(record.inTeamResIDS->size())) return;
    // A line-up hero missing from the hero store opens nothing.
    Ref<HeroRecord> hero = PackUIView::getInstance().getDataObjectByID((*record.inTeamResIDS)[index].gameID);
    if (!hero) return;
    // The hero screen reads its record from this member, so it is set before the navigator
    // switches to that screen.
    HeroUIView::getInstance().data = hero;
    NavigateManager& navigator = NavigateManager::getInstance();
    BaseView* current = navigator.getCurrentView();
    navigator.setLastModel(current);
    navigator.setCurrentView(&HeroUIView::getInstance(), current);
}

// True means home was ready, not that the hero screen opened: heroHandler() may still return early
// for an empty line-up or an unknown hero.
bool HomeView::guideOne() {
    if (!initLoadFinished) return false;
    heroHandler(0);
    return true;
}

bool HomeView::guideExplore() {
    if (!initLoadFinished) return false;
    ExploreHandler::getInstance().sendOpenJungleDefault();
    return true;
}

display::Node* HomeView::figure(int index) const {
    return index >= 0 && index < figureCount() ? owners[static_cast<size_t>(index)].get() : nullptr;
}

void HomeView::update() {
    BaseView::update();
    if (!initLoadFinished) return;
    if (isMoving && ++cdT >= TALK_FRAMES) {
        cdT = 0;
        random = (random + 1) % TALK_CYCLE;
        run(random);
    }
    for (size_t i = 0; i < owners.size(); ++i) {
        // The figure moves first and the shadow then reads its new place; the other way round the
        // shadow would trail by a frame.
        owners[i]->update();
        owners_shadow[i]->setPosition(owners[i]->x() + SHADOW_DX, owners[i]->y() + SHADOW_DY);
    }
    for (const Ref<GFrameClip>& clip : fireEff) clip->update();
    for (const Ref<GFrameClip>& clip : centerEff) clip->update();
    exploreBtn->update();
    clearBtn->update();
    if (getAward) getAward->update();
}

// The close goes in its own order, step by step: touches and the tutorial first, the boards, the bubble and the
// digits redrawn in place, then the scope and the files.
void HomeView::onDispose() {
    // The scope also holds parts that may not be display nodes, hence the cast. Listeners go first
    // because their callbacks use this view and members cleared below.
    for (const Ref<BaseObject>& part : buildScope.parts()) {
        if (auto* node = dynamic_cast<display::Node*>(part.get())) node->removeTouchListeners();
    }
    Guide::getInstance().clearAll(false);
    Util::disposeObject(group_);
    showGetAward(false);
    showOpenSpecially(false);
    Guide::getInstance().hideFrame();
    // Runs while the bubble still exists, and cancels the timer whose callback would otherwise
    // reach into the released showing.
    removeTalk();
    if (heroTalk) heroTalk->dispose();
    Util::disposeGBitmapVector(&lvNum);
    Util::disposeGBitmapVector(&lvNum1);
    buildScope.dispose();
    // Assigns a fresh record to the base part alone, clearing the lists, counters and references
    // of this showing together. The entry buttons lie outside that record and are cleared on the
    // next line.
    static_cast<HomeShowing&>(*this) = {};
    exploreBtn = clearBtn = nullptr;
    // Undoes the blank style that build() set, so the next screen gets the grid style back.
    Engine::getInstance().setBGStyle(Engine::GRID_STYLE);
    LoadManager::getInstance().disposeByUrl(ATTRIBUTE_ATLAS);
    BaseView::onDispose();
}
