// Module 7: recruitment and the serum exchange. Summons draw from the sandbox's seeded random source; a hero won
// again becomes evolution points. Every change is pushed before the reply; a refusal names what is missing.
#include <map>

#include "sandbox/changes.h"
#include "sandbox/modules.h"
#include "sandbox/task_state.h"

namespace sandbox {

namespace {
// Serves three kinds of summon and a small shop, both working on one RecruitState per account. A
// summon request passes through pay, which spends a free turn, a voucher or diamonds, and then
// through summon, which credits serum, draws heroes or items and answers with them. Serum is the
// shop's money: a purchase takes it from the same state, while a refresh costs diamonds and shifts
// which goods stand at which position. The supply number 0, 1 or 2 indexes the serum and draw
// tables, so the handler checks its range before anything is paid.
constexpr int C_VIEW_TRAVEL = 1, C_ITEM_TRAVEL = 3, C_TRAVEL_FREEP_TIP = 12, C_CRYSTAL_FRESH = 18, C_CRYSTAL_LIST = 19,
              C_CRYSTAL_BUY = 20;
constexpr int32_t VOUCHER = 10020004;
// The cooldowns are in seconds: ten minutes for supply 0 and a day for supply 1.
constexpr int32_t FREE_PER_DAY = 5, COOLDOWN0 = 600, COOLDOWN1 = 86400;
constexpr int32_t PRICE1 = 280, PRICE2 = 2500, REFRESH_PRICE = 20;
// Credited once per request, not per draw, so the ten draws of supply 2 bring 2500 together.
constexpr int32_t SERUM[] = {25, 250, 2500};
constexpr int32_t AGAIN_EVOLUTION = 10;
constexpr int32_t DRAWS[] = {1, 1, 10};
// The heroes a summon may bring: code, quality, model, icon.
struct HeroDraw {
    int32_t code, quality, resID, iconID;
    const char* name;
};
constexpr HeroDraw HEROES[] = {{1, 3, 101, 101, "律政佳人"},
                               {5, 4, 105, 105, "老鹰"},
                               {6, 4, 106, 106, "重锤"},
                               {9, 5, 109, 109, "狂刀"},
                               {3, 2, 103, 103, "小恶魔"}};
// The items a summon may bring: code, quality, icon, name.
struct ItemDraw {
    int32_t code, quality, iconID;
    const char* name;
};
constexpr ItemDraw ITEMS[] = {
    {10020001, 2, 211, "经验药水"}, {10030001, 2, 213, "体力药水"}, {20010002, 3, 302, "精钢剑"}};

struct Goods {
    int32_t code, price, iconID, quality;
    const char* name;
    bool recommended;
};
constexpr Goods OFFER[] = {{10010005, 300, 205, 4, "老鹰英雄卡", true},
                           {10020002, 40, 212, 3, "大经验药水", false},
                           {10060001, 60, 216, 4, "献祭之魂", false},
                           {20020002, 80, 312, 3, "钢盔", false},
                           {10030001, 20, 213, 2, "体力药水", false}};

// Creates the state on an account's first use. A std::map does not move its entries, so a
// reference held by a handler stays valid while other accounts are added.
RecruitState& stateOf(const std::string& account) {
    return recruitStates()[account];
}

// A moment already past gives 0, so the client is never sent a negative wait.
int64_t left(int64_t until, int64_t now) {
    return until > now ? until - now : 0;
}

void sendView(Sandbox& sandbox, Session& session) {
    const PlayerState& p = sandbox.account(session.account).player;
    const RecruitState& r = stateOf(session.account);
    const int64_t now = sandbox.now();
    session.send(wire::HUANLING, C_VIEW_TRAVEL,
                 FieldWriter()
                     .i32(r.freeLeft)
                     .i32(FREE_PER_DAY)
                     .text(std::to_string(left(r.free0At, now)))
                     .i32(stackCount(p, VOUCHER))
                     .i32(1)
                     .text(std::to_string(left(r.free1At, now)))
                     .i32(PRICE1)
                     .i32(0)
                     .i32(1)
                     .flag(false)
                     .text("0")
                     .i32(PRICE2)
                     .i32(0)
                     .i32(1)
                     .flag(false));
}

void sendGoods(Sandbox& sandbox, Session& session) {
    const RecruitState& r = stateOf(session.account);
    FieldWriter w;
    // Five goods and the empty last position make six entries; the count has to include the empty
    // one.
    w.i32(static_cast<int32_t>(std::size(OFFER)) + 1);
    for (size_t i = 0; i < std::size(OFFER); ++i) {
        // Each refresh shifts the goods by one position: after the first, position 1 shows
        // OFFER[1] at 40 and position 5 shows OFFER[0] at 300. The buy command repeats this
        // formula, and the two must stay alike, or a buyer would get other goods than those shown.
        const Goods& g = OFFER[(i + r.refreshes) % std::size(OFFER)];
        w.i32(static_cast<int32_t>(i) + 1).flag(true).i32(1).i32(g.price).flag(g.recommended);
        w.flag(r.bought.contains(static_cast<int32_t>(i) + 1)).i16(g.iconID).text(g.name).i8(g.quality).i32(g.code);
    }
    // The last position holds no goods.
    w.i32(static_cast<int32_t>(std::size(OFFER)) + 1).flag(false);
    w.i32(r.serum).i32(REFRESH_PRICE).text("21:00");
    session.send(wire::HUANLING, C_CRYSTAL_LIST, w);
}

// Pays the supply, or says why it cannot be paid: an empty text when paid, "diamonds" for the recharge prompt.
std::string pay(Sandbox& sandbox, Changes& changes, const std::string& account, int32_t supply) {
    // Each refusal below returns before anything is changed, so the caller can drop the request
    // without undoing a payment.
    PlayerState& p = changes.player();
    RecruitState& r = stateOf(account);
    const int64_t now = sandbox.now();
    if (supply == 0) {
        // A free turn needs both a turn left today and a finished cooldown. It is tried before the
        // voucher, so a voucher is spent only when no free turn can be had.
        if (r.freeLeft > 0 && r.free0At <= now) {
            --r.freeLeft;
            r.free0At = now + COOLDOWN0;
            return {};
        }
        if (stackCount(p, VOUCHER) < 1) return "招募令不足";
        changes.items(VOUCHER, -1);
        return {};
    }
    // The free turn of supply 1 has no daily count, only the cooldown, which starts again from
    // this summon.
    if (supply == 1 && r.free1At <= now) {
        r.free1At = now + COOLDOWN1;
        return {};
    }
    // Supply 2 has no free turn and always comes here. Its 2500 buys ten draws, against 2800 for
    // ten single ones at 280.
    const int32_t price = supply == 1 ? PRICE1 : PRICE2;
    // The player's gold field holds the diamonds: it is compared here and charged through
    // changes.diamonds.
    if (p.gold < price) return "diamonds";
    changes.diamonds(-price);
    return {};
}

void summon(Sandbox& sandbox, Session& session, Changes& changes, int32_t supply) {
    PlayerState& p = changes.player();
    RecruitState& r = stateOf(session.account);
    r.serum += SERUM[supply];
    FieldWriter w;
    w.i32(DRAWS[supply]);
    for (int32_t n = 0; n < DRAWS[supply]; ++n) {
        // A new role's first free summons bring the heroes its guided line-ups expect.
        if (n == 0 && roadSummon(sandbox, session, p, supply)) {
            const HeroState& h = p.heroes.back();
            w.i16(h.iconID).text(roadHeroName(supply)).i8(h.quality).i32(10010000 + h.code).i32(1);
            w.flag(true).i32(h.resID).flag(false).i32(1);
            continue;
        }
        // Queued results in nextIsHero decide the kind of draw first, one entry for each; once the
        // queue is empty, one draw in three is a hero. Which hero or item comes is random in both
        // cases.
        const bool hero = r.nextIsHero.empty() ? sandbox.random()() % 3 == 0 : r.nextIsHero.front();
        if (!r.nextIsHero.empty()) r.nextIsHero.erase(r.nextIsHero.begin());
        if (hero) {
            const HeroDraw& h = HEROES[sandbox.random()() % std::size(HEROES)];
            bool owned = false;
            for (HeroState& mine : p.heroes) {
                if (mine.code != h.code) continue;
                // Won again: evolution points toward the hero's next star.
                owned = true;
                mine.evolution += AGAIN_EVOLUTION;
                changes.hero(h.code);
            }
            if (!owned) {
                giveHero(sandbox, session, p, tableHero(sandbox, h.code));
            }
            // A hero travels as an item code, 10010000 plus its own: hero 5 becomes 10010005, the
            // code the shop uses for the same hero's card.
            w.i16(h.iconID).text(h.name).i8(h.quality).i32(10010000 + h.code).i32(1);
            w.flag(true).i32(h.resID).flag(owned).i32(1);
        } else {
            const ItemDraw& item = ITEMS[sandbox.random()() % std::size(ITEMS)];
            changes.items(item.code, 1);
            // The closing flag says whether hero fields follow. An item ends here, whereas a hero
            // goes on with its model and whether it was already owned.
            w.i16(item.iconID).text(item.name).i8(item.quality).i32(item.code).i32(1).flag(false);
        }
    }
    changes.push();
    session.send(wire::HUANLING, C_ITEM_TRAVEL, w);
}
}  // namespace

// Gives 0 to 2, one for each supply that is free at this moment. The conditions have to match
// those in pay, or the dot would promise a summon that costs something.
int32_t freeRecruitsNow(Sandbox& sandbox, const std::string& account) {
    const RecruitState& r = recruitState(account);
    const int64_t now = sandbox.now();
    return (r.freeLeft > 0 && r.free0At <= now ? 1 : 0) + (r.free1At <= now ? 1 : 0);
}

RecruitState& recruitState(const std::string& account) {
    return stateOf(account);
}

std::map<std::string, RecruitState>& recruitStates() {
    static std::map<std::string, RecruitState> states;
    return states;
}

// A refused request still returns true, as it has been answered; false means only that the command
// is not known here.
bool handleHuanLingModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    RecruitState& r = stateOf(session.account);
    switch (command) {
        case C_VIEW_TRAVEL:
            in.end();
            sendView(sandbox, session);
            return true;
        case C_ITEM_TRAVEL: {
            const int32_t supply = in.i32();
            in.end();
            if (supply < 0 || supply > 2) {
                refuseAction(sandbox, session, "没有这种招募");
                return true;
            }
            Changes changes(sandbox, session);
            const std::string why = pay(sandbox, changes, session.account, supply);
            if (why == "diamonds") {
                refuseForDiamonds(session);
                return true;
            }
            if (!why.empty()) {
                refuseAction(sandbox, session, why);
                return true;
            }
            summon(sandbox, session, changes, supply);
            // Counts one per request, so a ten-draw summon advances the daily task by one.
            countDailyTask(sandbox, session, DAILY_RECRUIT);
            // The free summons to be had now, counted as the post-login state counts them: a free one still
            // cooling down lights no dot.
            session.send(wire::HUANLING, C_TRAVEL_FREEP_TIP,
                         FieldWriter().i32(freeRecruitsNow(sandbox, session.account)));
            return true;
        }
        case C_CRYSTAL_LIST:
            in.end();
            sendGoods(sandbox, session);
            return true;
        case C_CRYSTAL_FRESH: {
            in.end();
            Changes changes(sandbox, session);
            if (!changes.shortOf({.diamonds = REFRESH_PRICE}).empty()) {
                refuseForDiamonds(session);
                return true;
            }
            changes.charge({.diamonds = REFRESH_PRICE});
            ++r.refreshes;
            // Purchases are remembered by position, and every position now shows other goods, so
            // the old marks would block the wrong ones.
            r.bought.clear();
            changes.push();
            session.send(wire::HUANLING, C_CRYSTAL_FRESH);
            sendGoods(sandbox, session);
            return true;
        }
        case C_CRYSTAL_BUY: {
            const int32_t pos = in.i32();
            in.end();
            const size_t index = static_cast<size_t>(pos - 1);
            // The empty last position, 6, gives index 5 and is refused here, as it has no entry in
            // OFFER.
            if (pos < 1 || index >= std::size(OFFER)) {
                refuseAction(sandbox, session, "没有这件商品");
                return true;
            }
            if (r.bought.contains(pos)) {
                refuseAction(sandbox, session, "今日已达购买上限");
                return true;
            }
            const Goods& g = OFFER[(index + r.refreshes) % std::size(OFFER)];
            if (r.serum < g.price) {
                refuseAction(sandbox, session, "血清不足");
                return true;
            }
            r.serum -= g.price;
            r.bought.insert(pos);
            Changes changes(sandbox, session);
            changes.items(g.code, 1);
            changes.push();
            // Serum is kept outside the player's state that Changes works on, so the reply itself
            // carries what is left.
            session.send(wire::HUANLING, C_CRYSTAL_BUY, FieldWriter().i32(pos).i32(r.serum));
            return true;
        }
        default:
            return false;
    }
}

}  // namespace sandbox
