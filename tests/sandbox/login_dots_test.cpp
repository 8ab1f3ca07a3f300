// The post-login state's dots as the books hold them: each follows what waits in its feature, read by the client's
// own reader of the state.
#include <gtest/gtest.h>

#include "framework/net/command_config.h"
#include "game/campaign/player_messages.h"
#include "sandbox/modules.h"
#include "sandbox/task_state.h"
#include "support/sandbox_replies.h"

namespace {

class LoginDots : public SandboxReplies {
  protected:
    void SetUp() override {
        server.account("veteran").player = sandbox::veteranPlayer();
        server.setClock(1785549600);
    }
    PlayerFlags login() {
        written.clear();
        sandbox::PlayerModule::sendGoHome(server, session);
        const std::vector<SandboxReply> replies = splitFrames(written);
        const SandboxReply* home = findReply(replies, CommandConfig::TYPE_PLAYEROUT, CommandConfig::GO_HOME);
        EXPECT_TRUE(home);
        return home ? readGoHome(*home->body).flags : PlayerFlags{};
    }
    sandbox::TaskState& tasks() { return sandbox::taskState(server, "veteran"); }
};

TEST_F(LoginDots, EachDotFollowsWhatWaitsInItsFeaturesBooks) {
    sandbox::PlayerState& p = server.account("veteran").player;
    // Something waits in each.
    p.mails.front().viewed = false;
    tasks().daily.front().finished = true;
    tasks().daily.front().claimed = false;
    tasks().personal.front().finished = true;
    tasks().personal.front().claimed = false;
    tasks().sevenDay.front().finished = true;
    tasks().sevenDay.front().claimed = false;
    server.war.members["veteran"].newRecords = true;
    PlayerFlags f = login();
    EXPECT_EQ(f.mailState, 1);
    EXPECT_GE(f.taskCanFinish, 1);
    EXPECT_GE(f.personAchieveCount, 1);
    EXPECT_TRUE(f.countryBall);
    EXPECT_TRUE(f.isOpenSpecially);
    EXPECT_FALSE(f.redArr.empty());
    EXPECT_EQ(f.supplyFreeNum, 2) << "both free summons are there";

    // Each taken away.
    for (sandbox::MailState& m : p.mails) m.viewed = true;
    for (sandbox::DailyTaskState& t : tasks().daily) t.claimed = true;
    for (sandbox::AchievementState& a : tasks().personal) a.claimed = true;
    for (sandbox::SevenDayTaskState& t : tasks().sevenDay) t.claimed = true;
    server.war.members["veteran"].newRecords = false;
    sandbox::RecruitState& recruit = sandbox::recruitState("veteran");
    recruit.free0At = recruit.free1At = server.now() + 60;
    for (sandbox::ActivityState& a : sandbox::eventsState("veteran").activities) a.left = 0;
    sandbox::eventsState("veteran").onlineAward = false;
    f = login();
    EXPECT_EQ(f.mailState, 0);
    EXPECT_EQ(f.taskCanFinish, 0);
    EXPECT_EQ(f.personAchieveCount, 0);
    EXPECT_FALSE(f.countryBall);
    EXPECT_TRUE(f.redArr.empty());
    EXPECT_EQ(f.supplyFreeNum, 0);
    EXPECT_FALSE(f.activitiesBall);
    EXPECT_FALSE(f.isGetAward);
}

}  // namespace
