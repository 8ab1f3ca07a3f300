// The post-login state's dots as the books hold them: each follows what waits in its feature, read by the client's
// own reader of the state.
#include <gtest/gtest.h>

#include <optional>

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

// The hero menu's sacrifice dot, the chat button's private line, the arena's and the tower's dots: each lit by what
// its feature's books hold and put out when that is gone.
TEST_F(LoginDots, TheSacrificeChatArenaAndTowerDotsFollowTheirBooks) {
    sandbox::PlayerState& p = server.account("veteran").player;
    constexpr int32_t SOULS = 10060001, ESSENCE = 10050001;  // what the sacrifice targets consume
    std::erase_if(p.items, [](const sandbox::ItemState& i) { return i.code == SOULS || i.code == ESSENCE; });
    sandbox::chatStates()["veteran"] = {};
    sandbox::ArenaPlayer& arena = server.arena.players["veteran"];
    arena.attemptsLeft = 0;
    sandbox::TowerSandbox& tower = sandbox::towerState("veteran");
    tower.isReward = 0;
    tower.sweepEndsAt = 0;

    PlayerFlags f = login();
    EXPECT_FALSE(f.isHaveSacrificeBall) << "nothing to sacrifice with";
    EXPECT_TRUE(f.isExistPrivate) << "the bot's private line waits unread";
    EXPECT_FALSE(f.pvpRedBall) << "no attempts left";
    EXPECT_FALSE(f.clearRedBall) << "no clear reward";

    p.items.push_back({.code = SOULS, .counts = 5});
    // The reply's one flag, false when the reply is missing.
    const auto flagOf = [](const std::vector<SandboxReply>& replies, int module, int command) {
        const SandboxReply* reply = findReply(replies, module, command);
        EXPECT_TRUE(reply);
        return reply && reply->body->readBoolean();
    };
    EXPECT_TRUE(flagOf(ask(sandbox::handleRefineModule, CommandConfig::CMD_SACRIFICE_RED_POINT),
                       CommandConfig::TYPE_REFINEOUT, CommandConfig::CMD_SACRIFICE_RED_POINT))
        << "the refining module's own dot says the same";
    EXPECT_FALSE(flagOf(ask(sandbox::handleChatModule, CommandConfig::CMD_VIEW_PERSONAL_CHAT),
                        CommandConfig::TYPE_CHATOUT, CommandConfig::CMD_PERSONAL_RED_POINT));
    arena.attemptsLeft = 3;
    arena.cooldownEnds = server.now() + 60;
    // A sweep that has run out leaves its reward waiting.
    tower.sweepStartedAt = server.now() - 600;
    tower.sweepEndsAt = server.now() - 1;
    f = login();
    EXPECT_TRUE(f.isHaveSacrificeBall);
    EXPECT_FALSE(f.isExistPrivate) << "the private chat was opened";
    EXPECT_FALSE(f.pvpRedBall) << "the cooldown runs";
    EXPECT_TRUE(f.clearRedBall);

    arena.cooldownEnds = server.now();
    EXPECT_TRUE(login().pvpRedBall);
}

// The recruitment's own push after a summon tells the same count as the next login: a free summon taken leaves
// the other kind's free one, and its own cooldown lights nothing.
TEST_F(LoginDots, TheFreeSummonPushCountsAsTheLoginDoes) {
    sandbox::recruitState("veteran") = {};  // the recruitment's books outlive a sandbox
    const std::vector<SandboxReply> replies =
        ask(sandbox::handleHuanLingModule, CommandConfig::C_ITEM_TRAVEL, sandbox::FieldWriter().i32(1));
    const SandboxReply* tip = findReply(replies, CommandConfig::TYPE_HUANLINGOUT, CommandConfig::C_TRAVEL_FREEP_TIP);
    ASSERT_TRUE(tip);
    const int32_t pushed = tip->body->readInt();
    EXPECT_EQ(pushed, 1) << "the plain free summon is still there";
    EXPECT_EQ(login().supplyFreeNum, pushed);
}

// Collecting one region's rewards keeps the exploration dot while another's wait, as the login would tell it.
TEST_F(LoginDots, TheExplorationDotAfterACollectIsTheLoginsDot) {
    sandbox::ExploreSandbox& explore = sandbox::exploreState(server, "veteran");
    explore = {};
    const int64_t threeHoursAgo = server.now() - 3 * 3600;
    for (int i : {0, 1}) {
        explore.regions[i].state = 2;
        explore.regions[i].startedAt = explore.regions[i].collectedAt = threeHoursAgo;
    }
    const auto collect = [&](int32_t region) {
        const std::vector<SandboxReply> replies =
            ask(sandbox::handleExploreModule, CommandConfig::JUNGLE_ACHIEVE_AWARD, sandbox::FieldWriter().i32(region));
        const SandboxReply* dot = findReply(replies, CommandConfig::TYPE_JUNGLEOUT, CommandConfig::GUA_AWARD_PROMPT);
        EXPECT_TRUE(dot);
        return dot && dot->body->readBoolean();
    };
    EXPECT_TRUE(collect(1)) << "the second region's hours still wait";
    EXPECT_TRUE(login().jungleRedBall);
    EXPECT_FALSE(collect(2));
    EXPECT_FALSE(login().jungleRedBall);
}

// The arena records dot, the spar slots and the recharge tab do not follow the sample's dot setting: the dot lights
// for records not yet looked at, every account gets the four slots that open by quality and stars, and the tab is
// offered while the cumulative recharge gifts are.
TEST_F(LoginDots, TheRecordsDotSparSlotsAndRechargeTabComeFromTheirBooks) {
    sandbox::PlayerState& p = server.account("veteran").player;
    p.dots = false;  // the sample's setting lights nothing
    PlayerFlags f = login();
    EXPECT_TRUE(f.pvpRecordRedBall) << "two defences not yet looked at";
    ASSERT_EQ(f.spar.size(), 4u);
    for (size_t k = 0; k < f.spar.size(); ++k) {
        EXPECT_EQ(f.spar[k].name, sandbox::SPAR_SLOTS[k].name);
        EXPECT_EQ(f.spar[k].quality, sandbox::SPAR_SLOTS[k].quality);
        EXPECT_LE(f.spar[k].star, sandbox::MAX_STARS) << "every slot can open";
    }
    EXPECT_TRUE(f.OpenChargeGift) << "the cumulative gifts are on offer";

    // Looking at the records puts the dot out, at once and at the next login.
    const std::vector<SandboxReply> replies = ask(sandbox::handleArenaModule, CommandConfig::PVP_FIGHT_RECORD);
    const SandboxReply* dot = findReply(replies, CommandConfig::TYPE_PVPOUT, CommandConfig::PVP_FIGHT_RECORD_RED);
    ASSERT_TRUE(dot);
    EXPECT_FALSE(dot->body->readBoolean());
    EXPECT_FALSE(login().pvpRecordRedBall);

    p.dots = true;
    const std::vector<sandbox::ChargeGiftState> gifts = sandbox::fundOffer().gifts;
    sandbox::fundOffer().gifts.clear();
    EXPECT_FALSE(login().OpenChargeGift) << "no gifts, no tab";
    sandbox::fundOffer().gifts = gifts;
}

}  // namespace

// The hero menu's sacrifice dot follows the pack between logins too: an item that completes a target's needs lights
// it, and a sacrifice that uses the last of them puts it out, each with the refining module's dot push.
TEST_F(LoginDots, TheSacrificeDotIsPushedWhenThePackMakesOrEndsASacrifice) {
    sandbox::PlayerState& p = server.account("veteran").player;
    constexpr int32_t SOULS = 10060001, ESSENCE = 10050001, SOULS_SHELF = 3;  // the serum exchange's third goods
    std::erase_if(p.items, [](const sandbox::ItemState& i) { return i.code == SOULS || i.code == ESSENCE; });
    p.items.push_back({.code = SOULS, .counts = 4});
    sandbox::RecruitState& recruit = sandbox::recruitState("veteran");
    recruit = {};
    recruit.serum = 1000;
    ASSERT_FALSE(login().isHaveSacrificeBall);
    // The pushed dot, or nothing when no dot was pushed.
    const auto dotOf = [](const std::vector<SandboxReply>& replies) -> std::optional<bool> {
        const SandboxReply* reply =
            findReply(replies, CommandConfig::TYPE_REFINEOUT, CommandConfig::CMD_SACRIFICE_RED_POINT);
        if (!reply) return std::nullopt;
        return reply->body->readBoolean();
    };

    // The fifth soul completes the first target's needs.
    EXPECT_EQ(dotOf(ask(sandbox::handleHuanLingModule, CommandConfig::C_CRYSTAL_BUY,
                        sandbox::FieldWriter().i32(SOULS_SHELF))),
              std::optional<bool>(true));
    EXPECT_TRUE(login().isHaveSacrificeBall);
    // A purchase that changes no target's needs pushes no dot.
    EXPECT_EQ(dotOf(ask(sandbox::handleHuanLingModule, CommandConfig::C_CRYSTAL_BUY, sandbox::FieldWriter().i32(2))),
              std::nullopt);
    // The sacrifice takes the five souls: nothing is left to sacrifice with.
    EXPECT_EQ(dotOf(ask(sandbox::handleRefineModule, CommandConfig::CMD_SACRIFICE, sandbox::FieldWriter().i32(9))),
              std::optional<bool>(false));
    EXPECT_FALSE(login().isHaveSacrificeBall);
}
