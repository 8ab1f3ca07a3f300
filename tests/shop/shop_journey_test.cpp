// The VIP screen over a real connection to the sandbox.
#include <gtest/gtest.h>

#include "framework/config/app_config.h"
#include "framework/net/app_base.h"
#include "framework/net/command_config.h"
#include "framework/net/socket_manager.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/system_prompt.h"
#include "framework/widgets/g_text_field.h"
#include "game/events/exercise_handler.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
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
#include "platform/native/native_services.h"
#include "sandbox/sandbox.h"
#include "support/journey.h"

namespace {

class Shop : public Journey {
  protected:
    void connect() {
        start({.firstScreen = [this] { SocketManager::getInstance().initSocket("127.0.0.1", server().gamePort()); }});
        until([] { return SocketManager::getInstance().isNetConnected(); }, "connected to the sandbox");
        AppBase::getInstance().init();
    }
    sandbox::PlayerState& player() { return server().account("").player; }
    void openShop() {
        WebShopHandler::getInstance().sendOpenList();
        until([] { return WebShopUIView::getInstance().initLoadFinished; }, "the shop");
    }
    void openGoods(size_t index, const std::string& name) {
        WebShopUIView::getInstance().tapGoods(index);
        until([] { return BuyTip::getInstance().initLoadFinished; }, "the purchase board of " + name);
    }
    void closeBuyTip() {
        waitMs(300);
        BuyTip::getInstance().hide();
        until([] { return BuyTip::getInstance().initState == BasePopBoard::NO_INIT; }, "the purchase board closes");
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
    std::string toast() {
        SystemElement* current = SystemPrompt::getInstance().currentToast();
        return current && current->textField() ? current->textField()->text() : "";
    }
};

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
    vip.browse(1);
    EXPECT_TRUE(shows("VIP3特权"));
    EXPECT_FALSE(vip.lingquBtn->visible()) << "a level above the player's";
    EXPECT_TRUE(vip.lingquGrey->visible());
    vip.browse(-1);
    vip.claim();
    const sandbox::Request& claim = untilSent(CommandConfig::TYPE_ACTION, CommandConfig::CMD_ACTION_GET_VIP_AWARD);
    EXPECT_EQ(ints(claim), (std::vector<int32_t>{3}));
    until([&] { return vip.lingedInfo->visible(); }, "the claim reply");
    EXPECT_TRUE(shows("已领取"));
    EXPECT_TRUE(TitleUI::getInstance().data.vipBagRed.value_or(false)) << "levels 0 and 1 still wait";
    vip.browse(1);
    vip.browse(-1);
    EXPECT_TRUE(vip.lingedInfo->visible()) << "still claimed after browsing";
    // From entry 0 the left arrow shows the last level.
    vip.browse(-1);
    vip.browse(-1);
    vip.browse(-1);
    EXPECT_EQ(vip.counts, 5);
}

}  // namespace
