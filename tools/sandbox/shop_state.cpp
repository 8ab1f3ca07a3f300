/*
 * Fills a new shop state with its sample offer: the goods, the first-recharge rewards and the
 * recharge packages. The constructor writes only these three lists, so the per-account maps start
 * empty and the order counter keeps its default. Two small builders derive the repeated package
 * fields from an id and a price, and two flags are then set by position in the finished list.
 */
#include "sandbox/shop_state.h"

#include <string>

namespace sandbox {

// Fields left out of an entry take the defaults of its struct: goods without a limit get -1, which
// means unlimited, and goods without a quality get 2. Only the first entry is capped, at five buys
// a day.
ShopState::ShopState() {
    // Codes of the sample tables: a hero card, a gift pack, equipment and plain props.
    goods = {
        {.id = 1,
         .price = 60,
         .dis = 50,
         .icon = 213,
         .name = "体力药水",
         .code = 10030001,
         .des = "恢复60点体力$每日限购",
         .type = 1,
         .limit = 5,
         .isRec = 1},
        {.id = 2,
         .price = 300,
         .dis = 280,
         .icon = 205,  // the card's own picture, not another hero's face
         .name = "老鹰英雄卡",
         .quality = 4,
         .code = 10010005,
         .des = "获得英雄老鹰",
         .type = 1},
        {.id = 3,
         .price = 200,
         .dis = 150,
         .icon = 201,
         .name = "新手礼包",
         .quality = 3,
         .code = 11030001,
         .des = "内含多种道具",
         .type = 2},
        {.id = 4,
         .price = 500,
         .dis = 400,
         .icon = 301,
         .name = "铁剑",
         .quality = 3,
         .code = 20010001,
         .des = "一把锋利的铁剑",
         .type = 4},
        {.id = 5,
         .price = 100,
         .dis = 80,
         .icon = 211,
         .name = "经验药水",
         .code = 10020001,
         .des = "使用后获得大量英雄经验值",
         .type = 5,
         .isRec = 2},
    };
    firstRecharge = {{.icon = 213, .name = "体力药水", .quality = 2, .code = 10030001, .num = 2},
                     {.icon = 201, .name = "新手礼包", .quality = 3, .code = 11030001, .num = 1},
                     {.icon = 302, .name = "精钢剑", .quality = 3, .code = 20010002, .num = 1},
                     {.icon = 211, .name = "经验药水", .quality = 2, .code = 10020001, .num = 5},
                     {.icon = 214, .name = "招募令", .quality = 3, .code = 10020004, .num = 2}};
    // A diamond package: ten diamonds a unit of price, named by its diamonds.
    const auto diamonds = [](int32_t id, int32_t price, int32_t extra) {
        // For id 101 at price 6 this gives 60 diamonds, pId 9001, iosPid "ll.d60" and a name
        // ending in 60.
        const int32_t gold = price * 10;
        return ChargePackage{.getId = id,
                             .price = price,
                             .gold = gold,
                             .extrGold = extra,
                             .pId = 8900 + id,
                             .iosPid = "ll.d" + std::to_string(gold),
                             .vostaGoodsName = "钻石" + std::to_string(gold)};
    };
    // Cards use the same price and pId rules but take their texts from the caller, and extrGold
    // stays 0. Id 103 at price 25 gives 250 diamonds and pId 9003.
    const auto card = [](int32_t id, int32_t price, int32_t kind, const char* iosPid, const char* name) {
        return ChargePackage{.getId = id,
                             .price = price,
                             .gold = price * 10,
                             .isCard = kind,
                             .pId = 8900 + id,
                             .iosPid = iosPid,
                             .vostaGoodsName = name};
    };
    packages = {diamonds(101, 6, 0),
                diamonds(102, 30, 30),
                card(103, 25, 1, "ll.month", "月卡"),
                card(104, 198, 3, "ll.life", "终身卡"),
                diamonds(105, 98, 120),
                card(106, 88, 2, "ll.year", "年卡"),
                diamonds(107, 328, 500)};
    // These two flags go by position, not by id: they land on packages 101 and 102, so reordering
    // the list above would move them to others.
    packages[0].isLimit = true;  // the first package is sold once
    packages[1].isShowInfo = 1;
}

}  // namespace sandbox
