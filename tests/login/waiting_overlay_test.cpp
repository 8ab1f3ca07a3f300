// The waiting overlay and the reconnect button, on a clock moved by hand.
#include "framework/net/send_net_loading_ui.h"

#include <gtest/gtest.h>

#include "display/container.h"
#include "display/text_field.h"
#include "framework/config/app_config.h"
#include "framework/net/http_manager.h"
#include "framework/net/socket_manager.h"
#include "framework/screens/scene.h"
#include "net/net_test_support.h"
#include "platform/clock.h"
#include "platform/timers.h"
#include "support/test_access.h"

namespace {

// Runs the UI singleton without a server or real time: the clock moves only through waitMs, and
// the slots record toasts and logins in the fixture's members. Since the UI and the socket manager
// outlive each test, SetUp replaces their surroundings and TearDown undoes what a test left on
// them.
class Waiting : public ::testing::Test {
  protected:
    SendNetLoadingUI& ui = SendNetLoadingUI::getInstance();
    SocketManager& sockets = SocketManager::getInstance();
    std::vector<std::string> toasts;
    int logins = 0;
    bool excluded = false;

    void SetUp() override {
        platform::clock::setManual(1785549600000);
        // Fresh, empty layers keep nodes of an earlier test out of topText and out of the child
        // counts.
        for (auto& layer : Scene::getInstance().layer) layer = makeRef<display::Container>();
        ui.slots = {};
        ui.slots.toast = [this](const std::string& text) { toasts.push_back(text); };
        ui.slots.viewExcludesReconnect = [this] { return excluded; };
        ui.slots.sendLoginMess = [this] { ++logins; };
    }
    void TearDown() override {
        ui.hide();
        ui.hideReconnectBtn();
        sockets.closeSocket();
        // The listener is registered under the UI's address, so one left by an unfinished
        // reconnection would send a login in a later test.
        sockets.sockeDispatcher.removeEventListener(SocketManager::CONNECT, &ui);
        platform::timers::cancelAll();
        // Cancelling the timers also cancels the one that would release the lock, so the lock is
        // opened by hand.
        ui.isConnecting = false;
    }
    void waitMs(int ms) {
        // Time moves in steps of 25 ms with a tick after each, so timers fire in order and close
        // to their due time. A wait that is not a multiple of 25 is rounded up: 30 ms becomes 50.
        for (int t = 0; t < ms; t += 25) {
            platform::clock::advance(25);
            platform::timers::tick();
        }
    }
    // The text the top layer shows, all fields joined.
    std::string topText() {
        std::string out;
        // A std::function, because the lambda has to call itself for the children of each
        // container.
        std::function<void(display::Node&)> walk = [&](display::Node& node) {
            if (auto* field = dynamic_cast<display::TextField*>(&node)) out += field->text();
            if (auto* box = dynamic_cast<display::Container*>(&node)) {
                for (int i = 0; i < box->numChildren(); ++i) walk(*box->childAt(i));
            }
        };
        walk(*Scene::getInstance().layer[7]);
        return out;
    }
    // Both fields together mean a lost connection: closed now, but connected before. With only the
    // first set, restore shows no button.
    void closeAfterConnecting() {
        sockets.isClosed = SocketManager::NET_CLOSED;
        sockets.isReConnect = true;
    }
};

TEST_F(Waiting, ThreeRequestsRaiseOneOverlayWhoseTextComesAfterASecond) {
    ui.show(true);
    waitMs(500);
    ui.show(false);
    ui.show(false);
    EXPECT_TRUE(ui.overlayShown());
    EXPECT_TRUE(ui.isShowFailNet) << "the first request's flag stands";
    // This brings the clock to 500 + 475 = 975 ms after the first request, just short of the
    // second. The next 50 ms lead to 1025, past it. Had the later requests restarted the delay,
    // the text would still be missing there.
    waitMs(475);
    EXPECT_FALSE(TestAccess::waitingTextShown(ui));
    waitMs(50);
    EXPECT_TRUE(TestAccess::waitingTextShown(ui));
    EXPECT_EQ(topText(), "网络通信中，请耐心等待");
    // The time-out counts from the first request.
    waitMs(20000 - 1025 - 25);
    // The clock stands at 1025 + 18950 = 19975 ms, one step before the time-out. The following 50
    // ms carry it to 20025.
    EXPECT_TRUE(ui.overlayShown());
    waitMs(50);
    EXPECT_FALSE(ui.overlayShown());
    EXPECT_EQ(toasts, std::vector<std::string>{"您的当前网络状态不佳，请退出游戏重新登录"});
    EXPECT_EQ(topText(), "");
}

TEST_F(Waiting, AnEarlyAnswerShowsNoTextAndAClearedFlagNoToast) {
    ui.show(true);
    waitMs(900);
    // Hiding the overlay must also reset this flag on the HTTP manager, so it is raised first to
    // make the reset visible.
    HttpManager::getInstance().isHide = true;
    ui.hide();
    EXPECT_FALSE(HttpManager::getInstance().isHide);
    // Long enough to pass both the one-second text and the twenty-second time-out, which shows
    // that hide cancelled the two of them.
    waitMs(25000);
    EXPECT_FALSE(TestAccess::waitingTextShown(ui));
    EXPECT_TRUE(toasts.empty());

    // With the flag false the time-out still removes the overlay but does so without a toast.
    ui.show(false);
    waitMs(20025);
    EXPECT_FALSE(ui.overlayShown());
    EXPECT_TRUE(toasts.empty());
}

TEST_F(Waiting, TheOverlayCatchesTouchesOverTheWholeScreen) {
    ui.show();
    display::Container& top = *Scene::getInstance().layer[7];
    ASSERT_EQ(top.numChildren(), 1);
    display::Node& mask = *top.childAt(0);
    EXPECT_TRUE(mask.touchable());
    EXPECT_EQ(mask.width(), AppConfig::AppMAXW);
    // The mask is taller than AppMAXH by App_TOP_2, so touches in that extra strip are caught too.
    EXPECT_EQ(mask.height(), AppConfig::AppMAXH + AppConfig::App_TOP_2);
}

TEST_F(Waiting, TheButtonReplacesTheOverlayExceptWhereTheViewHandlesItsOwnConnection) {
    excluded = true;
    ui.showReconnectBtn();
    EXPECT_FALSE(TestAccess::reconnectShown(ui));
    excluded = false;
    ui.show();
    ui.showReconnectBtn();
    EXPECT_TRUE(TestAccess::reconnectShown(ui));
    EXPECT_FALSE(ui.overlayShown());
    EXPECT_EQ(topText(), "网络连接已断开\n点击将重新联网");
    // While the button is up a new request raises no overlay, which would cover the button and
    // catch the press.
    ui.show();
    EXPECT_FALSE(ui.overlayShown()) << "never together";
    ui.hideReconnectBtn();
    // Hiding twice is allowed: the second call finds no button and changes nothing.
    ui.hideReconnectBtn();
    EXPECT_FALSE(TestAccess::reconnectShown(ui));
    EXPECT_EQ(topText(), "");
}

TEST_F(Waiting, APressReconnectsOnceAndTheLockHoldsTwentySeconds) {
    nettest::LoopbackPeer peer;
    int port = peer.port();
    ui.slots.serverIP = [] { return std::string("127.0.0.1"); };
    ui.slots.serverPort = [port] { return port; };
    closeAfterConnecting();
    ui.showReconnectBtn();
    display::TouchEvent ended;
    ended.phase = display::TouchPhase::Ended;
    // The handler is called directly with an ended touch, so the test does not depend on hit
    // testing.
    ui.reconnectCHandler(ended);
    EXPECT_TRUE(ui.isConnecting);
    EXPECT_FALSE(TestAccess::reconnectShown(ui));
    EXPECT_EQ(sockets.isClosed, SocketManager::NET_CLOSED) << "closed until the socket connects";

    // Back on the next frame while closed; a press within the lock only says so.
    ui.showReconnectBtn();
    // The lock from the first press is still on, so this one starts no attempt and only adds the
    // toast.
    ui.reconnectCHandler(ended);
    EXPECT_EQ(toasts, std::vector<std::string>{"正在连接网络，请稍后..."});
    // One step beyond twenty seconds, after which the lock opens by itself even though no
    // connection was reported.
    waitMs(20025);
    EXPECT_FALSE(ui.isConnecting);

    // A second attempt after the lock: still one listener, so one connection sends one login.
    ui.showReconnectBtn();
    ui.reconnectCHandler(ended);
    ASSERT_TRUE(nettest::pumpUntil([&] { return sockets.isNetConnected(); }));
    EXPECT_EQ(logins, 1);
    // The listener goes once it has served, so a later connection made some other way sends no
    // login from here.
    EXPECT_FALSE(sockets.sockeDispatcher.hasEventListener(SocketManager::CONNECT, &ui));
}

TEST_F(Waiting, RestoreShowsTheButtonOnlyAfterALostConnection) {
    sockets.isClosed = SocketManager::NET_CLOSED;
    // Closed without an earlier connection is the state before the first login, where a reconnect
    // button would make no sense.
    sockets.isReConnect = false;
    ui.restore();
    EXPECT_FALSE(TestAccess::reconnectShown(ui));
    closeAfterConnecting();
    ui.restore();
    EXPECT_TRUE(TestAccess::reconnectShown(ui));
}

}  // namespace
