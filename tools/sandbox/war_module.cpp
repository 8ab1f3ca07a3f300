// Module 27: the camp war: joining a camp, the war map, entering a city, its players and their fights, the
// cooldown, the records and the city board. The client checks nothing; these answers decide.
#include <algorithm>

#include "sandbox/changes.h"
#include "sandbox/day_turn.h"
#include "sandbox/modules.h"

namespace sandbox {

namespace {
constexpr int32_t JOIN_COINS = 5000, JOIN_DIAMONDS = 50;
// What going to another city costs, in camp coins.
constexpr int32_t GOTO_COST = 1;
// A won duel pays gold; camp fights give no experience.
const FightRewards WAR_WIN{.gold = 300, .playerExp = 0, .heroExp = 0, .drops = {}};
// The points that came back since the member last asked: one each regain time while below the most.
void regainPoints(const WarState& war, WarMember& me, int64_t now) {
    if (me.points >= me.maxPoints) {
        me.regainFrom = 0;
        return;
    }
    if (me.regainFrom == 0 || me.regainFrom > now) me.regainFrom = now;
    const int64_t back = (now - me.regainFrom) / war.regainSeconds;
    me.points = static_cast<int32_t>(std::min<int64_t>(me.maxPoints, me.points + back));
    me.regainFrom = me.points >= me.maxPoints ? 0 : me.regainFrom + back * war.regainSeconds;
}

WarMember& memberOf(Sandbox& sandbox, Session& session) {
    WarMember& me = sandbox.war.members[session.account];
    regainPoints(sandbox.war, me, sandbox.now());
    return me;
}

// Seconds until the next point comes back; 0 while the points are full.
int32_t regainLeft(Sandbox& sandbox, const WarMember& me) {
    if (me.points >= me.maxPoints || me.regainFrom == 0) return 0;
    return static_cast<int32_t>(std::max<int64_t>(0, me.regainFrom + sandbox.war.regainSeconds - sandbox.now()));
}

int32_t cooldownLeft(Sandbox& sandbox, const WarMember& me) {
    return static_cast<int32_t>(std::max<int64_t>(0, me.cooldownEnds - sandbox.now()));
}

void sendMap(Sandbox& sandbox, Session& session) {
    const int32_t camp = sandbox.war.camps[session.account];
    const WarMember& me = memberOf(sandbox, session);
    FieldWriter w;
    w.i8(camp).i32(me.city).i32(0).i32(me.points).i32(me.maxPoints).i32(regainLeft(sandbox, me));
    w.i32(sandbox.account(session.account).player.cityMoney);
    w.i8(static_cast<int32_t>(sandbox.war.owners.size()));
    for (const auto& [city, owner] : sandbox.war.owners) w.i32(city).i8(owner);
    session.send(wire::WAR, wire::WAR_VIEW, w);
}

void sendCity(Sandbox& sandbox, Session& session) {
    const WarMember& me = memberOf(sandbox, session);
    const PlayerState& p = sandbox.account(session.account).player;
    const std::vector<WarPlayer>& players = sandbox.war.players[me.city];
    FieldWriter w;
    w.i32(static_cast<int32_t>(players.size()));
    for (const WarPlayer& o : players) {
        w.text(o.id)
            .i16(o.icon)
            .i8(2)
            .text(o.name)
            .i16(o.level)
            .i32(levelTeamPower(sandbox, o.level))
            .i32(o.streak)
            .flag(o.ownCamp)
            .flag(false);
    }
    w.i32(me.streak)
        .i32(teamPower(sandbox, p))
        .i32(me.points)
        .i32(me.maxPoints)
        .i32(cooldownLeft(sandbox, me))
        .i32(me.city);
    session.send(wire::WAR, wire::CITY_INFO, w);
}

constexpr int32_t REFUSES = 0, SELLS = 1, GOES = 2;

// The own camp's cities sell; a city one can stand in can be gone to; the rest refuse.
int32_t cityState(Sandbox& sandbox, Session& session, int32_t city) {
    const int32_t camp = sandbox.war.camps[session.account];
    const WarMember& me = memberOf(sandbox, session);
    const auto owner = sandbox.war.owners.find(city);
    if (owner == sandbox.war.owners.end()) return REFUSES;
    if (owner->second == camp) return SELLS;
    if (sandbox.war.players.count(city) != 0 && me.city != city) return GOES;
    return REFUSES;
}

void sendShop(Sandbox& sandbox, Session& session, int32_t city) {
    const WarMember& me = memberOf(sandbox, session);
    const int32_t flag = cityState(sandbox, session, city);
    const WarGood& g = sandbox.war.good;
    FieldWriter w;
    w.i32(city).i8(flag).i32(1).i32(0).i32(g.price).i16(g.icon).text(g.name).i8(2).i32(g.code).text("");
    w.i32(g.currency).i32(g.limit - me.bought).i32(g.limit).i32(GOTO_COST);
    session.send(wire::WAR, wire::BUY_ITEM_SHOP, w);
}

void pushRecordDot(Session& session, bool on) {
    FieldWriter w;
    w.flag(on);
    session.send(wire::WAR, wire::WAR_FIGHT_RECORD_RED, w);
}

// A member is answered with the map; a newcomer joins and is greeted with the reward.
void join(Sandbox& sandbox, Session& session, int32_t camp) {
    int32_t& mine = sandbox.war.camps[session.account];
    if (mine != 0) {
        sendMap(sandbox, session);
        return;
    }
    if (camp != 1 && camp != 2) return refuseAction(sandbox, session, "没有这个阵营");
    mine = camp;
    // What the greeting shows is given: its coins, diamonds and items are in the books before it opens.
    const std::vector<std::pair<int32_t, int32_t>> items = {{10030001, 2}, {10020001, 5}};
    Changes changes(sandbox, session);
    changes.gold(JOIN_COINS);
    changes.diamonds(JOIN_DIAMONDS);
    for (auto [code, count] : items) changes.items(code, count);
    changes.push();
    FieldWriter w;
    w.i8(camp).i32(JOIN_COINS).i32(JOIN_DIAMONDS).i8(3);
    w.i32(items[0].first).i32(items[0].second);
    w.i32(0);
    w.i32(items[1].first).i32(items[1].second);
    session.send(wire::WAR, wire::WAR_SELECT, w);
}

void startFight(Sandbox& sandbox, Session& session, const std::string& id) {
    WarMember& me = memberOf(sandbox, session);
    const std::vector<WarPlayer>& players = sandbox.war.players[me.city];
    auto other = std::find_if(players.begin(), players.end(), [&](const WarPlayer& o) { return o.id == id; });
    if (other == players.end()) return refuseAction(sandbox, session, "该玩家已不在此城");
    if (me.points <= 0) return refuseAction(sandbox, session, "挑战值不足");
    if (cooldownLeft(sandbox, me) > 0) return refuseAction(sandbox, session, "冷却中，无法挑战");
    // A point spent from full starts the regain's clock.
    if (me.points >= me.maxPoints) me.regainFrom = sandbox.now();
    --me.points;
    me.fighting = id;
    me.cooldownEnds = sandbox.now() + sandbox.war.cooldownSeconds;
    const LadderBot bot{.id = other->id,
                        .icon = other->icon,
                        .name = other->name,
                        .level = other->level,
                        .power = levelTeamPower(sandbox, other->level),
                        .rank = 0};
    FieldWriter w;
    writePvpSetup(w, sandbox, sandbox.account(session.account).player, bot);
    session.send(wire::WAR, wire::WAR_FIGHT, w);
}

// The result of the fight under way: a win adds to the streak; the record and its dot follow either way.
void endFight(Sandbox& sandbox, Session& session, const std::string& id, int32_t result) {
    WarMember& me = memberOf(sandbox, session);
    PlayerState& p = sandbox.account(session.account).player;
    // A result of no fight under way, or of another player, is answered as the result screen waits for it, and
    // keeps no record nor changes the streak.
    if (me.fighting.empty() || id != me.fighting) {
        FieldWriter w;
        writeFightResultBlock(w, sandbox, session, p, false, 0, WAR_WIN);
        session.send(wire::WAR, wire::WAR_FIGHT_RESULT, w);
        return;
    }
    const bool won = result != 1;
    const std::vector<WarPlayer>& players = sandbox.war.players[me.city];
    auto other = std::find_if(players.begin(), players.end(), [&](const WarPlayer& o) { return o.id == id; });
    me.streak = won ? me.streak + 1 : 0;
    me.records.insert(me.records.begin(), WarRecordRow{.id = id,
                                                       .name = other != players.end() ? other->name : "",
                                                       .icon = other != players.end() ? other->icon : 0,
                                                       .won = won,
                                                       .streak = me.streak,
                                                       .time = localHourMinute(sandbox.now()),
                                                       .text = won ? "" : "挑战失败，损失1点挑战值"});
    me.fighting.clear();
    FieldWriter w;
    writeFightResultBlock(w, sandbox, session, p, won, won ? 3 : 0, WAR_WIN);
    session.send(wire::WAR, wire::WAR_FIGHT_RESULT, w);
    me.newRecords = true;
    pushRecordDot(session, true);
}

// The screen counts its cooldown by frames, slower than the clock: a clear that comes once the cooldown is over
// costs nothing and only ends the screen's row.
void clearCooldown(Sandbox& sandbox, Session& session) {
    WarMember& me = memberOf(sandbox, session);
    if (cooldownLeft(sandbox, me) > 0) {
        Changes changes(sandbox, session);
        if (!changes.shortOf({.diamonds = sandbox.war.clearPrice}).empty()) return refuseForDiamonds(session);
        changes.charge({.diamonds = sandbox.war.clearPrice});
        changes.push();
        me.cooldownEnds = 0;
    }
    session.send(wire::WAR, wire::CLEAR_CD, FieldWriter{});
}

void sendRecords(Sandbox& sandbox, Session& session) {
    WarMember& me = memberOf(sandbox, session);
    FieldWriter w;
    w.i8(static_cast<int32_t>(me.records.size()));
    for (const WarRecordRow& r : me.records) {
        w.text(r.id).text(r.name).i16(r.icon).flag(r.won).i8(r.won ? 1 : 0).i32(r.streak).text(r.time);
        w.text(r.text);
    }
    session.send(wire::WAR, wire::FIGHT_RECORD, w);
    // Looked at: the dot goes.
    if (me.newRecords) {
        me.newRecords = false;
        pushRecordDot(session, false);
    }
}

void buy(Sandbox& sandbox, Session& session, int32_t city, int32_t count) {
    const WarGood& good = sandbox.war.good;
    WarMember& me = memberOf(sandbox, session);
    PlayerState& p = sandbox.account(session.account).player;
    const int32_t cost = good.price * count;
    // Each refusal names what is short: only the own camp's cities sell, so many a day, for camp coins.
    if (count <= 0 || cityState(sandbox, session, city) != SELLS) return refuseAction(sandbox, session, "无法购买");
    if (me.bought + count > good.limit) return refuseAction(sandbox, session, "今日购买数量已达上限");
    if (p.cityMoney < cost) return refuseAction(sandbox, session, "城战徽章不足");
    me.bought += count;
    // The goods go into the pack, and the camp coins left reach the top bar and the open map.
    Changes changes(sandbox, session);
    changes.coins(p.cityMoney, -cost);
    changes.items(good.code, count);
    changes.push();
    FieldWriter w;
    w.i32(good.code).i32(count);
    session.send(wire::WAR, wire::BUY_ITEM, w);
}
}  // namespace

bool handleWarModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    switch (command) {
        case wire::WAR_SELECT: {
            const int32_t camp = in.i8();
            in.end();
            join(sandbox, session, camp);
            return true;
        }
        case wire::WAR_VIEW:
            in.end();
            sendMap(sandbox, session);
            return true;
        case wire::WAR_ENTER_RANDOM: {
            in.end();
            memberOf(sandbox, session).city = 4;
            FieldWriter w;
            w.text("你已随机进入中央城");
            session.send(wire::WAR, command, w);
            return true;
        }
        case wire::WAR_ENTER_SELECT: {
            const int32_t city = in.i32();
            in.end();
            // The answer is a question: the move and its cost wait for the city request its "确定" sends.
            if (cityState(sandbox, session, city) != GOES) {
                refuseAction(sandbox, session, "无法前往该城池");
                return true;
            }
            if (sandbox.account(session.account).player.cityMoney < GOTO_COST) {
                refuseAction(sandbox, session, "城战徽章不足");
                return true;
            }
            memberOf(sandbox, session).goingTo = city;
            FieldWriter w;
            w.text("是否前往该城池？");
            session.send(wire::WAR, command, w);
            return true;
        }
        case wire::CITY_INFO: {
            in.end();
            WarMember& me = memberOf(sandbox, session);
            PlayerState& p = sandbox.account(session.account).player;
            if (me.goingTo >= 0 && p.cityMoney >= GOTO_COST) {
                me.city = me.goingTo;
                Changes changes(sandbox, session);
                changes.coins(p.cityMoney, -GOTO_COST);
                changes.push();
            }
            me.goingTo = -1;
            sendCity(sandbox, session);
            return true;
        }
        case wire::REFRESH_PLAYER:
            // Only ends the wait: the list changes with the next city reply.
            in.end();
            session.send(wire::WAR, command, FieldWriter{});
            return true;
        case wire::WAR_FIGHT: {
            const std::string id = in.text();
            in.end();
            startFight(sandbox, session, id);
            return true;
        }
        case wire::WAR_FIGHT_RESULT: {
            const std::string id = in.text();
            const int32_t result = in.i8();
            in.end();
            endFight(sandbox, session, id, result);
            return true;
        }
        case wire::CLEAR_CD:
            in.end();
            clearCooldown(sandbox, session);
            return true;
        case wire::FIGHT_RECORD:
            in.end();
            sendRecords(sandbox, session);
            return true;
        case wire::BUY_ITEM_SHOP: {
            const int32_t city = in.i32();
            in.end();
            sendShop(sandbox, session, city);
            return true;
        }
        case wire::BUY_ITEM: {
            const int32_t city = in.i32();
            const int32_t count = in.i32();
            in.end();
            buy(sandbox, session, city, count);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace sandbox
