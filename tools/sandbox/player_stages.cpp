// Module 3, the stages: chests, buying back attempts, sweeping and giving up a fight. A stage's daily limit comes from
// the stage table; 999 is unlimited.
#include <algorithm>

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
            session.send(wire::PLAYER, wire::MAP_NPC_QUIT_FIGHT);
            return true;
        default:
            return false;
    }
}

}  // namespace sandbox
