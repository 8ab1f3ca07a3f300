// Module 19: the world boss that every account of the server fights. The boss's life, the damage table, each
// account's challenges, cooldown and the countdown until its challenges come back, on the sandbox's clock.
#include <algorithm>
#include <iterator>

#include "platform/clock.h"
#include "sandbox/changes.h"
#include "sandbox/day_turn.h"
#include "sandbox/modules.h"
#include "sandbox/task_state.h"

namespace sandbox {

WorldBossSandbox& worldBossState() {
    static WorldBossSandbox state;
    return state;
}

namespace {
// The table's players show and fight with their level's team power, as every player the sandbox plays; books and
// tests that set the table keep its levels.
void tablePowers(const Sandbox& sandbox, WorldBossSandbox& boss) {
    if (!sandbox.tables.loaded()) return;
    for (BossDamageRow& r : boss.table) r.power = levelTeamPower(sandbox, r.level);
}

constexpr int BITE = 9101;

// The server's table with every account's own damage, best first; equal damage keeps the table's order.
std::vector<BossDamageRow> rankedTable(const Sandbox& sandbox, const WorldBossSandbox& boss) {
    std::vector<BossDamageRow> rows;
    std::ranges::copy_if(boss.table, std::back_inserter(rows), [](const BossDamageRow& r) { return r.hurt > 0; });
    for (const auto& [account, hurt] : boss.hurtOf) {
        if (hurt <= 0 || !sandbox.hasAccount(account)) continue;
        const PlayerState& p = sandbox.accounts().at(account).player;
        rows.push_back({.name = p.name,
                        .roleID = p.playerID,
                        .power = teamPower(sandbox, p),
                        .level = p.level,
                        .imageID = p.imageID,
                        .vip = p.vip,
                        .hurt = hurt});
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const BossDamageRow& a, const BossDamageRow& b) { return a.hurt > b.hurt; });
    return rows;
}

int32_t rankOf(const std::vector<BossDamageRow>& rows, const std::string& id) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].roleID == id) return static_cast<int32_t>(i + 1);
    }
    return 0;
}

int32_t secondsUntil(int64_t at, int64_t now) {
    return at > now ? static_cast<int32_t>(at - now) : 0;
}

// The challenges come back when their countdown ends.
void giveBackChallenges(WorldBossSandbox& boss, const std::string& account, int64_t now) {
    if (boss.used[account] >= boss.maxNum && boss.returnAt[account] != 0 && boss.returnAt[account] <= now) {
        boss.used[account] = 0;
        boss.returnAt[account] = 0;
    }
}

void sendView(Sandbox& sandbox, Session& session, int command) {
    WorldBossSandbox& boss = worldBossState();
    const PlayerState& p = sandbox.account(session.account).player;
    const int64_t now = sandbox.now();
    giveBackChallenges(boss, session.account, now);
    const std::vector<BossDamageRow> rows = rankedTable(sandbox, boss);
    FieldWriter w;
    w.text(boss.desp).i32(boss.bossID).i32(boss.used[session.account]).i32(boss.maxNum);
    w.i32(secondsUntil(boss.returnAt[session.account], now)).i32(secondsUntil(boss.coolEnds[session.account], now));
    w.text(boss.name).i16(boss.icon).i16(boss.figure);
    w.text(std::to_string(boss.life)).text(std::to_string(boss.maxLife));
    const size_t shown = std::min<size_t>(rows.size(), 10);
    w.i32(static_cast<int32_t>(shown));
    for (size_t i = 0; i < shown; ++i) {
        const BossDamageRow& r = rows[i];
        w.text(r.name).text(r.roleID).i32(r.power).i32(r.level).i16(r.imageID);
        w.text(std::to_string(r.hurt)).i32(static_cast<int32_t>(i + 1));
    }
    auto own = boss.hurtOf.find(session.account);
    w.i32(rankOf(rows, p.playerID)).text(std::to_string(own == boss.hurtOf.end() ? 0 : own->second));
    session.send(wire::WORLDBOSS, command, w);
}

void sendRank(Sandbox& sandbox, Session& session) {
    const std::vector<BossDamageRow> rows = rankedTable(sandbox, worldBossState());
    FieldWriter w;
    w.i32(static_cast<int32_t>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const BossDamageRow& r = rows[i];
        w.text(r.name).text(r.roleID).i32(r.power).i32(r.level).i16(r.imageID).i32(r.vip);
        w.text(std::to_string(r.hurt)).i32(static_cast<int32_t>(i + 1));
    }
    session.send(wire::WORLDBOSS, wire::WORLD_BOSS_RANK, w);
}

void writeItem(FieldWriter& w, const BossRewardSample& item) {
    w.i32(item.code).text(item.name).i8(item.quality).i32(item.num).i16(item.icon);
}

void sendRewards(Session& session) {
    const WorldBossSandbox& boss = worldBossState();
    FieldWriter w;
    w.text(boss.info1).text(boss.info2);
    w.i32(static_cast<int32_t>(boss.killRewards.size()));
    for (const BossRewardSample& item : boss.killRewards) writeItem(w, item);
    w.i32(static_cast<int32_t>(boss.bands.size()));
    for (const BossBandSample& band : boss.bands) {
        w.text(band.label).i32(static_cast<int32_t>(band.items.size()));
        for (const BossRewardSample& item : band.items) writeItem(w, item);
    }
    session.send(wire::WORLDBOSS, wire::CMD_BOSS_AWARD_VIEW, w);
}

Fighter bossFighter(const WorldBossSandbox& boss) {
    Fighter f;
    f.code = boss.figure;
    f.name = boss.name;
    f.level = 40;
    f.place = 1;
    f.resID = boss.figure;
    f.monster = true;
    f.boss = true;
    f.attack = 60;
    f.defence = 10;
    f.life = boss.fightLife;
    f.speed = 30;
    f.skills.push_back({BITE, 1});
    return f;
}

void sendFight(Sandbox& sandbox, Session& session) {
    const WorldBossSandbox& boss = worldBossState();
    FieldWriter w;
    w.i32(1).i32(boss.bossID).i16(boss.mapIndex).i32(boss.timeLimit).i32(boss.limitT).i32(100);
    w.i8(0);  // no badges
    writeLineUpFighters(w, sandbox, sandbox.account(session.account).player);
    w.i8(3).i32(0);
    writeFighter(w, bossFighter(boss));
    w.i32(0);
    session.send(wire::WORLDBOSS, wire::WORLD_BOSS_FIGHT, w);
}
}  // namespace

namespace {
constexpr int CMD_MUCH_AWARD_INFO = 13, REWARD_ITEM = 1;

// The table's players fight on up to the given second, each by its team power, and leave the boss one fight's life,
// so that the blow that fells it stays an account's.
void othersFight(WorldBossSandbox& boss, int64_t until) {
    if (boss.othersAt == 0 || until < boss.othersAt) boss.othersAt = until;
    const int64_t seconds = until - boss.othersAt;
    boss.othersAt = until;
    int64_t room = std::max<int64_t>(0, boss.life - boss.fightLife);
    for (BossDamageRow& r : boss.table) {
        const int64_t dealt = std::min(room, int64_t{r.power} * boss.othersPace * seconds / 1000);
        r.hurt += dealt;
        boss.life -= dealt;
        room -= dealt;
    }
}

// At the reward time every account's rank is fixed and its band owed; the damage then counts afresh, and a felled
// boss rises again for the next round.
void settle(const Sandbox& sandbox, WorldBossSandbox& boss) {
    const std::vector<BossDamageRow> rows = rankedTable(sandbox, boss);
    for (const auto& [account, hurt] : boss.hurtOf) {
        if (hurt <= 0 || !sandbox.hasAccount(account)) continue;
        const int32_t rank = rankOf(rows, sandbox.accounts().at(account).player.playerID);
        for (size_t i = 0; i < boss.bands.size(); ++i) {
            if (rank >= boss.bands[i].first && rank <= boss.bands[i].last)
                boss.bandOwed[account] = static_cast<int32_t>(i);
        }
    }
    boss.hurtOf.clear();
    // The other players' damage counts afresh too, or their rows would hold the top bands for good; each round's boss
    // stands at its full life, so that they have one to fight.
    for (BossDamageRow& r : boss.table) r.hurt = 0;
    boss.life = boss.maxLife;
}
}  // namespace

void settleWorldBoss(Sandbox& sandbox, Session& session, bool push) {
    WorldBossSandbox& boss = worldBossState();
    tablePowers(sandbox, boss);
    const int64_t rewardTime = latestTimeOfDay(sandbox.now(), boss.rewardAt);
    const int32_t due = localDate(rewardTime);
    // A sandbox with no reward time behind it starts from the latest one, paying nothing for it.
    if (boss.settledDay == 0) boss.settledDay = due;
    if (due > boss.settledDay) {
        boss.settledDay = due;
        // What the others dealt before the reward time counts in the round it ends.
        if (boss.othersAt != 0 && boss.othersAt < rewardTime) othersFight(boss, rewardTime);
        settle(sandbox, boss);
    }
    othersFight(boss, sandbox.now());
    if (!push || session.account.empty()) return;
    const auto owed = boss.bandOwed.find(session.account);
    if (owed == boss.bandOwed.end()) return;
    const size_t band = static_cast<size_t>(owed->second);
    boss.bandOwed.erase(owed);
    if (band >= boss.bands.size()) return;
    // Into the pack, with the stack pushes, then the list of what was received.
    const std::vector<BossRewardSample>& items = boss.bands[band].items;
    Changes changes(sandbox, session);
    FieldWriter list;
    list.i32(static_cast<int32_t>(items.size()));
    for (const BossRewardSample& item : items) {
        changes.items(item.code, item.num);
        list.i32(REWARD_ITEM).i16(item.icon).text(item.name).i8(item.quality).i32(item.code).i32(item.num);
    }
    changes.push();
    session.send(wire::PACK, CMD_MUCH_AWARD_INFO, list);
}

BossLoginState worldBossLogin(Sandbox& sandbox, const std::string& account) {
    WorldBossSandbox& boss = worldBossState();
    giveBackChallenges(boss, account, sandbox.now());
    return {.used = boss.used[account],
            .maxNum = boss.maxNum,
            .coolLeft = secondsUntil(boss.coolEnds[account], sandbox.now())};
}

bool handleWorldBossModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    WorldBossSandbox& boss = worldBossState();
    switch (command) {
        case wire::CMD_BOSS_VIEW:
        case wire::UPDATE_BOSS_VIEW:
            in.end();
            sendView(sandbox, session, command);
            return true;
        case wire::CMD_BOSS_AWARD_VIEW:
            in.end();
            sendRewards(session);
            return true;
        case wire::WORLD_BOSS_RANK:
            in.end();
            sendRank(sandbox, session);
            return true;
        case wire::WORLD_BOSS_MIJI:
            in.end();
            session.send(wire::WORLDBOSS, command);
            return true;
        case wire::WORLD_BOSS_FIGHT: {
            const int32_t id = in.i32();
            in.end();
            const int64_t now = sandbox.now();
            giveBackChallenges(boss, session.account, now);
            int32_t& used = boss.used[session.account];
            // The server decides: no challenge left, a cooldown, a dead or another boss get no set-up, and the
            // player is told why.
            // The screen holds the challenge back while the rewards are dealt; so does the server.
            const platform::LocalTime t = platform::localTime(now * 1000);
            const int32_t hhmm = t.hour * 100 + t.minute;
            if (hhmm >= boss.rewardAt && hhmm <= boss.rewardEnds) {
                refuseAction(sandbox, session, "正在发奖中，无法挑战");
                return true;
            }
            if (id != boss.bossID || boss.life <= 0) {
                refuseAction(sandbox, session, "BOSS已被击败，请等待下一个BOSS");
                return true;
            }
            if (used >= boss.maxNum) {
                refuseAction(sandbox, session, "今日挑战次数已用完");
                return true;
            }
            if (boss.coolEnds[session.account] > now) {
                refuseAction(sandbox, session, "挑战冷却中，请稍后再来");
                return true;
            }
            ++used;
            countTask(sandbox, session, COUNT_BOSS_CHALLENGES);
            boss.coolEnds[session.account] = now + boss.coolSeconds;
            if (used >= boss.maxNum) boss.returnAt[session.account] = now + boss.returnSeconds;
            boss.fighting[session.account] = true;
            sendFight(sandbox, session);
            return true;
        }
        case wire::WORLD_BOSS_FIGHT_AWARD: {
            const int32_t id = in.i32();
            const int32_t result = in.i8();
            const int32_t damage = in.i32();
            skipFightRecords(in);
            boss.lastLifeLost = in.i32();
            in.i32();  // duration
            in.end();
            // One result for each challenge; the damage is taken on trust up to what one fight's boss can lose.
            const bool counts = id == boss.bossID && boss.fighting[session.account] && damage > 0;
            boss.fighting[session.account] = false;
            const int32_t dealt =
                counts ? static_cast<int32_t>(std::min<int64_t>({damage, boss.fightLife, boss.life})) : 0;
            const bool lastHit = dealt > 0 && dealt == boss.life;
            boss.life -= dealt;
            boss.hurtOf[session.account] += dealt;
            PlayerState& p = sandbox.account(session.account).player;
            // The blow that fells the boss earns what the reward board lists for the last hit: the result's drops,
            // so that its screen names them.
            FightRewards rewards;
            if (lastHit) {
                for (const BossRewardSample& item : boss.killRewards) rewards.drops.emplace_back(item.code, item.num);
            }
            // As the reward board says: a coin for so much damage, so many at most a challenge.
            p.bossMoney += std::min(dealt / boss.damagePerCoin, boss.coinsPerChallenge);
            // The win layout whatever the flag says.
            FieldWriter block;
            writeFightResultBlock(block, sandbox, session, p, true, 0, rewards);
            std::vector<uint8_t> bytes = block.bytes();
            bytes[0] = result != 1 ? 1 : 0;
            FieldWriter w;
            w.raw(bytes).i32(dealt);
            session.send(wire::WORLDBOSS, command, w);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace sandbox
