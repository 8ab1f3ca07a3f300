// The settings, gift-code and phone-binding boards over a real connection: what each tap sends, and how they look.
#include <gtest/gtest.h>

#include "display/container.h"
#include "framework/config/app_config.h"
#include "framework/net/app_base.h"
#include "framework/net/command_config.h"
#include "framework/net/socket_manager.h"
#include "framework/screens/board_kit.h"
#include "game/home/buy_ap_tips.h"
#include "game/home/ling_qu_li_pin_ma.h"
#include "game/home/mobile_bind_tip.h"
#include "game/home/options_tips.h"
#include "game/shop/web_shop_handler.h"
#include "platform/native/native_services.h"
#include "sandbox/sandbox.h"
#include "support/journey.h"
#include "support/test_access.h"

namespace {

// Drives the real boards against a sandbox server in the same process. A test connects, opens a
// board through its singleton, waits for initLoadFinished, taps by text or picture, then waits for
// the request to reach the server and decodes its fields. Waiting comes before every check that
// depends on loading or on the network, as both finish some frames later.
class Boards : public Journey {
  protected:
    // Each test calls this first. The socket is opened by the first screen, and nothing else may
    // go on until the connection is up.
    void connect() {
        start({.firstScreen = [this] { SocketManager::getInstance().initSocket("127.0.0.1", server().gamePort()); }});
        until([] { return SocketManager::getInstance().isNetConnected(); }, "connected to the sandbox");
        // The road that starts the device services is skipped here.
        AppBase::getInstance().init();
        // The shared library, as the preload leaves it: the boards are drawn from it.
        loadLibraryAsPreloaded();
    }
    // Reads a request as a run of 32-bit integers and stops when fewer than four bytes are left,
    // so it suits only commands made of such fields.
    static std::vector<int32_t> ints(const sandbox::Request& request) {
        sandbox::FieldReader in(request.fields);
        std::vector<int32_t> values;
        while (in.left() >= 4) values.push_back(in.i32());
        return values;
    }
};

TEST_F(Boards, SettingsSendTheSwitchesOnCloseAndTheServiceButtonOpensThePage) {
    connect();
    // The customer-service button is offered on iOS.
    AppConfig::PLATFORM_OS = AppConfig::IOS;
    // The platform is set before the board is built, so that the button is there to be tapped
    // later.
    OptionsTips::getInstance().init();
    until([] { return OptionsTips::getInstance().initLoadFinished; }, "the settings board");
    EXPECT_TRUE(shows("系统设置"));
    EXPECT_TRUE(shows("版本号:"));
    shot("board_settings");
    for (int row = 0; row < 3; ++row)
        EXPECT_TRUE(TestAccess::checkShown(OptionsTips::getInstance(), row)) << "no file: all on";
    // The tap flips the stored switch and the board's own check mark together; the server's values
    // below reach only the stored one.
    tapText("音乐");
    EXPECT_FALSE(OptionsTips::selectSound);
    EXPECT_FALSE(TestAccess::checkShown(OptionsTips::getInstance(), 0));
    // The server's values change the switches, not the open board's look.
    OptionsTips::setOption(1, 1, 1);
    EXPECT_TRUE(OptionsTips::selectSound);
    EXPECT_FALSE(TestAccess::checkShown(OptionsTips::getInstance(), 0));
    // Brings the stored switch back in line with the look of the board, so the 0, 1, 1 expected on
    // closing is the same for both.
    OptionsTips::setOption(0, 1, 1);
    tapText("客服专区");
    // The page opens in two steps: a token is requested first, and the page follows once the
    // answer is in.
    untilSent(CommandConfig::TYPE_HTTP, CommandConfig::C_GET_TOKEN);
    until([] { return !platform::native::device().openedPages.empty(); }, "the service page opens");
    EXPECT_EQ(platform::native::device().openedPages.back(), server().home.servicePage);
    tapText("关闭");  // the desktop's stand-in for the web view
    tapPicture(kit::CLOSE_URL);
    // Closing the board is what sends the switches, in the order of its rows with sound first.
    const sandbox::Request& set = untilSent(CommandConfig::TYPE_ACHIEVE, CommandConfig::CMD_SET_GAMESET);
    EXPECT_EQ(ints(set), (std::vector<int32_t>{0, 1, 1}));
    until([] { return !OptionsTips::getInstance().initLoadFinished; }, "the board closes");
}

TEST_F(Boards, AGiftCodeIsClaimedAsTyped) {
    connect();
    LingQuLiPinMa::getInstance().init();
    until([] { return LingQuLiPinMa::getInstance().initLoadFinished; }, "the gift-code board");
    shot("board_gift_code");
    // Waits out the time in which a board refuses to close, so that staying open after the tap can
    // only come from the exemption.
    waitMs(300);
    tapOutsideBoards();
    frames(30);
    EXPECT_TRUE(LingQuLiPinMa::getInstance().initLoadFinished) << "its id is exempt: a tap outside leaves it open";
    // The hint is a text like any other to the test; tapping it gives the field the focus and
    // takes the hint away.
    tapText("请输入礼品码");
    EXPECT_FALSE(shows("请输入礼品码"));
    TestAccess::field(LingQuLiPinMa::getInstance())->typeText("LASTLANE2026");
    tapText("领取");
    const sandbox::Request& claim = untilSent(CommandConfig::TYPE_ACTION, CommandConfig::CMD_ACTION_GET_CODE);
    sandbox::FieldReader in(claim.fields);
    EXPECT_EQ(in.text(), "LASTLANE2026");
}

TEST_F(Boards, BindingAPhoneRestsTheCodeButtonFifteenSecondsAndChecksTheCode) {
    connect();
    MobileBindTip& board = MobileBindTip::getInstance();
    board.init();
    until([&] { return board.initLoadFinished; }, "the phone-binding board");
    shot("board_phone_binding");
    TestAccess::inputPhone(board)->setText("13800138000");
    tapText("获取验证码");
    untilSent(CommandConfig::TYPE_HTTP, CommandConfig::C_SEND_MESSSAGE);
    EXPECT_TRUE(shows("15s"));
    // The typed number must survive the request and the countdown, since the confirm further down
    // sends it again along with the code.
    EXPECT_EQ(TestAccess::inputPhone(board)->text(), "13800138000") << "after the request";
    shot("board_phone_binding_rest");
    waitMs(15000);
    EXPECT_TRUE(shows("获取验证码"));
    EXPECT_EQ(TestAccess::inputPhone(board)->text(), "13800138000") << "after the rest";
    TestAccess::inputIdentCode(board)->setText("4321");
    tapText("确定");
    const sandbox::Request& check = untilSent(CommandConfig::TYPE_HTTP, CommandConfig::C_CHECK_MESSAGE);
    sandbox::FieldReader in(check.fields);
    // The reader moves on with each call, so these two lines also fix the order of the fields:
    // phone first, then code.
    EXPECT_EQ(in.text(), "13800138000");
    EXPECT_EQ(in.text(), "4321");
    until([&] { return !board.initLoadFinished; }, "the confirm closes the board");
    // Its own close shuts it again and sends nothing.
    board.init();
    until([&] { return board.initLoadFinished; }, "the phone-binding board again");
    waitMs(300);
    tapPicture(kit::CLOSE_URL);
    until([&] { return !board.initLoadFinished; }, "the close shuts the board");
    // The count covers the whole test, so 1 is the confirm from before and the close has added
    // nothing.
    EXPECT_EQ(sent(CommandConfig::TYPE_HTTP, CommandConfig::C_CHECK_MESSAGE), 1);
}

TEST_F(Boards, TheEnergyOfferShowsThePurchasesLeftAndTheBuyButtonSendsAfterClosing) {
    connect();
    // Three packs bought out of ten a day leave the 7/10 that the board shows.
    server().home.energyPacksBought[""] = 3;
    server().account("").player.playerID = "buyer";
    server().account("").player.gold = 80;  // one pack's diamonds
    // Two asks back to back: the second falls within the pause between asks and must not reach the
    // server.
    WebShopHandler::getInstance().sendOpenBuyVig();
    WebShopHandler::getInstance().sendOpenBuyVig();
    untilSent(CommandConfig::TYPE_VALUEADD, CommandConfig::CMD_BUY_ENERGY_TOP);
    until([] { return BuyAPTips::getInstance().initLoadFinished; }, "the energy purchase board");
    EXPECT_EQ(sent(CommandConfig::TYPE_VALUEADD, CommandConfig::CMD_BUY_ENERGY_TOP), 1) << "500 ms between asks";
    EXPECT_TRUE(shows("(今日可购买次数7/10)"));
    EXPECT_TRUE(shows("是否用"));
    shot("board_energy_purchase");
    // A board refuses to close in its first 300 ms. "购买" is also a word of the question: tap the button under it.
    waitMs(300);
    tapNode(*TestAccess::buyButton(BuyAPTips::getInstance()), "the buy button");
    // By the time the request arrives the board has already closed, which is why the next line can
    // check it without waiting.
    untilSent(CommandConfig::TYPE_VALUEADD, CommandConfig::CMD_BUY_ENERGY);
    EXPECT_FALSE(BuyAPTips::getInstance().initLoadFinished) << "it sends once it has closed";
    EXPECT_EQ(server().home.energyPacksBought[""], 4);
    // One pack costs 50, so 30 is left, too little for a second one.
    EXPECT_EQ(server().account("").player.gold, 80 - 50);
}

}  // namespace
