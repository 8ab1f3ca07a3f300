// The phone-binding board: the length check, the 15-second rest of the get-code button, and the confirm.
#include <gtest/gtest.h>

#include "framework/net/command_config.h"
#include "framework/screens/system_prompt.h"
#include "game/home/mobile_bind_tip.h"
#include "screens/board_fixture.h"

namespace {

class PhoneBinding : public BoardStage {
  protected:
    MobileBindTip& board = MobileBindTip::getInstance();

    void openBoard() {
        board.init();
        frame(20);
        ASSERT_TRUE(board.initLoadFinished);
    }
    // Commands of the queued requests, which are then dropped.
    std::vector<int32_t> sentCommands() {
        std::vector<int32_t> commands;
        for (const Ref<GBytesArray>& out : MessageHanlder::bytesQueue()) {
            out->setPosition(0);
            EXPECT_EQ(out->readShort(), CommandConfig::TYPE_HTTP);
            commands.push_back(out->readShort());
        }
        MessageHanlder::clearQueue();
        return commands;
    }
};

TEST_F(PhoneBinding, OnlyALengthOfElevenAsksForACode) {
    openBoard();
    struct Case {
        std::string phone;
        bool sent;
    };
    const Case cases[] = {{"", false}, {"138001380001", false}, {"1380013800", false}, {"abcdefghijk", true}};
    for (const Case& c : cases) {
        board.inputPhone()->setText(c.phone);
        board.requestCode();
        EXPECT_EQ(sentCommands().size(), c.sent ? 1u : 0u) << c.phone;
        EXPECT_EQ(board.getCodeEnabled(), !c.sent) << c.phone;
    }
}

TEST_F(PhoneBinding, TheGetCodeButtonRestsFifteenSecondsAndIgnoresTapsMeanwhile) {
    openBoard();
    board.inputPhone()->setText("13800138000");
    board.requestCode();
    EXPECT_EQ(sentCommands(), std::vector<int32_t>{CommandConfig::C_SEND_MESSSAGE});
    EXPECT_EQ(board.getCodeLabel(), "15s");
    wait(1000);
    EXPECT_EQ(board.getCodeLabel(), "14s");
    board.requestCode();
    EXPECT_TRUE(sentCommands().empty());
    for (int i = 0; i < 13; ++i) wait(1000);
    EXPECT_EQ(board.getCodeLabel(), "1s");
    wait(1000);
    EXPECT_EQ(board.getCodeLabel(), "获取验证码");
    EXPECT_TRUE(board.getCodeEnabled());
}

TEST_F(PhoneBinding, ReopeningEndsTheRest) {
    openBoard();
    board.inputPhone()->setText("13800138000");
    board.requestCode();
    board.dispose();
    openBoard();
    EXPECT_TRUE(board.getCodeEnabled());
    EXPECT_EQ(board.timeUnit, 0u);
}

TEST_F(PhoneBinding, ConfirmSendsTheCheckOnlyWhenAFieldHoldsText) {
    openBoard();
    board.confirm();
    EXPECT_TRUE(sentCommands().empty());
    frame(20);
    EXPECT_FALSE(board.initLoadFinished) << "the board closes in every case";
    openBoard();
    board.inputIdentCode()->setText("4321");
    board.confirm();
    EXPECT_EQ(sentCommands(), std::vector<int32_t>{CommandConfig::C_CHECK_MESSAGE});
}

}  // namespace
