// The player module's lists and pushes on hand-written bytes.
#include <gtest/gtest.h>

#include "framework/net/command_config.h"
#include "framework/net/message_hanlder.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/campaign/my_home_handler.h"
#include "game/home/title_ui.h"
#include "support/wire_bytes.h"

namespace {

// Builds player-module messages field by field in the order the handler reads them. The calls
// chain, so the order on the line is the order on the wire.
struct Bytes : WireBytes<Bytes> {
    Bytes& stage(int id, int used) { return i32(id).flag(true).i32(used).i32(1).i32(-1).i32(5).i32(6).i8(2).i32(0); }
    // A chapter list: each chapter's stage ids, 0 for an empty slot.
    Bytes& chapters(const std::vector<std::vector<int>>& list, int firstID = 1) {
        i8(static_cast<int>(list.size()));
        int id = firstID;
        for (const auto& stages : list) {
            // The slot count includes empty slots, and chapter ids run on from firstID. The list
            // {{5, 0, 7}} writes chapter 1 with a count of 3, though only two stages come out of
            // it.
            i32(id++).flag(true).i8(0).i32(static_cast<int>(stages.size()));
            for (int s : stages) s == 0 ? i32(0) : stage(s, 0);
        }
        return *this;
    }
};

// Feeds hand-built messages straight to the handler and checks the map's store. The map and the
// outgoing queue are shared by the whole process, so SetUp refreshes the map and empties the queue
// before a test runs.
struct PlayerModule : ::testing::Test {
    FightWorldMapView& map = FightWorldMapView::getInstance();
    void SetUp() override {
        map.updateData();
        MessageHanlder::clearQueue();
    }
    void TearDown() override { MessageHanlder::clearQueue(); }
    // Takes a non-const reference, so a message must be a named variable; a temporary such as
    // update() cannot be passed directly.
    void receive(Bytes& m) { MyHomeHandler::getInstance().receiveMessage(m.in()); }
    void fill(const std::vector<std::vector<int>>& normal, const std::vector<std::vector<int>>& hard) {
        Bytes m;
        // The command comes first, then the normal list, then the hard one. Hard chapters count
        // from 100 here, so their ids stay apart from the normal ones, which start at 1.
        m.i16(CommandConfig::MAP_NPC_VIEW_ACHIEVE).chapters(normal).chapters(hard, 100);
        receive(m);
    }
};

TEST_F(PlayerModule, EmptyStageSlotsTakeNoBytesAndLeaveNoStage) {
    fill({{5, 0, 7}}, {});
    ASSERT_EQ(map.data.n_worldMap.size(), 1u);
    const auto& points = map.data.n_worldMap[0]->point;
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0]->npcID, 5);
    EXPECT_EQ(points[1]->npcID, 7);
    EXPECT_TRUE(map.data.filled());
    // The lookup goes by stage id, not chapter id: 7 is a stage of chapter 1, and 0 is the normal
    // kind.
    EXPECT_EQ(map.getMapDataByID(7, 0), map.data.n_worldMap[0]);
    EXPECT_EQ(map.getDataByID(7, 2), nullptr) << "the activity kind has no list";
}

TEST_F(PlayerModule, AShorterListReusesTheFirstRecords) {
    fill({{1}, {2}, {3}, {4}, {5}}, {});
    // Holding a Ref keeps the old record alive, so the comparison after the second fill can only
    // succeed for the same object, not for a new one at a reused address.
    Ref<ChapterRecord> first = map.data.n_worldMap[0];
    fill({{1}, {2}, {3}}, {});
    EXPECT_EQ(map.data.n_worldMap.size(), 3u);
    EXPECT_EQ(map.data.normalSize, 3);
    EXPECT_EQ(map.data.n_worldMap[0], first);
}

TEST_F(PlayerModule, AListUpdateReplacesOnlyItsKind) {
    fill({{1}}, {{101}});
    Bytes m;
    // The byte 1 selects the hard kind. The new list has two chapters against one before, so
    // writing it to the wrong kind would show in both sizes.
    m.i16(CommandConfig::MAP_NPC_VIEW_UPDATE).i8(1).chapters({{102}, {103}}, 100);
    receive(m);
    EXPECT_EQ(map.data.h_worldMap.size(), 2u);
    EXPECT_EQ(map.data.n_worldMap.size(), 1u);
}

TEST_F(PlayerModule, StageUpdatesWaitForAFilledStore) {
    auto update = [] {
        Bytes m;
        // Kind 0, stage 5. The values differ from each other (10 for count, 4 for curCount, 3 for
        // starLevel), so fields read in the wrong order would fail the checks below.
        m.i16(CommandConfig::UPDATE_NPC_CANSEE).i32(1).i8(0).i32(5).flag(false).i32(10).i32(4).i32(2).i32(0).i8(3);
        m.i32(0);
        return m;
    };
    // Each receive gets a freshly built message, because reading uses up its bytes.
    Bytes early = update();
    receive(early);
    fill({{5}}, {});
    EXPECT_EQ(map.getDataByID(5, 0)->curCount, 0) << "the early update changed nothing";
    Bytes later = update();
    receive(later);
    const StagePoint& stage = *map.getDataByID(5, 0);
    EXPECT_EQ(stage.curCount, 4);
    EXPECT_EQ(stage.count, 10);
    EXPECT_EQ(stage.starLevel, 3);
    EXPECT_FALSE(stage.isCanFight);
}

TEST_F(PlayerModule, AResetReplyWritesOnlyTheStageThatWasReset) {
    fill({{5}}, {});
    map.curSelectType = 0;
    map.curSelectNpcID = 5;
    map.getDataByID(5, 0)->curCount = 8;
    // Both reset replies below carry the same bytes and name no stage. What tells them apart is
    // the id last given to sendReset: after 9001 the selected stage 5 keeps its 8, after 5 it
    // drops to 0.
    MyHomeHandler::getInstance().sendReset(9001);  // an activity stage
    Bytes other;
    other.i16(CommandConfig::RESET_STAGE_NUM).i32(0).i32(0);
    receive(other);
    EXPECT_EQ(map.getDataByID(5, 0)->curCount, 8);
    MyHomeHandler::getInstance().sendReset(5);
    Bytes own;
    own.i16(CommandConfig::RESET_STAGE_NUM).i32(0).i32(0);
    receive(own);
    EXPECT_EQ(map.getDataByID(5, 0)->curCount, 0);
}

TEST_F(PlayerModule, TheEnergyRequestShowsNoOverlayAndItsReplyRefillsTheRecord) {
    MyHomeHandler::getInstance().sendLife();
    // The exact count relies on SetUp having emptied the queue, and it must hold before front() is
    // used.
    ASSERT_EQ(MessageHanlder::bytesQueue().size(), 1u);
    EXPECT_FALSE(MessageHanlder::bytesQueue().front()->sendNetShow);
    Bytes reply;
    reply.i16(CommandConfig::ENERGY_RELIVE).i32(60).i32(60).i32(0);
    receive(reply);
    EXPECT_EQ(TitleUI::getInstance().data.cur_life, 60);
    EXPECT_EQ(TitleUI::getInstance().getSecondsLifeFull(), -1) << "backTime 0";
}

TEST_F(PlayerModule, ChestRepliesTouchOnlyChaptersTheListHolds) {
    fill({{1}, {2}}, {});
    Bytes star;
    // The list holds chapters 1 and 2, so the 99 named here matches neither.
    star.i16(CommandConfig::UPDATE_WORLDMAP_STAR).i8(0).i32(1).i8(1).i32(99).flag(true);
    receive(star);
    EXPECT_EQ(map.data.n_worldMap[0]->rewardState, 0) << "the next chapter is not in the list";
    Bytes award;
    // Chapter 2 is in the list, so this reply does take effect.
    award.i16(CommandConfig::GET_WORLDMAP_AWARD).i8(0).i32(2).i8(1);
    receive(award);
    EXPECT_TRUE(map.isMapRewardNotGet());
}

}  // namespace
