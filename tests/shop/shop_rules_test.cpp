// The value-add module's readers and the shop's text rules, with values worked out by hand.
#include <gtest/gtest.h>

#include "framework/config/app_config.h"
#include "framework/net/command_config.h"
#include "framework/net/message_hanlder.h"
#include "game/shop/buy_tip.h"
#include "game/shop/hand_of_midas_help_tips.h"
#include "game/shop/platform_order_handler.h"
#include "game/shop/recharge_config.h"
#include "game/shop/recharge_view.h"
#include "game/shop/vip_view.h"
#include "game/shop/web_shop_messages.h"
#include "game/shop/web_shop_ui_view.h"
#include "platform/native/native_services.h"

namespace {

// The fields go out in wire order, without names or tags, so this sequence and these widths must
// match what readShopList reads. Only the id, name, num and total vary between entries.
void writeGoods(GBytesArray& out, int32_t id, const std::string& name, int32_t num, int32_t total) {
    out.writeInt(id);
    out.writeInt(100);
    out.writeInt(80);
    out.writeShort(7);
    out.writeUTF(name);
    out.writeByte(3);
    out.writeInt(10030001);
    out.writeUTF("说明$第二行");
    out.writeInt(1);
    out.writeInt(num);
    out.writeInt(total);
    out.writeInt(0);
}

// The reward block exists only when charge is true; otherwise the goods count follows the flag
// directly. With charge set, the block yields the single award that the first test expects.
void shopList(GBytesArray& out, bool charge, int goods) {
    out.writeBoolean(charge);
    if (charge) {
        out.writeByte(1);
        out.writeShort(9);
        out.writeUTF("奖励");
        out.writeByte(2);
        out.writeInt(11030001);
        out.writeInt(3);
    }
    out.writeInt(goods);
    // Ids start at 1 but names at 0, so the second entry has id 2 and the name "商品1".
    for (int i = 0; i < goods; ++i) writeGoods(out, i + 1, "商品" + std::to_string(i), 2, 5);
}

TEST(ShopMessages, AShopListReusesItsEntriesAndCutsTheListToTheNewCount) {
    ShopList list;
    GBytesArray first;
    shopList(first, true, 7);
    // Writing leaves the position behind the last byte, so the buffer is rewound before it is
    // read.
    first.setPosition(0);
    readShopList(first, list);
    ASSERT_EQ(list.goods.size(), 7u);
    ASSERT_EQ(list.award.size(), 1u);
    // Holding this reference lets the test compare object identity after the second read, not just
    // equal contents.
    const Ref<GoodsEntry> kept = list.goods[1];
    GBytesArray second;
    shopList(second, false, 3);
    second.setPosition(0);
    readShopList(second, list);
    EXPECT_EQ(list.goods.size(), 3u);
    EXPECT_EQ(list.goods[1], kept) << "the second entry is rewritten in place";
    EXPECT_EQ(kept->name, "商品1");
    EXPECT_FALSE(list.charge);
    EXPECT_EQ(list.award.size(), 1u) << "without the rewards the earlier list stays";
    // Both buffers must be used up exactly; a leftover byte would mean the writer and the reader
    // disagree about the layout.
    EXPECT_EQ(first.bytesAvailable() + second.bytesAvailable(), 0u);
}

TEST(ShopMessages, AShortShopListChangesNothing) {
    ShopList list;
    GBytesArray whole;
    shopList(whole, false, 2);
    whole.setPosition(0);
    readShopList(whole, list);
    GBytesArray cut;
    shopList(cut, true, 4);
    cut.setPosition(0);
    std::vector<uint8_t> bytes = cut.readBytes(cut.bytesAvailable() - 3);
    GBytesArray shortList;
    shortList.writeBytes(bytes);
    EXPECT_ANY_THROW(readShopList(shortList, list));
    // These values come from the complete message read first, which had two goods and no charge.
    // The second message announces four goods with charge set, so a partly applied read would show
    // up here.
    EXPECT_EQ(list.goods.size(), 2u);
    EXPECT_FALSE(list.charge);
}

TEST(ShopMessages, CardDaysAreTextAndAnEmptySkillSlotCarriesNoMoreFields) {
    GBytesArray charge;
    // Four ints and a flag precede the three card strings, which arrive in the order month, year,
    // life. "12" becomes 12, while the empty string and "x" both become 0.
    for (int32_t v : {100, 1, 200, 2}) charge.writeInt(v);
    charge.writeBoolean(false);
    charge.writeUTF("12");
    charge.writeUTF("");
    charge.writeUTF("x");
    charge.writeInt(0);
    charge.setPosition(0);
    const RechargeList list = readRechargeList(charge);
    EXPECT_EQ(list.monthCard, 12);
    EXPECT_EQ(list.yearCard, 0);
    EXPECT_EQ(list.LifeCard, 0) << "junk is 0";

    GBytesArray hero;
    hero.writeUTF("老鹰");
    hero.writeUTF("士兵");
    hero.writeByte(4);
    hero.writeInt(900);
    for (int i = 0; i < 5; ++i) hero.writeShort(i + 1);
    hero.writeUTF("10");
    hero.writeUTF("100");
    // The ints run from 1 to 15, so each value reveals its position: hp equal to 8 means it was
    // taken from the eighth int.
    for (int i = 0; i < 15; ++i) hero.writeInt(i + 1);
    hero.writeBoolean(true);
    // A skill id of 0 marks an empty slot and is all that is sent for it. The next int, 77, is
    // already the id of the second slot; reading a name here would shift everything after it.
    hero.writeInt(0);
    hero.writeInt(77);
    hero.writeUTF("猛击");
    hero.writeInt(2);
    hero.writeUTF("造成伤害");
    hero.writeShort(31);
    hero.writeByte(1);
    hero.setPosition(0);
    const HeroDetail detail = readHeroDetail(hero);
    EXPECT_EQ(detail.hp, 8);
    EXPECT_EQ(detail.skill[0].skillID, 0);
    EXPECT_EQ(detail.skill[1].name, "猛击");
    EXPECT_EQ(hero.bytesAvailable(), 0u);
}

TEST(ShopRules, TheTextsOfGoodsCardsAndBoards) {
    GoodsEntry goods;
    // Only the part before the $ counts. It has twelve characters, so ten are kept and "..." is
    // added; exactly ten, as in the next case, stay untouched. The limit is in characters, not
    // UTF-8 bytes.
    goods.des = "一二三四五六七八九十十一$后面";
    goods.num = 2;
    // With -1 as the total the description is shown; a total of 5 replaces it with the purchase
    // count, 2/5.
    goods.total_num = -1;
    EXPECT_EQ(WebShopUIView::descriptionLine(goods), "一二三四五六七八九十...");
    goods.des = "一二三四五六七八九十$后面";
    EXPECT_EQ(WebShopUIView::descriptionLine(goods), "一二三四五六七八九十");
    goods.total_num = 5;
    EXPECT_EQ(WebShopUIView::descriptionLine(goods), "今日可购买2/5次");
    EXPECT_EQ(WebShopUIView::priceImage(7), WebShopUIView::priceImage(1));
    EXPECT_EQ(BuyTip::priceImage(7), BuyTip::priceImage(1));
    EXPECT_EQ(WebShopUIView::contentHeight(5), 384);
    // Exactly 25 characters pass unchanged, and a 26th is replaced by the longer ellipsis "……".
    const std::string twentyFive = "一二三四五六七八九十一二三四五六七八九十一二三四五";
    EXPECT_EQ(BuyTip::cutDescrip(twentyFive + "六"), twentyFive + "……");
    EXPECT_EQ(BuyTip::cutDescrip(twentyFive), twentyFive);

    RechargeList list;
    list.monthCard = 5;
    auto package = [](int32_t price, int32_t gold, int32_t isCard, bool isLimit) {
        RechargePackage p;
        p.price = price;
        p.gold = gold;
        p.isCard = isCard;
        p.isLimit = isLimit;
        return p;
    };
    // The isCard value selects which remaining days apply: 1 uses monthCard, here 5, so the card
    // is owned. The package with 3 is not owned, because the month card's days do not count for
    // it.
    const RechargePackage month = package(25, 250, 1, false), life = package(198, 1980, 3, false),
                          once = package(6, 60, 0, true);
    EXPECT_EQ(RechargeView::cardSecondLine(month, list), "剩余5天");
    EXPECT_TRUE(RechargeView::owned(month, list));
    EXPECT_EQ(RechargeView::cardSecondLine(life, list), "每日可领取120钻石 ");
    EXPECT_FALSE(RechargeView::owned(life, list));
    EXPECT_EQ(RechargeView::cardTitle(once), "购买60钻石");
    EXPECT_EQ(RechargeView::cardBonus(once), "");
    EXPECT_EQ(RechargeView::cardLimit(once), "(限购一次)");
    EXPECT_EQ(RechargeView::cardLimit(month), "价格: ￥25");

    EXPECT_EQ(HandOfMidasHelpTips::fullPrice({.canCounts = 4, .minDiamon = 200}), 240);
}

TEST(ShopRules, VipEntriesAndPrivilegeLines) {
    EXPECT_EQ(VipView::privilegeLines("一行"), (std::vector<std::string>{"一行"}));
    // A trailing $ still produces a final empty line, so two separators give three entries.
    EXPECT_EQ(VipView::privilegeLines("一$二$"), (std::vector<std::string>{"一", "二", ""}));
    VipPage page;
    EXPECT_EQ(VipView::firstPosition(page, 3), -1) << "an empty list shows no entry";
    page.vip.resize(3);
    EXPECT_EQ(VipView::firstPosition(page, 0), 0);
    EXPECT_EQ(VipView::firstPosition(page, 2), 2);
    // The position is limited to the last index: with three entries, 7 becomes 2.
    EXPECT_EQ(VipView::firstPosition(page, 7), 2) << "a shorter list opens on its last entry";
}

// The strings of the last queued order request, after its module and command.
std::vector<std::string> lastOrder(int& command) {
    // The queue must not be empty here, which the caller asserts first. The message stays queued;
    // only its read position moves.
    Ref<GBytesArray> m = MessageHanlder::bytesQueue().back();
    m->setPosition(0);
    // EXPECT is used because gtest's ASSERT macros need a function returning void.
    EXPECT_EQ(m->readShort(), CommandConfig::TYPE_CHARGE);
    command = m->readShort();
    std::vector<std::string> strings;
    while (m->bytesAvailable() > 0) strings.push_back(m->readUTF());
    return strings;
}

TEST(ShopOrders, EachChannelRegistersOnceAndOnlyTheMessagingChannelSendsTheSession) {
    // The id, pId, iosPid and goods name all differ, so the registered product id shows which
    // field a channel uses.
    RechargePackage p{
        .getId = 102, .price = 30, .gold = 300, .pId = 9002, .iosPid = "ll.d300", .vostaGoodsName = "钻石300"};
    RechargeView::getInstance().data.AllData = {p};
    struct Case {
        const char* os;
        const char* channel;
        const char* session;
        const char* registration;
        std::string productId;
        int command;
        // The expected number of strings in the order: 15, or 16 when the session is appended.
        size_t strings;
    } cases[] = {
        {"ad", "lenovo_open", "s", "regProduct", "9002", CommandConfig::C_CHARGE, 15},
        {"ad", "vosta", "", "regProductMaps", "钻石300", CommandConfig::C_CHARGE, 15},
        {"ad", "vosta", "s", "regProductMaps", "钻石300", CommandConfig::C_CHARGE, 16},
        {"ad", "gionee", "s", "regProduct", "102", CommandConfig::C_CHARGE, 15},
        {"ios", "vosta", "s", "regProduct", "ll.d300", CommandConfig::C_APPLE_GETORDER, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.os) + " " + c.channel + " session \"" + c.session + "\"");
        AppConfig::PLATFORM_OS = c.os;
        AppConfig::PlatformChannel = c.channel;
        AppConfig::SESSION = c.session;
        // State from the previous case is cleared before sending, so the registration count and
        // the last queued message belong to this case alone.
        RechargeConfig::RechargeProductOrderId.clear();
        MessageHanlder::clearQueue();
        platform::native::kit().calls.clear();
        RechargeView::getInstance().sendOrderId(102);
        int registrations = 0;
        for (const auto& call : platform::native::kit().calls) {
            // Other native calls may occur and are not counted.
            if (call.function != "regProduct" && call.function != "regProductMaps") continue;
            ++registrations;
            EXPECT_EQ(call.function, c.registration);
            EXPECT_EQ(platform::native::asText(call.args.at(0)), c.productId);
            EXPECT_EQ(platform::native::asText(call.args.at(1)), "购买300钻石");
        }
        EXPECT_EQ(registrations, 1);
        EXPECT_EQ(RechargeConfig::RechargeProductId, c.productId);
        ASSERT_FALSE(MessageHanlder::bytesQueue().empty());
        int command = 0;
        const std::vector<std::string> strings = lastOrder(command);
        EXPECT_EQ(command, c.command);
        // This must stop the test on a mismatch, since the fixed indexes below would otherwise run
        // past the end.
        ASSERT_EQ(strings.size(), c.strings);
        // The order carries the package id at index 7 in every case, even where the registered
        // product id is something else.
        EXPECT_EQ(strings[7], "102");
        if (c.strings == 16) {
            // The session comes last, after the 15 regular strings.
            EXPECT_EQ(strings[15], "s");
        }
    }
    MessageHanlder::clearQueue();
}

}  // namespace
