// The daily task board and the seven-day board over a real connection.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/net/command_config.h"
#include "game/home/title_ui.h"
#include "game/shop/hand_of_midas_tips.h"
#include "game/tasks/new_task.h"
#include "game/tasks/task_handler.h"
#include "game/tasks/task_tips.h"
#include "home/home_journey.h"
#include "sandbox/task_state.h"
#include "support/scene_texts.h"
#include "support/test_access.h"

namespace {

using CC = CommandConfig;

class TaskBoards : public HomeJourney {
  protected:
    static TaskTips& daily() { return TaskTips::getInstance(); }
    static NewTask& plan() { return NewTask::getInstance(); }
    // The seven-day board's dot on the type or day tab that reads so.
    static bool dotOn(const std::string& tab) { return pictureBesideText(plan(), tab, "icon9_newTask.png"); }
    void openDaily() {
        // The bottom menu slides out first, unless it stands out already from an earlier opening.
        constexpr int MENU_OUT = 3;
        if (bar().menuState() != MENU_OUT) {
            tapButton(TitleUI::Button::Toggle, "the menu toggle");
            waitMs(600);
        }
        tapButton(TitleUI::Button::Tasks, "the tasks button");
        untilSent(CC::TYPE_ACHIEVE, CC::C_VIEW_EVERY_TASK);
        until([] { return daily().initLoadFinished; }, "the daily task board");
    }
    void openPlan() {
        // What the home screen's seven-day icon sends.
        TaskHandler::getInstance().sendQuestWindow(1);
        untilSent(CC::TYPE_ACHIEVE, CC::C_VIEW_TIMELIMIT_TASK);
        until([] { return plan().initLoadFinished; }, "the seven-day board");
    }
};

TEST_F(TaskBoards, TheLoginTaskIsDoneOnceLoggedIn) {
    loginAs("veteran");
    openDaily();
    const auto login = std::find_if(daily().data.begin(), daily().data.end(), [](auto& t) { return t.type == 14; });
    ASSERT_NE(login, daily().data.end());
    EXPECT_TRUE(login->isFinish);
    EXPECT_EQ(TaskTips::shownOrder(daily().data)[1].ID, login->ID) << "it stands among the finished ones";
}

TEST_F(TaskBoards, DailyTasksShowFinishedFirstAndAClaimRedrawsTheList) {
    loginAs("veteran");
    // One claim on the board: the login task counted as not yet done.
    sandbox::DailyTaskState& login = sandbox::taskState(server(), "veteran").daily[2];
    login.finished = false;
    login.mark = "0/1";
    openDaily();
    EXPECT_TRUE(shows("任务"));
    ASSERT_EQ(TestAccess::rowCount(daily()), 3U);
    // The finished task stands first although the server sent it second.
    EXPECT_EQ(TaskTips::shownOrder(daily().data).front().ID, 102);
    EXPECT_TRUE(shows("0/1"));
    shot("tasks_daily");
    // The login task is of type 14: no go button, and its row answers with the toast.
    EXPECT_FALSE(TaskTips::hasGoButton(daily().data[2]));
    // The texts lie on a layer of their own above the rows: the tap goes to the third row's middle.
    tapAt(daily().x() + 20 + TaskTips::LIST_W / 2, daily().y() + 76 + TaskTips::ROW_PITCH * 2 + 50);
    EXPECT_TRUE(shows("尚未完成该任务"));
    EXPECT_EQ(sent(CC::TYPE_ACHIEVE, CC::C_GET_EVERY_TASK_AWARD), 0);

    const int32_t moneyBefore = bar().data.money.value_or(0);
    tapPicture("icon609_task.png");
    sandbox::FieldReader claim(untilSent(CC::TYPE_ACHIEVE, CC::C_GET_EVERY_TASK_AWARD).fields);
    EXPECT_EQ(claim.i32(), 102);
    until([] { return TestAccess::rowCount(daily()) == 2; }, "the list without the claimed task");
    EXPECT_EQ(bar().data.money.value_or(0), moneyBefore + 5000);
    // The rewards show one toast a second.
    until([this] { return shows("获得 金币X5000"); }, "the first reward toast");
    EXPECT_FALSE(shows("获得 钻石X10"));
    until([this] { return shows("获得 钻石X10"); }, "the second reward toast", 90);
    EXPECT_FALSE(shows("通关任意普通关卡3次"));
}

TEST_F(TaskBoards, AnEmptyListStillOpensTheBoard) {
    loginAs("veteran");
    sandbox::taskState(server(), "veteran").daily.clear();
    openDaily();
    EXPECT_TRUE(shows("任务"));
    EXPECT_EQ(TestAccess::rowCount(daily()), 0U);
    // This board closes by its own button only.
    tapOutsideBoards();
    frames(10);
    EXPECT_TRUE(daily().initLoadFinished);
    tapPicture("icon458_task.png");
    until([] { return !daily().initLoadFinished; }, "the board closes");
}

TEST_F(TaskBoards, TheGoButtonClosesTheBoardAndAsksForTheArena) {
    loginAs("veteran");
    openDaily();
    // The board refuses to close for a moment after it opened.
    waitMs(400);
    tapPicture("icon27_task.png");
    untilSent(CC::TYPE_PVP, CC::PVP_VIEW);
    until([] { return !daily().initLoadFinished; }, "the board closes");
}

TEST_F(TaskBoards, TheSevenDayBoardSwitchesTypeAndDayAndAClaimGivesTheStamp) {
    loginAs("veteran");
    openPlan();
    EXPECT_TRUE(shows("开服特训"));
    EXPECT_EQ(TestAccess::shownDay(plan()), 0);
    EXPECT_EQ(TestAccess::selectedType(plan()), 0);
    ASSERT_EQ(TestAccess::rowCount(plan()), 2U);
    EXPECT_TRUE(dotOn("主线成长"));
    EXPECT_FALSE(dotOn("勇敢挑战"));
    EXPECT_TRUE(dotOn("第一天"));
    EXPECT_TRUE(shows("活动结束时间:"));
    EXPECT_LE(plan().timer2, 7 * 86400);
    shot("tasks_seven_day");

    // A type switch sends nothing and keeps the day.
    const int asked = sent(CC::TYPE_ACHIEVE, CC::C_VIEW_TIMELIMIT_TASK);
    tapText("勇敢挑战");
    EXPECT_EQ(TestAccess::selectedType(plan()), 1);
    EXPECT_EQ(TestAccess::rowCount(plan()), 1U);
    EXPECT_TRUE(shows("竞技场挑战3次"));
    EXPECT_EQ(sent(CC::TYPE_ACHIEVE, CC::C_VIEW_TIMELIMIT_TASK), asked);
    // The day already shown sends nothing; another day keeps the type.
    tapText("第一天");
    EXPECT_EQ(sent(CC::TYPE_ACHIEVE, CC::C_VIEW_TIMELIMIT_TASK), asked);
    tapText("第二天");
    sandbox::FieldReader day(untilSent(CC::TYPE_ACHIEVE, CC::C_VIEW_TIMELIMIT_TASK).fields);
    EXPECT_EQ(day.i32(), 2);
    until([] { return TestAccess::shownDay(plan()) == 1 && TestAccess::rowCount(plan()) == 0; },
          "day two's challenges (none)");
    tapText("第一天");
    untilSent(CC::TYPE_ACHIEVE, CC::C_VIEW_TIMELIMIT_TASK);
    tapText("主线成长");
    until([] { return TestAccess::rowCount(plan()) == 2; }, "day one's main line");

    tapPicture("icon7_newTask.png");
    sandbox::FieldReader claim(untilSent(CC::TYPE_ACHIEVE, CC::C_GET_TIMELIMIT_TASK_AWARD).fields);
    EXPECT_EQ(claim.i32(), 201);
    until([] { return !NewTask::hasClaimable(plan().typeArr0); }, "the claim reply");
    EXPECT_FALSE(dotOn("主线成长"));
    EXPECT_TRUE(shows("已领取") || plan().typeArr0.front().isGet);
    shot("tasks_seven_day_claimed");
}

// A new role's own books: at level 5 the arena (open later) offers no daily task, the day's clears are to do, and the
// seven-day plan holds nothing finished but what the role has reached.
TEST_F(TaskBoards, ANewRolesTasksComeFromItsOwnBooks) {
    sandbox::Account& rookie = server().account("rookie");
    rookie.hasRole = true;
    rookie.roleName = "新兵";
    loginAs("rookie", [](sandbox::PlayerState& p) {
        p = sandbox::newPlayer("新兵");
        p.level = 5;
        p.tutorialRoad = false;
    });
    openDaily();
    EXPECT_EQ(TestAccess::rowCount(daily()), 3U) << "the stage clears, a recruitment and the login";
    EXPECT_TRUE(shows("招募英雄")) << "the recruitment opens at level 3";
    EXPECT_FALSE(shows("挑战竞技场")) << "the arena is not open yet";
    EXPECT_FALSE(shows("扫荡关卡")) << "sweeping opens at level 7";
    EXPECT_TRUE(shows("0/3")) << "no stage cleared today";
    EXPECT_TRUE(shows("每日登录"));
    shot("tasks_new_role_daily");
    waitMs(400);  // the board takes no close while it scales in
    tapPicture("icon458_task.png");
    until([] { return !daily().initLoadFinished; }, "the task board closes");

    openPlan();
    EXPECT_FALSE(NewTask::hasClaimable(plan().typeArr0)) << "nothing finished";
    EXPECT_FALSE(dotOn("主线成长"));
    EXPECT_TRUE(shows("5/10")) << "the level it has";
    EXPECT_TRUE(shows("0/5")) << "no stage cleared yet";
    shot("tasks_new_role_seven_day");
}

// The login's dot counts what the board will offer: a task finished before its feature opened (here the arena's,
// finished in the books as a shortcut) neither shows nor lights the dot until then.
TEST_F(TaskBoards, TheLoginsTaskDotCountsOnlyTheTasksOnOffer) {
    sandbox::Account& rookie = server().account("rookie");
    rookie.hasRole = true;
    rookie.roleName = "新兵";
    loginAs("rookie", [this](sandbox::PlayerState& p) {
        p = sandbox::newPlayer("新兵");
        p.level = 5;
        p.tutorialRoad = false;
        for (sandbox::DailyTaskState& t : sandbox::taskState(server(), "rookie").daily) {
            if (t.id != sandbox::DAILY_ARENA) continue;
            t.done = t.need;
            t.finished = true;
        }
    });
    EXPECT_EQ(bar().TaskTipNum, 1) << "the day's login alone";
    openDaily();
    EXPECT_FALSE(shows("挑战竞技场")) << "the arena is not open yet";
    EXPECT_EQ(std::ranges::count_if(daily().data, [](const auto& t) { return t.isFinish; }), 1) << "the login";
}

// At level 8, with the day's login and clears claimed, the board still has tasks to do: a recruitment, a sweep, and
// the gold exchange that this level opened, whose go button leads there.
TEST_F(TaskBoards, ALevelEightRoleStillHasTasksAndTheGoldExchangesLeadsThere) {
    sandbox::Account& rookie = server().account("rookie");
    rookie.hasRole = true;
    rookie.roleName = "新兵";
    loginAs("rookie", [this](sandbox::PlayerState& p) {
        p = sandbox::newPlayer("新兵");
        p.level = 8;
        p.tutorialRoad = false;
        for (sandbox::DailyTaskState& t : sandbox::taskState(server(), "rookie").daily)
            t.claimed = t.id == 103 || t.id == sandbox::DAILY_NORMAL_CLEARS;
    });
    openDaily();
    EXPECT_EQ(TestAccess::rowCount(daily()), 3U);
    EXPECT_TRUE(shows("招募英雄"));
    EXPECT_TRUE(shows("使用1次点金手"));
    EXPECT_TRUE(shows("扫荡任意关卡1次"));
    shot("tasks_level8_daily");
    waitMs(400);
    tapPicture("icon458_task.png");
    until([] { return !daily().initLoadFinished; }, "the task board closes");
    // With the recruitment and the sweep done and claimed, the gold exchange's row alone is left to go from.
    for (sandbox::DailyTaskState& t : sandbox::taskState(server(), "rookie").daily)
        t.claimed = t.claimed || t.id == sandbox::DAILY_RECRUIT || t.id == sandbox::DAILY_SWEEP;
    openDaily();
    ASSERT_EQ(TestAccess::rowCount(daily()), 1U);
    waitMs(400);
    tapPicture("icon27_task.png");
    untilSent(CC::TYPE_VALUEADD, CC::CMD_VIEW_GET_MONEY);
    until([] { return HandOfMidasTips::getInstance().initLoadFinished; }, "the gold exchange");
    shot("tasks_go_gold_exchange");
}

TEST_F(TaskBoards, TheSevenDayCountdownLosesASecondEvery61Frames) {
    loginAs("veteran");
    openPlan();
    // Frames from the opening leave some sum; the first step starts it again.
    const int32_t before = plan().timer1;
    while (plan().timer1 == before) plan().update();
    const int32_t start = plan().timer1;
    for (int i = 0; i < 60; ++i) plan().update();
    EXPECT_EQ(plan().timer1, start);
    plan().update();
    EXPECT_EQ(plan().timer1, start - 1);
}

}  // namespace
