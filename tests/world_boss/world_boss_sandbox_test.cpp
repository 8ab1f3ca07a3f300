// The sandbox's world boss replies read whole by the client's readers, and its rules of a challenge.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/net/command_config.h"
#include "game/campaign/fight_result_messages.h"
#include "game/world_boss/world_boss_messages.h"
#include "platform/clock.h"
#include "sandbox/modules.h"
#include "support/sandbox_replies.h"

namespace {

struct BossServer : SandboxReplies {
    void SetUp() override {
        sandbox::worldBossState() = sandbox::WorldBossSandbox{};
        server.account("veteran").player = sandbox::veteranPlayer();
        server.setClock(1785549600);
    }
    // One request; the reply of the world boss module, positioned after its command.
    Ref<GBytesArray> ask(int command, const sandbox::FieldWriter& fields = {}) {
        for (const SandboxReply& r : SandboxReplies::ask(sandbox::handleWorldBossModule, command, fields)) {
            if (r.module != CommandConfig::TYPE_WORLDBOSSOUT) continue;
            EXPECT_EQ(r.command, command);
            return r.body;
        }
        return nullptr;
    }
    // A challenge answered with no set-up and the server's dialog holding this text.
    bool refusedWith(const std::string& why) {
        const std::vector<SandboxReply> replies = SandboxReplies::ask(
            sandbox::handleWorldBossModule, sandbox::wire::WORLD_BOSS_FIGHT, sandbox::FieldWriter().i32(1));
        if (findReply(replies, CommandConfig::TYPE_WORLDBOSSOUT, sandbox::wire::WORLD_BOSS_FIGHT)) return false;
        const SandboxReply* dialog = findReply(replies, CommandConfig::TYPE_TOPOUT, CommandConfig::CMD_UISYSTEM);
        if (!dialog) return false;
        const auto bytes = dialog->body->bytes();
        return std::string(bytes.begin(), bytes.end()).find(why) != std::string::npos;
    }
    sandbox::FieldWriter award(int32_t result, int32_t damage) {
        sandbox::FieldWriter w;
        w.i32(1).i8(result).i32(damage).i32(1);
        for (int i = 0; i < 11; ++i) w.i32(i);
        w.i32(300).i32(21000);
        return w;
    }
};

TEST_F(BossServer, EveryReplyReadsWhole) {
    for (int command : {sandbox::wire::CMD_BOSS_VIEW, sandbox::wire::UPDATE_BOSS_VIEW}) {
        Ref<GBytesArray> view = ask(command);
        ASSERT_TRUE(view);
        const BossViewWire v = readBossView(*view);
        EXPECT_EQ(v.BossMaxhp, std::to_string(sandbox::WorldBossSandbox{}.maxLife));
        EXPECT_EQ(v.arr.size(), 5u);
        EXPECT_EQ(view->bytesAvailable(), 0u);
    }
    Ref<GBytesArray> rank = ask(sandbox::wire::WORLD_BOSS_RANK);
    ASSERT_TRUE(rank);
    EXPECT_EQ(readBossRank(*rank).size(), 5u);
    EXPECT_EQ(rank->bytesAvailable(), 0u);
    Ref<GBytesArray> rewards = ask(sandbox::wire::CMD_BOSS_AWARD_VIEW);
    ASSERT_TRUE(rewards);
    EXPECT_EQ(readBossReward(*rewards).rankSize, 3);
    EXPECT_EQ(rewards->bytesAvailable(), 0u);

    Ref<GBytesArray> setup = ask(sandbox::wire::WORLD_BOSS_FIGHT, sandbox::FieldWriter().i32(1));
    ASSERT_TRUE(setup);
    const WorldBossFightSetup s = readWorldBossFightSetup(*setup);
    EXPECT_EQ(s.waveCount, 1);
    EXPECT_EQ(s.heroes.size(), 4u);
    ASSERT_EQ(s.waves.size(), 1u);
    ASSERT_EQ(s.waves[0].size(), 1u);
    EXPECT_EQ(s.waves[0][0].resID, 601);
    EXPECT_EQ(setup->bytesAvailable(), 0u);

    Ref<GBytesArray> result = ask(sandbox::wire::WORLD_BOSS_FIGHT_AWARD, award(1, 5000));
    ASSERT_TRUE(result);
    const WorldBossResultWire r = readWorldBossResult(*result);
    EXPECT_FALSE(r.isSuccess) << "a loss still carries the win layout";
    EXPECT_EQ(r.attackBossValue, 5000);
    EXPECT_EQ(result->bytesAvailable(), 0u);
}

TEST_F(BossServer, AChallengeCostsOneAndStartsTheCooldownAndTheLastOneTheReturn) {
    sandbox::WorldBossSandbox& boss = sandbox::worldBossState();
    ASSERT_TRUE(ask(sandbox::wire::WORLD_BOSS_FIGHT, sandbox::FieldWriter().i32(1)));
    ask(sandbox::wire::WORLD_BOSS_FIGHT_AWARD, award(3, 1234));
    EXPECT_EQ(boss.life, sandbox::WorldBossSandbox{}.life - 1234);
    EXPECT_EQ(boss.hurtOf["veteran"], 1234);
    // Under the cooldown the server sends no set-up, and says why.
    EXPECT_TRUE(refusedWith("挑战冷却中，请稍后再来"));
    server.setClock(1785549600 + 601);
    ASSERT_TRUE(ask(sandbox::wire::WORLD_BOSS_FIGHT, sandbox::FieldWriter().i32(1)));
    // A result without a challenge under way counts nothing.
    ask(sandbox::wire::WORLD_BOSS_FIGHT_AWARD, award(3, 100));
    ask(sandbox::wire::WORLD_BOSS_FIGHT_AWARD, award(3, 100));
    EXPECT_EQ(boss.hurtOf["veteran"], 1334);
    server.setClock(1785549600 + 1202);
    ASSERT_TRUE(ask(sandbox::wire::WORLD_BOSS_FIGHT, sandbox::FieldWriter().i32(1)));
    Ref<GBytesArray> view = ask(sandbox::wire::CMD_BOSS_VIEW);
    const BossViewWire v = readBossView(*view);
    EXPECT_EQ(v.curNum, 3);
    EXPECT_EQ(v.numCD, 7200);
    EXPECT_EQ(v.coldTime, 600);
    EXPECT_EQ(v.Myrank, 6) << "1334 ranks below the five of the table";
    EXPECT_TRUE(refusedWith("今日挑战次数已用完")) << "none left";
    server.setClock(1785549600 + 1202 + 7200);
    // The challenges are back for a challenge sent before any boss view says so.
    ASSERT_TRUE(ask(sandbox::wire::WORLD_BOSS_FIGHT, sandbox::FieldWriter().i32(1)));
    ask(sandbox::wire::WORLD_BOSS_FIGHT_AWARD, award(3, 100));
    EXPECT_EQ(readBossView(*ask(sandbox::wire::CMD_BOSS_VIEW)).curNum, 1) << "one of the returned challenges used";
}

// A player who has dealt nothing is unranked, rank 0 as the ranking screen reads it, also a new role whose id is the
// first of the new players' range: no row of the server's table is its own.
TEST_F(BossServer, APlayerWithNoDamageIsUnrankedWhateverItsId) {
    for (const std::string& account : {std::string("veteran"), std::string("rookie")}) {
        if (account == "rookie") server.account("rookie").player = sandbox::newPlayer("新人");
        session.account = account;
        const std::string id = server.account(account).player.playerID;
        const BossViewWire v = readBossView(*ask(sandbox::wire::CMD_BOSS_VIEW));
        EXPECT_EQ(v.Myrank, 0) << account << " (id " << id << ")";
        EXPECT_EQ(v.MyHurt, "0") << account;
        for (const BossHurtRow& row : v.arr)
            EXPECT_NE(row.roleID, id) << row.name << " stands in " << account << "'s row";
        for (const BossHurtRow& row : readBossRank(*ask(sandbox::wire::WORLD_BOSS_RANK)))
            EXPECT_NE(row.roleID, id) << row.name;
    }
}

// A reported damage counts up to what one fight's boss can lose; the blow that fells the boss earns the last-hit
// rewards the board lists, and only that one.
TEST_F(BossServer, TheDamageIsHeldToOneFightsBossAndTheLastHitIsRewarded) {
    sandbox::WorldBossSandbox& boss = sandbox::worldBossState();
    sandbox::PlayerState& p = server.account("veteran").player;
    ASSERT_TRUE(ask(sandbox::wire::WORLD_BOSS_FIGHT, sandbox::FieldWriter().i32(1)));
    const int64_t life = boss.life;
    ask(sandbox::wire::WORLD_BOSS_FIGHT_AWARD, award(2, 2000000000));
    EXPECT_EQ(boss.life, life - boss.fightLife);
    EXPECT_EQ(p.bossMoney, sandbox::veteranPlayer().bossMoney + 50) << "a coin for every 100, at most 50";
    // A blow of some hundreds, as a fight of the veteran's deals, earns a few.
    boss.life = 90000;
    server.setClock(1785549600 + 301);
    boss.coolEnds["veteran"] = 0;
    ASSERT_TRUE(ask(sandbox::wire::WORLD_BOSS_FIGHT, sandbox::FieldWriter().i32(1)));
    ask(sandbox::wire::WORLD_BOSS_FIGHT_AWARD, award(2, 449));
    EXPECT_EQ(p.bossMoney, sandbox::veteranPlayer().bossMoney + 54);
    boss.coolEnds["veteran"] = 0;  // the rest as if this challenge had not been
    boss.used["veteran"] = 1;

    const int32_t tickets = sandbox::stackCount(p, 10020014), swords = sandbox::stackCount(p, 20010001);
    boss.life = 700;
    server.setClock(1785549600 + 601);
    ASSERT_TRUE(ask(sandbox::wire::WORLD_BOSS_FIGHT, sandbox::FieldWriter().i32(1)));
    Ref<GBytesArray> felled = ask(sandbox::wire::WORLD_BOSS_FIGHT_AWARD, award(2, 5000));
    ASSERT_TRUE(felled);
    EXPECT_EQ(boss.life, 0);
    EXPECT_EQ(sandbox::stackCount(p, 10020014), tickets + 10);
    EXPECT_EQ(sandbox::stackCount(p, 20010001), swords + 1);
    // The result's drops name them, so that its screen shows what the last hit earned.
    const WorldBossResultWire r = readWorldBossResult(*felled);
    std::vector<std::pair<int32_t, int32_t>> drops;
    for (const FightDrop& d : r.win.drops) drops.emplace_back(d.id, d.counts);
    EXPECT_THAT(drops, ::testing::ElementsAre(std::pair{10020014, 10}, std::pair{20010001, 1}));
    EXPECT_EQ(r.attackBossValue, 700);
    // A blow that leaves the boss standing drops nothing.
    boss.life = 90000;
    server.setClock(1785549600 + 1202);
    ASSERT_TRUE(ask(sandbox::wire::WORLD_BOSS_FIGHT, sandbox::FieldWriter().i32(1)));
    EXPECT_TRUE(readWorldBossResult(*ask(sandbox::wire::WORLD_BOSS_FIGHT_AWARD, award(2, 5000))).win.drops.empty());
}

// The ranking bands through the sandbox's own dispatcher, on a clock whose local time is UTC.
class BossBands : public SandboxFrames {
  protected:
    static constexpr int64_t DAY_START = 1785542400;  // a local midnight
    static constexpr int32_t TICKETS = 10020014;
    void SetUp() override {
        sandbox::worldBossState() = sandbox::WorldBossSandbox{};
        sandbox::worldBossState().othersPace = 0;  // the table's rows as each test sets them
        server.account("veteran").player = sandbox::veteranPlayer();
        platform::setLocalOffsetSeconds(0);
    }
    void TearDown() override { platform::setLocalOffsetSeconds(std::nullopt); }
    void at(int64_t day, int hour, int minute) { server.setClock(DAY_START + day * 86400 + hour * 3600 + minute * 60); }
    std::vector<std::pair<int, int>> ask(int command, const sandbox::FieldWriter& fields = {}) {
        out.clear();
        request(session, sandbox::wire::WORLDBOSS, command, fields);
        return commands();
    }
    int32_t tickets() { return sandbox::stackCount(server.account("veteran").player, TICKETS); }
};

TEST_F(BossBands, EachRankIsPaidItsBandOnceAtTheRewardTimeWithThePacksPushesAndTheDamageCountsAfresh) {
    sandbox::WorldBossSandbox& boss = sandbox::worldBossState();
    const std::pair<int, int> stack{sandbox::wire::PACK, 3}, received{sandbox::wire::PACK, 13},
        view{sandbox::wire::WORLDBOSS, sandbox::wire::CMD_BOSS_VIEW};
    at(0, 12, 0);
    ask(sandbox::wire::CMD_BOSS_VIEW);
    const int32_t before = tickets();
    boss.hurtOf["veteran"] = 2000000;  // past the table's best: first
    at(0, 20, 49);
    EXPECT_THAT(ask(sandbox::wire::CMD_BOSS_VIEW), ::testing::Not(::testing::Contains(received))) << "not before 20:50";
    EXPECT_EQ(tickets(), before);

    at(0, 20, 50);
    const std::vector<std::pair<int, int>> paid = ask(sandbox::wire::CMD_BOSS_VIEW);
    EXPECT_EQ(tickets(), before + 30) << "the first place's band";
    ASSERT_THAT(paid, ::testing::ElementsAre(stack, received, view)) << "the pack's pushes before the answer";
    EXPECT_EQ(boss.hurtOf.count("veteran"), 0u) << "the next round counts from nothing";
    // The received-rewards list names the band's items as the client reads a type-1 entry.
    sandbox::FieldReader list(out[1].fields);
    EXPECT_EQ(list.i32(), 1);
    EXPECT_EQ(list.i32(), 1);
    EXPECT_EQ(list.i16(), 219);
    EXPECT_EQ(list.text(), "扫荡券");
    list.i8();
    EXPECT_EQ(list.i32(), TICKETS);
    EXPECT_EQ(list.i32(), 30);
    EXPECT_THAT(ask(sandbox::wire::CMD_BOSS_VIEW), ::testing::ElementsAre(view)) << "paid once";

    // While the rewards are dealt the server refuses a challenge too.
    at(0, 21, 0);
    EXPECT_THAT(
        ask(sandbox::wire::WORLD_BOSS_FIGHT, sandbox::FieldWriter().i32(1)),
        ::testing::Not(::testing::Contains(std::pair{sandbox::wire::WORLDBOSS, sandbox::wire::WORLD_BOSS_FIGHT})));
    EXPECT_EQ(boss.used["veteran"], 0);

    // The other players' rows counted afresh too: what would have been fourth against the first round's table now
    // leads, and is paid the first band at the first request after its reward time, a day late as well.
    for (const sandbox::BossDamageRow& r : boss.table) EXPECT_EQ(r.hurt, 0) << r.name;
    boss.hurtOf["veteran"] = 500000;
    at(2, 9, 0);
    ask(sandbox::wire::CMD_BOSS_VIEW);
    EXPECT_EQ(tickets(), before + 30 + 30);
    // Beaten by another player's new damage, it falls into the second band.
    boss.table[0].hurt = 900000;
    boss.table[1].hurt = 700000;
    boss.hurtOf["veteran"] = 500000;
    at(3, 9, 0);
    ask(sandbox::wire::CMD_BOSS_VIEW);
    EXPECT_EQ(tickets(), before + 60 + 20) << "third of three";
    // No damage, no band.
    at(4, 21, 30);
    ask(sandbox::wire::CMD_BOSS_VIEW);
    EXPECT_EQ(tickets(), before + 80);
}

// The table's players fight on by the clock, each by its team power, round after round: the boss's life falls by
// what they deal, they leave the last fight's life to the accounts, and after a reward time they start again on a
// boss at its full life.
TEST_F(BossBands, TheTablesPlayersFightOnByTheClockAndLeaveTheLastBlowToTheAccounts) {
    sandbox::WorldBossSandbox& boss = sandbox::worldBossState();
    boss.othersPace = 2;
    const auto tableHurt = [&] {
        std::vector<int64_t> hurt;
        for (const sandbox::BossDamageRow& r : boss.table) hurt.push_back(r.hurt);
        return hurt;
    };
    at(0, 12, 0);
    ask(sandbox::wire::CMD_BOSS_VIEW);
    const std::vector<int64_t> noon = tableHurt();
    const int64_t life = boss.life;
    at(0, 13, 0);
    ask(sandbox::wire::CMD_BOSS_VIEW);
    int64_t dealt = 0;
    for (size_t i = 0; i < boss.table.size(); ++i) {
        const int64_t hour = int64_t{boss.table[i].power} * 2 * 3600 / 1000;
        EXPECT_EQ(boss.table[i].hurt, noon[i] + hour) << boss.table[i].name << ": its power's pace for an hour";
        dealt += hour;
    }
    EXPECT_EQ(boss.life, life - dealt) << "the boss loses what they deal";
    // The view shows their new damage, best first.
    out.clear();
    request(session, sandbox::wire::WORLDBOSS, sandbox::wire::CMD_BOSS_VIEW, {});
    ASSERT_FALSE(out.empty());
    sandbox::FieldReader view(out.back().fields);
    view.text();
    for (int i = 0; i < 3; ++i) view.i32();
    view.i32();
    view.i32();
    view.text();
    view.i16();
    view.i16();
    EXPECT_EQ(view.text(), std::to_string(boss.life));
    view.text();
    ASSERT_EQ(view.i32(), 5);
    view.text();
    view.text();
    view.i32();
    view.i32();
    view.i16();
    EXPECT_EQ(view.text(), std::to_string(boss.table[0].hurt));

    // They wear it down to one fight's life, and no further.
    boss.life = boss.fightLife + 1000;
    const std::vector<int64_t> before = tableHurt();
    at(0, 20, 49);
    ask(sandbox::wire::CMD_BOSS_VIEW);
    EXPECT_EQ(boss.life, boss.fightLife) << "the last blow stays an account's";
    int64_t more = 0;
    for (size_t i = 0; i < boss.table.size(); ++i) more += boss.table[i].hurt - before[i];
    EXPECT_EQ(more, 1000);

    // The next round: a boss at its full life, which they fight again from nothing.
    at(0, 21, 50);
    ask(sandbox::wire::CMD_BOSS_VIEW);
    for (const sandbox::BossDamageRow& r : boss.table) {
        EXPECT_EQ(r.hurt, int64_t{r.power} * 2 * 3600 / 1000) << r.name << ": the hour since the reward time";
    }
    EXPECT_EQ(boss.life, boss.maxLife - dealt);
}

}  // namespace
