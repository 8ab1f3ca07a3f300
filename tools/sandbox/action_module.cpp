// Module 10: the VIP page and update that follow every post-login state, gift codes and the online reward.
#include <algorithm>

#include "sandbox/changes.h"
#include "sandbox/modules.h"

namespace sandbox {

// A reached gift that is not claimed yet.
bool vipGiftWaiting(Sandbox& sandbox, const std::string& account, int32_t vip) {
    const std::set<int32_t>& claimed = sandbox.shop.claimedVipGifts[account];
    for (int level = 0; level <= vip; ++level) {
        if (!claimed.contains(level + 1)) return true;
    }
    return false;
}

int32_t rechargedOf(Sandbox& sandbox, const std::string& account) {
    auto it = sandbox.shop.recharged.find(account);
    return it != sandbox.shop.recharged.end() ? it->second
                                              : sandbox.account(account).player.vip * ShopState::RECHARGE_PER_LEVEL;
}

void pushGameSettings(Sandbox& sandbox, Session& session) {
    const PlayerState& p = sandbox.account(session.account).player;
    session.push(wire::ACHIEVE, wire::CMD_VIEW_GAMESET,
                 FieldWriter().i32(p.music ? 1 : 0).i32(p.effects ? 1 : 0).i32(p.chat ? 1 : 0));
}

namespace {
// A VIP level's gift, as its list shows it and its claim gives it.
std::vector<EventReward> vipGift(int level) {
    return {potionReward(level + 1), giftReward(1)};
}
}  // namespace

bool handleActionModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    PlayerState& p = sandbox.account(session.account).player;
    switch (command) {
        case wire::CMD_ACTION_VIEW_VIP: {
            in.end();
            FieldWriter w;
            const int next = std::min(p.vip + 1, ShopState::VIP_LEVELS);
            w.i32(rechargedOf(sandbox, session.account)).i32(p.vip).i32(next * ShopState::RECHARGE_PER_LEVEL).i32(next);
            // One entry a level from 0, so that an entry's position is its level; gift ids are level + 1.
            w.i32(ShopState::VIP_LEVELS + 1);
            const std::set<int32_t>& claimed = sandbox.shop.claimedVipGifts[session.account];
            for (int level = 0; level <= ShopState::VIP_LEVELS; ++level) {
                w.i32(level + 1).i32(level);
                w.text(level == 0 ? "每日可购买体力2次$金币黑市每日3次"
                                  : "每日扫荡次数+" + std::to_string(level) + "$体力购买次数+1$金币黑市次数+" +
                                        std::to_string(level));
                const std::vector<EventReward> items = vipGift(level);
                w.i32(static_cast<int32_t>(items.size()));
                for (const EventReward& r : items) writeEventReward(w, r);
                w.flag(level <= p.vip && !claimed.contains(level + 1)).flag(claimed.contains(level + 1));
            }
            session.send(wire::ACTION, wire::CMD_ACTION_VIEW_VIP, w);
            return true;
        }
        case wire::CMD_ACTION_VIEW_VIP_UPDATE:
            in.end();
            session.send(wire::ACTION, wire::CMD_ACTION_VIEW_VIP_UPDATE,
                         FieldWriter().i32(p.vip).i32(p.vip * 2).i32(p.vip + 3).i32(p.vip * 2 + 10));
            return true;
        case wire::CMD_ACTION_GET_VIP_AWARD: {
            const int32_t gift = in.i32();
            in.end();
            // Gift n belongs to level n - 1; an unreached or claimed gift changes nothing.
            const bool given =
                gift >= 1 && gift - 1 <= p.vip && sandbox.shop.claimedVipGifts[session.account].insert(gift).second;
            if (given) {
                Changes changes(sandbox, session);
                grantRewards(changes, vipGift(gift - 1));
                changes.push();
            }
            session.send(wire::ACTION, wire::CMD_ACTION_GET_VIP_AWARD,
                         FieldWriter().i32(gift).flag(vipGiftWaiting(sandbox, session.account, p.vip)));
            return true;
        }
        case wire::CMD_ACTION_GET_CODE: {
            const std::string code = in.text();
            in.end();
            // The client reads nothing under this command; a good code shows up as a reward toast.
            if (p.giftCodes.erase(code) > 0) {
                Changes changes(sandbox, session);
                changes.diamonds(100);
                changes.push();
                session.send(wire::PACK, wire::CMD_MUCH_AWARD_NAME_NUM, FieldWriter().i32(1).text("钻石").i32(100));
            }
            removeWaitPanel(session);
            return true;
        }
        default:
            return handleActionEvents(sandbox, session, command, in);
    }
}

}  // namespace sandbox
