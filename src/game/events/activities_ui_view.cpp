/*
 * Shows a full screen with a sideways row of cards: card 0 is the world boss, and card k stands
 * for entry k - 1 of obj.action. toInit loads two sets of pictures, and the second answer starts
 * build, which draws the cards from obj and from the world boss view's data. showOverHandler ties
 * the taps, and tapCard turns a card's index back into its entry and sends the request. update
 * moves the row and derives the arrows from its position, and onDispose releases the showing but
 * leaves obj as it is.
 */
#include "game/events/activities_ui_view.h"

#include <cmath>

#include "framework/config/app_config.h"
#include "framework/config/game_config.h"
#include "framework/net/loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/system_prompt.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_sprite.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/events/exercise_handler.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/world_boss/boss_fight_handler.h"
#include "game/world_boss/world_boss_view.h"

namespace {
const std::string CLOSE = "ui/game/icons/icon458.png";
const std::string DOUBLE = "ui/game/icons/icon93.png";
const std::string GO = "ui/game/icons/icon3_activities.png";
const std::string BOSS_CARD = "ui/game/icons/icon5_activities.png";
const std::string CARD = "ui/game/icons/icon4_activities.png";
const std::string OPEN_FRAME = "ui/game/icons/icon6_activities.png";
const std::string LOCKED_FRAME = "ui/game/icons/icon7_activities.png";
const std::string ARROW = "ui/game/icons/icon407_activities.png";

constexpr double PANEL_X = 20, PANEL_Y = 36, PANEL_W = 920, PANEL_H = 584;
// The row's window is centred on a screen 960 wide: (960 - 844) / 2 puts it at x 58.
constexpr double ROW_X = (960 - ActivitiesUIView::ROW_W) / 2, ROW_Y = 128, CARD_X = 9;
constexpr double PICTURE_Y = 18, NAME_Y = 180, COUNT_Y = 214, LINES_Y = 248, LINE_PITCH = 26, GO_FROM_BOTTOM = 18;
// Added to the sine's angle at each update, scaled by the elapsed time; at scale 1 a full pulse
// takes about 31 updates.
constexpr double PULSE_STEP = 0.2;

// The cards whose gate is tested when they are drawn.
constexpr int32_t GATES[] = {GameConfig::FUN_ACTION, GameConfig::FUN_ACTION2, GameConfig::FUN_ACTION3};
}  // namespace

ActivitiesUIView& ActivitiesUIView::getInstance() {
    static Ref<ActivitiesUIView> instance = makeRef<ActivitiesUIView>();
    return *instance;
}

// Splits the text at each '$' and keeps empty pieces: "A$B" gives two lines, "A$" gives "A" and an
// empty line, and an empty text gives one empty line.
std::vector<std::string> ActivitiesUIView::descriptionLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at = text.find('$'); at != std::string::npos; at = text.find('$', start)) {
        lines.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

bool ActivitiesUIView::cardOpen(size_t card) {
    // The gate goes by the card's place in the row, not by the entry's id: cards 1 to 3 use
    // GATES[0] to GATES[2]. The boss card and cards from 4 on are drawn open without a test.
    if (card == 0 || card > std::size(GATES)) return true;
    return TitleUI::getInstance().getModelOpen(GATES[card - 1]) == -1;
}

void ActivitiesUIView::toInit() {
    TitleUI::getInstance().showType(TitleUI::SHOW_TYPE3);
    LoadingUI::getInstance().show();
    // Reset before either load is started, so that both answers are counted.
    answers_ = 0;
    auto answered = [this] {
        // build needs pictures from both sets, so the first answer does nothing, whichever set it
        // is. A screen closed in the meantime is not built.
        if (++answers_ == 2 && stillBuilding()) build();
    };
    singles_.load({CLOSE, DOUBLE}, "", answered);
    pieces_.load({GO, BOSS_CARD, CARD, OPEN_FRAME, LOCKED_FRAME, ARROW}, ATLAS, answered);
}

void ActivitiesUIView::build() {
    container = makeRef<display::Container>();
    kit::panelBackground(*container, PANEL_X, PANEL_Y, PANEL_W, PANEL_H, false);
    Ref<GBitmap> ribbon = GBitmap::getGBitmap(Frames::getInstance().getTopTitleBG());
    ribbon->setTouchable(false);
    kit::place(*container, ribbon, (960 - ribbon->width()) / 2, PANEL_Y + 14);
    Ref<GTextField> title = kit::text("F61", "活动");
    kit::place(*container, title, (960 - title->textWidth()) / 2,
               ribbon->y() + (ribbon->height() - title->textHeight()) / 2);
    closeBtn_ = singles_.image(CLOSE, true);
    kit::place(*container, closeBtn_, PANEL_X + PANEL_W - closeBtn_->width() - 10, PANEL_Y + 10);

    row_ = keep(CorePool::getInstance().getInstanceFromPool<GSprite>());
    const WorldBossState& boss = WorldBossView::getInstance().data;
    // The boss card shows the attempts left, so 1 used of 3 reads "2/3". It is drawn open whatever
    // the player's level; tapCard tests the gate.
    buildCard(0, true, "世界BOSS", std::to_string(boss.maxNum - boss.curNum) + "/" + std::to_string(boss.maxNum),
              {"BOSS徽章、钻石"}, true, false);
    // The stated size is capped by the entries really held, and a negative one is raised to 0
    // before the cast would make it huge. A size of 5 with 3 entries draws 3 cards.
    const size_t shown = std::min<size_t>(static_cast<size_t>(std::max(obj.size, 0)), obj.action.size());
    for (size_t k = 1; k <= shown; ++k) {
        const ActivityEntry& a = obj.action[k - 1];
        const bool open = cardOpen(k);
        buildCard(k, open, a.name,
                  open ? std::to_string(a.canFightNum) + "/" + std::to_string(a.maxFightNum) : "暂未开启",
                  descriptionLines(a.descrip), false, obj.isDouble);
    }
    scroll_ = keep(CorePool::getInstance().getInstanceFromPool<ScrollHorizontal>());
    scroll_->init(row_, ROW_W, ROW_H, Scene::getInstance().layer[2] ? Scene::getInstance().layer[2]->stage() : nullptr);
    // Set after the last card, because rowWidth counts cards_: four cards give 4 * 288 = 1152.
    scroll_->setScrollContainerW(static_cast<int32_t>(rowWidth()));
    kit::place(*container, scroll_, ROW_X, ROW_Y);

    leftArrow_ = pieces_.image(ARROW, true);
    rightArrow_ = pieces_.image(ARROW, true);
    const double arrowY = ROW_Y + (ROW_H - leftArrow_->height()) / 2;
    kit::place(*container, leftArrow_, PANEL_X + 2, arrowY);
    // The right arrow is the left one mirrored.
    rightArrow_->setScaleX(-1);
    // Mirrored, it extends to the left of its x, so the place given is its right edge and no width
    // is subtracted.
    kit::place(*container, rightArrow_, PANEL_X + PANEL_W - 2, arrowY);
    leftArrow_->setVisible(false);
    Scene::getInstance().layer[2]->addChild(container);
    LoadingUI::getInstance().loadingComplete();
    toShow(AppConfig::AppW + AppConfig::App_RIGHT, 0, 0, 0);
}

// Draws one card and appends it to cards_. The taps use the position in cards_ as the card's
// index, so calls must come in index order from 0, without gaps.
void ActivitiesUIView::buildCard(size_t index, bool open, const std::string& name, const std::string& count,
                                 const std::vector<std::string>& lines, bool boss, bool showDouble) {
    Card card;
    const double x = CARD_X + static_cast<double>(index) * CARD_PITCH;
    card.frame = pieces_.image(open ? OPEN_FRAME : LOCKED_FRAME, true);
    // The frame's width is the base for centring everything else, so the frame is made first.
    // Being placed first, it also lies beneath the rest.
    const double w = card.frame->width();
    kit::place(*row_, card.frame, x, 0);
    card.picture = pieces_.image(boss ? BOSS_CARD : CARD);
    kit::place(*row_, card.picture, x + (w - card.picture->width()) / 2, PICTURE_Y);
    // Dark texts on the amber open frame, light ones on the slate locked frame.
    card.name = kit::text(open ? "F61" : "F16", name);
    kit::place(*row_, card.name, x + (w - card.name->textWidth()) / 2, NAME_Y);
    card.count = kit::text(open ? "F121" : "F681", count);
    kit::place(*row_, card.count, x + (w - card.count->textWidth()) / 2, COUNT_Y);
    for (size_t i = 0; i < lines.size(); ++i) {
        Ref<GTextField> line = kit::text(open ? "F134" : "F140", lines[i]);
        // Lines run down from 248 at a pitch of 26, so the third stands at 300.
        kit::place(*row_, line, x + (w - line->textWidth()) / 2, LINES_Y + LINE_PITCH * static_cast<double>(i));
        card.lines.push_back(line);
    }
    card.go = pieces_.image(GO, true);
    kit::place(*row_, card.go, x + (w - card.go->width()) / 2,
               card.frame->height() - card.go->height() - GO_FROM_BOTTOM);
    if (!open) card.go->setGray();  // greyed, not darkened: its word still reads
    if (showDouble) {
        card.doubleBadge = singles_.image(DOUBLE);
        kit::place(*row_, card.doubleBadge, x + w - card.doubleBadge->width() - 6, 6);
    }
    cards_.push_back(std::move(card));
}

void ActivitiesUIView::tapCard(size_t card) {
    // Dragging the row must not open the card under the finger.
    if (scroll_ && scroll_->isMoving()) return;
    if (card == 0) {
        // Here -1 means open; any other value is the level to name in the message, and no request
        // is sent.
        const int32_t level = TitleUI::getInstance().getModelOpen(GameConfig::FUN_WORLDBOSS);
        if (level != -1) {
            SystemPrompt::getInstance().addOneMessage(TitleUI::openLevelText(level));
            return;
        }
        BossFightHandler::getInstance().sendOpenWorldBossUI();
        return;
    }
    // The entry is looked up at the tap, not kept from the drawing, and updateData can have
    // emptied obj since then. Card k needs at least k entries.
    if (card > obj.action.size()) return;
    // A locked card asks all the same: the server decides.
    curSelectNpcID = obj.action[card - 1].id;
    ExerciseHandler::getInstance().sendNewActionPoint(curSelectNpcID);
}

void ActivitiesUIView::tapArrow(bool right) {
    // The scroll area stops a page one short of the row's end, and a page past the start springs back in update.
    if (!scroll_ || !row_) return;
    // The right arrow moves the content to the left: from x 0 it goes to -400.
    scroll_->setContentX(row_->x() + (right ? -ARROW_STEP : ARROW_STEP));
}

void ActivitiesUIView::tapClose() {
    HomeView::closeToHome();
}

void ActivitiesUIView::showOverHandler() {
    BaseView::showOverHandler();
    kit::onTap(*closeBtn_, [this] { tapClose(); });
    kit::onTap(*leftArrow_, [this] { tapArrow(false); });
    kit::onTap(*rightArrow_, [this] { tapArrow(true); });
    // The frame and the go button of a card do the same thing, so a tap on either reaches tapCard
    // with the same index.
    for (size_t i = 0; i < cards_.size(); ++i) {
        onListTap(*cards_[i].frame, [this, i] { tapCard(i); });
        onListTap(*cards_[i].go, [this, i] { tapCard(i); });
    }
    initLoadOver();
}

void ActivitiesUIView::update() {
    BaseView::update();
    // Nothing exists to move until build has run. Once scroll_ is set, the row and both arrows are
    // there too.
    if (!scroll_) return;
    scroll_->update();
    pulse_ += PULSE_STEP * Scene::passTimeScale;
    // The arrows fade between 0.3 and 0.7 together.
    const double alpha = 0.5 + 0.2 * std::sin(pulse_);
    leftArrow_->setAlpha(alpha);
    rightArrow_->setAlpha(alpha);
    // Read after the scroll area's update, so that the arrows match the row's place in this frame.
    // At x 0 the row is at its start and the left arrow goes.
    leftArrow_->setVisible(row_->x() < 0);
    // A row no wider than the window has nothing to scroll: it sits at its right end wherever it rests.
    rightArrow_->setVisible(rowWidth() > ROW_W && row_->x() != ROW_W - rowWidth());
}

void ActivitiesUIView::onDispose() {
    singles_.dispose();
    pieces_.dispose();
    // Done while cards_ still holds the cards, as the reset below drops them. If the screen closes
    // before build, the loop has nothing to do.
    for (const Card& card : cards_) {
        card.frame->removeTouchListeners();
        card.go->removeTouchListeners();
    }
    // Resets the widgets, the answer count and the pulse; obj and curSelectNpcID lie outside this
    // base and keep their values.
    static_cast<ActivitiesShowing&>(*this) = {};
    BaseView::onDispose();
}
