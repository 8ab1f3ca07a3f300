// Modules 10 and 14, the promotions panel: the daily first recharge (14), the fund, its welfare and the cumulative
// recharge gifts (10), with the dots that every change pushes.
#include <algorithm>
#include <map>

#include "sandbox/changes.h"
#include "sandbox/modules.h"

namespace sandbox {

namespace {
// The shop's diamond picture.
EventReward diamonds(int32_t n) {
    return {.icon = 130, .name = "钻石", .quality = 4, .code = 0, .num = n};
}

// Each fund row gives an id, the player level that opens it and the diamonds it pays: row 3 pays
// 1000 at level 30. The rows add up to 5000, so the tenfold return holds only for a price of 500,
// which is not set here: vip, price and buyers keep the values a new FundOffer starts with.
FundOffer sampleOffer() {
    FundOffer o;
    // Ten times the price in all.
    o.rows = {{1, 10, 500}, {2, 20, 800}, {3, 30, 1000}, {4, 40, 1200}, {5, 50, 1500}};
    // Each welfare row gives an id, the number of fund buyers that opens it and its rewards; row
    // 11 opens at 100 buyers. Claims are remembered by id alone, so ids must stay unique within a
    // list.
    o.welfare = {{11, 100, {ticketReward(5), coinReward(5000)}},
                 {12, 500, {potionReward(5), ticketReward(10)}},
                 {13, 1000, {giftReward(1), potionReward(10), diamonds(100)}},
                 {14, 2000, {giftReward(2), diamonds(200)}},
                 {15, 5000, {diamonds(500)}}};
    // Here the second number is the recharge in yuan that opens the gift, so gift 22 needs 30 in
    // all.
    o.gifts = {{21, 6, {ticketReward(10), diamonds(60)}}, {22, 30, {potionReward(5), diamonds(150)}},
               {23, 98, {giftReward(1), diamonds(300)}},  {24, 198, {giftReward(2), diamonds(600)}},
               {25, 328, {giftReward(3), diamonds(999)}}, {26, 648, {giftReward(5), diamonds(2000)}}};
    o.dayRewards = {diamonds(50), potionReward(2), ticketReward(5)};
    o.cardRewards = {diamonds(100), giftReward(1)};
    return o;
}

// The lookup by [] adds a zero entry for an account without one, which is why the sandbox cannot
// be const here or in the callers.
bool hasLifetimeCard(Sandbox& sandbox, const std::string& account) {
    return sandbox.shop.lifeCard[account] > 0;
}

// The recharge total counts ten to a yuan, and the division drops the rest: a total of 59 gives 5
// yuan and leaves the 6 yuan gift closed, while 60 opens it.
int32_t rechargedYuan(Sandbox& sandbox, const std::string& account) {
    return rechargedOf(sandbox, account) / 10;
}

// The list, the claim and the dot all ask this one test, so a row shown as claimable is one that
// the claim accepts. A claimed row is closed, whatever the level.
bool fundRowOpen(const PlayerState& p, const PromotionsState& s, const FundRowState& r) {
    return s.fundBought && p.level >= r.lev && !s.fundClaimed.contains(r.id);
}
// The buyers of all accounts count, and the account itself need not have bought the fund.
bool welfareRowOpen(const PromotionsState& s, const WelfareRowState& r) {
    return fundOffer().buyers >= r.buyers && !s.welfareClaimed.contains(r.id);
}
bool giftOpen(Sandbox& sandbox, const std::string& account, const PromotionsState& s, const ChargeGiftState& g) {
    return rechargedYuan(sandbox, account) >= g.yuan && !s.giftsClaimed.contains(g.id);
}

void sendDaily(Sandbox& sandbox, Session& session) {
    const FundOffer& o = fundOffer();
    const PromotionsState& s = promotionsState(session.account);
    const bool card = hasLifetimeCard(sandbox, session.account);
    FieldWriter w;
    w.i8(static_cast<int32_t>(o.dayRewards.size()));
    for (const EventReward& r : o.dayRewards) writeEventReward(w, r);
    // The two flags are claimed and claimable, and they are never both set. With no recharge today
    // both are off.
    w.flag(s.dayClaimed).flag(s.rechargedToday && !s.dayClaimed);
    w.i8(static_cast<int32_t>(o.cardRewards.size()));
    for (const EventReward& r : o.cardRewards) writeEventReward(w, r);
    // The card's reward needs the card as well as a recharge today. The third flag tells whether
    // the account holds the card, so the client can tell a missing card from a missing recharge.
    w.flag(s.cardClaimed).flag(card && s.rechargedToday && !s.cardClaimed).flag(card);
    session.send(wire::VALUEADD, wire::CMD_VIEW_EVERYDAY_CHARGE_AWARD, w);
}

// Both fund views start with these same four fields, so a change here changes the two messages
// together.
void writeFundHead(FieldWriter& w, const PromotionsState& s) {
    const FundOffer& o = fundOffer();
    w.i32(o.vip).i32(o.price).i32(o.buyers).flag(s.fundBought);
}

void sendFund(Session& session, const PlayerState& p) {
    const FundOffer& o = fundOffer();
    const PromotionsState& s = promotionsState(session.account);
    FieldWriter w;
    writeFundHead(w, s);
    w.i32(static_cast<int32_t>(o.rows.size()));
    for (const FundRowState& r : o.rows) {
        w.i32(r.id).i32(r.lev).i32(r.vcoin).flag(s.fundClaimed.contains(r.id)).flag(fundRowOpen(p, s, r));
    }
    session.send(wire::ACTION, wire::CMD_ACTION_VIEW_FUNDS, w);
}

void sendWelfare(Session& session) {
    const FundOffer& o = fundOffer();
    const PromotionsState& s = promotionsState(session.account);
    FieldWriter w;
    writeFundHead(w, s);
    w.i32(static_cast<int32_t>(o.welfare.size()));
    for (const WelfareRowState& r : o.welfare) {
        w.i32(r.id).i32(r.buyers).i8(static_cast<int32_t>(r.items.size()));
        for (const EventReward& item : r.items) writeEventReward(w, item);
        w.flag(s.welfareClaimed.contains(r.id)).flag(welfareRowOpen(s, r));
    }
    session.send(wire::ACTION, wire::CMD_ACTION_VIEW_SERVER_FUNDS, w);
}

void sendGifts(Sandbox& sandbox, Session& session) {
    const FundOffer& o = fundOffer();
    const PromotionsState& s = promotionsState(session.account);
    FieldWriter w;
    w.i32(static_cast<int32_t>(o.gifts.size()));
    for (const ChargeGiftState& g : o.gifts) {
        w.i32(g.id).i32(g.yuan).i8(static_cast<int32_t>(g.items.size()));
        for (const EventReward& item : g.items) writeEventReward(w, item);
        w.flag(s.giftsClaimed.contains(g.id)).flag(giftOpen(sandbox, session.account, s, g));
    }
    session.send(wire::ACTION, wire::CMD_ACTION_VIEW_CHARGE_GIFT, w);
}

bool claimDaily(Sandbox& sandbox, Session& session, bool card) {
    PromotionsState& s = promotionsState(session.account);
    // A reference, so that setting it below marks the right one of two independent claims: a card
    // holder can take both rewards on the same day.
    bool& claimed = card ? s.cardClaimed : s.dayClaimed;
    const bool open = s.rechargedToday && !claimed && (!card || hasLifetimeCard(sandbox, session.account));
    if (!open) {
        refuseAction(sandbox, session, card ? "今日尚不能领取终身卡奖励" : "今日尚未充值");
        return false;
    }
    // Marked before the dot is worked out at the end, since promotionDots reads these flags;
    // marked later, the dot would still show the reward just taken.
    claimed = true;
    Changes changes(sandbox, session);
    grantRewards(changes, card ? fundOffer().cardRewards : fundOffer().dayRewards);
    session.send(wire::VALUEADD, card ? wire::CMD_GET_HIGH_CHARGE_AWARD : wire::CMD_GET_DAY_CHARGE_AWARD);
    changes.push();
    session.push(wire::VALUEADD, wire::CMD_TIP_EVERYDAY_CHARGE,
                 FieldWriter().flag(promotionDots(sandbox, session.account).daily));
    return true;
}
}  // namespace

// One offer for the whole process, built at the first call and shared by every account. Callers
// get it by reference, and buying the fund changes its buyer count for all.
FundOffer& fundOffer() {
    static FundOffer offer = sampleOffer();
    return offer;
}

// A std::map keeps its elements in place when others are added, so a PromotionsState reference
// held by a handler stays valid while other accounts get their entries.
std::map<std::string, PromotionsState>& promotionsStates() {
    static std::map<std::string, PromotionsState> states;
    return states;
}

// The state is made at an account's first use, so callers never have to test for a missing one.
// The starting values apply only then; later calls return the entry as it was left.
PromotionsState& promotionsState(const std::string& account) {
    auto& states = promotionsStates();
    auto it = states.find(account);
    if (it == states.end()) {
        PromotionsState s;
        // The veteran recharged today already.
        s.rechargedToday = account == "veteran";
        it = states.emplace(account, s).first;
    }
    return it->second;
}

bool rechargeGiftsOffered() {
    return !fundOffer().gifts.empty();
}

PromotionDots promotionDots(Sandbox& sandbox, const std::string& account) {
    const FundOffer& o = fundOffer();
    const PromotionsState& s = promotionsState(account);
    const PlayerState& p = sandbox.account(account).player;
    const bool card = hasLifetimeCard(sandbox, account);
    PromotionDots dots;
    // Stays on while either reward can be taken. After the day's reward is claimed, a card holder
    // still sees it until the card's reward is claimed too; without a recharge today it is off
    // even with the card.
    dots.daily = s.rechargedToday && (!s.dayClaimed || (card && !s.cardClaimed));
    dots.fund = std::any_of(o.rows.begin(), o.rows.end(), [&](const FundRowState& r) { return fundRowOpen(p, s, r); });
    dots.welfare =
        std::any_of(o.welfare.begin(), o.welfare.end(), [&](const WelfareRowState& r) { return welfareRowOpen(s, r); });
    dots.gifts = std::any_of(o.gifts.begin(), o.gifts.end(),
                             [&](const ChargeGiftState& g) { return giftOpen(sandbox, account, s, g); });
    return dots;
}

// The flag must be set first, because the daily dot depends on it. The gift dot reads the recharge
// total as it stands, so the new recharge has to be in that total before this call.
void pushRechargeDots(Sandbox& sandbox, Session& session) {
    promotionsState(session.account).rechargedToday = true;
    const PromotionDots dots = promotionDots(sandbox, session.account);
    session.push(wire::VALUEADD, wire::CMD_TIP_EVERYDAY_CHARGE, FieldWriter().flag(dots.daily));
    session.push(wire::ACTION, wire::CMD_ACTION_TIP_CHARGE_GIFT, FieldWriter().flag(dots.gifts));
}

bool handleEverydayCharge(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    switch (command) {
        case wire::CMD_VIEW_EVERYDAY_CHARGE_AWARD:
            in.end();
            sendDaily(sandbox, session);
            return true;
        case wire::CMD_GET_DAY_CHARGE_AWARD:
        case wire::CMD_GET_HIGH_CHARGE_AWARD:
            in.end();
            // The two claim commands differ only in this argument. The result is not needed, as a
            // refusal has already been sent to the client.
            claimDaily(sandbox, session, command == wire::CMD_GET_HIGH_CHARGE_AWARD);
            return true;
        default:
            return false;
    }
}

bool handlePromotions(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    PlayerState& p = sandbox.account(session.account).player;
    PromotionsState& s = promotionsState(session.account);
    FundOffer& o = fundOffer();
    switch (command) {
        case wire::CMD_ACTION_VIEW_FUNDS:
            in.end();
            sendFund(session, p);
            return true;
        case wire::CMD_ACTION_VIEW_SERVER_FUNDS:
            in.end();
            sendWelfare(session);
            return true;
        case wire::CMD_ACTION_BUY_FUNDS: {
            in.end();
            // The price is checked against p.gold, which the refusal calls diamonds. When several
            // conditions fail, the message names the first in this order: already bought, VIP
            // level, diamonds.
            if (s.fundBought || p.vip < o.vip || p.gold < o.price) {
                refuseAction(sandbox, session,
                             s.fundBought    ? "已购买全民基金"
                             : p.vip < o.vip ? "VIP等级不足"
                                             : "钻石不足");
                return true;
            }
            s.fundBought = true;
            // The buyer counts too: the purchase that takes the count from 99 to 100 opens welfare
            // row 11 at once.
            ++o.buyers;
            Changes changes(sandbox, session);
            changes.charge({.diamonds = o.price});
            changes.push();
            session.send(wire::ACTION, wire::CMD_ACTION_BUY_FUNDS);
            // Read after the purchase, which can open rows straight away: a buyer at level 30 can
            // claim rows 1 to 3, so the fund dot comes on.
            const PromotionDots dots = promotionDots(sandbox, session.account);
            session.push(wire::ACTION, wire::CMD_ACTION_TIP_FUNDS, FieldWriter().flag(dots.fund));
            session.push(wire::ACTION, wire::CMD_ACTION_TIP_SERVER_FUNDS, FieldWriter().flag(dots.welfare));
            return true;
        }
        case wire::CMD_ACTION_GET_FUNDS_AWARD:
        case wire::CMD_ACTION_GET_SERVER_FUNDS_AWARD: {
            const int32_t id = in.i32();
            in.end();
            // Fund and welfare claims share the request, the answer and the refusal; the command
            // decides which list the id is looked up in.
            const bool fund = command == wire::CMD_ACTION_GET_FUNDS_AWARD;
            bool paid = false;
            Changes changes(sandbox, session);
            if (fund) {
                for (const FundRowState& r : o.rows) {
                    if (r.id != id || !fundRowOpen(p, s, r)) continue;
                    // Recording the id closes the row, so a repeated request finds nothing open
                    // and ends in the refusal below.
                    s.fundClaimed.insert(id);
                    changes.diamonds(r.vcoin);
                    paid = true;
                }
            } else {
                for (const WelfareRowState& r : o.welfare) {
                    if (r.id != id || !welfareRowOpen(s, r)) continue;
                    s.welfareClaimed.insert(id);
                    grantRewards(changes, r.items);
                    paid = true;
                }
            }
            // An unknown id, a condition not met and a row already claimed all end here, with
            // nothing granted and no changes pushed.
            if (!paid) {
                refuseAction(sandbox, session, "条件未达成");
                return true;
            }
            session.send(wire::ACTION, command, FieldWriter().i32(id));
            changes.push();
            const PromotionDots dots = promotionDots(sandbox, session.account);
            session.push(wire::ACTION, fund ? wire::CMD_ACTION_TIP_FUNDS : wire::CMD_ACTION_TIP_SERVER_FUNDS,
                         FieldWriter().flag(fund ? dots.fund : dots.welfare));
            return true;
        }
        case wire::CMD_ACTION_VIEW_CHARGE_GIFT:
            in.end();
            sendGifts(sandbox, session);
            return true;
        case wire::CMD_ACTION_GET_CHARGE_GIFT: {
            const int32_t id = in.i32();
            in.end();
            auto it =
                std::find_if(o.gifts.begin(), o.gifts.end(), [&](const ChargeGiftState& g) { return g.id == id; });
            // The end test must come first, as an unknown id leaves nothing for giftOpen to read.
            if (it == o.gifts.end() || !giftOpen(sandbox, session.account, s, *it)) {
                refuseAction(sandbox, session, "累计充值未达到");
                return true;
            }
            s.giftsClaimed.insert(id);
            Changes changes(sandbox, session);
            grantRewards(changes, it->items);
            session.send(wire::ACTION, command, FieldWriter().i32(id));
            changes.push();
            // Worked out again after the claim, so the dot goes off only when no other gift is
            // open. With 30 yuan recharged, claiming gift 21 leaves it on for gift 22.
            session.push(wire::ACTION, wire::CMD_ACTION_TIP_CHARGE_GIFT,
                         FieldWriter().flag(promotionDots(sandbox, session.account).gifts));
            return true;
        }
        default:
            return false;
    }
}

}  // namespace sandbox
