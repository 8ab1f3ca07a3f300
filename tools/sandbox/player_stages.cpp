// Module 3, the stages: the checks before a stage fight and what a won one changes, chests, buying back attempts,
// sweeping and giving up a fight. A stage's daily limit comes from the stage table; 999 is unlimited.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "sandbox/modules.h"

namespace sandbox {

namespace {
constexpr int32_t kTicket = 10020014;
constexpr int32_t kResetCost = 50;
constexpr int32_t kSweepsPerDay = 20;

struct Found {
    ChapterState* chapter = nullptr;
    StageState* stage = nullptr;
    int kind = 0;
};

Found findStage(PlayerState& p, int32_t id) {
    for (int kind = 0; kind < 2; ++kind) {
        for (ChapterState& c : kind == 0 ? p.normal : p.hard) {
            for (StageState& s : c.stages) {
                if (s.id == id) return {&c, &s, kind};
            }
        }
    }
    return {};
}

// The sample table's stage numbers: hard stages are x1yy, activity stages 9yyy.
int32_t dailyLimit(int32_t id) {
    return id % 1000 >= 100 ? 3 : 999;
}
int32_t energyOf(int32_t id) {
    return id % 1000 >= 100 ? 12 : 6;
}

ItemState* item(PlayerState& p, int32_t code) {
    for (ItemState& i : p.items) {
        if (i.code == code) return &i;
    }
    return nullptr;
}

void sendChest(Session& session, PlayerState& p, int32_t chapterID) {
    for (int kind = 0; kind < 2; ++kind) {
        for (ChapterState& c : kind == 0 ? p.normal : p.hard) {
            if (c.id != chapterID) continue;
            if (c.chest == 1) c.chest = 2;
            FieldWriter w;
            w.i8(kind).i32(c.id).i8(c.chest);
            session.send(wire::PLAYER, wire::GET_WORLDMAP_AWARD, w);
            return;
        }
    }
    FieldWriter w;
    w.i8(0).i32(chapterID).i8(0);
    session.send(wire::PLAYER, wire::GET_WORLDMAP_AWARD, w);
}

void refuse(Sandbox& sandbox, Session& session, const std::string& why) {
    sendDialog(sandbox, session, PlainDialog{.body = why, .leftLabel = "确定"});
    removeWaitPanel(session);
}

void writeStageUpdate(FieldWriter& w, const Sandbox& sandbox, int kind, const StageState& s) {
    w.i8(kind).i32(s.id).flag(s.open).i32(dailyLimit(s.id)).i32(s.used).i32(s.clears).i32(s.clears > 0 ? 0 : -1);
    w.i8(s.stars);
    writeStageRewardList(w, sandbox, s.id);
}

}  // namespace

bool beginStageFight(Sandbox& sandbox, Session& session, PlayerState& p, int32_t stageID) {
    Found f = findStage(p, stageID);
    if (!f.stage || !f.stage->open || !f.chapter->open) {
        refuse(sandbox, session, "关卡尚未开启");
        return false;
    }
    if (f.stage->used >= dailyLimit(stageID)) {
        refuse(sandbox, session, "今日挑战次数已用完");
        return false;
    }
    p.refreshEnergy(sandbox.now());
    if (p.life < energyOf(stageID)) {
        refuse(sandbox, session, "体力不足");
        return false;
    }
    // Kept in the account, so that the result of a fight that outlives its connection still counts.
    p.fightStage = stageID;
    return true;
}

bool endStageFight(Sandbox& sandbox, Session& session, PlayerState& p, int32_t stageID, bool won, int32_t stars) {
    if (p.fightStage == 0 || p.fightStage != stageID) return false;
    p.fightStage = 0;
    if (!won) return false;
    Found f = findStage(p, stageID);
    if (!f.stage) return true;
    p.refreshEnergy(sandbox.now());
    p.setLife(std::max(p.life - energyOf(stageID), 0), sandbox.now());
    StageState& stage = *f.stage;
    const bool first = stage.clears == 0;
    stage.used += 1;
    stage.clears += 1;
    stage.stars = std::max(stage.stars, std::clamp(stars, 0, 3));

    std::vector<std::pair<int, const StageState*>> updates{{f.kind, &stage}};
    std::vector<ChapterState>& list = f.kind == 0 ? p.normal : p.hard;
    auto& stages = f.chapter->stages;
    const size_t at = static_cast<size_t>(&stage - stages.data());
    const ChapterState* next = nullptr;
    if (at + 1 < stages.size()) {
        if (!stages[at + 1].open) {
            stages[at + 1].open = true;
            updates.push_back({f.kind, &stages[at + 1]});
        }
    } else if (first) {
        // The chapter's last stage, cleared once: its chest is ready and the next chapter opens.
        if (f.chapter->chest == 0) f.chapter->chest = 1;
        const size_t c = static_cast<size_t>(f.chapter - list.data());
        if (c + 1 < list.size()) {
            ChapterState& following = list[c + 1];
            following.open = true;
            if (!following.stages.empty() && !following.stages.front().open) {
                following.stages.front().open = true;
                updates.push_back({f.kind, &following.stages.front()});
            }
            next = &following;
        }
    }
    FieldWriter changed;
    changed.i32(static_cast<int32_t>(updates.size()));
    for (auto [kind, s] : updates) writeStageUpdate(changed, sandbox, kind, *s);
    session.send(wire::PLAYER, wire::UPDATE_NPC_CANSEE, changed);
    if (at + 1 == stages.size() && first) {
        FieldWriter chest;
        chest.i8(f.kind).i32(f.chapter->id).i8(f.chapter->chest).i32(next ? next->id : 0).flag(next && next->open);
        session.send(wire::PLAYER, wire::UPDATE_WORLDMAP_STAR, chest);
    }
    return true;
}

namespace {
// Sweeps as many as the stars, the attempts, the energy, the tickets and the day's sweeps allow.
void sweep(Sandbox& sandbox, Session& session, PlayerState& p, int32_t id, int32_t asked) {
    Found f = findStage(p, id);
    int32_t done = 0;
    const int32_t cost = energyOf(id);
    p.refreshEnergy(sandbox.now());
    if (f.stage && f.stage->stars == 3 && asked > 0) {
        ItemState* tickets = item(p, kTicket);
        const int32_t left = dailyLimit(id) - f.stage->used;
        done = std::min({asked, left, p.life / cost, tickets ? tickets->counts : 0, kSweepsPerDay - p.sweepsToday});
        done = std::max(done, 0);
        if (tickets) tickets->counts -= done;
        f.stage->used += done;
        p.sweepsToday += done;
        p.setLife(p.life - done * cost, sandbox.now());
        p.money += done * 120;
    }
    FieldWriter w;
    w.i32(kSweepsPerDay - p.sweepsToday).i32(0).i32(done);
    for (int32_t k = 0; k < done; ++k) {
        // Every sweep brings a potion; every other one a piece of gear as well.
        const bool gear = k % 2 == 1;
        w.i32(k + 1).i32(20).i32(120).i32(10).i32(gear ? 2 : 1);
        w.i32(10020001).text("经验药水").i8(2).i32(1).i16(211);
        if (gear) w.i32(20010001).text("铁剑").i8(2).i32(1).i16(301);
    }
    const int32_t left = f.stage ? dailyLimit(id) - f.stage->used : 0;
    w.i32(cost).i32(left);
    session.send(wire::PLAYER, wire::FIGHT_KILL_AUTO, w);
}
}  // namespace

bool handlePlayerStages(Sandbox& sandbox, Session& session, PlayerState& p, int command, FieldReader& in) {
    switch (command) {
        case wire::GET_WORLDMAP_AWARD: {
            const int32_t chapter = in.i32();
            in.end();
            sendChest(session, p, chapter);
            return true;
        }
        case wire::RESET_STAGE_NUM_TIP: {
            in.i32();
            in.end();
            FieldWriter w;
            w.text("是否花费" + std::to_string(kResetCost) + "钻石重置挑战次数？").text("今日还可重置1次");
            session.send(wire::PLAYER, wire::RESET_STAGE_NUM_TIP, w);
            return true;
        }
        case wire::RESET_STAGE_NUM: {
            const int32_t id = in.i32();
            in.end();
            Found f = findStage(p, id);
            if (f.stage && p.gold >= kResetCost) {
                f.stage->used = 0;
                p.gold -= kResetCost;
            }
            FieldWriter w;
            w.i32(0).i32(f.stage ? f.stage->used : 0);
            session.send(wire::PLAYER, wire::RESET_STAGE_NUM, w);
            return true;
        }
        case wire::FIGHT_KILL_AUTO: {
            const int32_t id = in.i32();
            const int32_t times = in.i32();
            in.end();
            sweep(sandbox, session, p, id, times);
            return true;
        }
        case wire::MAP_NPC_QUIT_FIGHT:
            in.end();
            p.fightStage = 0;
            eventsState(session.account).fightActivity = 0;
            session.send(wire::PLAYER, wire::MAP_NPC_QUIT_FIGHT);
            return true;
        default:
            return false;
    }
}

}  // namespace sandbox
