// The post-login state: the sandbox's bytes for both accounts read whole by the client's readers, the hand-overs,
// a reconnection's copy, and the reader's edge cases on hand-written bytes.
#include <gtest/gtest.h>

#include "framework/net/command_config.h"
#include "framework/net/message_hanlder.h"
#include "framework/net/socket_manager.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/campaign/my_home_handler.h"
#include "game/campaign/player_messages.h"
#include "game/events/all_fund.h"
#include "game/events/exercise_handler.h"
#include "game/events/splendid_activities_tip.h"
#include "game/home/title_ui.h"
#include "game/items/pack_ui_view.h"
#include "game/mail/mail_tip.h"
#include "game/tasks/new_task.h"
#include "game/tutorial/guide.h"
#include "sandbox/modules.h"
#include "support/sandbox_replies.h"
#include "support/wire_bytes.h"

namespace {

// Produces an account's real login bytes with the sandbox's own writer and leaves them ready for
// the client's reader, so a test can compare the two sides or feed a handler. The screens are
// singletons that outlive a test, hence the reset before each one.
struct GoHomeState : SandboxReplies {
    void SetUp() override {
        // Tests that expect no playerID after a refused or ignored message depend on the record
        // being emptied here.
        TitleUI::getInstance().updateData();
        PackUIView::getInstance().updateData();
        FightWorldMapView::getInstance().updateData();
        SocketManager::getInstance().isReConnect = false;
        // Some tests expect exactly two queued messages, so leftovers from another test would
        // break their count.
        MessageHanlder::clearQueue();
    }
    void TearDown() override { MessageHanlder::clearQueue(); }

    // The sandbox's post-login state for an account, and whatever it pushes with it, each from its command on as a
    // handler takes it.
    std::vector<SandboxReply> goHomeOf(const std::string& account) {
        session.account = account;
        // Bytes from an earlier call would otherwise be split into frames too, and frames[0] would
        // no longer be this account's state.
        written.clear();
        sandbox::PlayerModule::sendGoHome(server, session);
        std::vector<SandboxReply> frames = splitFrames(written);
        // Back to the start, where the command stands: a handler reads the command itself before
        // the body.
        for (SandboxReply& f : frames) f.body->setPosition(0);
        return frames;
    }
};

TEST_F(GoHomeState, TheSandboxStateOfBothAccountsReadsWholeAndAgrees) {
    for (const std::string account : {"veteran", "new"}) {
        server.account(account).roleName = "新人";
        std::vector<SandboxReply> frames = goHomeOf(account);
        // Asserted rather than expected, because frames[0] and frames[1] are used below.
        ASSERT_GE(frames.size(), 2u) << account;
        ASSERT_EQ(frames[0].module, CommandConfig::TYPE_PLAYEROUT);
        GBytesArray& in = *frames[0].body;
        // This read is also needed to move past the command; readGoHome starts at the first field
        // behind it.
        ASSERT_EQ(in.readShort(), CommandConfig::GO_HOME);
        const GoHome state = readGoHome(in);
        // Bytes left over mean the sandbox wrote more than the client reads. The opposite case, a
        // reader wanting more than was written, ends in a MessageError.
        EXPECT_EQ(in.bytesAvailable(), 0u) << account << ": the two sides disagree on the layout";

        const sandbox::PlayerState& p = server.account(account).player;
        EXPECT_EQ(state.base.base.playerID, p.playerID);
        EXPECT_EQ(state.base.base.expLevel, p.level);
        EXPECT_EQ(state.base.base.name, p.name);
        EXPECT_EQ(state.base.base.gold, p.gold);
        EXPECT_EQ(state.base.base.money, p.money);
        // The books keep the experience as text and the client as a number, so it is converted
        // before comparing.
        EXPECT_EQ(state.base.base.cur_exp, std::stoll(p.exp));
        EXPECT_EQ(state.base.energy.cur_life, p.life);
        EXPECT_EQ(state.base.energy.max_life, p.maxLife);
        EXPECT_EQ(state.flags.funcs.size(), p.unlocks.size());
        EXPECT_EQ(state.normal.size(), p.normal.size());
        EXPECT_EQ(state.hard.size(), p.hard.size());
        EXPECT_EQ(state.pack.heroes.size(), p.heroes.size());
        EXPECT_EQ(state.pack.items.size(), p.items.size());
        // The game settings follow every login, or sound and chat stay off.
        EXPECT_EQ(frames[1].module, CommandConfig::TYPE_ACHIEVEOUT);
    }
}

TEST_F(GoHomeState, TheVeteranHasEveryFeatureOpenAndFourHeroesLinedUp) {
    std::vector<SandboxReply> frames = goHomeOf("veteran");
    MyHomeHandler::getInstance().receiveMessage(*frames[0].body);
    TitleUI& title = TitleUI::getInstance();
    // -1 stands for an open feature; a locked one gives the level that opens it, as the new
    // player's 11 shows.
    for (int code = 0; code <= 37; ++code) EXPECT_EQ(title.getModelOpen(code), -1) << "feature " << code;
    ASSERT_TRUE(title.data.inTeamResIDS);
    EXPECT_EQ(title.data.inTeamResIDS->size(), 4u);
    EXPECT_EQ(title.data.inTeamResIDS->front().skill.size(), 2u);
    // A full login takes the pack to 2, while a reconnection leaves it at 1.
    EXPECT_EQ(PackUIView::getInstance().data.init, 2);
    EXPECT_TRUE(FightWorldMapView::getInstance().data.filled());
    // The countdown is above zero only because the veteran is one life short; a full account would
    // have nothing to count.
    EXPECT_GT(title.getSecondsLifeFull(), 0) << "59 of 60 counts down";
    EXPECT_EQ(MailTip::getInstance().mailState(), MailTip::ISNEW);
    EXPECT_FALSE(NewTask::getInstance().redArr.empty());
    // The flag tells the two ways in apart: it stays false after a login and is true after a
    // reconnection.
    EXPECT_FALSE(ExerciseHandler::getInstance().isCongLian);
    // Then the two VIP requests.
    ASSERT_EQ(MessageHanlder::bytesQueue().size(), 2u);
}

TEST_F(GoHomeState, ANewPlayerFindsLockedFeatures) {
    // Set before the state is built, since this is the name the client is expected to show below.
    server.account("new").roleName = "新人";
    std::vector<SandboxReply> frames = goHomeOf("new");
    MyHomeHandler::getInstance().receiveMessage(*frames[0].body);
    TitleUI& title = TitleUI::getInstance();
    EXPECT_EQ(title.getMyPlayerName(), "新人");
    EXPECT_EQ(title.getModelOpen(4), 11) << "the arena, which the tutorial brings in at level 11";
    // One hero in the second place: the first recruitment of the tutorial fills the first.
    ASSERT_EQ(PackUIView::getInstance().data.pets->size(), 1u);
    EXPECT_EQ(PackUIView::getInstance().data.pets->front()->isInTeam, 1);
}

TEST_F(GoHomeState, AReconnectionsCopyIsReadAsANoticeOnly) {
    std::vector<SandboxReply> frames = goHomeOf("veteran");
    // Must be set before the message is handed over. The handler uses it up, so the message after
    // this one counts as a normal login again.
    SocketManager::getInstance().isReConnect = true;
    MyHomeHandler::getInstance().receiveMessage(*frames[0].body);
    EXPECT_FALSE(SocketManager::getInstance().isReConnect);
    EXPECT_TRUE(ExerciseHandler::getInstance().isCongLian);
    // The fixture emptied the record, so a playerID here could only have come from this message.
    EXPECT_FALSE(TitleUI::getInstance().data.playerID) << "the record keeps its state from before the break";
    EXPECT_EQ(PackUIView::getInstance().data.init, 1);
    EXPECT_EQ(MessageHanlder::bytesQueue().size(), 2u) << "the VIP requests go out anyway";
}

TEST_F(GoHomeState, AShortMessageChangesNothing) {
    std::vector<SandboxReply> frames = goHomeOf("veteran");
    // The cut copy is made from these bytes, so frames has to stay alive until the copy is
    // written.
    const auto bytes = frames[0].body->bytes();
    Ref<GBytesArray> cut = takeBytesArray();
    // Only the last three bytes are missing, so the reader fails after taking in nearly the whole
    // state. That no screen has changed by then shows that the state is read to its end before any
    // of it is handed out.
    cut->writeBytes(bytes.subspan(0, bytes.size() - 3));
    // Writing leaves the position at the end; without this the handler would find nothing to read.
    cut->setPosition(0);
    EXPECT_THROW(MyHomeHandler::getInstance().receiveMessage(*cut), MessageError);
    EXPECT_FALSE(TitleUI::getInstance().data.playerID);
    EXPECT_FALSE(FightWorldMapView::getInstance().data.filled());
}

// Hand-written bytes of the blocks the sandbox does not vary.
struct Bytes : WireBytes<Bytes> {};

TEST(GoHomeBlocks, TheLineUpBlockSkipsEmptyPlacesAndSkillSlots) {
    Bytes w;
    // The leading 3 counts places, the empty one included, which is why three places give a team
    // of two.
    w.i8(3).i32(11).i16(101).i16(1);
    // Each filled place carries 14 skill slots. An unused slot is a lone zero id, and a used one
    // goes on with its numbers and its counted effects. Slots 1 and 4 must come out as skill[0]
    // and skill[1], with no gaps kept.
    for (int slot = 0; slot < 14; ++slot) {
        if (slot == 1 || slot == 4) {
            // The values differ so that a shifted read shows: attackEffID must be the 3, the
            // second short after the id, and isAttackEffID the 8 that closes the single effect.
            w.i32(500 + slot).i16(2).i16(3).i16(4).i16(0).i8(1).i32(9).i16(5).i16(6).i16(7).i16(8);
        } else {
            w.i32(0);
        }
    }
    w.i32(0);  // an empty place takes nothing more
    w.i32(12).i16(102).i16(2);
    for (int slot = 0; slot < 14; ++slot) w.i32(0);
    const std::vector<TeamResEntry> team = reciveUpdateInTeamResIDData(w.in());
    ASSERT_EQ(team.size(), 2u);
    EXPECT_EQ(team[0].gameID, 11);
    EXPECT_EQ(team[1].gameID, 12);
    ASSERT_EQ(team[0].skill.size(), 2u);
    EXPECT_EQ(team[0].skill[0].attackEffID, 3);
    ASSERT_EQ(team[0].skill[1].effect.size(), 1u);
    EXPECT_EQ(team[0].skill[1].effect[0].isAttackEffID, 8);
    // Skipping a place or slot must still consume its zero; a wrong step would leave bytes over
    // here.
    EXPECT_EQ(w.b->bytesAvailable(), 0u);
}

TEST(GoHomeBlocks, EmptyHintsAreTakenAsOneThenZero) {
    Guide::getInstance().JiZaiHandler("");
    EXPECT_EQ(Guide::getInstance().JiZaiRuoYin, (std::vector<std::string>{"1", "0"}));
}

TEST(GoHomeBlocks, AFundDotOfEitherKindLightsThePromotionsFundDot) {
    GoHome state;
    state.flags.petother = {0, 0, 0, 0};
    // The two flags differ so that a mix-up shows: AF_isRed has to light the promotions' dot while
    // F_isRed leaves the fund's own dot dark.
    state.flags.F_isRed = false;
    state.flags.AF_isRed = true;
    MyHomeHandler::applyGoHome(state);
    EXPECT_TRUE(SplendidActivitiesTip::getInstance().AF_isRed);
    EXPECT_FALSE(AllFund::getInstance().isRed1);
}

TEST(GoHomeBlocks, AFalseOnlineRewardFlagKeepsTheEarlierCountdown) {
    // This test stands outside the fixture, so it plants its own value; a false flag must leave
    // the "300" alone instead of clearing it.
    TitleUI::getInstance().data.awardTime = "300";
    GoHome state;
    state.flags.isGetAward = false;
    MyHomeHandler::applyGoHome(state);
    EXPECT_EQ(TitleUI::getInstance().data.awardTime, "300");
}

}  // namespace
