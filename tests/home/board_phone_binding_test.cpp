// The phone-binding board over a real connection: the length check, the 15-second rest of the get-code button, and
// the confirm.
#include <gtest/gtest.h>

#include <map>

#include "framework/net/app_base.h"
#include "framework/net/command_config.h"
#include "framework/net/socket_manager.h"
#include "game/home/mobile_bind_tip.h"
#include "sandbox/sandbox.h"
#include "support/journey.h"
#include "support/test_access.h"

namespace {

using C = CommandConfig;

// Exercises the phone board by calling its methods directly and counting what reaches the sandbox
// server. The fixture connects and loads the pictures before any test runs, since the board needs
// both. Tests then open the board, fill its fields, call requestCode or confirm, and compare the
// button's state with the number of requests.
class PhoneBinding : public Journey {
  protected:
    MobileBindTip& board = MobileBindTip::getInstance();

    void SetUp() override {
        Journey::SetUp();
        start({.firstScreen = [this] { SocketManager::getInstance().initSocket("127.0.0.1", server().gamePort()); }});
        until([] { return SocketManager::getInstance().isNetConnected(); }, "connected to the sandbox");
        AppBase::getInstance().init();
        // The board's pictures come as one group from the package.
        loadLibraryAsPreloaded();
    }
    void openBoard() {
        board.init();
        until([&] { return board.initLoadFinished; }, "the phone-binding board");
        // A board refuses to close in its first 300 ms.
        waitMs(300);
    }
    // Requests of a command sent since the last call.
    int newlySent(int command) {
        // The journey's count only grows, so the difference from the last reading gives the new
        // requests.
        const int now = sent(C::TYPE_HTTP, command);
        const int fresh = now - seen_[command];
        seen_[command] = now;
        return fresh;
    }

  private:
    // Last reading for each command; a command not asked about yet starts at 0.
    std::map<int, int> seen_;
};

TEST_F(PhoneBinding, OnlyALengthOfElevenAsksForACode) {
    openBoard();
    struct Case {
        std::string phone;
        bool sent;
    };
    // Only the length counts, so eleven letters pass while ten or twelve digits do not. The
    // accepted case stands last because it starts the rest and disables the button for whatever
    // follows.
    const Case cases[] = {{"", false}, {"138001380001", false}, {"1380013800", false}, {"abcdefghijk", true}};
    for (const Case& c : cases) {
        TestAccess::inputPhone(board)->setText(c.phone);
        board.requestCode();
        // A few frames give an unwanted request time to arrive before the count is taken.
        frames(5);
        EXPECT_EQ(newlySent(C::C_SEND_MESSSAGE), c.sent ? 1 : 0) << c.phone;
        EXPECT_EQ(board.getCodeEnabled(), !c.sent) << c.phone;
    }
}

TEST_F(PhoneBinding, TheGetCodeButtonRestsFifteenSecondsAndIgnoresTapsMeanwhile) {
    openBoard();
    TestAccess::inputPhone(board)->setText("13800138000");
    board.requestCode();
    untilSent(C::TYPE_HTTP, C::C_SEND_MESSSAGE);
    // The result is dropped on purpose: the call marks the first request as seen, so the later
    // check counts only new ones.
    newlySent(C::C_SEND_MESSSAGE);
    EXPECT_EQ(board.getCodeLabel(), "15s");
    waitMs(1000);
    EXPECT_EQ(board.getCodeLabel(), "14s");
    board.requestCode();
    frames(5);
    EXPECT_EQ(newlySent(C::C_SEND_MESSSAGE), 0);
    // Together with the second already waited this makes 14, leaving 1s on the label; one more
    // second ends the rest.
    waitMs(13000);
    EXPECT_EQ(board.getCodeLabel(), "1s");
    waitMs(1000);
    EXPECT_EQ(board.getCodeLabel(), "获取验证码");
    EXPECT_TRUE(board.getCodeEnabled());
}

TEST_F(PhoneBinding, ReopeningEndsTheRest) {
    openBoard();
    TestAccess::inputPhone(board)->setText("13800138000");
    board.requestCode();
    // Closes the board in the middle of the rest; opening it again must give an enabled button and
    // a timeUnit of 0.
    board.dispose();
    openBoard();
    EXPECT_TRUE(board.getCodeEnabled());
    EXPECT_EQ(board.timeUnit, 0u);
}

TEST_F(PhoneBinding, ConfirmSendsTheCheckOnlyWhenAFieldHoldsText) {
    openBoard();
    board.confirm();
    until([&] { return !board.initLoadFinished; }, "the board closes in every case");
    frames(5);
    EXPECT_EQ(sent(C::TYPE_HTTP, C::C_CHECK_MESSAGE), 0);
    openBoard();
    // Only the code is filled in and the phone stays empty, which shows that one field with text
    // is enough to send the check.
    TestAccess::inputIdentCode(board)->setText("4321");
    board.confirm();
    untilSent(C::TYPE_HTTP, C::C_CHECK_MESSAGE);
    frames(5);
    EXPECT_EQ(sent(C::TYPE_HTTP, C::C_CHECK_MESSAGE), 1);
}

}  // namespace
