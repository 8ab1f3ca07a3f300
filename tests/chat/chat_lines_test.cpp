// The chat line reader, the row headers and the line buffers.
#include <gtest/gtest.h>

#include "framework/net/command_config.h"
#include "game/chat/chat_handler.h"
#include "game/chat/chat_messages.h"
#include "game/chat/chat_view.h"
#include "game/home/options_tips.h"
#include "game/home/title_ui.h"

namespace {

using C = CommandConfig;

// Writes a whole line with its channel byte first. The receiver's name and VIP level follow only
// on channel 2, and the fields after them are the same for every channel.
void writeLine(GBytesArray& out, int channel, const std::string& fromId, const std::string& fromName,
               const std::string& message) {
    out.writeByte(channel);
    if (channel == 2) {
        out.writeUTF("老兵");
        out.writeInt(4);
    }
    out.writeUTF("to");
    out.writeUTF(fromId);
    out.writeUTF(fromName);
    out.writeInt(2);
    out.writeUTF(message);
    out.writeInt(3);
    out.writeUTF("10:00");
}

// The body writes the command as a short and then its fields. Writing leaves the position at the
// end, so it goes back to 0 before the handler reads.
void receive(const std::function<void(GBytesArray&)>& body) {
    GBytesArray in;
    body(in);
    in.setPosition(0);
    ChatHandler::getInstance().receiveMessage(in);
}

class ChatLines : public ::testing::Test {
  protected:
    // The view, the chat switch and the player's data are shared by the whole process, so each
    // test starts with empty buffers, chat switched on and 老兵 as the player's own name.
    void SetUp() override {
        ChatView::getInstance().disposeData();
        OptionsTips::selectChat = true;
        TitleUI::getInstance().data.name = "老兵";
    }
};

TEST_F(ChatLines, PrivateLinesCarryTheReceiverAndBrokenTextIsMadeSafe) {
    GBytesArray in;
    // 坏 takes three bytes, so the length of 4 keeps it and the lone byte E4, the start of a
    // character that never ends. The reader must keep 坏 and change the rest.
    writeLine(in, 2, "p1", std::string("坏\xE4\xB8", 4), "hi");
    in.setPosition(0);
    // readChatLine gets the channel as an argument and expects the byte to be read already.
    in.readByte();
    const ChatLine line = readChatLine(in, 2);
    EXPECT_EQ(line.toName, "老兵");
    EXPECT_EQ(line.toPlayerVip, 4);
    EXPECT_EQ(line.fromId, "p1");
    EXPECT_EQ(line.fromName.substr(0, 3), "坏");
    EXPECT_NE(line.fromName, std::string("坏\xE4\xB8", 4));
    EXPECT_EQ(line.imageId, 3);
    // Nothing may be left over, or the reader and the field order would have drifted apart.
    EXPECT_EQ(in.bytesAvailable(), 0u);
}

TEST_F(ChatLines, EachHeaderNamesOnePlayerWithThatPlayersVip) {
    ChatView& view = ChatView::getInstance();
    // On the private tab the header names the other player with that player's VIP level: with vip
    // 5 for 老兵 and toVip 0 for 小雪 it reads 对小雪说：, with no level. On the world tab level 0 gives
    // the bare name, without even the colon.
    struct Case {
        int tab;
        std::string fromName, toName;
        int32_t vip, toVip;
        std::string header;
    } cases[] = {
        {ChatView::TYPE_WORLD, "阿强", "", 0, 0, "阿强"},
        {ChatView::TYPE_WORLD, "阿强", "", 3, 0, "阿强（V3）:"},
        {ChatView::TYPE_WORLD, "老兵", "", 2, 0, "老兵（V2）:"},
        {ChatView::TYPE_PRIVATE, "老兵", "小雪", 5, 0, "对小雪说："},
        {ChatView::TYPE_PRIVATE, "老兵", "小雪", 5, 2, "对小雪（V2）说："},
        {ChatView::TYPE_PRIVATE, "小雪", "老兵", 0, 5, "小雪 对我说："},
        {ChatView::TYPE_PRIVATE, "小雪", "老兵", 2, 5, "小雪（V2）对我说："},
    };
    for (const Case& c : cases) {
        ChatLine line;
        line.fromName = c.fromName;
        line.toName = c.toName;
        line.vipLevel = c.vip;
        line.toPlayerVip = c.toVip;
        EXPECT_EQ(view.headerOf(line, c.tab), c.header) << c.fromName << " " << c.toName;
    }
}

TEST_F(ChatLines, BuffersKeepTwentyAndAWipeTakesOnlyThatSendersWorldLines) {
    for (int i = 0; i < 21; ++i)
        receive([i](GBytesArray& out) {
            out.writeShort(C::CMD_CHAT);
            writeLine(out, 1, i % 2 ? "p1" : "p2", "某人", "第" + std::to_string(i));
        });
    receive([](GBytesArray& out) {
        out.writeShort(C::CMD_CHAT);
        writeLine(out, 2, "p1", "某人", "私聊");
    });
    ChatView& view = ChatView::getInstance();
    ASSERT_EQ(view.info1.size(), ChatView::MESSAGE_NUM);
    EXPECT_EQ(view.info1.front().message, "第1");
    EXPECT_EQ(view.info1.back().message, "第20");
    receive([](GBytesArray& out) {
        out.writeShort(C::CMD_CLEAR_CHAT);
        out.writeUTF("p1");
    });
    EXPECT_EQ(view.info1.size(), 10u);
    for (const ChatLine& l : view.info1) EXPECT_EQ(l.fromId, "p2");
    // p1's private line stays, as the wipe touches the world buffer alone.
    EXPECT_EQ(view.info2.size(), 1u);
}

TEST_F(ChatLines, WithChatOffLinesAreDroppedAndTeamAndAllianceLinesAreNeverKept) {
    OptionsTips::selectChat = false;
    for (int channel : {1, 2, 3})
        receive([channel](GBytesArray& out) {
            out.writeShort(C::CMD_CHAT);
            writeLine(out, channel, "p1", "某人", "x");
        });
    // Switched on again, so that in the second loop the channel itself, and not the switch, is the
    // reason for dropping the lines.
    OptionsTips::selectChat = true;
    for (int channel : {3, 4})
        receive([channel](GBytesArray& out) {
            out.writeShort(C::CMD_CHAT);
            writeLine(out, channel, "p1", "某人", "x");
        });
    EXPECT_TRUE(ChatView::getInstance().info1.empty());
    EXPECT_TRUE(ChatView::getInstance().info2.empty());
}

TEST_F(ChatLines, TheWaitingFlagAndTheCountersAreStoredWhileTheScreenIsClosed) {
    // The screen is never opened here: the handler has to store the flag in the view's data by
    // itself.
    receive([](GBytesArray& out) {
        out.writeShort(C::CMD_PERSONAL_RED_POINT);
        out.writeBoolean(true);
    });
    EXPECT_TRUE(ChatView::getInstance().data.isExistPrivate);
    ChatView::getInstance().openPrivateChatType("p9", "九号");
    ChatView::getInstance().openPrivateChatType("p9", "改名");
    EXPECT_EQ(ChatView::getInstance().priObj->toName, "九号") << "the same id keeps the target";
}

}  // namespace
