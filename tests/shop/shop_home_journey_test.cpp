// The shop, the recharge screen and the arena reached from the home screen's bar, as a veteran player.
#include <gtest/gtest.h>

#include "framework/net/command_config.h"
#include "game/arena/hight_ladder_ui_view.h"
#include "game/shop/recharge_view.h"
#include "game/shop/web_shop_ui_view.h"
#include "home/home_journey.h"

namespace {

using B = TitleUI::Button;

TEST_F(HomeJourney, TheShopButtonOpensTheShopAndItsCloseLeadsHome) {
    loginAs("veteran");
    tapButton(B::Shop, "the shop button");
    untilSent(CommandConfig::TYPE_VALUEADD, CommandConfig::CMD_SHOP_LIST);
    WebShopUIView& shop = WebShopUIView::getInstance();
    until([&] { return shop.initLoadFinished; }, "the shop");
    EXPECT_TRUE(shows("体力药水"));
    shot("shop_from_home");
    tapPicture("icon30_webshop.png");
    until([] { return HomeView::getInstance().initLoadFinished; }, "home again");
}

TEST_F(HomeJourney, TheArenaButtonOpensTheLadder) {
    loginAs("veteran");
    tapButton(B::Arena, "the arena button");
    untilSent(CommandConfig::TYPE_PVP, CommandConfig::PVP_VIEW);
    until([] { return HightLadderUIView::getInstance().initLoadFinished; }, "the arena");
    EXPECT_TRUE(shows("我的排名 50"));
    waitMs(300);  // the side tabs slide in from the left edge
    shot("arena_from_home");
}

}  // namespace
