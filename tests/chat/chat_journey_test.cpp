// The chat screen over a real connection: lines, the cooldown, the cost dialog, the server's notices and wipes, the
// player card and the private tab.
#include <gtest/gtest.h>

#include "display/stage.h"
#include "display/text_field.h"
#include "framework/net/command_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/screens/engine.h"
#include "framework/screens/system_anouncement.h"
#include "framework/screens/top_ui.h"
#include "framework/widgets/scroll_controller.h"
#include "game/chat/chat_friend_tip.h"
#include "game/chat/chat_view.h"
#include "game/home/title_ui.h"
#include "home/home_journey.h"
#include "sandbox/modules.h"
#include "support/layout_checks.h"
#include "support/test_access.h"

namespace {

using C = CommandConfig;

// The helpers drive the one ChatView instance by taps and server pushes, while the tests read its
// buffers, target and cooldown directly. That instance outlives the closing of the screen, so a
// test can close and open chat again and compare what was kept.
class ChatJourney : public HomeJourney {
  protected:
    static ChatView& chat() { return ChatView::getInstance(); }
    // Waits for the request first and for initLoadFinished after it, so the caller can tap at
    // once. The tests also use it to open the screen a second time.
    void openChat() {
        tapButton(TitleUI::Button::Chat, "the chat button");
        untilSent(C::TYPE_CHAT, C::CMD_VIEW_CHAT);
        until([] { return chat().initLoadFinished; }, "the chat screen");
    }
    // Expects a field that shows its hint or nothing. Text left from an earlier call would fail
    // the check for an empty field after the tap.
    void type(const std::string& text) {
        // The field stands over the middle of its background: a tap there gives it the focus.
        const display::Rect box = TestAccess::inputBackground(chat())->boundsIn(Engine::getInstance().root().get());
        tapAt(box.x + box.width / 2, box.y + box.height / 2);
        EXPECT_EQ(stage().focus(), TestAccess::input(chat()));
        // The hint must vanish with the focus, or the typed text would be joined to it and sent
        // along.
        EXPECT_EQ(TestAccess::input(chat())->text(), "");
        TestAccess::input(chat())->typeText(text);
    }
    // Writes the fields in the order readChatLine takes them, then pushes them as the server
    // would. The sender need not be a player the sandbox knows.
    void pushLine(int channel, const std::string& fromId, const std::string& fromName, const std::string& text) {
        sandbox::FieldWriter w;
        w.i8(channel);
        // Only a private line carries the receiver's name and VIP level, straight after the
        // channel. Written on channel 1, they would shift every later field.
        if (channel == 2) w.text("老兵").i32(1);
        w.text("").text(fromId).text(fromName).i32(2).text(text).i32(3).text("10:30");
        server().pushToAll(C::TYPE_CHAT, C::CMD_CHAT, w);
        frames(2);
    }
};

TEST_F(ChatJourney, ALineIsEchoedTheButtonGreysForFourSecondsAndNoFreeLineAsksFirst) {
    loginAs("veteran");
    // One free line is left: the counter reads 免费(1) without a diamond. Once that line is spent it
    // reads 5 beside a diamond, the same figure the cost dialog names.
    sandbox::setChatCounts(server(), "veteran", 1, 5);
    openChat();
    EXPECT_EQ(TestAccess::counterText(chat()), "免费(1)");
    EXPECT_FALSE(TestAccess::showsDiamond(chat()));
    // The later counts build on these three lines: the free line's echo makes four and the paid
    // one's makes five.
    until([] { return chat().info1.size() == 3; }, "the bots' world lines");
    EXPECT_TRUE(shows("有人一起打世界BOSS吗？"));
    EXPECT_TRUE(shows("铁拳阿强（V3）:"));
    shot("chat_world");
    // The bar's recruitment and shop buttons stand at the left edge beside the panel, with a clear gap between.
    const TitleUI& bar = TitleUI::getInstance();
    // Both edges are taken in stage coordinates, since the bar and the panel belong to different
    // screens and their own x values could not be compared.
    for (const display::Node* button : {TestAccess::supplyButton(bar).get(), TestAccess::shopButton(bar).get()}) {
        EXPECT_GE(layout::onStage(*TestAccess::panel(chat())).x - layout::onStage(*button).right(), 10)
            << "a bar button touches the chat panel";
    }
    EXPECT_TRUE(layout::byPanel(*TestAccess::closeButton(chat()), *TestAccess::panel(chat()), 0, "the close button"));

    type("大家好，一起打城战");
    tapNode(TestAccess::sendButton(chat()), "the send button");
    const sandbox::Request& first = untilSent(C::TYPE_CHAT, C::CMD_CHAT);
    // A sent line holds the channel, the text and the receiver's id, which is empty on the world
    // channel.
    sandbox::FieldReader line(first.fields);
    EXPECT_EQ(line.i8(), 1);
    EXPECT_EQ(line.text(), "大家好，一起打城战");
    EXPECT_EQ(line.text(), "");
    // The checks on the field and the button follow the echo, not the tap, so the wait for the
    // fourth line has to come first.
    until([] { return chat().info1.size() == 4; }, "the echo");
    EXPECT_EQ(chat().info1.back().message, "大家好，一起打城战");
    EXPECT_EQ(TestAccess::input(chat())->text(), ChatView::HINT) << "the player's own line puts the hint back";
    // During the cooldown the send button is hidden and the grey one shows the seconds left,
    // starting from 4.
    EXPECT_FALSE(TestAccess::sendButton(chat())->visible());
    EXPECT_TRUE(shows("4"));
    waitMs(1000);
    EXPECT_EQ(chat().backTime, 3);
    EXPECT_TRUE(shows("3"));
    until([] { return TestAccess::counterText(chat()) == "5"; }, "the counters after the free line");
    EXPECT_TRUE(TestAccess::showsDiamond(chat()));
    // Together with the 1000 ms above this makes at least 4100 ms, just past the four seconds, so
    // the send button must be back.
    waitMs(3100);
    EXPECT_TRUE(TestAccess::sendButton(chat())->visible());
    EXPECT_FALSE(TestAccess::greyButton(chat())->visible());

    // With no free line left every world line asks first; "取消" sends nothing and brings the field back.
    type("再来一句");
    // Counted before the first tap, so that both ways of closing the dialog can be shown to send
    // nothing.
    const int before = sent(C::TYPE_CHAT, C::CMD_CHAT);
    tapNode(TestAccess::sendButton(chat()), "the send button");
    until([this] { return shows("每次发言需要消耗5钻石，是否继续？"); }, "the cost dialog");
    // The field's parent is hidden for as long as the dialog stands. Its return is the sign that
    // the dialog was closed properly.
    EXPECT_FALSE(TestAccess::input(chat())->parent()->visible());
    waitMs(400);
    shot("chat_cost");
    tapText("取消");
    until([] { return TestAccess::input(chat())->parent()->visible(); }, "the field again");
    EXPECT_EQ(sent(C::TYPE_CHAT, C::CMD_CHAT), before);
    // A tap outside the dialog closes it the same way.
    tapNode(TestAccess::sendButton(chat()), "the send button");
    until([this] { return shows("每次发言需要消耗5钻石，是否继续？"); }, "the cost dialog");
    waitMs(400);
    tapOutsideBoards();
    until([this] { return !shows("每次发言需要消耗5钻石，是否继续？"); }, "the dialog closes on an outside tap");
    until([] { return TestAccess::input(chat())->parent()->visible(); }, "the field after an outside tap");
    EXPECT_EQ(sent(C::TYPE_CHAT, C::CMD_CHAT), before);
    // Nothing is typed again between the three dialogs: the line paid for here is the one typed
    // before the first of them, so closing a dialog must not lose the text.
    tapNode(TestAccess::sendButton(chat()), "the send button");
    until([this] { return shows("每次发言需要消耗5钻石，是否继续？"); }, "the cost dialog again");
    waitMs(400);
    tapText("确定");
    untilSent(C::TYPE_CHAT, C::CMD_CHAT);
    until([] { return chat().info1.size() == 5; }, "the paid line's echo");
}

// The steps build on one another. A half-typed text is carried through another player's line, a
// private line and a wipe, and the later layout checks use the rows and the private line pushed on
// the way.
TEST_F(ChatJourney, NoticesWipesAndOtherPlayersLinesLeaveTheTypedTextAlone) {
    loginAs("veteran");
    openChat();
    until([] { return chat().info1.size() == 3; }, "the bots' world lines");
    // With no private line at the opening and no target ever chosen, the private tab has nobody to send to.
    tapNode(TestAccess::tabButton(chat(), ChatView::TYPE_PRIVATE), "the private tab");
    untilSent(C::TYPE_CHAT, C::CMD_VIEW_PERSONAL_CHAT);
    EXPECT_EQ(TestAccess::targetLabel(chat()), "");
    // Even with text in the field, a line without a target ends in the toast.
    type("给谁");
    tapNode(TestAccess::sendButton(chat()), "the send button");
    until([this] { return shows("没有聊天对象"); }, "the toast");
    tapNode(TestAccess::tabButton(chat(), ChatView::TYPE_WORLD), "the world tab");
    EXPECT_EQ(TestAccess::input(chat())->text(), ChatView::HINT) << "a tab change resets the field";
    type("写了一半");
    pushLine(1, "p1002", "小雪", "有人吗");
    EXPECT_EQ(TestAccess::input(chat())->text(), "写了一半") << "another player's line leaves the typing alone";
    EXPECT_TRUE(shows("有人吗"));
    // A private line while the world tab shows only goes into its buffer.
    const size_t rows = TestAccess::headers(chat()).size();
    pushLine(2, "p1003", "夜行者", "悄悄话");
    EXPECT_EQ(TestAccess::headers(chat()).size(), rows);

    // The wipe names only the sender's id. The line has to leave both the buffer and the rows on
    // screen, while the typed text stays.
    server().pushToAll(C::TYPE_CHAT, C::CMD_CLEAR_CHAT, sandbox::FieldWriter().text("p1002"));
    frames(2);
    for (const ChatLine& l : chat().info1) EXPECT_NE(l.fromId, "p1002");
    EXPECT_FALSE(shows("有人吗"));
    EXPECT_EQ(TestAccess::input(chat())->text(), "写了一半");

    // The two notices are pushed back to back but shown in different places, so neither may
    // swallow the other.
    server().pushToAll(C::TYPE_CHAT, C::CMD_ANOUNCEMENT, sandbox::FieldWriter().text("服务器将于今晚维护"));
    server().pushToAll(C::TYPE_CHAT, C::CMD_CENTERINFO, sandbox::FieldWriter().text("夜行者获得了传说装备"));
    until([this] { return shows("夜行者获得了传说装备"); }, "the centre notice");
    until([this] { return shows("服务器将于今晚维护"); }, "the scrolling announcement");
    // The line enters its window from the right edge: the shot waits until it reads whole in the strip.
    SystemAnouncement& marquee = SystemAnouncement::getInstance();
    until(
        [&] {
            // The field is fetched anew at each poll and may still be null before the announcement
            // starts. The line is whole when its left edge is at 0 or beyond and its right edge is
            // within WINDOW_W.
            const Ref<GTextField>& line = marquee.textField();
            return line && line->x() >= 0 && line->x() + line->width() <= SystemAnouncement::WINDOW_W;
        },
        "the announcement whole in its window");
    shot("chat_notices");

    // A long name, a long line and a broken sequence from another player stay inside their row.
    std::string broken(40, 'W'), longLine(120, 'M');
    // E4 B8 are the first two bytes of a three-byte UTF-8 character. The next byte already starts
    // 尾, so the sequence is never completed and must be mended when the line is read.
    broken.append("\xE4\xB8").append("尾");
    longLine.append("完");
    pushLine(1, "p1009", broken, longLine);
    // A new line is added at the end, so the last header belongs to the line just pushed.
    const size_t last = TestAccess::headers(chat()).size() - 1;
    const auto [header, message] = TestAccess::rowTexts(chat(), last);
    // Both pointers are dereferenced below, so a missing text has to end the test here.
    ASSERT_TRUE(header && message);
    // Forty wide letters do not fit, so the header is cut to at most 475 and must show the
    // ellipsis.
    EXPECT_LE(header->width(), 475);
    EXPECT_NE(textOf(*header).find("…"), std::string::npos);
    EXPECT_LE(message->height(), 60);
    const auto* shown = dynamic_cast<const display::TextField*>(message);
    ASSERT_TRUE(shown);
    EXPECT_LE(shown->textHeight() + 4, 50) << "only whole lines show in the bubble";
    EXPECT_TRUE(textOf(*message).ends_with("…")) << "and the last says that the line goes on";
    EXPECT_EQ(chat().info1.back().fromName.find("\xE4\xB8尾"), std::string::npos) << "the broken sequence is mended";
    shot("chat_long_line");

    // A long name as the private target is cut, and the field keeps room to type.
    pushLine(2, "p1009", std::string(60, 'W'), "私聊一句");
    // The private target is chosen as the screen opens, so the line just pushed becomes the target
    // only after closing and opening again.
    tapNode(TestAccess::closeButton(chat()), "the close button");
    until([] { return HomeView::getInstance().initLoadFinished; }, "the home screen");
    openChat();
    tapNode(TestAccess::tabButton(chat(), ChatView::TYPE_PRIVATE), "the private tab");
    EXPECT_NE(TestAccess::targetLabel(chat()).find("…"), std::string::npos);
    // The cut is made in the name, not in the finished label: the ellipsis stands before the
    // colon, which must survive.
    EXPECT_EQ(TestAccess::targetLabel(chat()).back(), ':');
    EXPECT_GE(TestAccess::inputWindowWidth(chat()), 200);
    EXPECT_DOUBLE_EQ(TestAccess::input(chat())->x(), 0)
        << "the hint starts clear of the label, though it is wider than the window";
    {
        // All the rectangles come from boundsIn(nullptr), so they share one coordinate space. The
        // left, right and bottom edges are compared.
        const display::Rect panel = TestAccess::panel(chat())->boundsIn(nullptr);
        for (display::Node* part : {TestAccess::sendButton(chat()), TestAccess::inputBackground(chat())}) {
            const display::Rect r = part->boundsIn(nullptr);
            EXPECT_TRUE(r.x >= panel.x && r.right() <= panel.right() && r.bottom() <= panel.bottom())
                << "the input row lies inside the panel";
        }
    }
    shot("chat_long_target");
    tapNode(TestAccess::tabButton(chat(), ChatView::TYPE_WORLD), "the world tab");

    // The 21st line pushes the oldest out; the newest row stands in view.
    for (int i = 0; i < 20; ++i) pushLine(1, "p1005", "路人甲", "刷屏" + std::to_string(i));
    // Twenty pushes fill the whole buffer, so none of the earlier lines is left: 刷屏0 stands first
    // and 刷屏19 last.
    EXPECT_EQ(chat().info1.size(), ChatView::MESSAGE_NUM);
    EXPECT_EQ(chat().info1.front().message, "刷屏0");
    EXPECT_EQ(chat().info1.back().message, "刷屏19");
    // Scrolled to the very end, the list is offset by the height of its twenty rows less the
    // height of its window.
    EXPECT_EQ(TestAccess::list(chat())->offset(), ChatView::ROW_H * 20 - ChatView::LIST_H);
}

TEST_F(ChatJourney, AnAvatarOpensTheCardWhosePrivateChatSendsToThatPlayer) {
    loginAs("veteran");
    openChat();
    // World and private history fill separate buffers, so the wait asks for both before the screen
    // is closed.
    until([] { return chat().info1.size() == 3 && chat().info2.size() == 1; }, "the history");
    // The target is chosen as the screen opens: the partner of the newest private line, here its sender.
    waitMs(300);
    tapNode(TestAccess::closeButton(chat()), "the close button");
    until([this] { return current(home()); }, "home");
    openChat();
    // p1001 sent the only private line so far. Tapping another player's avatar below has to
    // replace this target.
    EXPECT_EQ(chat().priObj->toId, "p1001");
    // Index 1 is the second world row. The three history lines keep their places, so the later
    // taps on the same index reach the same player.
    tapNode(TestAccess::avatar(chat(), 1), "小雪's avatar");
    const sandbox::Request& find = untilSent(C::TYPE_CHAT, C::CMD_FIND_FRIEND);
    EXPECT_EQ(sandbox::FieldReader(find.fields).text(), "p1002");
    until([] { return ChatFriendTip::getInstance().initLoadFinished; }, "the player card");
    EXPECT_TRUE(shows("竞技场最高排名："));
    EXPECT_TRUE(shows("小雪"));
    EXPECT_FALSE(TestAccess::input(chat())->parent()->visible());
    // A second card while this one stands changes nothing.
    server().pushToAll(C::TYPE_CHAT, C::CMD_FIND_FRIEND,
                       sandbox::FieldWriter().text("p1003").i16(40).i32(6).i32(5).text("夜行者").i32(22400).i32(3));
    // A few frames let the pushed answer arrive, so that the card is seen to have ignored p1003
    // and not merely to be still waiting.
    frames(3);
    EXPECT_EQ(ChatFriendTip::getInstance().data->id, "p1002");
    shot("chat_card");
    waitMs(300);

    // This one button closes the card, switches to the private tab, makes the card's player the
    // target and asks the server for the private chat.
    tapText("发起私聊");
    untilSent(C::TYPE_CHAT, C::CMD_VIEW_PERSONAL_CHAT);
    until([] { return ChatFriendTip::getInstance().initState == BasePopBoard::NO_INIT; }, "the card closes");
    EXPECT_TRUE(TestAccess::input(chat())->parent()->visible());
    EXPECT_EQ(chat().curTabIndex, ChatView::TYPE_PRIVATE);
    EXPECT_EQ(TestAccess::targetLabel(chat()), "小雪:");
    EXPECT_TRUE(shows("铁拳阿强（V3）对我说："));
    type("私聊一下");
    tapNode(TestAccess::sendButton(chat()), "the send button");
    const sandbox::Request& line = untilSent(C::TYPE_CHAT, C::CMD_CHAT);
    sandbox::FieldReader r(line.fields);
    EXPECT_EQ(r.i8(), 2);
    EXPECT_EQ(r.text(), "私聊一下");
    // The receiver is p1002 from the card, not p1001, the target chosen at the opening.
    EXPECT_EQ(r.text(), "p1002");
    until([] { return chat().info2.size() == 2; }, "the private echo");
    EXPECT_TRUE(shows("对小雪说："));
    shot("chat_private");

    // One's own avatar does not react.
    tapNode(TestAccess::tabButton(chat(), ChatView::TYPE_WORLD), "the world tab");
    // The private line started the cooldown. Its four seconds have to pass before the send button
    // can be tapped again.
    waitMs(4000);
    type("自己");
    tapNode(TestAccess::sendButton(chat()), "the send button");
    // Three history lines and this one: the player's own line is the fourth, hence avatar index 3
    // below.
    until([] { return chat().info1.size() == 4; }, "the own line");
    const int finds = sent(C::TYPE_CHAT, C::CMD_FIND_FRIEND);
    tapNode(TestAccess::avatar(chat(), 3), "the own avatar");
    // Gives a wrongly sent request the time to reach the server before the count is compared.
    frames(3);
    EXPECT_EQ(sent(C::TYPE_CHAT, C::CMD_FIND_FRIEND), finds);

    // "添加好友" asks for that player's friendship with the id alone, friend or not.
    tapNode(TestAccess::avatar(chat(), 1), "小雪's avatar");
    until([] { return ChatFriendTip::getInstance().initLoadFinished; }, "the player card again");
    waitMs(300);
    tapText("添加好友");
    const sandbox::Request& invite = untilSent(C::TYPE_FRIEND, C::FRIEND_SEND);
    sandbox::FieldReader asked(invite.fields);
    EXPECT_EQ(asked.text(), "p1002");
    // No bytes may remain after the id, which proves that the request carries nothing else.
    EXPECT_EQ(asked.left(), 0u);
    until([] { return ChatFriendTip::getInstance().initState == BasePopBoard::NO_INIT; }, "the card closes");
    EXPECT_TRUE(TestAccess::input(chat())->parent()->visible());

    // A tap outside the card closes it too, and the field comes back.
    tapNode(TestAccess::avatar(chat(), 1), "小雪's avatar");
    until([] { return ChatFriendTip::getInstance().initLoadFinished; }, "the player card a third time");
    EXPECT_FALSE(TestAccess::input(chat())->parent()->visible());
    waitMs(300);
    // The count already includes the invitation above, so closing the card by an outside tap must
    // leave it as it is.
    const int invites = sent(C::TYPE_FRIEND, C::FRIEND_SEND);
    tapOutsideBoards();
    until([] { return ChatFriendTip::getInstance().initState == BasePopBoard::NO_INIT; }, "the card closes outside");
    EXPECT_TRUE(TestAccess::input(chat())->parent()->visible());
    EXPECT_EQ(sent(C::TYPE_FRIEND, C::FRIEND_SEND), invites);
}

TEST_F(ChatJourney, TheCooldownRunsOnWhileTheScreenIsClosedAndAReconnectionEmptiesTheBuffers) {
    loginAs("veteran");
    openChat();
    type("一句");
    tapNode(TestAccess::sendButton(chat()), "the send button");
    untilSent(C::TYPE_CHAT, C::CMD_CHAT);
    waitMs(300);
    tapNode(TestAccess::closeButton(chat()), "the close button");
    until([this] { return current(home()); }, "home");
    waitMs(1500);
    openChat();
    // At least 300 + 1500 ms have passed since the line was sent, so a count from 4 is down to 3
    // or less. It must still be above 0, or the closed screen would have cut it short.
    EXPECT_LE(chat().backTime, 3);
    EXPECT_GE(chat().backTime, 1);
    EXPECT_FALSE(TestAccess::sendButton(chat())->visible());
    // Merely closing the screen keeps the lines. The reconnection below is what empties both
    // buffers.
    EXPECT_FALSE(chat().info1.empty());

    server().dropConnections();
    // Dropping the connection first brings up the reconnect button. The chat screen closes only
    // after the tap on it, so the buffers are checked last.
    until([this] { return TestAccess::reconnectShown(SendNetLoadingUI::getInstance()); }, "the reconnect button");
    tapText("网络连接已断开\n点击将重新联网");
    until([this] { return !current(chat()); }, "the chat screen closes");
    EXPECT_TRUE(chat().info1.empty());
    EXPECT_TRUE(chat().info2.empty());
}

}  // namespace
