// Module 13: the arena ladder, its goods, the look-up of a team, the records, the reward rules, attempts and the
// challenge cooldown.
#include <algorithm>
#include <array>
#include <functional>

#include "platform/clock.h"
#include "sandbox/changes.h"
#include "sandbox/day_turn.h"
#include "sandbox/modules.h"
#include "sandbox/task_state.h"

namespace sandbox {

namespace {
// A won challenge pays gold; ladder fights give no experience.
const FightRewards ARENA_WIN{.gold = 300, .playerExp = 0, .heroExp = 0, .drops = {}};
// The veteran holds the sample's own place, which no bot takes; any other account joins the ladder below everyone
// on it, so that no two players share a rank.
ArenaPlayer& joinLadder(ArenaState& arena, const std::string& account) {
    if (auto it = arena.players.find(account); it != arena.players.end()) return it->second;
    ArenaPlayer me;
    int32_t last = me.rank;
    for (const LadderBot& b : arena.bots) last = std::max(last, b.rank);
    for (const auto& [name, other] : arena.players) last = std::max(last, other.rank);
    me.rank = me.best = last + 1;
    me.merit = 0;  // nothing earned yet
    return arena.players.emplace(account, me).first->second;
}

ArenaPlayer& playerOf(Sandbox& sandbox, Session& session) {
    return joinLadder(sandbox.arena, session.account);
}

// One place on the ladder: a bot, or an account that has joined it, with what the lists show of it.
struct Rung {
    LadderBot shown;
    int32_t* rank = nullptr;
    LadderBot* bot = nullptr;
    std::string account;  // empty for a bot
    bool isAccount(const std::string& name) const { return !bot && account == name; }
};

int32_t botPower(const Sandbox& sandbox, const LadderBot& b);

// Every account with a role stands on the ladder, a new one below everyone; then the bots and the accounts in rank
// order.
std::vector<Rung> ladderOf(Sandbox& sandbox) {
    ArenaState& arena = sandbox.arena;
    for (const auto& [name, account] : sandbox.accounts()) {
        if (account.hasRole && !account.player.playerID.empty()) joinLadder(arena, name);
    }
    std::vector<Rung> ladder;
    for (LadderBot& b : arena.bots) {
        LadderBot shown = b;
        shown.power = botPower(sandbox, b);
        ladder.push_back({shown, &b.rank, &b, {}});
    }
    for (auto& [name, me] : arena.players) {
        if (!sandbox.hasAccount(name)) continue;
        const PlayerState& p = sandbox.account(name).player;
        if (p.playerID.empty()) continue;
        const LadderBot shown{p.playerID, p.imageID, p.name, p.level, teamPower(sandbox, p), me.rank};
        ladder.push_back({shown, &me.rank, nullptr, name});
    }
    std::stable_sort(ladder.begin(), ladder.end(), [](const Rung& a, const Rung& b) { return *a.rank < *b.rank; });
    return ladder;
}

const Rung* rungOf(const std::vector<Rung>& ladder, const std::string& id) {
    auto it = std::ranges::find_if(ladder, [&](const Rung& r) { return r.shown.id == id; });
    return it == ladder.end() ? nullptr : &*it;
}

// The merit a place earns each day at the reward time, the entries' own figure: more the higher the place, and some
// for every place, so that each player has something to spend in the exchange.
int32_t dailyMerit(int32_t rank) {
    return std::max(20, 220 - 2 * rank);
}

// The daily rank reward's potion, and the band that pays a rank (none past the last).
constexpr int32_t POTION = 10020001;
const ArenaBand* bandOf(const ArenaState& arena, int32_t rank) {
    for (const ArenaBand& b : arena.bands)
        if (rank >= b.first && rank <= b.last) return &b;
    return nullptr;
}

}  // namespace

bool arenaChallengeReady(Sandbox& sandbox, const std::string& account) {
    auto it = sandbox.arena.players.find(account);
    const ArenaPlayer me = it == sandbox.arena.players.end() ? ArenaPlayer{} : it->second;
    return me.attemptsLeft > 0 && me.cooldownEnds <= sandbox.now();
}

bool arenaRecordsUnseen(Sandbox& sandbox, const std::string& account) {
    auto it = sandbox.arena.players.find(account);
    return it != sandbox.arena.players.end() && it->second.newRecords;
}

namespace {
constexpr int32_t MAIL_NEW = 1;

// The daily rank reward of one account, by mail as the reward rules say: the band's gold coins, diamonds and potions.
void mailDailyReward(Sandbox& sandbox, PlayerState& p, const ArenaBand& band, int32_t rank, int64_t at) {
    const std::string merit = std::to_string(dailyMerit(rank));
    const platform::LocalTime t = platform::localTime(at * 1000);
    const auto two = [](int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
    const ItemRow potion = sandbox.tables.item(POTION);
    p.mails.push_back({.id = "pvp-day-" + std::to_string(localDate(at)),
                       .title = "每日排名奖励",
                       .viewed = false,
                       .appendix = true,
                       .time = two(t.month) + "-" + two(t.day) + " " + localHourMinute(at),
                       .body = "根据每天晚上9点的排名，你的竞技场排名为第" + std::to_string(rank) + "名，获得战功" +
                               merit + "，奖励如下。",
                       .gold = band.gold,
                       .vcoin = band.diamonds,
                       .items = {{.icon = sandbox.tables.icon(POTION, 211),
                                  .name = potion.name.empty() ? "经验药水" : potion.name,
                                  .quality = potion.quality,
                                  .code = POTION,
                                  .num = band.potions}}});
}
}  // namespace

void settleArena(Sandbox& sandbox, Session& session, bool push) {
    ArenaState& arena = sandbox.arena;
    const int64_t rewardTime = latestTimeOfDay(sandbox.now(), arena.rewardAt);
    const int32_t due = localDate(rewardTime);
    // A sandbox with no reward time behind it starts from the latest one, paying nothing for it.
    if (arena.settledDay == 0) arena.settledDay = due;
    if (due <= arena.settledDay) return;
    arena.settledDay = due;
    // Every request settles first, so the ranks now are the ranks at the reward time. Each account on the ladder earns
    // its place's merit, which its sessions online are told (an open exchange shows it); one in a band is mailed the
    // band's reward, and its sessions see the mail button light.
    for (const Rung& r : ladderOf(sandbox)) {
        if (r.bot) continue;
        const int32_t merit = arena.players[r.account].merit += dailyMerit(*r.rank);
        const ArenaBand* band = bandOf(arena, *r.rank);
        if (band) mailDailyReward(sandbox, sandbox.account(r.account).player, *band, *r.rank, rewardTime);
        const auto tell = [&](Session& s) {
            s.send(wire::PVP, wire::PVP_UPDATE_VALUE, FieldWriter().i32(merit));
            if (band) s.send(wire::MAIL, wire::S_MAIL_NEW_MAIL, FieldWriter().i8(MAIL_NEW));
        };
        if (push && r.account == session.account) tell(session);
        sandbox.forEachSession([&](Session& s) {
            if (&s != &session && s.account == r.account) tell(s);
        });
    }
}

namespace {
// When a record's fight was, as the records board shows it: the local hour and minute of the sandbox's clock.
std::string twoDigits(int v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}
std::string clockText(int64_t epochSeconds) {
    const platform::LocalTime t = platform::localTime(epochSeconds * 1000);
    return twoDigits(t.hour) + ":" + twoDigits(t.minute);
}

// A new best rank's diamonds go by mail, as the reward rules say; the top bar's mail button lights.
void mailBestRankReward(Sandbox& sandbox, Session& session, PlayerState& p, int32_t oldBest, int32_t best,
                        int32_t coin) {
    const platform::LocalTime t = platform::localTime(sandbox.now() * 1000);
    // A best rank is reached once, so its id is the account's own; the title fits the detail board's strip whole.
    p.mails.push_back({.id = "pvp-best-" + std::to_string(best),
                       .title = "最高排名奖励",
                       .viewed = false,
                       .appendix = true,
                       .time = twoDigits(t.month) + "-" + twoDigits(t.day) + " " + clockText(sandbox.now()),
                       .body = "恭喜你的竞技场历史最高排名由第" + std::to_string(oldBest) + "名升至第" +
                               std::to_string(best) + "名，奖励如下。",
                       .gold = 0,
                       .vcoin = coin,
                       .items = {}});
    session.send(wire::MAIL, wire::S_MAIL_NEW_MAIL, FieldWriter().i8(MAIL_NEW));
}

// A bot's team: three heroes whose levels add up to more the higher the bot's level, so that no two places of the
// sample ladder show one power, its foot is within a new player's reach, the places around the veteran's a little
// weaker than its line-up and the top ten stronger.
std::vector<HeroState> botHeroes(const LadderBot& b) {
    const int32_t l = b.level;
    const int32_t levels = l <= 30 ? 2 * l - 37 : l <= 40 ? 23 + 6 * (l - 30) : 83 + 3 * (l - 40);
    std::vector<HeroState> team;
    for (int i = 0; i < 3; ++i) {
        HeroState h;
        h.code = 101 + i;
        h.level = std::max(1, (levels + i) / 3);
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
    return levelTeamPower(sandbox, b.level);
}

void writeEntry(FieldWriter& w, const Rung& r) {
    w.text(r.shown.id)
        .i16(r.shown.icon)
        .i8(3)
        .i32(*r.rank)
        .text(r.shown.name)
        .i16(r.shown.level)
        .i32(r.shown.power)
        .i32(dailyMerit(*r.rank));
}

// The ranking shows the ladder's top, the player's own place among them.
constexpr size_t RANKING_ROWS = 50;
// The opponents: the places just above the player's, whose win climbs, and the next below to crush; at either end
// of the ladder more from the other side, so that the list keeps its length. In rank order.
constexpr size_t OPPONENTS = 7, OPPONENTS_ABOVE = 5;
std::vector<const Rung*> opponentsOf(const std::vector<Rung>& ladder, const std::string& account, int32_t rank) {
    std::vector<const Rung*> above, below;
    for (const Rung& r : ladder) {
        if (r.isAccount(account)) continue;
        if (*r.rank < rank) {
            above.push_back(&r);
        } else {
            below.push_back(&r);
        }
    }
    const size_t fromBelow = std::min(below.size(), OPPONENTS - std::min(above.size(), OPPONENTS_ABOVE));
    const size_t fromAbove = std::min(above.size(), OPPONENTS - fromBelow);
    std::vector<const Rung*> list(above.end() - static_cast<std::ptrdiff_t>(fromAbove), above.end());
    list.insert(list.end(), below.begin(), below.begin() + static_cast<std::ptrdiff_t>(fromBelow));
    return list;
}

void sendLadder(Sandbox& sandbox, Session& session) {
    ArenaState& arena = sandbox.arena;
    ArenaPlayer& me = playerOf(sandbox, session);
    PlayerState& p = sandbox.account(session.account).player;
    const std::vector<Rung> ladder = ladderOf(sandbox);
    FieldWriter w;
    const size_t shown = std::min(ladder.size(), RANKING_ROWS);
    w.i8(static_cast<int32_t>(shown));
    for (size_t i = 0; i < shown; ++i) writeEntry(w, ladder[i]);
    w.i8(0);
    const std::vector<const Rung*> near = opponentsOf(ladder, session.account, me.rank);
    w.i8(static_cast<int32_t>(near.size()));
    for (const Rung* r : near) writeEntry(w, *r);
    const int64_t cd = std::max<int64_t>(0, me.cooldownEnds - sandbox.now());
    w.i16(p.imageID)
        .i8(3)
        .i32(me.rank)
        .text(p.name)
        .i16(p.level)
        .i32(teamPower(sandbox, p))
        .i32(dailyMerit(me.rank))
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

// The team of a ranked player, looked up by id: four places, empty ones included. The powers are those the ladder
// and the player's own screens show.
void sendTeamOf(Sandbox& sandbox, Session& session, const std::string& id) {
    const std::vector<Rung> ladder = ladderOf(sandbox);
    const Rung* other = rungOf(ladder, id);
    std::array<const HeroState*, 4> places{};
    std::vector<HeroState> botTeam;
    if (other && other->bot) {
        botTeam = botHeroes(*other->bot);
        for (size_t i = 0; i < botTeam.size() && i < places.size(); ++i) places[i] = &botTeam[i];
    } else if (other) {
        places = lineUpOf(sandbox.account(other->account).player);
    }
    FieldWriter w;
    w.i32(teamPower(sandbox, sandbox.account(session.account).player)).text(id).text(other ? other->shown.name : "");
    w.i8(4);
    for (size_t i = 0; i < places.size(); ++i) {
        const HeroState* h = places[i];
        if (!h) {
            w.text("").i8(3).i32(0).i16(0).i16(0).i8(static_cast<int32_t>(i)).i16(0).i32(0);
            continue;
        }
        // A bot's heroes are the hero table's, named as the table names their figures.
        const HeroRow* row = other->bot ? sandbox.tables.heroOfFigure(h->resID) : nullptr;
        const std::string name = !other->bot ? h->name : row ? row->name : other->shown.name + std::to_string(i + 1);
        // The career logo is the hero table's, as the player's own hero screen shows it.
        w.text(name).i8(h->quality).i32(heroPower(sandbox, *h)).i16(h->iconID);
        w.i16(heroCareer(sandbox, h->code, h->resID));
        w.i8(h->isInTeam).i16(h->level).i32(h->stars);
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

void pushRecordDot(Session& session, bool on) {
    session.send(wire::PVP, wire::PVP_FIGHT_RECORD_RED, FieldWriter().flag(on));
}

// The records board lists the recent fights, its count a byte: the newest are kept.
constexpr size_t RECORDS_KEPT = 20;
void keepRecord(std::vector<ArenaRecord>& records, const ArenaRecord& record) {
    records.insert(records.begin(), record);
    if (records.size() > RECORDS_KEPT) records.resize(RECORDS_KEPT);
}

void sendRecords(Sandbox& sandbox, Session& session) {
    ArenaPlayer& me = playerOf(sandbox, session);
    if (me.records.size() > RECORDS_KEPT) me.records.resize(RECORDS_KEPT);  // books kept before the limit
    // The sample defences have no time until they are first looked at: then they were fought a while before, on the
    // day before when that was before midnight, so that they never read later than the clock.
    const int64_t now = sandbox.now();
    for (size_t i = 0; i < me.records.size(); ++i) {
        ArenaRecord& r = me.records[i];
        if (!r.time.empty()) continue;
        const int64_t at = now - 60 * (48 + 32 * static_cast<int64_t>(i));
        const platform::LocalTime t = platform::localTime(at * 1000);
        r.time = localDate(at) == localDate(now)
                     ? localHourMinute(at)
                     : twoDigits(t.month) + "-" + twoDigits(t.day) + " " + localHourMinute(at);
    }
    FieldWriter w;
    w.i8(static_cast<int32_t>(me.records.size()));
    for (const ArenaRecord& r : me.records) {
        w.text(r.otherId).text(r.otherName).i16(r.icon).flag(r.won).i8(r.rankState).i32(r.change).text(r.time);
    }
    session.send(wire::PVP, wire::PVP_FIGHT_RECORD, w);
    // Looked at: the dot goes.
    if (me.newRecords) {
        me.newRecords = false;
        pushRecordDot(session, false);
    }
}

void sendRewardRules(Sandbox& sandbox, Session& session) {
    const ArenaPlayer& me = playerOf(sandbox, session);
    const auto writePotions = [&](FieldWriter& w, int32_t count) {
        w.i16(sandbox.tables.icon(POTION, 211)).text("经验药水").i8(2).i32(POTION).i32(count);
    };
    // What keeping the player's rank earns is its band's.
    const ArenaBand* mine = bandOf(sandbox.arena, me.rank);
    FieldWriter w;
    w.i32(me.rank).i32(mine ? mine->gold : 0).i32(mine ? mine->diamonds : 0);
    w.i32(mine ? 1 : 0);
    if (mine) writePotions(w, mine->potions);
    w.i32(me.best);
    w.i32(static_cast<int32_t>(sandbox.arena.bands.size()));
    for (const ArenaBand& b : sandbox.arena.bands) {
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

// No answer for an unknown rank, the player's own, no attempts or a cooldown: the server decides.
void startChallenge(Sandbox& sandbox, Session& session, int32_t rank) {
    const ArenaState& arena = sandbox.arena;
    ArenaPlayer& me = playerOf(sandbox, session);
    const std::vector<Rung> ladder = ladderOf(sandbox);
    auto other = std::ranges::find_if(ladder, [rank](const Rung& r) { return *r.rank == rank; });
    if (other == ladder.end() || other->isAccount(session.account) || me.attemptsLeft <= 0 ||
        me.cooldownEnds > sandbox.now()) {
        removeWaitPanel(session);
        return;
    }
    --me.attemptsLeft;
    countDailyTask(sandbox, session, DAILY_ARENA);
    me.cooldownEnds = sandbox.now() + arena.cooldownSeconds;
    me.fighting = other->shown.id;
    FieldWriter w;
    const PlayerState& p = sandbox.account(session.account).player;
    if (other->bot) {
        writePvpSetup(w, sandbox, p, *other->bot);
    } else {
        writePvpSetup(w, sandbox, p, sandbox.account(other->account).player);
    }
    session.send(wire::PVP, wire::PVP_FIGHT, w);
}

// Every session of an account, with what its books just gained.
void sendToAccount(Sandbox& sandbox, const std::string& account, const std::function<void(Session&)>& fn) {
    sandbox.forEachSession([&](Session& s) {
        if (s.account == account) fn(s);
    });
}

// A challenge's result: a win over a better-ranked place swaps the two ranks, and a new best rank pays diamonds. A
// challenged account keeps the fight among its records, not yet looked at.
void endChallenge(Sandbox& sandbox, Session& session, int32_t rank, int32_t result) {
    ArenaPlayer& me = playerOf(sandbox, session);
    PlayerState& p = sandbox.account(session.account).player;
    const std::vector<Rung> ladder = ladderOf(sandbox);
    auto found =
        std::ranges::find_if(ladder, [&](const Rung& r) { return r.shown.id == me.fighting && *r.rank == rank; });
    const Rung* other = found == ladder.end() ? nullptr : &*found;
    // One result for each challenge under way: a repeated or unasked one is a loss that changes nothing.
    const bool won = result != 1 && other;
    const int32_t oldBest = me.best;
    ArenaRecord record{.otherId = other ? other->shown.id : "",
                       .otherName = other ? other->shown.name : "",
                       .icon = other ? other->shown.icon : 0,
                       .won = won,
                       .rankState = 0,
                       .change = 0,
                       .time = clockText(sandbox.now())};
    ArenaRecord theirs{.otherId = p.playerID,
                       .otherName = p.name,
                       .icon = p.imageID,
                       .won = !won,
                       .rankState = 0,
                       .change = 0,
                       .time = record.time};
    if (won && *other->rank < me.rank) {
        record.rankState = 1;
        record.change = me.rank - *other->rank;
        theirs.rankState = 2;  // fell
        theirs.change = record.change;
        std::swap(*other->rank, me.rank);
        me.best = std::min(me.best, me.rank);
    }
    if (other) keepRecord(me.records, record);
    if (other && !other->bot) {
        ArenaPlayer& defender = sandbox.arena.players[other->account];
        keepRecord(defender.records, theirs);
        defender.newRecords = true;
        sendToAccount(sandbox, other->account, [](Session& s) { pushRecordDot(s, true); });
    }
    if (won) countTask(sandbox, session, COUNT_ARENA_WINS);
    me.fighting.clear();
    const bool newBest = me.best < oldBest;
    const int32_t coin = (oldBest - me.best) * 10;
    if (newBest) mailBestRankReward(sandbox, session, p, oldBest, me.best, coin);
    FieldWriter w;
    writeFightResultBlock(w, sandbox, session, p, won, won ? 3 : 0, ARENA_WIN);
    w.flag(newBest);
    if (newBest) w.i32(oldBest).i32(me.best).i32(coin);
    session.send(wire::PVP, wire::PVP_FIGHT_NEXT, w);
}
}  // namespace

namespace {
void writePvpHead(FieldWriter& w, const Sandbox& sandbox, const PlayerState& p) {
    w.i32(1).i32(arenaTimeLimit).i32(arenaLimitT).i32(100);
    w.i8(0);  // no own badges
    writeLineUpFighters(w, sandbox, p);
    w.i8(0);  // no enemy badges
}
}  // namespace

// The arena's fight set-up: one wave of the bot's team.
void writePvpSetup(FieldWriter& w, const Sandbox& sandbox, const PlayerState& p, const LadderBot& b) {
    writePvpHead(w, sandbox, p);
    writeBotTeam(w, sandbox, b);
}

// Against another account: one wave of its line-up as it stands.
void writePvpSetup(FieldWriter& w, const Sandbox& sandbox, const PlayerState& p, const PlayerState& other) {
    writePvpHead(w, sandbox, p);
    writeLineUpFighters(w, sandbox, other);
}

int32_t levelTeamPower(const Sandbox& sandbox, int32_t level) {
    LadderBot bot;
    bot.level = level;
    int32_t sum = 0;
    for (const HeroState& h : botHeroes(bot)) sum += heroPower(sandbox, h);
    return sum;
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
            // The trial fights the ladder's first bot; with none there is no fight, and no result will pay.
            if (sandbox.arena.bots.empty()) {
                removeWaitPanel(session);
                return true;
            }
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
