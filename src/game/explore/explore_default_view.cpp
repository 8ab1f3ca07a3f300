/*
 * Draws the exploration regions from the current record, keeps a countdown for each, and turns
 * taps into requests through ExploreHandler. Opening runs in steps: toInit loads the pictures,
 * build draws the record, and showOverHandler slides in the left panel and wires the remaining
 * taps. A later record goes through setExploreInfo, which throws the region rows away and builds
 * them again in regionScope_, while the panel and its buttons stay in the view's own scope. The
 * lists cdValue, saveCode and saveIndex are matched to the record by region position. The
 * countdowns live in TimeManager under fixed ids, so closing the screen does not stop them.
 */
#include "game/explore/explore_default_view.h"

#include <algorithm>
#include <climits>

#include "framework/config/app_config.h"
#include "framework/config/game_config.h"
#include "framework/config/string_config.h"
#include "framework/net/loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/system_prompt.h"
#include "framework/screens/time_trigger.h"
#include "framework/screens/top_ui.h"
#include "framework/tween/move_controller.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/util.h"
#include "game/data/data_config.h"
#include "game/explore/explore_handler.h"
#include "game/explore/explore_pet_tip.h"
#include "game/explore/explore_reward_tips.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/items/item_parts.h"
#include "game/items/pack_ui_view.h"

namespace {
const std::string ATLAS = "ui/game/icons/explore_p";
const std::array<std::string, ExploreDefaultView::REGIONS> REGION_BG = {
    "ui/game/icons/icon0_explore.png", "ui/game/icons/icon1_explore.png", "ui/game/icons/icon2_explore.png"};
const std::array<std::string, ExploreDefaultView::REGIONS> EMBLEMS = {
    "ui/game/icons/icon10_explore.png", "ui/game/icons/icon11_explore.png", "ui/game/icons/icon12_explore.png"};
const std::string EXPLORING = "ui/game/icons/icon3_explore.png";
const std::string REGION_BUTTON = "ui/game/icons/icon4_explore.png";
const std::string DOUBLE = "ui/game/icons/icon5_explore.png";
const std::string LOCK = "ui/game/icons/icon6_explore.png";
const std::string LEFT_PANEL = "ui/game/icons/icon7_explore.png";
const std::string LAYER_PLATE = "ui/game/icons/icon8_explore.png";
const std::string LAYER_DIGITS = "ui/game/icons/icon9_explore.png";
const std::string BOSS_BUTTON = "ui/game/icons/icon13_explore.png";
const std::string CLOSE = "ui/game/icons/icon14_explore.png";
const std::string HELP = "ui/game/icons/icon15_explore.png";
const std::string COVER = "ui/game/icons/icon16_explore.png";
const std::string LORD = "ui/game/icons/icon17_explore.png";
// Indexed by region position. Starting, reading and removing a countdown must all go through this
// table, or one region would show or cancel another's time.
const std::array<int, ExploreDefaultView::REGIONS> TRIGGERS = {TimeManager::TRIGGER_ID11, TimeManager::TRIGGER_ID12,
                                                               TimeManager::TRIGGER_ID13};

// The panel leaves the screen's left edge to the top bar's recruitment and shop buttons, which this screen shows.
constexpr double PANEL_X = 96, PANEL_Y = 80, PANEL_W = 854, PANEL_H = 548;
// The left panel stands where the hero picker and the reward board come to rest over it, so that they hide it whole
// (no edge or help button peeking out beside them).
constexpr double LEFT_X = ExplorePetTip::X - ExplorePetTip::SLIDE, LEFT_Y = ExplorePetTip::Y, LEFT_W = ExplorePetTip::W,
                 LEFT_H = ExplorePetTip::H, LEFT_MID = LEFT_X + LEFT_W / 2;
// The left panel takes its place and size from the hero picker, so this holds the reward board to
// the same numbers. A change to one board alone stops the build instead of leaving the panel's
// edge showing.
static_assert(ExploreRewardTips::X == ExplorePetTip::X && ExploreRewardTips::SLIDE == ExplorePetTip::SLIDE &&
              ExploreRewardTips::W == ExplorePetTip::W && ExploreRewardTips::H == ExplorePetTip::H &&
              ExploreRewardTips::Y == ExplorePetTip::Y);
constexpr double LEFT_SLIDE_MS = 200;
// Width of one digit in the layer strip. It cuts the picture and also centres the number, so both
// uses must share it.
constexpr int DIGIT_CELL = 32;
// Inside a region.
constexpr double NAME_X = 16, NAME_Y = 10, TEXT_X = 16, TEXT_Y = 48, TEXT_LINE_H = 28, TEXT_W = 430, ICON_X = 16,
                 ICON_Y = 40;
// Four icons, the most a region holds, start at 0, 70, 140 and 210 inside the icon row.
constexpr double LOCK_SCALE = 0.75, ICON_SCALE = 0.75, ICON_PITCH = 70, BUTTON_X = 150, BUTTON_Y = 122, COUNT_X = 300,
                 COUNT_Y = 132;
constexpr double DOUBLE_X = 82, DOUBLE_Y = 130, MARK_X = 290, MARK_Y = 12, EMBLEM_X = 400, EMBLEM_Y = 28;

}  // namespace

// The one instance lives until the program ends, so the record and the region lists outlast a
// showing. The countdown callbacks rely on this and fetch the view here when they fire.
ExploreDefaultView& ExploreDefaultView::getInstance() {
    static Ref<ExploreDefaultView> instance = makeRef<ExploreDefaultView>();
    return *instance;
}

// The lists start zeroed by their declarations, but their mark for "none" is -1, so they are
// filled before anyone reads a 0 as an icon id or a time.
ExploreDefaultView::ExploreDefaultView() {
    resetRegionLists();
}

// Puts the lists back to "nothing known". saveCode is emptied, since it is sent as it stands,
// while saveIndex keeps its fixed places and marks each one with -1.
void ExploreDefaultView::resetRegionLists() {
    cdValue.fill(-1);
    cdIndex.fill(-1);
    for (auto& codes : saveCode) codes.clear();
    for (auto& places : saveIndex) places.fill(-1);
}

// onDispose leaves the countdowns running, so a reset has to remove them here as well as clear the
// record and the lists.
void ExploreDefaultView::updateData() {
    DataView<ExploreRecord>::updateData();
    resetRegionLists();
    isRedTip = false;
    // Their ends would ask for the next account's regions.
    for (int id : TRIGGERS) TimeManager::removeTriggerByID(id);
}

// Looks a hero code up among the heroes of the pack and gives its icon id. The codes 0 and -1, a
// pack with no list and an unknown code all give -1, the same mark that saveIndex uses for an
// empty place.
int32_t ExploreDefaultView::searchImageID(int32_t code) {
    if (code == 0 || code == -1) return -1;
    const auto& pets = PackUIView::getInstance().data.pets;
    if (!pets) return -1;
    for (const Ref<HeroRecord>& hero : *pets) {
        if (hero && hero->code == code) return hero->imageID;
    }
    return -1;
}

// Searches the places of all regions, not just one, so a hero out on one region also counts as
// taken for the others. The comparison is by icon id, not by hero code.
bool ExploreDefaultView::isInTeam(int32_t imageID) const {
    // -1 marks an empty place, never a hero.
    if (imageID == -1) return false;
    for (const auto& places : saveIndex) {
        if (std::find(places.begin(), places.end(), imageID) != places.end()) return true;
    }
    return false;
}

// The marker for "no countdown" is tested before the division, which would otherwise turn it into
// an ordinary number. Division drops the fraction: 1999 ms gives 1, and 999 ms gives 0 while the
// countdown still runs. The index is not checked here, so callers must pass a valid position.
int ExploreDefaultView::secondsLeft(int index) const {
    if (!initLoadFinished) return -2;
    const int left = TimeManager::getTriggerTimeByID(TRIGGERS[static_cast<size_t>(index)]);
    return left == TimeManager::VALID_VALUE ? -1 : left / 1000;
}

// ---- countdowns

void ExploreDefaultView::startUpdateCD(int index, bool force) {
    if (index < 0 || index >= REGIONS) return;
    // Once the screen has loaded, a running countdown is replaced only when the caller forces it.
    if (!force && initLoadFinished) return;
    const int id = TRIGGERS[static_cast<size_t>(index)];
    const int64_t ms = cdValue[static_cast<size_t>(index)];
    // Covers both a time that has run out and the -1 of a region without one; no trigger is made
    // for either.
    if (ms <= 0) {
        isRedTip = true;
        return;
    }
    isRedTip = false;
    // The old trigger goes first because the new one takes the same id.
    TimeManager::removeTriggerByID(id);
    Ref<TimeTrigger> trigger = CorePool::getInstance().getInstanceFromPool<TimeTrigger>();
    // The time is cut to the int range before the cast: 3,000,000,000 ms becomes 2,147,483,647,
    // where a bare cast could turn negative. The callback captures nothing, as it may fire long
    // after this showing has closed.
    trigger->init(static_cast<int>(std::min<int64_t>(ms, INT_MAX)), id, [] {
        ExploreDefaultView& view = ExploreDefaultView::getInstance();
        // A refresh only while the screen stands, built or still loading.
        if (NavigateManager::getInstance().getCurrentView() == &view) {
            ExploreHandler::getInstance().sendOpenJungleDefault();
        }
        view.isRedTip = true;
    });
    // A trigger that the manager refuses is still held here, so it is disposed at once.
    if (!TimeManager::addTrigger(trigger)) trigger->dispose();
}

// ---- opening

void ExploreDefaultView::toInit() {
    TitleUI::getInstance().showType(TitleUI::SHOW_TYPE1);
    LoadingUI::getInstance().show();
    // The group is a member that serves one showing after another, so the list of pictures is
    // emptied and filled again each time.
    pictures_.clear();
    for (const std::string& url : REGION_BG) pictures_.add(url, ATLAS);
    for (const std::string& url : EMBLEMS) pictures_.add(url, ATLAS);
    for (const std::string* url : {&EXPLORING, &REGION_BUTTON, &DOUBLE, &LOCK, &LEFT_PANEL, &LAYER_PLATE, &LAYER_DIGITS,
                                   &BOSS_BUTTON, &CLOSE, &HELP, &COVER, &LORD}) {
        pictures_.add(*url, ATLAS);
    }
    // The screen may be closed while the pictures load, so the callback checks that it is still
    // being built. build has to wait for them because it reads picture sizes to place things.
    pictures_.start(guarded(Handle<ExploreDefaultView>(this), [](ExploreDefaultView& view) {
        if (view.stillBuilding()) view.build();
    }));
}

// Fills the container completely before it joins the scene. Child order is drawing order, so the
// left panel lies above the regions and the close button above both.
void ExploreDefaultView::build() {
    container = makeRef<display::Container>();
    Ref<GBitmap> panel = kit::panelBackground(*container, PANEL_X, PANEL_Y, PANEL_W, PANEL_H, false);
    keep(panel);
    regionsLayer_ = makeRef<display::Container>();
    container->addChild(regionsLayer_);
    buildLeftPanel();
    closeBtn_ = CorePool::getInstance().getInstanceFromPool<GSimpleButton>();
    closeBtn_->init2(pictures_.get(CLOSE));
    closeBtn_->setPosition(PANEL_X + PANEL_W - 46, PANEL_Y - 16);
    container->addChild(closeBtn_);
    keep(closeBtn_);
    // Needs regionsLayer_, which was created above; without it the call returns and no region is
    // drawn.
    setExploreInfo();
    Scene::getInstance().layer[2]->addChild(container);
    LoadingUI::getInstance().loadingComplete();
    toShow(AppConfig::AppW + AppConfig::App_RIGHT, 0, 0, 0);
}

// Builds the panel hidden, at its final coordinates inside its own container. showOverHandler can
// then slide the whole panel by moving that container to 0.
void ExploreDefaultView::buildLeftPanel() {
    leftPanel_ = makeRef<display::Container>();
    leftPanel_->setVisible(false);
    container->addChild(leftPanel_);
    display::Container& left = *leftPanel_;
    Ref<GBitmap> back = kit::pictureAt(left, pictures_.get(LEFT_PANEL), LEFT_X, LEFT_Y);
    back->setWidth(LEFT_W);
    back->setHeight(LEFT_H);
    keep(back);
    keep(kit::centredAt(left, "F50", "探索层级", LEFT_MID, LEFT_Y + 24));
    Ref<GBitmap> plate = kit::pictureAt(left, pictures_.get(LAYER_PLATE), 0, LEFT_Y + 64);
    // The plate is created first and centred afterwards, since its width is known only from the
    // picture.
    plate->setPosition(LEFT_MID - plate->width() / 2, LEFT_Y + 64);
    keep(plate);
    // Layers count from 0, so layer 11 shows as 12. Widening to 64 bits first keeps the addition
    // from overflowing at the largest int32_t.
    layerText_ = std::to_string(static_cast<int64_t>(data.curLayer) + 1);
    auto number = makeRef<display::Container>();
    number->setTouchable(false);
    std::vector<Ref<GBitmap>> digits;
    Util::getImgNumbers(pictures_.get(LAYER_DIGITS), DIGIT_CELL, layerText_, number, digits);
    for (const Ref<GBitmap>& d : digits) keep(d);
    const Ref<GTexture> strip = pictures_.get(LAYER_DIGITS);
    // A missing strip counts as height 0, so the placing below still works without a texture.
    const double digitsH = strip && strip->texture ? strip->texture->height() : 0;
    // The width comes from the digit count: "12" is 2 x 32 = 64 wide, so the number starts 32 left
    // of the middle.
    const double digitsW = DIGIT_CELL * static_cast<double>(layerText_.size());
    const double plateMidY = plate->y() + plate->height() / 2;
    number->setPosition(LEFT_MID - digitsW / 2, plateMidY - digitsH / 2);
    left.addChild(number);
    // Dark on the amber plate; the yellow of the heading above would not read there.
    Ref<GTextField> before = kit::textAt(left, "F121", "第", 0, 0);
    // The text ends 12 before the first digit and its partner starts 12 after the last, so both
    // move outwards as the number grows. They are created at 0, 0 because their own sizes are
    // needed for placing.
    before->setPosition(LEFT_MID - digitsW / 2 - before->width() - 12, plateMidY - before->height() / 2);
    Ref<GTextField> after = kit::textAt(left, "F121", "层", 0, 0);
    after->setPosition(LEFT_MID + digitsW / 2 + 12, plateMidY - after->height() / 2);
    keep(before);
    keep(after);
    Ref<GBitmap> lord = kit::pictureAt(left, pictures_.get(LORD), 0, LEFT_Y + 166);
    lord->setPosition(LEFT_MID - lord->width() / 2, LEFT_Y + 166);
    keep(lord);
    bossBtn_ = CorePool::getInstance().getInstanceFromPool<GSimpleButton>();
    bossBtn_->init2(pictures_.get(BOSS_BUTTON));
    bossBtn_->setPosition(LEFT_MID - bossBtn_->faceWidth() / 2.0, LEFT_Y + 346);
    left.addChild(bossBtn_);
    keep(bossBtn_);
    helpBtn_ = CorePool::getInstance().getInstanceFromPool<GSimpleButton>();
    helpBtn_->init2(pictures_.get(HELP));
    helpBtn_->setPosition(LEFT_X + 14, LEFT_Y + 12);
    left.addChild(helpBtn_);
    keep(helpBtn_);
}

// Runs when the screen has come to rest. It brings in the left panel and wires the close, help and
// boss buttons, which do nothing until then.
void ExploreDefaultView::showOverHandler() {
    BaseView::showOverHandler();
    leftPanel_->setVisible(true);
    // Shifted left by its right edge, LEFT_X + LEFT_W, the panel starts just beyond x = 0 and
    // slides back to offset 0.
    leftPanel_->setPosition(-(LEFT_X + LEFT_W), 0);
    leftSlide_ = CorePool::getInstance().getInstanceFromPool<MoveController>();
    leftSlide_->isBuff = false;
    // When the slide ends, the member is cleared before the controller is disposed, so update and
    // onDispose do not find a finished one.
    leftSlide_->addMoveController(leftPanel_, 0, 0, static_cast<int>(LEFT_SLIDE_MS),
                                  [this] { std::exchange(leftSlide_, nullptr)->dispose(); });
    kit::onTap(*closeBtn_, [this] { tapClose(); });
    kit::onTap(*helpBtn_, [this] { tapHelp(); });
    kit::onTap(*bossBtn_, [this] { tapLayerBoss(); });
    initLoadOver();
}

// ---- regions

void ExploreDefaultView::disposeRegions() {
    // The scope gives up the pictures, texts and buttons first, then the emptied layers leave the
    // screen. Resetting the parts to null is what makes update, setTeamIcon and the tap callback
    // skip a region that is not built.
    regionScope_.dispose();
    for (RegionParts& r : regions_) {
        if (r.layer) r.layer->removeChildren();
        if (r.layer) r.layer->removeFromParent();
        r = RegionParts{};
    }
    // The cover is a child of its region's layer and has already gone with it; just the reference
    // is left to clear.
    lockCover_ = nullptr;
}

void ExploreDefaultView::setExploreInfo() {
    // Before the pictures are there the build draws the latest record.
    if (!regionsLayer_) return;
    disposeRegions();
    // Bounded by the places on the screen and by the record: two entries build two regions and
    // leave the third's parts null, while five build three.
    const int shown = std::min<int>(REGIONS, static_cast<int>(data.jungle.size()));
    for (int i = 0; i < shown; ++i) buildRegion(i);
}

// The lock, the refusal in dispatch and the messages all take the level from here, so they agree.
int32_t ExploreDefaultView::openLevel2() const {
    return TitleUI::getInstance().getModelOpen(GameConfig::FUN_DESCOVER2);
}

void ExploreDefaultView::buildRegion(int index) {
    const auto at = static_cast<size_t>(index);
    const JungleRegion& region = *data.jungle[at];
    const int32_t state = region.jungleState;
    RegionParts& r = regions_[at];
    r.layer = makeRef<display::Container>();
    // The pitch is 176 for a height of 170, which leaves a gap of 6; the third region starts at 96
    // + 2 x 176 = 448.
    r.layer->setPosition(REGION_X, REGION_Y + REGION_PITCH * index);
    regionsLayer_->addChild(r.layer);
    display::Container& layer = *r.layer;
    Ref<GBitmap> back = regionScope_.keep(kit::pictureAt(layer, pictures_.get(REGION_BG[at]), 0, 0));
    back->setWidth(REGION_W);
    back->setHeight(REGION_H);
    regionScope_.keep(kit::pictureAt(layer, pictures_.get(EMBLEMS[at]), EMBLEM_X, EMBLEM_Y));
    regionScope_.keep(kit::textAt(layer, "F50", REGION_NAMES[at], NAME_X, NAME_Y));
    r.exploring = regionScope_.keep(kit::pictureAt(layer, pictures_.get(EXPLORING), MARK_X, MARK_Y));
    r.exploring->setVisible(state == ExploreHandler::DAYE_STATE_2);
    r.countdown = regionScope_.keep(kit::textAt(layer, "F20", "", COUNT_X, COUNT_Y));
    // The layer's text, the same for every region; a layer with no row has none.
    std::string desc;
    // curLayer is used as it is, without the 1 added for display, because row 0 belongs to layer
    // 0. A negative layer or one past the table leaves the text empty.
    const int32_t layerRow = data.curLayer;
    if (layerRow >= 0 && static_cast<size_t>(layerRow) < object.size()) {
        desc = object[static_cast<size_t>(layerRow)]->farm_desc;
    }
    r.text = regionScope_.keep(kit::textAt(layer, "F117", desc, TEXT_X, TEXT_Y, static_cast<int>(TEXT_W)));
    // The description gives way to the exploring mark: state 2 shows the mark, and any other state
    // shows the text.
    r.text->setVisible(state != ExploreHandler::DAYE_STATE_2);
    // State 1 offers to send heroes. Every other state, exploring included, offers the reward.
    const std::string label = state == ExploreHandler::DAYE_STATE_1 ? DISPATCH : VIEW_REWARD;
    r.button = CorePool::getInstance().getInstanceFromPool<GSimpleButton>();
    r.button->init2(pictures_.get(REGION_BUTTON), label, AppConfig::getAppLanFormat().get("F121"));
    r.button->setPosition(BUTTON_X, BUTTON_Y);
    layer.addChild(r.button);
    regionScope_.keep(r.button);
    // The tap is decided by the button's label, so DISPATCH works as a switch as well as a text.
    // The callback keeps the position and looks the button up again when tapped. This button is
    // wired while the screen is still coming in, hence the check for loading.
    kit::onTap(*r.button, [this, index] {
        if (!initLoadFinished) return;
        const GSimpleButton* button = regions_[static_cast<size_t>(index)].button.get();
        if (!button) return;
        if (button->getButtonText() == DISPATCH) {
            tapDispatch(index);
        } else {
            tapReward(index);
        }
    });
    // The double mark belongs to the whole record, so it appears on each region built.
    if (data.isDouble) r.doubled = regionScope_.keep(kit::pictureAt(layer, pictures_.get(DOUBLE), DOUBLE_X, DOUBLE_Y));
    r.icons = makeRef<display::Container>();
    r.icons->setPosition(ICON_X, ICON_Y);
    r.icons->setTouchable(false);
    layer.addChild(r.icons);
    // Must follow the creation of r.icons, as setTeamIcon returns without it.
    setTeamIcon(index);
    // The cover is added last so that it lies above the button and the icons. Only the second
    // region can be locked.
    if (index == 1 && TitleUI::getInstance().getMyPlayerLevel() < openLevel2()) buildLock(layer);
}

void ExploreDefaultView::buildLock(display::Container& layer) {
    lockCover_ = makeRef<display::Container>();
    display::Container& cover = *lockCover_;
    Ref<GBitmap> shade = regionScope_.keep(kit::pictureAt(cover, pictures_.get(COVER), 0, 0));
    shade->setWidth(REGION_W);
    shade->setHeight(REGION_H);
    // The shade spans the region and takes touches, so a tap on it reaches tapLock and not the
    // dispatch button underneath.
    shade->setTouchable(true);
    // The lock and its level stand between the region's one-line text and its button row, not on the text.
    const double middle = (TEXT_Y + TEXT_LINE_H + BUTTON_Y) / 2;
    Ref<GBitmap> lock = regionScope_.keep(kit::pictureAt(cover, pictures_.get(LOCK), 0, 0));
    lock->setScale(LOCK_SCALE);
    lock->setPosition(REGION_W / 2 - lock->width() - 20, middle - lock->height() / 2);
    Ref<GBitmap> lv = regionScope_.keep(kit::pictureAt(cover, Frames::getInstance().getIconLV(), REGION_W / 2 + 4, 0));
    lv->setScale(1.6);
    lv->setPosition(REGION_W / 2, middle - lv->height() / 2);
    auto digits = makeRef<display::Container>();
    digits->setTouchable(false);
    std::vector<Ref<GBitmap>> cells;
    Util::getImgNumbers(Frames::getInstance().getIconLVNum(), 13, std::to_string(openLevel2()), digits, cells);
    for (const Ref<GBitmap>& c : cells) regionScope_.keep(c);
    digits->setScale(1.6);
    digits->setPosition(lv->x() + lv->width() + 6, lv->y() + 2);
    cover.addChild(digits);
    kit::onTap(cover, [this] { tapLock(); });
    layer.addChild(lockCover_);
}

// Draws the team again from saveIndex and closes up empty places: ids 5, -1, 8, -1 put two icons
// at 0 and 70. The icons are kept in regionScope_, so they are given up when the regions are
// rebuilt or the screen closes.
void ExploreDefaultView::setTeamIcon(int index) {
    if (index < 0 || index >= REGIONS) return;
    RegionParts& r = regions_[static_cast<size_t>(index)];
    if (!r.icons) return;
    r.icons->removeChildren();
    double x = 0;
    for (int32_t id : saveIndex[static_cast<size_t>(index)]) {
        if (id == -1) continue;
        Ref<GBitmap> icon = regionScope_.keep(item_parts::icon(id, x, 0, *r.icons));
        icon->setScale(ICON_SCALE);
        x += ICON_PITCH;
    }
}

// Sends the codes in saveCode, so the lists must be filled before this is called. A position
// outside the screen or the record does nothing.
void ExploreDefaultView::setBtn(int index) {
    if (index < 0 || index >= REGIONS || static_cast<size_t>(index) >= data.jungle.size()) return;
    ExplorePetTip::getInstance().dispose();
    ExploreHandler::getInstance().sendBeginJungle(data.jungle[static_cast<size_t>(index)]->jungleID,
                                                  saveCode[static_cast<size_t>(index)]);
    // The description is hidden straight away; the next rebuild sets it again from the region's
    // state.
    if (RegionParts& r = regions_[static_cast<size_t>(index)]; r.text) r.text->setVisible(false);
}

// ---- taps

void ExploreDefaultView::dispatch(int index, bool checks) {
    ExplorePetTip& picker = ExplorePetTip::getInstance();
    TitleUI& title = TitleUI::getInstance();
    // A tap runs these checks and stops at the first that fails. The tutorial passes false and
    // goes straight on to the picker.
    if (checks) {
        if (picker.heroData().empty()) {
            SystemPrompt::getInstance().addOneMessage(NO_HERO, 1, false);
            return;
        }
        if (index == 1 && title.getMyPlayerLevel() < openLevel2()) {
            SystemPrompt::getInstance().addOneMessage(std::to_string(openLevel2()) + OPENS_AT);
            return;
        }
    }
    // The region is set before the picker is filled or opened below.
    picker.exploreID = index;
    // The messages from here on inform without stopping: the picker still opens or refreshes after
    // them.
    const int32_t state = data.jungle[static_cast<size_t>(index)]->jungleState;
    if (state == ExploreHandler::DAYE_STATE_2) {
        SystemPrompt::getInstance().addOneMessage(NO_CHANGE, 1, false);
    } else if (state == ExploreHandler::DAYE_STATE_1 && picker.heroData().empty()) {
        SystemPrompt::getInstance().addOneMessage(NO_HERO, 1, false);
    }
    // A picker sliding out would take the rebuilt rows with it: it goes at once, and a new one opens.
    if (picker.initState != BasePopBoard::NO_INIT && picker.showState == BasePopBoard::SHOW_NOING) picker.dispose();
    // A picker already open is filled again in place rather than opened a second time.
    if (picker.initState != BasePopBoard::NO_INIT) {
        picker.setInfo();
    } else {
        picker.init();
    }
}

void ExploreDefaultView::tapDispatch(int index) {
    // dispatch reads the record by this index without a check of its own, so the bounds are tested
    // here.
    if (index < 0 || index >= REGIONS || static_cast<size_t>(index) >= data.jungle.size()) return;
    dispatch(index, true);
}

// False means the screen has not loaded. True also covers a position with no region in the record,
// where no picker opens.
bool ExploreDefaultView::guideGoHero(int index) {
    if (!initLoadFinished) return false;
    if (index < 0 || index >= REGIONS || static_cast<size_t>(index) >= data.jungle.size()) return true;
    // Set before dispatch so that the picker already has the flag when it is filled or opened.
    ExplorePetTip::getInstance().isGuideIng = true;
    dispatch(index, false);
    return true;
}

// Closes the picker first, then asks about the region by its jungleID, which is separate from its
// position on the screen.
void ExploreDefaultView::tapReward(int index) {
    if (index < 0 || static_cast<size_t>(index) >= data.jungle.size()) return;
    ExplorePetTip::getInstance().close();
    ExploreHandler::getInstance().sendCheckJungle(data.jungle[static_cast<size_t>(index)]->jungleID);
}

void ExploreDefaultView::tapLock() {
    SystemPrompt::getInstance().addOneMessage(std::to_string(openLevel2()) + OPENS_AT, 1, false);
}

// Nothing opens here directly; the boss screen is opened by the reply to this request.
void ExploreDefaultView::tapLayerBoss() {
    ExplorePetTip::getInstance().close();
    ExploreHandler::getInstance().sendJungleBoss();
}

void ExploreDefaultView::tapHelp() {
    // The language table gives a pointer that may be null; the button label is then empty.
    const std::string* close = AppConfig::getAppLanString().get("STR1041");
    Util::showCommonPopBoard0({.text = HELP_LINES[0] + "\n" + HELP_LINES[1] + "\n" + HELP_LINES[2],
                               .leftLabel = close ? *close : "",
                               .title = HELP_TITLE});
}

void ExploreDefaultView::tapClose() {
    NavigateManager::getInstance().setCurrentView(&HomeView::getInstance(), nullptr);
}

// ---- frames

void ExploreDefaultView::update() {
    BaseView::update();
    // Stands before the loading check, so the panel's slide does not depend on it.
    if (leftSlide_) leftSlide_->update();
    if (!initLoadFinished) return;
    for (RegionParts& r : regions_) {
        if (r.button) r.button->update();
    }
    if (bossBtn_) bossBtn_->update();
    for (int i = 0; i < REGIONS; ++i) {
        RegionParts& r = regions_[static_cast<size_t>(i)];
        if (!r.countdown || static_cast<size_t>(i) >= data.jungle.size()) continue;
        const int left = TimeManager::getTriggerTimeByID(TRIGGERS[static_cast<size_t>(i)]);
        // Holds the raw reading in milliseconds, including the marker for no countdown.
        cdIndex[static_cast<size_t>(i)] = left;
        if (left != TimeManager::VALID_VALUE) {
            // Clamped at 0 so a late frame cannot show a negative time, then cut to whole seconds:
            // 61,500 ms is formatted as 61.
            r.countdown->setText(Util::formatDate(std::max(0, left) / 1000));
        } else if (data.jungle[static_cast<size_t>(i)]->jungleState == ExploreHandler::DAYE_STATE_3) {
            r.countdown->setText("");
        }
    }
}

// ---- closing

void ExploreDefaultView::onDispose() {
    // Ends the showing but leaves the region countdowns alone; updateData is what removes them.
    HomeView::getInstance().setExplorerRedBall();
    // Both boards lie over the left panel and must not outlast it.
    ExploreRewardTips::getInstance().dispose();
    ExplorePetTip::getInstance().dispose();
    pictures_.dispose();
    disposeRegions();
    // The screen may close in the middle of the slide, so its controller is disposed before the
    // panel it moves is released.
    if (leftSlide_) leftSlide_->dispose();
    leftSlide_ = nullptr;
    buildScope.dispose();
    // With this null, a record that arrives before the next build draws nothing in setExploreInfo.
    regionsLayer_ = nullptr;
    leftPanel_ = nullptr;
    bossBtn_ = closeBtn_ = helpBtn_ = nullptr;
    // The atlas is released after the scopes have given up the pictures cut from it.
    LoadManager::getInstance().disposeByUrl(ATLAS + std::string(AppConfig::FILE_ATLAS_PNG_JPG));
    DataView<ExploreRecord>::onDispose();
}
