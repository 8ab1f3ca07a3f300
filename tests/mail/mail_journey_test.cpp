// The mail box over a real connection: the pushed state on the bar, unread first, a detail and its claim, claim all.
#include <gtest/gtest.h>

#include "framework/net/command_config.h"
#include "game/mail/mail_tip.h"
#include "game/mail/mail_tip1.h"
#include "home/home_journey.h"

namespace {

using C = CommandConfig;

class MailJourney : public HomeJourney {
  protected:
    static std::vector<std::string> shownIds() {
        std::vector<std::string> ids;
        for (const auto& mail : MailTip::getInstance().shownMails()) ids.push_back(mail->id);
        return ids;
    }
    void pushState(int state) {
        sandbox::FieldWriter w;
        w.i8(state);
        server().pushToAll(C::TYPE_MAIL, C::S_MAIL_NEW_MAIL, w);
        frames(2);
    }
};

TEST_F(MailJourney, UnreadFirstADetailAndItsClaimThenClaimAllAndTheDotGoes) {
    loginAs("veteran");
    EXPECT_TRUE(bar().dotShown(TitleUI::Button::Mail)) << "the post-login state says new mail";
    pushState(MailTip::ISFULL);
    EXPECT_FALSE(bar().dotShown(TitleUI::Button::Mail));
    pushState(MailTip::ISNEW);
    EXPECT_TRUE(bar().dotShown(TitleUI::Button::Mail));

    tapButton(TitleUI::Button::Mail, "the mail button");
    untilSent(C::TYPE_MAIL, C::CMD_MAILLIST);
    until([] { return MailTip::getInstance().initLoadFinished; }, "the mail board");
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"m2", "m3", "m1"}));
    EXPECT_TRUE(shows("[08-01 05:00]竞技场奖励"));
    EXPECT_TRUE(shows("今晚零点停服维护一小时，维护期间无法登录..."));
    EXPECT_TRUE(shows("一键领取"));
    shot("mail_list");

    tapNode(MailTip::getInstance().row(0), "the first row");
    const sandbox::Request& viewed = untilSent(C::TYPE_MAIL, C::CMD_MAIL_VIEW);
    EXPECT_EQ(sandbox::FieldReader(viewed.fields).text(), "m2");
    until([] { return MailTip1::getInstance().initLoadFinished; }, "the mail detail");
    // The view's answer is a new list: the board redraws, the detail keeps its mail.
    until([] { return shownIds().front() == "m3"; }, "the viewed mail moves down");
    EXPECT_EQ(MailTip1::getInstance().entryTexts(), (std::vector<std::string>{"x5000", "x20", "经验药水 x3"}));
    EXPECT_TRUE(shows("恭喜你在本周竞技场中获得第12名"));
    shot("mail_detail");
    waitMs(300);
    tapText("领取");
    const sandbox::Request& claimed = untilSent(C::TYPE_MAIL, C::CMD_GET_MAIL);
    EXPECT_EQ(sandbox::FieldReader(claimed.fields).text(), "m2");
    until([] { return !MailTip1::getInstance().initLoadFinished; }, "the detail closes");
    until([this] { return shows("61800"); }, "the claimed gold coins on the bar");
    EXPECT_TRUE(bar().dotShown(TitleUI::Button::Mail)) << "m3 is still unread";

    tapText("一键领取");
    untilSent(C::TYPE_MAIL, C::CMD_GET_ALL);
    tapNode(MailTip::getInstance().row(0), "the unread maintenance notice");
    untilSent(C::TYPE_MAIL, C::CMD_MAIL_VIEW);
    until([] { return MailTip1::getInstance().initLoadFinished; }, "its detail");
    EXPECT_FALSE(shows("附件")) << "everything is claimed, and this mail has no attachment panel";
    until([] { return !bar().dotShown(TitleUI::Button::Mail); }, "the dot goes once nothing is unread");
    EXPECT_EQ(MailTip::getInstance().mailState(), MailTip::ISNONE);
}

}  // namespace
