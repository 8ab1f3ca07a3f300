/*
 * Draws one row of the personal achievements and turns its touches into a claim, a jump to the
 * linked feature or a hint. The screen sets position and data, adds the row and calls init();
 * build() then runs once the pictures are there. Every touch handler first asks the list's scroll
 * controller whether it is moving, so dragging the list triggers nothing. On disposal the row
 * clears its entry, listeners and pointers, because the same object is used again for another
 * achievement.
 */
#include "game/ranking/person_ach_element.h"

#include "framework/screens/board_kit.h"
#include "framework/screens/system_prompt.h"
#include "framework/widgets/scroll_controller.h"
#include "game/ranking/achievement_ui.h"
#include "game/shop/shop_parts.h"
#include "game/tasks/task_go_to.h"
#include "game/tasks/task_handler.h"

namespace {
const std::string ROW = "ui/game/icons/icon459_achieve.png";
const std::string GOLD = "ui/game/icons/icon602_achieve.png";
const std::string DIAMOND = "ui/game/icons/icon460_achieve.png";
const std::string ENERGY = "ui/game/icons/icon474_achieve.png";
const std::string EXP = "ui/game/icons/icon50_achieve.png";
const std::string CLAIM = "ui/game/icons/icon609_achieve.png";
const std::string GO = "ui/game/icons/icon27_achieve.png";
constexpr double ICON_SIDE = 80, TEXT_X = 108, BUTTON_RIGHT = 20, ITEM_ICON = 87;
}  // namespace

// A member of AchievementUI defined here, next to the paths it lists: the screen loads exactly
// what the rows draw. The vector is made on the first call and lives on, so the returned reference
// stays valid.
const std::vector<std::string>& AchievementUI::rowPictures() {
    static const std::vector<std::string> urls{ROW, GOLD, DIAMOND, ENERGY, EXP, CLAIM, GO};
    return urls;
}

// Keeps a copy of the entry, so a replaced list doesn't affect a row that is still up. The scroll
// controller is only borrowed; it must outlive the row's use, and null counts as not moving.
void PersonAchElement::setData(const Achievement& entry, ScrollController* scroll) {
    entry_ = entry;
    scroll_ = scroll;
}

void PersonAchElement::init() {
    // The screen has these in the cache already; the atlas stays with the screen.
    pictures_.load(
        AchievementUI::rowPictures(), AchievementUI::ATLAS, [this] { build(); }, false);
}

bool PersonAchElement::moving() const {
    return scroll_ && scroll_->isMoving();
}

void PersonAchElement::pressed(bool on) {
    // Shrinks the row from 602 by 104 to 590 by 98, a drop of 12 and 6, whatever the row holds.
    setScaleX(on ? 590.0 / ROW_W : 1);
    setScaleY(on ? 98.0 / ROW_H : 1);
}

void PersonAchElement::build() {
    // Taken before anything else, since the end of build() replaces the position with that of the
    // centre.
    const double homeX = x(), homeY = y();
    back_ = pictures_.image(ROW, true);
    kit::place(*this, back_, 0, 0);
    // The background listens to raw touches and not just taps, because it has to show the press as
    // well.
    back_->addTouchListener([this](display::TouchEvent& touch) { touchBackground(touch.phase); });

    Ref<GBitmap> face = shop_parts::icon(entry_.imageId, ICON_SIDE);
    kit::place(*this, face, 12, (ROW_H - ICON_SIDE) / 2);
    kit::place(*this, kit::text("F644", entry_.name), TEXT_X, 10);
    kit::place(*this, kit::text("F659", entry_.content, 330), TEXT_X, 40);
    // x runs along the award line: each place() call returns where the next piece starts, with the
    // last argument as the gap.
    double x = kit::place(*this, kit::text("F653", "奖励:"), TEXT_X, 72, 6);

    if (entry_.isFinish) {
        claimBtn_ = pictures_.image(CLAIM, true);
        kit::place(*this, claimBtn_, ROW_W - claimBtn_->width() - BUTTON_RIGHT, (ROW_H - claimBtn_->height()) / 2);
        onListTap(*claimBtn_, [this] { tapClaim(); });
    } else {
        Ref<GTextField> progress = kit::text("F661", entry_.progress);
        kit::place(*this, progress, ROW_W - progress->textWidth() - BUTTON_RIGHT - 20, 10);
        // -1 means that the achievement leads to no feature, so the row shows only its progress.
        if (entry_.achSkipTask != -1) {
            goBtn_ = pictures_.image(GO, true);
            kit::place(*this, goBtn_, ROW_W - goBtn_->width() - BUTTON_RIGHT, 44);
            onListTap(*goBtn_, [this] { tapGo(); });
        }
    }

    // The line is drawn for one to three awards; with four or more it stays at the heading alone.
    if (!entry_.Award.empty() && entry_.Award.size() <= 3) {
        for (const TaskAward& award : entry_.Award) {
            Ref<GBitmap> picture;
            switch (award.awardType) {
                case AchievementUI::TYPE_AWARD_MATERIAL:
                case AchievementUI::TYPE_AWARD_PET:
                    // A hero award that names no hero has neither picture nor count.
                    if (award.awardType == AchievementUI::TYPE_AWARD_PET && !award.value) break;
                    picture = shop_parts::icon(award.imageId, ITEM_ICON);
                    // Scales the 87 icon by 29 / 87, a third, to the height of the award line.
                    picture->setScale(AWARD_SIDE / ITEM_ICON);
                    break;
                case AchievementUI::TYPE_AWARD_GOLD:
                    picture = pictures_.image(GOLD);
                    break;
                case AchievementUI::TYPE_AWARD_DIAMOND:
                    picture = pictures_.image(DIAMOND);
                    break;
                case AchievementUI::TYPE_AWARD_POWER:
                    picture = pictures_.image(ENERGY);
                    break;
                case AchievementUI::TYPE_AWARD_EXP:
                    picture = pictures_.image(EXP);
                    break;
                // An unknown type gets no picture, but its count is still written if it has one.
                default:
                    break;
            }
            if (picture) {
                x = kit::place(*this, picture, x, 68, 2);
                ++awardPictures_;
            }
            // Tests whether a value is present, not whether it is zero: a value of 0 is written as
            // ×0, and an award without one shows its picture only.
            if (award.value) {
                x = kit::place(*this, kit::text("F653", "×" + std::to_string(*award.value)), x, 72, AWARD_GAP);
                ++awardCounts_;
            }
        }
    }
    // Scale about the centre and stay in place.
    setPivot(ROW_W / 2, ROW_H / 2);
    // With the pivot at (301, 52) the position names the row's centre. The second row, home at (0,
    // 112), moves to (301, 164), and its top left corner stays where it was.
    setPosition(homeX + ROW_W / 2, homeY + ROW_H / 2);
    built_ = true;
}

void PersonAchElement::touchBackground(display::TouchPhase phase) {
    // Checked for every phase: once the list starts to move, the pressed look is undone and the
    // touch's end claims nothing.
    if (moving()) return pressed(false);
    if (phase == display::TouchPhase::Began) return pressed(true);
    if (phase != display::TouchPhase::Ended) return;
    pressed(false);
    // On a finished row the whole background works like the claim button; otherwise a message says
    // that it isn't finished yet.
    if (entry_.isFinish) return tapClaim();
    SystemPrompt::getInstance().addOneMessage("尚未完成该成就", 1, false);
}

void PersonAchElement::tapClaim() {
    // Checks again for itself, since both the button and the background lead here. The row isn't
    // changed by the claim; it is redrawn when a new list comes.
    if (moving() || !entry_.isFinish) return;
    TaskHandler::getInstance().sendJuQingFinish(entry_.id);
}

void PersonAchElement::tapGo() {
    if (moving() || entry_.isFinish || entry_.achSkipTask == -1) return;
    taskGoTo(GoToCaller::Achievement, entry_.achSkipTask, entry_.achSkipStage);
}

void PersonAchElement::onDispose() {
    // The listeners capture this row, so they are removed while the references are still there; a
    // button that was not built is null.
    if (back_) back_->removeTouchListeners();
    if (claimBtn_) claimBtn_->removeTouchListeners();
    if (goBtn_) goBtn_->removeTouchListeners();
    pictures_.dispose();
    back_ = claimBtn_ = goBtn_ = nullptr;
    entry_ = Achievement{};
    scroll_ = nullptr;
    awardPictures_ = awardCounts_ = 0;
    built_ = false;
    GSprite::onDispose();
}
