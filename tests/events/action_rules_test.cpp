// The action module's readers and the events' rules: the online countdown, the sign-in drag height, the reward
// strip of the announcements and the activity descriptions.
#include <gtest/gtest.h>

#include "framework/net/command_config.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/events/action_messages.h"
#include "game/events/action_ui.h"
#include "game/events/activities_ui_view.h"
#include "game/events/all_fund.h"
#include "game/events/exercise_handler.h"
#include "game/events/get_award.h"
#include "game/events/qian_dao_tip.h"
#include "game/events/splendid_activities_tip.h"
#include "game/fight/engine/attack_record.h"
#include "game/home/player_record.h"
#include "game/home/title_ui.h"
#include "game/shop/vip_view.h"

namespace {

using C = CommandConfig;

// A reply as the handler receives it: the command, then the fields.
void reply(GBytesArray& in, int32_t command, const std::function<void(GBytesArray&)>& fields) {
    // The command goes in as a short ahead of the fields, and the rewind at the end lets the
    // handler start from that command. Without it the array would stand at its end and the first
    // read would find nothing.
    in.writeShort(command);
    fields(in);
    in.setPosition(0);
}

// A record with a newly received countdown.
PlayerRecord received(const std::string& awardTime) {
    PlayerRecord record;
    record.awardTime = awardTime;
    record.awardTimeUnread = true;
    return record;
}

// The countdown sums 1500 / 60 = 25 ms per frame and drops a second once the sum is past 1500.
// After 60 frames it stands at exactly 1500 and TIMES is still 2; frame 61 makes 1525, so TIMES
// becomes 1 and the sum restarts.
TEST(OnlineCountdown, ASecondPassesEverySixtyFirstCountedFrameAndStopsAtZero) {
    GetAward::resetTimes();
    PlayerRecord record = received("2");
    GetAward::loadTimes(record);
    ASSERT_EQ(GetAward::TIMES, 2);
    for (int i = 0; i < 60; ++i) GetAward::updateTimes();
    EXPECT_EQ(GetAward::TIMES, 2) << "60 frames make 1500 ms, not more";
    GetAward::updateTimes();
    EXPECT_EQ(GetAward::TIMES, 1);
    EXPECT_EQ(GetAward::allFTimeIndex, 0) << "the sum starts again from 0";
    for (int i = 0; i < 61; ++i) GetAward::updateTimes();
    EXPECT_EQ(GetAward::TIMES, 0);
    // At zero the frames must neither push TIMES below 0 nor add to the sum, or the next countdown
    // would start partway through a second.
    for (int i = 0; i < 100; ++i) GetAward::updateTimes();
    EXPECT_EQ(GetAward::TIMES, 0);
    EXPECT_EQ(GetAward::allFTimeIndex, 0);
}

TEST(OnlineCountdown, EachReceivedTimeIsLoadedOnceAndNeverOverARunningCountdown) {
    GetAward::resetTimes();
    PlayerRecord record = received("90.7");
    GetAward::loadTimes(record);
    EXPECT_EQ(GetAward::TIMES, 90) << "the fraction is dropped";
    EXPECT_FALSE(record.awardTimeUnread);
    // This load is refused because 90 seconds are still running, yet it uses up the record's
    // unread mark. That is why the same record loads nothing once TIMES is set to 0 below.
    record = received("30");
    GetAward::loadTimes(record);
    EXPECT_EQ(GetAward::TIMES, 90) << "a running countdown stays";
    GetAward::TIMES = 0;
    GetAward::loadTimes(record);
    EXPECT_EQ(GetAward::TIMES, 0) << "a rebuilt home does not start an old time again";
    // This time is unread and no countdown is running, so it does reach the parsing. Text without
    // a number leaves TIMES at 0.
    record = received("junk");
    GetAward::loadTimes(record);
    EXPECT_EQ(GetAward::TIMES, 0);
    GetAward::TIMES = 50;
    GetAward::allFTimeIndex = 700;
    GetAward::resetTimes();
    EXPECT_EQ(GetAward::TIMES, 0) << "logout";
    EXPECT_EQ(GetAward::allFTimeIndex, 0);
}

TEST(SignInBoard, TheDragHeightCoversEveryRow) {
    // The heights fit the larger of 130 + 100 per row and 118 per row. Seven rows give 830 against
    // 826, eight give 930 against 944, so the second rule takes over at the eighth row.
    const std::pair<size_t, int32_t> cases[] = {{0, 130}, {1, 230}, {6, 730}, {7, 830}, {8, 944}, {20, 2360}};
    for (auto [rows, height] : cases) EXPECT_EQ(QianDaoTip::contentHeight(rows), height) << rows << " rows";
}

TEST(AnnouncementBoard, UpToFiveRewardsAreCentredAndALongerRowStartsAtTheEdgeAndDrags) {
    struct Case {
        size_t count;
        double firstX;
        int32_t dragWidth;
    };
    // From one to five rewards, each further one moves the first icon left by 45, half of a 90
    // pitch: 188 - 4 * 45 = 8. From six on the row starts at 0 and the drag width grows by the
    // whole pitch: 527 + 3 * 90 = 797.
    const Case cases[] = {{0, 232, 0}, {1, 188, 0}, {5, 8, 0}, {6, 0, 527}, {9, 0, 797}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(ActionUI::firstAwardX(c.count), c.firstX) << c.count;
        EXPECT_EQ(ActionUI::stripDragWidth(c.count), c.dragWidth) << c.count;
    }
}

TEST(ActivityScreen, ADescriptionSplitsAtEveryDollar) {
    EXPECT_EQ(ActivitiesUIView::descriptionLines("一行"), (std::vector<std::string>{"一行"}));
    EXPECT_EQ(ActivitiesUIView::descriptionLines("上$下"), (std::vector<std::string>{"上", "下"}));
    // Empty parts are kept, so a lone separator gives two empty lines rather than none.
    EXPECT_EQ(ActivitiesUIView::descriptionLines("$"), (std::vector<std::string>{"", ""}));
}

TEST(ActionReaders, AnActivityListKeepsEveryFieldAndReadsTheBossTimes) {
    // The order is the double flag, the number of activities, each activity's fields with the
    // attempts left before the daily maximum, then a byte that counts the boss times. The check
    // for zero bytes left at the end catches a field that the reader skips.
    GBytesArray in;
    in.writeBoolean(true);
    in.writeInt(1);
    in.writeInt(7);
    in.writeUTF("尸潮");
    in.writeUTF("a$b");
    in.writeInt(2);
    in.writeInt(3);
    in.writeByte(2);
    in.writeUTF("12:00");
    in.writeUTF("20:00");
    in.setPosition(0);
    const ActivityList list = readActivityList(in);
    EXPECT_TRUE(list.isDouble);
    ASSERT_EQ(list.size, 1);
    EXPECT_EQ(list.action[0].id, 7);
    EXPECT_EQ(list.action[0].canFightNum, 2);
    EXPECT_EQ(list.action[0].maxFightNum, 3);
    EXPECT_EQ(list.boss.size(), 2u);
    EXPECT_EQ(in.bytesAvailable(), 0u);
}

TEST(ActionReaders, TheFightAwardBodyIsWrittenInOrder) {
    AttackRecord hero;
    hero.code = 5;
    hero.GetHurtNum = 9;
    GBytesArray out;
    writeActionFightAward(out, 1, 2, 2, 3, {hero}, 400, 61000);
    out.setPosition(0);
    EXPECT_EQ(out.readShort(), C::CMD_ACTION_FIGHT_AWARD);
    EXPECT_EQ(out.readInt(), 1);
    EXPECT_EQ(out.readInt(), 2);
    EXPECT_EQ(out.readByte(), 2);
    EXPECT_EQ(out.readByte(), 3);
    EXPECT_EQ(out.readInt(), 1);
    EXPECT_EQ(out.readInt(), 5);
    // A hero's record is eleven ints: the code, these six, GetHurtNum, and three more. The 9 read
    // after the loop proves that GetHurtNum keeps its eighth place.
    for (int i = 0; i < 6; ++i) out.readInt();
    EXPECT_EQ(out.readInt(), 9);
    for (int i = 0; i < 3; ++i) out.readInt();
    EXPECT_EQ(out.readInt(), 400);
    EXPECT_EQ(out.readInt(), 61000);
    EXPECT_EQ(out.bytesAvailable(), 0u);
}

TEST(ActionReaders, AShortListThrowsBeforeAnythingIsRead) {
    GBytesArray in;
    // The count promises two entries but the data ends after one. The reader has to throw
    // MessageError instead of returning the part it could read.
    in.writeInt(2);
    in.writeInt(1);
    in.writeUTF("只有一条");
    in.setPosition(0);
    EXPECT_THROW(readActionList(in), MessageError);
}

TEST(ActionHandler, SwitchAndFlagPushesLandInTheirRecords) {
    ExerciseHandler& handler = ExerciseHandler::getInstance();
    // An unknown kind reads its kind alone.
    GBytesArray unknown;
    reply(unknown, C::CMD_ACTION_TIP_OPEN, [](GBytesArray& out) { out.writeInt(9); });
    handler.receiveMessage(unknown);
    EXPECT_EQ(unknown.bytesAvailable(), 0u);
    GBytesArray hard;
    reply(hard, C::CMD_ACTION_TIP_OPEN, [](GBytesArray& out) {
        out.writeInt(2);
        out.writeBoolean(true);
    });
    handler.receiveMessage(hard);
    EXPECT_TRUE(FightWorldMapView::getInstance().DardDouble);
    EXPECT_FALSE(FightWorldMapView::getInstance().NormalDouble);

    // The all-server fund's flag: the record holds it alone, the panel holds either.
    GBytesArray personal;
    // The personal flag is sent first and is true, so the server fund's false arrives while the
    // other is set. The panel's AF_isRed is then true from the personal flag, while the title
    // record's AF_isRed takes the false as it came.
    reply(personal, C::CMD_ACTION_TIP_FUNDS, [](GBytesArray& out) { out.writeBoolean(true); });
    handler.receiveMessage(personal);
    GBytesArray server;
    reply(server, C::CMD_ACTION_TIP_SERVER_FUNDS, [](GBytesArray& out) { out.writeBoolean(false); });
    handler.receiveMessage(server);
    EXPECT_TRUE(AllFund::getInstance().isRed1);
    EXPECT_FALSE(AllFund::getInstance().isRed2);
    EXPECT_TRUE(SplendidActivitiesTip::getInstance().AF_isRed);
    EXPECT_EQ(TitleUI::getInstance().data.F_isRed, true);
    EXPECT_EQ(TitleUI::getInstance().data.AF_isRed, false);
}

TEST(ActionHandler, OnlinePushWithTheFlagOffKeepsTheOldTime) {
    ExerciseHandler& handler = ExerciseHandler::getInstance();
    GBytesArray on;
    reply(on, C::CMD_ACTION_UPDATE_ONLIE_DATA, [](GBytesArray& out) {
        out.writeBoolean(true);
        out.writeUTF("120");
    });
    handler.receiveMessage(on);
    GBytesArray off;
    // With the flag off the push carries no time text at all. The handler must stop after the
    // boolean, and the earlier 120 stays in the record next to a cleared isGetAward.
    reply(off, C::CMD_ACTION_UPDATE_ONLIE_DATA, [](GBytesArray& out) { out.writeBoolean(false); });
    handler.receiveMessage(off);
    EXPECT_EQ(off.bytesAvailable(), 0u);
    EXPECT_EQ(TitleUI::getInstance().data.isGetAward, false);
    EXPECT_EQ(TitleUI::getInstance().data.awardTime, "120");
}

TEST(ActionHandler, AVipGiftReplyMatchingNoEntryStillStoresTheFlag) {
    VipView& vip = VipView::getInstance();
    // The view is a singleton that outlives each test, so its page is replaced first. The one
    // entry has getId 1 and lev 0, and the reply's 42 equals neither, so its ling must stay false
    // while the title's flag is still set.
    vip.data = VipPage{};
    vip.data.vip.push_back({.getId = 1, .lev = 0, .description = "", .arr = {}, .lingQu = false, .ling = false});
    GBytesArray gift;
    reply(gift, C::CMD_ACTION_GET_VIP_AWARD, [](GBytesArray& out) {
        out.writeInt(42);
        out.writeBoolean(true);
    });
    ExerciseHandler::getInstance().receiveMessage(gift);
    EXPECT_FALSE(vip.data.vip[0].ling);
    EXPECT_EQ(TitleUI::getInstance().data.vipBagRed, true);
}

}  // namespace
