// Module 10: the VIP page and update that follow every post-login state, gift codes and the online reward.
#include <algorithm>

#include "sandbox/modules.h"

namespace sandbox {

namespace {
// The VIP levels the sample server offers, with the recharge that reaches each.
constexpr int kVipLevels = 5;
constexpr int kRechargePerLevel = 100;
}  // namespace

void pushGameSettings(Sandbox& sandbox, Session& session) {
    const PlayerState& p = sandbox.account(session.account).player;
    session.push(wire::ACHIEVE, wire::CMD_VIEW_GAMESET,
                 FieldWriter().i32(p.music ? 1 : 0).i32(p.effects ? 1 : 0).i32(p.chat ? 1 : 0));
}

bool handleActionModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    PlayerState& p = sandbox.account(session.account).player;
    switch (command) {
        case wire::CMD_ACTION_VIEW_VIP: {
            in.end();
            FieldWriter w;
            const int next = std::min(p.vip + 1, kVipLevels);
            w.i32(p.vip * kRechargePerLevel).i32(p.vip).i32(next * kRechargePerLevel).i32(next);
            w.i32(kVipLevels);
            for (int level = 1; level <= kVipLevels; ++level) {
                w.i32(level).i32(level).text("每日扫荡次数+" + std::to_string(level) + "$体力购买次数+1");
                w.i32(1).i16(124).text("钻石").i8(5).i32(0).i32(level * 50);
                w.flag(level <= p.vip).flag(level < p.vip);
            }
            session.send(wire::ACTION, wire::CMD_ACTION_VIEW_VIP, w);
            return true;
        }
        case wire::CMD_ACTION_VIEW_VIP_UPDATE:
            in.end();
            session.send(wire::ACTION, wire::CMD_ACTION_VIEW_VIP_UPDATE,
                         FieldWriter().i32(p.vip).i32(p.vip * 2).i32(p.vip + 3).i32(p.vip * 2 + 10));
            return true;
        case wire::CMD_ACTION_GET_CODE: {
            const std::string code = in.text();
            in.end();
            // The client reads nothing under this command; a good code shows up as a reward toast.
            if (p.giftCodes.erase(code) > 0) {
                session.send(wire::PACK, wire::CMD_MUCH_AWARD_NAME_NUM, FieldWriter().i32(1).text("钻石").i32(100));
                p.gold += 100;
            }
            removeWaitPanel(session);
            return true;
        }
        case wire::CMD_ACTION_GET_ONLINE_AWARD:
            in.end();
            removeWaitPanel(session);
            return true;
        default:
            return false;
    }
}

}  // namespace sandbox
