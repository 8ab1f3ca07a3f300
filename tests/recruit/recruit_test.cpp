// The recruitment module's readers on hand-written bytes, the supplies' buttons and costs, the cooldowns and the
// top-bar dot's rule.
#include <gtest/gtest.h>

#include "framework/screens/time_trigger.h"
#include "game/home/title_ui.h"
#include "game/items/pack_ui_view.h"
#include "game/recruit/exchange_tips.h"
#include "game/recruit/huan_ling_messages.h"
#include "game/recruit/supply_view.h"
#include "support/wire_bytes.h"

namespace {

struct Bytes : WireBytes<Bytes> {};

TEST(RecruitMessages, TheViewSummonsAndGoodsReadWhole) {
    Bytes view;
    // The fields stand in wire order, and the times travel as text. The last three numbers and the
    // flag belong to the third supply, whose members end in X.
    view.i32(2).i32(5).text("0").i32(3).i32(1).text("120").i32(280).i32(0).i32(1).flag(false);
    view.text("0").i32(2500).i32(1).i32(1).flag(true);
    SupplyRecord record;
    readSupplyView(view.in(), record);
    EXPECT_EQ(record.init, 2);
    EXPECT_EQ(record.delayTime, "120");
    EXPECT_EQ(record.ItemnumX, 1);
    EXPECT_TRUE(record.isFirstChargeX);
    // Zero bytes left proves that the reader takes exactly these fields; one too few or too many
    // would shift whatever follows in a real message.
    EXPECT_EQ(view.left(), 0u);

    Bytes summon;
    // The flag after the count says whether the reward is a hero. Only then do a number, the flag
    // for a hero already owned and the star level follow.
    summon.i32(2).i16(5).text("老鹰").i8(4).i32(10010005).i32(1).flag(true).i32(105).flag(true).i32(7);
    // Not a hero, so the entry ends at its flag. A reader that went on for the hero's fields would
    // run past the end.
    summon.i16(211).text("经验药水").i8(2).i32(10020001).i32(1).flag(false);
    const SummonResult result = readSummonResult(summon.in());
    ASSERT_EQ(result.size, 2);
    EXPECT_TRUE(result.reward[0].isPackExist);
    EXPECT_EQ(result.reward[0].starLv, 7);
    EXPECT_FALSE(result.reward[1].isHero);
    EXPECT_EQ(summon.left(), 0u);

    Bytes goods;
    // A position and a flag open each good. The first has goods and carries the rest; the second
    // is empty and ends after its false flag, so the bytes go straight on to the footer with 400,
    // the refresh price 20 and the time.
    goods.i32(2).i32(1).flag(true).i32(1).i32(300).flag(true).flag(false).i16(205).text("老鹰英雄卡").i8(4);
    goods.i32(10010005).i32(2).flag(false).i32(400).i32(20).text("21:00");
    const GoodsList list = readGoodsList(goods.in());
    ASSERT_EQ(list.size, 2);
    EXPECT_EQ(list.Goods[0].price, 300);
    EXPECT_FALSE(list.Goods[1].yesData);
    EXPECT_EQ(list.refreshNeedMoney, 20);
    EXPECT_EQ(goods.left(), 0u);
}

TEST(Supplies, ButtonsAndCostsFollowTheRecord) {
    // With free summons left and no cooldown the first supply is free: its cost shows the count
    // left over the daily limit, 2/5, and no icon.
    SupplyRecord r;
    r.canCounts = 2;
    r.limitDay = 5;
    r.cdTime = "0";
    SupplyView::Column c = SupplyView::columnOf(0, r);
    EXPECT_EQ(c.label, "本次免费");
    EXPECT_EQ(c.cost, "2/5");
    EXPECT_EQ(c.costIcon, 0);
    r.canCounts = 0;
    // Without free summons the cost turns to vouchers, held over needed. The record has none yet,
    // hence 0/1.
    EXPECT_EQ(SupplyView::columnOf(0, r).cost, "0/1");
    r.ItemnumN = 3;
    r.spendNumN = 1;
    c = SupplyView::columnOf(0, r);
    EXPECT_EQ(c.label, "购买");
    // Three held and one needed. The leading space is part of the text and is compared too.
    EXPECT_EQ(c.cost, " 3/1");
    EXPECT_EQ(c.costIcon, 1);
    r.needDiamon = 280;
    c = SupplyView::columnOf(1, r);
    EXPECT_EQ(c.cost, "280");
    EXPECT_EQ(c.costIcon, 2);
    r.needDiamonX = 9999;
    EXPECT_EQ(SupplyView::columnOf(2, r).cost, "2500") << "the written price, whatever the record holds";
}

TEST(Supplies, AZeroCooldownEndsAnOlderCountdownAndLightsItsFlag) {
    SupplyView& screen = SupplyView::getInstance();
    // Any value above zero starts a countdown and darkens the flag.
    screen.cdValue = 5000;
    screen.startUpdateCD(true);
    EXPECT_FALSE(screen.isRedTip);
    // In spite of its name, VALID_VALUE is what an idle trigger returns: unequal here means that
    // the countdown runs, equal below means that it was removed.
    EXPECT_NE(TimeManager::getTriggerTimeByID(TimeManager::TRIGGER_ID8), TimeManager::VALID_VALUE);
    screen.cdValue = 0;
    // Zero takes effect at once, with no tick of the clock. The old trigger must go as well, or it
    // would keep counting the 5000 for a supply that is already free.
    screen.startUpdateCD(true);
    EXPECT_TRUE(screen.isRedTip);
    EXPECT_EQ(TimeManager::getTriggerTimeByID(TimeManager::TRIGGER_ID8), TimeManager::VALID_VALUE);

    screen.cdValue1 = 1000;
    screen.startUpdateCD1(true);
    EXPECT_FALSE(screen.isRedTip1);
    // The test moves the clock by hand: a step as long as the whole cooldown reaches its end, 1000
    // - 1000 = 0, and fires the trigger.
    TimeManager::update(1000);
    EXPECT_TRUE(screen.isRedTip1) << "the countdown's end lights it";
}

TEST(Supplies, TheDotRestsOnTheFreeCountAndTheVoucherUntilTheFirstView) {
    SupplyView& screen = SupplyView::getInstance();
    // The screen, the pack and the title bar are singletons that keep their state from test to
    // test, so each is set here. The flags come after updateData, so they hold whatever it does to
    // them.
    screen.updateData();
    screen.isRedTip = true;
    screen.isRedTip1 = false;
    PackUIView::getInstance().updateData();
    TitleUI::getInstance().data.supplyFreeNum = 0;
    EXPECT_FALSE(screen.redDotWanted()) << "an unfilled record with isRedTip does not count";
    TitleUI::getInstance().data.supplyFreeNum = 1;
    EXPECT_TRUE(screen.redDotWanted());
    TitleUI::getInstance().data.supplyFreeNum = 0;
    // An init of 2, as a real view reply brings it, lets the record count. The free number on the
    // title bar is 0 again, so the dot now rests on canCounts together with isRedTip.
    screen.data.init = 2;
    screen.data.canCounts = 1;
    EXPECT_TRUE(screen.redDotWanted());
}

TEST(ExchangeBoard, TheDailyLineAndThePrice) {
    ExchangeEntry merit{.imageID = 0,
                        .name = "",
                        .code = 0,
                        .price = std::nullopt,
                        .exchangeID = 3,
                        .consumeIntegrate = 120,
                        .MaxNum = 5,
                        .CurNum = 2};
    // The line shows what is left and not what was bought: 5 - 2 = 3 of 5.
    EXPECT_EQ(ExchangeTips::dailyLine(merit), "每日可兑换3/5个");
    EXPECT_EQ(ExchangeTips::priceText(merit), "战功120");
    // A MaxNum of -1 stands for no limit, and the line is then empty instead of showing a negative
    // count.
    merit.MaxNum = -1;
    EXPECT_EQ(ExchangeTips::dailyLine(merit), "") << "no daily line without a limit";
    // A serum good has a price of its own, which is written as the bare number; the merit entry
    // above has none and takes consumeIntegrate with its prefix.
    const ExchangeEntry serum = ExchangeEntry::ofSerum({.pos = 2,
                                                        .yesData = true,
                                                        .num = 1,
                                                        .price = 40,
                                                        .showRecommend = false,
                                                        .isGetAward = false,
                                                        .imageID = 0,
                                                        .name = "",
                                                        .Quality = 0,
                                                        .code = 1});
    EXPECT_EQ(ExchangeTips::priceText(serum), "40");
}

}  // namespace
