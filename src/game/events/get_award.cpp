/*
 * Runs the online-reward countdown and draws its icon, and also holds the methods of the seven-day
 * icon. TIMES and allFTimeIndex are static, so the countdown doesn't depend on an icon being
 * there: loadTimes starts it, updateTimes lowers it, and an icon's update just reads it. Both
 * icons load their pictures first and add their children when these arrive.
 */
#include "game/events/get_award.h"

#include "framework/config/app_config.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/util.h"
#include "game/events/open_specially.h"
#include "game/home/home_view.h"
#include "game/home/player_record.h"
#include "platform/numbers.h"

namespace {
const std::string PLATE = "ui/game/icons/icon25.png";
const std::string AWARD = "ui/game/icons/icon56.png";
const std::string CLAIM = "ui/game/icons/icon57.png";
const std::string HIGHLIGHT = "ui/game/icons/icon58.png";
const std::string SEVEN_DAY = "ui/game/icons/icon81.png";
constexpr double HIGHLIGHT_OFFSET = 18, PLATE_GAP = 5, CLAIM_SHIFT = 10;
}  // namespace

// TIMES stops at 0. A sum of exactly 1500 does not yet count as a second; it takes the next frame
// to pass it.
void GetAward::updateTimes() {
    if (TIMES <= 0) return;
    allFTimeIndex += AppConfig::curMillTime;
    // The sum starts again from 0, not from the excess: 61 counted frames make a second.
    if (allFTimeIndex > MS_PER_SECOND_SUM) {
        allFTimeIndex = 0;
        TIMES -= 1;
    }
}

// A received "90.7" starts 90 seconds. The flag is lowered in either case, so a time that came
// during a running countdown isn't picked up later.
void GetAward::loadTimes(PlayerRecord& record) {
    if (record.awardTimeUnread && TIMES <= 0) {
        // Decimal seconds, the fraction dropped.
        TIMES = toInt32(parseDouble(record.awardTime.value_or("")));
        allFTimeIndex = 0;
    }
    record.awardTimeUnread = false;
}

void GetAward::resetTimes() {
    TIMES = 0;
    allFTimeIndex = 0;
}

void GetAward::init() {
    pictures_.load({PLATE, AWARD, CLAIM, HIGHLIGHT}, "", [this] { build(); });
}

void GetAward::build() {
    award_ = pictures_.image(AWARD, true);
    addChild(award_);
    highlight_ = pictures_.image(HIGHLIGHT);
    highlight_->setPosition(-HIGHLIGHT_OFFSET, -HIGHLIGHT_OFFSET);
    addChild(highlight_);
    plate_ = pictures_.image(PLATE);
    // An award 80 wide with a plate 100 wide puts the plate at x = -10 and the claim picture at 0.
    plate_->setPosition((award_->width() - plate_->width()) / 2, award_->height() + PLATE_GAP);
    addChild(plate_);
    timeText_ = kit::text("F35", Util::formatDate3(TIMES));
    addChild(timeText_);
    claim_ = pictures_.image(CLAIM, true);
    claim_->setPosition(plate_->x() + CLAIM_SHIFT, plate_->y());
    addChild(claim_);
    showState();
}

bool GetAward::claimable() const {
    return TIMES <= 0;
}

void GetAward::showState() {
    const bool ready = claimable();
    claim_->setVisible(ready);
    highlight_->setVisible(ready);
    plate_->setVisible(!ready);
    timeText_->setVisible(!ready);
    if (!ready) {
        timeText_->setText(Util::formatDate3(TIMES));
        timeText_->setPosition(plate_->x() + (plate_->width() - timeText_->textWidth()) / 2, plate_->y());
    }
}

// Before the pictures are there, and after disposal, award_ is null and nothing is drawn.
void GetAward::update() {
    if (!award_) return;
    // Once claimable it stays so: a new countdown comes with a new icon.
    if (claim_->visible()) return;
    showState();
}

void GetAward::onDispose() {
    removeTouchListeners();
    pictures_.dispose();
    award_ = highlight_ = plate_ = claim_ = nullptr;
    timeText_ = nullptr;
    GSprite::onDispose();
}

void OpenSpecially::init() {
    pictures_.load({SEVEN_DAY}, "", [this] {
        addChild(pictures_.image(SEVEN_DAY, true));
        // The dot waits for the picture it stands on.
        HomeView::getInstance().setNewTaskRed();
    });
}

void OpenSpecially::onDispose() {
    removeTouchListeners();
    pictures_.dispose();
    GSprite::onDispose();
}
