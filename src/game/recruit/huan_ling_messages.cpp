/*
 * Translates between the byte stream and the recruitment records. Nothing in the stream names a
 * field, so the order of the reads is the format: one read added, dropped or moved shifts all that
 * follow. Lists start with a count, and flags inside an entry decide whether further fields
 * follow.
 */
#include "game/recruit/huan_ling_messages.h"

#include "framework/net/command_config.h"

namespace {
// Sizes in bytes for the smallest possible entry; TEXT is the length in front of a text, all that
// an empty one takes.
constexpr size_t INT = 4, SHORT = 2, BYTE = 1, BOOL = 1, TEXT = 2;
}  // namespace

void readSupplyView(GBytesArray& in, SupplyRecord& record) {
    // Braced initializers are evaluated from left to right, so these fields are read in the order
    // written. The caller's record changes only after the last one.
    SupplyRecord r{.init = 2,
                   .canCounts = in.readInt(),
                   .limitDay = in.readInt(),
                   .cdTime = in.readUTF(),
                   .ItemnumN = in.readInt(),
                   .spendNumN = in.readInt(),
                   .delayTime = in.readUTF(),
                   .needDiamon = in.readInt(),
                   .Itemnum = in.readInt(),
                   .spendNum = in.readInt(),
                   .isFirstCharge = in.readBoolean(),
                   .delayTimeX = in.readUTF(),
                   .needDiamonX = in.readInt(),
                   .ItemnumX = in.readInt(),
                   .spendNumX = in.readInt(),
                   .isFirstChargeX = in.readBoolean()};
    record = std::move(r);
}

SummonResult readSummonResult(GBytesArray& in) {
    SummonResult result;
    // The smallest entry is 2 + 2 + 1 + 8 + 1 = 14 bytes, with an empty name and no hero.
    result.reward.resize(in.readCountInt(SHORT + TEXT + BYTE + 2 * INT + BOOL));
    result.size = static_cast<int32_t>(result.reward.size());
    for (SummonReward& r : result.reward) {
        r.reward = {.imageID = in.readShort(),
                    .name = in.readUTF(),
                    .quality = in.readByte(),
                    .code = in.readInt(),
                    .num = in.readInt()};
        r.isHero = in.readBoolean();
        // Only a hero carries these 4 + 1 + 4 = 9 further bytes; for items the fields keep their
        // defaults.
        if (r.isHero) {
            r.figure = in.readInt();
            r.isPackExist = in.readBoolean();
            r.starLv = in.readInt();
        }
    }
    return result;
}

GoodsList readGoodsList(GBytesArray& in) {
    GoodsList list;
    list.Goods.resize(in.readCountInt(INT + BOOL));
    list.size = static_cast<int32_t>(list.Goods.size());
    for (SerumGoods& g : list.Goods) {
        g.pos = in.readInt();
        g.yesData = in.readBoolean();
        // An empty position ends after its 5 bytes, INT + BOOL, so reading on would consume the
        // next entry.
        if (!g.yesData) continue;
        g.num = in.readInt();
        g.price = in.readInt();
        g.showRecommend = in.readBoolean();
        g.isGetAward = in.readBoolean();
        g.imageID = in.readShort();
        g.name = in.readUTF();
        g.Quality = in.readByte();
        g.code = in.readInt();
    }
    list.playerCrystal = in.readInt();
    list.refreshNeedMoney = in.readInt();
    list.countDown = in.readUTF();
    return list;
}

GoodsBought readGoodsBought(GBytesArray& in) {
    return {.pos = in.readInt(), .playerCrystal = in.readInt()};
}

void writeSummon(GBytesArray& out, int32_t supply) {
    out.writeShort(CommandConfig::C_ITEM_TRAVEL);
    out.writeInt(supply);
}

void writeExchangeBuy(GBytesArray& out, int32_t pos) {
    out.writeShort(CommandConfig::C_CRYSTAL_BUY);
    out.writeInt(pos);
}
