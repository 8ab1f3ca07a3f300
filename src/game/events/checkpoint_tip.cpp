/*
 * Shows a board with one button per difficulty of an activity and sends the chosen one to the
 * server. setData opens it from obj, toInit loads two picture sets, and the second answer runs
 * build, which lays out and shows the board. showOverHandler then wires the taps, and onDispose
 * undoes all of it. buttons_ and locks_ run parallel to obj.point, and their shared index is what
 * a tap passes on.
 */
#include "game/events/checkpoint_tip.h"

#include "framework/config/app_config.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/g_text_field.h"
#include "game/events/activities_ui_view.h"
#include "game/events/exercise_handler.h"
#include "game/home/home_view.h"

namespace {
const std::string CLOSE = "ui/game/icons/icon458.png";
const std::string LOCK = "ui/game/icons/icon2_activities.png";

constexpr const char* OPEN_LABEL = "F135";
constexpr const char* LOCKED_LABEL = "F35";
constexpr double LINE_Y = 74, GRID_Y = 134, BOTTOM = 36, BUTTON_W = 160, BUTTON_H = 72;
constexpr double WELL_X = 20, WELL_TOP = 14, WELL_BOTTOM = 20;
}  // namespace

CheckpointTip& CheckpointTip::getInstance() {
    static Ref<CheckpointTip> instance = makeRef<CheckpointTip>();
    return *instance;
}

// With 2 attempts left of 5 the line ends in "2/5".
std::string CheckpointTip::attemptsLine(const DifficultyList& list) {
    return "今日剩余可挑战次数 " + std::to_string(list.canFightNum) + "/" + std::to_string(list.maxFightNum);
}

void CheckpointTip::setData() {
    if (initState != NO_INIT) return;
    init();
}

void CheckpointTip::toInit() {
    id = ACTIVITIES_ID;
    addMaskBG(3);
    answers_ = 0;
    auto answered = [this] {
        // The board may have been closed while its pictures were loading, so the second answer
        // builds only if it is still open.
        if (++answers_ == 2 && isOpen()) build();
    };
    singles_.load({CLOSE}, "", answered);
    // The activity screen under the picker keeps its atlas.
    pieces_.load({LOCK}, ActivitiesUIView::ATLAS, answered, false);
}

void CheckpointTip::build() {
    // A negative size becomes 0 before the cast, which would otherwise turn it into a huge count,
    // and the count never exceeds the entries present: size 5 with 4 entries gives 4.
    const size_t count = std::min<size_t>(static_cast<size_t>(std::max(obj.size, 0)), obj.point.size());
    // Rounds up to whole rows and keeps at least one: 4 difficulties need (4 + 2) / 3 = 2 rows, so
    // h is 134 + 200 + 36 = 370.
    const size_t rows = std::max<size_t>(1, (count + PER_ROW - 1) / PER_ROW);
    const double h = GRID_Y + static_cast<double>(rows) * BUTTON_PITCH_Y + BOTTOM;
    closeBtn_ = kit::boardFrame(*this, W, h, obj.ActionName, true, singles_.get(CLOSE)).closeBtn;
    // The attempts line and the difficulties are light letters: they stand in the dark well.
    kit::listWell(*this, WELL_X, LINE_Y - WELL_TOP, W - 2 * WELL_X, h - LINE_Y + WELL_TOP - WELL_BOTTOM);
    Ref<GTextField> line = kit::text("F139", attemptsLine(obj));
    kit::place(*this, line, (W - line->textWidth()) / 2, LINE_Y);

    const size_t inRow = std::min(count, PER_ROW);
    // Centres the grid by its widest row: two buttons start at (620 - 380) / 2 = 120, three or
    // more at 25. The fifth button, i = 4, falls in column 1 of row 1, at x 215 and y 234.
    const double gridX = (W - static_cast<double>(inRow) * BUTTON_PITCH_X) / 2;
    for (size_t i = 0; i < count; ++i) {
        const DifficultyEntry& d = obj.point[i];
        const double x = gridX + static_cast<double>(i % PER_ROW) * BUTTON_PITCH_X;
        const double y = GRID_Y + static_cast<double>(i / PER_ROW) * BUTTON_PITCH_Y;
        // The game's amber button with dark letters; a locked one dims its face and takes light letters, which read
        // on the dimmed amber where the dark ones fell to about 2:1.
        Ref<display::Container> btn = kit::button("难度" + std::to_string(d.id), OPEN_LABEL, BUTTON_W, BUTTON_H);
        kit::place(*this, btn, x + (BUTTON_PITCH_X - BUTTON_W) / 2, y);
        buttons_.push_back(btn);
        Ref<GBitmap> lock;
        if (!d.isOpen) {
            kit::setInert(*btn, true);
            // The label is expected as the button's second child; if that child is something else,
            // the format is left alone.
            if (auto* caption = dynamic_cast<GTextField*>(btn->childAt(1))) {
                caption->setTextFormat(AppConfig::getAppLanFormat().get(LOCKED_LABEL));
            }
            lock = pieces_.image(LOCK, true);
            // Over the button's left end, clear of its label.
            kit::place(*this, lock, btn->x() + 8, btn->y() + (btn->height() - lock->height()) / 2);
        }
        // Pushed for open difficulties too, as null, so that locks_[i] always goes with
        // buttons_[i].
        locks_.push_back(lock);
    }
    setPosition(AppConfig::AppHALFW - W / 2, AppConfig::AppHALFH - h / 2);
    addToLayer(3);
    show();
}

void CheckpointTip::tapDifficulty(size_t index) {
    // obj can be replaced or emptied while the buttons stand, so the index is checked against the
    // present list.
    if (index >= obj.point.size()) return;
    // A locked difficulty asks as an open one does.
    ExerciseHandler::getInstance().sendNewActionAwards(obj.id, obj.point[index].id);
}

void CheckpointTip::showOverHandler() {
    kit::onTap(*closeBtn_, [this] { hide(); });
    for (size_t i = 0; i < buttons_.size(); ++i) {
        kit::onTap(*buttons_[i], [this, i] { tapDifficulty(i); });
        // The lock lies on top of the button, so it gets the same handler and a tap on it counts
        // for the same difficulty.
        if (locks_[i]) kit::onTap(*locks_[i], [this, i] { tapDifficulty(i); });
    }
    initLoadOver();
    HomeView::getInstance().isMoving = false;
}

void CheckpointTip::onDispose() {
    singles_.dispose();
    pieces_.dispose();
    // The board can close before build has run, and then there is no close button and both lists
    // are empty.
    if (closeBtn_) closeBtn_->removeTouchListeners();
    for (const Ref<display::Container>& btn : buttons_) btn->removeTouchListeners();
    for (const Ref<GBitmap>& lock : locks_) {
        if (lock) lock->removeTouchListeners();
    }
    // Resets just the CheckpointShowing part, including the answer count. It has to follow the
    // loops above, which need the references it drops.
    static_cast<CheckpointShowing&>(*this) = {};
    removeChildren();
    HomeView::getInstance().isMoving = true;
    BasePopBoard::onDispose();
}
