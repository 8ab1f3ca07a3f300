// Journeys of the waiting overlay and the reconnect button against the sandbox's game server.
#include <gtest/gtest.h>

#include "framework/net/command_config.h"
#include "framework/net/g_bytes_array.h"
#include "framework/net/message_hanlder.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/net/socket_manager.h"
#include "framework/screens/navigate_manager.h"
#include "game/fight/screen/fight_view.h"
#include "game/login/loading_resource_guid_view.h"
#include "game/login/login_messages.h"
#include "journeys/board_journey_support.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/journey.h"
#include "support/test_access.h"

namespace {

// Starts each test with a live connection to the sandbox's game server but without a login. The
// slots give the waiting UI what it needs to reconnect by itself: address, port and the login
// message to send once connected.
class WaitingJourney : public Journey {
  protected:
    void SetUp() override {
        Journey::SetUp();
        // The shared library as the start road preloads it: the waiting text stands on its toast picture.
        start({.firstScreen = [] { loadSharedLibrary(); }});
        SendNetLoadingSlots& slots = SendNetLoadingUI::getInstance().slots;
        // With no view excluded, a dropped connection may raise the reconnect button on whatever
        // screen is current.
        slots.viewExcludesReconnect = [] { return false; };
        slots.serverIP = [] { return std::string("127.0.0.1"); };
        slots.serverPort = [this] { return server().gamePort(); };
        // Called after a reconnection, not during set-up, so a login among the server's requests
        // comes from pressing the button.
        slots.sendLoginMess = [] {
            Ref<GBytesArray> body = takeBytesArray();
            UserConnect login;
            login.account = "veteran";
            login.serverId = "1";
            login.platformId = "ad";
            writeUserConnect(*body, login);
            MessageHanlder::sendMessage(CommandConfig::TYPE_LOGIN, body);
        };
        SocketManager& sockets = SocketManager::getInstance();
        sockets.isClosed = SocketManager::NET_CONNECTING;
        sockets.initSocket("127.0.0.1", server().gamePort());
        // The tests silence or drop this connection, so it has to be up before their bodies begin.
        until([&] { return sockets.isNetConnected(); }, "the connection");
    }
    // A request that the sandbox answers by taking the overlay away.
    static void askBeforeLogin() {
        Ref<GBytesArray> body = takeBytesArray();
        writeRoleBeforeLogin(*body, RoleBeforeLogin{});
        MessageHanlder::sendMessage(CommandConfig::TYPE_REGISTER, body);
    }
};

TEST_F(WaitingJourney, ASilentServerShowsTheWaitingTextAfterASecondAndGivesUpAfterTwenty) {
    // Silence must come before the request. Otherwise the answer would take the overlay away and
    // neither the text nor the time-out would be reached.
    server().fallSilent(true);
    askBeforeLogin();
    untilSent(CommandConfig::TYPE_REGISTER, CommandConfig::ROLE_BRFORE_LOGIN);
    // The overlay is up at once and blocks input, while its text waits for a second, so a quick
    // answer causes no flicker of text.
    EXPECT_TRUE(SendNetLoadingUI::getInstance().overlayShown());
    EXPECT_FALSE(shows("网络通信中，请耐心等待"));
    waitMs(1000);
    EXPECT_TRUE(shows("网络通信中，请耐心等待"));
    shot("waiting_text");
    // Together with the 1000 ms above this makes 20000 ms since the request, the point where the
    // overlay gives up and the toast replaces it.
    waitMs(19000);
    EXPECT_FALSE(SendNetLoadingUI::getInstance().overlayShown());
    EXPECT_FALSE(shows("网络通信中，请耐心等待"));
    EXPECT_TRUE(shows("您的当前网络状态不佳，请退出游戏重新登录"));
    shot("waiting_timeout_toast");
}

TEST_F(WaitingJourney, ADropShowsTheButtonAndTheLoginGoesBehindTheWaitingRequests) {
    allowError("module");  // the game's own handlers of the login answer are not part of this journey
    server().dropConnections();
    until([] { return TestAccess::reconnectShown(SendNetLoadingUI::getInstance()); }, "the reconnect button");
    EXPECT_TRUE(shows("网络连接已断开\n点击将重新联网"));
    shot("reconnect_button");
    askBeforeLogin();  // waits in the queue while the connection is down
    frames(3);
    // The request was made while disconnected, so the server has not seen it. It is held back
    // rather than lost, as the count of 1 after the reconnection shows.
    EXPECT_EQ(sent(CommandConfig::TYPE_REGISTER, CommandConfig::ROLE_BRFORE_LOGIN), 0);
    tapText("网络连接已断开\n点击将重新联网");
    untilSent(CommandConfig::TYPE_LOGIN, CommandConfig::USER_CONNECT);
    EXPECT_EQ(sent(CommandConfig::TYPE_REGISTER, CommandConfig::ROLE_BRFORE_LOGIN), 1);
    const auto& requests = server().requests();
    // Both indexes start at the list's size and fall to the first match. With the queued request
    // at 0 and the login at 1 the check is 0 < 1. If the request were missing, `before` would stay
    // at the size and the check would fail.
    size_t before = requests.size(), loginAt = requests.size();
    for (size_t i = 0; i < requests.size(); ++i) {
        if (requests[i].module == CommandConfig::TYPE_REGISTER) before = std::min(before, i);
        if (requests[i].module == CommandConfig::TYPE_LOGIN) loginAt = std::min(loginAt, i);
    }
    EXPECT_LT(before, loginAt) << "the waiting request goes out first";
    EXPECT_FALSE(TestAccess::reconnectShown(SendNetLoadingUI::getInstance()));
}

TEST_F(WaitingJourney, AnIntroductoryFightAfterAReconnectionClearsTheReconnectionFlag) {
    // The flag is set by hand, as a reconnection would leave it, so no real drop is needed here.
    SocketManager::getInstance().isReConnect = true;
    sandbox::PlayerState player = sandbox::newPlayer("新人");
    sandbox::FieldWriter w;
    sandbox::writeStageFightSetup(w, server(), player, 0);
    server().pushToAll(sandbox::wire::LOGIN, sandbox::wire::CREATE_FIGHT, w);
    until(
        [] {
            BaseView* current = NavigateManager::getInstance().getCurrentView();
            // Either view counts as arrival, because the loading screen may already have given way
            // to the fight when the condition is next looked at.
            return current == &LoadingResourceGuidView::getInstance() || current == &FightView::getInstance();
        },
        "the introductory fight or its loading screen");
    EXPECT_FALSE(SocketManager::getInstance().isReConnect) << "the GO_HOME after role creation would go unread";
}

}  // namespace
