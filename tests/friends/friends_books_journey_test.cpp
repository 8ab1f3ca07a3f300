// The veteran's vitality gifts against the sandbox's books: a collected gift is energy on the top bar and in the
// books, a given one is kept, and a gift past the day's limit is refused and leaves its row as it was; an invitation
// accepted past the friend limit is refused and stays. The module has no error replies: a refusal opens no dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "framework/net/command_config.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/top_ui.h"
#include "framework/widgets/g_text_field.h"
#include "game/friends/friend_ui_view.h"
#include "game/home/title_ui.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/books_journey.h"
#include "support/test_access.h"

namespace {

using C = CommandConfig;

class FriendsBooks : public BooksJourney {
  protected:
    sandbox::PlayerState& veteran() { return server().account("veteran").player; }
    static sandbox::FriendsState& books() { return sandbox::friendsState("veteran"); }
    static FriendUIView& screen() { return FriendUIView::getInstance(); }
    static sandbox::FriendLink& link(const std::string& id) {
        for (sandbox::FriendLink& f : books().friends) {
            if (f.id == id) return f;
        }
        throw std::runtime_error("no friend " + id);
    }
    const FriendUIView::Row& row(int index) {
        for (const FriendUIView::Row& r : TestAccess::rows(screen())) {
            if (r.index == index) return r;
        }
        stop("no row " + std::to_string(index));
    }
    // The row of the j-th friend, behind the invitations.
    int friendRow(int j) { return screen().friends().inviteArrLen + j; }
};

TEST_F(FriendsBooks, ACollectedGiftIsEnergyAGivenOneIsKeptAndOnePastTheLimitIsRefused) {
    // One gift short of the day's five; 铁拳阿强 and 夜行者 both have a gift waiting.
    books().acceptCur = 4;
    link("p1003").getEnergy = 1;
    veteran().life = 30;
    enterAsVeteran();
    const display::Node* button = TitleUI::getInstance().button(TitleUI::Button::Friends);
    if (!button) stop("the friends button does not exist");
    tapNode(*button, "the friends button");
    untilSent(C::TYPE_FRIEND, C::FRIEND_VIEW);
    until([] { return screen().initLoadFinished; }, "the friends screen");
    EXPECT_TRUE(shows("80/100"));
    expectBarHoldsBooks("opening the friends screen");

    // The two invitations: one refused, one accepted; the books follow and the friends' rows move up.
    tapNode(*row(0).second, "路人甲's 拒绝");
    untilSent(C::TYPE_FRIEND, C::FRIEND_REFUSE);
    until([] { return screen().friends().inviteArrLen == 1; }, "the refused invitation gone");
    EXPECT_EQ(books().invites, std::vector<std::string>{"p1006"});
    tapNode(*row(0).button, "老王's 同意");
    untilSent(C::TYPE_FRIEND, C::FRIEND_SEND_ACCEPT);
    until([] { return screen().friends().friendCurNum == 4; }, "the new friend");
    EXPECT_TRUE(books().invites.empty());
    EXPECT_EQ(books().friends.back().id, "p1006");
    until([this] { return shows("好友  4/50"); }, "the friend count");

    const int life = veteran().life;
    ASSERT_EQ(row(friendRow(0)).label->text(), "收取");
    {
        // Its label keeps the kit's margin from the face's right edge, beside the icon.
        const display::Rect label = row(friendRow(0)).label->boundsIn(nullptr);
        const display::Rect face = row(friendRow(0)).button->boundsIn(nullptr);
        const display::Rect icon = row(friendRow(0)).vitality->boundsIn(nullptr);
        EXPECT_LE(label.right(), face.right() - kit::LABEL_MARGIN + 0.5);
        EXPECT_GE(label.x, icon.right());
    }
    tapNode(*row(friendRow(0)).button, "铁拳阿强's 收取");
    untilSent(C::TYPE_FRIEND, C::FRIEND_ACCEPT_ENERGY);
    until([this] { return row(friendRow(0)).label->text() == "赠送"; }, "the gift collected");
    EXPECT_EQ(veteran().life, life + FriendUIView::ENERGY_PER_GIFT);
    EXPECT_EQ(books().acceptCur, 5);
    EXPECT_EQ(link("p1001").getEnergy, 0);
    until([this] { return shows("100/100"); }, "the header at the day's limit");
    expectBarHoldsBooks("collecting a gift");

    tapNode(*row(friendRow(0)).button, "铁拳阿强's 赠送");
    untilSent(C::TYPE_FRIEND, C::FRIEND_SEND_ENERGY);
    until([this] { return row(friendRow(0)).label->text() == "已赠送"; }, "the gift given");
    EXPECT_EQ(link("p1001").send, 1);
    EXPECT_EQ(books().giveCur, 2) << "小雪 was given to before";
    waitMs(300);
    shot("friends_books_given");

    // The sixth gift of the day: refused without a word, nothing given, and the row still offers it.
    tapNode(*row(friendRow(2)).button, "夜行者's 收取");
    untilSent(C::TYPE_FRIEND, C::FRIEND_ACCEPT_ENERGY);
    waitMs(500);
    EXPECT_TRUE(TopUI::openTops().empty()) << "the module has no error reply";
    shot("friends_books_refused");
    EXPECT_EQ(row(friendRow(2)).label->text(), "收取") << "a refused request leaves the row as it is";
    EXPECT_EQ(link("p1003").getEnergy, 1);
    EXPECT_EQ(books().acceptCur, 5);
    EXPECT_EQ(veteran().life, life + FriendUIView::ENERGY_PER_GIFT);
    expectBarHoldsBooks("the refused gift");
}

// A friendship is both players': an invitation the veteran sent and another account accepted lists that account at
// the veteran's next request, and an invitation the veteran accepts makes it the inviter's friend in the books.
TEST_F(FriendsBooks, AnAcceptedInvitationMakesBothPlayersFriends) {
    makeAccount("rookie", "30001", "新来的");
    makeAccount("other", "30002", "小白");
    books().invites.push_back("30001");                  // the rookie invited the veteran
    sandbox::friendsState("other").invites = {"10001"};  // and the veteran invited 小白
    enterAsVeteran();
    requestAs("other", C::TYPE_FRIEND, C::FRIEND_SEND_ACCEPT, sandbox::FieldWriter().text(veteran().playerID));
    EXPECT_EQ(books().friends.back().id, "30002") << "the inviter's books";

    const display::Node* button = TitleUI::getInstance().button(TitleUI::Button::Friends);
    if (!button) stop("the friends button does not exist");
    tapNode(*button, "the friends button");
    untilSent(C::TYPE_FRIEND, C::FRIEND_VIEW);
    until([] { return screen().initLoadFinished; }, "the friends screen");
    const auto listed = [](const std::string& id) {
        const auto& list = screen().friends().friendArr;
        return std::ranges::any_of(list, [&](const auto& f) { return f->id == id; });
    };
    EXPECT_TRUE(listed("30002")) << "小白 accepted before this request";
    EXPECT_TRUE(shows("好友  4/50"));

    // The rookie's invitation is the third row; its 同意 makes the veteran the rookie's friend too.
    ASSERT_EQ(screen().friends().inviteArr.size(), 3u);
    EXPECT_EQ(screen().friends().inviteArr[2]->name, "新来的");
    tapNode(*row(2).button, "新来的's 同意");
    untilSent(C::TYPE_FRIEND, C::FRIEND_SEND_ACCEPT);
    until([&] { return listed("30001"); }, "the rookie among the friends");
    const std::vector<sandbox::FriendLink>& theirs = sandbox::friendsState("rookie").friends;
    EXPECT_TRUE(std::ranges::any_of(theirs, [&](const sandbox::FriendLink& f) { return f.id == veteran().playerID; }))
        << "both lists";
    until([this] { return shows("好友  5/50"); }, "the friend count");
    waitMs(300);
    shot("friends_books_both_lists");
}

// The friend list is full: "同意" on an invitation is refused without a word, and the invitation and the list stay
// as they were.
TEST_F(FriendsBooks, AnInvitationAcceptedPastTheFriendLimitIsRefusedAndStays) {
    books().friendMax = static_cast<int32_t>(books().friends.size());
    const std::string full = "好友  " + std::to_string(books().friendMax) + "/" + std::to_string(books().friendMax);
    enterAsVeteran();
    const display::Node* button = TitleUI::getInstance().button(TitleUI::Button::Friends);
    if (!button) stop("the friends button does not exist");
    tapNode(*button, "the friends button");
    untilSent(C::TYPE_FRIEND, C::FRIEND_VIEW);
    until([] { return screen().initLoadFinished; }, "the friends screen");
    const int32_t invites = screen().friends().inviteArrLen, friends = screen().friends().friendCurNum;
    ASSERT_GT(invites, 0);
    const std::string inviter = books().invites.front();
    tapNode(*row(0).button, "the first invitation's 同意");
    untilSent(C::TYPE_FRIEND, C::FRIEND_SEND_ACCEPT);
    waitMs(500);
    EXPECT_TRUE(TopUI::openTops().empty()) << "the module has no error reply";
    EXPECT_TRUE(shows(full)) << "the header still counts the full list";
    shot("friends_books_friend_limit");
    EXPECT_EQ(screen().friends().inviteArrLen, invites);
    EXPECT_EQ(screen().friends().friendCurNum, friends);
    EXPECT_EQ(books().invites.front(), inviter);
    EXPECT_EQ(static_cast<int32_t>(books().friends.size()), friends);
}

}  // namespace
