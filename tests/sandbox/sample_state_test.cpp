// The sample state agrees with itself and with the tables: goods show their own pictures, the ladder stands in rank
// order with no place shared, the boss's damage rows fit what its fights can deal, and new heroes' skills stand at
// their level, and the defences and mails the veteran has not looked at are dated before the clock, whatever its hour.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "platform/clock.h"
#include "sandbox/events_state.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/sandbox_replies.h"

namespace {

// A mail row of the list, answering the time it was sent.
std::string mailSentTime(GBytesArray& in) {
    in.readUTF();
    in.readUTF();
    in.readBoolean();
    in.readBoolean();
    std::string sent = in.readUTF();
    in.readUTF();
    for (int i = 0; i < 3; ++i) in.readInt();
    for (int32_t items = in.readInt(); items > 0; --items) {
        in.readShort();
        in.readUTF();
        in.readByte();
        in.readInt();
        in.readInt();
    }
    return sent;
}

// A defence record's row, answering the time it was fought.
std::string defenceTime(GBytesArray& in) {
    in.readUTF();
    in.readUTF();
    in.readShort();
    in.readBoolean();
    in.readByte();
    in.readInt();
    return in.readUTF();
}

class SampleState : public SandboxReplies {
  protected:
    // 1 August 2026, 00:00 on a clock with no offset from UTC (the dated tests set that offset).
    static constexpr int64_t MIDNIGHT = 1785542400;

    // One text of each row of a list as the sandbox sends it at its clock: `count` reads the list's length, `row` one
    // row, answering the text.
    std::vector<std::string> rowTexts(SandboxModule handler, int module, int command,
                                      const std::function<int32_t(GBytesArray&)>& count,
                                      const std::function<std::string(GBytesArray&)>& row) {
        const std::vector<SandboxReply> replies = ask(handler, command);
        const SandboxReply* list = findReply(replies, 0x8000 | module, command);
        std::vector<std::string> shown;
        if (!list) return shown;
        for (int32_t n = count(*list->body); n > 0; --n) shown.push_back(row(*list->body));
        return shown;
    }
};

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
    std::vector<std::string> ids;
    for (int32_t i = 0; i < count; ++i) {
        ids.push_back(in.readUTF());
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
    const auto at = std::find(ranks.begin(), ranks.end(), mine);
    ASSERT_NE(at, ranks.end()) << "the player stands on the ladder";
    EXPECT_EQ(ids[static_cast<size_t>(at - ranks.begin())], server.account("veteran").player.playerID)
        << "the player's place is the player's own";
}

// The own block's rank of the session's account, as the arena view tells it.
int32_t ownRank(const std::vector<SandboxReply>& replies) {
    const SandboxReply* view = findReply(replies, 0x8000 | sandbox::wire::PVP, sandbox::wire::PVP_VIEW);
    if (!view) return -1;
    GBytesArray& in = *view->body;
    for (int list = 0; list < 3; ++list) {
        const int32_t count = in.readByte();
        for (int32_t i = 0; i < count; ++i) {
            in.readUTF();
            in.readShort();
            in.readByte();
            in.readInt();
            in.readUTF();
            in.readShort();
            in.readInt();
            in.readInt();
        }
    }
    in.readShort();
    in.readByte();
    return in.readInt();
}

// The veteran keeps the sample's own place; each newcomer joins below everyone ranked, the veteran's place included
// before the veteran has looked, so that no two players share a rank.
TEST_F(SampleState, NewcomersJoinTheLadderBelowEveryoneAndNoTwoShareARank) {
    int32_t lastBot = 0;
    for (const sandbox::LadderBot& b : server.arena.bots) lastBot = std::max(lastBot, b.rank);
    session.account = "newcomer1";
    server.account("newcomer1").player = sandbox::newPlayer("甲");
    const int32_t first = ownRank(ask(sandbox::handleArenaModule, sandbox::wire::PVP_VIEW));
    EXPECT_EQ(first, std::max(lastBot, 50) + 1) << "past the sample's ladder";
    EXPECT_EQ(server.arena.players["newcomer1"].best, first);
    EXPECT_EQ(server.arena.players["newcomer1"].merit, 0) << "no merit earned yet";
    session.account = "newcomer2";
    server.account("newcomer2").player = sandbox::newPlayer("乙");
    EXPECT_EQ(ownRank(ask(sandbox::handleArenaModule, sandbox::wire::PVP_VIEW)), first + 1);
    session.account = "veteran";
    EXPECT_EQ(ownRank(ask(sandbox::handleArenaModule, sandbox::wire::PVP_VIEW)), 50) << "the sample's own place";
    std::set<int32_t> ranks;
    for (const sandbox::LadderBot& b : server.arena.bots) ranks.insert(b.rank);
    for (const auto& [name, p] : server.arena.players) ranks.insert(p.rank);
    EXPECT_EQ(ranks.size(), server.arena.bots.size() + server.arena.players.size()) << "no place shared";
}

// One power for a ladder player wherever it is shown: its ranking row, and the sum of its team on the look-up board,
// whose own power is the player's team's.
TEST_F(SampleState, ABotsPowerIsItsTeamsOnTheLadderAndTheLookUpAlike) {
    ASSERT_TRUE(server.tables.heroOfFigure(101)) << "the bots' first figure is a hero of the table";
    const sandbox::LadderBot& bot = server.arena.bots.at(2);
    const std::vector<SandboxReply> view = ask(sandbox::handleArenaModule, sandbox::wire::PVP_VIEW);
    const SandboxReply* ladder = findReply(view, 0x8000 | sandbox::wire::PVP, sandbox::wire::PVP_VIEW);
    ASSERT_NE(ladder, nullptr);
    int32_t shown = -1;
    GBytesArray& in = *ladder->body;
    const int32_t count = in.readByte();
    for (int32_t i = 0; i < count; ++i) {
        const std::string id = in.readUTF();
        in.readShort();
        in.readByte();
        in.readInt();
        in.readUTF();
        in.readShort();
        const int32_t power = in.readInt();
        in.readInt();
        if (id == bot.id) shown = power;
    }
    ASSERT_GT(shown, 0);
    const std::vector<SandboxReply> look =
        ask(sandbox::handleArenaModule, sandbox::wire::PVP_PLAYERINFO, sandbox::FieldWriter().text(bot.id));
    const SandboxReply* team = findReply(look, 0x8000 | sandbox::wire::PVP, sandbox::wire::PVP_PLAYERINFO);
    ASSERT_NE(team, nullptr);
    GBytesArray& t = *team->body;
    EXPECT_EQ(t.readInt(), sandbox::teamPower(server, server.account("veteran").player)) << "the viewer's own power";
    t.readUTF();
    EXPECT_EQ(t.readUTF(), bot.name);
    int32_t sum = 0;
    const int32_t heroes = t.readByte();
    for (int32_t i = 0; i < heroes; ++i) {
        const std::string name = t.readUTF();
        t.readByte();
        const int32_t power = t.readInt();
        const int32_t icon = t.readShort();
        if (icon != 0) sum += power;
        // Its heroes carry the hero table's names, not the player's.
        if (const sandbox::HeroRow* row = icon != 0 ? server.tables.heroOfFigure(icon) : nullptr) {
            EXPECT_EQ(name, row->name);
        }
        t.readShort();
        t.readByte();
        t.readShort();
        t.readInt();
    }
    EXPECT_EQ(sum, shown);
}

// The sample mails, like the defences, are dated when first listed: none later than the clock, none months before it.
TEST_F(SampleState, TheSampleMailsWereSentBeforeTheFirstLookWhateverTheDay) {
    platform::setLocalOffsetSeconds(0);
    const auto times = [this] {
        return rowTexts(
            sandbox::handleMailModule, sandbox::wire::MAIL, sandbox::wire::CMD_MAILLIST,
            [](GBytesArray& in) { return in.readInt(); }, mailSentTime);
    };
    server.setClock(MIDNIGHT + 7 * 3600 + 5 * 60);
    EXPECT_EQ(times(), (std::vector<std::string>{"07-29 09:00", "07-31 21:00", "08-01 05:35"}))
        << "a morning's first look: the evening's reward last night, the notice before the clock";
    server.setClock(MIDNIGHT + 12 * 3600);
    EXPECT_EQ(times(), (std::vector<std::string>{"07-29 09:00", "07-31 21:00", "08-01 05:35"})) << "kept once shown";
    for (sandbox::MailState& m : server.account("veteran").player.mails) m.time.clear();
    server.setClock(MIDNIGHT + 150 * 86400 + 22 * 3600);  // 29 December, 22:00
    EXPECT_EQ(times(), (std::vector<std::string>{"12-27 09:00", "12-29 21:00", "12-29 20:30"}))
        << "a winter evening's: the reward of that evening";
    platform::setLocalOffsetSeconds(std::nullopt);
}

// The sample defences were fought a while before the first look, on the day before when that was before midnight.
TEST_F(SampleState, TheSampleDefencesWereFoughtBeforeTheFirstLookWhateverTheHour) {
    platform::setLocalOffsetSeconds(0);
    const auto times = [this] {
        return rowTexts(
            sandbox::handleArenaModule, sandbox::wire::PVP, sandbox::wire::PVP_FIGHT_RECORD,
            [](GBytesArray& in) { return in.readByte(); }, defenceTime);
    };
    server.setClock(MIDNIGHT + 7 * 3600 + 5 * 60);
    EXPECT_EQ(times(), (std::vector<std::string>{"06:17", "05:45"})) << "a morning's first look";
    server.setClock(MIDNIGHT + 9 * 3600);
    EXPECT_EQ(times(), (std::vector<std::string>{"06:17", "05:45"})) << "kept once shown";
    for (sandbox::ArenaRecord& r : server.arena.players["veteran"].records) r.time.clear();
    server.setClock(MIDNIGHT + 20 * 60);
    EXPECT_EQ(times(), (std::vector<std::string>{"07-31 23:32", "07-31 23:00"})) << "just after midnight";
    platform::setLocalOffsetSeconds(std::nullopt);
}

// What keeping a rank earns is the reward of the band that holds it; a rank past every band earns nothing.
TEST_F(SampleState, TheRewardRulesPayTheBandOfTheOwnRank) {
    const auto rules = [&](int32_t rank) {
        server.arena.players["veteran"].rank = rank;
        const std::vector<SandboxReply> replies = ask(sandbox::handleArenaModule, sandbox::wire::PVP_REWARD);
        const SandboxReply* r = findReply(replies, 0x8000 | sandbox::wire::PVP, sandbox::wire::PVP_REWARD);
        std::vector<int32_t> figures;
        if (!r) return figures;
        GBytesArray& in = *r->body;
        figures.push_back(in.readInt());
        figures.push_back(in.readInt());
        figures.push_back(in.readInt());
        const int32_t items = in.readInt();
        for (int32_t i = 0; i < items; ++i) {
            in.readShort();
            in.readUTF();
            in.readByte();
            in.readInt();
            figures.push_back(in.readInt());
        }
        return figures;
    };
    EXPECT_EQ(rules(1), (std::vector<int32_t>{1, 100000, 300, 5}));
    EXPECT_EQ(rules(7), (std::vector<int32_t>{7, 60000, 200, 2}));
    EXPECT_EQ(rules(50), (std::vector<int32_t>{50, 30000, 100, 2}));
    EXPECT_EQ(rules(53), (std::vector<int32_t>{53, 0, 0})) << "past the last band";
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

// A skill rises no higher than its hero's level, so a new role's hero and every hero a draw, a card or a sacrifice
// gives start with skills at their level 1, and the hero screen's "需英雄达到2级" is then true.
TEST_F(SampleState, ANewHerosSkillsStandNoHigherThanItsLevel) {
    std::vector<sandbox::HeroState> heroes = sandbox::newPlayer("新人").heroes;
    for (int32_t code = 1; code <= 12; ++code) {
        if (server.tables.hero(code)) heroes.push_back(sandbox::tableHero(server, code));
    }
    ASSERT_GT(heroes.size(), 4u);
    for (const sandbox::HeroState& h : heroes) {
        ASSERT_EQ(h.skillLevels.size(), 2u) << h.name;
        for (int32_t level : h.skillLevels) EXPECT_LE(level, h.level) << h.name;
    }
}

}  // namespace
