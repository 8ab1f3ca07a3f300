// Module 21: the purification tower. Each account's floor, best floor, resets, the sweep under way and the clear
// reward, on the sandbox's clock.
#include <algorithm>
#include <map>

#include "sandbox/changes.h"
#include "sandbox/modules.h"

namespace sandbox {

std::map<std::string, TowerSandbox>& towerStates() {
    static std::map<std::string, TowerSandbox> states;
    return states;
}

TowerSandbox& towerState(const std::string& account) {
    auto& states = towerStates();
    auto it = states.find(account);
    if (it == states.end()) {
        TowerSandbox fresh;
        if (account == "veteran") {
            fresh.curLayer = 3;
            fresh.bestLayer = 8;
            fresh.isDouble = true;
        }
        it = states.emplace(account, fresh).first;
    }
    return it->second;
}

namespace {
constexpr int32_t UNKNOWN_DROP = 99999999;
// How late the countdown's own ask may come after the sweep's end.
constexpr int64_t COUNTDOWN_SLACK_SECONDS = 5;

// A sweep that has run out ends on the best floor, with its reward waiting.
void settleSweep(TowerSandbox& t, int64_t now) {
    if (t.sweepEndsAt == 0) return;
    if (now >= t.sweepEndsAt) {
        t.curLayer = t.bestLayer;
        t.sweepEndsAt = 0;
        t.isReward = 1;
        return;
    }
    const int64_t passed = (now - t.sweepStartedAt) / std::max(1, t.singleLayerTime);
    t.curLayer = static_cast<int32_t>(std::min<int64_t>(t.sweepFrom + passed, t.bestLayer));
}

}  // namespace

bool towerRewardWaiting(Sandbox& sandbox, const std::string& account) {
    TowerSandbox& t = towerState(account);
    settleSweep(t, sandbox.now());
    return t.isReward == 1;
}

namespace {
int32_t secondsLeft(const TowerSandbox& t, int64_t now) {
    return t.sweepEndsAt > now ? static_cast<int32_t>(t.sweepEndsAt - now) : 0;
}

void sendFloors(Session& session, const TowerSandbox& t) {
    FieldWriter w;
    w.i32(t.floors);
    for (int32_t floor = 1; floor <= t.floors; ++floor) {
        w.i32(floor).i32(6000 + floor).i16(t.floorIcons[static_cast<size_t>(floor - 1) % t.floorIcons.size()]);
    }
    session.send(wire::CLEAN, wire::CLEAN_VIEW_DATA, w);
}

void sendState(Sandbox& sandbox, Session& session, bool updateView) {
    TowerSandbox& t = towerState(session.account);
    const int64_t now = sandbox.now();
    settleSweep(t, now);
    FieldWriter w;
    w.flag(t.isDouble).flag(t.isComplete).i32(t.curLayer).i32(t.bestLayer);
    w.i32(t.money).i32(t.exp).i32(t.resetMax).i32(t.resetsLeft).i8(t.isReward);
    w.i32(secondsLeft(t, now)).i32(t.singleLayerTime).flag(updateView);
    w.i32(static_cast<int32_t>(t.rewards.size()));
    for (const TowerReward& r : t.rewards) w.i32(r.code).text(r.name).i16(r.icon).i8(r.quality).i32(r.num);
    session.send(wire::CLEAN, wire::CLEAN_VIEW, w);
}

void sendFight(Sandbox& sandbox, Session& session, const TowerSandbox& t) {
    FieldWriter w;
    const int waves = 2;
    w.i32(waves).i32(6000 + t.curLayer).i16(1).i32(t.timeLimit).i32(1).i32(100);
    w.i8(0);  // no badges
    writeLineUpFighters(w, sandbox, sandbox.account(session.account).player);
    for (int wave = 1; wave <= waves; ++wave) writeZombieWave(w, wave, wave == waves);
    // An empty entry, and a code no table knows, whose count is still on the wire.
    w.i8(4).i32(10020001).i32(2).i32(0).i32(UNKNOWN_DROP).i32(1).i32(10030001).i32(7);
    session.send(wire::CLEAN, wire::CLEAN_FIGHT, w);
}

void claim(Sandbox& sandbox, Session& session, TowerSandbox& t) {
    if (t.isReward != 1) return;
    t.isReward = 0;
    Changes changes(sandbox, session);
    FieldWriter names;
    names.i32(static_cast<int32_t>(t.rewards.size()));
    for (const TowerReward& r : t.rewards) {
        changes.items(r.code, r.num);
        names.text(r.name).i32(r.num);
    }
    changes.push();
    session.send(wire::PACK, wire::CMD_MUCH_AWARD_NAME_NUM, names);
}

// The server decides: no fight while a sweep climbs or once the top is cleared.
void startFight(Sandbox& sandbox, Session& session, TowerSandbox& t) {
    settleSweep(t, sandbox.now());
    if (t.sweepEndsAt != 0 || t.isComplete) {
        removeWaitPanel(session);
        return;
    }
    t.fighting = true;
    sendFight(sandbox, session, t);
}

// One result for each fight, taken on trust: a win climbs a floor, and every fifth floor has a reward.
void endFight(Sandbox& sandbox, Session& session, TowerSandbox& t, int32_t result) {
    const bool won = t.fighting && result != 1;
    t.fighting = false;
    if (won) {
        if (t.curLayer % 5 == 0) t.isReward = 1;
        if (t.curLayer >= t.floors) {
            t.isComplete = true;
        } else {
            ++t.curLayer;
        }
        t.bestLayer = std::max(t.bestLayer, t.curLayer);
    }
    FieldWriter w;
    writeFightResultBlock(w, sandbox, session, sandbox.account(session.account).player, won, 3,
                          FightRewards{.gold = t.money, .playerExp = t.exp, .heroExp = t.exp, .drops = {}});
    session.send(wire::CLEAN, wire::CLEAN_FIGHT_AWARD, w);
}

void reset(Sandbox& sandbox, Session& session, TowerSandbox& t) {
    settleSweep(t, sandbox.now());
    if (t.resetsLeft <= 0 || t.sweepEndsAt != 0) {
        removeWaitPanel(session);
        return;
    }
    --t.resetsLeft;
    t.curLayer = 1;
    t.isComplete = false;
    session.send(wire::CLEAN, wire::CLEAN_RESET);
    // The reply itself carries nothing: the new state follows as a redraw.
    sendState(sandbox, session, false);
}

// A sweep climbs from the current floor to the best one, a floor each singleLayerTime.
void startSweep(Sandbox& sandbox, Session& session, TowerSandbox& t) {
    const int64_t now = sandbox.now();
    settleSweep(t, now);
    if (t.curLayer >= t.bestLayer || t.sweepEndsAt != 0) {
        removeWaitPanel(session);
        return;
    }
    t.sweepFrom = t.curLayer;
    t.sweepStartedAt = now;
    t.sweepEndsAt = now + static_cast<int64_t>(t.bestLayer - t.curLayer) * t.singleLayerTime;
    session.send(wire::CLEAN, wire::CLEAN_ATUO_FIGHT, FieldWriter().i32(secondsLeft(t, now)).i32(t.curLayer));
}

void askFastSweep(Sandbox& sandbox, Session& session, TowerSandbox& t) {
    settleSweep(t, sandbox.now());
    session.send(wire::CLEAN, wire::CLEAN_ATUO_FIGHT_FAST_TIP);
    if (t.sweepEndsAt == 0) return;
    sendDialog(sandbox, session,
               {.body = "花费" + std::to_string(t.fastCost) + "钻石立即完成扫荡？",
                .leftLabel = "取消",
                .rightLabel = "确定",
                .rightCode = (wire::CLEAN << 16) | wire::CLEAN_ATUO_FIGHT_FAST});
}

void fastSweep(Sandbox& sandbox, Session& session, TowerSandbox& t) {
    const int64_t now = sandbox.now();
    settleSweep(t, now);
    if (t.sweepEndsAt == 0) return removeWaitPanel(session);
    Changes changes(sandbox, session);
    if (!changes.shortOf({.diamonds = t.fastCost}).empty()) return refuseForDiamonds(session);
    changes.charge({.diamonds = t.fastCost});
    t.sweepEndsAt = now;
    settleSweep(t, now);
    changes.push();
    session.send(wire::CLEAN, wire::CLEAN_ATUO_FIGHT_FAST);
    sendFloors(session, t);
    sendState(sandbox, session, true);
}
}  // namespace

bool handleTowerModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    TowerSandbox& t = towerState(session.account);
    switch (command) {
        case wire::CLEAN_VIEW_DATA: {
            in.end();
            // The client asks again when a sweep's countdown runs out, on whatever screen the player is: that
            // answer redraws an open tower and opens nothing. Every other ask is a way into the tower.
            const int64_t now = sandbox.now();
            const bool sweepJustEnded =
                t.sweepEndsAt != 0 && now >= t.sweepEndsAt && now - t.sweepEndsAt <= COUNTDOWN_SLACK_SECONDS;
            sendFloors(session, t);
            sendState(sandbox, session, !sweepJustEnded);
            return true;
        }
        case wire::CLEAN_FIGHT:
            in.end();
            startFight(sandbox, session, t);
            return true;
        case wire::CLEAN_FIGHT_AWARD: {
            const int32_t result = in.i8();
            const int32_t records = skipFightRecords(in);
            t.lastLifeLost = in.i32();
            t.lastDuration = in.i32();
            in.end();
            t.lastRecords = records;
            endFight(sandbox, session, t, result);
            return true;
        }
        case wire::CLEAN_RESET:
            in.end();
            reset(sandbox, session, t);
            return true;
        case wire::CLEAN_RANK_LIST:
            in.end();
            session.send(wire::CLEAN, command);
            return true;
        case wire::CLEAN_ATUO_FIGHT:
            in.end();
            startSweep(sandbox, session, t);
            return true;
        case wire::CLEAN_ATUO_FIGHT_FAST_TIP:
            in.end();
            askFastSweep(sandbox, session, t);
            return true;
        case wire::CLEAN_ATUO_FIGHT_FAST:
            in.end();
            fastSweep(sandbox, session, t);
            return true;
        case wire::CLEAN_GET_AWARD:
            in.end();
            claim(sandbox, session, t);
            session.send(wire::CLEAN, command);
            return true;
        default:
            return false;
    }
}

}  // namespace sandbox
