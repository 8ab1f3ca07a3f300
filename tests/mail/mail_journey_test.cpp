// The mail box over a real connection: the pushed state on the bar, unread first, a detail and its claim, claim all.
#include <gtest/gtest.h>

#include "framework/net/command_config.h"
#include "game/mail/mail_tip.h"
#include "game/mail/mail_tip1.h"
#include "home/home_journey.h"
#include "support/scene_texts.h"
#include "support/test_access.h"

namespace {

using C = CommandConfig;

// Works on the real mail boards after a login. Its helpers either read what a board currently
// displays or push messages as the server would, so a test can change the state or the list at a
// moment of its choosing.
class MailJourney : public HomeJourney {
  protected:
    // Ids in the order of the rows, which is how the tests see that unread mails come first.
    static std::vector<std::string> shownIds() {
        std::vector<std::string> ids;
        for (const auto& mail : TestAccess::shownMails(MailTip::getInstance())) ids.push_back(mail->id);
        return ids;
    }
    // The attachment entries the detail board shows, in order: its texts that end in a count ("x20", "药水 x3").
    static std::vector<std::string> shownEntries() {
        // Accepts "x20", where the x stands at index 0, and "药水 x3", where a space comes before
        // it. "max3" fails for want of the space, and a lone "x" fails because at least one digit
        // is required.
        auto endsInCount = [](const std::string& text) {
            const size_t x = text.rfind('x');
            if (x == std::string::npos || (x > 0 && text[x - 1] != ' ')) return false;
            size_t at = x + 1;
            // digitsAt moves `at` past the digits it reads, so comparing it with the size rejects
            // text that goes on after the number, such as "x3 left".
            return digitsAt(text, at, 1, std::string::npos) && at == text.size();
        };
        std::vector<std::string> entries;
        for (const std::string& text : textsUnder(MailTip1::getInstance()))
            if (endsInCount(text)) entries.push_back(text);
        return entries;
    }
    void pushState(int state) {
        sandbox::FieldWriter w;
        // The message's whole body is one byte holding the state.
        w.i8(state);
        server().pushToAll(C::TYPE_MAIL, C::S_MAIL_NEW_MAIL, w);
        frames(2);
    }
    // A list of plain mails without attachments, pushed as the server would.
    void pushList(const std::vector<sandbox::MailState>& mails) {
        sandbox::FieldWriter w;
        w.i32(static_cast<int32_t>(mails.size()));
        for (const sandbox::MailState& m : mails) {
            // The fields must follow the order in which the mail list is read: id, title, viewed,
            // attachment flag, time, body. A field left out would shift everything after it.
            w.text(m.id).text(m.title).flag(m.viewed).flag(false).text(m.time).text(m.body);
            // Three zero amounts and then a zero item count, so no item records follow.
            w.i32(0).i32(0).i32(0).i32(0);
        }
        server().pushToAll(C::TYPE_MAIL, C::CMD_MAILLIST, w);
    }
};

TEST_F(MailJourney, UnreadFirstADetailAndItsClaimThenClaimAllAndTheDotGoes) {
    loginAs("veteran");
    EXPECT_TRUE(TestAccess::dotShown(bar(), TitleUI::Button::Mail)) << "the post-login state says new mail";
    // A full box is a state of its own and does not light the dot; only new mail does.
    pushState(MailTip::ISFULL);
    EXPECT_FALSE(TestAccess::dotShown(bar(), TitleUI::Button::Mail));
    pushState(MailTip::ISNEW);
    EXPECT_TRUE(TestAccess::dotShown(bar(), TitleUI::Button::Mail));

    tapButton(TitleUI::Button::Mail, "the mail button");
    untilSent(C::TYPE_MAIL, C::CMD_MAILLIST);
    until([] { return MailTip::getInstance().initLoadFinished; }, "the mail board");
    // m2 and m3 are unread and stand before m1, which has been read.
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"m2", "m3", "m1"}));
    EXPECT_TRUE(shows("[07-31 21:00]每日排名奖励"));
    EXPECT_TRUE(shows("今晚零点停服维护一小时，维护期间无法登录..."));
    EXPECT_TRUE(shows("一键领取"));
    shot("mail_list");

    tapNode(TestAccess::row(MailTip::getInstance(), 0), "the first row");
    // The tapped row and the request must agree on the mail: row 0 is m2, so the view request has
    // to carry that id.
    const sandbox::Request& viewed = untilSent(C::TYPE_MAIL, C::CMD_MAIL_VIEW);
    EXPECT_EQ(sandbox::FieldReader(viewed.fields).text(), "m2");
    until([] { return MailTip1::getInstance().initLoadFinished; }, "the mail detail");
    // The view's answer is a new list: the board redraws, the detail keeps its mail.
    until([] { return shownIds().front() == "m3"; }, "the viewed mail moves down");
    // Amounts come first and have no name, then the items with theirs. The detail still shows m2's
    // entries although the list beneath has been redrawn with m3 on top.
    EXPECT_EQ(shownEntries(), (std::vector<std::string>{"x30000", "x100", "经验药水 x2"}));
    EXPECT_TRUE(shows("你的竞技场排名为第50名"));
    EXPECT_FALSE(TestAccess::closeButton(MailTip::getInstance())->visible()) << "one close: the detail's";
    shot("mail_detail");
    waitMs(300);
    tapOutsideBoards();
    // Several frames pass, so a close wrongly started by the tap would have time to show.
    frames(30);
    EXPECT_TRUE(MailTip1::getInstance().initLoadFinished) << "a tap outside leaves the detail";
    EXPECT_TRUE(MailTip::getInstance().initLoadFinished) << "and the list beneath it";
    tapText("领取");
    const sandbox::Request& claimed = untilSent(C::TYPE_MAIL, C::CMD_GET_MAIL);
    EXPECT_EQ(sandbox::FieldReader(claimed.fields).text(), "m2");
    // Two separate waits follow the claim. The detail first stops being loaded, and only later
    // reaches NO_INIT, when it is fully gone and the list's own close button can return.
    until([] { return !MailTip1::getInstance().initLoadFinished; }, "the detail closes");
    until([this] { return shows("86800"); }, "the claimed gold coins on the bar");
    until([] { return MailTip1::getInstance().initState == BasePopBoard::NO_INIT; }, "the detail is gone");
    EXPECT_TRUE(TestAccess::closeButton(MailTip::getInstance())->visible()) << "the list's close is back";
    EXPECT_TRUE(TestAccess::dotShown(bar(), TitleUI::Button::Mail)) << "m3 is still unread";

    tapText("一键领取");
    untilSent(C::TYPE_MAIL, C::CMD_GET_ALL);
    // Row 0 is now m3, since m2 has been read. Claiming everything did not mark m3 as read, so it
    // has to be opened before the dot can go.
    tapNode(TestAccess::row(MailTip::getInstance(), 0), "the unread maintenance notice");
    untilSent(C::TYPE_MAIL, C::CMD_MAIL_VIEW);
    until([] { return MailTip1::getInstance().initLoadFinished; }, "its detail");
    EXPECT_FALSE(shows("附件")) << "everything is claimed, and this mail has no attachment panel";
    until([] { return !TestAccess::dotShown(bar(), TitleUI::Button::Mail); }, "the dot goes once nothing is unread");
    EXPECT_EQ(MailTip::getInstance().mailState(), MailTip::ISNONE);
}

TEST_F(MailJourney, AListDuringTheOpeningIsDrawnWhenItEndsAndLongTextsKeepTheButtonsReachable) {
    std::string longBody;
    // The phrase has 14 characters, so sixty copies make a body of 840, far more than the board
    // can show at once.
    for (int i = 0; i < 60; ++i) longBody += "这是一封很长很长的邮件正文，";
    // The callback edits the player before the login completes, so both mails are already in the
    // first list the server sends.
    loginAs("veteran", [&](sandbox::PlayerState& p) {
        sandbox::MailState m;
        m.id = "long";
        m.title = "长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长";
        m.appendix = true;
        m.time = "08-02 10:00";
        m.body = longBody;
        // The only attachment of this mail, so the detail must show exactly one entry, "x7".
        m.gold = 7;
        p.mails.push_back(m);
        // Many attachments: the row shows what fits before its button.
        sandbox::MailState many;
        many.id = "many";
        many.title = "补偿";
        many.appendix = true;
        many.time = "08-02 11:00";
        // Twelve items with four-digit counts, 1000 to 1011, are meant to be more than one row can
        // hold.
        for (int i = 0; i < 12; ++i) many.items.push_back({.icon = 211, .name = "药水", .num = 1000 + i});
        p.mails.push_back(many);
    });
    tapButton(TitleUI::Button::Mail, "the mail button");
    // The board has left NO_INIT but is not loaded yet. The pushed list has to arrive inside this
    // gap, and the assertions before and after the push confirm that it does.
    until([] { return MailTip::getInstance().initState != BasePopBoard::NO_INIT; }, "the board starts opening");
    ASSERT_FALSE(MailTip::getInstance().initLoadFinished);
    const size_t opened = TestAccess::shownMails(MailTip::getInstance()).size();
    // More than one old row is needed, or the missing row 1 further down would prove nothing.
    ASSERT_GT(opened, 1u);
    sandbox::MailState only;
    only.id = "only";
    only.title = "唯一的邮件";
    only.time = "08-03 09:00";
    only.body = "只剩这一封";
    pushList({only});
    frames(2);
    ASSERT_FALSE(MailTip::getInstance().initLoadFinished) << "the list must come during the opening";
    until([] { return MailTip::getInstance().initLoadFinished; }, "the mail board");
    frames(2);
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"only"}));
    // row gives null past the last row, so this shows that the old rows were removed and not
    // merely covered.
    EXPECT_EQ(TestAccess::row(MailTip::getInstance(), 1), nullptr) << "the rows of the old list are gone";
    EXPECT_TRUE(shows("[08-03 09:00]唯一的邮件"));
    tapNode(TestAccess::row(MailTip::getInstance(), 0), "the one row");
    const sandbox::Request& viewed = untilSent(C::TYPE_MAIL, C::CMD_MAIL_VIEW);
    // Guards against a row that displays the new mail while still holding the id of the old one.
    EXPECT_EQ(sandbox::FieldReader(viewed.fields).text(), "only") << "the row opens the mail it shows";
    until([] { return MailTip1::getInstance().initLoadFinished; }, "its detail");
    waitMs(300);
    tapNode(TestAccess::closeButton(MailTip1::getInstance()), "the detail's close button");
    until([] { return MailTip1::getInstance().initState == BasePopBoard::NO_INIT; }, "the detail closes");
    tapNode(TestAccess::closeButton(MailTip::getInstance()), "the board's close button");
    until([] { return MailTip::getInstance().initState == BasePopBoard::NO_INIT; }, "the board closes");

    // The long mail: its title stops short of the row's button, and its body leaves "领取" in reach.
    tapButton(TitleUI::Button::Mail, "the mail button");
    // Opening the board again asks the server for the list, which brings back the player's real
    // mails in place of the pushed one.
    untilSent(C::TYPE_MAIL, C::CMD_MAILLIST);
    until([] { return MailTip::getInstance().initLoadFinished; }, "the board again");
    // The mail's place depends on the sorting, so it is looked up by id and its row is tapped by
    // the index found.
    size_t at = 0;
    while (TestAccess::shownMails(MailTip::getInstance())[at]->id != "long") ++at;
    // The full title must not appear anywhere. The next check then shows that it was shortened
    // with an ellipsis and not dropped.
    EXPECT_FALSE(shows("[08-02 10:00]长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长"));
    EXPECT_TRUE(shows("…")) << "the long title is cut";
    // Runs over the rows until row returns null, so the width limit is checked for the crowded
    // attachment row as well as for the long title.
    for (size_t i = 0; TestAccess::row(MailTip::getInstance(), i); ++i) {
        EXPECT_LE(TestAccess::row(MailTip::getInstance(), i)->width(), 580)
            << "nothing of row " << i << " runs past it";
    }
    shot("mail_list_long");
    tapNode(TestAccess::row(MailTip::getInstance(), at), "the long mail");
    until([] { return MailTip1::getInstance().initLoadFinished; }, "the long detail");
    EXPECT_EQ(shownEntries(), (std::vector<std::string>{"x7"}));
    shot("mail_detail_long");
    waitMs(300);
    // The tap only works if the button is within reach despite the long body, and the claim
    // request that follows proves that it landed.
    tapText("领取");
    const sandbox::Request& claimed = untilSent(C::TYPE_MAIL, C::CMD_GET_MAIL);
    EXPECT_EQ(sandbox::FieldReader(claimed.fields).text(), "long");
}

}  // namespace
