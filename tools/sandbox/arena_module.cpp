// Module 13: the arena ladder, its goods, the look-up of a team, the records, the reward rules, attempts and the
// challenge cooldown.
#include <algorithm>

#include "platform/clock.h"
#include "sandbox/changes.h"
#include "sandbox/modules.h"
#include "sandbox/task_state.h"

namespace sandbox {

namespace {
// A won challenge pays gold; ladder fights give no experience.
const FightRewards ARENA_WIN{.gold = 300, .playerExp = 0, .heroExp = 0, .drops = {}};
// The veteran holds the sample's own place, which no bot takes; a newcomer joins the ladder below everyone on it, so
// that no two players share a rank.
constexpr int32_t VETERAN_RANK = 50;
ArenaPlayer& playerOf(Sandbox& sandbox, Session& session) {
    ArenaState& arena = sandbox.arena;
    if (auto it = arena.players.find(session.account); it != arena.players.end()) return it->second;
    ArenaPlayer me;
    if (session.account != "veteran") {
        int32_t last = VETERAN_RANK;
        for (const LadderBot& b : arena.bots) last = std::max(last, b.rank);
        for (const auto& [name, other] : arena.players) last = std::max(last, other.rank);
        me.rank = me.best = last + 1;
        me.merit = 0;  // nothing earned yet
    }
    return arena.players.emplace(session.account, me).first->second;
}

}  // namespace

bool arenaChallengeReady(Sandbox& sandbox, const std::string& account) {
    auto it = sandbox.arena.players.find(account);
    const ArenaPlayer me = it == sandbox.arena.players.end() ? ArenaPlayer{} : it->second;
    return me.attemptsLeft > 0 && me.cooldownEnds <= sandbox.now();
}

namespace {
// When a record's fight was, as the records board shows it: the local hour and minute of the sandbox's clock.
std::string clockText(int64_t epochSeconds) {
    const platform::LocalTime t = platform::localTime(epochSeconds * 1000);
    const auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return two(t.hour) + ":" + two(t.minute);
}

// A bot's team: three heroes of its level, weaker than an account's line-up of the same level.
std::vector<HeroState> botHeroes(const LadderBot& b) {
    std::vector<HeroState> team;
    for (int i = 0; i < 3; ++i) {
        HeroState h;
        h.code = 101 + i;
        h.level = std::max(1, b.level / 4);
        h.resID = 101 + i;
        h.iconID = 101 + i;
        h.isInTeam = i;
        h.stars = i + 1;
        h.skills.clear();
        team.push_back(h);
    }
    return team;
}

// The one power of a bot, wherever it is shown: its team's, by the rule of every hero's power.
int32_t botPower(const Sandbox& sandbox, const LadderBot& b) {
    int32_t sum = 0;
    for (const HeroState& h : botHeroes(b)) sum += heroPower(sandbox, h);
    return sum;
}

void writeEntry(FieldWriter& w, const Sandbox& sandbox, const LadderBot& b) {
    w.text(b.id).i16(b.icon).i8(3).i32(b.rank).text(b.name).i16(b.level).i32(botPower(sandbox, b)).i32(b.rank * 2);
}

void sendLadder(Sandbox& sandbox, Session& session) {
    ArenaState& arena = sandbox.arena;
    ArenaPlayer& me = playerOf(sandbox, session);
    PlayerState& p = sandbox.account(session.account).player;
    FieldWriter w;
    // The ladder in rank order: a won challenge swaps two ranks.
    std::vector<const LadderBot*> ladder;
    for (const LadderBot& b : arena.bots) ladder.push_back(&b);
    std::stable_sort(ladder.begin(), ladder.end(), [](auto* a, auto* b) { return a->rank < b->rank; });
    w.i8(static_cast<int32_t>(ladder.size()));
    for (const LadderBot* b : ladder) writeEntry(w, sandbox, *b);
    w.i8(0);
    // The opponents: those ranked near the player.
    std::vector<const LadderBot*> near;
    for (const LadderBot* b : ladder) {
        if (std::abs(b->rank - me.rank) <= 6) near.push_back(b);
    }
    w.i8(static_cast<int32_t>(near.size()));
    for (const LadderBot* b : near) writeEntry(w, sandbox, *b);
    const int64_t cd = std::max<int64_t>(0, me.cooldownEnds - sandbox.now());
    w.i16(p.imageID)
        .i8(3)
        .i32(me.rank)
        .text(p.name)
        .i16(p.level)
        .i32(teamPower(sandbox, p))
        .i32(me.rank * 2)
        .i32(me.merit);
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
// The bot's team in the fight: its heroes held back, and the fourth place empty.
void writeBotTeam(FieldWriter& w, const Sandbox& sandbox, const LadderBot& b) {
    w.i8(4);
    int i = 0;
    for (const HeroState& h : botHeroes(b)) {
        Fighter f = heroOf(sandbox, h);
        f.name = b.name + std::to_string(++i);
        f.life /= 3;
        f.attack /= 2;
        writeFighter(w, f);
    }
    w.i32(0);
}

// The team of a ranked player, looked up by id: four places, the last one empty. The powers are those the ladder
// and the player's own screens show.
void sendTeamOf(Sandbox& sandbox, Session& session, const std::string& id) {
    const std::vector<LadderBot>& bots = sandbox.arena.bots;
    auto bot = std::find_if(bots.begin(), bots.end(), [&](const LadderBot& b) { return b.id == id; });
    const std::vector<HeroState> team = bot != bots.end() ? botHeroes(*bot) : std::vector<HeroState>{};
    FieldWriter w;
    w.i32(teamPower(sandbox, sandbox.account(session.account).player))
        .text(id)
        .text(bot != bots.end() ? bot->name : "");
    w.i8(4);
    for (size_t i = 0; i < 4; ++i) {
        if (i >= team.size()) {
            w.text("").i8(3).i32(0).i16(0).i16(0).i8(static_cast<int32_t>(i)).i16(0).i32(0);
            continue;
        }
        const HeroState& h = team[i];
        w.text(bot->name + std::to_string(i + 1)).i8(3).i32(heroPower(sandbox, h)).i16(h.iconID).i16(1 << i);
        w.i8(h.isInTeam).i16(h.level).i32(h.stars);
    }
    session.send(wire::PVP, wire::PVP_PLAYERINFO, w);
}

// Goods for merit, within the goods' limit: the pieces go into the pack before the answer.
void exchangeGoods(Sandbox& sandbox, Session& session, int32_t id, int32_t count) {
    const std::vector<ArenaGoods>& goods = sandbox.arena.goods;
    ArenaPlayer& me = playerOf(sandbox, session);
    auto g = std::find_if(goods.begin(), goods.end(), [id](const ArenaGoods& x) { return x.id == id; });
    if (g == goods.end() || count < 1) return refuseAction(sandbox, session, "没有这件商品");
    // In 64 bits, so that no count wraps round the price or the limit.
    if (g->limit >= 0 && int64_t{me.bought[id]} + count > g->limit) {
        return refuseAction(sandbox, session, "今日已达兑换上限");
    }
    if (int64_t{g->price} * count > me.merit) return refuseAction(sandbox, session, "战功不足");
    me.merit -= g->price * count;
    me.bought[id] += count;
    Changes changes(sandbox, session);
    changes.items(g->code, count);
    changes.push();
    session.send(wire::PVP, wire::PVP_AWARD_CHANGE, FieldWriter().i32(id).i32(me.bought[id]).i32(me.merit));
}

void clearCooldown(Sandbox& sandbox, Session& session) {
    const ArenaState& arena = sandbox.arena;
    ArenaPlayer& me = playerOf(sandbox, session);
    Changes changes(sandbox, session);
    if (me.cooldownEnds > sandbox.now()) {
        if (!changes.shortOf({.diamonds = arena.clearCost}).empty()) return refuseForDiamonds(session);
        changes.charge({.diamonds = arena.clearCost});
        me.cooldownEnds = 0;
    }
    changes.push();
    session.send(wire::PVP, wire::PVP_CLEAR_CD, FieldWriter().i32(changes.player().gold));
}

void resetAttempts(Sandbox& sandbox, Session& session) {
    const ArenaState& arena = sandbox.arena;
    ArenaPlayer& me = playerOf(sandbox, session);
    Changes changes(sandbox, session);
    if (!changes.shortOf({.diamonds = arena.resetCost}).empty()) return refuseForDiamonds(session);
    changes.charge({.diamonds = arena.resetCost});
    me.attemptsLeft = arena.maxAttempts;
    ++me.resets;
    changes.push();
    session.send(wire::PVP, wire::PVP_RESET_NUM, FieldWriter().i8(arena.maxAttempts).i8(me.attemptsLeft));
}

void sendRecords(Sandbox& sandbox, Session& session) {
    const ArenaPlayer& me = playerOf(sandbox, session);
    FieldWriter w;
    w.i8(static_cast<int32_t>(me.records.size()));
    for (const ArenaRecord& r : me.records) {
        w.text(r.otherId).text(r.otherName).i16(r.icon).flag(r.won).i8(r.rankState).i32(r.change).text(r.time);
    }
    session.send(wire::PVP, wire::PVP_FIGHT_RECORD, w);
}

void sendRewardRules(Sandbox& sandbox, Session& session) {
    const ArenaPlayer& me = playerOf(sandbox, session);
    // Three bands: the top rank alone, then two ranges; each pays gold, diamonds and experience potions.
    struct Band {
        int32_t first, last, gold, diamonds, potions;
    };
    constexpr Band BANDS[] = {{1, 1, 100000, 300, 5}, {2, 10, 60000, 200, 2}, {11, 50, 30000, 100, 2}};
    constexpr int32_t POTION = 10020001;
    const auto writePotions = [&](FieldWriter& w, int32_t count) {
        w.i16(sandbox.tables.icon(POTION, 211)).text("经验药水").i8(2).i32(POTION).i32(count);
    };
    // What keeping the player's rank earns is its band's; a rank past every band earns nothing.
    const Band* mine = nullptr;
    for (const Band& b : BANDS)
        if (me.rank >= b.first && me.rank <= b.last) mine = &b;
    FieldWriter w;
    w.i32(me.rank).i32(mine ? mine->gold : 0).i32(mine ? mine->diamonds : 0);
    w.i32(mine ? 1 : 0);
    if (mine) writePotions(w, mine->potions);
    w.i32(me.best);
    w.i32(static_cast<int32_t>(std::size(BANDS)));
    for (const Band& b : BANDS) {
        w.i32(b.first).i32(b.last).i32(b.gold).i32(b.diamonds).i32(1);
        writePotions(w, b.potions);
    }
    session.send(wire::PVP, wire::PVP_REWARD, w);
}

// The trial and purification roads look up the player's own id: both powers are the player's team's.
void sendPlayerLook(Sandbox& sandbox, Session& session) {
    const int32_t power = teamPower(sandbox, sandbox.account(session.account).player);
    FieldWriter w;
    w.i16(101).i32(power).i32(power);
    w.i32(2).text("力量").i32(120).text("智力").i32(80);
    w.i32(0);                              // no warline
    for (int i = 0; i < 6; ++i) w.i32(0);  // pendants
    for (int i = 0; i < 3; ++i) w.i32(0);  // halos
    session.send(wire::PVP, wire::XZ_PLAYERINFO, w);
}

void sendTrial(Session& session) {
    FieldWriter w;
    w.flag(false).flag(false).i32(1).text("");
    for (int i = 0; i < 8; ++i) w.i32(0);
    w.i8(0).i32(0);
    session.send(wire::PVP, wire::TRIAL_VIEW, w);
}

// No answer for an unknown rank, no attempts or a cooldown: the server decides.
void startChallenge(Sandbox& sandbox, Session& session, int32_t rank) {
    const ArenaState& arena = sandbox.arena;
    ArenaPlayer& me = playerOf(sandbox, session);
    auto bot =
        std::find_if(arena.bots.begin(), arena.bots.end(), [rank](const LadderBot& b) { return b.rank == rank; });
    if (bot == arena.bots.end() || me.attemptsLeft <= 0 || me.cooldownEnds > sandbox.now()) {
        removeWaitPanel(session);
        return;
    }
    --me.attemptsLeft;
    countDailyTask(sandbox, session, DAILY_ARENA);
    me.cooldownEnds = sandbox.now() + arena.cooldownSeconds;
    me.fighting = bot->id;
    FieldWriter w;
    writePvpSetup(w, sandbox, sandbox.account(session.account).player, *bot);
    session.send(wire::PVP, wire::PVP_FIGHT, w);
}

// A challenge's result: a win over a better-ranked bot swaps the two ranks, and a new best rank pays diamonds.
void endChallenge(Sandbox& sandbox, Session& session, int32_t rank, int32_t result) {
    ArenaState& arena = sandbox.arena;
    ArenaPlayer& me = playerOf(sandbox, session);
    PlayerState& p = sandbox.account(session.account).player;
    auto bot = std::find_if(arena.bots.begin(), arena.bots.end(),
                            [&](const LadderBot& b) { return b.id == me.fighting && b.rank == rank; });
    // One result for each challenge under way: a repeated or unasked one is a loss that changes nothing.
    const bool won = result != 1 && bot != arena.bots.end();
    const int32_t oldBest = me.best;
    ArenaRecord record{.otherId = bot != arena.bots.end() ? bot->id : "",
                       .otherName = bot != arena.bots.end() ? bot->name : "",
                       .icon = bot != arena.bots.end() ? bot->icon : 0,
                       .won = won,
                       .rankState = 0,
                       .change = 0,
                       .time = clockText(sandbox.now())};
    if (won && bot != arena.bots.end() && bot->rank < me.rank) {
        record.rankState = 1;
        record.change = me.rank - bot->rank;
        std::swap(bot->rank, me.rank);
        me.best = std::min(me.best, me.rank);
    }
    if (bot != arena.bots.end()) me.records.insert(me.records.begin(), record);
    if (won) countTask(sandbox, session, COUNT_ARENA_WINS);
    me.fighting.clear();
    // A new best rank's diamonds are in the books before the result's player block is written.
    const bool newBest = me.best < oldBest;
    const int32_t coin = (oldBest - me.best) * 10;
    Changes changes(sandbox, session);
    changes.baseInAnswer();
    if (newBest) changes.diamonds(coin);
    changes.push();
    FieldWriter w;
    writeFightResultBlock(w, sandbox, session, p, won, won ? 3 : 0, ARENA_WIN);
    w.flag(newBest);
    if (newBest) w.i32(oldBest).i32(me.best).i32(coin);
    session.send(wire::PVP, wire::PVP_FIGHT_NEXT, w);
}
}  // namespace

// The arena's fight set-up: one wave of the bot's team.
void writePvpSetup(FieldWriter& w, const Sandbox& sandbox, const PlayerState& p, const LadderBot& b) {
    w.i32(1).i32(arenaTimeLimit).i32(arenaLimitT).i32(100);
    w.i8(0);  // no own badges
    writeLineUpFighters(w, sandbox, p);
    w.i8(0);  // no enemy badges
    writeBotTeam(w, sandbox, b);
}

bool handleArenaModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    switch (command) {
        case wire::PVP_VIEW:
            in.end();
            sendLadder(sandbox, session);
            return true;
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
            sendTeamOf(sandbox, session, id);
            return true;
        }
        case wire::PVP_AWARD_CHANGE: {
            const int32_t id = in.i32();
            const int32_t count = in.i32();
            in.end();
            exchangeGoods(sandbox, session, id, count);
            return true;
        }
        case wire::PVP_CLEAR_CD:
            in.end();
            clearCooldown(sandbox, session);
            return true;
        case wire::PVP_RESET_USE_TOP:
            in.end();
            session.send(wire::PVP, command,
                         FieldWriter()
                             .text("是否花费" + std::to_string(sandbox.arena.resetCost) + "钻石重置挑战次数？")
                             .text("今日已重置" + std::to_string(playerOf(sandbox, session).resets) + "次"));
            return true;
        case wire::PVP_RESET_NUM:
            in.end();
            resetAttempts(sandbox, session);
            return true;
        case wire::PVP_FIGHT_RECORD:
            in.end();
            sendRecords(sandbox, session);
            return true;
        case wire::PVP_REWARD:
            in.end();
            sendRewardRules(sandbox, session);
            return true;
        case wire::XZ_PLAYERINFO:
            in.text();
            in.end();
            sendPlayerLook(sandbox, session);
            return true;
        // The client can write these two but no screen sends them; their replies carry nothing.
        case wire::TRIAL_RESET:
        case wire::TRIAL_REFRESH:
            in.end();
            session.send(wire::PVP, command, FieldWriter());
            return true;
        case wire::TRIAL_VIEW:
            in.end();
            sendTrial(session);
            return true;
        case wire::PVP_FIGHT: {
            const int32_t rank = in.i32();
            in.end();
            startChallenge(sandbox, session, rank);
            return true;
        }
        case wire::PVP_FIGHT_NEXT: {
            const int32_t rank = in.i32();
            const int32_t result = in.i8();
            skipFightRecords(in);
            skipFightRecords(in);
            in.i32();  // fight time
            in.end();
            endChallenge(sandbox, session, rank, result);
            return true;
        }
        case wire::TRIAL_FIGHT: {
            in.i32();
            in.end();
            playerOf(sandbox, session).trialFighting = true;
            FieldWriter w;
            w.i32(1);
            writePvpSetup(w, sandbox, sandbox.account(session.account).player, sandbox.arena.bots.front());
            w.i8(0);
            session.send(wire::PVP, command, w);
            return true;
        }
        case wire::TRIAL_FIGHT_NEXT: {
            in.i32();
            const int32_t result = in.i8();
            in.i32();  // life left
            skipFightRecords(in);
            in.i32();  // life lost
            in.i32();  // fight time
            in.end();
            // One result for each trial fight: a repeated or unasked one pays nothing.
            ArenaPlayer& me = playerOf(sandbox, session);
            const bool won = me.trialFighting && result != 1;
            me.trialFighting = false;
            FieldWriter w;
            writeFightResultBlock(w, sandbox, session, sandbox.account(session.account).player, won, 0, ARENA_WIN);
            session.send(wire::PVP, command, w);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace sandbox
