/*
 * Shows the two buttons and four switches over a paused fight, and reads and writes the settings
 * text behind the switches. The base class drives the showing: toInit starts the pictures,
 * onLoaded leads to build, showOverHandler attaches the taps, and a button ends in hideOverHandler
 * and onDispose. setArr is shared by all of it: loadGet fills it from the file, build draws from
 * it, flip and setSound change it and writeFlags stores it whole. A timer outlives the board for a
 * moment after a button closes it, so init has to cancel one still pending.
 */
#include "game/fight/screen/pause_board.h"

#include <string>

#include "display/texture.h"
#include "framework/config/app_config.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_file.h"
#include "framework/resources/load_files_group.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/board_kit.h"
#include "framework/sound/sound_manager.h"
#include "framework/widgets/g_select_button.h"
#include "framework/widgets/util.h"
#include "game/fight/screen/fight_view.h"
#include "game/home/options_tips.h"
#include "game/tasks/task_handler.h"

namespace {
// The board's pictures, one group in this order. The kit draws the frame and both buttons, so of the background only
// its size is used, and the two button faces stay unused.
enum Picture { BACKGROUND, GIVE_UP, RESUME, SWITCH, PICTURES };
// The order must match Picture, because build fetches each loaded picture by its enum value.
const char* const FILES[PICTURES] = {"ui/game/icons/icon157.png", "ui/game/icons/icon37.png",
                                     "ui/game/icons/icon32.png", "ui/game/icons/icon466.png"};
constexpr double GIVE_UP_X = 100, RESUME_X = 390, BUTTON_Y = 275;
// The two buttons share one size, so that neither reads as the lesser choice.
constexpr double BUTTON_W = 130, BUTTON_H = 52;
// Switches for flags 0 to 3, two rows of two.
constexpr double SWITCH_POS[4][2] = {{195, 110}, {470, 110}, {195, 183}, {470, 183}};
// The art names each switch on its left.
const char* const SWITCH_NAMES[4] = {"屏幕震动", "音乐", "技能动画", "音效"};
// Space between the right end of a name and the left edge of its switch.
constexpr double NAME_GAP = 12;
constexpr int SCENE_LAYER = 5, MASK_LAYER = 4;

}  // namespace

PauseBoard& PauseBoard::getInstance() {
    // The static Ref keeps one reference for the whole run, so the board object survives each
    // closing and its guard timer id and flags carry over.
    static Ref<PauseBoard> instance = makeRef<PauseBoard>();
    return *instance;
}

void PauseBoard::loadGet() {
    std::string text = LoadManager::getInstance().readText(SETTINGS_FILE);
    if (text.empty()) text = DEFAULT_FLAGS;
    // The array only grows here. With an empty array the text "101" gives three flags, and index 3
    // then reads as 0 in getSound.
    if (setArr.size() < text.size()) setArr.resize(text.size(), 0);
    // Any character other than '1' counts as off.
    for (size_t i = 0; i < text.size(); ++i) setArr[i] = text[i] == '1' ? 1 : 0;
}

int32_t PauseBoard::getSound(int index) {
    loadGet();
    // The negative test comes first, since the cast would turn -1 into a huge index.
    if (index < 0 || static_cast<size_t>(index) >= setArr.size()) return 0;
    return setArr[static_cast<size_t>(index)];
}

void PauseBoard::setSound(int index, int32_t value) {
    loadGet();
    if (index < 0) return;
    // Writing past the end fills the gap with 0: setting index 4 on three flags also creates index
    // 3 as off.
    if (static_cast<size_t>(index) >= setArr.size()) setArr.resize(static_cast<size_t>(index) + 1, 0);
    setArr[static_cast<size_t>(index)] = value != 0 ? 1 : 0;
    writeFlags();
}

void PauseBoard::writeFlags() {
    std::string text;
    // One character a flag in index order, so {1, 0, 1, 1, 1} is stored as "10111", the form
    // loadGet reads back.
    for (int32_t flag : setArr) text += flag != 0 ? '1' : '0';
    LoadManager::getInstance().writeText(text, SETTINGS_FILE);
}

void PauseBoard::updateData() {
    setArr.clear();
}

void PauseBoard::init() {
    // A second init while the board is in use must not touch the timer or start another load.
    if (initState != NO_INIT) return;
    // A guard left from an earlier closing would clear the pause flag under this board.
    platform::timers::cancel(guardTimer_);
    guardTimer_ = 0;
    BasePopBoard::init();
}

void PauseBoard::toInit() {
    id = PAUSE_ID;
    closedByButton_ = false;
    addMaskBG(MASK_LAYER);
    // The group is kept as a member so that onDispose can end a load that is still running.
    group_ = LoadFilesGroup::startFor(*this, &PauseBoard::onLoaded, FILES);
}

void PauseBoard::onLoaded(const Ref<LoadFile>& result) {
    // The pictures may arrive after the board was closed, or when it is already shown; then
    // nothing is built, but overLoadFile still gets the result.
    if (isOpen() && !initLoadFinished && showState == SHOW_NO) build(result);
    overLoadFile(result);
}

void PauseBoard::build(const Ref<LoadFile>& result) {
    // Read again at each showing, so that the switches start from the stored flags, including
    // changes made through setSound.
    loadGet();
    // The background picture gives the board its size; the frame and the buttons are the kit's, as on every board.
    const Ref<GTexture> back = result->result<GTexture>(BACKGROUND);
    // Without the picture the size is 0 by 0, and the position set below puts the board's origin
    // on the screen's half point.
    const double w = back && back->texture ? back->texture->width() : 0;
    const double h = back && back->texture ? back->texture->height() : 0;
    parts_.push_back(keep(kit::boardFrame(*this, w, h, "", false).page));
    giveUpBtn_ = keep(kit::button("放弃战斗", "F121", BUTTON_W, BUTTON_H));
    kit::place(*this, giveUpBtn_, GIVE_UP_X, BUTTON_Y);
    resumeBtn_ = keep(kit::button("继续战斗", "F121", BUTTON_W, BUTTON_H));
    kit::place(*this, resumeBtn_, RESUME_X, BUTTON_Y);
    for (int i = 0; i < 4; ++i) {
        Ref<GSelectButton> toggle = keep(CorePool::getInstance().getInstanceFromPool<GSelectButton>());
        // The board flips the flag itself, so that the file and the look never disagree.
        toggle->isOpenHandler = false;
        // A flag the file does not hold shows as off, in line with getSound.
        toggle->isSelected = i < static_cast<int>(setArr.size()) && setArr[static_cast<size_t>(i)] == 1;
        toggle->initByGTexture(result->result<GTexture>(SWITCH));
        toggle->setPosition(SWITCH_POS[i][0], SWITCH_POS[i][1]);
        addChild(toggle);
        switches_[static_cast<size_t>(i)] = toggle;
        Ref<GTextField> name = kit::textAt(*this, "F614", SWITCH_NAMES[i], 0, 0);
        // Right-aligned to the switch: for the one at x 470, a name 48 wide starts at 470 - 12 -
        // 48 = 410. The width is known only once the text exists, hence the first placing at 0, 0.
        name->setPosition(SWITCH_POS[i][0] - NAME_GAP - name->width(),
                          SWITCH_POS[i][1] + (toggle->h - name->height()) / 2);
        labels_.push_back(keep(name));
    }
    // Centres the board: half its size is taken from the screen's half size, so a board 600 wide
    // starts 300 left of the middle.
    setPosition(AppConfig::AppHALFW - w / 2, AppConfig::AppHALFH - h / 2);
    addToLayer(SCENE_LAYER);
    show(false);
}

void PauseBoard::showOverHandler() {
    kit::onTap(*giveUpBtn_, [this] { tapGiveUp(); });
    kit::onTap(*resumeBtn_, [this] { tapResume(); });
    // The index is captured by value, because the loop variable is gone when a tap comes.
    for (int i = 0; i < 4; ++i) kit::onTap(*switches_[static_cast<size_t>(i)], [this, i] { tapSwitch(i); });
    initLoadOver();
}

void PauseBoard::tapSwitch(int index) {
    // Only flags 0 to 3 have a switch, so the chat flag cannot be changed from here.
    if (!initLoadFinished || index < 0 || index > 3) return;
    flip(index);
}

void PauseBoard::flip(int index) {
    // A short settings text leaves fewer than five flags; the array is widened first, since the
    // messages below read the effects and chat flags too.
    if (setArr.size() <= static_cast<size_t>(FLAG_CHAT)) setArr.resize(FLAG_CHAT + 1, 0);
    const auto at = static_cast<size_t>(index);
    const int32_t value = setArr[at] == 1 ? 0 : 1;
    setArr[at] = value;
    switches_[at]->setCurSelected(value == 1);
    // Saved for each switch. Shake and skill animations need no more than this here, while music
    // and effects are also passed on to the sound manager, the options state and the task handler.
    writeFlags();
    if (index == FLAG_MUSIC) {
        OptionsTips::selectSound = value == 1;
        SoundManager::getInstance().setBackGround(value == 1);
        // sendOption takes music, effects and chat in this order, all three each time, though only
        // one has changed.
        TaskHandler::getInstance().sendOption(value, setArr[FLAG_EFFECTS], setArr[FLAG_CHAT]);
    } else if (index == FLAG_EFFECTS) {
        SoundManager::getInstance().setEffect(value == 1);
        OptionsTips::selectSoundEffect = value == 1;
        TaskHandler::getInstance().sendOption(setArr[FLAG_MUSIC], value, setArr[FLAG_CHAT]);
    }
}

void PauseBoard::hideOverHandler(int code) {
    FightView& fight = FightView::getInstance();
    closedByButton_ = true;
    // The fight is resumed for either button, and before exitFight when the player gives up.
    fight.unPauseFight();
    if (code == CODE_GIVE_UP) fight.exitFight();
}

void PauseBoard::onDispose() {
    // Copied before the reset, as the guard is started only at the end; the reset keeps a later
    // closing without a button from starting one.
    const bool closed = closedByButton_;
    closedByButton_ = false;
    if (group_) group_->dispose();
    group_ = nullptr;
    giveUpBtn_ = resumeBtn_ = nullptr;
    switches_ = {};
    labels_.clear();
    parts_.clear();
    BasePopBoard::onDispose();
    if (closed) {
        platform::timers::cancel(guardTimer_);
        // Until this fires isPauseBtn_ is left as it was, so the tap that closed the board does
        // not also act on the battlefield.
        guardTimer_ = platform::timers::after(TAP_GUARD_MS, [] { FightView::getInstance().isPauseBtn_ = false; });
    }
}
