// Module 26: exploration. Each account's three regions (state, heroes, start and the rewards collected so far), its
// layer and whether the layer lord is beaten, on the sandbox's clock. Rewards accrue once an hour while heroes are out.
#include <algorithm>

#include "sandbox/changes.h"
#include "sandbox/modules.h"

namespace sandbox {

namespace {
// The lord of the layer pays like a hard stage.
const FightRewards LORD_REWARDS{.gold = 1000, .playerExp = 50, .heroExp = 200, .drops = {{10020014, 2}}};
constexpr int JUNGLE_FIGHT = 1, JUNGLE_FIGHT_AWARD = 2, JUNGLE_DAYE_VIEW = 3, JUNGLE_ACHIEVE_AWARD = 4,
              JUNGLE_START_DAYE = 5, JUNGLE_VIEW_BOSS = 6, JUNGLE_SEND_PET_AWARD = 7, GUA_AWARD_PROMPT = 8;
constexpr int32_t IDLE = 1, EXPLORING = 2, ENDED = 3;
constexpr int32_t TICKET = 10020014, POTION = 10020001;

struct Lord {
    std::string name;
    int32_t role;
    std::string desp;
};
const std::vector<Lord> LORDS = {{"尸潮领主", 203, "率领尸潮的变异者，力大无穷，击败它才能深入下一层。"},
                                 {"腐化医师", 202, "在废弃医院里游荡的怪医，吐出的腐液能腐蚀护甲。"},
                                 {"装甲暴君", 601, "披着钢板的巨型丧尸，守着军事基地的大门。"}};

ExploreSandbox sampleFor(const std::string& account, int64_t now) {
    ExploreSandbox s;
    if (account != "veteran") return s;
    s.isDouble = true;
    // The second layer, one lord short of the last.
    s.layer = 1;
    // The third region has been out for 23 hours with the one hero outside the line-up.
    ExploreRegionSample& third = s.regions[2];
    third.state = EXPLORING;
    third.heroes = {5};
    third.startedAt = now - 23 * 3600;
    third.collectedAt = third.startedAt;
    return s;
}

// Ends the explorations whose time is over.
void advance(ExploreSandbox& s, int64_t now) {
    for (ExploreRegionSample& r : s.regions) {
        if (r.state == EXPLORING && now >= r.startedAt + s.exploreSeconds) r.state = ENDED;
    }
}

ExploreRegionSample* findRegion(ExploreSandbox& s, int32_t id) {
    for (ExploreRegionSample& r : s.regions) {
        if (r.id == id) return &r;
    }
    return nullptr;
}

// Whole hours of rewards waiting in the region.
int64_t hoursWaiting(const ExploreSandbox& s, const ExploreRegionSample& r, int64_t now) {
    if (r.state == IDLE) return 0;
    const int64_t until = std::min(now, r.startedAt + s.exploreSeconds);
    return std::max<int64_t>(0, (until - r.collectedAt) / s.rewardSeconds);
}

struct Pay {
    int32_t coins, diamonds, tickets;
};
Pay payFor(const ExploreSandbox& s, int64_t hours) {
    const auto h = static_cast<int32_t>(hours) * (s.isDouble ? 2 : 1);
    return {.coins = h * s.coinsPerHour, .diamonds = h * s.diamondsPerHour, .tickets = h};
}

void sendView(Sandbox& sandbox, Session& session, ExploreSandbox& s) {
    const int64_t now = sandbox.now();
    advance(s, now);
    FieldWriter w;
    w.flag(s.isDouble).i32(s.layer).i32(static_cast<int32_t>(s.regions.size()));
    for (const ExploreRegionSample& r : s.regions) {
        w.i32(r.id).i32(r.state);
        if (r.state != EXPLORING) continue;
        w.i32(static_cast<int32_t>(r.startedAt + s.exploreSeconds - now));
        w.i32(static_cast<int32_t>(r.heroes.size()));
        for (int32_t code : r.heroes) w.i32(code);
    }
    session.send(wire::JUNGLE, JUNGLE_DAYE_VIEW, w);
}

void sendRewards(Sandbox& sandbox, Session& session, ExploreSandbox& s, int32_t id) {
    const int64_t now = sandbox.now();
    advance(s, now);
    FieldWriter w;
    const ExploreRegionSample* r = findRegion(s, id);
    if (r && r->state == EXPLORING) {
        w.i32(static_cast<int32_t>(s.rewardSeconds - (now - r->startedAt) % s.rewardSeconds));
    } else {
        w.i32(-1);
    }
    const int64_t hours = r ? hoursWaiting(s, *r, now) : 0;
    if (hours == 0) {
        w.i32(0);
    } else {
        const Pay pay = payFor(s, hours);
        w.i32(3);
        w.i32(1).i32(pay.coins);
        w.i32(2).i32(pay.diamonds);
        w.i32(TICKET).i16(219).text("扫荡券").i8(2).i32(TICKET).i32(pay.tickets);
    }
    session.send(wire::JUNGLE, JUNGLE_SEND_PET_AWARD, w);
}

// Everything waiting in the region goes to the account; an ended region is free again once emptied.
void collect(Sandbox& sandbox, Session& session, ExploreSandbox& s, int32_t id) {
    const int64_t now = sandbox.now();
    advance(s, now);
    ExploreRegionSample* r = findRegion(s, id);
    session.send(wire::JUNGLE, JUNGLE_ACHIEVE_AWARD);
    if (!r) return;
    const int64_t hours = hoursWaiting(s, *r, now);
    if (hours > 0) {
        const Pay pay = payFor(s, hours);
        Changes changes(sandbox, session);
        changes.gold(pay.coins);
        changes.diamonds(pay.diamonds);
        changes.items(TICKET, pay.tickets);
        changes.push();
        r->collectedAt += hours * s.rewardSeconds;
        session.push(wire::PACK, wire::CMD_MUCH_AWARD_NAME_NUM,
                     FieldWriter()
                         .i32(3)
                         .text("金币")
                         .i32(pay.coins)
                         .text("钻石")
                         .i32(pay.diamonds)
                         .text("扫荡券")
                         .i32(pay.tickets));
    }
    s.dot = false;
    const bool ended = r->state == ENDED;
    if (ended) *r = ExploreRegionSample{.id = r->id};
    // The same flag as the login's: another region's rewards keep the dot.
    session.send(wire::JUNGLE, GUA_AWARD_PROMPT, FieldWriter().flag(exploreRewardWaiting(sandbox, session.account)));
    if (ended) {
        sendView(sandbox, session, s);
    } else {
        sendRewards(sandbox, session, s, id);
    }
}

// Heroes the account owns, one to four, none of them out on another region.
bool canStart(const ExploreSandbox& s, const PlayerState& p, const ExploreRegionSample& region,
              const std::vector<int32_t>& codes) {
    if (region.state != IDLE || codes.empty() || codes.size() > 4) return false;
    for (size_t i = 0; i < codes.size(); ++i) {
        const int32_t code = codes[i];
        if (std::count(codes.begin(), codes.end(), code) != 1) return false;
        if (std::none_of(p.heroes.begin(), p.heroes.end(), [code](const HeroState& h) { return h.code == code; }))
            return false;
        for (const ExploreRegionSample& other : s.regions) {
            if (std::find(other.heroes.begin(), other.heroes.end(), code) != other.heroes.end()) return false;
        }
    }
    return true;
}

void sendLord(Session& session, const ExploreSandbox& s) {
    const Lord& lord = LORDS[static_cast<size_t>(std::clamp<int32_t>(s.layer, 0, 2))];
    FieldWriter w;
    w.flag(s.lordBeaten).i32(s.layer).text(lord.name).i16(lord.role).text(lord.desp);
    session.send(wire::JUNGLE, JUNGLE_VIEW_BOSS, w);
}

void sendFight(const Sandbox& sandbox, Session& session, const PlayerState& p, const ExploreSandbox& s) {
    FieldWriter w;
    w.i32(1).i32(s.layer + 1).i16(1).i32(s.lordTimeLimit).i32(0).i32(100);
    w.i8(0);  // no badges
    writeLineUpFighters(w, sandbox, p);
    writeZombieWave(w, 1, true);
    // Drops: a count past five, an empty place, a single card.
    w.i8(3).i32(POTION).i32(7).i32(0).i32(10010005).i32(1);
    session.send(wire::JUNGLE, JUNGLE_FIGHT, w);
}
}  // namespace

std::map<std::string, ExploreSandbox>& exploreStates() {
    static std::map<std::string, ExploreSandbox> states;
    return states;
}

ExploreSandbox& exploreState(Sandbox& sandbox, const std::string& account) {
    auto& states = exploreStates();
    auto it = states.find(account);
    if (it == states.end()) it = states.emplace(account, sampleFor(account, sandbox.now())).first;
    return it->second;
}

bool handleExploreModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    ExploreSandbox& s = exploreState(sandbox, session.account);
    PlayerState& p = sandbox.account(session.account).player;
    switch (command) {
        case JUNGLE_DAYE_VIEW:
            in.end();
            sendView(sandbox, session, s);
            return true;
        case JUNGLE_START_DAYE: {
            const int32_t id = in.i32();
            const int32_t count = in.i32();
            std::vector<int32_t> codes;
            // Each code is read, so a count past the bytes fails on the read, not on an allocation.
            for (int32_t i = 0; i < count; ++i) codes.push_back(in.i32());
            in.end();
            s.lastStart = codes;
            ExploreRegionSample* region = findRegion(s, id);
            advance(s, sandbox.now());
            // The server decides: a busy region, unknown or busy heroes get nothing but the wait panel's end.
            if (!region || !canStart(s, p, *region, codes)) {
                removeWaitPanel(session);
                return true;
            }
            region->state = EXPLORING;
            region->heroes = codes;
            region->startedAt = sandbox.now();
            region->collectedAt = region->startedAt;
            session.send(wire::JUNGLE, JUNGLE_START_DAYE);
            sendView(sandbox, session, s);
            return true;
        }
        case JUNGLE_SEND_PET_AWARD: {
            const int32_t id = in.i32();
            in.end();
            sendRewards(sandbox, session, s, id);
            return true;
        }
        case JUNGLE_ACHIEVE_AWARD: {
            const int32_t id = in.i32();
            in.end();
            collect(sandbox, session, s, id);
            return true;
        }
        case JUNGLE_VIEW_BOSS:
            in.end();
            sendLord(session, s);
            return true;
        case JUNGLE_FIGHT:
            in.end();
            if (s.lordBeaten) {
                removeWaitPanel(session);
                return true;
            }
            s.fighting = true;
            sendFight(sandbox, session, p, s);
            return true;
        case JUNGLE_FIGHT_AWARD: {
            const int32_t result = in.i8();
            skipFightRecords(in);
            s.lastLifeLost = in.i32();
            in.i32();  // duration
            in.end();
            // One result for each fight, taken on trust.
            const bool won = s.fighting && (result == 2 || result == 3);
            s.fighting = false;
            // A beaten lord raises the layer; the last layer's lord stays beaten.
            if (won && s.layer + 1 < static_cast<int32_t>(LORDS.size())) {
                ++s.layer;
            } else if (won) {
                s.lordBeaten = true;
            }
            FieldWriter w;
            writeFightResultBlock(w, sandbox, session, p, won, won ? 3 : 0, LORD_REWARDS);
            session.send(wire::JUNGLE, JUNGLE_FIGHT_AWARD, w);
            return true;
        }
        default:
            return false;
    }
}

bool exploreRewardWaiting(Sandbox& sandbox, const std::string& account) {
    ExploreSandbox& s = exploreState(sandbox, account);
    const int64_t now = sandbox.now();
    advance(s, now);
    return std::ranges::any_of(
        s.regions, [&](const ExploreRegionSample& r) { return r.state == ENDED || hoursWaiting(s, r, now) > 0; });
}

void pushExploreDot(Sandbox& sandbox, bool dot) {
    sandbox.pushToAll(wire::JUNGLE, GUA_AWARD_PROMPT, FieldWriter().flag(dot));
}

}  // namespace sandbox
