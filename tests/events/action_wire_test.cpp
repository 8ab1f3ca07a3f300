// The sandbox's action replies read whole by the client's readers: a field that one side has and the other lacks
// shows up as bytes left over.
#include <gtest/gtest.h>

#include <climits>

#include "framework/net/command_config.h"
#include "game/campaign/player_messages.h"
#include "game/events/action_messages.h"
#include "game/shop/web_shop_messages.h"
#include "sandbox/modules.h"
#include "support/sandbox_replies.h"

namespace {

using C = CommandConfig;

// Each request goes straight to a sandbox module's handler without a connection, and the reply
// body is handed to the client's own reader. After each read the tests demand zero bytes left,
// which ties the two sides' field orders together.
struct ActionWire : SandboxReplies {
    // The first reply frame of the request, after its command.
    Ref<GBytesArray> ask(int command, const sandbox::FieldWriter& fields = {}, bool valueAdded = false) {
        const std::vector<SandboxReply> replies = SandboxReplies::ask(
            valueAdded ? sandbox::handleValueAddModule : sandbox::handleActionModule, command, fields);
        // Without this return a request that got no reply would index an empty vector below.
        if (replies.empty()) return takeBytesArray();
        EXPECT_EQ(replies[0].command, command);
        return replies[0].body;
    }
};

TEST_F(ActionWire, SignInActivitiesDifficultiesStageAndSetUpReadWhole) {
    Ref<GBytesArray> signIn = ask(C::CMD_ACTION_VIEW_REGIST_AWARD);
    const SignInList list = readSignInList(*signIn);
    EXPECT_EQ(list.arr.size(), 7u);
    EXPECT_EQ(signIn->bytesAvailable(), 0u);

    Ref<GBytesArray> activities = ask(C::CMD_ACTION_VIEW);
    EXPECT_EQ(readActivityList(*activities).size, 3);
    EXPECT_EQ(activities->bytesAvailable(), 0u);

    Ref<GBytesArray> points = ask(C::CMD_ACTION_VIEW_STAGE, sandbox::FieldWriter().i32(1));
    const DifficultyList difficulties = readDifficultyList(*points);
    EXPECT_EQ(difficulties.size, 3);
    EXPECT_EQ(difficulties.id, 1);
    EXPECT_EQ(points->bytesAvailable(), 0u);

    Ref<GBytesArray> stage = ask(C::CMD_ACTION_AWARDS_VIEW, sandbox::FieldWriter().i32(1).i32(2));
    const ActivityStageHead head = readActivityStageHead(*stage);
    EXPECT_EQ(head.pointID, 2);
    // The stage's body follows its head in the same array, so the head has to be read first. It
    // also yields the stageID that this reader needs.
    readStagePoint(*stage, head.stageID);
    EXPECT_EQ(stage->bytesAvailable(), 0u);

    Ref<GBytesArray> setup = ask(C::CMD_ACTION_FIGHT, sandbox::FieldWriter().i32(1).i32(2));
    const StageFightSetup fight = readActivityFightSetup(*setup);
    // The set-up's drop list holds an entry of code 0. A reader that took a count for it would
    // shift each field after it, which the byte check at the end would show.
    EXPECT_EQ(fight.waveCount, 3) << "the three waves its description promises";
    EXPECT_EQ(fight.heroes.size(), 4u);
    EXPECT_EQ(fight.drops.size(), 2u) << "the entry of code 0 carries no count";
    EXPECT_EQ(setup->bytesAvailable(), 0u);
}

TEST_F(ActionWire, TheFundPagesChargeGiftsAndDailyPageReadWhole) {
    Ref<GBytesArray> fund = ask(C::CMD_ACTION_VIEW_FUNDS);
    const FundPage personal = readFundPage(*fund);
    EXPECT_EQ(personal.RewardS.size(), 5u);
    // The page gives the price as 500, and ten times that must match the 5000 diamonds of its
    // rows.
    EXPECT_EQ(personal.CDiamond * 10, 5000) << "the rows pay ten times the price";
    EXPECT_EQ(fund->bytesAvailable(), 0u);

    Ref<GBytesArray> welfare = ask(C::CMD_ACTION_VIEW_SERVER_FUNDS);
    const FundPage allServer = readServerFundPage(*welfare);
    ASSERT_EQ(allServer.RewardS.size(), 5u);
    EXPECT_EQ(allServer.RewardS[2].Items.size(), 3u);
    EXPECT_TRUE(allServer.RewardS[0].isCanGet);
    EXPECT_EQ(welfare->bytesAvailable(), 0u);

    Ref<GBytesArray> gifts = ask(C::CMD_ACTION_VIEW_CHARGE_GIFT);
    const ChargeGiftList list = readChargeGifts(*gifts);
    ASSERT_EQ(list.RewardS.size(), 6u);
    EXPECT_TRUE(list.RewardS[1].isCanGet) << "VIP 3 is 30 yuan recharged";
    EXPECT_FALSE(list.RewardS[2].isCanGet);
    EXPECT_EQ(gifts->bytesAvailable(), 0u);

    // This page is served by the value-add module and not the action module, so the last argument
    // switches the handler.
    Ref<GBytesArray> daily = ask(C::CMD_VIEW_EVERYDAY_CHARGE_AWARD, {}, true);
    const DailyRecharge page = readDailyRecharge(*daily);
    EXPECT_EQ(page.oneItem.size(), 3u);
    EXPECT_TRUE(page.oneCanGet);
    EXPECT_FALSE(page.isBuy);
    EXPECT_EQ(daily->bytesAvailable(), 0u);
}

// The claimed diamonds of a fund page are summed in 64 bits: two rows of the largest 32-bit value do not overflow.
TEST(ActionMessages, TheClaimedDiamondsOfHugeFundRowsSumWithoutOverflow) {
    GBytesArray in;
    for (int32_t head : {2, 500, 1234}) in.writeInt(head);
    in.writeBoolean(true);
    in.writeInt(3);
    // Each row is three ints with the diamonds last, then the claimed flag and one more flag. The
    // two claimed rows make 4294967294, past the 32-bit range, and the unclaimed 100 must stay out
    // of the sum.
    for (auto [vcoin, got] : {std::pair{INT32_MAX, true}, {INT32_MAX, true}, {100, false}}) {
        for (int32_t field : {1, 10, vcoin}) in.writeInt(field);
        in.writeBoolean(got);
        in.writeBoolean(false);
    }
    in.setPosition(0);
    EXPECT_EQ(readFundPage(in).getVcoin, int64_t{INT32_MAX} * 2);
    EXPECT_EQ(in.bytesAvailable(), 0u);
}

}  // namespace
