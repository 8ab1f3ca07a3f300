// The veteran's world chat against the sandbox's books: a free line costs nothing, a paid line takes its diamonds off
// the top bar as off the books, and a line the diamonds cannot pay is refused with the server's word.
#include <gtest/gtest.h>

#include "display/stage.h"
#include "display/text_field.h"
#include "framework/net/command_config.h"
#include "framework/screens/engine.h"
#include "game/chat/chat_view.h"
#include "game/home/title_ui.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/books_journey.h"
#include "support/test_access.h"

namespace {

using C = CommandConfig;

class ChatBooks : public BooksJourney {
  protected:
    sandbox::PlayerState& veteran() { return server().account("veteran").player; }
    static ChatView& chat() { return ChatView::getInstance(); }
    void openChat() {
        const display::Node* button = TitleUI::getInstance().button(TitleUI::Button::Chat);
        if (!button) stop("the chat button does not exist");
        tapNode(*button, "the chat button");
        untilSent(C::TYPE_CHAT, C::CMD_VIEW_CHAT);
        until([] { return chat().initLoadFinished; }, "the chat screen");
        until([] { return chat().info1.size() == 3; }, "the bots' world lines");
    }
    // Types a line into the field and sends it; a paid line goes through the cost dialog's "确定".
    void say(const std::string& text, bool paid) {
        until([] { return TestAccess::sendButton(chat())->visible(); }, "the send button back after its cooldown", 400);
        const display::Rect box = TestAccess::inputBackground(chat())->boundsIn(Engine::getInstance().root().get());
        tapAt(box.x + box.width / 2, box.y + box.height / 2);
        ASSERT_EQ(stage().focus(), TestAccess::input(chat()));
        TestAccess::input(chat())->typeText(text);
        const int before = sent(C::TYPE_CHAT, C::CMD_CHAT);
        tapNode(*TestAccess::sendButton(chat()), "the send button");
        if (paid) {
            until([this] { return shows("每次发言需要消耗5钻石，是否继续？"); }, "the cost dialog");
            waitMs(400);
            tapText("确定");
        }
        until([&] { return sent(C::TYPE_CHAT, C::CMD_CHAT) == before + 1; }, "the line sent");
    }
};

TEST_F(ChatBooks, AFreeLineThenAPaidOneAreChargedAsTheBooksSayAndOneTheDiamondsCannotPayIsRefused) {
    veteran().gold = 7;  // one paid line of five, not two
    sandbox::setChatCounts(server(), "veteran", 1, 5);
    enterAsVeteran();
    openChat();
    EXPECT_EQ(TestAccess::counterText(chat()), "免费(1)");

    say("今晚城战集合", false);
    until([] { return chat().info1.size() == 4; }, "the free line's echo");
    until([] { return TestAccess::counterText(chat()) == "5"; }, "the counter after the last free line");
    EXPECT_EQ(veteran().gold, 7) << "a free line costs nothing";
    expectBarHoldsBooks("a free line");

    say("有人一起吗", true);
    until([] { return chat().info1.size() == 5; }, "the paid line's echo");
    EXPECT_EQ(chat().info1.back().message, "有人一起吗");
    EXPECT_EQ(veteran().gold, 2);
    expectBarHoldsBooks("a paid line");
    waitMs(300);
    shot("chat_books_paid");

    say("再说一句", true);
    until([this] { return shows("钻石不足"); }, "the refusal");
    frames(5);
    EXPECT_EQ(chat().info1.size(), 5u) << "no echo for a refused line";
    EXPECT_EQ(veteran().gold, 2);
    expectBarHoldsBooks("the refused line");
    shot("chat_books_refused");
}

}  // namespace
