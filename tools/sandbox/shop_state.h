#pragma once
// What the shop, recharge and gold exchange modules keep: the offer, and per account what was bought, recharged,
// claimed and traded today.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace sandbox {

struct ShopGoods {
    int32_t id = 0;
    int32_t price = 0;
    int32_t dis = 0;
    int32_t icon = 0;
    std::string name;
    int32_t quality = 2;
    int32_t code = 0;
    std::string des;
    int32_t type = 1;    // currency: 1 diamonds, 2 gold coins, 4 world-boss coins, 5 purification coins, 6 city coins
    int32_t limit = -1;  // buys a day, -1 without a limit
    int32_t isRec = 0;
};

struct ShopReward {
    int32_t icon = 0;
    std::string name;
    int32_t quality = 2;
    int32_t code = 0;
    int32_t num = 0;
};

struct ChargePackage {
    int32_t getId = 0;
    int32_t price = 0;
    int32_t gold = 0;
    int32_t extrGold = 0;
    bool isLimit = false;
    int32_t isShowInfo = 0;
    int32_t isCard = 0;
    int32_t pId = 0;
    std::string iosPid;
    std::string vostaGoodsName;
};

struct ChargeOrder {
    std::string account;
    int32_t getId = 0;
    bool ios = false;
};

struct ShopState {
    ShopState();

    std::vector<ShopGoods> goods;
    std::vector<ShopReward> firstRecharge;
    std::vector<ChargePackage> packages;
    // The channel the client's kit reports: on three of them an order reply carries a pay address.
    std::string channel = "halvora";
    std::string payUrl = "https://pay.sandbox.invalid/order";

    // Per account.
    std::map<std::string, std::map<int32_t, int32_t>> boughtToday;
    std::map<std::string, int32_t> recharged;  // diamonds recharged so far
    std::map<std::string, bool> firstRechargeDone;
    std::map<std::string, int32_t> monthCard, yearCard, lifeCard;
    std::map<std::string, std::set<int32_t>> claimedVipGifts;
    // Packages that may be bought once, bought already.
    std::map<std::string, std::set<int32_t>> onceBought;
    std::map<std::string, int32_t> tradesToday;

    // Orders by id, and every order-check text received.
    std::map<std::string, ChargeOrder> orders;
    std::vector<std::string> orderChecks;
    int32_t nextOrder = 1;

    // The gold exchange: trades a day for VIP level 0, plus one a level.
    int32_t tradesAtVip0 = 3;
    int32_t tradeDiamonds(int32_t done) const { return 10 + 10 * done; }
    int32_t tradeGold(int32_t done) const { return 10000 + 1000 * done; }

    // The VIP levels: level n needs n x 100 recharged diamonds.
    static constexpr int32_t VIP_LEVELS = 5;
    static constexpr int32_t RECHARGE_PER_LEVEL = 100;
};

}  // namespace sandbox
