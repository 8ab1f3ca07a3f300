// The top bar's dots at login are what the sandbox's books hold: read mail, claimed tasks and achievements leave
// their buttons dark, and a camp war record not yet looked at lights its own.
#include <gtest/gtest.h>

#include "game/home/title_ui.h"
#include "home/home_journey.h"
#include "sandbox/modules.h"
#include "sandbox/task_state.h"
#include "support/test_access.h"

namespace {

using B = TitleUI::Button;

TEST_F(HomeJourney, TheDotsAtLoginAreWhatTheBooksHold) {
    sandbox::TaskState& tasks = sandbox::taskState(server(), "veteran");
    for (sandbox::DailyTaskState& t : tasks.daily) t.claimed = true;
    for (sandbox::AchievementState& a : tasks.personal) a.claimed = true;
    sandbox::serverAimStates(server())["veteran"] = {};
    server().war.members["veteran"].newRecords = true;
    loginAs("veteran", [](sandbox::PlayerState& p) {
        for (sandbox::MailState& m : p.mails) m.viewed = true;
    });
    until([] { return bar().menuState() == 3; }, "the menu slides open");
    EXPECT_FALSE(TestAccess::dotShown(bar(), B::Mail)) << "every mail read";
    EXPECT_FALSE(TestAccess::dotShown(bar(), B::Tasks)) << "every task claimed";
    EXPECT_FALSE(TestAccess::dotShown(bar(), B::Achievements)) << "every achievement claimed";
    EXPECT_TRUE(TestAccess::dotShown(bar(), B::CampWar)) << "a record not yet looked at";
    shot("login_dots_books");
}

}  // namespace
