#include "game/events/action_messages.h"

#include "game/items/pack_messages.h"

VipPage readVipPage(GBytesArray& in) {
    VipPage page;
    page.getChargeVcoin = in.readInt();
    page.vipLevel = in.readInt();
    page.getVip_money = in.readInt();
    page.nextLevel = in.readInt();
    page.vip.resize(in.readCountInt(4 + 4 + 2 + 4 + 1 + 1));
    for (VipLevelEntry& e : page.vip) {
        e.getId = in.readInt();
        e.lev = in.readInt();
        e.description = in.readUTF();
        e.arr.resize(in.readCountInt(2 + 2 + 1 + 4 + 4));
        for (RewardEntry& reward : e.arr) reward = readRewardEntry(in);
        e.lingQu = in.readBoolean();
        e.ling = in.readBoolean();
    }
    return page;
}

VipUpdate readVipUpdate(GBytesArray& in) {
    return {.vipLevel = in.readInt(), .vipNum = in.readInt(), .vipCounts = in.readInt(), .wipeOutMaxNum = in.readInt()};
}

void writeActionRequest(GBytesArray& out, int32_t command) {
    out.writeShort(command);
}
