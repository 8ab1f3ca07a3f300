// The world boss module's readers and writer, the screen's reward-time window and its countdowns, and the ranking's
// own line, with values worked out by hand.
#include <gtest/gtest.h>

#include <climits>

#include "framework/net/command_config.h"
#include "framework/screens/time_trigger.h"
#include "game/fight/engine/attack_record.h"
#include "game/world_boss/check_boss_reward_tip.h"
#include "game/world_boss/world_boss_messages.h"
#include "game/world_boss/world_boss_rank.h"
#include "game/world_boss/world_boss_view.h"

namespace {

// Fields carry no names on the wire, so the order here has to match the readers exactly. The
// ranking list has one more int between the short and the damage text; the boss view's rows lack
// it, and passing the wrong `withVip` would shift everything after it by four bytes.
void writeRow(GBytesArray& out, const std::string& name, const std::string& id, const std::string& hurt, int32_t rank,
              bool withVip) {
    out.writeUTF(name);
    out.writeUTF(id);
    out.writeInt(5000);
    out.writeInt(30);
    out.writeShort(102);
    if (withVip) out.writeInt(4);
    out.writeUTF(hurt);
    out.writeInt(rank);
}

// Writes the count from `rows` itself, so count and rows always agree here; a test that needs them
// to disagree has to build its message by hand. Row i gets rank i + 1, so five rows end with rank
// 5.
void writeView(GBytesArray& out, int32_t rows) {
    out.writeUTF("尸王");
    out.writeInt(7);
    out.writeInt(1);
    out.writeInt(3);
    out.writeInt(0);
    out.writeInt(600);
    out.writeUTF("腐烂尸王");
    out.writeShort(203);
    out.writeShort(601);
    out.writeUTF("3456789012");
    // Past what 32 bits can hold, signed or unsigned, which is why both life values travel as
    // text.
    out.writeUTF("5000000000");
    out.writeInt(rows);
    for (int32_t i = 0; i < rows; ++i) writeRow(out, "p" + std::to_string(i), std::to_string(i), "99", i + 1, false);
    out.writeInt(2);
    out.writeUTF("123");
}

// A monster with no skills, after its code.
void writeMonster(GBytesArray& out, int32_t code) {
    // The code comes first because a slot is judged by it: a zero means an empty slot with nothing
    // after it, so this helper needs a nonzero code.
    out.writeInt(code);
    out.writeUTF("尸王");
    out.writeShort(40);
    out.writeShort(1);
    out.writeByte(1);
    for (int i = 0; i < 34; ++i) out.writeInt(i == 25 ? 60000 : 0);
    out.writeShort(601);
    out.writeInt(10000);
    out.writeInt(30);
    out.writeUTF("2");
    out.writeByte(1);
    for (int slot = 0; slot < 14; ++slot) out.writeInt(0);
}

TEST(WorldBossMessages, TheBossViewKeepsLifeAsTextAndRowsInTheServersOrder) {
    GBytesArray out;
    writeView(out, 5);
    // Writing leaves the position at the end, so each test rewinds before it reads.
    out.setPosition(0);
    const BossViewWire v = readBossView(out);
    EXPECT_EQ(v.bossID, 7);
    EXPECT_EQ(v.coldTime, 600);
    EXPECT_EQ(v.BossAvaterbr, 601);
    EXPECT_EQ(v.BossCurhp, "3456789012");
    ASSERT_EQ(v.arr.size(), 5u);
    EXPECT_EQ(v.arr[4].rank, 5);
    EXPECT_EQ(v.Myrank, 2);
    EXPECT_EQ(v.MyHurt, "123");
    // Nothing left over shows that the reader took every field at its right width; checking the
    // values alone would miss unread trailing bytes.
    EXPECT_EQ(out.bytesAvailable(), 0u);
}

TEST(WorldBossMessages, AShortOrOverCountedMessageFailsWhole) {
    GBytesArray cut;
    writeView(cut, 2);
    std::vector<uint8_t> bytes(cut.bytes().begin(), cut.bytes().end());
    // The lost byte belongs to the last text, so all five earlier texts, the numbers and both rows
    // still read well. The reader has to throw even then, not hand back a view that is filled
    // except for its end.
    bytes.pop_back();
    GBytesArray shortOne;
    shortOne.writeBytes(bytes);
    shortOne.setPosition(0);
    EXPECT_THROW(readBossView(shortOne), MessageError);

    GBytesArray rank;
    rank.writeInt(1000000);  // rows that the bytes cannot hold
    // One whole row follows the count, so the failure comes from the count of a million and not
    // from a broken first row.
    writeRow(rank, "a", "1", "1", 1, true);
    rank.setPosition(0);
    EXPECT_THROW(readBossRank(rank), MessageError);
}

TEST(WorldBossMessages, TheRewardListsKeepTheirOrderAndEmptyListsStayEmpty) {
    GBytesArray out;
    out.writeUTF("");
    out.writeUTF("");
    out.writeInt(0);  // no last-hit items
    out.writeInt(2);
    out.writeUTF("第1名");
    out.writeInt(2);
    // The codes run downwards so that a reader sorting them would be caught. The amounts follow
    // from them: 30 gives 3 and 10 gives 1.
    for (int32_t code : {30, 10}) {
        out.writeInt(code);
        out.writeUTF("券");
        out.writeByte(2);
        out.writeInt(code / 10);
        out.writeShort(219);
    }
    // A band with no items still takes its place in the list, with a size of 0.
    out.writeUTF("第2名");
    out.writeInt(0);
    out.setPosition(0);
    const BossRewardRecord r = readBossReward(out);
    EXPECT_EQ(r.Killsize, 0);
    EXPECT_TRUE(r.KillDataArr.empty());
    ASSERT_EQ(r.rankSize, 2);
    ASSERT_EQ(r.RankDataArr[0].rewardArr.size(), 2u);
    EXPECT_EQ(r.RankDataArr[0].rewardArr[0].code, 30) << "no sorting";
    EXPECT_EQ(r.RankDataArr[0].rewardArr[1].num, 1);
    EXPECT_EQ(r.RankDataArr[1].rewardSize, 0);
    EXPECT_EQ(out.bytesAvailable(), 0u);
}

TEST(WorldBossMessages, TheSetUpSkipsEmptySlotsAndKeepsAnEmptyWave) {
    GBytesArray out;
    out.writeInt(2);  // waves
    out.writeInt(9);
    out.writeShort(1);
    out.writeInt(60);
    out.writeInt(0);
    out.writeInt(100);
    out.writeByte(0);  // badges
    out.writeByte(2);  // hero slots, both empty
    out.writeInt(0);
    out.writeInt(0);
    // The number counts slots, not monsters: of the three, only the middle one is filled, so the
    // wave ends up with a single entry.
    out.writeByte(3);
    out.writeInt(0);
    writeMonster(out, 601);
    out.writeInt(0);
    out.writeByte(0);  // the second wave holds nobody
    out.setPosition(0);
    const WorldBossFightSetup s = readWorldBossFightSetup(out);
    EXPECT_EQ(s.waveCount, 2);
    EXPECT_EQ(s.pointID, 9);
    EXPECT_EQ(s.timeLimit, 60);
    EXPECT_TRUE(s.heroes.empty());
    ASSERT_EQ(s.waves.size(), 2u);
    ASSERT_EQ(s.waves[0].size(), 1u);
    EXPECT_EQ(s.waves[0][0].isBoss, 1);
    EXPECT_TRUE(s.waves[1].empty());
    EXPECT_EQ(out.bytesAvailable(), 0u) << "no drop list follows";

    GBytesArray wild;
    for (int32_t v : {1 << 30, 9, 0, 60, 0, 100}) wild.writeInt(v);
    wild.writeByte(0);
    wild.writeByte(0);
    wild.setPosition(0);
    EXPECT_THROW(readWorldBossFightSetup(wild), MessageError);
}

TEST(WorldBossMessages, TheResultCarriesTheResultBeforeTheDamage) {
    GBytesArray out;
    const std::vector<AttackRecord> records{AttackRecord{.code = 101}};
    // The damage is passed before the result, 4321 and then 3, but the message holds them the
    // other way round, as the reads below show.
    writeBossFightAward(out, 7, 4321, 3, records, 250, 20500);
    out.setPosition(0);
    EXPECT_EQ(out.readShort(), CommandConfig::WORLD_BOSS_FIGHT_AWARD);
    EXPECT_EQ(out.readInt(), 7);
    EXPECT_EQ(out.readByte(), 3);
    EXPECT_EQ(out.readInt(), 4321);
    EXPECT_EQ(out.readInt(), 1);
    EXPECT_EQ(out.readInt(), 101);
    // A record is eleven ints: the code 101 read above and these ten. Reading a different number
    // would make the two checks below look at the wrong fields.
    for (int i = 0; i < 10; ++i) out.readInt();
    EXPECT_EQ(out.readInt(), 250);
    EXPECT_EQ(out.readInt(), 20500);
    EXPECT_EQ(out.bytesAvailable(), 0u);
}

// Times are hours times 100 plus minutes, so 20:50 is 2050. Plain number order still follows the
// clock across the hour, and both ends of the window belong to it.
TEST(WorldBossScreen, TheRewardWindowHoldsFrom2050To2120) {
    const std::pair<int, bool> cases[] = {{2049, false}, {2050, true},  {2100, true}, {2120, true},
                                          {2121, false}, {1200, false}, {0, false}};
    for (const auto& [hhmm, refused] : cases) EXPECT_EQ(WorldBossView::isRewardTime(hhmm), refused) << hhmm;
}

TEST(WorldBossScreen, CountdownsArmFromTheirValuesAndTheLogoutResetRemovesThem) {
    // The view is a single shared instance and the triggers are looked up statically, so what one
    // test leaves behind is seen by the next. Set each value a check depends on first.
    WorldBossView& view = WorldBossView::getInstance();
    view.cdValue = 65000;
    view.startUpdateCD4(true);
    EXPECT_FALSE(view.isRedTip);
    EXPECT_EQ(TimeManager::getTriggerTimeByID(TimeManager::TRIGGER_ID7), 65000);
    // No cooldown: attention, and the running one goes on.
    view.cdValue = 0;
    view.startUpdateCD4(true);
    EXPECT_TRUE(view.isRedTip);
    EXPECT_EQ(TimeManager::getTriggerTimeByID(TimeManager::TRIGGER_ID7), 65000);
    // Seconds times a thousand beyond 32 bits run as long as a trigger can.
    view.cdValue1 = 3000000LL * 1000;
    view.startUpdateCD(true);
    EXPECT_EQ(TimeManager::getTriggerTimeByID(TimeManager::TRIGGER_ID6), INT_MAX);
    // Cleared by hand so that the check after the reset can tell whether removing the countdowns
    // lit it again.
    view.isRedTip = false;
    view.data.curNum = 2;
    view.updateData();
    EXPECT_EQ(view.data.curNum, 0);
    // Despite its name, `VALID_VALUE` is what the lookup returns once the trigger is gone.
    EXPECT_EQ(TimeManager::getTriggerTimeByID(TimeManager::TRIGGER_ID6), TimeManager::VALID_VALUE);
    EXPECT_EQ(TimeManager::getTriggerTimeByID(TimeManager::TRIGGER_ID7), TimeManager::VALID_VALUE);
    EXPECT_FALSE(view.isRedTip) << "removed without running their end";
    view.isRedTip = true;
    view.updateData();
    EXPECT_FALSE(view.isRedTip) << "the last account's attention does not light the next one's dot";
}

TEST(WorldBossScreen, ABossViewReusesItsRowsAndCutsThemToTheCount) {
    WorldBossView& view = WorldBossView::getInstance();
    BossViewWire wire;
    wire.arr.resize(3);
    wire.arr[0].name = "a";
    view.applyBossView(wire);
    // Kept only to compare addresses: the view still owns the row. The second message must fill
    // this same object, so the name changes to "b" while the pointer stays equal.
    const BossHurtRow* first = view.data.arr[0].get();
    wire.arr.resize(1);
    wire.arr[0].name = "b";
    view.applyBossView(wire);
    ASSERT_EQ(view.data.arr.size(), 1u);
    EXPECT_EQ(view.data.size, 1);
    EXPECT_EQ(view.data.arr[0].get(), first);
    EXPECT_EQ(view.data.arr[0]->name, "b");
}

TEST(WorldBossRanking, TheOwnLineComesOnlyFromTheLatestList) {
    WorldBossRank& rank = WorldBossRank::getInstance();
    BossHurtRow mine{.name = "我", .roleID = "10001", .hurt = "77777777777", .rank = 4};
    BossHurtRow other{.name = "他", .roleID = "20001", .hurt = "5", .rank = 1};
    // The own row is found by its role id. It stands second in the list but carries rank 4, so the
    // expected 4 shows that the rank comes from the row's field and not from its position.
    rank.applyRank({other, mine}, "10001");
    EXPECT_EQ(rank.data.Myrank, 4);
    EXPECT_EQ(rank.data.MyHurt, "77777777777");
    // With no own row in the new list, both values become empty; keeping the old 4 would show a
    // rank the player no longer holds.
    rank.applyRank({other}, "10001");
    EXPECT_FALSE(rank.data.Myrank);
    EXPECT_FALSE(rank.data.MyHurt);
    EXPECT_EQ(rank.data.size, 1);
}

TEST(WorldBossRewards, TheContentEnds200BelowTheLastBandsLabel) {
    // Heights are compared with the one for no bands, so the test fixes only the step of 200 for
    // each band, 600 for three, and leaves the base height free to change.
    const double noBand = CheckBossRewardTip::contentHeight(0);
    EXPECT_DOUBLE_EQ(CheckBossRewardTip::contentHeight(1), noBand + 200);
    EXPECT_DOUBLE_EQ(CheckBossRewardTip::contentHeight(3), noBand + 600);
}

}  // namespace
