// A day's turn as a player meets it: today's sign-in is spent, the clock passes local midnight, and after logging in
// again the sign-in button carries its dot and the board offers the next day's reward.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/net/command_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "game/events/qian_dao_tip.h"
#include "game/tasks/task_tips.h"
#include "home/home_journey.h"
#include "platform/clock.h"
#include "sandbox/events_state.h"
#include "sandbox/modules.h"
#include "sandbox/task_state.h"
#include "support/test_access.h"

namespace {

using C = CommandConfig;

class DayTurnJourney : public HomeJourney {
  protected:
    QianDaoTip& board() { return QianDaoTip::getInstance(); }
    sandbox::PlayerState& veteran() { return server().account("veteran").player; }
    void openSignIn(const std::string& what) {
        const int asked = sent(C::TYPE_ACTION, C::CMD_ACTION_VIEW_REGIST_AWARD);
        tapButton(TitleUI::Button::SignIn, "the sign-in button");
        until([&] { return sent(C::TYPE_ACTION, C::CMD_ACTION_VIEW_REGIST_AWARD) > asked; }, what + " asked for");
        until([&] { return board().initLoadFinished; }, what);
        waitMs(400);
    }
    void closeSignIn() {
        tapNode(TestAccess::closeButton(board()), "the close button");
        until([&] { return !board().initLoadFinished; }, "the board closes");
    }
    // The claim button of today's row, as the player sees it.
    bool claimOffered() {
        return TestAccess::claimButton(board()) != nullptr && TestAccess::claimButton(board())->visible();
    }
    void claim() {
        tapNode(TestAccess::claimButton(board()), "the claim button");
        untilSent(C::TYPE_ACTION, C::CMD_ACTION_CHOOSE_REGIST_AWARD);
        until([&] { return TestAccess::claimButton(board()) == nullptr; }, "the claimed row goes");
    }
    // Past local midnight (the journey's clock reads 10:00 at UTC+8), and a login again.
    void passMidnightAndLogInAgain() {
        const platform::LocalTime now = platform::localNow();
        const int64_t toMidnight = ((24 - now.hour) * 3600 - now.minute * 60 - now.second + 60) * 1000;
        platform::clock::advance(toMidnight);
        frame();
        server().dropConnections();
        until([] { return TestAccess::reconnectShown(SendNetLoadingUI::getInstance()); }, "the reconnect button");
        tapText("网络连接已断开\n点击将重新联网");
        untilSent(C::TYPE_LOGIN, C::USER_CONNECT);
        until([this] { return shows("网络已经重新连接，请继续游戏"); }, "the reconnection toast");
    }
    static TaskTips& tasks() { return TaskTips::getInstance(); }
    void openTasks(const std::string& what) {
        // The bottom menu slides out first.
        const display::Node* button = bar().button(TitleUI::Button::Tasks);
        if (!button || !button->onStageAndVisible() || button->worldAlpha() <= 0) {
            tapButton(TitleUI::Button::Toggle, "the menu toggle");
            waitMs(600);
        }
        const int asked = sent(C::TYPE_ACHIEVE, C::C_VIEW_EVERY_TASK);
        tapButton(TitleUI::Button::Tasks, "the tasks button");
        until([&] { return sent(C::TYPE_ACHIEVE, C::C_VIEW_EVERY_TASK) > asked; }, what + " asked for");
        until([] { return tasks().initLoadFinished; }, what);
        waitMs(400);
    }
    void closeTasks() {
        tapPicture("icon458_task.png");
        until([] { return !tasks().initLoadFinished; }, "the task board closes");
    }
};

TEST_F(DayTurnJourney, TodaysSpentSignInIsOfferedAgainOnceTheDayHasTurned) {
    loginAs("veteran");
    ASSERT_TRUE(TestAccess::dotShown(bar(), TitleUI::Button::SignIn));
    openSignIn("the sign-in board");
    const int32_t coins = veteran().money;
    claim();
    EXPECT_EQ(veteran().money, coins + 1000) << "the first day's coins";
    until([] { return !TestAccess::dotShown(bar(), TitleUI::Button::SignIn); }, "the dot goes");
    closeSignIn();

    // The same day: spent.
    openSignIn("the spent board");
    EXPECT_FALSE(claimOffered()) << "signed in today";
    EXPECT_TRUE(sandbox::eventsState("veteran").signedToday);
    closeSignIn();

    passMidnightAndLogInAgain();
    EXPECT_FALSE(sandbox::eventsState("veteran").signedToday) << "the sandbox's day turned at the login";
    until([] { return TestAccess::dotShown(bar(), TitleUI::Button::SignIn); },
          "the post-login state dots the sign-in again");

    openSignIn("the next day's board");
    ASSERT_TRUE(claimOffered()) << "the sign-in is open again";
    EXPECT_TRUE(shows("2000")) << "the second day's coins lead the list";
    shot("day_turn_sign_in");
    const int32_t before = veteran().money;
    claim();
    EXPECT_EQ(veteran().money, before + 2000);
    until([this] { return bar().data.money.value_or(-1) == veteran().money; }, "the player record follows");
    EXPECT_TRUE(shows(std::to_string(veteran().money))) << "the top bar's gold coins";
    closeSignIn();
}

// The day's tasks start again at the turn: the stage clears that the day before had done are to do once more, the
// login waits to be claimed, and the task button says so.
TEST_F(DayTurnJourney, ANewDaysTasksStartAfreshAndTheirButtonSaysTheLoginWaits) {
    loginAs("veteran");
    openTasks("the day's task board");
    EXPECT_TRUE(shows("通关普通关卡")) << "the day's stage clears, done";
    EXPECT_FALSE(shows("0/3"));
    closeTasks();

    passMidnightAndLogInAgain();
    until([] { return TestAccess::dotShown(bar(), TitleUI::Button::Tasks); }, "the task button's dot");
    openTasks("the next day's task board");
    EXPECT_TRUE(shows("0/3")) << "the stage clears are to do again";
    EXPECT_EQ(std::ranges::count_if(tasks().data, TaskTips::hasGoButton), 5)
        << "the arena, the stages, a recruitment, the gold exchange and a sweep to go to";
    EXPECT_TRUE(shows("每日登录"));
    for (const sandbox::DailyTaskState& t : sandbox::taskState(server(), "veteran").daily) {
        if (t.id == sandbox::DAILY_NORMAL_CLEARS) {
            EXPECT_FALSE(t.finished) << "in the books too";
        }
    }
    shot("day_turn_daily_tasks");
    closeTasks();
}

// Away overnight with a point short: back in the game, the bar shows the energy the night gave back, with no
// countdown left running for it.
TEST_F(DayTurnJourney, TheBarShowsTheEnergyTheNightGaveBackAfterTheReconnect) {
    loginAs("veteran");
    ASSERT_EQ(veteran().life, 59);
    until([] { return TestAccess::lifeCountdownRunning(bar()); }, "the countdown to the next point");
    EXPECT_TRUE(shows("59/60"));

    passMidnightAndLogInAgain();
    until([] { return bar().data.cur_life.value_or(-1) == 60; }, "the player record hears the refill");
    EXPECT_EQ(veteran().life, 60) << "in the books";
    EXPECT_TRUE(shows("60/60"));
    EXPECT_FALSE(shows("59/60"));
    EXPECT_FALSE(TestAccess::lifeCountdownRunning(bar())) << "full: no countdown";
    EXPECT_FALSE(shows("后恢复1点"));
    shot("day_turn_energy");
}

}  // namespace
