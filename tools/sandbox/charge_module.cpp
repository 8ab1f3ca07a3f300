// Modules 23 and 24: recharge orders. An order id goes back at once; the kit's order check, which the client passes on
// unread, credits the package and pushes the new state.
#include <algorithm>
#include <charconv>

#include "sandbox/changes.h"
#include "sandbox/modules.h"

namespace sandbox {

namespace {
constexpr size_t ORDER_STRINGS = 15;
constexpr int PACKAGE_ID_FIELD = 7;  // the eighth order string

std::vector<std::string> readStrings(FieldReader& in) {
    std::vector<std::string> strings;
    while (in.left() > 0) strings.push_back(in.text());
    return strings;
}

constexpr const char* ONCE_ONLY = "该充值项目限购一次，您已经购买过了";

const ChargePackage* packageOf(const ShopState& shop, int32_t getId) {
    for (const ChargePackage& c : shop.packages) {
        if (c.getId == getId) return &c;
    }
    return nullptr;
}

// A package marked to be bought once that the account has bought.
bool boughtOnce(ShopState& shop, const std::string& account, int32_t getId) {
    const ChargePackage* c = packageOf(shop, getId);
    return c && c->isLimit && shop.onceBought[account].contains(getId);
}

bool sendsPayUrl(const std::string& channel) {
    return channel == "vosta" || channel == "nearme_vivo" || channel == "gionee";
}

void answerOrder(Sandbox& sandbox, Session& session, int command, const std::vector<std::string>& strings) {
    ShopState& shop = sandbox.shop;
    if (strings.size() < ORDER_STRINGS) throw BadRequest("an order carries 15 strings");
    // The package id comes from the client: junk is a bad request, not an end of the server.
    const std::string& field = strings[PACKAGE_ID_FIELD];
    int32_t getId = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), getId);
    if (error != std::errc{} || end != field.data() + field.size())
        throw BadRequest("an order's package id is a number");
    if (boughtOnce(shop, session.account, getId)) return refuseAction(sandbox, session, ONCE_ONLY);
    const std::string id = "LL" + std::to_string(shop.nextOrder++);
    shop.orders[id] = {.account = session.account, .getId = getId, .ios = command == wire::C_APPLE_GETORDER};
    FieldWriter w;
    w.text(id);
    if (sendsPayUrl(shop.channel)) w.text(shop.payUrl + "?id=" + id);
    session.send(wire::CHARGE, command, w);
}

void credit(Sandbox& sandbox, Session& session, const std::string& orderId) {
    ShopState& shop = sandbox.shop;
    auto order = shop.orders.find(orderId);
    if (order == shop.orders.end()) return removeWaitPanel(session);
    const ChargeOrder done = order->second;
    shop.orders.erase(order);
    const ChargePackage* package = packageOf(shop, done.getId);
    if (!package) return removeWaitPanel(session);
    // Two orders of a once-only package made before either was paid: the second is not credited.
    if (boughtOnce(shop, done.account, done.getId)) {
        refuseAction(sandbox, session, ONCE_ONLY);
        // The iOS client takes no other order until this one is closed.
        if (done.ios) session.push(wire::CHARGE, wire::C_APPLE_CHARGE, FieldWriter().text(orderId));
        return;
    }
    if (package->isLimit) shop.onceBought[done.account].insert(done.getId);
    PlayerState& p = sandbox.account(done.account).player;
    Changes changes(sandbox, session);
    const int32_t diamonds = package->gold + package->extrGold;
    if (session.account == done.account) {
        changes.diamonds(diamonds);
    } else {
        // The order's owner is not on this connection: nothing to push to it.
        p.gold = static_cast<int32_t>(std::min<int64_t>(int64_t{p.gold} + diamonds, INT32_MAX));
    }
    shop.recharged[done.account] = rechargedOf(sandbox, done.account) + package->gold;
    p.vip = std::min(shop.recharged[done.account] / ShopState::RECHARGE_PER_LEVEL, ShopState::VIP_LEVELS);
    if (package->isCard == 1) shop.monthCard[done.account] += 30;
    if (package->isCard == 2) shop.yearCard[done.account] += 365;
    if (package->isCard == 3) shop.lifeCard[done.account] = 1;
    // The first recharge brings the gifts its board shows.
    if (!shop.firstRechargeDone[done.account] && session.account == done.account) {
        for (const ShopReward& r : shop.firstRecharge) changes.items(r.code, r.num);
    }
    shop.firstRechargeDone[done.account] = true;
    changes.topBar();
    changes.push();
    pushRechargeDots(sandbox, session);
    session.push(wire::VALUEADD, wire::CMD_FIRST_CHARGE_POINT, FieldWriter().flag(true));
    session.push(wire::ACTION, wire::CMD_ACTION_VIEW_VIP_UPDATE,
                 FieldWriter().i32(p.vip).i32(p.vip * 2).i32(p.vip + 3).i32(p.vip * 2 + 10));
    sendRechargeList(sandbox, session, true);
    if (done.ios) {
        session.push(wire::CHARGE, wire::C_APPLE_CHARGE, FieldWriter().text(orderId));
    } else {
        removeWaitPanel(session);
    }
}
}  // namespace

bool handleChargeModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    switch (command) {
        case wire::C_CHARGE:
        case wire::C_APPLE_GETORDER:
            answerOrder(sandbox, session, command, readStrings(in));
            return true;
        // The purchase check no screen sends: the order id comes back, as after a purchase on that road.
        case wire::C_APPLE_CHARGE: {
            const std::vector<std::string> strings = readStrings(in);
            session.send(wire::CHARGE, command, FieldWriter().text(strings.empty() ? "" : strings.front()));
            return true;
        }
        case wire::C_ANDROID_CHARGE: {
            const std::string level = in.text();
            in.end();
            sandbox.shop.orderChecks.push_back(level);
            // The desktop kit reports "paid:" and the order id.
            const std::string paid = "paid:";
            if (level.rfind(paid, 0) == 0) {
                credit(sandbox, session, level.substr(paid.size()));
            } else {
                removeWaitPanel(session);
            }
            return true;
        }
        default:
            return false;
    }
}

bool handleHChargeModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    if (command != wire::CHAL_CHARGE) return false;
    readStrings(in);
    session.send(wire::HCHARGE, wire::CHAL_CHARGE, FieldWriter().text("LH" + std::to_string(sandbox.shop.nextOrder++)));
    return true;
}

}  // namespace sandbox
