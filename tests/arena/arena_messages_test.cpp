// The arena module's readers and the arena screen's rules, with values worked out by hand.
#include <gtest/gtest.h>

#include "game/arena/arena_messages.h"
#include "game/arena/arena_records.h"
#include "game/arena/fight_record_tips.h"
#include "game/arena/hight_ladder_ui_view.h"

namespace {

TEST(ArenaMessages, ATeamLookUpCountsOnlyTheHeroesInAPlace) {
    GBytesArray out;
    out.writeInt(5000);
    out.writeUTF("bot1");
    out.writeUTF("铁拳");
    out.writeByte(3);
    for (int32_t image : {101, 0, 103}) {
        out.writeUTF("英雄");
        out.writeByte(3);
        out.writeInt(1000);
        out.writeShort(image);
        out.writeShort(1);
        out.writeByte(0);
        out.writeShort(30);
        out.writeInt(2);
    }
    out.setPosition(0);
    const TeamLookUp team = readTeamLookUp(out);
    EXPECT_EQ(team.teams.size(), 3u);
    EXPECT_EQ(team.teamsCounts, 2);
    EXPECT_EQ(team.teamsFightPower, 2000);
    EXPECT_EQ(out.bytesAvailable(), 0u);
}

TEST(ArenaMessages, EmptyProphetSlotsCarryNoPictureOrLevel) {
    GBytesArray out;
    out.writeShort(7);
    out.writeInt(900);
    out.writeInt(800);
    out.writeInt(0);  // no properties
    out.writeInt(0);  // no warline
    for (int32_t id : {5, 0, -1, 0, 0, 3}) {
        out.writeInt(id);
        if (id > 0) {
            out.writeShort(11);
            out.writeInt(2);
        }
    }
    for (int32_t id : {0, 4, 0}) {
        out.writeInt(id);
        if (id > 0) {
            out.writeShort(12);
            out.writeInt(1);
        }
    }
    out.setPosition(0);
    const ProphetLookUp prophet = readProphetLookUp(out);
    EXPECT_TRUE(prophet.property.empty());
    EXPECT_EQ(prophet.pendant[0].lv, 2);
    EXPECT_EQ(prophet.pendant[2].id, -1);
    EXPECT_EQ(prophet.halo[1].imageId, 12);
    EXPECT_EQ(out.bytesAvailable(), 0u);
}

TEST(ArenaMessages, ListsReuseTheirEntriesAndAreCutToTheNewCount) {
    std::vector<Ref<LadderEntry>> list;
    reuseEntries(list, std::vector<LadderEntry>(4));
    const Ref<LadderEntry> second = list[1];
    std::vector<LadderEntry> fresh(2);
    fresh[0].playerID = "a";
    fresh[1].playerID = "b";
    reuseEntries(list, std::move(fresh));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1], second);
    EXPECT_EQ(second->playerID, "b");
}

TEST(ArenaRules, RowKindsCooldownTextsAndRecordLines) {
    EXPECT_EQ(HightLadderUIView::rowKind(50, 50), HightLadderUIView::TYPE2);
    EXPECT_EQ(HightLadderUIView::rowKind(51, 50), HightLadderUIView::TYPE3);
    EXPECT_EQ(HightLadderUIView::rowKind(3, 50), HightLadderUIView::TYPE2);
    EXPECT_EQ(HightLadderUIView::cdText(75000), "CD 01:15");
    EXPECT_EQ(HightLadderUIView::cdText((3600 + 125) * 1000), "CD 02:05") << "hours are dropped";
    EXPECT_EQ(HightLadderUIView::cdText(400), "CD 00:00");
    FightRecord record;
    record.rankState = 0;
    EXPECT_EQ(FightRecordTips::rankLine(record), "排名保持不变");
    record.rankState = 2;
    record.rank = 4;
    EXPECT_EQ(FightRecordTips::rankLine(record), "排名变化  4");
}

}  // namespace
