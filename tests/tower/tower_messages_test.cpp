// The purification module's readers and writer, the set-up's waves and drops, and the sweep countdown of the tower
// screen, with values worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "data/store_fixture.h"
#include "framework/net/command_config.h"
#include "framework/net/message_hanlder.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/time_trigger.h"
#include "game/campaign/my_home_handler.h"
#include "game/fight/engine/attack_record.h"
#include "game/fight/engine/fight_counts_manager.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/screen/fight_view.h"
#include "game/tower/clear_up_view.h"
#include "game/tower/purification_handler.h"
#include "game/tower/tower_messages.h"
#include "platform/clock.h"

namespace {

// Writes a state by hand in the order readCleanView expects, leaving the time left and the reward
// codes to the caller. Neighbouring fields of the same type get different numbers, such as floor 3
// and best floor 8, so that a swapped pair would be noticed.
void writeState(GBytesArray& out, int32_t timeCD, const std::vector<int32_t>& rewardCodes) {
    out.writeBoolean(true);   // isDouble
    out.writeBoolean(false);  // isComplete
    out.writeInt(3);
    out.writeInt(8);
    out.writeInt(1200);
    out.writeInt(800);
    out.writeInt(2);  // fightMax
    out.writeInt(0);  // CleanInfo
    out.writeByte(1);
    out.writeInt(timeCD);
    out.writeInt(60);
    out.writeBoolean(false);
    out.writeInt(static_cast<int32_t>(rewardCodes.size()));
    for (int32_t code : rewardCodes) {
        out.writeInt(code);
        out.writeUTF("药水");
        out.writeShort(211);
        out.writeByte(2);
        out.writeInt(5);
    }
}

// A monster with no skills, after its code.
void writeMonster(GBytesArray& out, int32_t code, bool boss) {
    out.writeInt(code);
    out.writeUTF("丧尸");
    out.writeShort(10);
    out.writeShort(1);
    out.writeByte(1);
    // All 34 numbers are needed to keep the later fields in their places. The one at index 25 is
    // 500 and the others are 0.
    for (int i = 0; i < 34; ++i) out.writeInt(i == 25 ? 500 : 0);
    out.writeShort(201);
    out.writeInt(10000);
    out.writeInt(30);
    out.writeUTF("2");
    out.writeByte(boss ? 1 : 0);
    // A 0 is an empty skill slot with nothing after it. With fewer slots than skillNum the reader
    // would take the next monster's first bytes for skills.
    for (int slot = 0; slot < MyHomeHandler::skillNum; ++slot) out.writeInt(0);
}

TEST(TowerMessages, TheStateIsReadInWireOrderAndAShortOneFailsWhole) {
    GBytesArray out;
    writeState(out, 300, {10020001, 10060001});
    // Writing leaves the position at the end of the bytes, so it is set back before reading.
    out.setPosition(0);
    const CleanViewWire v = readCleanView(out);
    EXPECT_TRUE(v.isDouble);
    EXPECT_FALSE(v.isComplete);
    EXPECT_EQ(v.curLayer, 3);
    EXPECT_EQ(v.bestLayer, 8);
    EXPECT_EQ(v.fightMax, 2);
    EXPECT_EQ(v.CleanInfo, 0);
    EXPECT_EQ(v.isReward, 1);
    EXPECT_EQ(v.timeCD, 300);
    EXPECT_EQ(v.singleLayerTime, 60);
    ASSERT_EQ(v.reward.size(), 2u);
    EXPECT_EQ(v.reward[1].id, 10060001);
    EXPECT_EQ(v.reward[1].num, 5);
    // Nothing may be left over, which would mean that the reader had skipped a field.
    EXPECT_EQ(out.bytesAvailable(), 0u);

    std::vector<uint8_t> bytes(out.bytes().begin(), out.bytes().end());
    // The lost byte belongs to the amount of the second reward. Its number then has three bytes
    // instead of four, and the reader must throw rather than return the part it has read.
    bytes.pop_back();
    GBytesArray cut;
    cut.writeBytes(bytes);
    cut.setPosition(0);
    EXPECT_THROW(readCleanView(cut), MessageError);

    GBytesArray floors;
    // A floor takes 10 bytes, two ints and a short, while just four bytes follow the count.
    floors.writeInt(1000000);  // floors that the bytes cannot hold
    floors.writeInt(1);
    floors.setPosition(0);
    EXPECT_THROW(readCleanFloors(floors), MessageError);
}

TEST(TowerMessages, TheResultCarriesRecordsLifeLostAndDuration) {
    GBytesArray out;
    const std::vector<AttackRecord> records{AttackRecord{.code = 101}, AttackRecord{.code = 102}};
    writeCleanFightAward(out, 2, records, 340, 45000);
    out.setPosition(0);
    // The writer begins with the sub-command; the module's type is not part of its output.
    EXPECT_EQ(out.readShort(), CommandConfig::CLEAN_FIGHT_AWARD);
    EXPECT_EQ(out.readByte(), 2);
    EXPECT_EQ(out.readInt(), 2);
    EXPECT_EQ(out.readInt(), 101);
    // A record is 11 numbers, the code and ten more. If the width were wrong, 102 would not be
    // found where the second record starts.
    for (int i = 0; i < 10; ++i) out.readInt();
    EXPECT_EQ(out.readInt(), 102);
    for (int i = 0; i < 10; ++i) out.readInt();
    EXPECT_EQ(out.readInt(), 340);
    EXPECT_EQ(out.readInt(), 45000);
    EXPECT_EQ(out.bytesAvailable(), 0u);
}

TEST(TowerMessages, TheFightRequestStartsTheDurationClockWhateverFightCameBefore) {
    platform::clock::setManual(1785549600000);
    // This start lies 600000 ms before the clock. If the request left it in place, the new fight
    // would seem ten minutes longer than it was.
    FightManager::getInstance().recordTimest = 1785549000000;  // an earlier fight's start
    // The queue is shared by the whole process, so it is emptied first and the size of 1 below
    // counts this request alone.
    MessageHanlder::clearQueue();
    PurificationHandler::getInstance().sendEnterPuriFight();
    EXPECT_DOUBLE_EQ(FightManager::getInstance().recordTimest, 1785549600000.0);
    std::deque<Ref<GBytesArray>>& queue = MessageHanlder::bytesQueue();
    ASSERT_EQ(queue.size(), 1u);
    queue.front()->setPosition(0);
    // The request is two shorts, the type and the sub-command, with no body after them.
    EXPECT_EQ(queue.front()->readShort(), CommandConfig::TYPE_CLEAN);
    EXPECT_EQ(queue.front()->readShort(), CommandConfig::CLEAN_FIGHT);
    EXPECT_EQ(queue.front()->bytesAvailable(), 0u);
    MessageHanlder::clearQueue();
    // The manual time would otherwise stay in force for the tests that run later.
    platform::clock::useSystem();
}

// Shared ground for the tests that take a set-up from its bytes to the monsters and their drops.
// The item table knows just the code 10020001, which makes another code unknown.
// FightCountsManager is a singleton, so it is emptied first; monsters left by an earlier test
// would be dealt drops and spoil the counts.
class TowerSetUp : public DataStore {
  protected:
    void SetUp() override {
        DataStore::SetUp();
        DataConfig::parseItemDatas(table({{"code", "name", "pictureID"}, {"10020001", "经验药水", "211"}}));
        FightCountsManager::getInstance().dispose();
    }
    // Waves of (boss?) monsters, then the drop block as given.
    static void writeSetUp(GBytesArray& out, const std::vector<std::vector<bool>>& waves) {
        out.writeInt(static_cast<int32_t>(waves.size()));
        out.writeInt(6003);
        out.writeShort(1);
        // This 90 comes back as allFTime in the test of the empty wave.
        out.writeInt(90);
        out.writeInt(1);
        out.writeInt(100);
        out.writeByte(0);  // badges
        out.writeByte(1);  // one empty hero slot
        out.writeInt(0);
        // The code runs on through the waves, so no two monsters of a set-up share one.
        int32_t code = 1;
        for (const std::vector<bool>& wave : waves) {
            // The length counts places and not monsters. The empty place adds one, so a wave of
            // two is written as 3 and a wave without monsters as 1.
            out.writeByte(static_cast<int32_t>(wave.size()) + 1);
            out.writeInt(0);  // an empty place first
            for (bool boss : wave) writeMonster(out, code++, boss);
        }
    }
    // The answer follows the order of getPojos, so index i belongs to the monster that was added
    // as number i.
    static std::vector<size_t> dropsPerMonster() {
        std::vector<size_t> counts;
        for (const Ref<IntelligentPojo>& m : FightCountsManager::getInstance().getPojos())
            counts.push_back(m->dropItems.size());
        return counts;
    }
};

TEST_F(TowerSetUp, DropEntriesAreReadWholeAndUnknownCodesMakeNoUnits) {
    // Entries: an empty one, an unknown code with its count, a known one of 7 (capped at 5).
    GBytesArray full;
    writeSetUp(full, {{true, false}});
    full.writeByte(3);
    // Three entries take five numbers, because a code of 0 has no count behind it. They are 0
    // alone, 99999999 with 4 and 10020001 with 7; a count read after the 0 would shift the others.
    for (int32_t v : {0, 99999999, 4, 10020001, 7}) full.writeInt(v);
    full.setPosition(0);
    const PurificationFightSetup s = readPurificationFightSetup(full);
    EXPECT_EQ(full.bytesAvailable(), 0u);
    // The empty entry is dropped while reading, but the unknown code is still listed. It is
    // dealDrops that makes no units from it.
    ASSERT_EQ(s.drops.size(), 2u);
    EXPECT_EQ(s.drops[0].code, 99999999);
    EXPECT_EQ(s.drops[0].count, 4);
    // The monsters must be in the manager before dealDrops runs, since it hands the units to those
    // it finds there.
    for (const auto& wave : s.waves)
        for (const FighterWire& m : wave) FightCountsManager::getInstance().addPojo(MyHomeHandler::buildFighter(m));
    MyHomeHandler::dealDrops(s.drops);
    const std::vector<size_t> counts = dropsPerMonster();
    ASSERT_EQ(counts.size(), 2u);
    // The 7 are capped at 5 and the unknown code's 4 give nothing, so the sum is 5.
    EXPECT_EQ(counts[0] + counts[1], 5u);
    EXPECT_GE(counts[0], 1u) << "the boss takes the first unit";
}

TEST_F(TowerSetUp, BossesFirstInReadingOrderThenAtRandom) {
    // Units beyond the bosses' share fall at random, so atLeast is a lower bound while total is
    // exact. In the first case the single unit goes to index 1, the first boss, and index 2 gets
    // none.
    struct Case {
        std::vector<bool> monsters;
        int32_t count;
        std::vector<size_t> atLeast;  // units each monster surely has
        size_t total;
    };
    const Case cases[] = {
        {{false, true, true}, 1, {0, 1, 0}, 1},  // more bosses than units: the first boss only
        {{true, true}, 2, {1, 1}, 2},
        {{false, false}, 3, {0, 0}, 3},  // no boss: all at random
        {{true}, 0, {0}, 0},             // a count of 0 makes none
        {{true}, -2, {0}, 0},
    };
    for (const Case& c : cases) {
        FightCountsManager::getInstance().dispose();
        for (bool boss : c.monsters) {
            FighterWire w;
            w.monster = true;
            w.code = 1;
            w.isBoss = boss ? 1 : 0;
            FightCountsManager::getInstance().addPojo(MyHomeHandler::buildFighter(w));
        }
        MyHomeHandler::dealDrops({{.code = 10020001, .count = c.count}});
        const std::vector<size_t> counts = dropsPerMonster();
        size_t total = 0;
        for (size_t i = 0; i < counts.size(); ++i) {
            EXPECT_GE(counts[i], c.atLeast[i]) << "monster " << i << " of a case with " << c.count;
            total += counts[i];
        }
        EXPECT_EQ(total, c.total);
    }
    // With more bosses than units the later bosses get none.
    FightCountsManager::getInstance().dispose();
    for (int i = 0; i < 3; ++i) {
        FighterWire w;
        w.monster = true;
        w.isBoss = 1;
        FightCountsManager::getInstance().addPojo(MyHomeHandler::buildFighter(w));
    }
    MyHomeHandler::dealDrops({{.code = 10020001, .count = 2}});
    // Two units for three bosses leave nothing to deal at random, so the exact spread can be
    // compared here.
    EXPECT_EQ(dropsPerMonster(), (std::vector<size_t>{1, 1, 0}));
}

TEST_F(TowerSetUp, AWaveWithNoMonstersEndsWhereTheWaveBeforeItEnded) {
    GBytesArray in;
    // The middle wave has one empty place on the wire but no monster.
    writeSetUp(in, {{false}, {}, {true, false}});
    in.writeByte(0);
    in.setPosition(0);
    const PurificationFightSetup s = readPurificationFightSetup(in);
    ASSERT_EQ(s.waves.size(), 3u);
    FightView::getInstance().setUp(PurificationHandler::fillFightRecords(s));
    // The entries are running totals of monsters: 1, then 1 + 0 = 1, then 1 + 2 = 3. The empty
    // wave repeats the total before it and so has nothing of its own.
    EXPECT_EQ(FightCountsManager::getInstance().everyCountsIndex, (std::vector<int>{1, 1, 3}));
    EXPECT_EQ(FightManager::getInstance().allFTime, 90);
    EXPECT_EQ(FightManager::getInstance().limitT, 1);
}

TEST_F(TowerSetUp, DropsWithNoMonsterAreDiscarded) {
    GBytesArray in;
    // A single wave with just its empty place, so the three units below have nobody to carry them.
    writeSetUp(in, {{}});
    in.writeByte(1);
    in.writeInt(10020001);
    in.writeInt(3);
    in.setPosition(0);
    PurificationHandler::fillFightRecords(readPurificationFightSetup(in));
    EXPECT_TRUE(FightCountsManager::getInstance().getPojos().empty());
}

TEST(TowerScreen, TheSweepCountdownArmsFromItsValueAndTheLogoutRemovesIt) {
    ClearUpView& view = ClearUpView::getInstance();
    // The value is in milliseconds, and the trigger takes it over unchanged.
    view.cdValue = 65000;
    view.startUpdateCD(true);
    EXPECT_EQ(TimeManager::getTriggerTimeByID(TimeManager::TRIGGER_ID15), 65000);
    // A time of 0 starts nothing and leaves the running one alone.
    view.cdValue = 0;
    view.startUpdateCD(true);
    EXPECT_EQ(TimeManager::getTriggerTimeByID(TimeManager::TRIGGER_ID15), 65000);
    // Seconds times a thousand beyond 32 bits run as long as a trigger can.
    view.cdValue = 3000000LL * 1000;
    // 3000000000 is above INT_MAX, 2147483647, so the trigger is held at that limit. Cut to 32
    // bits the value would turn negative.
    view.startUpdateCD(true);
    // INT_MAX is also what the lookup answers for no trigger, so look at the list itself.
    const auto& triggers = TimeManager::tiggers();
    const auto sweep = std::find_if(triggers.begin(), triggers.end(),
                                    [](const Ref<TimeTrigger>& t) { return t->id == TimeManager::TRIGGER_ID15; });
    ASSERT_NE(sweep, triggers.end());
    EXPECT_EQ((*sweep)->lastTime, INT_MAX);
    // Starting the countdown again must replace the old trigger. A second one with the same id
    // would run the sweep's end twice.
    EXPECT_EQ(std::count_if(triggers.begin(), triggers.end(),
                            [](const Ref<TimeTrigger>& t) { return t->id == TimeManager::TRIGGER_ID15; }),
              1);
    view.data.curLayer = 7;
    // The last account tapped fight on floor 7 and was half-way through a refresh period.
    view.lastAttackFloor = 7;
    view.moveMark = 1;
    view.mark = 300;
    // Called directly, without a login. It resets the record, the trigger and the fields of the
    // slide together, as the checks below show.
    view.updateData();
    EXPECT_EQ(view.data.curLayer, 0);
    EXPECT_EQ(TimeManager::getTriggerTimeByID(TimeManager::TRIGGER_ID15), TimeManager::VALID_VALUE);
    EXPECT_EQ(view.lastAttackFloor, -1) << "the next account's strip would slide from a floor it never fought";
    EXPECT_EQ(view.moveMark, -1);
    EXPECT_EQ(view.mark, 0);
    EXPECT_EQ(view.cdValue, 0);
}

TEST(TowerScreen, AShorterFloorListCutsTheRecordAndKeepsItsEntries) {
    // Sends a floor list through the handler as if it had been received: the sub-command, the
    // count, then number, code and icon for each floor.
    const auto floors = [](int32_t count) {
        Ref<GBytesArray> in = takeBytesArray();
        in->writeShort(CommandConfig::CLEAN_VIEW_DATA);
        in->writeInt(count);
        for (int32_t f = 1; f <= count; ++f) {
            in->writeInt(f);
            in->writeInt(6000 + f);
            in->writeShort(760 + f);
        }
        in->setPosition(0);
        PurificationHandler::getInstance().receiveMessage(*in);
    };
    ClearUpState& d = ClearUpView::getInstance().data;
    floors(3);
    ASSERT_EQ(d.stageData.size(), 3u);
    // The address is kept to show that the shorter list leaves the same object in place and does
    // not build an equal one.
    const CleanFloor* first = d.stageData[0].get();
    floors(1);
    EXPECT_EQ(d.size, 1);
    ASSERT_EQ(d.stageData.size(), 1u);
    EXPECT_EQ(d.stageData[0].get(), first);
    EXPECT_EQ(d.stageData[0]->imageID, 761);
    EXPECT_EQ(NavigateManager::getInstance().getCurrentView(), nullptr) << "the floor list draws nothing";
}

TEST(TowerScreen, AStateReusesItsRewardEntriesAndCutsThemToTheCount) {
    ClearUpView& view = ClearUpView::getInstance();
    CleanViewWire wire;
    // The list goes from three entries to one and then to none, so both the cutting and the
    // emptying are covered.
    wire.reward.resize(3);
    wire.reward[0].id = 1;
    PurificationHandler::applyCleanView(wire);
    const CleanReward* first = view.data.reward[0].get();
    wire.reward.resize(1);
    wire.reward[0].id = 2;
    PurificationHandler::applyCleanView(wire);
    ASSERT_EQ(view.data.reward.size(), 1u);
    // rewardSize is kept beside the list and has to follow its length.
    EXPECT_EQ(view.data.rewardSize, 1);
    EXPECT_EQ(view.data.reward[0].get(), first);
    EXPECT_EQ(view.data.reward[0]->id, 2);
    wire.reward.clear();
    PurificationHandler::applyCleanView(wire);
    EXPECT_TRUE(view.data.reward.empty());
    EXPECT_EQ(NavigateManager::getInstance().getCurrentView(), nullptr) << "isUpdateView false opens nothing";
    // A state that asks to open, while a view slides in, changes the record only.
    NavigateManager::getInstance().lockView();
    // With the flag set, the lock taken above is what keeps the tower from becoming the current
    // view.
    wire.isUpdateView = true;
    wire.curLayer = 9;
    PurificationHandler::applyCleanView(wire);
    EXPECT_EQ(view.data.curLayer, 9);
    EXPECT_EQ(NavigateManager::getInstance().getCurrentView(), nullptr);
    // The manager is shared, so a lock left on would hold back the views of later tests.
    NavigateManager::getInstance().unLockView();
}

}  // namespace
