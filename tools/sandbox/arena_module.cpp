// Module 13: the arena ladder, its goods, the look-up of a team, the records, the reward rules, attempts and the
// challenge cooldown.
#include <algorithm>

#include "sandbox/modules.h"

namespace sandbox {

namespace {
ArenaPlayer& playerOf(Sandbox& sandbox, Session& session) {
    return sandbox.arena.players[session.account];
}

void writeEntry(FieldWriter& w, const LadderBot& b) {
    w.text(b.id).i16(b.icon).i8(3).i32(b.rank).text(b.name).i16(b.level).i32(b.power).i32(b.rank * 2);
}

void sendLadder(Sandbox& sandbox, Session& session) {
    ArenaState& arena = sandbox.arena;
    ArenaPlayer& me = playerOf(sandbox, session);
    PlayerState& p = sandbox.account(session.account).player;
    FieldWriter w;
    w.i8(static_cast<int32_t>(arena.bots.size()));
    for (const LadderBot& b : arena.bots) writeEntry(w, b);
    w.i8(0);
    // The opponents: those ranked near the player.
    std::vector<const LadderBot*> near;
    for (const LadderBot& b : arena.bots) {
        if (std::abs(b.rank - me.rank) <= 6) near.push_back(&b);
    }
    w.i8(static_cast<int32_t>(near.size()));
    for (const LadderBot* b : near) writeEntry(w, *b);
    const int64_t cd = std::max<int64_t>(0, me.cooldownEnds - sandbox.now());
    w.i16(p.imageID).i8(3).i32(me.rank).text(p.name).i16(p.level).i32(5000).i32(me.rank * 2).i32(me.merit);
    w.i8(arena.maxAttempts).i8(me.attemptsLeft).i32(static_cast<int32_t>(cd)).i32(arena.clearCost).i32(p.vip);
    session.send(wire::PVP, wire::PVP_VIEW, w);
}

void sendGoods(Sandbox& sandbox, Session& session) {
    ArenaPlayer& me = playerOf(sandbox, session);
    FieldWriter w;
    w.i32(static_cast<int32_t>(sandbox.arena.goods.size()));
    for (const ArenaGoods& g : sandbox.arena.goods) {
        w.i32(g.id).i16(g.icon).text(g.name).i32(g.price).text(g.descrip).i32(g.limit).i32(me.bought[g.id]).i32(g.code);
    }
    session.send(wire::PVP, wire::PVP_UPDATE_AWARD, w);
}
}  // namespace

bool handleArenaModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    ArenaState& arena = sandbox.arena;
    switch (command) {
        case wire::PVP_VIEW:
            in.end();
            sendLadder(sandbox, session);
            return true;
        case wire::PVP_PROPHET_INFO: {
            // A player's own look-up: no picture, no bonuses and empty slots.
            in.text();
            in.end();
            FieldWriter w;
            w.i16(0).i32(0).i32(0).i32(0);
            for (int slot = 0; slot < 1 + 6 + 3; ++slot) w.i32(0);
            session.send(wire::PVP, command, w);
            return true;
        }
        case wire::PVP_UPDATE_AWARD:
            in.end();
            sendGoods(sandbox, session);
            return true;
        case wire::PVP_UPDATE_VALUE:
            in.end();
            session.send(wire::PVP, command, FieldWriter().i32(playerOf(sandbox, session).merit));
            return true;
        case wire::PVP_PLAYERINFO: {
            const std::string id = in.text();
            in.end();
            auto bot =
                std::find_if(arena.bots.begin(), arena.bots.end(), [&](const LadderBot& b) { return b.id == id; });
            FieldWriter w;
            w.i32(5000).text(id).text(bot != arena.bots.end() ? bot->name : "");
            w.i8(4);
            for (int i = 0; i < 4; ++i) {
                // The last place is empty.
                const bool empty = i == 3;
                w.text(empty ? "" : "英雄" + std::to_string(i + 1)).i8(3).i32(empty ? 0 : 1500 + i * 100);
                w.i16(empty ? 0 : 101 + i).i16(1 << i).i8(i).i16(30).i32(empty ? 0 : i);
            }
            session.send(wire::PVP, command, w);
            return true;
        }
        case wire::PVP_AWARD_CHANGE: {
            const int32_t id = in.i32();
            const int32_t count = in.i32();
            in.end();
            ArenaPlayer& me = playerOf(sandbox, session);
            auto g =
                std::find_if(arena.goods.begin(), arena.goods.end(), [id](const ArenaGoods& x) { return x.id == id; });
            if (g != arena.goods.end() && count > 0 && me.merit >= g->price * count &&
                (g->limit < 0 || me.bought[id] + count <= g->limit)) {
                me.merit -= g->price * count;
                me.bought[id] += count;
            }
            session.send(wire::PVP, command, FieldWriter().i32(id).i32(me.bought[id]).i32(me.merit));
            return true;
        }
        case wire::PVP_CLEAR_CD: {
            in.end();
            ArenaPlayer& me = playerOf(sandbox, session);
            PlayerState& p = sandbox.account(session.account).player;
            if (p.gold >= arena.clearCost && me.cooldownEnds > sandbox.now()) {
                p.gold -= arena.clearCost;
                me.cooldownEnds = 0;
            }
            session.send(wire::PVP, command, FieldWriter().i32(p.gold));
            return true;
        }
        case wire::PVP_RESET_USE_TOP:
            in.end();
            session.send(wire::PVP, command,
                         FieldWriter()
                             .text("是否花费" + std::to_string(arena.resetCost) + "钻石重置挑战次数？")
                             .text("今日已重置" + std::to_string(playerOf(sandbox, session).resets) + "次"));
            return true;
        case wire::PVP_RESET_NUM: {
            in.end();
            ArenaPlayer& me = playerOf(sandbox, session);
            PlayerState& p = sandbox.account(session.account).player;
            if (p.gold >= arena.resetCost) {
                p.gold -= arena.resetCost;
                me.attemptsLeft = arena.maxAttempts;
                ++me.resets;
            }
            session.send(wire::PVP, command, FieldWriter().i8(arena.maxAttempts).i8(me.attemptsLeft));
            return true;
        }
        case wire::PVP_FIGHT_RECORD: {
            in.end();
            const ArenaPlayer& me = playerOf(sandbox, session);
            FieldWriter w;
            w.i8(static_cast<int32_t>(me.records.size()));
            for (const ArenaRecord& r : me.records) {
                w.text(r.otherId).text(r.otherName).i16(r.icon).flag(r.won).i8(r.rankState).i32(r.change).text(r.time);
            }
            session.send(wire::PVP, command, w);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace sandbox
