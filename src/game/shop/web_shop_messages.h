#pragma once
// The value-add module's messages: the shop list and purchases, the recharge list, the energy and gold exchange
// figures, the daily-recharge rewards and the detail pushes. Readers start behind the command number; writers write
// the command, then the fields.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/net/g_bytes_array.h"
#include "game/items/inventory_records.h"
#include "platform/lifetime.h"

// One goods of the shop list, in wire order. Kept by Ref: the list reuses its entries from one reply to the next.
struct GoodsEntry {
    int32_t id = 0;
    int32_t price = 0;
    int32_t dis = 0;  // the price shown and paid per unit
    int32_t icon = 0;
    std::string name;
    int32_t quality = 0;
    int32_t code = 0;
    std::string des;  // "$" separates its lines
    int32_t type = 0;
    int32_t num = 0;        // buys left today, -1 without a daily limit
    int32_t total_num = 0;  // daily limit, -1 without one
    int32_t isRec = 0;
};

// A first-recharge reward of the shop strip: the shared reward entry under this list's keys.
struct ShopAward {
    int32_t icon = 0;
    std::string name;
    int32_t quality = 0;
    int32_t code = 0;
    int32_t num = 0;
};

struct ShopList {
    bool init = true;  // until the first list arrives
    bool charge = false;
    std::vector<Ref<ShopAward>> award;
    std::vector<Ref<GoodsEntry>> goods;
};
// Reads a shop list into the record, reusing its entries and cutting each list to the new count. The message is
// read whole before the record changes.
void readShopList(GBytesArray& in, ShopList& list);

struct ShopBuyResult {
    int32_t id = 0;
    int32_t num = 0;
};
ShopBuyResult readShopBuyResult(GBytesArray& in);

// Reply to CMD_BUY_ENERGY_TOP, in wire order.
struct EnergyOffer {
    int32_t diamon = 0;    // diamonds one purchase costs
    int32_t ap = 0;        // energy one purchase gives
    int32_t buyCount = 0;  // purchases made today
    int32_t maxCount = 0;  // purchases allowed a day
};
EnergyOffer readEnergyOffer(GBytesArray& in);

struct RechargePackage {
    int32_t getId = 0;
    int32_t price = 0;  // whole yuan
    int32_t gold = 0;
    int32_t extrGold = 0;
    bool isLimit = false;
    int32_t isShowInfo = 0;
    int32_t isCard = 0;  // 0 diamonds, 1 month, 2 year, 3 lifetime card
    int32_t pId = 0;
    std::string iosPid;
    std::string vostaGoodsName;
};

struct RechargeList {
    int32_t getChargeVcoin = 0;
    int32_t vipLevel = 0;
    int32_t getVip_money = 0;
    int32_t nextLevel = 0;
    bool charge = false;
    std::vector<RewardEntry> AllItem;
    // Days left of each card; they travel as decimal text.
    int64_t monthCard = 0;
    int64_t yearCard = 0;
    int64_t LifeCard = 0;
    std::vector<RechargePackage> AllData;
};
RechargeList readRechargeList(GBytesArray& in);

struct HeroDetailSkill {
    int32_t skillID = 0;  // 0 or less: an empty slot, the rest stays unset
    std::string name;
    int32_t level = 0;
    std::string desp;
    int32_t imageID = 0;
    int32_t Type = 0;
};

struct HeroDetail {
    std::string name;
    std::string militaryRank_name;
    int32_t quality = 0;
    int32_t fightPower = 0;
    int32_t resID = 0, cutBGID = 0, imageID = 0;
    int32_t career = 0;
    int32_t level = 0;
    std::string exp, maxExp;
    int32_t strength = 0, intelligencete = 0, physique = 0, phyAttack = 0, phyDefense = 0, magicAttack = 0,
            magicDefense = 0, hp = 0, duck = 0, crit = 0, attackRate = 0, phyAttackLost = 0, phyAttackAddPer = 0,
            magicAttackLost = 0, magicAttackAddPer = 0;
    bool btnState = false;
    std::vector<HeroDetailSkill> skill;  // always two
};
HeroDetail readHeroDetail(GBytesArray& in);

// Item detail push: the instance id, then the pack module's code and count.
struct ItemDetailPush {
    int32_t gameID = 0;
    int32_t code = 0;
    int32_t counts = 0;
};
ItemDetailPush readItemDetailPush(GBytesArray& in);

struct GiftContents {
    int32_t id = 0;  // only the buy mode reads it; no message carries it
    std::vector<GiftPackContent> LiBao;
};
GiftContents readGiftContents(GBytesArray& in);

struct RechargePrompt {
    std::string title;
    std::string desp;
};
RechargePrompt readRechargePrompt(GBytesArray& in);

struct GoldExchange {
    int32_t canCounts = 0, maxCounts = 0, needDiamon = 0, needGold = 0, vipLv = 0, minDiamon = 0, minGold = 0;
};
GoldExchange readGoldExchange(GBytesArray& in);

// The answer to one trade or to trading all; only a single trade carries a multiple and the trade-all figures.
struct TradeResult {
    bool hasMultiple = false;
    int32_t multiple = 0;
    int32_t needDiamonOnce = 0, needGoldOnce = 0, canCounts = 0;
    bool hasMinFigures = false;
    int32_t minDiamon = 0, minGold = 0;
};
TradeResult readTradeResult(GBytesArray& in);
TradeResult readTradeAllResult(GBytesArray& in);

struct DailyRecharge {
    std::vector<RewardEntry> oneItem;
    bool oneGet = false, oneCanGet = false;
    std::vector<RewardEntry> twoItem;
    bool twoGet = false, twoCanGet = false;
    bool isBuy = false;
};
DailyRecharge readDailyRecharge(GBytesArray& in);

// A request of this module with no fields.
void writeValueAddRequest(GBytesArray& out, int32_t command);
void writeShopBuy(GBytesArray& out, int32_t goodsId, int32_t count);
void writeGiftBuy(GBytesArray& out, int32_t goodsId);
