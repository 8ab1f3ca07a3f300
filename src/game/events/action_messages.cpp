/*
 * Decodes the action module's replies from a byte stream into plain records and encodes its
 * requests. The stream carries no field names, so the order and width of the reads are the format:
 * one read moved, added or dropped shifts what follows. Lists start with a count, an int or a byte
 * depending on the message. The least size of one entry is passed along when a count is read, so
 * these sums have to follow any change to an entry's fields.
 */
#include "game/events/action_messages.h"

#include "framework/net/command_config.h"
#include "game/campaign/fight_result_messages.h"
#include "game/items/pack_messages.h"

namespace {
// Short icon, text, byte, int, int.
constexpr size_t REWARD_BYTES = 2 + 2 + 1 + 4 + 4;

// The caller reads the count, since some messages send it as an int and others as a byte.
std::vector<RewardEntry> readRewards(GBytesArray& in, size_t count) {
    std::vector<RewardEntry> list(count);
    for (RewardEntry& reward : list) reward = readRewardEntry(in);
    return list;
}
}  // namespace

VipPage readVipPage(GBytesArray& in) {
    VipPage page;
    page.getChargeVcoin = in.readInt();
    page.vipLevel = in.readInt();
    page.getVip_money = in.readInt();
    page.nextLevel = in.readInt();
    // A level takes at least 16 bytes: two ints, the two-byte length of an empty text, the int
    // count of its rewards and two booleans.
    page.vip.resize(in.readCountInt(4 + 4 + 2 + 4 + 1 + 1));
    for (VipLevelEntry& e : page.vip) {
        e.getId = in.readInt();
        e.lev = in.readInt();
        e.description = in.readUTF();
        const size_t awardSize = in.readCountInt(REWARD_BYTES);
        e.arr = readRewards(in, awardSize);
        e.lingQu = in.readBoolean();
        e.ling = in.readBoolean();
    }
    return page;
}

VipUpdate readVipUpdate(GBytesArray& in) {
    // A braced list is evaluated from left to right, so the four ints are read in the order
    // written; as plain function arguments their order would be unspecified.
    return {.vipLevel = in.readInt(), .vipNum = in.readInt(), .vipCounts = in.readInt(), .wipeOutMaxNum = in.readInt()};
}

std::vector<ActionEntry> readActionList(GBytesArray& in) {
    std::vector<ActionEntry> list(in.readCountInt(4 + 2 + 2 + 4 + 4));
    for (ActionEntry& e : list) {
        e.id = in.readInt();
        e.name = in.readUTF();
        e.desp = in.readUTF();
        e.toType = in.readInt();
        e.awards.resize(in.readCountInt(REWARD_BYTES));
        for (ActionAward& a : e.awards) {
            const RewardEntry r = readRewardEntry(in);
            a = {.imageID = r.imageID, .itemName = r.name, .quality = r.quality, .code = r.code, .count = r.num};
        }
    }
    return list;
}

SignInList readSignInList(GBytesArray& in) {
    SignInList s;
    s.pic = in.readInt();
    s.isGet = in.readBoolean();
    s.Miao = in.readUTF();
    s.arr.resize(in.readCountInt(4 + 4 + 4));
    for (SignInDay& d : s.arr) {
        d.code = in.readInt();
        d.PicArr.resize(in.readCountInt(REWARD_BYTES));
        for (SignInReward& p : d.PicArr) {
            const RewardEntry r = readRewardEntry(in);
            p = {.imageID = r.imageID, .name = r.name, .Quality = r.quality, .code = r.code, .num = r.num};
        }
        d.day = in.readInt();
    }
    return s;
}

ActivityList readActivityList(GBytesArray& in) {
    ActivityList list;
    list.isDouble = in.readBoolean();
    list.action.resize(in.readCountInt(4 + 2 + 2 + 4 + 4));
    // The size repeats the list's length and is not a separate value in the message.
    list.size = static_cast<int32_t>(list.action.size());
    for (ActivityEntry& a : list.action) {
        a.id = in.readInt();
        a.name = in.readUTF();
        a.descrip = in.readUTF();
        a.canFightNum = in.readInt();
        a.maxFightNum = in.readInt();
    }
    const size_t bossSize = in.readCountByte(2);
    list.boss.resize(bossSize);
    for (std::string& openTime : list.boss) openTime = in.readUTF();
    return list;
}

DifficultyList readDifficultyList(GBytesArray& in) {
    DifficultyList list;
    list.point.resize(in.readCountByte(4 + 4 + 1));
    list.size = static_cast<int32_t>(list.point.size());
    for (DifficultyEntry& d : list.point) {
        d.id = in.readInt();
        d.fightID = in.readInt();
        d.isOpen = in.readBoolean();
    }
    // Here maxFightNum comes before canFightNum, the reverse of an entry in readActivityList.
    list.maxFightNum = in.readInt();
    list.canFightNum = in.readInt();
    list.ActionName = in.readUTF();
    list.id = in.readInt();
    return list;
}

ActivityStageHead readActivityStageHead(GBytesArray& in) {
    return {.id = in.readInt(), .pointID = in.readInt(), .stageID = in.readInt()};
}

StageFightSetup readActivityFightSetup(GBytesArray& in) {
    return readStageFightSetup(in, /*withTalks=*/false);
}

OnlineAward readOnlineAward(GBytesArray& in) {
    OnlineAward award;
    award.isGetAward = in.readBoolean();
    // The text is part of the message only when the flag is set; otherwise awardTime stays empty
    // and nothing more is read.
    if (award.isGetAward) award.awardTime = in.readUTF();
    return award;
}

TipOpen readTipOpen(GBytesArray& in) {
    TipOpen tip;
    tip.kind = in.readInt();
    // For other kinds value stays unset, which a handler can tell apart from false.
    if (tip.kind == TipOpen::NORMAL_DUNGEON || tip.kind == TipOpen::DARD_DUNGEON || tip.kind == TipOpen::CHARGE) {
        tip.value = in.readBoolean();
    }
    return tip;
}

namespace {
// Both fund replies begin with these fields, so they are read in one place; size, RewardS and
// getVcoin are left to the callers.
FundPage readFundHead(GBytesArray& in) {
    FundPage page;
    page.vip = in.readInt();
    page.CDiamond = in.readInt();
    page.buyNum = in.readInt();
    page.isBuy = in.readBoolean();
    return page;
}
}  // namespace

FundPage readFundPage(GBytesArray& in) {
    FundPage page = readFundHead(in);
    page.RewardS.resize(in.readCountInt(4 + 4 + 4 + 1 + 1));
    page.size = static_cast<int32_t>(page.RewardS.size());
    for (FundReward& r : page.RewardS) {
        r.id = in.readInt();
        r.lev = in.readInt();
        r.Vcoin = in.readInt();
        r.isGet = in.readBoolean();
        r.isCanGet = in.readBoolean();
        // This needs isGet and Vcoin already read. With rewards of 100 claimed, 200 unclaimed and
        // 300 claimed, the sum is 400.
        if (r.isGet) page.getVcoin += r.Vcoin;
    }
    return page;
}

// Differs from readFundPage in that a reward carries a byte-counted item list in place of Vcoin,
// so Vcoin and getVcoin stay 0.
FundPage readServerFundPage(GBytesArray& in) {
    FundPage page = readFundHead(in);
    page.RewardS.resize(in.readCountInt(4 + 4 + 1 + 1 + 1));
    page.size = static_cast<int32_t>(page.RewardS.size());
    for (FundReward& r : page.RewardS) {
        r.id = in.readInt();
        r.lev = in.readInt();
        r.Items = readRewards(in, in.readCountByte(REWARD_BYTES));
        r.isGet = in.readBoolean();
        r.isCanGet = in.readBoolean();
    }
    return page;
}

ChargeGiftList readChargeGifts(GBytesArray& in) {
    ChargeGiftList list;
    // A gift takes at least 11 bytes: two ints, a byte count and two booleans, with the items
    // ahead of the flags.
    list.RewardS.resize(in.readCountInt(4 + 4 + 1 + 1 + 1));
    list.size = static_cast<int32_t>(list.RewardS.size());
    for (ChargeGift& g : list.RewardS) {
        g.id = in.readInt();
        g.money = in.readInt();
        g.Items = readRewards(in, in.readCountByte(REWARD_BYTES));
        g.isGet = in.readBoolean();
        g.isCanGet = in.readBoolean();
    }
    return list;
}

// The command goes first as a short; the overloads below add one or two ints in the order given.
void writeActionRequest(GBytesArray& out, int32_t command) {
    out.writeShort(command);
}

void writeActionRequest(GBytesArray& out, int32_t command, int32_t first) {
    out.writeShort(command);
    out.writeInt(first);
}

void writeActionRequest(GBytesArray& out, int32_t command, int32_t first, int32_t second) {
    out.writeShort(command);
    out.writeInt(first);
    out.writeInt(second);
}

// Result and grade are sent as single bytes, so their values must fit in one. The attack records
// sit between them and the two closing ints.
void writeActionFightAward(GBytesArray& out, int32_t id, int32_t pointID, int32_t result, int32_t grade,
                           const std::vector<AttackRecord>& records, int32_t lifeLost, int32_t duration) {
    out.writeShort(CommandConfig::CMD_ACTION_FIGHT_AWARD);
    out.writeInt(id);
    out.writeInt(pointID);
    out.writeByte(result);
    out.writeByte(grade);
    writeAttackRecords(out, records);
    out.writeInt(lifeLost);
    out.writeInt(duration);
}
