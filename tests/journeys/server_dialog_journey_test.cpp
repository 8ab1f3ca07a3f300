// The server opens a dialog of its own (module 6, command 3); its button sends the reply that the server chose,
// with the dialog's two parameters, on the module that the reply code names.
#include "framework/net/send_net_loading_ui.h"
#include "framework/net/socket_manager.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/top_ui.h"
#include "journeys/board_journey_support.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/journey.h"
#include "support/test_screens.h"

namespace {

// Both tests start the client on a hall screen, connect it to the sandbox server's game port and
// wait until the session and the hall are up before the server pushes a dialog. A tap on the left
// button must then send the request packed in leftCode, with the dialog's parameters as fields if
// it has them. The waiting overlay is followed alongside: neither time passing nor an arriving
// plain dialog takes it down, only the server's own push does. The hall is one instance shared by
// both tests.
TestScreen& hall() {
    static TestScreen* view = new TestScreen("大厅", 0x2f4f4f, {"txt/stage.txb"});
    return *view;
}

class ServerDialog : public Journey {};

TEST_F(ServerDialog, ItsButtonSendsTheChosenReplyWithBothParameters) {
    const int port = server().gamePort();
    start({.firstScreen = [port] {
        loadSharedLibrary();
        NavigateManager::getInstance().setCurrentView(&hall());
        SocketManager::getInstance().initSocket("127.0.0.1", port);
    }});
    // Both ends have to agree: the server counts the session and the client's socket reports the
    // connection. A dialog pushed earlier could find no session to go to.
    until([this] { return server().sessionCount() == 1 && SocketManager::getInstance().isNetConnected(); },
          "the client is connected");
    until([] { return hall().initLoadFinished; }, "the hall is open");

    // The high 16 bits hold the module and the low 16 the command, so (3 << 16) | 10 = 196618 is
    // awaited below as untilSent(3, 10).
    constexpr int32_t REPLY = (3 << 16) | 10;
    sandbox::pushDialog(server(), sandbox::ParamDialog{.caption = "组队",
                                                       .body = "玩家勇者邀请你一起挑战世界首领",
                                                       .leftLabel = "接受",
                                                       .rightLabel = "拒绝",
                                                       .leftCode = REPLY,
                                                       .rightCode = -1,
                                                       .first = 5,
                                                       .second = 7,
                                                       .dialogId = 999});
    // hasTop has to be asked first, since getTop's result is dereferenced at once.
    until([] { return TopUI::hasTop(999) && TopUI::getTop(999)->initLoadFinished; }, "the server's dialog is open");
    EXPECT_TRUE(shows("玩家勇者邀请你一起挑战世界首领"));
    shot("server_dialog");

    // The same dialog again opens nothing while the first is open.
    sandbox::pushDialog(server(), sandbox::ParamDialog{.body = "再次邀请", .leftLabel = "接受", .dialogId = 999});
    // A second dialog would need some frames to arrive and open, so counting straight after the
    // push would prove nothing.
    frames(5);
    EXPECT_EQ(TopUI::openTops().size(), 1u);

    waitMs(300);
    tapText("接受");
    const sandbox::Request& reply = untilSent(3, 10);
    // Each parameter travels as a big-endian 32-bit integer, first before second: 5 becomes 0, 0,
    // 0, 5 and 7 becomes 0, 0, 0, 7.
    EXPECT_EQ(reply.fields, (std::vector<uint8_t>{0, 0, 0, 5, 0, 0, 0, 7}));
    until([] { return TopUI::openTops().empty(); }, "the dialog has closed");

    // The reply raised the waiting overlay; it stays until the server removes it.
    SendNetLoadingUI& overlay = SendNetLoadingUI::getInstance();
    EXPECT_TRUE(overlay.overlayShown());
    waitMs(3000);
    EXPECT_TRUE(overlay.overlayShown());
    shot("server_dialog_waiting");
    server().pushToAll(sandbox::wire::TOP, sandbox::wire::REMOVE_WAIT_PANEL);
    until([&] { return !overlay.overlayShown(); }, "command 1 removes the overlay");
}

TEST_F(ServerDialog, APlainDialogLeavesTheOverlayUp) {
    const int port = server().gamePort();
    start({.firstScreen = [port] {
        loadSharedLibrary();
        NavigateManager::getInstance().setCurrentView(&hall());
        SocketManager::getInstance().initSocket("127.0.0.1", port);
    }});
    until([this] { return server().sessionCount() == 1 && SocketManager::getInstance().isNetConnected(); },
          "the client is connected");
    until([] { return hall().initLoadFinished; }, "the hall is open");

    SendNetLoadingUI& overlay = SendNetLoadingUI::getInstance();
    // Raised by hand before the push, so that the check after the dialog opens can tell whether
    // the dialog's arrival took it down.
    overlay.show();
    frames(2);
    sandbox::pushDialog(
        server(),
        sandbox::PlainDialog{
            .body = "体力不足，是否购买？", .leftLabel = "购买", .rightLabel = "取消", .leftCode = (3 << 16) | 10});
    // No id is given for this dialog, so it is found as the first open one; the empty check must
    // come before the index.
    until([] { return !TopUI::openTops().empty() && TopUI::openTops()[0]->initLoadFinished; }, "the dialog is open");
    EXPECT_TRUE(overlay.overlayShown()) << "command 2 leaves the waiting overlay up";
    shot("server_dialog_plain");
    // The overlay takes the taps meant for the dialog until the server removes it.
    server().pushToAll(sandbox::wire::TOP, sandbox::wire::REMOVE_WAIT_PANEL);
    until([&] { return !overlay.overlayShown(); }, "command 1 removes the overlay");
    waitMs(300);
    tapText("购买");
    const sandbox::Request& reply = untilSent(3, 10);
    EXPECT_TRUE(reply.fields.empty()) << "a dialog without parameters replies with the command alone";
}

}  // namespace
