/*
 * Shows the tower: a strip of floor pictures that slides when the current floor changes, the
 * rewards, a sweep countdown and the buttons. Taps only send requests through PurificationHandler;
 * what is drawn comes from data. toInit loads the pictures, build fills four layers,
 * showOverHandler connects the fixed buttons, and update advances the slide and the countdown.
 * setTopAnimation, setReward and setBtnState redraw their own part and can be called again for new
 * data; without layers they return at once. The countdown lives in TimeManager under TRIGGER_ID15,
 * apart from the screen, so closing the screen does not stop it.
 */
#include "game/tower/clear_up_view.h"

#include <algorithm>
#include <climits>

#include "display/image.h"
#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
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
#include "framework/widgets/util.h"
#include "game/data/data_config.h"
#include "game/fight/screen/fight_view.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/items/item_parts.h"
#include "game/tower/purification_handler.h"

namespace {
const std::string STRIP_BG = "ui/game/icons/icon0_clearUp.png";
const std::string PLATE = "ui/game/icons/icon1_clearUp.png";
const std::string DIGITS = "ui/game/icons/icon2_clearUp.png";
const std::string FIGHT = "ui/game/icons/icon3_clearUp.png";
const std::string ACTION = "ui/game/icons/icon4_clearUp.png";
const std::string RESET_FACE = "ui/game/icons/icon5_clearUp.png";
const std::string CD_BOX = "ui/game/icons/icon6_clearUp.png";
const std::string DOUBLE = "ui/game/icons/icon7_clearUp.png";
const std::string BAND = "ui/game/icons/icon8_clearUp.png";
const std::string HOURGLASS = "ui/game/icons/icon9_clearUp.png";
const std::string CLOSE = "ui/game/icons/icon30.png";

constexpr int DIGIT_CELL = 32;
// Clear of the top bar's corner buttons at the bottom left.
constexpr double PANEL_X = 190, PANEL_Y = 84, PANEL_W = 680, PANEL_H = 540, MID_X = PANEL_X + PANEL_W / 2;
// The strip, in its own space: three slots and one beyond the right edge, the left picture leaving past the left.
constexpr double STRIP_X = PANEL_X + 40, STRIP_Y = 102, STRIP_W = 600, STRIP_H = 180, STRIP_MID_Y = 80;
// Centres within the strip, not on the screen. A picture up to 120 wide centred at 660 starts at
// the clip edge of 600 or beyond, so it stays unseen until it slides in; -60 hides one on the left
// in the same way.
constexpr std::array<double, 4> SLOT_X = {120, 300, 480, 660};
constexpr double OUT_X = -60, CENTRE_SCALE = 1.2;
// Under the centre floor's picture (1.2 times its size) with a small gap, inside the strip.
constexpr double PLATE_Y = STRIP_Y + STRIP_H - 44;
// The rows hang from one another: FIGHT_Y is 294, LOWER_Y 376, ICONS_Y 420 and BOTTOM_Y 532. A
// taller strip pushes them all down towards the panel's lower edge at 624.
constexpr double FIGHT_Y = STRIP_Y + STRIP_H + 12;
constexpr double LOWER_X = STRIP_X, LOWER_Y = FIGHT_Y + 82, LOWER_W = 600, LOWER_H = 140;
constexpr double ICONS_Y = LOWER_Y + 44, ICONS_LEFT = LOWER_X + 24;
constexpr double BOTTOM_Y = LOWER_Y + LOWER_H + 16;
constexpr double CD_X = STRIP_X, ACTION_X = STRIP_X + 250, RESET_X = STRIP_X + 460;
constexpr int LAYERS = 4;

TextFormat* format(const char* key) {
    return AppConfig::getAppLanFormat().get(key);
}

Ref<TimeTrigger> sweepCountdown(int64_t ms) {
    Ref<TimeTrigger> trigger = CorePool::getInstance().getInstanceFromPool<TimeTrigger>();
    // Clamped before the cast because init takes an int: 3,000,000,000 ms becomes 2,147,483,647
    // instead of a wrapped value.
    trigger->init(static_cast<int>(std::min<int64_t>(ms, INT_MAX)), TimeManager::TRIGGER_ID15, [] {
        // Asked also with the screen closed; a fight on screen is left alone.
        if (NavigateManager::getInstance().getCurrentView() == &FightView::getInstance()) return;
        PurificationHandler::getInstance().SendPurificationView();
    });
    return trigger;
}

// Null entries are skipped, and a floor that is not in the list gives null, as happens for the one
// before the first. The pointer is borrowed from the state and must not outlive it.
const CleanFloor* floorOf(const ClearUpState& d, int32_t floor) {
    for (const Ref<CleanFloor>& f : d.stageData) {
        if (f && f->floor == floor) return f.get();
    }
    return nullptr;
}
}  // namespace

ClearUpView& ClearUpView::getInstance() {
    static Ref<ClearUpView> instance = makeRef<ClearUpView>();
    return *instance;
}

void ClearUpView::startUpdateCD(bool force) {
    // Without force this works only until the screen has finished opening; later calls must ask
    // for the restart explicitly.
    if (!force && initLoadFinished) return;
    if (cdValue <= 0) return;
    // Clears the old trigger first, because update finds the remaining time by this id alone.
    TimeManager::removeTriggerByID(TimeManager::TRIGGER_ID15);
    Ref<TimeTrigger> trigger = sweepCountdown(cdValue);
    // A trigger that was not accepted has no other holder here, so it is disposed of at once.
    if (!TimeManager::addTrigger(trigger)) trigger->dispose();
}

void ClearUpView::updateData() {
    DataView<ClearUpState>::updateData();
    // Its end would ask for the tower in the next account's name.
    TimeManager::removeTriggerByID(TimeManager::TRIGGER_ID15);
    // The last account's fought floor would slide the next one's strip from a floor it never fought.
    cdValue = 0;
    // -1 is what slidePending reads as nothing fought. A 0 would count as a fought floor and
    // differ from any real current floor, starting a slide.
    lastAttackFloor = -1;
    lastID = 0;
    moveMark = -1;
    mark = 0;
}

void ClearUpView::toInit() {
    TitleUI::getInstance().showType(TitleUI::SHOW_TYPE1);
    LoadingUI::getInstance().show();
    // The picture list is filled anew on each opening, so entries from the last one are dropped
    // first.
    pictures_.clear();
    for (const std::string* url :
         {&STRIP_BG, &PLATE, &DIGITS, &FIGHT, &ACTION, &RESET_FACE, &CD_BOX, &DOUBLE, &BAND, &HOURGLASS}) {
        pictures_.add(*url, ATLAS);
    }
    pictures_.add(CLOSE);
    // The handle and the stillBuilding test cover a screen that went away or was closed while its
    // pictures were loading.
    pictures_.start(guarded(Handle<ClearUpView>(this), [](ClearUpView& view) {
        if (view.stillBuilding()) view.build();
    }));
}

// An empty label goes with a null text format, which is how the fight button is made. The caller
// holds the button and must dispose of it or keep it.
Ref<GSimpleButton> ClearUpView::button(const std::string& picture, const std::string& label) {
    Ref<GSimpleButton> b = CorePool::getInstance().getInstanceFromPool<GSimpleButton>();
    b->init2(pictures_.get(picture), label, label.empty() ? nullptr : format("F121"));
    return b;
}

void ClearUpView::build() {
    // Remembers the floor at opening. update compares against it to tell that a running sweep has
    // moved on.
    lastID = data.curLayer;
    TitleUI::getInstance().data.clearRedBall = false;
    container = makeRef<display::Container>();
    // Layer 0 holds backgrounds and buttons, 1 the strip, reward icons and number plate, 2 the
    // close button and 3 the texts and digits. The parts below draw into these, so the layers must
    // exist first.
    kit::stackLayers(*container, layers_, LAYERS);
    display::Container& back = *layers_[0];
    kit::panelBackground(back, PANEL_X, PANEL_Y, PANEL_W, PANEL_H, false);
    // Above the floor strip's backdrop, which reaches under the close's corner; the top layer takes no touches.
    closeBtn_ = keep(item_parts::stripButton(pictures_.get(CLOSE), PANEL_X + PANEL_W - 46, PANEL_Y - 16, *layers_[2]));
    buildStrip();
    buildLower();
    buildBottom();
    if (data.isDouble) kit::pictureAt(*layers_[3], pictures_.get(DOUBLE), PANEL_X - 12, PANEL_Y - 12);
    LoadingUI::getInstance().loadingComplete();
    // Needs stripClip_, which buildStrip creates, as the parent of the floor pictures.
    setTopAnimation();
    Scene::getInstance().layer[2]->addChild(container);
    toShow(AppConfig::AppW + AppConfig::App_RIGHT, 0, 0, 0);
}

void ClearUpView::buildStrip() {
    Ref<GBitmap> backdrop = kit::pictureAt(*layers_[0], pictures_.get(STRIP_BG), STRIP_X, STRIP_Y);
    backdrop->setTouchable(false);
    backdrop->setWidth(STRIP_W);
    backdrop->setHeight(STRIP_H);
    stripClip_ = makeRef<display::Container>();
    stripClip_->setPosition(STRIP_X, STRIP_Y);
    // Cuts off pictures past either end of the strip, which lets them slide in and out instead of
    // popping up over the panel.
    stripClip_->setClipRect(display::Rect{0, 0, STRIP_W, STRIP_H});
    stripClip_->setTouchable(false);
    layers_[1]->addChild(stripClip_);
    fightBtn_ = keep(button(FIGHT));
    fightBtn_->setPosition(MID_X - fightBtn_->faceWidth() / 2, FIGHT_Y);
    layers_[0]->addChild(fightBtn_);
}

void ClearUpView::buildLower() {
    Ref<GBitmap> band = kit::pictureAt(*layers_[0], pictures_.get(BAND), LOWER_X, LOWER_Y);
    band->setTouchable(false);
    band->setWidth(LOWER_W);
    band->setHeight(LOWER_H);
    Ref<GTextField> title = kit::textAt(*layers_[3], "F50", REWARD_TITLE, 0, LOWER_Y + 8);
    // Placed a second time because the width needed for centring is known only once the text
    // exists.
    title->setPosition(MID_X - title->width() / 2, LOWER_Y + 8);
    setReward();
}

void ClearUpView::buildBottom() {
    resetBtn_ = keep(button(RESET_FACE, RESET));
    resetBtn_->setPosition(RESET_X, BOTTOM_Y);
    layers_[0]->addChild(resetBtn_);
    setBtnState();
}

void ClearUpView::setReward() {
    // No layers means nothing is built yet; the data stays put and buildLower draws it later.
    if (layers_.empty()) return;
    for (const Ref<GBitmap>& icon : rewardIcons_) icon->dispose();
    rewardIcons_.clear();
    const size_t n = data.reward.size();
    double x = ICONS_LEFT;
    if (n >= 1 && n <= 3) {
        // One entry centred, two or three centred as a group; four or more from the left edge, unwrapped.
        const double groupW = REWARD_PITCH * static_cast<double>(n - 1) + Util::ICON_W;
        x = MID_X - groupW / 2;
    }
    for (size_t i = 0; i < n; ++i) {
        Ref<GBitmap> icon =
            item_parts::icon(data.reward[i]->imageID, x + REWARD_PITCH * static_cast<double>(i), ICONS_Y, *layers_[1]);
        icon->setTouchable(true);
        // Binds the index, not the entry, so the tap reads whatever the reward list holds at that
        // moment.
        kit::onTap(*icon, [this, i] { tapReward(i); });
        rewardIcons_.push_back(icon);
    }
}

void ClearUpView::tapReward(size_t index) {
    // The list may have become shorter since the icons were drawn, so an old index can lie past
    // its end.
    if (index >= data.reward.size()) return;
    DataConfig::getEquipByCode(data.reward[index]->id);
}

void ClearUpView::setBtnState() {
    if (layers_.empty()) return;
    // The cooldown pictures are removed on every call and return only if timeCD is still positive,
    // so a finished cooldown leaves none behind.
    if (cdBox_) cdBox_->dispose();
    if (cdGlass_) cdGlass_->dispose();
    if (cdText_) cdText_->removeFromParent();
    cdBox_ = nullptr;
    cdGlass_ = nullptr;
    cdText_ = nullptr;
    if (data.timeCD > 0) {
        cdBox_ = kit::pictureAt(*layers_[0], pictures_.get(CD_BOX), CD_X, BOTTOM_Y);
        cdBox_->setTouchable(false);
        cdGlass_ = kit::pictureAt(*layers_[1], pictures_.get(HOURGLASS), CD_X + 12, BOTTOM_Y + 6);
        cdGlass_->setTouchable(false);
        // Starts hidden, like the box and the text: update reveals the three together once it
        // finds the trigger running.
        cdGlass_->setVisible(false);
        // The time stands after the box's hourglass, centred in its height.
        cdText_ = kit::textAt(*layers_[3], "F35", "00:00:00", CD_X + 64, BOTTOM_Y);
        cdText_->setPosition(CD_X + 64, BOTTOM_Y + (cdBox_->height() - cdText_->height()) / 2);
        // The sample time served only to give the height for centring; update writes the real one.
        cdText_->setText("");
        cdBox_->setVisible(false);
        cdText_->setVisible(false);
    }
    if (actionBtn_) actionBtn_->dispose();
    // A cooldown takes precedence over the reward state: with timeCD at 5000 and isReward at 1 the
    // button offers the fast sweep, not the claim.
    if (data.timeCD > 0) {
        actionLabel_ = FAST_SWEEP;
    } else if (data.isReward == 0) {
        actionLabel_ = SWEEP;
    } else if (data.isReward == 1) {
        actionLabel_ = CLAIM;
    } else {
        // Any other reward state leaves the label empty. The button is still drawn, but tapAction
        // matches no case and does nothing.
        actionLabel_.clear();
    }
    actionBtn_ = button(ACTION, actionLabel_);
    actionBtn_->setPosition(ACTION_X, BOTTOM_Y);
    layers_[0]->addChild(actionBtn_);
    kit::onTap(*actionBtn_, [this] { tapAction(); });
}

// Decides by the label that setBtnState chose, so the action always fits the words on the button.
// The three label texts must therefore stay distinct.
void ClearUpView::tapAction() {
    if (actionLabel_ == SWEEP) {
        if (data.curLayer >= data.bestLayer) {
            SystemPrompt::getInstance().addOneMessage(TOP_FLOOR);
            return;
        }
        // The sweep ends one floor below the best: with bestLayer at 12 the question names floor
        // 11. The request goes out from the right button alone.
        Util::showCommonPopBoard0({.text = "是否确定扫荡至" + std::to_string(data.bestLayer - 1) + "层",
                                   .leftLabel = "取消",
                                   .rightLabel = "确定",
                                   .rightHandler = [] { PurificationHandler::getInstance().SendWipeOut(); },
                                   .title = SWEEP});
    } else if (actionLabel_ == FAST_SWEEP) {
        PurificationHandler::getInstance().SendWipeOutFastTips();
    } else if (actionLabel_ == CLAIM) {
        PurificationHandler::getInstance().SendGetReward();
    }
}

void ClearUpView::tapReset() {
    // The server decides whether a reset is left.
    Util::showCommonPopBoard0({.text = "是否重置净化层数至第1层?(今日可重置次数" + std::to_string(data.CleanInfo) +
                                       "/" + std::to_string(data.fightMax) + ")",
                               .leftLabel = "取消",
                               .rightLabel = "确定",
                               .rightHandler = [] { PurificationHandler::getInstance().SendResetView(); },
                               .title = RESET});
}

// Notes the floor before asking for the fight, which is what makes the strip move afterwards. If
// floor 7 was fought and the next state says 8, the two differ and a slide is pending; if it still
// says 7, the strip stays still.
void ClearUpView::tapFight() {
    // Neither a running sweep nor a finished floor stops it: the server decides.
    lastAttackFloor = data.curLayer;
    PurificationHandler::getInstance().sendEnterPuriFight();
}

void ClearUpView::tapClose() {
    NavigateManager::getInstance().closeCurModel();
}

void ClearUpView::releaseStrip() {
    // The moves go first because they act on the pictures disposed of next.
    for (Ref<MoveScaleController>& move : moves_) {
        if (move) move->dispose();
        move = nullptr;
    }
    for (Ref<GBitmap>& picture : strip_) {
        if (picture) picture->dispose();
        picture = nullptr;
    }
    stripFloors_ = {};
    slideBegun_ = false;
    if (plate_) plate_->removeFromParent();
    plate_ = nullptr;
    // digits_ also holds the plate's background, so this removes the whole number plate.
    Util::disposeVec(digits_);
}

void ClearUpView::setTopAnimation() {
    if (layers_.empty()) return;
    releaseStrip();
    const int32_t cur = data.curLayer;
    const bool pending = lastAttackFloor != -1 && lastAttackFloor != cur;
    // A pending slide starts one floor back: with cur at 8 the slots hold 6, 7, 8, 9, and the
    // slide brings 8 to the centre. Otherwise they hold 7, 8, 9, 10 with 8 already there.
    const int32_t first = pending ? cur - 2 : cur - 1;
    for (size_t i = 0; i < strip_.size(); ++i) {
        const int32_t floor = first + static_cast<int32_t>(i);
        const CleanFloor* entry = floorOf(data, floor);
        // A floor without an entry still gets a picture, made from a null texture, so that each
        // slot has an object for its move.
        Ref<GTexture> texture = entry ? TitleUI::getIconGTexture(entry->imageID) : nullptr;
        Ref<GBitmap> picture = GBitmap::getGBitmap(texture);
        picture->setTouchable(false);
        // Centred on its slot, so that it grows and shrinks about its middle.
        picture->setPivot(picture->width() / 2, picture->height() / 2);
        picture->setPosition(SLOT_X[i], STRIP_MID_Y);
        if (i == 1) picture->setScale(CENTRE_SCALE);
        // Grey marks what is done: the left slot always, and the centre once data says the floor
        // is complete.
        if (i == 0 || (i == 1 && data.isComplete)) picture->setGray();
        stripClip_->addChild(picture);
        strip_[i] = picture;
        // 0 stands for a slot that shows no listed floor.
        stripFloors_[i] = entry ? floor : 0;
    }
    // The four moves of a slide, prepared whether or not one is pending.
    const std::array<std::pair<double, double>, 4> ends = {std::pair{OUT_X, 1.0}, std::pair{SLOT_X[1], CENTRE_SCALE},
                                                           std::pair{SLOT_X[0], 1.0}, std::pair{SLOT_X[2], 1.0}};
    // Left leaves, right comes to the centre, centre goes left, the one beyond comes into the right slot.
    const std::array<size_t, 4> who = {0, 2, 1, 3};
    for (size_t k = 0; k < who.size(); ++k) {
        // k counts the moves and i names the slot that a move takes its picture from. For k = 1, i
        // is 2: the right picture goes from 480 to 300 and grows to 1.2.
        const size_t i = who[k];
        Ref<MoveScaleController> move = CorePool::getInstance().getInstanceFromPool<MoveScaleController>();
        move->isBuff = false;
        move->isAlpha = false;
        TweenCallback done;
        if (i == 0) {
            // Holds the picture through a handle, because a redraw may dispose of it before the
            // move is over.
            done = [picture = Handle<GBitmap>(strip_[0])] {
                if (GBitmap* p = picture.get()) p->setVisible(false);
            };
        } else if (i == 1) {
            // Of the four moves only this one ends the slide, so endSlide runs once per slide.
            done = [this, picture = Handle<GBitmap>(strip_[1])] {
                if (GBitmap* p = picture.get()) p->setGray();
                endSlide();
            };
        }
        move->addMoveChangeController(strip_[i], ends[k].first, STRIP_MID_Y, SLIDE_MS, ends[k].second, ends[k].second,
                                      std::move(done));
        moves_[k] = move;
    }
    // The plate under the centre shows the current floor.
    Ref<GBitmap> plateBg = kit::pictureAt(*layers_[1], pictures_.get(PLATE), 0, PLATE_Y);
    plateBg->setTouchable(false);
    plateBg->setPosition(MID_X - plateBg->width() / 2, PLATE_Y);
    // Stored with the digits so that releaseStrip takes both away in one call.
    digits_.push_back(plateBg);
    plateText_ = std::to_string(cur);
    plate_ = makeRef<display::Container>();
    plate_->setTouchable(false);
    std::vector<Ref<GBitmap>> cells;
    Util::getImgNumbers(pictures_.get(DIGITS), DIGIT_CELL, plateText_, plate_, cells);
    for (const Ref<GBitmap>& cell : cells) digits_.push_back(cell);
    const Ref<GTexture> strip = pictures_.get(DIGITS);
    // Without a digit texture the height counts as 0, and the centring below still works.
    const double h = strip && strip->texture ? strip->texture->height() : 0;
    // Floor 12 has two cells of 32, so it is 64 wide and starts at 498, around the middle at 530.
    const double w = DIGIT_CELL * static_cast<double>(plateText_.size());
    plate_->setPosition(MID_X - w / 2, PLATE_Y + (plateBg->height() - h) / 2);
    layers_[3]->addChild(plate_);
}

// The same test as in setTopAnimation. The two must agree, or the strip would be laid out for a
// slide that update does not run.
bool ClearUpView::slidePending() const {
    return lastAttackFloor != -1 && lastAttackFloor != data.curLayer;
}

void ClearUpView::endSlide() {
    // With -1 here slidePending turns false, so update does not start the same slide again.
    lastAttackFloor = -1;
    moveMark = -1;
    slideBegun_ = false;
    // Each move has ended in this same step and gone back to the pool.
    moves_ = {};
}

void ClearUpView::stepSlide() {
    // A copy: the centre's arrival ends the slide inside the walk.
    const std::array<Ref<MoveScaleController>, 4> moves = moves_;
    // The copied references also keep each move alive while its own update runs, after endSlide
    // has emptied moves_.
    for (const Ref<MoveScaleController>& move : moves) {
        if (move) move->update();
    }
}

void ClearUpView::update() {
    BaseView::update();
    // A slide that has begun runs to its end, even when the refresh period sets the floor it starts from meanwhile.
    const bool hasMoves = std::any_of(moves_.begin(), moves_.end(), [](const auto& move) { return move != nullptr; });
    const bool moving = hasMoves && (slideBegun_ || slidePending());
    if (moving) {
        slideBegun_ = true;
        stepSlide();
        // A second step in the same update doubles the speed while a sweep is moving through
        // floors. If the first step ended the slide, moveMark is already -1 and this is skipped.
        if (moveMark == 1 && !wipebool) stepSlide();
    }
    if (++mark > REFRESH_FRAMES) {
        mark = 0;
        // Takes the present floor as the starting point, so that a floor gained by the sweep shows
        // up as a difference in the next state and slides the strip. Without a cooldown nothing is
        // requested.
        lastAttackFloor = data.curLayer;
        if (data.timeCD > 0) PurificationHandler::getInstance().SendPurificationView();
    }
    // cdText_ is created and cleared together with the box and the hourglass, so this one test
    // covers the three.
    if (!initLoadFinished || !cdText_) return;
    const int left = TimeManager::getTriggerTimeByID(TimeManager::TRIGGER_ID15);
    // Despite its name, VALID_VALUE is treated here as the answer for no running countdown.
    const bool running = left != TimeManager::VALID_VALUE;
    if (running) {
        // The time left is in milliseconds: 65,400 becomes 65 whole seconds.
        cdText_->setText(Util::formatDate(left / 1000));
        if (data.curLayer != lastID) moveMark = 1;
    }
    cdText_->setVisible(running);
    cdBox_->setVisible(running);
    cdGlass_->setVisible(running);
}

// The taps are connected here, once the opening is over. The action button is missing because
// setBtnState makes it anew and connects it each time.
void ClearUpView::showOverHandler() {
    BaseView::showOverHandler();
    kit::onTap(*resetBtn_, [this] { tapReset(); });
    kit::onTap(*closeBtn_, [this] { tapClose(); });
    kit::onTap(*fightBtn_, [this] { tapFight(); });
    initLoadOver();
    // The home screen keeps its heroes quiet meanwhile.
    HomeView::getInstance().isMoving = false;
}

void ClearUpView::onDispose() {
    pictures_.dispose();
    releaseStrip();
    // The action button and the cooldown pictures are drawn again with each state, so they are not kept in the scope.
    if (actionBtn_) actionBtn_->dispose();
    if (cdBox_) cdBox_->dispose();
    if (cdGlass_) cdGlass_->dispose();
    Util::disposeVec(rewardIcons_);
    // Empties the record of this showing. The disposals above must come first, since the
    // references they use may be gone afterwards.
    static_cast<ClearUpShowing&>(*this) = {};
    wipebool = false;
    LoadManager::getInstance().disposeByUrl(ATLAS + std::string(AppConfig::FILE_ATLAS_PNG_JPG));
    // Read before the base close runs, so that the test below does not depend on what the close
    // does to the flag. A screen closed while loading never set isMoving to false, so it does not
    // set it back either.
    const bool built = initLoadFinished;
    DataView<ClearUpState>::onDispose();
    if (built) HomeView::getInstance().isMoving = true;
}
