// The purification tower over a real connection to the sandbox: the screen from the home button, two won floors and
// the strip's slide, the sweep with its countdown, the fast sweep, the claim, the top-floor refusal and the reset, the
// sweep's end with the screen closed (it opens nothing), a give-up, and states that open the screen only when they ask.
#include <gtest/gtest.h>

#include "framework/widgets/g_simple_button.h"

#include "framework/config/game_config.h"
#include "framework/net/command_config.h"
#include "framework/net/platform_core.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/time_trigger.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/campaign/up_level_ui.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/screen/fight_account_view.h"
#include "game/fight/screen/fight_view.h"
#include "game/fight/screen/pause_board.h"
#include "game/items/item_small_tip.h"
#include "game/items/item_tip.h"
#include "game/login/login_platform_ui_view.h"
#include "game/tasks/task_tips.h"
#include "game/tower/clear_up_view.h"
#include "game/tower/purification_handler.h"
#include "game/world_boss/boss_fight_handler.h"
#include "game/world_boss/world_boss_view.h"
#include "home/home_journey.h"
#include "sandbox/modules.h"
#include "sandbox/task_state.h"
#include "support/fight_field.h"
#include "support/scene_texts.h"
#include "support/test_access.h"

namespace {

constexpr int FIGHT_FRAMES = 40 * 240;
using CC = CommandConfig;

// Plays the purification screen as a player would and checks both ends: the client through
// ClearUpView and TestAccess, the server through sent() and state(). The tests log in as
// "veteran", the account whose sandbox record state() returns, so a value written there shapes
// what the server answers next. That account starts on floor 3 with 8 as its best floor, and the
// floors, questions and sweep times expected below follow from that pair unless a test pushes its
// own state.
class Tower : public HomeJourney {
  protected:
    static ClearUpView& tower() { return ClearUpView::getInstance(); }
    // The sweep countdown as the screen shows it, or "" while none shows.
    // The double-reward mark over the panel's corner.
    static bool doubleShown() {
        // The container may be null, and a tower without one counts as showing no mark instead of
        // being dereferenced.
        return tower().container && countPicturesUnder(*tower().container, "icon7_clearUp.png") > 0;
    }
    // An empty answer stands both for a tower without a container and for one with no text of the
    // countdown's form, so waiting for a non-empty answer waits for screen and countdown together.
    static std::string countdown() { return tower().container ? textUnderMatching(*tower().container, COUNTDOWN) : ""; }
    // Returned by reference, so tests set time limits, floor times and resets through it. A value
    // has to be written before the request whose answer should carry it.
    static sandbox::TowerSandbox& state() { return sandbox::towerState("veteran"); }
    // Needs the home screen in front, because the tap goes to its button. The request is awaited
    // before the screen, so a tower that came up without asking the server would fail here.
    void openTower() {
        Journey::tapNode(*home().clearBtn, "the purification button");
        untilSent(CC::TYPE_CLEAN, CC::CLEAN_VIEW_DATA);
        until([] { return tower().initLoadFinished; }, "the tower screen");
    }
    // One button carries the sweep, the fast sweep and the claim. What a tap does depends on the
    // state at that moment, so a test has to know the label before it taps.
    void tapAction() { Journey::tapNode(*TestAccess::actionButton(tower()), "the action button"); }
    // The action button's sweep to floor 7, confirmed, until its countdown shows.
    void startSweep() {
        // The question awaited next is fixed to floor 7, so this helper fits a tower whose sweep
        // ends there, such as the untouched account's.
        tapAction();
        until([this] { return shows("是否确定扫荡至7层"); }, "the sweep question");
        waitMs(400);
        tapText("确定");
        untilSent(CC::TYPE_CLEAN, CC::CLEAN_ATUO_FIGHT);
        // The countdown needs the server's answer and not just the tap, so from here on the sweep
        // is known to run on both sides.
        until([] { return !countdown().empty(); }, "the countdown");
    }
    // Fights the current floor to its end and comes back to the tower through the result screen.
    sandbox::Request winFloor() {
        // Opening the tower has already sent this request once. The count is therefore taken
        // before the fight, and a rise above it proves that the tower was asked for again.
        const int views = sent(CC::TYPE_CLEAN, CC::CLEAN_VIEW_DATA);
        Journey::tapNode(*TestAccess::fightButton(tower()), "the fight button");
        untilSent(CC::TYPE_CLEAN, CC::CLEAN_FIGHT);
        FightView& fight = FightView::getInstance();
        until([&] { return fight.initLoadFinished; }, "the fight screen", 900);
        // The tower's fight is a PVE fight told apart by duplicateModel, so both fields are
        // checked.
        EXPECT_EQ(fight.isDuplicate, FightConfig::PVE);
        EXPECT_EQ(fight.duplicateModel, FightConfig::PURIFICATION);
        EXPECT_EQ(fight.allFCounts, 2);
        // The award goes out before the result screen is ready, so it is caught here and returned
        // for the caller to read its fields.
        const sandbox::Request award = untilSent(CC::TYPE_CLEAN, CC::CLEAN_FIGHT_AWARD, FIGHT_FRAMES);
        FightAccountView& result = FightAccountView::getInstance();
        until([&] { return result.initLoadFinished; }, "the result screen");
        EXPECT_TRUE(TestAccess::wonLayout(result));
        waitMs(1500);
        shot("tower_result");
        tapText("确定");
        until([&] { return sent(CC::TYPE_CLEAN, CC::CLEAN_VIEW_DATA) > views; }, "the tower asked for again");
        until([] { return tower().initLoadFinished; }, "the tower after the fight");
        return award;
    }
    // The strip at rest after a slide of one floor: the fought floor on the left, the new one in the centre.
    static void expectSlidEnded() {
        // After a slide index 2 is the centre: the places are 180 apart, at 120, 300 and 480, and
        // the centre picture is enlarged to 1.2. In a strip that has not slid the centre is index
        // 1. With floors 2, 3, 4, 5 that means floor 3 is central before the slide and floor 4
        // after it, with the same four pictures.
        const auto& strip = TestAccess::stripPictures(tower());
        EXPECT_FALSE(strip[0]->visible()) << "the left picture has left";
        EXPECT_DOUBLE_EQ(strip[1]->x(), 120);
        EXPECT_DOUBLE_EQ(strip[1]->scaleX(), 1);
        EXPECT_DOUBLE_EQ(strip[2]->x(), 300);
        EXPECT_DOUBLE_EQ(strip[2]->scaleX(), 1.2);
        EXPECT_DOUBLE_EQ(strip[3]->x(), 480);
        // -1 means that no floor is marked as the start of a slide. A mark left behind could make
        // a later redraw slide again.
        EXPECT_EQ(tower().lastAttackFloor, -1);
    }
};

TEST_F(Tower, TheHomeButtonOpensTheTowerWithItsStripRewardAndButtons) {
    loginAs("veteran");
    EXPECT_EQ(bar().data.clearRedBall, false) << "no clear reward waits in the tower";
    openTower();
    EXPECT_TRUE(current(tower()));
    // The last model is the way back: closing the tower leads to it, as the end of this test
    // shows.
    EXPECT_EQ(NavigateManager::getInstance().getLastModel(), &home());
    EXPECT_EQ(tower().data.size, 10);
    // The strip holds the floor below the current one, the current one and the two above it, so
    // floor 3 gives 2, 3, 4, 5. The last is the one that comes into view when the strip slides.
    EXPECT_EQ(TestAccess::stripFloors(tower()), (std::array<int32_t, 4>{2, 3, 4, 5}));
    EXPECT_FALSE(TestAccess::sliding(tower()));
    EXPECT_EQ(TestAccess::plateText(tower()), "3");
    // The floor plate stands under the centre floor's picture, not over its lower edge.
    double plateTop = -1;
    // The walk goes over the shown nodes from the root. If none uses the plate's picture, the
    // start value of -1 remains and the ASSERT below stops the test before the edges are compared.
    forEachShown(*Engine::getInstance().root(), [&](display::Node& node) {
        if (pictureFileOf(node).ends_with("icon1_clearUp.png")) plateTop = node.boundsIn(nullptr).y;
    });
    ASSERT_GE(plateTop, 0) << "no floor plate";
    // Both edges come from boundsIn(nullptr), so they are in the same coordinates and can be
    // compared although the nodes may have different parents.
    EXPECT_GE(plateTop, TestAccess::stripPictures(tower())[1]->boundsIn(nullptr).bottom());
    EXPECT_TRUE(doubleShown());
    EXPECT_EQ(TestAccess::actionLabel(tower()), ClearUpView::SWEEP);
    EXPECT_EQ(countdown(), "");
    EXPECT_TRUE(shows(ClearUpView::REWARD_TITLE));
    EXPECT_TRUE(shows(ClearUpView::RESET));
    // Three icons 113 apart, centred as a group.
    EXPECT_EQ(TestAccess::rewardXs(tower()), (std::vector<double>{373.5, 486.5, 599.5}));
    waitMs(300);
    shot("tower");

    tapPicture("211.png");
    until([] { return ItemSmallTip::getInstance().initLoadFinished; }, "the detail of the reward's item");
    EXPECT_TRUE(shows("经验药水"));
    shot("tower_reward_detail");
    waitMs(400);
    tapOutsideBoards();
    // Waiting for NO_INIT makes sure the detail board is gone before the next tap, which is meant
    // for the tower under it.
    until([] { return ItemSmallTip::getInstance().initState == BasePopBoard::NO_INIT; }, "the detail closed");

    tapPicture("ui/game/icons/icon30.png");
    until([this] { return home().initLoadFinished; }, "the home screen");
    // The button pointer is null once the tower is closed, so the tower must be opened again
    // before TestAccess::fightButton can be tapped.
    EXPECT_FALSE(TestAccess::fightButton(tower())) << "closing released the screen";
}

TEST_F(Tower, BelowItsLevelTheHomeButtonOnlyToasts) {
    // Level 20 is below the 25 that the tower needs, so the tap has to end in the toast that names
    // level 25.
    loginAs("veteran", [](sandbox::PlayerState& p) { p.level = 20; });
    Journey::tapNode(*home().clearBtn, "the purification button");
    until([this] { return shows(TitleUI::openLevelText(25)); }, "the opening level");
    // A few frames give an unwanted request time to go out. Without them the count of 0 would be
    // read too early to prove anything.
    frames(5);
    EXPECT_EQ(sent(CC::TYPE_CLEAN, CC::CLEAN_VIEW_DATA), 0);
    EXPECT_TRUE(current(home()));
}

TEST_F(Tower, ADailyTasksGoButtonLeadsToTheTower) {
    loginAs("veteran");
    // The reference points into the server's own state, so the assignment below replaces the
    // account's daily list. It has to happen before the board is opened, which then shows this one
    // task.
    std::vector<sandbox::DailyTaskState>& daily = sandbox::taskState(server(), "veteran").daily;
    // goTo is 11 here, and the task's go button has to turn that into the tower.
    daily = {{.id = 101, .name = "净化之塔", .descrip = "挑战净化之塔1次", .mark = "0/1", .goTo = 11, .imageID = 2}};
    tapButton(TitleUI::Button::Toggle, "the menu toggle");
    waitMs(600);
    tapButton(TitleUI::Button::Tasks, "the tasks button");
    until([] { return TaskTips::getInstance().initLoadFinished; }, "the daily task board");
    waitMs(400);
    tapPicture("icon27_task.png");
    untilSent(CC::TYPE_CLEAN, CC::CLEAN_VIEW_DATA);
    until([] { return tower().initLoadFinished; }, "the tower from the task");
    // The task board was opened over the home screen, so home and not the board is the way back.
    EXPECT_EQ(NavigateManager::getInstance().getLastModel(), &home());
}

TEST_F(Tower, TheLevelUpBoardsGoButtonLeadsToTheTower) {
    loginAs("veteran");
    // The fields are written in the order of the level-up message. FUN_CLEAN is the value that has
    // to lead the board's go button to the tower.
    sandbox::FieldWriter w;
    w.i32(35).i32(36).i32(50).i32(62).i8(4).i32(20).i32(3000).i8(GameConfig::FUN_CLEAN).i32(0);
    server().pushToAll(CC::TYPE_PLAYER, CC::UPDATE_LIFEXP_LEVELUP, w);
    // Lets the push arrive while the map is still closed, so that the test covers a board that is
    // held back and then shown.
    frames(2);
    // The board waits for the world map.
    FightWorldMapView::getInstance().open(nullptr);
    UpLevelUI& board = UpLevelUI::getInstance();
    until([&] { return board.initLoadFinished; }, "the level-up board");
    // An ASSERT, because the button is dereferenced a few lines below.
    ASSERT_TRUE(TestAccess::goButtonShown(board));
    waitMs(300);
    tapNode(*TestAccess::goButton(board), "the go-to button");
    untilSent(CC::TYPE_CLEAN, CC::CLEAN_VIEW_DATA);
    until([] { return tower().initLoadFinished; }, "the tower from the level-up board");
    // The world map was opened before the board, yet the way back from the tower is the home
    // screen.
    EXPECT_EQ(NavigateManager::getInstance().getLastModel(), &home());
}

TEST_F(Tower, WinningTwoFloorsSlidesTheStripOneFloorEachTime) {
    loginAs("veteran");
    openTower();
    sandbox::Request award = winFloor();
    sandbox::FieldReader in(award.fields);
    const int result = in.i8();
    // Either success code counts as a win; the test leaves open which of the two the fight earns.
    EXPECT_TRUE(result == FightConfig::F_RESULT_SUCCSESS || result == FightConfig::F_RESULT_SUCCSESS_ALL) << result;
    EXPECT_EQ(in.i32(), 4) << "one statistics block per hero";
    // A hero's block is 11 numbers, so four heroes take 44. They are read past to reach the life
    // lost and the duration behind them.
    for (int i = 0; i < 4 * 11; ++i) in.i32();
    EXPECT_GE(in.i32(), 0) << "life lost";
    // The duration is in milliseconds, so the fight must have taken more than three seconds. A
    // clock that was not started by the request would give a wrong figure here.
    EXPECT_GT(in.i32(), 3000) << "the time since the fight request";
    in.end();

    // Back with the fought floor in the centre; the strip slides on by one.
    EXPECT_EQ(TestAccess::plateText(tower()), "4");
    // The same floors as at the opening, although the plate has gone from 3 to 4. The strip is
    // laid out around floor 3, which was just fought, and the slide then carries floor 4 from
    // index 2 into the centre.
    EXPECT_EQ(TestAccess::stripFloors(tower()), (std::array<int32_t, 4>{2, 3, 4, 5}));
    EXPECT_TRUE(TestAccess::sliding(tower()));
    frames(12);
    shot("tower_slide");
    // The refresh period ends mid-slide and marks the floor it starts from: the slide still runs to its end.
    tower().mark = ClearUpView::REFRESH_FRAMES;
    // One frame is enough for the screen to see that the period is full. It marks floor 4, the
    // current one, while the pictures are still moving away from floor 3.
    frames(1);
    EXPECT_EQ(tower().lastAttackFloor, 4);
    until([] { return !TestAccess::sliding(tower()); }, "the end of the slide", 120);
    expectSlidEnded();
    // The two requests are the opening and the return from the fight.
    EXPECT_EQ(sent(CC::TYPE_CLEAN, CC::CLEAN_VIEW_DATA), 2) << "no sweep runs: the period asks for nothing";

    // The records of the first fight must be gone by now. Had they stayed, the count read below
    // would be 8 and not 4.
    sandbox::FieldReader second(winFloor().fields);
    second.i8();
    EXPECT_EQ(second.i32(), 4) << "the second fight reports its own heroes only";
    EXPECT_EQ(TestAccess::plateText(tower()), "5");
    until([] { return !TestAccess::sliding(tower()); }, "the second slide", 120);
    expectSlidEnded();
    // Laid out around floor 4, the one fought last, so that floor 5 ends in the centre at index 2.
    EXPECT_EQ(TestAccess::stripFloors(tower()), (std::array<int32_t, 4>{3, 4, 5, 6}));
    // The server's own record agrees with the plate, so the two wins were counted on both sides.
    EXPECT_EQ(state().curLayer, 5);
    shot("tower_floor5");
}

TEST_F(Tower, ALostFightLeavesTheStripStill) {
    // Has to be set before the fight is asked for.
    state().timeLimit = 2;  // the monsters win when the time runs out
    loginAs("veteran");
    openTower();
    Journey::tapNode(*TestAccess::fightButton(tower()), "the fight button");
    FightView& fight = FightView::getInstance();
    until([&] { return fight.initLoadFinished; }, "the fight screen", 900);
    until([&] { return fight_field::enemyInView(stage()); }, "the tower's monsters on the field", 40 * 10);
    shot("tower_fight");
    sandbox::FieldReader in(untilSent(CC::TYPE_CLEAN, CC::CLEAN_FIGHT_AWARD, FIGHT_FRAMES).fields);
    EXPECT_EQ(in.i8(), FightConfig::F_RESULT_FAIL);
    FightAccountView& result = FightAccountView::getInstance();
    until([&] { return result.initLoadFinished; }, "the result screen");
    EXPECT_FALSE(TestAccess::wonLayout(result));
    waitMs(1500);
    tapText("确定");
    untilSent(CC::TYPE_CLEAN, CC::CLEAN_VIEW_DATA);
    until([] { return tower().initLoadFinished; }, "the tower after the lost fight");
    EXPECT_EQ(TestAccess::plateText(tower()), "3");
    EXPECT_EQ(TestAccess::stripFloors(tower()), (std::array<int32_t, 4>{2, 3, 4, 5}));
    EXPECT_FALSE(TestAccess::sliding(tower()));
    // Index 1 is the centre of a strip that has not slid. The sixty frames that follow outlast the
    // 40 steps of a slide at one step a frame, so a slide that began late would show as a changed
    // x.
    const double centre = TestAccess::stripPictures(tower())[1]->x();
    frames(60);
    EXPECT_DOUBLE_EQ(TestAccess::stripPictures(tower())[1]->x(), centre);
}

TEST_F(Tower, ASweepCountsDownAFastSweepEndsItAndTheRewardIsClaimed) {
    loginAs("veteran");
    openTower();
    tapAction();
    until([this] { return shows("是否确定扫荡至7层"); }, "the sweep question");
    waitMs(400);
    shot("tower_sweep_question");
    tapText("确定");
    untilSent(CC::TYPE_CLEAN, CC::CLEAN_ATUO_FIGHT);
    // The sweep request is followed by a new ask for the tower, whose answer carries the time left
    // in timeCD.
    untilSent(CC::TYPE_CLEAN, CC::CLEAN_VIEW_DATA);
    until([] { return !countdown().empty(); }, "the countdown");
    EXPECT_TRUE(tower().wipebool);
    EXPECT_EQ(TestAccess::actionLabel(tower()), ClearUpView::FAST_SWEEP);
    // Floors 3 to 7 are swept at 60 seconds apiece, which makes 300 seconds or 00:05:00. The part
    // of a second already gone brings the display down to 00:04:59.
    EXPECT_EQ(countdown(), "00:04:59") << "five floors of 60 seconds, a frame gone";
    waitMs(2000);
    EXPECT_EQ(countdown(), "00:04:57");
    shot("tower_sweep");

    // The same button now asks the server for the question, price included. The fast sweep itself
    // is a second request, sent after the player confirms.
    tapAction();
    untilSent(CC::TYPE_CLEAN, CC::CLEAN_ATUO_FIGHT_FAST_TIP);
    until([this] { return shows("花费20钻石立即完成扫荡？"); }, "the server's fast sweep question");
    waitMs(400);
    tapText("确定");
    untilSent(CC::TYPE_CLEAN, CC::CLEAN_ATUO_FIGHT_FAST);
    until([] { return TestAccess::actionLabel(tower()) == ClearUpView::CLAIM; }, "the claim after the fast sweep");
    EXPECT_EQ(tower().data.timeCD, 0);
    EXPECT_EQ(tower().cdValue, 0);
    EXPECT_EQ(TestAccess::plateText(tower()), "8");
    EXPECT_EQ(countdown(), "");
    // VALID_VALUE is the lookup's answer when no trigger has the id. Another value therefore shows
    // that the trigger is still armed although the countdown text has gone.
    EXPECT_NE(TimeManager::getTriggerTimeByID(TimeManager::TRIGGER_ID15), TimeManager::VALID_VALUE)
        << "a time of 0 leaves the running countdown alone";
    shot("tower_claim");

    tapAction();
    untilSent(CC::TYPE_CLEAN, CC::CLEAN_GET_AWARD);
    until([this] { return shows("获得 经验药水X5 "); }, "the reward toast");
    until([] { return TestAccess::actionLabel(tower()) == ClearUpView::SWEEP; }, "the sweep button again");
    // Checked on the server as well, so the changed button is not just the client's own view of
    // the claim.
    EXPECT_EQ(state().isReward, 0);

    // On the best floor a sweep is refused here, and nothing is sent.
    const int sweeps = sent(CC::TYPE_CLEAN, CC::CLEAN_ATUO_FIGHT);
    // The player now stands on floor 8, the best one, which leaves nothing to sweep. The count
    // taken before the tap has to hold after it.
    tapAction();
    until([this] { return shows(ClearUpView::TOP_FLOOR); }, "the top floor toast");
    frames(5);
    EXPECT_EQ(sent(CC::TYPE_CLEAN, CC::CLEAN_ATUO_FIGHT), sweeps);
}

// A sweep that ran out while the player was away leaves its reward waiting: the login lights the dot, and the
// screen puts it out once it has loaded, with the claim on its button.
TEST_F(Tower, ARewardLeftWaitingLightsTheDotUntilTheTowerOpens) {
    // The finished sweep is planted as part of the login and under the server's lock, so the
    // client learns of it from the login and not from a later request.
    loginAs("veteran", [this](sandbox::PlayerState&) {
        std::lock_guard guard(server().lock());
        state().sweepFrom = 3;
        // The sweep began 600 before the present and ended 1 before it, so it is already over at
        // login with its reward unclaimed.
        state().sweepStartedAt = server().now() - 600;
        state().sweepEndsAt = server().now() - 1;
    });
    // Read before the tower has been opened, so the dot can only come from the login.
    EXPECT_EQ(bar().data.clearRedBall, true);
    openTower();
    EXPECT_EQ(bar().data.clearRedBall, false) << "cleared once the screen has loaded";
    EXPECT_EQ(TestAccess::actionLabel(tower()), ClearUpView::CLAIM);
    EXPECT_EQ(TestAccess::plateText(tower()), "8") << "the sweep ended on the best floor";
}

TEST_F(Tower, TheResetQuestionShowsTheCountsAsReceivedAndTheResetFloorFollows) {
    loginAs("veteran");
    // Set before the opening, because the question prints the count the client has received and
    // does not ask for a fresh one.
    state().resetsLeft = 0;
    openTower();
    tapText(ClearUpView::RESET);
    until([this] { return shows("是否重置净化层数至第1层?(今日可重置次数0/2)"); }, "the reset question");
    waitMs(400);
    shot("tower_reset_question");
    tapText("确定");
    untilSent(CC::TYPE_CLEAN, CC::CLEAN_RESET);
    frames(3);
    EXPECT_EQ(TestAccess::plateText(tower()), "3") << "the server refused: no reset left";

    // The server would now grant a reset, but the question still reads 0/2. The client sends the
    // request whatever count it shows and leaves the decision to the server.
    state().resetsLeft = 1;
    tapText(ClearUpView::RESET);
    until([this] { return shows("今日可重置次数0/2)"); }, "the question again");
    waitMs(400);
    tapText("确定");
    untilSent(CC::TYPE_CLEAN, CC::CLEAN_RESET);
    until([] { return TestAccess::plateText(tower()) == "1"; }, "the reset floor");
    // With floor 1 in the centre the slot to its left would be floor 0, which does not exist.
    EXPECT_EQ(TestAccess::stripFloors(tower()), (std::array<int32_t, 4>{0, 1, 2, 3}))
        << "no floor 0: an empty left slot";
    EXPECT_FALSE(SendNetLoadingUI::getInstance().overlayShown()) << "the state after the reset ends the overlay";
    shot("tower_floor1");
}

TEST_F(Tower, TheSweepsEndAsksForTheTowerWithTheScreenClosedAndOpensNothing) {
    // One second a floor makes the sweep of floors 3 to 7 last five seconds.
    state().singleLayerTime = 1;
    loginAs("veteran");
    openTower();
    tapAction();
    until([this] { return shows("是否确定扫荡至7层"); }, "the sweep question");
    waitMs(400);
    tapText("确定");
    untilSent(CC::TYPE_CLEAN, CC::CLEAN_ATUO_FIGHT);
    untilSent(CC::TYPE_CLEAN, CC::CLEAN_VIEW_DATA);
    until([] { return !countdown().empty(); }, "the countdown");
    tapPicture("ui/game/icons/icon30.png");
    until([this] { return home().initLoadFinished; }, "the home screen");
    EXPECT_FALSE(tower().wipebool) << "cleared on closing";
    // Counted after the closing, so the asks made by the opening and by the sweep's start are
    // already in it. The one more expected below belongs to the countdown's end alone.
    const int views = sent(CC::TYPE_CLEAN, CC::CLEAN_VIEW_DATA);
    // Just longer than the five seconds of the sweep.
    waitMs(5200);
    EXPECT_EQ(sent(CC::TYPE_CLEAN, CC::CLEAN_VIEW_DATA), views + 1);
    // The server's answer to the countdown's own ask updates the record and leaves the player where they are.
    until([] { return tower().data.curLayer == 8; }, "the answer");
    // Thirty frames leave a screen that was wrongly opened by the answer time to replace the home
    // screen.
    frames(30);
    EXPECT_EQ(NavigateManager::getInstance().getCurrentView(), &home());
    EXPECT_EQ(tower().initState, ClearUpView::NO_INIT);
    openTower();
    EXPECT_EQ(NavigateManager::getInstance().getLastModel(), &home());
    EXPECT_EQ(TestAccess::plateText(tower()), "8");
    EXPECT_EQ(TestAccess::actionLabel(tower()), ClearUpView::CLAIM);
}

TEST_F(Tower, DuringASweepTheRefreshSlidesTheStripAndTwiceAsFastOnAReopenedScreen) {
    // Three seconds a floor give a sweep of 15 seconds, long enough to close the tower, open it
    // again and still catch a change of floor on the way.
    state().singleLayerTime = 3;
    loginAs("veteran");
    openTower();
    startSweep();
    tapPicture("ui/game/icons/icon30.png");
    until([this] { return home().initLoadFinished; }, "the home screen");
    openTower();
    EXPECT_FALSE(tower().wipebool);
    // lastID is the floor at the opening. The later floor is compared with it, and the difference
    // is what brings the double speed below.
    EXPECT_EQ(tower().lastID, 3);
    // Longer than the three seconds of one floor, so the sweep has left floor 3 when the refresh
    // asks.
    waitMs(3200);
    // The refresh period ends: it marks the floor the slide starts from and asks, since a sweep runs.
    const int views = sent(CC::TYPE_CLEAN, CC::CLEAN_VIEW_DATA);
    // Filling the counter by hand spares the wait for a whole refresh period.
    tower().mark = ClearUpView::REFRESH_FRAMES;
    until([&] { return sent(CC::TYPE_CLEAN, CC::CLEAN_VIEW_DATA) > views; }, "the periodic refresh");
    until([] { return TestAccess::plateText(tower()) != "3"; }, "the next floor of the sweep");
    EXPECT_TRUE(TestAccess::sliding(tower()));
    frames(1);
    // A moveMark of 1 goes with the double speed. Forty steps at two a frame need about 20 frames
    // and fit the bound of 24 below, while one step a frame would overrun it.
    EXPECT_EQ(tower().moveMark, 1) << "the floor differs from the one at the opening";
    // Two steps a frame: the 40 steps of the slide take about 20 frames.
    until([] { return !TestAccess::sliding(tower()); }, "the end of the double-speed slide", 24);
    expectSlidEnded();
}

TEST_F(Tower, ALogoutRemovesTheSweepCountdownWithoutRunningItsEnd) {
    state().singleLayerTime = 1;
    loginAs("veteran");
    openTower();
    startSweep();
    const int views = sent(CC::TYPE_CLEAN, CC::CLEAN_VIEW_DATA);
    PlatformCore::getInstance().loginout();
    until([] { return current(LoginPlatformUIView::getInstance()); }, "the login screen");
    // Here VALID_VALUE means that the trigger itself is gone and not just its text.
    EXPECT_EQ(TimeManager::getTriggerTimeByID(TimeManager::TRIGGER_ID15), TimeManager::VALID_VALUE);
    EXPECT_EQ(tower().data.curLayer, 0) << "the record is reset";
    // Six seconds outlast the five of the sweep, so an end that had survived the logout would have
    // run by now.
    waitMs(6000);
    EXPECT_EQ(sent(CC::TYPE_CLEAN, CC::CLEAN_VIEW_DATA), views) << "nothing asked in anyone's name";
}

TEST_F(Tower, TheSweepsEndDuringAFightAsksForNothing) {
    // The long limit keeps the fight on screen while the countdown below runs out.
    state().timeLimit = 600;
    loginAs("veteran");
    openTower();
    Journey::tapNode(*TestAccess::fightButton(tower()), "the fight button");
    FightView& fight = FightView::getInstance();
    until([&] { return fight.initLoadFinished; }, "the fight screen", 900);
    // A countdown left from an earlier sweep runs out while the fight is on screen.
    tower().cdValue = 1500;
    // cdValue is in milliseconds, so 1500 is used up within the 2500 waited below. The countdown
    // is started directly, because the server has no sweep running in this test.
    tower().startUpdateCD(true);
    const int views = sent(CC::TYPE_CLEAN, CC::CLEAN_VIEW_DATA);
    waitMs(2500);
    // The missing trigger shows that the countdown did run out. The unchanged request count below
    // then says that its end asked for nothing, not that it is still to come.
    EXPECT_EQ(TimeManager::getTriggerTimeByID(TimeManager::TRIGGER_ID15), TimeManager::VALID_VALUE);
    EXPECT_EQ(sent(CC::TYPE_CLEAN, CC::CLEAN_VIEW_DATA), views);
    EXPECT_TRUE(current(fight));
}

TEST_F(Tower, AGivenUpFightReturnsToTheTowerAndSendsNoResult) {
    state().timeLimit = 600;
    loginAs("veteran");
    openTower();
    Journey::tapNode(*TestAccess::fightButton(tower()), "the fight button");
    FightView& fight = FightView::getInstance();
    until([&] { return fight.initLoadFinished; }, "the fight screen", 900);
    // A set-up while the fight is on screen is dropped unread: not even a cut one fails.
    const size_t heroes = FightManager::getInstance().playerPojos.size();
    // A count of 2 and a single byte are far too short for a set-up, so a client that tried to
    // read the message would fail on it.
    server().pushToAll(sandbox::wire::CLEAN, sandbox::wire::CLEAN_FIGHT, sandbox::FieldWriter().i32(2).i8(7));
    frames(3);
    EXPECT_EQ(FightManager::getInstance().playerPojos.size(), heroes);
    EXPECT_TRUE(current(fight));
    const int views = sent(CC::TYPE_CLEAN, CC::CLEAN_VIEW_DATA);
    tapNode(*FightView::getInstance().pauseBtn, "the pause button");
    until([] { return PauseBoard::getInstance().initLoadFinished; }, "the pause board");
    waitMs(400);
    shot("tower_pause");
    tapText("放弃战斗");
    // The give-up travels under the player module and not under the tower's. The tower is asked
    // for afterwards, but no award request goes out, so the floor stays at 3.
    untilSent(CC::TYPE_PLAYER, CC::MAP_NPC_QUIT_FIGHT);
    until([&] { return sent(CC::TYPE_CLEAN, CC::CLEAN_VIEW_DATA) > views; }, "the tower asked for after the give-up");
    until([] { return tower().initLoadFinished; }, "the tower screen");
    EXPECT_EQ(sent(CC::TYPE_CLEAN, CC::CLEAN_FIGHT_AWARD), 0);
    EXPECT_EQ(TestAccess::plateText(tower()), "3");
    EXPECT_FALSE(TestAccess::sliding(tower()));
    // Scene is shared, so a pause left on by the pause board would carry over to the screens after
    // the fight.
    EXPECT_FALSE(Scene::getInstance().getPauseGame());
    EXPECT_EQ(NavigateManager::getInstance().getLastModel(), &home());
}

TEST_F(Tower, AStateOpensTheScreenOnlyWhenItAsks) {
    loginAs("veteran");
    // Builds a state in wire order: the double and complete flags, the current floor, 9 as the
    // best floor, two zeros, fightMax 2, CleanInfo 1, isReward 0, timeCD 0, 60 seconds a floor and
    // the flag that asks for the screen. The 0 written last is the number of rewards.
    const auto pushState = [this](int32_t floor, bool updateView) {
        sandbox::FieldWriter w;
        w.flag(false).flag(false).i32(floor).i32(9).i32(0).i32(0).i32(2).i32(1).i8(0).i32(0).i32(60).flag(updateView);
        w.i32(0);
        server().pushToAll(sandbox::wire::CLEAN, sandbox::wire::CLEAN_VIEW, w);
    };
    pushState(6, false);
    until([] { return tower().data.curLayer == 6; }, "the record updated");
    frames(3);
    EXPECT_TRUE(current(home())) << "the record waits for the next opening";
    // From another feature's screen, too; the home screen becomes the way back.
    BossFightHandler::getInstance().sendOpenWorldBossUI();
    until([] { return WorldBossView::getInstance().initLoadFinished; }, "the world boss screen");
    // The floor list, as the server sends it before the state of the first view, so that the strip has pictures.
    sandbox::FieldWriter floors;
    const sandbox::TowerSandbox tower10;
    floors.i32(tower10.floors);
    // An entry is the floor's number, a code of 6000 plus that number and an icon. Five icons are
    // used in turn, so floor 6 takes index 5 % 5 = 0 again.
    for (int32_t floor = 1; floor <= tower10.floors; ++floor) {
        floors.i32(floor).i32(6000 + floor).i16(tower10.floorIcons[static_cast<size_t>(floor - 1) % 5]);
    }
    server().pushToAll(sandbox::wire::CLEAN, sandbox::wire::CLEAN_VIEW_DATA, floors);
    pushState(7, true);
    until([] { return tower().initLoadFinished; }, "the tower opened by the push");
    // The boss screen was in front when the push came, but the tower records home as its way back.
    EXPECT_EQ(NavigateManager::getInstance().getLastModel(), &home());
    EXPECT_FALSE(WorldBossView::getInstance().initLoadFinished) << "made current in its place";
    EXPECT_EQ(TestAccess::plateText(tower()), "7");
    EXPECT_TRUE(tower().data.reward.empty());
    EXPECT_FALSE(doubleShown());
    // A later state redraws in place, and the double marker keeps what it was at the opening.
    sandbox::FieldWriter w;
    // Unlike the push that opened the tower, this one sets both flags and gives isReward 2, and it
    // does not ask for the screen. The time left is still 0, so no countdown decides the label.
    w.flag(true).flag(true).i32(7).i32(9).i32(0).i32(0).i32(2).i32(1).i8(2).i32(0).i32(60).flag(false).i32(0);
    server().pushToAll(sandbox::wire::CLEAN, sandbox::wire::CLEAN_VIEW, w);
    // The earlier pushes left isComplete false, so its turning true shows that this message has
    // been applied.
    until([] { return tower().data.isComplete; }, "the redraw");
    frames(2);
    EXPECT_FALSE(doubleShown());
    EXPECT_EQ(TestAccess::actionLabel(tower()), "") << "isReward 2 gives a button with no label";
    // Without a label the button must do nothing, so the sweep, the claim and the fast sweep
    // question are each checked for a request.
    tapAction();
    frames(3);
    EXPECT_EQ(sent(CC::TYPE_CLEAN, CC::CLEAN_GET_AWARD), 0);
    EXPECT_EQ(sent(CC::TYPE_CLEAN, CC::CLEAN_ATUO_FIGHT), 0);
    EXPECT_EQ(sent(CC::TYPE_CLEAN, CC::CLEAN_ATUO_FIGHT_FAST_TIP), 0);
    // The hours of a long countdown are not wrapped: a hundred hours and a minute, a frame gone.
    const auto pushSweep = [this](int32_t seconds) {
        // The same layout with a time left and one reward, written as code, name, picture, a byte
        // and the amount. isReward stays at 2, the value that gave no label a moment ago.
        sandbox::FieldWriter sweep;
        sweep.flag(false).flag(true).i32(7).i32(9).i32(0).i32(0).i32(2).i32(1).i8(2).i32(seconds).i32(60);
        sweep.flag(false).i32(1).i32(10020001).text("经验药水").i16(211).i8(2).i32(5);
        server().pushToAll(sandbox::wire::CLEAN, sandbox::wire::CLEAN_VIEW, sweep);
    };
    pushSweep(100 * 3600 + 60);
    until([] { return !countdown().empty(); }, "the long countdown");
    EXPECT_EQ(countdown(), "100:00:59");
    // A running countdown decides the label before isReward is looked at.
    EXPECT_EQ(TestAccess::actionLabel(tower()), ClearUpView::FAST_SWEEP) << "whatever isReward holds";
    // The sweep the sandbox would give from floor 7 to the best floor 9: two floors of 60 seconds.
    pushSweep(2 * sandbox::TowerSandbox{}.singleLayerTime);
    // The 120 seconds replace the hundred hours that were still running, so a new positive time
    // restarts the countdown.
    until([] { return countdown() == "00:01:59"; }, "the two floors' countdown");
    shot("tower_complete");
    // One reward stands centred; four or more start at the row's left edge, 113 apart.
    const auto pushRewards = [this](int count) {
        sandbox::FieldWriter view;
        view.flag(false).flag(false).i32(7).i32(9).i32(0).i32(0).i32(2).i32(1).i8(0).i32(0).i32(60).flag(false);
        view.i32(count);
        for (int i = 0; i < count; ++i) view.i32(10020001).text("经验药水").i16(211).i8(2).i32(5);
        server().pushToAll(sandbox::wire::CLEAN, sandbox::wire::CLEAN_VIEW, view);
    };
    pushRewards(1);
    until([] { return TestAccess::rewardXs(tower()).size() == 1; }, "one reward");
    EXPECT_EQ(TestAccess::rewardXs(tower()), (std::vector<double>{486.5}));
    pushRewards(5);
    until([] { return TestAccess::rewardXs(tower()).size() == 5; }, "five rewards");
    // The fifth icon stands at 254 + 4 x 113 = 706. One icon and three icons are centred on 486.5
    // instead.
    EXPECT_EQ(TestAccess::rewardXs(tower()), (std::vector<double>{254, 367, 480, 593, 706}));
    shot("tower_five_rewards");
    tapPicture("ui/game/icons/icon30.png");
    until([this] { return current(home()) && home().initLoadFinished; }, "home, not the world boss");
}

}  // namespace
