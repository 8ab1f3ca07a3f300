/*
 * Keeps pushed level-ups in order and shows them one board at a time. A push becomes the record or
 * joins the queue behind it; init starts the load, and its end builds the board from the record. A
 * tap or the tutorial closes the board with a code, from which hideOverHandler decides whether to
 * lead to the new feature, and onDispose then whether the next waiting board opens by itself. One
 * instance serves all showings, so what a showing builds is reset at its end while the queue is
 * kept.
 */
#include "game/campaign/up_level_ui.h"

#include <cmath>
#include <utility>

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/config/game_config.h"
#include "framework/config/string_config.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_files_group.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/system_prompt.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/campaign/wipe_out.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/tasks/task_go_to.h"
#include "game/tasks/task_tips.h"
#include "game/tutorial/guide.h"
#include "platform/timers.h"

namespace {
// The values index FILES and the load's results, so both lists must keep the same order; PICTURES
// stays last because it sizes the array.
enum Picture { CURRENCY, LIGHT, GO, CONFIRM, CLOSE, PICTURES };
const char* const FILES[PICTURES] = {"ui/game/icons/icon2_upLev.png", "ui/game/icons/icon73_upLev.png",
                                     "ui/game/icons/icon1_upLev.png", "ui/game/icons/icon461_upLev.png",
                                     "ui/game/icons/icon458_upLev.png"};
// The values start a little left of the written 172 so that "LV35 → LV36" ends inside its row.
constexpr double ROW_X = 30, ROW_Y = 70, ROW_PITCH = 42, VALUE_PAD = 12, STRIP_X = 24;
constexpr double REWARD_HEAD_Y = 206, AREA_X = 35, AREA_Y = 240, AREA_W = 274, AREA_H = 80, ROW_GAP = 90,
                 REWARD_INSET = 15;
constexpr double CURRENCY_Y = 330, FEATURE_HEAD_Y = 372, FEATURE_Y = 406;
// Added on each update: the pulse step is scaled by the passed time, the light's step is not.
constexpr double PULSE_STEP = 0.2, LIGHT_STEP = 2;
constexpr uint32_t STEADY_LEVEL_COLOR = 0x0B6B00;

TextFormat* format(const char* key) {
    return AppConfig::getAppLanFormat().get(key);
}

// The position is cut to whole points here; a caller that needs an exact or measured place sets x
// again afterwards. The field takes no touches, so it never stands in the way of a button or the
// scrolling list.
Ref<GTextField> text(const char* key, const std::string& value, double x, double y, display::Container& parent) {
    Ref<GTextField> field =
        Util::getGTextField(static_cast<int32_t>(x), static_cast<int32_t>(y), 300, 30, format(key), &parent);
    field->setText(value);
    field->setTouchable(false);
    return field;
}

// The field is filled first and then placed, since the place depends on its width: a text 100 wide
// starts at (335 - 100) / 2 = 117.5.
Ref<GTextField> centred(const char* key, const std::string& value, double y, display::Container& parent) {
    Ref<GTextField> field = text(key, value, 0, y, parent);
    field->setX((UpLevelUI::W - field->width()) / 2);
    return field;
}

std::string own(const char* prefix, int32_t value) {
    return prefix + std::to_string(value);
}
}  // namespace

UpLevelUI& UpLevelUI::getInstance() {
    static Ref<UpLevelUI> instance = makeRef<UpLevelUI>();
    return *instance;
}

std::string UpLevelUI::featureName(int32_t code) {
    switch (code) {
        case GameConfig::FUN_TASK:
            return "任务系统开启";
        case GameConfig::FUN_CALL:
            return "招募系统开启";
        case GameConfig::FUN_GOLD:
            return "点金手开启";
        case GameConfig::FUN_PVP:
            return "天梯系统开启";
        case GameConfig::FUN_WORLDBOSS:
            return "世界BOSS系统开启";
        case GameConfig::FUN_DESCOVER:
            return "探索系统开启";
        case GameConfig::FUN_CLEAN:
            return "净化系统开启";
        case GameConfig::FUN_HARD:
            return "困难关卡开启";
        case GameConfig::FUN_ACTION:
        case GameConfig::FUN_ACTION2:
        case GameConfig::FUN_ACTION3:
            return "活动关卡开启";
        case GameConfig::USE_ACHIEVEMENT_SORT:
            return "成就系统开启";
        case GameConfig::FUN_OTHERPET:
            return "搭档系统开启";
        case GameConfig::FUN_FRIEND:
            return "社交系统开启";
        default:
            return "";
    }
}

// Decides the wording only. The go button follows another test in buildFeature, so FUN_TEAM4 and
// FUN_OFFER get the plain congratulation and still a button that leads on.
bool UpLevelUI::namesFeature(int32_t code) {
    return code != GameConfig::FUN_NO && code != GameConfig::FUN_TEAM4 && code != GameConfig::FUN_OFFER;
}

void UpLevelUI::receive(LevelUp up) {
    // Both are tested because updateData empties the record but leaves hasUp set; the next push
    // must then become the record instead of queueing behind nothing.
    if (hasUp && data) {
        waiting_.push_back(std::move(up));
        return;
    }
    data = std::move(up);
    hasUp = true;
}

// With levels 6, 7 and 8 pushed in a row, 6 is the record and 7 and 8 wait; each close moves one
// forward. When none waits, the old record stays in data but hasUp is false, so init refuses it
// and the next push overwrites it.
void UpLevelUI::takeWaiting() {
    hasUp = !waiting_.empty();
    if (!hasUp) return;
    data = std::move(waiting_.front());
    waiting_.pop_front();
}

void UpLevelUI::init() {
    // hasUp alone is not enough, since the record may have been emptied meanwhile. The state test
    // makes a repeated call harmless while the board loads or stands.
    if (!hasUp || initState != NO_INIT || !data) return;
    BasePopBoard::init();
}

void UpLevelUI::toInit() {
    WipeOut& sweep = WipeOut::getInstance();
    if (sweep.initLoadFinished) sweep.hide();
    addMaskBG(3);
    // The group is held so that onDispose can end a load that is still running.
    group_ = LoadFilesGroup::startFor(*this, &UpLevelUI::onLoaded, FILES, ATLAS);
}

// The load may end after the board was closed or its record emptied by updateData; then nothing is
// built, but the result is still handed to overLoadFile.
void UpLevelUI::onLoaded(const Ref<LoadFile>& result) {
    if (isOpen() && data && !initLoadFinished && showState == SHOW_NO) build(result);
    overLoadFile(result);
}

void UpLevelUI::build(const Ref<LoadFile>& result) {
    const LevelUp& up = *data;
    builtModelCode_ = up.newModelCode;
    light_ = keep(GBitmap::getGBitmap(result->result<GTexture>(LIGHT)));
    // The pivot is the picture's centre, so that update turns the light on the spot instead of
    // swinging it about its corner. It is added before the frame and so lies behind the board.
    light_->setPivot(light_->width() / 2, light_->height() / 2);
    light_->setPosition(170, 15);
    light_->setTouchable(false);
    addChild(light_);
    const kit::Frame frame = kit::boardFrame(*this, W, H, "等级提升", true, result->result<GTexture>(CLOSE));
    keep(frame.page->getGTextrue());
    closeBtn_ = frame.closeBtn;
    buildRows(up);
    buildRewards(up, result);
    buildFeature(up, result);
    // Pivot and position go together: the board's middle is placed 50 points below the middle of
    // the screen, leaving room for the light above its head.
    setPivot(W / 2, H / 2);
    setPosition(AppConfig::AppHALFW, AppConfig::AppHALFH + 50);
    addToLayer(4);
    show();
}

// The parts are the old value, the new value and, for the level, the pulsing copy. The right end
// is 335 - 24 - 12 = 299. With parts 60 and 40 wide, the first starts at 199 and the second at
// 259; a third also lands at 259, which is why its width is not counted. A single part just ends
// at 299.
static void endRow(const std::vector<Ref<GTextField>>& parts) {
    // A row's value ends a margin inside its strip, however long the levels run; the pulsing copy lies on the steady
    // one.
    double width = 0;
    for (size_t i = 0; i < parts.size() && i < 2; ++i) width += parts[i]->width();
    double x = std::round(UpLevelUI::W - STRIP_X - VALUE_PAD - width);
    for (size_t i = 0; i < parts.size(); ++i) {
        parts[i]->setX(x);
        if (i == 0) x += parts[i]->width();
    }
}

void UpLevelUI::buildRows(const LevelUp& up) {
    // Children lie in the order they are added: box, strips, then texts. The rows' texts start at
    // y 70, 112 and 154; each strip begins 4 above its text and is 34 high, which leaves 8 points
    // of the box between strips, and the box spans 62 to 198.
    auto box = makeRef<display::Quad>(W - 40, ROW_PITCH * 3 + 10, 0xCFC6AE);
    box->setPosition(20, ROW_Y - 8);
    box->setTouchable(false);
    addChild(box);
    const char* labels[] = {"等级", "体力", "可上阵英雄"};
    for (int i = 0; i < 3; ++i) {
        // White, so that the red labels and the green values read.
        auto strip = makeRef<display::Quad>(W - 2 * STRIP_X, ROW_PITCH - 8, 0xFFFFFF);
        strip->setPosition(STRIP_X, ROW_Y + ROW_PITCH * i - 4);
        strip->setTouchable(false);
        addChild(strip);
        text("F647", labels[i], ROW_X, ROW_Y + ROW_PITCH * i, *this);
    }
    Ref<GTextField> before = text("F205", own("LV", up.expLv) + " → ", 0, ROW_Y, *this);
    // The new level pulses over a steady darker copy, so that it stays readable on the light row at any phase.
    Ref<GTextField> steady = text("F609", own("LV", up.expCurLv), 0, ROW_Y, *this);
    // A copy, so that the shared F609 format keeps its colour for the pulsing text. It is static
    // because the fields are given its address and must not outlive it; it is made once, at the
    // first board.
    static TextFormat steadyFormat = [] {
        TextFormat f = *format("F609");
        f.color = STEADY_LEVEL_COLOR;
        return f;
    }();
    steady->setTextFormat(&steadyFormat);
    newLevel_ = text("F609", own("LV", up.expCurLv), 0, ROW_Y, *this);
    // The middle of the pulse, so that the first update does not make the text jump.
    newLevel_->setAlpha(0.5);
    endRow({before, steady, newLevel_});
    Ref<GTextField> energy = text("F205", std::to_string(up.energyBack) + " → ", 0, ROW_Y + ROW_PITCH, *this);
    Ref<GTextField> energyCur = text("F609", std::to_string(up.energyCur), 0, ROW_Y + ROW_PITCH, *this);
    energyCur->setTextFormat(&steadyFormat);
    endRow({energy, energyCur});
    // The number of heroes has no old value, so its row holds a single part.
    endRow({text("F205", std::to_string(up.abledTeamCounts), 0, ROW_Y + ROW_PITCH * 2, *this)});
}

void UpLevelUI::buildRewards(const LevelUp& up, const Ref<LoadFile>& result) {
    centred("F129", "升级奖励", REWARD_HEAD_Y, *this);
    const size_t size = up.jiangLi.size();
    if (size > 0) {
        rewardContent_ = keep(CorePool::getInstance().getInstanceFromPool<GSprite>());
        // The row of three or more starts 15 points left of the first column: the icons stand in a strip inset by
        // that much, so that the area's clip leaves the first of them whole.
        Ref<GSprite> row = CorePool::getInstance().getInstanceFromPool<GSprite>();
        row->setPosition(REWARD_INSET, 0);
        rewardContent_->addChild(row);
        // Centres a short row. Counting the strip's inset of 15, one icon stands at 7 + 75 + 15 =
        // 97, two at 52 and 142, and three at 7, 97 and 187. A fourth icon wraps to the first
        // column, 90 points lower.
        const double shift = size == 1 ? 75 : size == 2 ? 30 : -REWARD_INSET;
        for (size_t i = 0; i < size; ++i) {
            Ref<GBitmap> icon = GBitmap::getGBitmap(TitleUI::getIconGTexture(up.jiangLi[i].imageID));
            icon->setWidth(Util::ICON_W * 0.8);
            icon->setHeight(Util::ICON_W * 0.8);
            const double column[] = {7, 97, 187};
            icon->setPosition(column[i % 3] + shift, ROW_GAP * static_cast<double>(i / 3));
            icon->setTouchable(false);
            row->addChild(icon);
            rewardIcons_.push_back(keep(icon));
        }
        // The list scrolls only while update passes each frame on to this controller, so it is
        // kept in a field.
        rewardArea_ = keep(CorePool::getInstance().getInstanceFromPool<ScrollController>());
        rewardArea_->isShowBar = false;
        rewardArea_->init(rewardContent_, AREA_W, AREA_H, Scene::getInstance().displayStage);
        rewardArea_->updateScroll();
        rewardArea_->setPosition(AREA_X, AREA_Y);
        rewardExtent_ = 80.0 * static_cast<double>(1 + size / 3);
        rewardArea_->setScrollContainerH(toInt32(rewardExtent_));
        addChild(rewardArea_);
    }
    Ref<GBitmap> strip = GBitmap::getGBitmap(result->result<GTexture>(CURRENCY));
    strip->setPosition((W - strip->width()) / 2, CURRENCY_Y);
    strip->setTouchable(false);
    addChild(strip);
    // The two amounts share one strip, the gold's half starting at its middle. On a strip 280
    // wide, placed at 27.5, the money is set at 123.5 and the gold at 27.5 + 140 + 72 = 239.5,
    // both then cut to whole points by text.
    const double half = strip->width() / 2;
    // Each amount stands right of its glyph on the strip.
    text("F35", std::to_string(up.rewardMoney), strip->x() + 96, CURRENCY_Y + 6, *this);
    // A negative gold amount shows as 0.
    text("F35", up.rewardGold <= 0 ? "0" : std::to_string(up.rewardGold), strip->x() + half + 72, CURRENCY_Y + 6,
         *this);
}

void UpLevelUI::buildFeature(const LevelUp& up, const Ref<LoadFile>& result) {
    if (namesFeature(up.newModelCode)) {
        centred("F129", "开启新系统", FEATURE_HEAD_Y, *this);
        centred("F615", featureName(up.newModelCode), FEATURE_Y, *this);
    } else {
        centred("F129", "恭喜等级提升", FEATURE_HEAD_Y + 25, *this);
    }
    confirmBtn_ = keep(CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>());
    // A missing or empty language entry falls back to the built-in word.
    const std::string* ok = AppConfig::getAppLanString().get("STR1019");
    confirmBtn_->init2(result->result<GTexture>(CONFIRM), ok && !ok->empty() ? *ok : "确定", format("F121"));
    confirmBtn_->setPosition((W - confirmBtn_->faceWidth()) / 2, BUTTON_Y);
    addChild(confirmBtn_);
    // The confirm button gives its place to the go button but is built all the same, since
    // showOverHandler wires it without a null test. goBtn_ stays null when there is no feature.
    if (up.newModelCode != GameConfig::FUN_NO) {
        confirmBtn_->setVisible(false);
        goBtn_ = keep(CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>());
        goBtn_->init2(result->result<GTexture>(GO));
        goBtn_->setPosition((W - goBtn_->faceWidth()) / 2, BUTTON_Y);
        addChild(goBtn_);
    }
}

// Taps are wired only here, after build has made the buttons, so the board cannot be closed by
// them earlier. The close button counts as a confirm. The record is tested again because
// updateData may have emptied it since the build.
void UpLevelUI::showOverHandler() {
    kit::onTap(*confirmBtn_, [this] { tapConfirm(); });
    kit::onTap(*closeBtn_, [this] { tapConfirm(); });
    if (goBtn_) kit::onTap(*goBtn_, [this] { tapGo(); });
    initLoadOver();
    TitleUI& bar = TitleUI::getInstance();
    bar.dealModelOpen();
    bar.setTaskTipNum(bar.TaskTipNum);
    if (data) startLevelHint(data->expCurLv);
}

// Only the exact level reached starts a hint: 7 starts G100002, 8 starts none.
void UpLevelUI::startLevelHint(int32_t level) {
    static constexpr std::pair<int32_t, int> HINTS[] = {
        {6, Guide::G100000},  {7, Guide::G100002},  {18, Guide::G100004}, {23, Guide::G100003},
        {26, Guide::G100005}, {32, Guide::G100006}, {49, Guide::G100007}};
    for (auto [at, step] : HINTS) {
        if (at == level) Guide::getInstance().startStep(step);
    }
}

void UpLevelUI::tapConfirm() {
    Guide::getInstance().removeHint();
    // Any code but CODE_GO means closing without going anywhere; CODE_GO is 0, so -1 keeps clear
    // of it.
    hide(-1);
}

void UpLevelUI::tapGo() {
    Guide::getInstance().removeHint();
    // The leading itself happens in hideOverHandler, so that the feature opens after the hide and
    // not under this board.
    hide(CODE_GO);
}

// The tutorial's own tap on the go button. False tells the caller that the board is not ready yet
// and nothing was done.
bool UpLevelUI::guideGo() {
    if (!initLoadFinished) return false;
    hide(CODE_GO);
    return true;
}

bool UpLevelUI::guideGoHome() {
    if (!initLoadFinished) return false;
    // Set before hide, because hideOverHandler reads it to hold back the next board.
    guidedHome_ = true;
    hide(-1);
    // If hide left the board standing, the mark is taken back; otherwise a later confirm of this
    // same showing would count as the way home and the next board would not follow.
    if (initState != NO_INIT && showState != SHOW_NOING) guidedHome_ = false;
    NavigateManager::getInstance().setCurrentView(&HomeView::getInstance(), nullptr);
    return true;
}

void UpLevelUI::hideOverHandler(int code) {
    // A go-to that leaves for its feature, and the tutorial's way home, lead on: the next board waits for a map. A
    // go-to of a feature this board leads nowhere (the gold exchange, the partners) leaves the player where the
    // board stood, so the next board shows there as after a confirm. So does the trial's: its reply fills the arena's
    // trial record and opens no screen.
    const bool left = code == CODE_GO && goTo(builtModelCode_) && builtModelCode_ != GameConfig::FUN_TRIAL;
    // Read by onDispose, which therefore has to come after this handler for the answer to count.
    openNext_ = !left && !guidedHome_;
}

bool UpLevelUI::goTo(int32_t code) {
    TaskTips& tasks = TaskTips::getInstance();
    // An open task board is taken down first, so that it does not stay over the screen the go-to
    // leads to.
    if (tasks.initState != NO_INIT) tasks.dispose();
    return taskGoTo(GoToCaller::LevelUp, code);
}

// Also runs while the pictures load, when these members are still null. The pulse moves the alpha
// between 0.3 and 0.7; at a time scale of 1 a full swing takes about 31 updates, 2π / 0.2.
void UpLevelUI::update() {
    BasePopBoard::update();
    if (light_) light_->setRotation(light_->getRotation() + LIGHT_STEP);
    if (newLevel_) {
        newLevel_->setAlpha(0.5 + 0.2 * std::sin(pulse_));
        pulse_ += PULSE_STEP * Scene::passTimeScale;
    }
    if (rewardArea_) rewardArea_->update();
}

void UpLevelUI::onDispose() {
    // Asked once, before the teardown below changes the state it depends on.
    const bool wasOpen = isOpen();
    if (wasOpen) TitleUI::getInstance().updateAllInfo();
    // Ended before the atlas is let go, so that no load of it is left running.
    if (group_) group_->dispose();
    if (wasOpen) LoadManager::getInstance().disposeByUrl(ATLAS);
    removeChildren();
    // Only a board that was open uses up its record. A dispose of one that never opened must leave
    // the pending level-up for the next init.
    if (wasOpen) takeWaiting();
    // Taken into a local before the reset below clears openNext_, and after takeWaiting, so that
    // hasUp already speaks of the next record.
    const bool openNext = openNext_ && hasUp;
    // Drops every reference and flag of this showing at once; a new member of UpLevelShowing is
    // reset here without further code. The queue is outside it and survives.
    static_cast<UpLevelShowing&>(*this) = {};
    BasePopBoard::onDispose();
    // After this use has ended: what opens during the dispose would belong to the use that ends.
    if (openNext) platform::timers::after(0, [] { UpLevelUI::getInstance().init(); });
}
