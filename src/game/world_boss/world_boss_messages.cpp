/*
 * Converts world boss messages between wire bytes and plain structs. Readers start behind the
 * command short, which the handler has already taken, while writers put it first. Fields carry no
 * tags, so the order of the calls is the format: moving one read or write shifts the meaning of
 * what follows. Lists start with a count, and the row and item readers are shared between
 * messages.
 */
#include "game/world_boss/world_boss_messages.h"

#include "framework/net/command_config.h"
#include "game/campaign/fight_result_messages.h"

namespace {
// Two texts, four ints, a short and a text, an int: the least a row takes.
constexpr size_t VIEW_ROW_BYTES = 2 + 2 + 4 + 4 + 2 + 2 + 4;
// The ranking adds the VIP level to each row, so the least size grows from 20 to 24 bytes.
constexpr size_t RANK_ROW_BYTES = VIEW_ROW_BYTES + 4;
// code, name, quality, count, icon.
constexpr size_t ITEM_BYTES = 4 + 2 + 1 + 4 + 2;
// A band with an empty name and no items still takes a text length of 2 bytes and an item count of
// 4.
constexpr size_t BAND_BYTES = 2 + 4;

BossHurtRow readRow(GBytesArray& in, bool withVip) {
    BossHurtRow r;
    r.name = in.readUTF();
    r.roleID = in.readUTF();
    r.power = in.readInt();
    r.level = in.readInt();
    r.imageID = in.readShort();
    // The level lies between the image and the damage on the wire, so it has to be read at this
    // point. In rows of the boss view it stays 0.
    if (withVip) r.vipLv = in.readInt();
    r.hurt = in.readUTF();
    r.rank = in.readInt();
    return r;
}

std::vector<BossRewardItem> readItems(GBytesArray& in) {
    const size_t count = in.readCountInt(ITEM_BYTES);
    std::vector<BossRewardItem> items;
    for (size_t i = 0; i < count; ++i) {
        BossRewardItem item;
        item.code = in.readInt();
        item.name = in.readUTF();
        item.quality = in.readByte();
        item.num = in.readInt();
        item.icon = in.readShort();
        items.push_back(std::move(item));
    }
    return items;
}
}  // namespace

BossViewWire readBossView(GBytesArray& in) {
    BossViewWire v;
    v.bossDesp = in.readUTF();
    v.bossID = in.readInt();
    v.curNum = in.readInt();
    v.maxNum = in.readInt();
    v.numCD = in.readInt();
    v.coldTime = in.readInt();
    v.BossName = in.readUTF();
    v.BossIcon = in.readShort();
    v.BossAvaterbr = in.readShort();
    v.BossCurhp = in.readUTF();
    v.BossMaxhp = in.readUTF();
    const size_t size = in.readCountInt(VIEW_ROW_BYTES);
    for (size_t i = 0; i < size; ++i) v.arr.push_back(readRow(in, false));
    // The player's own values follow the rows, so every row must be read in full to reach them.
    v.Myrank = in.readInt();
    v.MyHurt = in.readUTF();
    return v;
}

std::vector<BossHurtRow> readBossRank(GBytesArray& in) {
    const size_t size = in.readCountInt(RANK_ROW_BYTES);
    std::vector<BossHurtRow> rows;
    for (size_t i = 0; i < size; ++i) rows.push_back(readRow(in, true));
    return rows;
}

BossRewardRecord readBossReward(GBytesArray& in) {
    BossRewardRecord r;
    r.info1 = in.readUTF();
    r.info2 = in.readUTF();
    r.KillDataArr = readItems(in);
    // The size fields are not on the wire as separate values; they are taken from the lists once
    // these are read.
    r.Killsize = static_cast<int32_t>(r.KillDataArr.size());
    const size_t bands = in.readCountInt(BAND_BYTES);
    for (size_t i = 0; i < bands; ++i) {
        BossRewardBand band;
        band.nameInfo = in.readUTF();
        // Each band carries its own count and items, so a band with no items is read as an empty
        // list and the next one follows directly.
        band.rewardArr = readItems(in);
        band.rewardSize = static_cast<int32_t>(band.rewardArr.size());
        r.RankDataArr.push_back(std::move(band));
    }
    r.rankSize = static_cast<int32_t>(r.RankDataArr.size());
    return r;
}

BossActiveTip readBossActiveTip(GBytesArray& in) {
    BossActiveTip t;
    t.OpenOrNot = in.readInt();
    t.bossInfo = in.readUTF();
    return t;
}

WorldBossFightSetup readWorldBossFightSetup(GBytesArray& in) {
    return readPveFightSetup(in, /*withDrops=*/false);
}

void writeBossRequest(GBytesArray& out, int32_t command) {
    out.writeShort(command);
}

void writeBossFight(GBytesArray& out, int32_t bossID) {
    out.writeShort(CommandConfig::WORLD_BOSS_FIGHT);
    out.writeInt(bossID);
}

void writeBossFightAward(GBytesArray& out, int32_t bossID, int32_t damage, int32_t result,
                         const std::vector<AttackRecord>& records, int32_t lifeLost, int32_t duration) {
    out.writeShort(CommandConfig::WORLD_BOSS_FIGHT_AWARD);
    out.writeInt(bossID);
    // The result travels as a single byte although the parameter has 32 bits, so its value must
    // fit in one.
    out.writeByte(result);
    out.writeInt(damage);
    // The records must stay between the damage and the life lost.
    writeAttackRecords(out, records);
    out.writeInt(lifeLost);
    out.writeInt(duration);
}
