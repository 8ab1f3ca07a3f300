// Module 14: the shop and its purchases, the energy offer, the recharge list and the gold exchange.
#include <algorithm>

#include "sandbox/changes.h"
#include "sandbox/modules.h"
#include "sandbox/task_state.h"

namespace sandbox {

namespace {
// Sells goods, energy packs and gold trades within daily limits, and writes the shop and recharge
// lists. handleValueAddModule reads a request's fields, closes the reader, then calls a helper or
// answers in place. Purchases make their refusals first, then charge, count and reply. The
// counters sit in sandbox.shop and sandbox.home, keyed by account, so a first lookup starts at
// zero. In PlayerState, gold holds diamonds and money holds gold coins; goods of a type without
// its own case are paid in diamonds.
int32_t* balanceOf(PlayerState& p, int32_t type) {
    switch (type) {
        case 2:
        case 3:
            return &p.money;
        case 4:
            return &p.bossMoney;
        case 5:
            return &p.purilMoney;
        case 6:
            return &p.cityMoney;
        default:
            return &p.gold;
    }
}

// Each VIP level adds one trade: a base of 2 at VIP 3 allows 5 a day.
int32_t tradesPerDay(const ShopState& shop, const PlayerState& p) {
    return shop.tradesAtVip0 + p.vip;
}

// What trading every exchange left today would cost and yield.
std::pair<int32_t, int32_t> tradeAllFigures(const ShopState& shop, int32_t done, int32_t left) {
    int32_t diamonds = 0, gold = 0;
    // A trade's figures depend on how many came before it, so they are summed one by one: with 2
    // done and 3 left, indexes 2, 3 and 4 are added. Nothing left gives zero for both.
    for (int32_t i = 0; i < left; ++i) {
        diamonds += shop.tradeDiamonds(done + i);
        gold += shop.tradeGold(done + i);
    }
    return {diamonds, gold};
}

void sendGoldExchange(Sandbox& sandbox, Session& session) {
    ShopState& shop = sandbox.shop;
    PlayerState& p = sandbox.account(session.account).player;
    // The declarations run left to right, so left can use the two before it.
    const int32_t done = shop.tradesToday[session.account], max = tradesPerDay(shop, p), left = max - done;
    const auto [allDiamonds, allGold] = tradeAllFigures(shop, done, left);
    session.send(wire::VALUEADD, wire::CMD_VIEW_GET_MONEY,
                 FieldWriter()
                     .i32(left)
                     .i32(max)
                     .i32(shop.tradeDiamonds(done))
                     .i32(shop.tradeGold(done))
                     .i32(p.vip)
                     .i32(allDiamonds)
                     .i32(allGold));
}

// The name of a currency in a refusal.
const char* currencyName(int32_t type) {
    // The cases must group types as balanceOf does, or a refusal would name another currency than
    // the one checked.
    switch (type) {
        case 2:
        case 3:
            return "金币";
        case 4:
            return "BOSS徽章";
        case 5:
            return "净化徽章";
        case 6:
            return "城战徽章";
        default:
            return "钻石";
    }
}

// A purchase is paid in the goods' currency, held to the day's limit and put into the pack.
void buy(Sandbox& sandbox, Session& session, int32_t id, int32_t count) {
    ShopState& shop = sandbox.shop;
    PlayerState& p = sandbox.account(session.account).player;
    auto goods = std::find_if(shop.goods.begin(), shop.goods.end(), [id](const ShopGoods& g) { return g.id == id; });
    // A count below 1 stops here, since a negative one would turn the cost into a credit.
    if (goods == shop.goods.end() || count < 1) return refuseAction(sandbox, session, "没有这件商品");
    // A reference, so the increase below is stored in the day's count.
    int32_t& bought = shop.boughtToday[session.account][id];
    // A negative limit means no limit. With a limit of 5 and 3 bought, 2 more pass and 3 are
    // refused; subtracting also avoids overflow from adding a huge count.
    if (goods->limit >= 0 && count > goods->limit - bought) return refuseAction(sandbox, session, "今日已达购买上限");
    int32_t* balance = balanceOf(p, goods->type);
    // dis is the price charged. The product is taken in 64 bits: 100000 times 30000 is 3000000000,
    // beyond an int32_t.
    const int64_t cost = int64_t{goods->dis} * count;
    if (*balance < cost) {
        // Comparing addresses tells whether balanceOf chose the diamonds, which have a refusal of
        // their own.
        if (balance == &p.gold) return refuseForDiamonds(session);
        return refuseAction(sandbox, session, std::string(currencyName(goods->type)) + "不足");
    }
    // Every refusal lies above this line, so a refused purchase changes neither the balance nor
    // the day's count.
    Changes changes(sandbox, session);
    changes.coins(*balance, -cost);
    changes.items(goods->code, count);
    bought += count;
    changes.push();
    // bought already includes this purchase, so the reply gives what remains; -1 stands for
    // unlimited, as in the shop list.
    session.send(wire::VALUEADD, wire::CMD_SHOP_BUY,
                 FieldWriter().i32(id).i32(goods->limit < 0 ? -1 : goods->limit - bought));
}

void trade(Sandbox& sandbox, Session& session, bool all) {
    ShopState& shop = sandbox.shop;
    PlayerState& p = sandbox.account(session.account).player;
    int32_t& done = shop.tradesToday[session.account];
    const int32_t max = tradesPerDay(shop, p);
    // Trading all takes whatever is left today, which may be zero.
    const int32_t times = all ? max - done : 1;
    const auto [diamonds, gold] = tradeAllFigures(shop, done, std::max(times, 0));
    // The first test catches trading all with nothing left, the second a single trade past the
    // day's limit.
    if (times <= 0 || done >= max) return refuseAction(sandbox, session, "今日交易次数已用完");
    if (p.gold < diamonds) return refuseForDiamonds(session);
    // Only a single trade draws a multiple: the remainder 0 to 2 becomes 1 to 3. It multiplies the
    // gold and not the price, so 1200 gold at 3 yields 3600.
    const int32_t multiple = all ? 1 : 1 + static_cast<int32_t>(sandbox.random()() % 3);
    Changes changes(sandbox, session);
    changes.diamonds(-diamonds);
    changes.gold(int64_t{gold} * multiple);
    // Counted before the replies, whose remaining trades are worked out from done.
    done += times;
    changes.push();
    // Called once for each request, however many trades it made.
    countDailyTask(sandbox, session, DAILY_GOLD_TRADE);
    if (all) {
        session.send(wire::VALUEADD, wire::CMD_GET_MORE_MONEY, FieldWriter().i32(diamonds).i32(gold).i32(max - done));
        return;
    }
    // Worked out again from the raised count, so these totals cover only the trades still left.
    const auto [allDiamonds, allGold] = tradeAllFigures(shop, done, max - done);
    session.send(
        wire::VALUEADD, wire::CMD_GET_MONEY,
        FieldWriter().i32(multiple).i32(diamonds).i32(gold * multiple).i32(max - done).i32(allDiamonds).i32(allGold));
}
}  // namespace

void sendShopList(Sandbox& sandbox, Session& session) {
    ShopState& shop = sandbox.shop;
    FieldWriter w;
    // An account without an entry reads as false here and so gets the offer.
    const bool offer = !shop.firstRechargeDone[session.account];
    w.flag(offer);
    // The reward rows are written only when the flag is true; the flag tells the reader whether to
    // expect them.
    if (offer) {
        w.i8(static_cast<int32_t>(shop.firstRecharge.size()));
        for (const ShopReward& r : shop.firstRecharge) w.i16(r.icon).text(r.name).i8(r.quality).i32(r.code).i32(r.num);
    }
    w.i32(static_cast<int32_t>(shop.goods.size()));
    for (const ShopGoods& g : shop.goods) {
        const int32_t bought = shop.boughtToday[session.account][g.id];
        w.i32(g.id).i32(g.price).i32(g.dis).i16(g.icon).text(g.name).i8(g.quality).i32(g.code).text(g.des);
        // The remaining count comes before the limit itself, and both are negative for unlimited
        // goods.
        w.i32(g.type).i32(g.limit < 0 ? -1 : g.limit - bought).i32(g.limit).i32(g.isRec);
    }
    session.send(wire::VALUEADD, wire::CMD_SHOP_LIST, w);
}

void sendRechargeList(Sandbox& sandbox, Session& session, bool push) {
    ShopState& shop = sandbox.shop;
    PlayerState& p = sandbox.account(session.account).player;
    // The next level stops at VIP_LEVELS, so at the top the threshold shown is that of the last
    // level. At VIP 3, below the top, it is 4 times RECHARGE_PER_LEVEL.
    const int32_t next = std::min(p.vip + 1, ShopState::VIP_LEVELS);
    FieldWriter w;
    w.i32(rechargedOf(sandbox, session.account)).i32(p.vip).i32(next * ShopState::RECHARGE_PER_LEVEL).i32(next);
    const bool offer = !shop.firstRechargeDone[session.account];
    w.flag(offer);
    if (offer) {
        w.i8(static_cast<int32_t>(shop.firstRecharge.size()));
        for (const ShopReward& r : shop.firstRecharge) w.i16(r.icon).text(r.name).i8(r.quality).i32(r.code).i32(r.num);
    }
    // Card days travel as text; no card is an empty text.
    auto days = [](int32_t n) { return n > 0 ? std::to_string(n) : std::string(); };
    w.text(days(shop.monthCard[session.account]))
        .text(days(shop.yearCard[session.account]))
        .text(days(shop.lifeCard[session.account]));
    // A package sold once is gone from the list once the account has bought it.
    std::vector<const ChargePackage*> offered;
    // Filtered before writing because the row count precedes the rows. The pointers refer into
    // shop.packages, which must not change until they are written.
    for (const ChargePackage& c : shop.packages) {
        if (!c.isLimit || !shop.onceBought[session.account].contains(c.getId)) offered.push_back(&c);
    }
    w.i32(static_cast<int32_t>(offered.size()));
    for (const ChargePackage* package : offered) {
        const ChargePackage& c = *package;
        w.i32(c.getId).i32(c.price).i32(c.gold).i32(c.extrGold).flag(c.isLimit).i32(c.isShowInfo).i32(c.isCard);
        w.i32(c.pId).text(c.iosPid).text(c.vostaGoodsName);
    }
    // Both branches carry the same fields; only the way they are delivered differs.
    if (push) {
        session.push(wire::VALUEADD, wire::CMD_VIEW_CHARGE, w);
    } else {
        session.send(wire::VALUEADD, wire::CMD_VIEW_CHARGE, w);
    }
}

// True means the command was handled, even when the answer was a refusal.
bool handleValueAddModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    HomeState& home = sandbox.home;
    switch (command) {
        case wire::CMD_SHOP_LIST:
            in.end();
            sendShopList(sandbox, session);
            return true;
        case wire::CMD_SHOP_BUY: {
            const int32_t id = in.i32();
            const int32_t count = in.i32();
            in.end();
            buy(sandbox, session, id, count);
            return true;
        }
        case wire::CMD_BUY_ENERGY_TOP:
            in.end();
            session.send(wire::VALUEADD, command,
                         FieldWriter()
                             .i32(home.energyPackCost)
                             .i32(home.energyPackPoints)
                             .i32(home.energyPacksBought[session.account])
                             .i32(home.energyPacksPerDay));
            return true;
        case wire::CMD_BUY_ENERGY: {
            in.end();
            int32_t& bought = home.energyPacksBought[session.account];
            if (bought >= home.energyPacksPerDay) {
                refuseAction(sandbox, session, "今日购买体力次数已用完");
                return true;
            }
            Changes changes(sandbox, session);
            // The balance is tested before the count rises, so a refusal for diamonds does not use
            // up one of the day's packs.
            if (!changes.shortOf({.diamonds = home.energyPackCost}).empty()) {
                refuseForDiamonds(session);
                return true;
            }
            ++bought;
            changes.charge({.diamonds = home.energyPackCost});
            changes.energy(home.energyPackPoints);
            changes.push();
            session.send(wire::VALUEADD, command);
            return true;
        }
        case wire::CMD_VIEW_CHARGE:
            in.end();
            sendRechargeList(sandbox, session, false);
            return true;
        // The client can write these two but no screen sends them: the flag is the server's own push, and the
        // gift-pack purchase buys nothing here.
        case wire::CMD_FIRST_CHARGE_POINT:
            in.end();
            session.send(wire::VALUEADD, command, FieldWriter().flag(rechargedOf(sandbox, session.account) > 0));
            return true;
        case wire::CMD_GIFT_BUY: {
            const int32_t id = in.i32();
            in.end();
            session.send(wire::VALUEADD, command, FieldWriter().i32(id).flag(false));
            return true;
        }
        case wire::CMD_VIEW_GET_MONEY:
            in.end();
            sendGoldExchange(sandbox, session);
            return true;
        // Both commands carry no fields and differ only in the flag passed to trade.
        case wire::CMD_GET_MONEY:
        case wire::CMD_GET_MORE_MONEY:
            in.end();
            trade(sandbox, session, command == wire::CMD_GET_MORE_MONEY);
            return true;
        default:
            // Commands without a case here get their result from handleEverydayCharge, which
            // receives the reader still unread.
            return handleEverydayCharge(sandbox, session, command, in);
    }
}

}  // namespace sandbox
