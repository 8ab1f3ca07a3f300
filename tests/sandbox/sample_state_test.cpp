// The sample state agrees with itself and with the tables: goods show their own pictures, the ladder stands in rank
// order with no place shared, and the boss's damage rows fit what its fights can deal.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "sandbox/events_state.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/sandbox_replies.h"

namespace {

class SampleState : public SandboxReplies {};

TEST_F(SampleState, GoodsShowTheirOwnPictureWhereverTheyAreSoldOrGiven) {
    ASSERT_TRUE(server.tables.loaded());
    int cards = 0;
    for (const sandbox::ShopGoods& g : server.shop.goods) {
        cards += g.code / 10000 == 1001;
        EXPECT_EQ(g.icon, server.tables.item(g.code).icon) << g.name;
    }
    EXPECT_GT(cards, 0);
    for (const sandbox::ShopReward& r : server.shop.firstRecharge) {
        EXPECT_EQ(r.icon, server.tables.item(r.code).icon) << r.name;
    }
    for (const sandbox::ArenaGoods& g : server.arena.goods) {
        EXPECT_EQ(g.icon, server.tables.item(g.code).icon) << g.name;
    }
    EXPECT_EQ(sandbox::giftReward(1).icon, server.tables.item(sandbox::giftReward(1).code).icon);
}

TEST_F(SampleState, TheLadderStandsInRankOrderWithNoPlaceShared) {
    // A won challenge swaps two ranks in the books: the list still comes in order.
    std::swap(server.arena.bots[1].rank, server.arena.bots[4].rank);
    const std::vector<SandboxReply> replies = ask(sandbox::handleArenaModule, sandbox::wire::PVP_VIEW);
    const SandboxReply* view = findReply(replies, 0x8000 | sandbox::wire::PVP, sandbox::wire::PVP_VIEW);
    ASSERT_NE(view, nullptr);
    GBytesArray& in = *view->body;
    const int32_t count = in.readByte();
    std::vector<int32_t> ranks;
    for (int32_t i = 0; i < count; ++i) {
        in.readUTF();
        in.readShort();
        in.readByte();
        ranks.push_back(in.readInt());
        in.readUTF();
        in.readShort();
        in.readInt();
        in.readInt();
    }
    EXPECT_TRUE(std::is_sorted(ranks.begin(), ranks.end()));
    EXPECT_EQ(std::set<int32_t>(ranks.begin(), ranks.end()).size(), ranks.size());
    const int32_t mine = server.arena.players["veteran"].rank;
    EXPECT_EQ(std::count(ranks.begin(), ranks.end(), mine), 0) << "the player's place is the player's own";
}

TEST_F(SampleState, TheBossDamageRowsAreInOrderAndWithinWhatItsFightsDeal) {
    const sandbox::WorldBossSandbox& boss = sandbox::worldBossState();
    int64_t dealt = 0;
    for (size_t i = 0; i < boss.table.size(); ++i) {
        if (i > 0) {
            EXPECT_GE(boss.table[i - 1].hurt, boss.table[i].hurt);
        }
        // At most three challenges a day of at most the fight's life each, over a month.
        EXPECT_LE(boss.table[i].hurt, int64_t{boss.fightLife} * boss.maxNum * 30) << boss.table[i].name;
        dealt += boss.table[i].hurt;
    }
    EXPECT_LE(dealt, boss.maxLife - boss.life) << "the top five dealt no more than the boss has lost";
}

TEST_F(SampleState, TheActivityStagesOpenNoEarlierThanTheButtonThatLeadsToThem) {
    // The top bar's activity button waits for the world boss; the activity stages behind it may not open before.
    for (const sandbox::PlayerState& p : {sandbox::newPlayer("新人"), sandbox::veteranPlayer()}) {
        auto levelOf = [&](int32_t code) {
            for (auto [c, level] : p.unlocks)
                if (c == code) return level;
            return 0;
        };
        const int32_t boss = levelOf(5);
        ASSERT_GT(boss, 0);
        for (int32_t activity : {15, 32, 33}) EXPECT_GE(levelOf(activity), boss) << "activity code " << activity;
    }
}

}  // namespace
