#pragma once
// The recruitment module's messages: the recruitment view, summons and the serum exchange. Bytes to values only.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/net/g_bytes_array.h"
#include "game/items/inventory_records.h"

// The recruitment view; init is 1 until the first reply fills it.
struct SupplyRecord {
    int32_t init = 1;
    int32_t canCounts = 0;
    int32_t limitDay = 0;
    std::string cdTime;
    int32_t ItemnumN = 0;
    int32_t spendNumN = 0;
    std::string delayTime;
    int32_t needDiamon = 0;
    int32_t Itemnum = 0;
    int32_t spendNum = 0;
    bool isFirstCharge = false;
    std::string delayTimeX;
    int32_t needDiamonX = 0;
    int32_t ItemnumX = 0;
    int32_t spendNumX = 0;
    bool isFirstChargeX = false;
};

struct SummonReward {
    RewardEntry reward;
    bool isHero = false;
    int32_t figure = 0;
    bool isPackExist = false;
    int32_t starLv = 0;
};

struct SummonResult {
    int32_t size = 0;
    std::vector<SummonReward> reward;
};

// One position of the serum exchange's offer; the goods fields only when yesData.
struct SerumGoods {
    int32_t pos = 0;
    bool yesData = false;
    int32_t num = 0;
    int32_t price = 0;
    bool showRecommend = false;
    bool isGetAward = false;
    int32_t imageID = 0;
    std::string name;
    int32_t Quality = 0;
    int32_t code = 0;
};

struct GoodsList {
    int32_t size = 0;
    std::vector<SerumGoods> Goods;
    int32_t playerCrystal = 0;
    int32_t refreshNeedMoney = 0;
    std::string countDown;
};

struct GoodsBought {
    int32_t pos = 0;
    int32_t playerCrystal = 0;
};

// Reads the view into the record it is given, which keeps its identity.
void readSupplyView(GBytesArray& in, SupplyRecord& record);
SummonResult readSummonResult(GBytesArray& in);
GoodsList readGoodsList(GBytesArray& in);
GoodsBought readGoodsBought(GBytesArray& in);

void writeSummon(GBytesArray& out, int32_t supply);
void writeExchangeBuy(GBytesArray& out, int32_t pos);
