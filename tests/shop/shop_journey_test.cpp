// The shop, the gold exchange, the recharge road and the VIP screen over a real connection to the sandbox.
#include <gtest/gtest.h>

#include "framework/config/app_config.h"
#include "framework/net/app_base.h"
#include "framework/net/command_config.h"
#include "framework/net/platform_core.h"
#include "framework/net/platform_event.h"
#include "framework/net/sdk_bridge.h"
#include "framework/net/socket_manager.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_files_group.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/system_prompt.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_bitmap_text_field.h"
#include "framework/widgets/g_progress_bar.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/scroll_controller.h"
#include "game/data/data_config.h"
#include "game/events/exercise_handler.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/items/item_small_tip.h"
#include "game/items/item_tip.h"
#include "game/items/reward_tip.h"
#include "game/items/skill_info_tips.h"
#include "game/login/pre_load_ui.h"
#include "game/login/select_server_ui_view.h"
#include "game/shop/buy_tip.h"
#include "game/shop/hand_of_midas_help_tips.h"
#include "game/shop/hand_of_midas_tips.h"
#include "game/shop/help_tip.h"
#include "game/shop/pack_age_tip.h"
#include "game/shop/recharge_config.h"
#include "game/shop/recharge_view.h"
#include "game/shop/vip_view.h"
#include "game/shop/web_shop_handler.h"
#include "game/shop/web_shop_ui_view.h"
#include "home/home_journey.h"
#include "platform/native/native_services.h"
#include "sandbox/sandbox.h"
#include "support/journey.h"
#include "support/scene_texts.h"
#include "support/test_access.h"

namespace {

std::string toast() {
    SystemElement* current = TestAccess::currentToast(SystemPrompt::getInstance());
    return current && current->textField() ? current->textField()->text() : "";
}

class Shop : public Journey {
  protected:
    void connect() {
        start({.firstScreen = [this] { SocketManager::getInstance().initSocket("127.0.0.1", server().gamePort()); }});
        until([] { return SocketManager::getInstance().isNetConnected(); }, "connected to the sandbox");
        AppBase::getInstance().init();
        player().playerID = "shopper";
        // The kit's order checks reach the platform layer, as after its start.
        SdkBridge::getInstance().init();
        SdkBridge::getInstance().getExtenContext()->addStatusListener([](const platform::native::StatusEvent& event) {
            if (event.code == PlatformEvent::ORDERCHECK_EVENT) PlatformCore::getInstance().onKitStatus(event);
        });
        // The shared library and the data tables, as the login road loads them; the road then shows the server
        // list, which the shop replaces.
        server().http().bulletinShown = false;
        loadLibraryAsPreloaded();
        loadIconAtlases();
        PreLoadUI::getInstance().addAllData();
        until([] { return DataConfig::getItemData(10030001) != nullptr; }, "the data tables");
        until([] { return SelectServerUIView::getInstance().initLoadFinished; }, "the server list");
    }
    sandbox::PlayerState& player() { return server().account("").player; }
    void openShop() {
        WebShopHandler::getInstance().sendOpenList();
        until([] { return WebShopUIView::getInstance().initLoadFinished; }, "the shop");
    }
    template <class T>
    void tapOn(const Ref<T>& node, const std::string& what) {
        if (!node) stop(what + " does not exist");
        tapNode(*node, what);
    }
    void openGoods(size_t index, const std::string& name) {
        const std::vector<WebShopUIView::Cell>& cells = TestAccess::cells(WebShopUIView::getInstance());
        if (index >= cells.size()) stop("no cell for " + name);
        tapOn(cells[index].background, "the cell of " + name);
        until([] { return BuyTip::getInstance().initLoadFinished; }, "the purchase board of " + name);
    }
    void closeBuyTip() {
        waitMs(300);
        tapPicture("close_buy.png");
        until([] { return BuyTip::getInstance().initState == BasePopBoard::NO_INIT; }, "the purchase board closes");
    }
    // A press that lasts until lift().
    display::Point press(const display::Node& node) {
        const display::Rect box = node.boundsIn(nullptr);
        const display::Point p{box.x + box.width / 2, box.y + box.height / 2};
        stage().touch(display::TouchPhase::Began, p);
        frame();
        return p;
    }
    void lift(display::Point p) {
        stage().touch(display::TouchPhase::Ended, p);
        frame();
    }
    // A finger put on the node and moved up or down by dy points before it lifts.
    void drag(const display::Node& node, double dy) {
        display::Point p = press(node);
        for (int i = 0; i < 6; ++i) {
            p.y += dy / 6;
            stage().touch(display::TouchPhase::Moved, p);
            frame();
        }
        lift(p);
    }
    void closeGiftPack() {
        waitMs(300);
        tapText("关闭");
        until([] { return PackAgeTip::getInstance().initState == BasePopBoard::NO_INIT; },
              "the gift-pack board closes");
    }
    // Five contents: one more than the list shows, so that it scrolls.
    static sandbox::FieldWriter giftPush() {
        return sandbox::FieldWriter()
            .i32(5)
            .i16(213)
            .text("体力药水")
            .i8(2)
            .i32(10030001)
            .i32(20)
            .i16(301)  // the sword's picture, as the equipment table gives it
            .text("铁剑")
            .i8(3)
            .i32(20010001)
            .i32(1)
            .i16(211)
            .text("经验药水")
            .i8(2)
            .i32(10020001)
            .i32(5)
            .i16(219)
            .text("扫荡券")
            .i8(2)
            .i32(10020014)
            .i32(3)
            .i16(214)
            .text("招募令")
            .i8(3)
            .i32(10020004)
            .i32(1);
    }
    // The rows reach the foot of the list: no room for another row is left blank under the last one shown.
    static void expectListFilled() {
        PackAgeTip& board = PackAgeTip::getInstance();
        ASSERT_TRUE(board.list());
        const double foot = board.list()->boundsIn(&board).y + PackAgeTip::LIST_H;
        double lowest = 0;
        forEachShown(*board.list(), [&](display::Node& node) {
            if (!pictureFileOf(node).ends_with("icon473.png")) return;
            const display::Rect row = node.boundsIn(&board);
            if (row.bottom() <= foot + 0.5) lowest = std::max(lowest, row.bottom());
        });
        EXPECT_LT(foot - lowest, PackAgeTip::ROW_PITCH) << "a blank row's room under the last row";
    }
    static std::vector<int32_t> ints(const sandbox::Request& request) {
        sandbox::FieldReader in(request.fields);
        std::vector<int32_t> values;
        while (in.left() >= 4) values.push_back(in.i32());
        return values;
    }
    static std::vector<std::string> texts(const sandbox::Request& request) {
        sandbox::FieldReader in(request.fields);
        std::vector<std::string> values;
        while (in.left() > 0) values.push_back(in.text());
        return values;
    }
};

TEST_F(Shop, ALimitedGoodIsBoughtWithTheHeldPlusUntilNoneIsLeft) {
    connect();
    player().gold = 1000;
    openShop();
    EXPECT_TRUE(shows("体力药水"));
    EXPECT_TRUE(shows("今日可购买5/5次"));
    EXPECT_TRUE(shows("使用后获得大量英雄经..."));
    WebShopUIView& shop = WebShopUIView::getInstance();
    EXPECT_TRUE(TestAccess::showsStrip(shop));
    shot("shop");

    tapPicture("icon41_webshop.png");
    until([] { return HelpTip::getInstance().initLoadFinished; }, "the help board");
    EXPECT_TRUE(shows("每天挑战世界BOSS获得"));
    shot("shop_help");
    waitMs(300);
    tapText("关闭");
    until([] { return HelpTip::getInstance().initState == BasePopBoard::NO_INIT; }, "the help board closes");
    // A tap beside it closes it too: it has no id of its own.
    tapPicture("icon41_webshop.png");
    until([] { return HelpTip::getInstance().initLoadFinished; }, "the help board again");
    EXPECT_TRUE(shows("这个怎么来的？土豪都知道！"));
    waitMs(300);
    tapOutsideBoards();
    until([] { return HelpTip::getInstance().initState == BasePopBoard::NO_INIT; }, "the help board closes beside");
    tapOn(TestAccess::coinIcon(shop, 0), "the world-boss coin");
    EXPECT_EQ(toast(), "每天挑战世界BOSS获得");
    tapOn(TestAccess::coinIcon(shop, 1), "the purification coin");
    EXPECT_EQ(toast(), "每天净化怪物获得");
    // A player reads the toast before the next tap; the board's shot shows no leftover over its buttons.
    until([this] { return toast().empty(); }, "the coin's toast fades");

    openGoods(0, "体力药水");
    BuyTip& board = BuyTip::getInstance();
    EXPECT_TRUE(shows("今日可购买5/5个"));
    EXPECT_EQ(board.maxNum, 5);
    // A held plus: one step at once, nothing for 500 ms, then one a frame up to the maximum.
    const display::Point plus = press(*TestAccess::plusButton(board));
    EXPECT_EQ(board.count(), 2);
    waitMs(400);
    EXPECT_EQ(board.count(), 2);
    waitMs(150);
    frames(3);
    EXPECT_EQ(board.count(), 5);
    lift(plus);
    EXPECT_FALSE(board.holding());
    shot("shop_buy");
    tapText("购买");
    const sandbox::Request& buy = untilSent(CommandConfig::TYPE_VALUEADD, CommandConfig::CMD_SHOP_BUY);
    EXPECT_EQ(ints(buy), (std::vector<int32_t>{1, 5}));
    until([] { return WebShopUIView::getInstance().data.goods[0]->num == 0; }, "the purchase reply");
    EXPECT_TRUE(shows("今日可购买0/5次"));
    EXPECT_TRUE(TestAccess::cells(shop)[0].icon->isGray);
    EXPECT_EQ(player().gold, 1000 - 5 * 50);
    EXPECT_EQ(TitleUI::getInstance().data.gold, 1000 - 5 * 50) << "the top-bar refresh came first";
    tapOn(TestAccess::cells(shop)[0].background, "the sold-out cell");
    EXPECT_EQ(toast(), "今日已达购买上限");
    EXPECT_EQ(BuyTip::getInstance().initState, BasePopBoard::NO_INIT);
}

TEST_F(Shop, TheDetailBlocksFollowWhatTheGoodsIs) {
    connect();
    openShop();
    WebShopUIView& shop = WebShopUIView::getInstance();
    // A detail push on the shop before any goods was chosen goes where it would off the shop.
    server().pushToAll(14, CommandConfig::CMD_SEND_GIFT_INFO, giftPush());
    until([] { return PackAgeTip::getInstance().initLoadFinished; }, "the gift-pack board");
    EXPECT_EQ(BuyTip::getInstance().initState, BasePopBoard::NO_INIT);
    EXPECT_TRUE(shows("数量  20"));
    closeGiftPack();
    // The strip's rewards stand in its middle, 110 points apart (design points).
    ASSERT_TRUE(TestAccess::strip(shop));
    ASSERT_GE(TestAccess::awardIcons(shop).size(), 2u);
    const display::Node* design = Scene::getInstance().layer[2].get();
    const display::Rect strip = TestAccess::strip(shop)->boundsIn(design);
    const display::Rect first = TestAccess::awardIcons(shop).front()->boundsIn(design);
    const display::Rect last = TestAccess::awardIcons(shop).back()->boundsIn(design);
    EXPECT_NEAR(TestAccess::awardIcons(shop)[1]->boundsIn(design).x - first.x, 110, 0.5);
    EXPECT_NEAR(first.x - strip.x, strip.x + strip.width - last.x - last.width, 1) << "as far from either end";
    // The first-recharge gift pack of the strip opens its contents, names looked up in the tables.
    tapOn(TestAccess::awardIcons(shop).at(1), "the strip's gift pack");
    until([] { return PackAgeTip::getInstance().initLoadFinished; }, "the strip's gift-pack board");
    ASSERT_FALSE(PackAgeTip::getInstance().curInfo.LiBao.empty());
    EXPECT_TRUE(shows(PackAgeTip::getInstance().curInfo.LiBao[0].name));
    EXPECT_TRUE(shows("关闭"));
    expectListFilled();
    shot("shop_strip_gift");
    closeGiftPack();

    openGoods(1, "老鹰英雄卡");
    EXPECT_TRUE(shows("英雄属性"));
    EXPECT_TRUE(shows("最大生命值"));
    EXPECT_EQ(BuyTip::getInstance().x(), 209 + 249) << "a hero card slides to the right";
    waitMs(400);
    shot("shop_buy_hero");
    closeBuyTip();
    openGoods(2, "新手礼包");
    EXPECT_TRUE(shows("礼包内含"));
    EXPECT_TRUE(shows("x5"));
    closeBuyTip();
    // The end of a drag is no tap; the drag brings the last row into view.
    drag(*TestAccess::cells(shop)[2].background, -200);
    EXPECT_EQ(BuyTip::getInstance().initState, BasePopBoard::NO_INIT);
    until([&] { return !TestAccess::grid(shop)->isMoving(); }, "the grid comes to rest");
    EXPECT_GT(TestAccess::grid(shop)->offset(), 0);
    openGoods(4, "经验药水");
    EXPECT_TRUE(shows("物品属性"));
    closeBuyTip();
    // Equipment lists its attributes: code 1 with value 40 is written plainly.
    openGoods(3, "铁剑");
    EXPECT_TRUE(shows("物理攻击 +40"));
    shot("shop_buy_equipment");
    closeBuyTip();
    // Once a goods was chosen, the push shows on the purchase board, which keeps that goods.
    server().pushToAll(14, CommandConfig::CMD_SEND_GIFT_INFO, giftPush());
    until([] { return BuyTip::getInstance().initLoadFinished; }, "the purchase board of the push");
    EXPECT_TRUE(shows("礼包内含"));
    EXPECT_TRUE(shows("x20"));
    EXPECT_EQ(BuyTip::getInstance().curInfo->name, "铁剑");
    closeBuyTip();

    // A list that arrives while the shop stands redraws the grid: a cell opens the goods it shows.
    server().shop.goods.erase(server().shop.goods.begin());
    WebShopHandler::getInstance().sendOpenList();
    until([&] { return TestAccess::cells(shop).size() == 4; }, "the redrawn grid");
    EXPECT_FALSE(shows("体力药水"));
    openGoods(0, "老鹰英雄卡");
    EXPECT_EQ(BuyTip::getInstance().curInfo->id, 2);
    closeBuyTip();

    tapPicture("icon30_webshop.png");
    until([] { return HomeView::getInstance().initLoadFinished; }, "home");

    // With nothing on offer the shop says so, until it closes.
    server().shop.goods.clear();
    openShop();
    EXPECT_TRUE(TestAccess::cells(shop).empty());
    EXPECT_TRUE(shows("没有可购买的商品"));
    tapPicture("icon30_webshop.png");
    until([] { return HomeView::getInstance().initLoadFinished; }, "home");
    EXPECT_FALSE(shows("没有可购买的商品"));

    // A detail push off the shop screen opens the gift-pack board with its closing button.
    server().pushToAll(14, CommandConfig::CMD_SEND_GIFT_INFO, giftPush());
    until([] { return PackAgeTip::getInstance().initLoadFinished; }, "the gift-pack board");
    EXPECT_TRUE(shows("数量  20"));
    EXPECT_TRUE(pictureBesideText(PackAgeTip::getInstance(), "铁剑", "301.png")) << "each row shows its goods";
    EXPECT_EQ(PackAgeTip::getInstance().list()->scrollListHeight, 5 * PackAgeTip::ROW_PITCH) << "scrolls over five";
    expectListFilled();
    shot("shop_gift_pack");
    closeGiftPack();

    // A hero detail off the shop opens the hero preview; an equipment detail the item board.
    sandbox::FieldWriter hero;
    hero.text("猎鹰").text("士兵").i8(4).i32(1200).i16(101).i16(1).i16(101).i16(2).i16(10).text("50").text("100");
    for (int i = 0; i < 15; ++i) hero.i32(i == 7 ? 950 : 30 + i);
    hero.flag(false).i32(0).i32(302).text("爆头").i32(1).text("普通攻击有15%几率眩晕目标2秒。").i16(433).i8(1);
    server().pushToAll(14, CommandConfig::CMD_VIEW_PET_INFO, hero);
    until([] { return RewardTip::getInstance().initLoadFinished; }, "the hero preview");
    EXPECT_TRUE(shows("猎鹰"));
    EXPECT_TRUE(shows("950"));
    EXPECT_TRUE(shows("爆头"));
    EXPECT_TRUE(shows("普通攻击有15%几率眩晕目标2秒。"));
    EXPECT_EQ(TestAccess::skillPanels(RewardTip::getInstance()), 1) << "the empty first slot shows no panel";
    shot("shop_hero_preview");
    waitMs(300);
    RewardTip::getInstance().hide();
    until([] { return RewardTip::getInstance().initState == BasePopBoard::NO_INIT; }, "the hero preview closes");
    server().pushToAll(14, CommandConfig::CMD_SEND_ITEM_INFO, sandbox::FieldWriter().i32(77).i32(20010001).i32(1));
    until([] { return ItemTip::getInstance().initLoadFinished; }, "the item board");
    EXPECT_TRUE(shows("铁剑"));
    waitMs(300);
    ItemTip::getInstance().hide();
    until([] { return ItemTip::getInstance().initState == BasePopBoard::NO_INIT; }, "the item board closes");
    // A prop goes to the same board, with the pushed record.
    server().pushToAll(14, CommandConfig::CMD_SEND_ITEM_INFO, sandbox::FieldWriter().i32(78).i32(10030001).i32(3));
    until([] { return ItemTip::getInstance().initLoadFinished; }, "the item board of a prop");
    EXPECT_EQ(ItemTip::getInstance().data->gameID, 78);
    EXPECT_EQ(ItemTip::getInstance().data->counts, 3);
    EXPECT_TRUE(shows("体力药水"));
    EXPECT_EQ(ItemSmallTip::getInstance().initState, BasePopBoard::NO_INIT);
    shot("shop_item_push");
}

class GoldExchangeFromHome : public HomeJourney {
  protected:
    sandbox::PlayerState& player() { return server().account("veteran").player; }
};

// Opened where a player opens it: the top bar's gold button over home.
TEST_F(GoldExchangeFromHome, TheGoldExchangeTradesLocksAsksAgainAndTradesTheRest) {
    loginAs("veteran", [](sandbox::PlayerState& p) {
        p.gold = 5000;
        p.vip = 3;
    });
    HandOfMidasTips& board = HandOfMidasTips::getInstance();
    // A result with no board to draw on is dropped; a record that comes while the board loads is the one it shows.
    board.setGetInfo({.canCounts = 1});
    EXPECT_FALSE(board.tip);
    board.initData({.canCounts = 1, .maxCounts = 6, .needDiamon = 99, .needGold = 99, .vipLv = 0});
    board.setInfo({.canCounts = 2, .maxCounts = 6, .needDiamon = 10, .needGold = 1000, .vipLv = 3});
    until([&] { return board.initLoadFinished; }, "the gold exchange of the latest record");
    EXPECT_TRUE(shows("(今日可用2/6)"));
    EXPECT_EQ(board.buttonLabels(), (std::vector<std::string>{"交易", "全部交易"}));
    waitMs(300);
    tapPicture("icon458_hands.png");
    until([&] { return board.initState == BasePopBoard::NO_INIT; }, "the exchange closes");

    tapButton(TitleUI::Button::Money, "the bar's gold exchange");
    until([&] { return board.initLoadFinished; }, "the gold exchange");
    EXPECT_TRUE(current(home())) << "over home, as a player opens it";
    EXPECT_FALSE(shows("进入游戏")) << "no control of the title screen behind it";
    EXPECT_TRUE(shows("(今日可用6/6)"));
    EXPECT_EQ(board.buttonLabels(), (std::vector<std::string>{"交易", "全部交易"}));
    shot("gold_exchange");
    const int32_t offer = board.data.needGold, coinsBefore = player().money;
    // A seed whose first draw makes the trade's multiple 3, so that the result shows why it gives more than offered.
    server().random().seed(5);
    tapText("交易");
    untilSent(CommandConfig::TYPE_VALUEADD, CommandConfig::CMD_GET_MONEY);
    until([&] { return board.tip; }, "the trade result");
    EXPECT_TRUE(shows("(今日可用5/6)"));
    EXPECT_TRUE(shows("获得"));
    // More than the offer is the trade's multiple, which the row shows before what was spent and gained.
    const int32_t gained = player().money - coinsBefore;
    ASSERT_GT(offer, 0);
    EXPECT_EQ(gained, 3 * offer) << gained << " for an offer of " << offer;
    EXPECT_TRUE(shows(std::to_string(gained))) << "the gold gained is the books'";
    EXPECT_EQ(countPicturesUnder(board, "icon403_hands.png"), 1u) << "the multiple's mark";
    shot("gold_exchange_result");
    const int asked = sent(CommandConfig::TYPE_VALUEADD, CommandConfig::CMD_VIEW_GET_MONEY);
    // Locked: a second trade sends nothing.
    tapText("交易");
    frames(90);
    EXPECT_EQ(sent(CommandConfig::TYPE_VALUEADD, CommandConfig::CMD_GET_MONEY), 1);
    EXPECT_EQ(sent(CommandConfig::TYPE_VALUEADD, CommandConfig::CMD_VIEW_GET_MONEY), asked);
    frames(12);
    EXPECT_EQ(sent(CommandConfig::TYPE_VALUEADD, CommandConfig::CMD_VIEW_GET_MONEY), asked + 1) << "the new price";
    EXPECT_FALSE(board.tip);
    EXPECT_TRUE(shows("20"));

    tapText("全部交易");
    HandOfMidasHelpTips& confirm = HandOfMidasHelpTips::getInstance();
    until([&] { return confirm.initLoadFinished; }, "the trade-all confirmation");
    EXPECT_TRUE(shows("是否交易"));
    EXPECT_EQ(confirm.data.minDiamon, 20 + 30 + 40 + 50 + 60) << "the latest figures";
    shot("gold_exchange_all");
    waitMs(300);
    tapText("交易");
    untilSent(CommandConfig::TYPE_VALUEADD, CommandConfig::CMD_GET_MORE_MONEY);
    until([&] { return board.data.canCounts == 0; }, "the trade-all result");
    EXPECT_EQ(player().gold, 5000 - 10 - 200);
    until([&] { return !board.tip; }, "the lock after trading the rest");
    tapText("全部交易");
    EXPECT_EQ(toast(), "点金手次数不足");
    tapPicture("icon458_hands.png");
    until([&] { return board.initState == BasePopBoard::NO_INIT; }, "the exchange closes");

    // With none left it offers the VIP privileges, whose page is asked for once the board has closed.
    tapButton(TitleUI::Button::Money, "the bar's gold exchange");
    until([&] { return board.initLoadFinished; }, "the used-up exchange");
    EXPECT_TRUE(shows("今日交易次数已用完"));
    waitMs(300);
    tapText("查看VIP");
    untilSent(CommandConfig::TYPE_ACTION, CommandConfig::CMD_ACTION_VIEW_VIP);
    EXPECT_EQ(board.initState, BasePopBoard::NO_INIT);
    until([] { return VipView::getInstance().initLoadFinished; }, "the VIP screen");
}

TEST_F(Shop, ClosingTheGoldExchangeDuringItsLockAsksForNoPrice) {
    connect();
    player().gold = 5000;
    WebShopHandler::getInstance().SendHandOfMidasTips();
    HandOfMidasTips& board = HandOfMidasTips::getInstance();
    until([&] { return board.initLoadFinished; }, "the gold exchange");
    EXPECT_EQ(board.buttonLabels(), (std::vector<std::string>{"交易"})) << "below VIP 3 one trade at a time";
    tapText("交易");
    until([&] { return board.tip; }, "the trade result");
    const int asked = sent(CommandConfig::TYPE_VALUEADD, CommandConfig::CMD_VIEW_GET_MONEY);
    // Closed a few frames before the lock would end, it still scales out when the lock's time is up.
    frames(HandOfMidasTips::LOCK_FRAMES - 4);
    tapPicture("icon458_hands.png");
    until([&] { return board.initState == BasePopBoard::NO_INIT; }, "the exchange closes");
    frames(10);
    EXPECT_EQ(sent(CommandConfig::TYPE_VALUEADD, CommandConfig::CMD_VIEW_GET_MONEY), asked);
}

TEST_F(Shop, BuyingWithoutDiamondsLeadsToARechargeThatTheServerCredits) {
    connect();
    player().gold = 0;
    openShop();
    openGoods(1, "老鹰英雄卡");
    until([] { return SkillInfoTips::getInstance().initState != BasePopBoard::NO_INIT; }, "the hero's skill board");
    tapText("购买");
    untilSent(CommandConfig::TYPE_VALUEADD, CommandConfig::CMD_SHOP_BUY);
    // The purchase closes both boards at once.
    EXPECT_EQ(BuyTip::getInstance().initState, BasePopBoard::NO_INIT);
    EXPECT_EQ(SkillInfoTips::getInstance().initState, BasePopBoard::NO_INIT);
    until([this] { return shows("您的钻石不足"); }, "the recharge prompt");
    waitMs(300);
    shot("shop_prompt");
    tapText("充值");
    untilSent(CommandConfig::TYPE_VALUEADD, CommandConfig::CMD_VIEW_CHARGE);
    RechargeView& view = RechargeView::getInstance();
    until([&] { return view.initLoadFinished; }, "the recharge screen");
    EXPECT_EQ(view.preView, &HomeView::getInstance());
    EXPECT_TRUE(shows("购买300钻石"));
    EXPECT_TRUE(shows("另赠送30钻"));
    EXPECT_TRUE(shows("(限购一次)"));
    EXPECT_TRUE(shows("月卡礼包=250钻石"));
    waitMs(300);
    shot("recharge");
    // The first-recharge rewards stand in the middle of their strip, 109 points apart (design points: the stage's
    // pixels are larger on a taller screen).
    ASSERT_GE(TestAccess::rewardIcons(view).size(), 2u);
    ASSERT_TRUE(TestAccess::strip(view));
    const display::Node* design = Scene::getInstance().layer[2].get();
    const display::Rect first = TestAccess::rewardIcons(view).front()->boundsIn(design);
    const display::Rect last = TestAccess::rewardIcons(view).back()->boundsIn(design);
    EXPECT_NEAR(TestAccess::rewardIcons(view)[1]->boundsIn(design).x - first.x, 109, 0.5);
    const display::Rect strip = TestAccess::strip(view)->boundsIn(design);
    EXPECT_NEAR(first.x - strip.x, strip.x + strip.width - last.x - last.width, 1) << "as far from either end";
    // The VIP bar stands in its frame's middle and its digits inside the frame.
    ASSERT_TRUE(TestAccess::progressBar(view) && TestAccess::barFrame(view));
    const display::Rect frame = TestAccess::barFrame(view)->boundsIn(nullptr);
    const display::Rect digits = TestAccess::progressBar(view)->barTextSp->boundsIn(nullptr);
    EXPECT_TRUE(frame.y <= digits.y && digits.y + digits.height <= frame.y + frame.height);
    EXPECT_TRUE(frame.x <= digits.x && digits.x + digits.width <= frame.x + frame.width);

    // A diamond package without a bonus shows its limit 4 points into the third line.
    EXPECT_EQ(TestAccess::cards(view)[0].limit->x(), TestAccess::cards(view)[0].title->x() + 4);

    auto& kit = platform::native::kit();
    kit.calls.clear();
    tapOn(TestAccess::cards(view)[1].background, "the card of 300 diamonds");
    const sandbox::Request& order = untilSent(CommandConfig::TYPE_CHARGE, CommandConfig::C_CHARGE);
    const std::vector<std::string> strings = texts(order);
    ASSERT_EQ(strings.size(), 15u);
    EXPECT_EQ(strings[7], "102");
    EXPECT_EQ(strings[8], "购买300钻石");
    EXPECT_EQ(strings[13], "CNY");
    const sandbox::Request& check = untilSent(CommandConfig::TYPE_CHARGE, CommandConfig::C_ANDROID_CHARGE);
    EXPECT_EQ(texts(check)[0].rfind("paid:LL", 0), 0u) << "the kit's report, unread";
    int registrations = 0;
    for (const auto& call : kit.calls) registrations += call.function == "regProduct" ? 1 : 0;
    EXPECT_EQ(registrations, 1);
    until([] { return TitleUI::getInstance().data.gold == 330; }, "the diamonds arrive");
    EXPECT_EQ(TitleUI::getInstance().data.vipLevel, 3);
    EXPECT_TRUE(TitleUI::getInstance().data.isFirstRecharge.value_or(false));

    // A card that is owned is turned away on the client. The refresh leaves the cards as they were built, and a card
    // whose package left the list orders nothing rather than the package now in its place.
    server().shop.monthCard[""] = 5;
    const size_t built = server().shop.packages.size();
    server().shop.packages.erase(server().shop.packages.begin());
    WebShopHandler::getInstance().SendCheckCharge();
    until([&] { return view.data.monthCard == 5; }, "the refreshed list");
    ASSERT_EQ(TestAccess::cards(view).size(), built) << "the cards stay as built";
    EXPECT_EQ(TestAccess::cards(view)[0].getId, 101);
    // The first recharge is done, so the list has no rewards; the strip drawn earlier still opens what it shows.
    ASSERT_FALSE(view.data.charge);
    tapOn(TestAccess::rewardIcons(view).at(1), "the strip's gift pack");
    until([] { return PackAgeTip::getInstance().initLoadFinished; }, "the gift-pack board of the strip");
    closeGiftPack();
    tapOn(TestAccess::cards(view)[2].background, "the month card");
    EXPECT_EQ(toast(), "已拥有");
    const int orders = sent(CommandConfig::TYPE_CHARGE, CommandConfig::C_CHARGE);
    tapOn(TestAccess::cards(view)[0].background, "the card of a package gone");
    frames(5);
    EXPECT_EQ(sent(CommandConfig::TYPE_CHARGE, CommandConfig::C_CHARGE), orders);

    // A channel whose order reply carries a pay address: the kit gets the order id as its description too.
    AppConfig::PlatformChannel = std::string(AppConfig::C_NEARME_VIVO);
    server().shop.channel = std::string(AppConfig::C_NEARME_VIVO);
    kit.calls.clear();
    tapOn(TestAccess::cards(view)[1].background, "the card of 300 diamonds");
    untilSent(CommandConfig::TYPE_CHARGE, CommandConfig::C_ANDROID_CHARGE);
    const platform::native::Call* pay = nullptr;
    for (const auto& call : kit.calls) {
        if (call.function == "checkOrder") pay = &call;
    }
    ASSERT_NE(pay, nullptr);
    ASSERT_EQ(pay->args.size(), 4u);
    const std::string orderId = platform::native::asText(pay->args[1]);
    EXPECT_EQ(platform::native::asText(pay->args[0]), "102");
    EXPECT_EQ(platform::native::asText(pay->args[2]), orderId);
    EXPECT_EQ(platform::native::asText(pay->args[3]), server().shop.payUrl + "?id=" + orderId);
    EXPECT_EQ(RechargeConfig::RechargeChannelPAYURL, server().shop.payUrl + "?id=" + orderId);
    AppConfig::PlatformChannel = std::string(AppConfig::C_NO);
    server().shop.channel = "halvora";

    // The VIP button leads to the VIP screen, whose back button rebuilds this screen without a new list.
    const int lists = sent(CommandConfig::TYPE_VALUEADD, CommandConfig::CMD_VIEW_CHARGE);
    tapOn(TestAccess::vipButton(view), "the VIP button");
    untilSent(CommandConfig::TYPE_ACTION, CommandConfig::CMD_ACTION_VIEW_VIP);
    until([] { return VipView::getInstance().initLoadFinished; }, "the VIP screen");
    EXPECT_EQ(VipView::getInstance().preView, &view);
    tapOn(TestAccess::backButton(VipView::getInstance()), "the back button");
    until([&] { return view.initLoadFinished; }, "the recharge screen again");
    EXPECT_EQ(sent(CommandConfig::TYPE_VALUEADD, CommandConfig::CMD_VIEW_CHARGE), lists);

    // iOS, as after a fresh start: one order until the server closes it.
    const std::string os = AppConfig::PLATFORM_OS;
    AppConfig::PLATFORM_OS = std::string(AppConfig::IOS);
    RechargeConfig::RechargeProductOrderId.clear();
    // Rebuilt from the latest list, the screen no longer shows the package that left it.
    ASSERT_EQ(TestAccess::cards(view).size(), built - 1);
    ASSERT_EQ(TestAccess::cards(view)[0].getId, 102);
    tapOn(TestAccess::cards(view)[0].background, "the card of 300 diamonds");
    untilSent(CommandConfig::TYPE_CHARGE, CommandConfig::C_APPLE_GETORDER);
    until([] { return RechargeConfig::RechargeProductOrderId.empty(); }, "the pushed close of the iOS order");
    EXPECT_EQ(RechargeConfig::RechargeProductId, "ll.d300");
    // A payment that the store does not complete leaves the order pending: further taps order nothing.
    kit.orderCheckText = "cancelled";
    tapOn(TestAccess::cards(view)[0].background, "the card of 300 diamonds");
    untilSent(CommandConfig::TYPE_CHARGE, CommandConfig::C_APPLE_GETORDER);
    untilSent(CommandConfig::TYPE_CHARGE, CommandConfig::C_ANDROID_CHARGE);
    EXPECT_FALSE(RechargeConfig::RechargeProductOrderId.empty());
    const int iosOrders = sent(CommandConfig::TYPE_CHARGE, CommandConfig::C_APPLE_GETORDER);
    tapOn(TestAccess::cards(view)[0].background, "the card of 300 diamonds");
    frames(5);
    EXPECT_EQ(sent(CommandConfig::TYPE_CHARGE, CommandConfig::C_APPLE_GETORDER), iosOrders);
    kit.orderCheckText.clear();
    AppConfig::PLATFORM_OS = os;

    // With no recorded return screen the close button goes back to the home screen.
    tapOn(TestAccess::closeButton(view), "the close button");
    until([] { return NavigateManager::getInstance().getCurrentView() == &HomeView::getInstance(); }, "home");
}

TEST_F(Shop, VipLevelsAreBrowsedAndAGiftIsClaimedOnce) {
    connect();
    player().vip = 2;
    TitleUI::getInstance().data.vipLevel = 2;
    VipView& vip = VipView::getInstance();
    vip.vipMark = 1;
    ExerciseHandler::getInstance().SendVip();
    until([&] { return vip.initLoadFinished; }, "the VIP screen");
    EXPECT_EQ(vip.counts, 2);
    EXPECT_TRUE(shows("VIP2奖励"));
    EXPECT_TRUE(shows("每日扫荡次数+2"));
    EXPECT_TRUE(vip.lingquBtn->visible());
    shot("vip");
    tapOn(TestAccess::rightArrow(vip), "the right arrow");
    EXPECT_TRUE(shows("VIP3特权"));
    EXPECT_FALSE(vip.lingquBtn->visible()) << "a level above the player's";
    EXPECT_TRUE(vip.lingquGrey->visible());
    tapOn(TestAccess::leftArrow(vip), "the left arrow");
    tapText("领取");
    const sandbox::Request& claim = untilSent(CommandConfig::TYPE_ACTION, CommandConfig::CMD_ACTION_GET_VIP_AWARD);
    EXPECT_EQ(ints(claim), (std::vector<int32_t>{3}));
    until([&] { return vip.lingedInfo->visible(); }, "the claim reply");
    EXPECT_TRUE(shows("已领取"));
    EXPECT_TRUE(TitleUI::getInstance().data.vipBagRed.value_or(false)) << "levels 0 and 1 still wait";
    tapOn(TestAccess::rightArrow(vip), "the right arrow");
    tapOn(TestAccess::leftArrow(vip), "the left arrow");
    EXPECT_TRUE(vip.lingedInfo->visible()) << "still claimed after browsing";
    // Claiming the gifts of levels 1 and 0 as well takes the dot away.
    for (int32_t level : {1, 0}) {
        tapOn(TestAccess::leftArrow(vip), "the left arrow");
        ASSERT_EQ(vip.counts, level);
        EXPECT_FALSE(vip.lingedInfo->visible());
        tapText("领取");
        untilSent(CommandConfig::TYPE_ACTION, CommandConfig::CMD_ACTION_GET_VIP_AWARD);
        until([&] { return vip.lingedInfo->visible(); }, "the claim reply of level " + std::to_string(level));
    }
    EXPECT_FALSE(TitleUI::getInstance().data.vipBagRed.value_or(true)) << "no reached gift waits";
    // From entry 0 the left arrow shows the last level.
    tapOn(TestAccess::leftArrow(vip), "the left arrow");
    EXPECT_EQ(vip.counts, 5);
    // The close button leads home.
    tapOn(TestAccess::closeButton(vip), "the close button");
    until([] { return HomeView::getInstance().initLoadFinished; }, "home");
}

}  // namespace
