/*
 * Decodes the shop module's replies and encodes its requests field by field. Each reader takes its
 * values off the stream in the order they stand there, so a read that is moved, dropped or widened
 * shifts the values behind it. Flags and counts read early decide how much is read later. The shop
 * list is filled into a record the caller passes in, so that its entries live on between replies;
 * the other readers return a fresh record.
 */
#include "game/shop/web_shop_messages.h"

#include "framework/net/command_config.h"
#include "game/items/pack_messages.h"
#include "platform/numbers.h"

namespace {
// The fewest bytes one entry can take, handed to the count readers: numbers at full width and each
// string at the two bytes it needs when empty. A reward is a short, a string, a byte and two ints,
// so 13 bytes. A field added to a reader belongs in its sum too.
constexpr size_t REWARD_BYTES = 2 + 2 + 1 + 4 + 4;
constexpr size_t GOODS_BYTES = 4 * 3 + 2 + 2 + 1 + 4 + 2 + 4 * 4;
// Four ints, the limit flag, three ints and two strings: at least 33 bytes, against 39 for one
// goods.
constexpr size_t PACKAGE_BYTES = 4 * 4 + 1 + 4 * 3 + 2 + 2;

GoodsEntry readGoods(GBytesArray& in) {
    GoodsEntry g;
    g.id = in.readInt();
    g.price = in.readInt();
    g.dis = in.readInt();
    g.icon = in.readShort();
    g.name = in.readUTF();
    g.quality = in.readByte();
    g.code = in.readInt();
    g.des = in.readUTF();
    g.type = in.readInt();
    g.num = in.readInt();
    g.total_num = in.readInt();
    g.isRec = in.readInt();
    return g;
}

RechargePackage readPackage(GBytesArray& in) {
    RechargePackage p;
    p.getId = in.readInt();
    p.price = in.readInt();
    p.gold = in.readInt();
    p.extrGold = in.readInt();
    p.isLimit = in.readBoolean();
    p.isShowInfo = in.readInt();
    p.isCard = in.readInt();
    p.pId = in.readInt();
    p.iosPid = in.readUTF();
    p.vostaGoodsName = in.readUTF();
    return p;
}

// The count in front of these rewards is a single byte, while goods, packages and gift contents
// have an int count.
std::vector<RewardEntry> readRewardsByte(GBytesArray& in) {
    std::vector<RewardEntry> list(in.readCountByte(REWARD_BYTES));
    for (RewardEntry& entry : list) entry = readRewardEntry(in);
    return list;
}

// Overwrites the n-th entry when it exists and cuts the list to the new count.
template <class T>
void reuseInto(std::vector<Ref<T>>& list, std::vector<T>& fresh) {
    // Growing leaves null slots, which the loop fills with new entries; shrinking drops the Refs
    // past the new end. Going from 5 entries to 3 overwrites three and lets go of two. A Ref held
    // elsewhere to one of the three shows the new contents.
    list.resize(fresh.size());
    for (size_t i = 0; i < fresh.size(); ++i) {
        if (!list[i]) list[i] = makeRef<T>();
        *list[i] = std::move(fresh[i]);
    }
}
}  // namespace

void readShopList(GBytesArray& in, ShopList& list) {
    const bool charge = in.readBoolean();
    std::vector<ShopAward> award;
    // The reward count and the rewards are on the wire only when the flag is set; otherwise the
    // goods count follows at once.
    if (charge) {
        award.resize(in.readCountByte(REWARD_BYTES));
        for (ShopAward& a : award) {
            a.icon = in.readShort();
            a.name = in.readUTF();
            a.quality = in.readByte();
            a.code = in.readInt();
            a.num = in.readInt();
        }
    }
    std::vector<GoodsEntry> goods(in.readCountInt(GOODS_BYTES));
    for (GoodsEntry& g : goods) g = readGoods(in);

    // From here on the record counts as filled, even when the reply held no goods.
    list.init = false;
    list.charge = charge;
    // Without the rewards the earlier list stays, unshown.
    if (charge) reuseInto(list.award, award);
    reuseInto(list.goods, goods);
}

// Values in braces are evaluated from left to right, so the struct's field order is also the read
// order. The other readers that return a braced list depend on this as well.
ShopBuyResult readShopBuyResult(GBytesArray& in) {
    return {.id = in.readInt(), .num = in.readInt()};
}

EnergyOffer readEnergyOffer(GBytesArray& in) {
    return {.diamon = in.readInt(), .ap = in.readInt(), .buyCount = in.readInt(), .maxCount = in.readInt()};
}

RechargeList readRechargeList(GBytesArray& in) {
    RechargeList r;
    r.getChargeVcoin = in.readInt();
    r.vipLevel = in.readInt();
    r.getVip_money = in.readInt();
    r.nextLevel = in.readInt();
    r.charge = in.readBoolean();
    if (r.charge) r.AllItem = readRewardsByte(in);
    r.monthCard = parseInt64(in.readUTF());
    r.yearCard = parseInt64(in.readUTF());
    r.LifeCard = parseInt64(in.readUTF());
    r.AllData.resize(in.readCountInt(PACKAGE_BYTES));
    for (RechargePackage& p : r.AllData) p = readPackage(in);
    return r;
}

HeroDetail readHeroDetail(GBytesArray& in) {
    HeroDetail h;
    h.name = in.readUTF();
    h.militaryRank_name = in.readUTF();
    h.quality = in.readByte();
    h.fightPower = in.readInt();
    h.resID = in.readShort();
    h.cutBGID = in.readShort();
    h.imageID = in.readShort();
    h.career = in.readShort();
    h.level = in.readShort();
    h.exp = in.readUTF();
    h.maxExp = in.readUTF();
    // Fifteen ints in a row, read through pointers; the order of this list is the wire order.
    for (int32_t* field : {&h.strength, &h.intelligencete, &h.physique, &h.phyAttack, &h.phyDefense, &h.magicAttack,
                           &h.magicDefense, &h.hp, &h.duck, &h.crit, &h.attackRate, &h.phyAttackLost,
                           &h.phyAttackAddPer, &h.magicAttackLost, &h.magicAttackAddPer}) {
        *field = in.readInt();
    }
    h.btnState = in.readBoolean();
    // No count is sent for the skills: both slots are read every time.
    h.skill.resize(2);
    for (HeroDetailSkill& s : h.skill) {
        s.skillID = in.readInt();
        // An empty slot consists of its id alone. Reading on would take the next slot's id for
        // this one's name.
        if (s.skillID <= 0) continue;
        s.name = in.readUTF();
        s.level = in.readInt();
        s.desp = in.readUTF();
        s.imageID = in.readShort();
        s.Type = in.readByte();
    }
    return h;
}

ItemDetailPush readItemDetailPush(GBytesArray& in) {
    return {.gameID = in.readInt(), .code = in.readInt(), .counts = in.readInt()};
}

GiftContents readGiftContents(GBytesArray& in) {
    GiftContents g;
    // A gift entry has the same layout as a reward, so the same 13-byte minimum applies.
    g.LiBao.resize(in.readCountInt(REWARD_BYTES));
    for (GiftPackContent& c : g.LiBao) {
        c.imageID = in.readShort();
        c.name = in.readUTF();
        c.quality = in.readByte();
        c.code = in.readInt();
        c.counts = in.readInt();
    }
    return g;
}

RechargePrompt readRechargePrompt(GBytesArray& in) {
    return {.title = in.readUTF(), .desp = in.readUTF()};
}

GoldExchange readGoldExchange(GBytesArray& in) {
    return {.canCounts = in.readInt(),
            .maxCounts = in.readInt(),
            .needDiamon = in.readInt(),
            .needGold = in.readInt(),
            .vipLv = in.readInt(),
            .minDiamon = in.readInt(),
            .minGold = in.readInt()};
}

TradeResult readTradeResult(GBytesArray& in) {
    TradeResult t{.hasMultiple = true, .multiple = in.readInt()};
    t.needDiamonOnce = in.readInt();
    t.needGoldOnce = in.readInt();
    t.canCounts = in.readInt();
    // The two flags let a caller tell a figure that was sent as 0 from one that was not sent at
    // all.
    t.hasMinFigures = true;
    t.minDiamon = in.readInt();
    t.minGold = in.readInt();
    return t;
}

// Shares the three middle figures with the single trade; both flags stay false because the reply
// ends after them.
TradeResult readTradeAllResult(GBytesArray& in) {
    TradeResult t;
    t.needDiamonOnce = in.readInt();
    t.needGoldOnce = in.readInt();
    t.canCounts = in.readInt();
    return t;
}

DailyRecharge readDailyRecharge(GBytesArray& in) {
    DailyRecharge d;
    d.oneItem = readRewardsByte(in);
    d.oneGet = in.readBoolean();
    d.oneCanGet = in.readBoolean();
    d.twoItem = readRewardsByte(in);
    d.twoGet = in.readBoolean();
    d.twoCanGet = in.readBoolean();
    d.isBuy = in.readBoolean();
    return d;
}

void writeValueAddRequest(GBytesArray& out, int32_t command) {
    out.writeShort(command);
}

void writeShopBuy(GBytesArray& out, int32_t goodsId, int32_t count) {
    out.writeShort(CommandConfig::CMD_SHOP_BUY);
    out.writeInt(goodsId);
    out.writeInt(count);
}

void writeGiftBuy(GBytesArray& out, int32_t goodsId) {
    out.writeShort(CommandConfig::CMD_GIFT_BUY);
    out.writeInt(goodsId);
}
