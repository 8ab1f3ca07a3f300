// The server selection: the remembered server, the list, entering and the answers of the login module.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "framework/config/app_config.h"
#include "framework/net/command_config.h"
#include "framework/net/platform_core.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/net/socket_manager.h"
#include "framework/resources/load_manager.h"
#include "framework/resources/resource_files.h"
#include "game/login/create_role_handler.h"
#include "game/login/login_handler.h"
#include "game/login/login_platform_ui_view.h"
#include "game/login/select_server_ui_view.h"
#include "platform/completions.h"
#include "platform/files.h"
#include "screens/board_fixture.h"
#include "support/scene_texts.h"
#include "support/test_access.h"

namespace {

// Runs the shared SelectServerUIView against a private storage folder, where the id of the last
// entered server is kept as text. The view, the socket manager and the open dialogs are global, so
// TearDown disposes the view and closes the socket before the next test begins.
class ServerSelection : public BoardStage {
  protected:
    std::filesystem::path storage = std::filesystem::temp_directory_path() / ("ll-server-" + std::to_string(getpid()));

    void SetUp() override {
        const char* packed = std::getenv("LASTLANE_PACKAGE");
        if (!packed) GTEST_SKIP() << "needs the packed content (./test sets LASTLANE_PACKAGE)";
        BoardStage::SetUp();
        // A process number can come round again, so a folder left by an earlier run is removed
        // first. A leftover id in it would change which server is selected at the start.
        std::filesystem::remove_all(storage);
        std::filesystem::create_directories(storage);
        platform::Files::setStorageRoot(storage);
        // The screen builds from its pictures once they have loaded.
        LoadManager::getInstance().setFiles(makeDiskResourceFiles(packed, storage.string()));
        // Comes before the list is filled by hand, so nothing it writes to the data can replace
        // those entries.
        select.updateData();
        // Dead loopback ports: nothing answers, so entering stays in its connecting state.
        select.data.servers = {entry("1", 1), entry("2", 2), entry("1", 3)};
    }
    void TearDown() override {
        NavigateManager::getInstance().disposeCurView();
        SocketManager::getInstance().closeSocket();
        LoadManager::getInstance().setFiles(nullptr);
        BoardStage::TearDown();
        std::filesystem::remove_all(storage);
    }
    static ServerEntry entry(std::string id, int port) {
        return {.id = id, .ip = "127.0.0.1", .port = port, .name = "区" + id, .client = "", .openState = 0};
    }
    // Opens the screen and waits for its pictures, for at most 50 rounds. A failed assertion in
    // here leaves only this helper and not the calling test.
    void open() {
        NavigateManager::getInstance().setCurrentView(&select, nullptr);
        for (int i = 0; i < 50 && !select.initLoadFinished; ++i) pumpCompletions(0.001);
        ASSERT_TRUE(select.initLoadFinished) << "the screen's pictures never arrived";
    }
    std::string stored() { return LoadManager::getInstance().readText(SelectServerUIView::COOKIES); }
    // A reply of a module, positioned where its handler starts reading.
    static Ref<GBytesArray> reply(int command) {
        Ref<GBytesArray> in = takeBytesArray();
        in->writeShort(command);
        in->setPosition(0);
        return in;
    }

    SelectServerUIView& select = SelectServerUIView::getInstance();
};

// The stored id is looked up while the screen opens, so the view is disposed and opened again for
// each new value in the file.
TEST_F(ServerSelection, TheRememberedServerIsSelectedByItsFirstEntry) {
    open();
    EXPECT_EQ(select.curSelectIndex, 0);  // nothing remembered
    NavigateManager::getInstance().disposeCurView();

    LoadManager::getInstance().writeText("2", SelectServerUIView::COOKIES);
    open();
    EXPECT_EQ(select.getServerID(), "2");
    NavigateManager::getInstance().disposeCurView();

    // The selection starts on another row, so the 0 below has to come from the lookup. Id "1"
    // belongs to the entries at 0 and 2, and the first one wins.
    select.curSelectIndex = 1;
    LoadManager::getInstance().writeText("1", SelectServerUIView::COOKIES);
    open();
    EXPECT_EQ(select.curSelectIndex, 0);  // the first of two entries with that id

    LoadManager::getInstance().writeText("77", SelectServerUIView::COOKIES);
    NavigateManager::getInstance().disposeCurView();
    open();
    EXPECT_EQ(select.curSelectIndex, 0);  // no longer listed: the selection stays
}

TEST_F(ServerSelection, TheListSelectsARowAndTheButtonClosesIt) {
    open();
    select.switchList();
    ASSERT_TRUE(TestAccess::listOpen(select));
    // One row for each entry, so the two servers that share an id both get their own.
    EXPECT_EQ(TestAccess::serverListButton(select).size(), 3u);
    // The same call opens and closes the list. Closing it this way leaves the selection alone,
    // while selectRow() both selects and closes.
    select.switchList();
    EXPECT_FALSE(TestAccess::listOpen(select));
    EXPECT_EQ(select.curSelectIndex, 0);
    select.switchList();
    select.selectRow(1);
    EXPECT_FALSE(TestAccess::listOpen(select));
    EXPECT_EQ(select.getServerID(), "2");
}

TEST_F(ServerSelection, EnteringRemembersEveryNewServerAndAFullAnswerOffersTheButtonAgain) {
    LoadManager::getInstance().writeText("1", SelectServerUIView::COOKIES);
    open();
    select.selectRow(1);
    select.enterGame();
    // The id is written as soon as the player enters, before any connection stands, so a server
    // that turns out to be full is remembered too.
    EXPECT_EQ(stored(), "2");
    EXPECT_FALSE(nodeShown(TestAccess::enterButton(select).get()));
    EXPECT_TRUE(select.connectingShown());
    // Despite its name `isClosed` holds one of several connection states and not a yes or no.
    EXPECT_EQ(SocketManager::getInstance().isClosed, SocketManager::NET_CONNECTING);

    Ref<GBytesArray> full = reply(CommandConfig::SERVER_FULL);
    LoginHandler::getInstance().receiveMessage(*full);
    EXPECT_TRUE(nodeShown(TestAccess::enterButton(select).get()));
    EXPECT_FALSE(select.connectingShown());
    EXPECT_EQ(TopUI::openTops().size(), 1u);

    // Back to the remembered one: the file follows, also after the full server.
    select.selectRow(0);
    // The file held "1" when the screen opened and holds "2" now. Comparing the choice with the id
    // read at opening would find no change and leave "2" in the file, so the comparison has to use
    // the last id written.
    select.enterGame();
    EXPECT_EQ(stored(), "1");
}

TEST_F(ServerSelection, NoConnectionWithinFifteenSecondsOpensOneExitDialog) {
    open();
    select.enterGame();
    // Stops 25 ms short of the limit; the next wait of 50 ms ends 25 ms beyond it. Together they
    // pin the dialog to the timeout itself.
    wait(SelectServerUIView::CONNECT_TIMEOUT_MS - 25);
    EXPECT_FALSE(TopUI::hasTop(BasePopBoard::CONNECTSERVER_ID));
    wait(50);
    EXPECT_TRUE(TopUI::hasTop(BasePopBoard::CONNECTSERVER_ID));
    // A second attempt runs into the same timeout while the first dialog is still open, and must
    // not put another one on top.
    select.enterGame();
    wait(SelectServerUIView::CONNECT_TIMEOUT_MS + 50);
    EXPECT_EQ(TopUI::openTops().size(), 1u);
}

TEST_F(ServerSelection, WithoutALoginAnswerOrWithAClosedConnectionTheButtonComesBack) {
    AppConfig::slots.netState = [] { return AppConfig::WIFI_CONNECT; };
    // The login needs an account: with an empty one no login is sent and the exit prompt opens
    // instead.
    AppConfig::UserID = "veteran";
    open();
    select.enterGame();
    SocketManager& socket = SocketManager::getInstance();
    // No server listens on the ports of the list, so the event of a finished connection is sent by
    // hand. The button stays hidden, as the login answer is now awaited.
    socket.sockeDispatcher.dispatchEvent(SocketManager::CONNECT);
    EXPECT_FALSE(nodeShown(TestAccess::enterButton(select).get()));
    // With no answer to the login, the timeout of the network loading display brings the button
    // back.
    wait(SendNetLoadingUI::TIMEOUT_MS + 25);
    EXPECT_TRUE(nodeShown(TestAccess::enterButton(select).get()));
    EXPECT_FALSE(select.connectingShown());

    select.enterGame();
    socket.sockeDispatcher.dispatchEvent(SocketManager::CONNECT);
    // A frame without a closed connection changes nothing. Only after the state is set to
    // NET_CLOSED does the next update() show the button again, without any event.
    select.update();
    EXPECT_FALSE(nodeShown(TestAccess::enterButton(select).get()));
    socket.isClosed = SocketManager::NET_CLOSED;
    select.update();
    EXPECT_TRUE(nodeShown(TestAccess::enterButton(select).get()));
}

TEST_F(ServerSelection, AnEmptyAccountSendsNoLoginAndOpensTheExitPromptOnce) {
    // The slot belongs to a singleton that outlives this test, so it is set back to null at the
    // end.
    PlatformCore::getInstance().slots.loginView = []() -> BaseView* { return &LoginPlatformUIView::getInstance(); };
    AppConfig::slots.netState = [] { return AppConfig::WIFI_CONNECT; };
    AppConfig::UserID = "";
    LoginHandler::getInstance().sendLoginMessFromSelection();
    // The second call meets the prompt that the first one opened, and the count below shows that
    // it adds none.
    LoginHandler::getInstance().sendLoginMessFromSelection();
    EXPECT_TRUE(MessageHanlder::bytesQueue().empty());
    EXPECT_TRUE(TopUI::hasTop(BasePopBoard::RE_LOGIN_ID));
    EXPECT_EQ(TopUI::openTops().size(), 1u);
    PlatformCore::getInstance().slots.loginView = nullptr;
}

TEST_F(ServerSelection, ARoleCreateAnswerClearsTheReconnectionFlag) {
    SocketManager::getInstance().isReConnect = true;
    Ref<GBytesArray> in = reply(CommandConfig::ROLE_CREATE);
    // The same answer also opens the role creation screen, which TearDown then disposes as the
    // current view.
    CreateRoleHandler::getInstance().receiveMessage(*in);
    EXPECT_FALSE(SocketManager::getInstance().isReConnect);
}

}  // namespace
