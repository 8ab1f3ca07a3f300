// The events over a real connection: the server's announcements, the daily sign-in, an activity stage from its card
// to the way back after the fight, and the home screen's online-reward and seven-day icons.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "display/stage.h"
#include "framework/config/game_config.h"
#include "framework/net/command_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/scroll_controller.h"
#include "game/campaign/talk_ui2.h"
#include "game/events/action_ui.h"
#include "game/events/activities_ui_view.h"
#include "game/events/checkpoint_tip.h"
#include "game/events/exercise_handler.h"
#include "game/events/get_award.h"
#include "game/events/open_specially.h"
#include "game/events/qian_dao_tip.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_counts_manager.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/screen/fight_account_view.h"
#include "game/fight/screen/fight_view.h"
#include "game/tasks/new_task.h"
#include "home/home_journey.h"
#include "platform/bitmap.h"
#include "sandbox/modules.h"
#include "support/scene_texts.h"
#include "support/test_access.h"

namespace {

using C = CommandConfig;
using ::testing::Contains;
// That is 9600 frames, the limit for the wait on a fight's result. The fight is played to its end
// on screen before the client sends it, so it needs far more room than a wait for a board.
constexpr int FIGHT_FRAMES = 40 * 240;

// Adds to the home journey the gestures and the one text check that several event tests share. The
// tests drive the real screens by touch, read what the client sent, and change the sandbox's state
// to choose what the server answers.
class EventsJourney : public HomeJourney {
  protected:
    // The pointer is taken once, when the call is made, and is not looked up again while waiting.
    // Callers therefore wait for the board to finish loading before they fetch a node from it.
    void tapOn(const display::Node* node, const std::string& what) {
        until([node] { return node != nullptr; }, what);
        tapNode(node, what);
    }
    // A finger put on the node, moved down by dy points and lifted there.
    void drag(const display::Node& node, double dy) {
        const display::Rect box = node.boundsIn(nullptr);
        display::Point p{box.x + box.width / 2, box.y + box.height / 2};
        stage().touch(display::TouchPhase::Began, p);
        frame();
        // The distance is split into six moves with a frame after each, so the list sees a moving
        // finger and not one jump. A drag of 150 goes down 25 points at a time.
        for (int i = 0; i < 6; ++i) {
            p.y += dy / 6;
            stage().touch(display::TouchPhase::Moved, p);
            frame();
        }
        stage().touch(display::TouchPhase::Ended, p);
        frame();
    }
    // The rewards' caption of the announcement board, over the entry's rewards or an empty list.
    static bool captionShown() { return ::testing::Value(textsUnder(ActionUI::getInstance()), Contains("活动奖励")); }
};

TEST_F(EventsJourney, APushedAnnouncementListOpensTheBoardAndItsGoButtonLeadsToTheTasks) {
    loginAs("veteran");
    ActionUI& board = ActionUI::getInstance();
    // The client asks for nothing here: the board opens because the server pushes its list.
    sandbox::pushAnnouncements(server(), "veteran");
    until([&] { return board.initLoadFinished; }, "the announcement board");
    EXPECT_TRUE(shows("公告"));
    EXPECT_TRUE(shows("每日零点刷新"));
    EXPECT_EQ(board.curSelectIndex, 0);
    EXPECT_EQ(TestAccess::awardIcons(board), 3u);
    EXPECT_TRUE(TestAccess::goShown(board)) << "the daily tasks are a target";
    EXPECT_TRUE(captionShown());
    EXPECT_EQ(TestAccess::list(board), nullptr) << "three entries stand in a fixed column";
    // The half point of tolerance covers rounding of the text's bounds. Each count must stay
    // inside its plate on both sides, and each plate must not pass the right edge of its icon.
    for (size_t i = 0; i < TestAccess::awardIcons(board); ++i) {
        const display::Rect plate = TestAccess::countPlate(board, i)->boundsIn(nullptr);
        const display::Rect count = TestAccess::countText(board, i)->boundsIn(nullptr);
        EXPECT_LE(count.x + count.width, plate.x + plate.width + 0.5) << "count " << i << " ends on its plate";
        EXPECT_GE(count.x, plate.x) << i;
        const display::Rect icon = TestAccess::awardIcon(board, i)->boundsIn(nullptr);
        EXPECT_LE(plate.x + plate.width, icon.x + icon.width + 0.5) << "plate " << i << " ends on its icon";
    }
    EXPECT_TRUE(TestAccess::boxShown(board, 2)) << "the reward box holds the rewards";
    shot("events_announcements");

    // An entry with no target and no rewards: no go button, no caption.
    tapNode(TestAccess::entryPlate(board, 2), "the third entry");
    EXPECT_EQ(board.curSelectIndex, 2);
    EXPECT_FALSE(TestAccess::goShown(board));
    EXPECT_FALSE(captionShown());
    EXPECT_FALSE(TestAccess::boxShown(board, 2)) << "no empty reward box";
    EXPECT_TRUE(TestAccess::boxShown(board, 0) && TestAccess::boxShown(board, 1));
    EXPECT_TRUE(shows("欢迎来到末路行者！"));
    shot("events_announcement_plain");

    // A list that arrives while the board is open is drawn again from its first entry.
    std::vector<sandbox::AnnouncementState>& list = sandbox::eventsState("veteran").announcements;
    // The list grows from three entries to eight, too many for the fixed column, so the board has
    // to build its scrolling list.
    for (int i = 4; i <= 8; ++i) {
        list.push_back({.id = i, .name = "活动" + std::to_string(i), .desp = "说明", .toType = 3, .awards = {}});
    }
    // The first entry had three rewards and gets six more, nine in all. That is above the five
    // that are centred, so the first icon must stand at 0.
    for (int i = 0; i < 6; ++i) list[0].awards.push_back(list[1].awards.front());
    sandbox::pushAnnouncements(server(), "veteran");
    // The board was already loaded, so initLoadFinished could still be true from the first list.
    // The scrolling list exists only after the redraw, which makes it the mark to wait for.
    until([&] { return TestAccess::list(board) != nullptr; }, "the longer list");
    EXPECT_EQ(board.curSelectIndex, 0);
    EXPECT_EQ(TestAccess::awardIcons(board), 9u);
    EXPECT_DOUBLE_EQ(TestAccess::awardIcon(board, 0)->x(), 0) << "a long reward row starts at the strip's left edge";
    shot("events_announcements_long");

    tapNode(TestAccess::goButton(board), "the go button");
    untilSent(C::TYPE_ACHIEVE, C::C_VIEW_EVERY_TASK);
    until([&] { return !board.initLoadFinished; }, "the board closes");
}

TEST_F(EventsJourney, ALockedGoTargetToastsItsLevelAndTheBoardStays) {
    // Level 10 is below the 20 that the second entry's target asks for, so the go button is there
    // but must refuse.
    loginAs("veteran", [](sandbox::PlayerState& p) { p.level = 10; });
    ActionUI& board = ActionUI::getInstance();
    sandbox::pushAnnouncements(server(), "veteran");
    until([&] { return board.initLoadFinished; }, "the announcement board");
    tapNode(TestAccess::entryPlate(board, 1), "the world boss entry");
    tapNode(TestAccess::goButton(board), "the go button");
    until([this] { return shows("20级开启"); }, "the level toast");
    EXPECT_TRUE(board.initLoadFinished);
    EXPECT_EQ(board.curSelectIndex, 1);
    tapNode(TestAccess::closeButton(board), "the close button");
    // Closing also puts the selection back from 1 to 0. Otherwise the next list would open on the
    // entry that was chosen last.
    until([&] { return board.initState == BasePopBoard::NO_INIT; }, "the board closes");
    EXPECT_EQ(board.curSelectIndex, 0);
    // The next list opens it again on its first entry.
    sandbox::pushAnnouncements(server(), "veteran");
    until([&] { return board.initLoadFinished; }, "the board again");
    EXPECT_EQ(board.curSelectIndex, 0);
    EXPECT_TRUE(shows("每日零点刷新"));

    // An empty list opens the frame with no entry and no go button; the rewards' caption stands over its box alone.
    waitMs(300);
    tapNode(TestAccess::closeButton(board), "the close button");
    until([&] { return board.initState == BasePopBoard::NO_INIT; }, "the board closes");
    // The caption behaves differently here than for a chosen entry without rewards, which hides
    // both the caption and its box. With no entry at all the box at index 2 stays with its
    // caption, and the boxes at 0 and 1 are gone.
    sandbox::eventsState("veteran").announcements.clear();
    sandbox::pushAnnouncements(server(), "veteran");
    until([&] { return board.initLoadFinished; }, "the empty board");
    EXPECT_EQ(TestAccess::entryPlate(board, 0), nullptr);
    EXPECT_TRUE(captionShown());
    EXPECT_FALSE(TestAccess::goShown(board));
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(TestAccess::boxShown(board, i), i == 2) << "box " << i;
    shot("events_announcements_empty");
}

TEST_F(EventsJourney, SignInClaimsTodayTheRowGoesAndThePushClearsTheDot) {
    loginAs("veteran");
    EXPECT_TRUE(TestAccess::dotShown(bar(), TitleUI::Button::SignIn));
    tapButton(TitleUI::Button::SignIn, "the sign-in button");
    untilSent(C::TYPE_ACTION, C::CMD_ACTION_VIEW_REGIST_AWARD);
    QianDaoTip& board = QianDaoTip::getInstance();
    until([&] { return board.initLoadFinished; }, "the sign-in board");
    EXPECT_EQ(TestAccess::shownRows(board), 7u);
    EXPECT_EQ(TestAccess::rowTop(board, 0), 0);
    // Rows stand 118 apart, so the seventh starts at 708. The marker sits 12 below the top of the
    // row after today's: 118 + 12 = 130.
    EXPECT_EQ(TestAccess::rowTop(board, 6), 6 * 118);
    EXPECT_DOUBLE_EQ(TestAccess::markerTop(board), 118 + 12);
    EXPECT_EQ(TestAccess::dragHeight(board), 830);
    EXPECT_TRUE(shows("次日登录"));
    EXPECT_TRUE(shows("1000"));
    EXPECT_FALSE(shows("7000")) << "the seventh day lies below the visible list";
    // The page holds the list with the frame's margins: no empty band under the ribbon and the close, none under it.
    const display::Rect page = board.childAt(0)->boundsIn(&board);
    // Both margins are measured in the board's own coordinates, from the close button's bottom to
    // the list and from the list's end to the page's. At most 30 points are allowed for each, and
    // the page must still reach below the list.
    const double listTop = TestAccess::list(board)->y(), listBottom = listTop + QianDaoTip::LIST_H;
    EXPECT_LE(listTop - TestAccess::closeButton(board)->boundsIn(&board).bottom(), 30) << "a band above the list";
    EXPECT_LE(page.bottom() - listBottom, 30) << "a band below the list";
    EXPECT_GT(page.bottom(), listBottom);
    shot("events_sign_in");

    tapOn(TestAccess::claimButton(board), "the claim button");
    const sandbox::Request& claim = untilSent(C::TYPE_ACTION, C::CMD_ACTION_CHOOSE_REGIST_AWARD);
    // The request names the reward by its code, 101, and not by the day or the row's place in the
    // list.
    EXPECT_EQ(sandbox::FieldReader(claim.fields).i32(), 101);
    // A claim made on the open board removes the row together with its button, so the pointer
    // becomes null. The rows below move up by 118, and the marker goes with them from 130 to 12.
    until([&] { return TestAccess::claimButton(board) == nullptr; }, "the claimed row goes");
    EXPECT_EQ(TestAccess::shownRows(board), 6u);
    EXPECT_EQ(TestAccess::rowTop(board, 1), 0) << "the next day moves up one pitch";
    EXPECT_DOUBLE_EQ(TestAccess::markerTop(board), 12);
    // The height was worked out for seven rows when the board was built, 130 + 7 * 100 = 830. The
    // claim does not work it out again; the reopened board below has six rows and gets 730.
    EXPECT_EQ(TestAccess::dragHeight(board), 830) << "a claim leaves the drag height";
    until([] { return !TestAccess::dotShown(bar(), TitleUI::Button::SignIn); }, "the pushed count clears the dot");
    shot("events_sign_in_claimed");

    tapNode(TestAccess::closeButton(board), "the close button");
    until([&] { return !board.initLoadFinished; }, "the board closes");
    tapButton(TitleUI::Button::SignIn, "the sign-in button again");
    until([&] { return board.initLoadFinished; }, "the claimed list");
    EXPECT_EQ(TestAccess::shownRows(board), 6u);
    // A list that arrives with today already claimed is built differently from a claim on the open
    // board. The button exists but is hidden, and the row has no position, so both checks are
    // needed to tell the two states apart.
    ASSERT_NE(TestAccess::claimButton(board), nullptr);
    EXPECT_FALSE(TestAccess::claimButton(board)->visible());
    EXPECT_EQ(TestAccess::rowTop(board, 0), std::nullopt);
    EXPECT_EQ(TestAccess::rowTop(board, 1), 0);
    EXPECT_EQ(TestAccess::dragHeight(board), 730);
    shot("events_sign_in_done");
}

TEST_F(EventsJourney, ADragBegunOnTheClaimButtonIsNoClaimAndLeavesTheListFree) {
    loginAs("veteran");
    tapButton(TitleUI::Button::SignIn, "the sign-in button");
    QianDaoTip& board = QianDaoTip::getInstance();
    until([&] { return board.initLoadFinished; }, "the sign-in board");
    ASSERT_NE(TestAccess::claimButton(board), nullptr);
    // Pulled down past the top of the list: the end of the touch must reach the list for it to spring back.
    drag(*TestAccess::claimButton(board), 150);
    // Both conditions matter: the offset can pass through 0 while the list is still moving, and a
    // list at rest may have stopped away from its top.
    until([&] { return !TestAccess::list(board)->isMoving() && TestAccess::list(board)->offset() == 0; },
          "the list springs back", 120);
    EXPECT_EQ(sent(C::TYPE_ACTION, C::CMD_ACTION_CHOOSE_REGIST_AWARD), 0);
    // A plain tap must still claim after the drag, which shows that the drag did not use the
    // button up.
    tapNode(TestAccess::claimButton(board), "the claim button");
    untilSent(C::TYPE_ACTION, C::CMD_ACTION_CHOOSE_REGIST_AWARD);
}

TEST_F(EventsJourney, ShortSignInListsStillOpenAndEveryListOpensTheBoardAfresh) {
    loginAs("veteran");
    QianDaoTip& board = QianDaoTip::getInstance();
    sandbox::EventsState& state = sandbox::eventsState("veteran");
    // The week is copied because state is a reference to the sandbox's own data, and the lists
    // below overwrite its days.
    const std::vector<sandbox::SignInDayState> week = state.days;
    // This helper suits a closed board, where initLoadFinished starts out false. Once the board is
    // open the flag may still be true from the list before, so the later steps wait for a change
    // in the rows or the button instead.
    auto ask = [&](const std::string& what) {
        ExerciseHandler::getInstance().SendQianDao();
        untilSent(C::TYPE_ACTION, C::CMD_ACTION_VIEW_REGIST_AWARD);
        until([&] { return board.initLoadFinished; }, what);
    };

    state.days = {week.front()};
    ask("a single day");
    EXPECT_EQ(TestAccess::shownRows(board), 1u);
    EXPECT_DOUBLE_EQ(TestAccess::markerTop(board), 118 + 12) << "the marker stands below the only row";
    EXPECT_EQ(TestAccess::dragHeight(board), 230);

    // A list while the board is shown replaces it at once.
    state.signedToday = true;
    ExerciseHandler::getInstance().SendQianDao();
    // The single row is claimed, so no row is left and the marker moves up to 12. The list itself
    // still holds a day, which is why the button exists and is merely hidden.
    until([&] { return TestAccess::shownRows(board) == 0 && board.initLoadFinished; }, "the claimed single day");
    EXPECT_DOUBLE_EQ(TestAccess::markerTop(board), 12);
    EXPECT_FALSE(TestAccess::claimButton(board)->visible());
    EXPECT_EQ(TestAccess::dragHeight(board), 130) << "the written height; the area counts it as its own 408";

    state.days.clear();
    ExerciseHandler::getInstance().SendQianDao();
    // A list without days builds no claim button at all. Waiting for the null pointer tells this
    // board from the one before, which also showed no rows but had a hidden button.
    until([&] { return board.initLoadFinished && TestAccess::claimButton(board) == nullptr; }, "an empty list");
    EXPECT_EQ(TestAccess::shownRows(board), 0u);
    EXPECT_FALSE(shows("次日登录"));
    EXPECT_TRUE(shows("暂无签到奖励"));
    shot("events_sign_in_empty");

    // Two-digit days are centred on the label as one-digit ones.
    state.signedToday = false;
    state.days = {week[0], week[1]};
    state.days[1].day = 12;
    ExerciseHandler::getInstance().SendQianDao();
    until([&] { return board.initLoadFinished && TestAccess::shownRows(board) == 2; }, "days 1 and 12");
    // The number's left edge is the centre, 46.5, less half its width. One digit takes off 10 and
    // gives 36.5; two digits take off 20 and give 26.5.
    EXPECT_DOUBLE_EQ(TestAccess::dayNumber(board, 0)->x() - TestAccess::dayLabel(board, 0)->x(), 46.5 - 10);
    EXPECT_DOUBLE_EQ(TestAccess::dayNumber(board, 1)->x() - TestAccess::dayLabel(board, 1)->x(), 46.5 - 20);
    // A claim reply for a code the list does not hold changes nothing.
    server().pushToAll(C::TYPE_ACTION, C::CMD_ACTION_CHOOSE_REGIST_AWARD, sandbox::FieldWriter().i32(999));
    frames(2);
    EXPECT_EQ(TestAccess::shownRows(board), 2u);
    EXPECT_NE(TestAccess::claimButton(board), nullptr);
}

TEST_F(EventsJourney, AnActivityStageFromItsCardToThePickerAgainAfterTheFight) {
    // Level 20: the world boss and the first activity are open, the second and third cards locked.
    loginAs("veteran", [](sandbox::PlayerState& p) { p.level = 20; });
    tapButton(TitleUI::Button::Activities, "the activity button");
    untilSent(C::TYPE_ACTION, C::CMD_ACTION_VIEW);
    ActivitiesUIView& view = ActivitiesUIView::getInstance();
    until([&] { return current(view) && view.initLoadFinished; }, "the activity screen");
    // The world boss takes card 0 and the three activities follow. An activity's card index
    // therefore equals its id in this test, which the requests checked below rely on.
    ASSERT_EQ(TestAccess::cards(view), 4u);
    EXPECT_EQ(TestAccess::countLine(view, 0), "3/3") << "the world boss attempts, as the boss's own view has them";
    EXPECT_EQ(TestAccess::countLine(view, 1), "3/3");
    EXPECT_EQ(TestAccess::countLine(view, 2), "暂未开启");
    EXPECT_EQ(TestAccess::descriptionLineCount(view, 1), 2u);
    EXPECT_EQ(TestAccess::descriptionLineCount(view, 3), 1u);
    EXPECT_FALSE(TestAccess::cardShowsDouble(view, 1));
    // The row stands at its start, so there is nothing to the left and only the right arrow is
    // offered.
    EXPECT_FALSE(TestAccess::leftArrowShown(view));
    EXPECT_TRUE(TestAccess::rightArrowShown(view));
    EXPECT_TRUE(shows("世界BOSS"));
    // A locked card's go button is greyed, not darkened: its word still reads.
    auto* lockedGo = dynamic_cast<GBitmap*>(TestAccess::goButton(view, 2));
    ASSERT_TRUE(lockedGo);
    EXPECT_EQ(lockedGo->color(), GBitmap::GRAY);
    shot("events_activities");

    // A locked card still asks for its difficulties.
    tapOn(TestAccess::goButton(view, 2), "the second activity's go button");
    const sandbox::Request& locked = untilSent(C::TYPE_ACTION, C::CMD_ACTION_VIEW_STAGE);
    EXPECT_EQ(sandbox::FieldReader(locked.fields).i32(), 2);
    CheckpointTip& picker = CheckpointTip::getInstance();
    until([&] { return picker.initLoadFinished; }, "the difficulty picker");
    EXPECT_TRUE(shows("今日剩余可挑战次数 2/2"));
    EXPECT_EQ(TestAccess::buttons(picker), 2u);
    EXPECT_EQ(TestAccess::lock(picker, 0), nullptr);
    EXPECT_NE(TestAccess::lock(picker, 1), nullptr);
    // Both difficulties are the game's amber buttons, the locked one dimmed, and both labels read on their faces.
    const platform::Bitmap frame = stage().shot();
    for (size_t i = 0; i < 2; ++i) {
        const display::Rect face = TestAccess::button(picker, i)->boundsIn(nullptr);
        // The sample lies 14 points in from the right edge at half height, away from the label in
        // the middle. The lowest byte of the pixel is red and the third is blue, and red has to
        // lead by more than 20.
        const uint32_t pixel =
            frame.at(static_cast<int>(face.right() - 14), static_cast<int>(face.y + face.height / 2));
        const int red = static_cast<int>(pixel & 0xFF), blue = static_cast<int>((pixel >> 16) & 0xFF);
        EXPECT_GT(red, blue + 20) << "difficulty " << i + 1 << "'s face is not amber";
        EXPECT_GE(contrastOf("难度" + std::to_string(i + 1)), 3.0) << "difficulty " << i + 1;
    }
    shot("events_difficulty_picker");
    // A locked difficulty, tapped on its lock, asks as an open one does.
    waitMs(300);
    tapNode(TestAccess::lock(picker, 1), "the lock of difficulty 2");
    // The request holds the activity first and the difficulty second. Both are 2 here, as the
    // second difficulty of the second activity was tapped.
    const sandbox::Request& lockedStage = untilSent(C::TYPE_ACTION, C::CMD_ACTION_AWARDS_VIEW);
    sandbox::FieldReader lockedIds(lockedStage.fields);
    EXPECT_EQ(lockedIds.i32(), 2);
    EXPECT_EQ(lockedIds.i32(), 2);
    until([] { return TalkUI2::getInstance().initLoadFinished; }, "its pre-fight panel");
    waitMs(300);
    tapNode(*TestAccess::closeButton(TalkUI2::getInstance()), "the panel's close button");
    until([] { return TalkUI2::getInstance().initState == BasePopBoard::NO_INIT; }, "the panel closes");
    tapNode(TestAccess::closeButton(picker), "the picker's close button");
    until([&] { return picker.initState == BasePopBoard::NO_INIT; }, "the picker closes");

    // The card's frame opens the picker as well as its go button does, and the activity's id is
    // kept in curSelectNpcID.
    tapOn(TestAccess::cardFrame(view, 1), "the first activity's card");
    until([&] { return picker.initLoadFinished; }, "its picker");
    EXPECT_EQ(ActivitiesUIView::curSelectNpcID, 1);
    tapNode(TestAccess::button(picker, 0), "difficulty 1");
    const sandbox::Request& awards = untilSent(C::TYPE_ACTION, C::CMD_ACTION_AWARDS_VIEW);
    sandbox::FieldReader ids(awards.fields);
    EXPECT_EQ(ids.i32(), 1);
    EXPECT_EQ(ids.i32(), 1);
    TalkUI2& panel = TalkUI2::getInstance();
    until([&] { return panel.initLoadFinished; }, "the pre-fight panel");
    EXPECT_THAT(textsUnder(panel), Contains("剩余挑战次数 3/3")) << "the activity's attempts, not the stage's";
    EXPECT_THAT(textsUnder(panel), Contains("限时尸潮（活动）"));
    EXPECT_FALSE(TestAccess::hasSweepPanel(panel));
    shot("events_stage_panel");

    waitMs(300);
    tapNode(TestAccess::fightButton(panel).get(), "the fight button");
    const sandbox::Request& fight = untilSent(C::TYPE_ACTION, C::CMD_ACTION_FIGHT);
    sandbox::FieldReader fightIds(fight.fields);
    EXPECT_EQ(fightIds.i32(), 1);
    EXPECT_EQ(fightIds.i32(), 1);
    FightView& screen = FightView::getInstance();
    until([&] { return current(screen) && screen.initLoadFinished; }, "the fight screen");
    EXPECT_EQ(picker.initState, BasePopBoard::NO_INIT) << "the set-up closes the picker";
    // An activity fight runs as an ordinary PVE fight, and duplicateModel set to EXERCISE marks it
    // as an activity's. The two ids must be kept on the screen, as the result and the way back
    // both need them.
    EXPECT_EQ(screen.isDuplicate, FightConfig::PVE);
    EXPECT_EQ(screen.duplicateModel, FightConfig::EXERCISE);
    EXPECT_EQ(screen.exerciseID, 1);
    EXPECT_EQ(screen.exercisePointID, 1);
    // The drops are spread over the monsters, so they are summed over the whole fight instead of
    // being looked for on one monster.
    size_t drops = 0;
    for (const auto& monster : FightCountsManager::getInstance().getPojos()) drops += monster->dropItems.size();
    EXPECT_EQ(drops, 2u) << "the ticket and the sword that difficulty 1 promises";

    // The fields are read in the order the client writes them: activity, difficulty, two bytes,
    // then the number of heroes. The fight is really played, so the two bytes are checked for
    // their range of 1 to 3 and not for one value.
    const sandbox::Request& result = untilSent(C::TYPE_ACTION, C::CMD_ACTION_FIGHT_AWARD, FIGHT_FRAMES);
    sandbox::FieldReader in(result.fields);
    EXPECT_EQ(in.i32(), 1);
    EXPECT_EQ(in.i32(), 1);
    const int code = in.i8();
    EXPECT_TRUE(code >= 1 && code <= 3) << code;
    const int grade = in.i8();
    EXPECT_TRUE(grade >= 1 && grade <= 3) << grade;
    EXPECT_EQ(in.i32(), 4) << "one statistics record per hero";
    FightAccountView& account = FightAccountView::getInstance();
    until([&] { return account.initLoadFinished; }, "the result screen");
    waitMs(1500);
    shot("events_fight_result");

    // Confirming the result asks for the activity list again and reopens the picker of the same
    // activity. The fresh answers carry the attempt that was used, so both the picker and the card
    // fall from 3 to 2.
    tapText("确定");
    untilSent(C::TYPE_ACTION, C::CMD_ACTION_VIEW);
    until([&] { return current(view) && view.initLoadFinished && picker.initLoadFinished; },
          "the activity screen with the same picker");
    EXPECT_EQ(picker.obj.id, 1);
    EXPECT_TRUE(shows("今日剩余可挑战次数 2/3")) << "one attempt fewer";
    EXPECT_EQ(TestAccess::countLine(view, 1), "2/3");
    shot("events_back_to_picker");
}

// Too little energy for an activity stage: the server's word shows, and the waiting overlay that the fight's request
// put up goes with it, so the word can be confirmed and nothing is charged.
TEST_F(EventsJourney, AnActivityFightWithTooLittleEnergyIsRefusedAndTheWaitingOverlayGoes) {
    loginAs("veteran", [](sandbox::PlayerState& p) { p.life = 1; });
    // The list is asked for directly instead of through the home button, since the way to the
    // screen is not what this test is about.
    ExerciseHandler::getInstance().sendNewAction();
    ActivitiesUIView& view = ActivitiesUIView::getInstance();
    until([&] { return current(view) && view.initLoadFinished; }, "the activity screen");
    tapOn(TestAccess::cardFrame(view, 1), "the first activity's card");
    CheckpointTip& picker = CheckpointTip::getInstance();
    until([&] { return picker.initLoadFinished; }, "its picker");
    tapNode(TestAccess::button(picker, 0), "difficulty 1");
    TalkUI2& panel = TalkUI2::getInstance();
    until([&] { return panel.initLoadFinished; }, "the pre-fight panel");
    waitMs(300);
    tapNode(TestAccess::fightButton(panel).get(), "the fight button");
    untilSent(C::TYPE_ACTION, C::CMD_ACTION_FIGHT);
    until([this] { return shows("体力不足"); }, "the refusal");
    frames(5);
    // The panel was left for a fight that does not come, so an overlay still standing here would
    // block the tap that confirms the message.
    EXPECT_FALSE(SendNetLoadingUI::getInstance().overlayShown()) << "the refusal ends the wait";
    EXPECT_FALSE(current(FightView::getInstance()));
    shot("events_activity_no_energy");
    waitMs(300);
    tapText("确定");
    until([this] { return !shows("体力不足"); }, "the refusal confirmed");
    // The energy and the attempts are read from the server's own books, because the client's
    // numbers alone would not show that nothing was taken.
    EXPECT_EQ(server().account("veteran").player.life, 1);
    EXPECT_EQ(sandbox::eventsState("veteran").activities[0].left, 3) << "no attempt used";
}

TEST_F(EventsJourney, BelowItsLevelTheWorldBossCardToastsAndEveryActivityCardShowsTheDoubleBadge) {
    sandbox::EventsState& events = sandbox::eventsState("veteran");
    events.isDouble = true;
    // Two more activities join the three of the sample, which with the world boss makes six cards.
    // They have no difficulties, as only their cards are looked at.
    for (int32_t id = 4; id <= 5; ++id) {
        events.activities.push_back(
            {.id = id, .name = "活动" + std::to_string(id), .descrip = "", .left = 1, .perDay = 2, .difficulties = {}});
    }
    // An account whose first activity stages open before the world boss (the sample opens both at 20).
    loginAs("veteran", [](sandbox::PlayerState& p) {
        // The level lies between the two gates: 10 is enough for the first activity, now opened at
        // 8, but not for the world boss at 20. This tells the boss card's own gate apart from that
        // of the activities.
        p.level = 10;
        for (auto& [code, level] : p.unlocks) {
            if (code == GameConfig::FUN_ACTION) level = 8;
        }
    });
    // The world boss is shut at level 10, so the bar's button refuses; the level-up board's road asks all the same.
    ExerciseHandler::getInstance().sendNewAction();
    ActivitiesUIView& view = ActivitiesUIView::getInstance();
    until([&] { return current(view) && view.initLoadFinished; }, "the activity screen");
    // The double flag concerns the activities, so the boss card at index 0 must stay without the
    // badge. The loop therefore starts at 1.
    EXPECT_FALSE(TestAccess::cardShowsDouble(view, 0));
    for (size_t card = 1; card < TestAccess::cards(view); ++card)
        EXPECT_TRUE(TestAccess::cardShowsDouble(view, card)) << card;
    EXPECT_EQ(TestAccess::countLine(view, 1), "3/3");
    EXPECT_EQ(TestAccess::countLine(view, 3), "暂未开启");
    ASSERT_EQ(TestAccess::cards(view), 6u);
    EXPECT_EQ(TestAccess::countLine(view, 4), "1/2") << "cards past the third have no gate";
    EXPECT_EQ(TestAccess::countLine(view, 5), "1/2");
    tapOn(TestAccess::cardFrame(view, 0), "the world boss card");
    until([this] { return shows("20级开启"); }, "the level toast");
    // The refusal is made in the client: no boss request goes out, and no difficulty picker opens
    // in its place.
    EXPECT_EQ(sent(C::TYPE_WORLDBOSS, C::CMD_BOSS_VIEW), 0);
    EXPECT_FALSE(CheckpointTip::getInstance().initLoadFinished);
    shot("events_activities_double");
    tapNode(TestAccess::closeButton(view), "the close button");
    until([&] { return current(home()) && home().initLoadFinished; }, "home again");
}

TEST_F(EventsJourney, AnEmptyActivityListShowsTheWorldBossCardAlone) {
    // The list is emptied before the login, so the screen is built from an empty answer from the
    // start. The boss card is not part of that list and must still be there.
    sandbox::eventsState("veteran").activities.clear();
    loginAs("veteran");
    ExerciseHandler::getInstance().sendNewAction();
    ActivitiesUIView& view = ActivitiesUIView::getInstance();
    until([&] { return current(view) && view.initLoadFinished; }, "the activity screen");
    frame();
    EXPECT_EQ(TestAccess::cards(view), 1u);
    EXPECT_FALSE(TestAccess::leftArrowShown(view));
    // A row narrower than the visible width has nothing to scroll: no right arrow offers it.
    EXPECT_FALSE(TestAccess::rightArrowShown(view));
    EXPECT_DOUBLE_EQ(TestAccess::rowX(view), 0);
    shot("events_activities_empty");
}

TEST_F(EventsJourney, GivingUpAnActivityFightLeadsBackToItsPicker) {
    loginAs("veteran");
    ExerciseHandler::getInstance().sendNewAction();
    ActivitiesUIView& view = ActivitiesUIView::getInstance();
    until([&] { return current(view) && view.initLoadFinished; }, "the activity screen");
    // The third activity's card stands past the right edge until the arrow moves the row.
    tapNode(TestAccess::arrow(view, true), "the right arrow");
    // The scroll area pages: a page past the end stops one short of the drawn row's end, which is short of the end
    // the right arrow waits for, so the arrow stays.
    const double pageEnd = ActivitiesUIView::ROW_W - TestAccess::rowDrawnWidth(view) + 1;
    EXPECT_DOUBLE_EQ(TestAccess::rowX(view), pageEnd) << "the row stops one short of its end";
    frame();
    EXPECT_DOUBLE_EQ(TestAccess::rowX(view), pageEnd) << "no spring pulls it further";
    EXPECT_TRUE(TestAccess::rightArrowShown(view));
    EXPECT_TRUE(TestAccess::leftArrowShown(view));
    shot("events_activities_scrolled");
    tapNode(TestAccess::arrow(view, false), "the left arrow");
    // The left arrow moves by a page as well, which carries the row beyond 0 to the right. Twenty
    // frames give the spring time to bring it back before the exact position is checked.
    EXPECT_GT(TestAccess::rowX(view), 0) << "a page past the start is left to the spring";
    frames(20);
    EXPECT_DOUBLE_EQ(TestAccess::rowX(view), 0) << "and springs back to the start";
    EXPECT_FALSE(TestAccess::leftArrowShown(view));
    tapNode(TestAccess::arrow(view, true), "the right arrow");
    EXPECT_DOUBLE_EQ(TestAccess::rowX(view), pageEnd);
    tapOn(TestAccess::goButton(view, 3), "the third activity");
    CheckpointTip& picker = CheckpointTip::getInstance();
    until([&] { return picker.initLoadFinished; }, "its picker");
    tapNode(TestAccess::button(picker, 0), "its only difficulty");
    TalkUI2& panel = TalkUI2::getInstance();
    until([&] { return panel.initLoadFinished; }, "the pre-fight panel");
    waitMs(300);
    tapNode(TestAccess::fightButton(panel).get(), "the fight button");
    FightView& screen = FightView::getInstance();
    until([&] { return current(screen) && screen.initLoadFinished; }, "the fight screen");
    // A second set-up while the fight runs is dropped.
    ExerciseHandler::getInstance().sendFight(3, 1);
    untilSent(C::TYPE_ACTION, C::CMD_ACTION_FIGHT);
    frames(5);
    EXPECT_TRUE(current(screen));
    frames(40);
    tapNode(*FightView::getInstance().pauseBtn, "the pause button");
    until([this] { return shows("放弃战斗"); }, "the pause board");
    waitMs(300);
    tapText("放弃战斗");
    // Giving up sends a quit message to the player module, and the picker is then asked for again
    // by the activity's id, 3. Without the id kept on the fight screen there would be no way back
    // to this picker.
    untilSent(C::TYPE_PLAYER, C::MAP_NPC_QUIT_FIGHT);
    const sandbox::Request& again = untilSent(C::TYPE_ACTION, C::CMD_ACTION_VIEW_STAGE);
    EXPECT_EQ(sandbox::FieldReader(again.fields).i32(), 3);
    until([&] { return current(view) && view.initLoadFinished && picker.initLoadFinished; }, "back to the picker");
    EXPECT_EQ(picker.obj.id, 3);

    // A list while the screen is current updates its record but draws nothing new.
    sandbox::eventsState("veteran").activities.push_back(
        {.id = 4, .name = "新活动", .descrip = "", .left = 1, .perDay = 1, .difficulties = {{1, true}}});
    ExerciseHandler::getInstance().sendNewAction();
    untilSent(C::TYPE_ACTION, C::CMD_ACTION_VIEW);
    until([&] { return view.obj.size == 4; }, "the longer list");
    // The record now counts four activities, which with the boss would make five cards. Four cards
    // show that the row was not built again.
    EXPECT_EQ(TestAccess::cards(view), 4u);
    EXPECT_TRUE(current(view));
}

TEST_F(EventsJourney, TheOnlineIconCountsDownIsClaimedAndStartsAgainAndTheSevenDayIconOpensItsBoard) {
    // The time is set before the login so that the first home screen already has a short countdown
    // to show.
    sandbox::eventsState("veteran").onlineSeconds = 3;
    loginAs("veteran");
    GetAward* icon = TestAccess::onlineIcon(home());
    ASSERT_NE(icon, nullptr);
    until([&] { return icon->countdown() != nullptr; }, "the icon's pictures");
    EXPECT_FALSE(icon->claimable());
    EXPECT_TRUE(shows("00:0"));
    shot("events_online_countdown");
    // Three seconds take 3 * 61 = 183 frames at most. The limit of 4 * 61 + 60 = 304 leaves more
    // than a second to spare.
    until([&] { return GetAward::TIMES <= 0; }, "the countdown runs out", 4 * 61 + 60);
    frame();
    EXPECT_FALSE(icon->countdown()->visible());
    shot("events_online_claimable");

    // The diamonds are read before the tap, and the gain is worked out from the server's books.
    // The toast has to name this amount, so it cannot simply show a number of its own.
    const int32_t diamondsBefore = server().account("veteran").player.gold;
    tapNode(TestAccess::awardPicture(*icon).get(), "the award picture");
    untilSent(C::TYPE_ACTION, C::CMD_ACTION_GET_ONLINE_AWARD);
    // The claim says what it gave: the reward toast names the diamonds the books took in.
    const int32_t given = server().account("veteran").player.gold - diamondsBefore;
    EXPECT_GT(given, 0);
    until([&] { return shows("获得 钻石X" + std::to_string(given)); }, "the claim's reward toast");
    shot("events_online_claimed");
    // The claim makes the server push a new time, and the home screen answers it by replacing the
    // icon. From here on the old pointer serves for comparison and must not be used to reach the
    // icon.
    until([&] { return TestAccess::onlineIcon(home()) != icon; }, "the pushed countdown brings a new icon");
    EXPECT_GT(GetAward::TIMES, 0);

    // A push with the flag off removes the icon.
    server().pushToAll(C::TYPE_ACTION, C::CMD_ACTION_UPDATE_ONLIE_DATA, sandbox::FieldWriter().flag(false));
    until([&] { return TestAccess::onlineIcon(home()) == nullptr; }, "the icon goes");

    OpenSpecially* sevenDay = TestAccess::sevenDayIcon(home());
    ASSERT_NE(sevenDay, nullptr);
    until([&] { return sevenDay->built(); }, "the seven-day picture");
    EXPECT_TRUE(sevenDay->tipShown()) << "the plan has days to claim";
    // The plan's pushes move the icon's dot while it stands on the screen.
    server().pushToAll(C::TYPE_ACHIEVE, C::C_GET_TIMELIMIT_TASK_TIP, sandbox::FieldWriter().i32(0));
    until([&] { return !sevenDay->tipShown(); }, "no day left to claim");
    server().pushToAll(C::TYPE_ACHIEVE, C::C_GET_TIMELIMIT_TASK_TIP, sandbox::FieldWriter().i32(1).i32(2));
    until([&] { return sevenDay->tipShown(); }, "day 2 to claim");
    tapNode(sevenDay, "the seven-day icon");
    const sandbox::Request& day = untilSent(C::TYPE_ACHIEVE, C::C_VIEW_TIMELIMIT_TASK);
    // The icon asks for day 1 although the day left to claim is day 2, so the request does not
    // follow the dot.
    EXPECT_EQ(sandbox::FieldReader(day.fields).i32(), 1);
    until([] { return NewTask::getInstance().initLoadFinished; }, "the seven-day board");
}

TEST_F(EventsJourney, TheCountdownRunsOnOtherScreensAndIsNeitherReplacedNorStartedAgain) {
    sandbox::eventsState("veteran").onlineSeconds = 3;
    loginAs("veteran");
    until([&] { return TestAccess::onlineIcon(home()) && TestAccess::onlineIcon(home())->countdown(); },
          "the counting icon");
    const int32_t counting = GetAward::TIMES;
    ASSERT_GT(counting, 0);
    // A tap during the countdown asks all the same; the server decides.
    tapNode(TestAccess::awardPicture(*TestAccess::onlineIcon(home())).get(), "the award picture");
    untilSent(C::TYPE_ACTION, C::CMD_ACTION_GET_ONLINE_AWARD);
    EXPECT_FALSE(TestAccess::onlineIcon(home())->claimable());
    // A push while the countdown runs brings a new icon on the same countdown.
    GetAward* first = TestAccess::onlineIcon(home());
    // The pushed 500 seconds arrive while the short countdown is running. The home screen swaps
    // the icon, but TIMES must not rise above the value read earlier.
    server().pushToAll(C::TYPE_ACTION, C::CMD_ACTION_UPDATE_ONLIE_DATA, sandbox::FieldWriter().flag(true).text("500"));
    until([&] { return TestAccess::onlineIcon(home()) != first; }, "the pushed icon");
    EXPECT_LE(GetAward::TIMES, counting);

    // Away from home the countdown goes on and runs out.
    ExerciseHandler::getInstance().sendNewAction();
    ActivitiesUIView& view = ActivitiesUIView::getInstance();
    until([&] { return current(view) && view.initLoadFinished; }, "the activity screen");
    EXPECT_EQ(TestAccess::onlineIcon(home()), nullptr);
    const int32_t away = GetAward::TIMES;
    ASSERT_GT(away, 0);
    // A second takes 61 frames, so a span of 61 holds exactly one step, wherever in the second it
    // begins. The home icon is gone by now, so the count cannot depend on it.
    frames(61);
    EXPECT_EQ(GetAward::TIMES, away - 1) << "61 counted frames make a second on any screen";
    until([] { return GetAward::TIMES <= 0; }, "the countdown runs out", 4 * 61);

    // Home again: neither the received times nor the first one start again.
    tapNode(TestAccess::closeButton(view), "the close button");
    // The countdown node is waited for too, because the new icon gets its pictures after it has
    // been made.
    until(
        [&] {
            return current(home()) && TestAccess::onlineIcon(home()) && TestAccess::onlineIcon(home())->countdown();
        },
        "home again");
    EXPECT_TRUE(TestAccess::onlineIcon(home())->claimable());
    // The pushed 500 was used up when it arrived, even though it was not loaded. If it were still
    // unread, the rebuilt home would start it now and the award could not be claimed.
    EXPECT_EQ(GetAward::TIMES, 0);
}

TEST_F(EventsJourney, OnlyTheDotPushesAndCommandsWithoutAReaderLeaveTheWaitingOverlay) {
    loginAs("veteran");
    frames(10);
    SendNetLoadingUI& overlay = SendNetLoadingUI::getInstance();
    struct Case {
        int command;
        sandbox::FieldWriter fields;
        bool hides;
    };
    // The last column says whether the client's handling of the command takes the overlay down.
    // The kind 9 at the end is unknown to the handler and must take it down all the same.
    const Case cases[] = {
        {C::CMD_ACTION_ACTION_POINT, sandbox::FieldWriter().flag(true), false},
        {C::CMD_ACTION_VIP_POINT, sandbox::FieldWriter().flag(false), false},
        {C::CMD_ACTION_UPDATE_ONLIE_DATA, sandbox::FieldWriter().flag(false), false},
        {C::CMD_ACTION_GET_CODE, {}, false},
        {C::CMD_ACTION_GET_ONLINE_AWARD, {}, false},
        {C::CMD_ACTION_SHOW_REGIST_AWARD_NUM, {}, true},
        {C::CMD_ACTION_NPC_VIEW_MESSAGE, {}, true},
        {C::CMD_ACTION_UPDATE_ACTION_NUM, sandbox::FieldWriter().i32(0), true},
        {C::CMD_ACTION_TIP_OPEN, sandbox::FieldWriter().i32(9), true},
    };
    for (const Case& c : cases) {
        // Each round puts the overlay up itself and takes it down at the end, so a command that
        // leaves it standing cannot affect the next one. The two frames after the push give the
        // message time to arrive and be handled.
        overlay.show();
        frame();
        server().pushToAll(C::TYPE_ACTION, c.command, c.fields);
        frames(2);
        EXPECT_EQ(overlay.overlayShown(), !c.hides) << "command " << c.command;
        overlay.hide();
    }
}

}  // namespace
