// The friends screen over a real connection: the helper robot, invitations, vitality, the friend card, search and
// recommendations.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/config/app_config.h"
#include "framework/net/command_config.h"
#include "framework/screens/board_kit.h"
#include "game/chat/chat_view.h"
#include "game/friends/find_friend_ui_view.h"
#include "game/friends/friend_tip.h"
#include "game/friends/friend_ui_view.h"
#include "game/items/shows_tip.h"
#include "game/tower/clear_up_view.h"
#include "home/home_journey.h"
#include "sandbox/modules.h"
#include "support/scene_texts.h"
#include "support/test_access.h"

namespace {

using C = CommandConfig;

// The fixture drives the friends screen by taps and checks both what it shows and what reached the
// server. Rows come in a fixed order behind the robot: the invitations from index 0, then the
// friends, so the first friend's index equals the number of open invitations.
class FriendsJourney : public HomeJourney {
  protected:
    static FriendUIView& friends() { return FriendUIView::getInstance(); }
    // Opening sends two requests, the friend list and the recommendations. Waiting for both and
    // then for initLoadFinished means that the slide-in is over and no reply to the opening is
    // left to be mistaken for a later one.
    void openFriends() {
        tapButton(TitleUI::Button::Friends, "the friends button");
        untilSent(C::TYPE_FRIEND, C::FRIEND_VIEW);
        untilSent(C::TYPE_FRIEND, C::RECOMMEND_FRIEND);
        until([] { return friends().initLoadFinished; }, "the friends screen");
    }
    // Looks a row up by its own index, not by its place in the container, because the robot's row
    // has the special HELPER_INDEX. Replies can redraw the rows, so the tests call this again for
    // each check instead of keeping the reference.
    const FriendUIView::Row& row(int index) {
        for (const FriendUIView::Row& r : TestAccess::rows(friends())) {
            if (r.index == index) return r;
        }
        stop("no row " + std::to_string(index));
    }
    // Waits for the command and returns the first text field of its body, so a single call proves
    // both that the request went out and whom it named. For a search, that field is the search
    // text.
    std::string idSent(int command) { return sandbox::FieldReader(untilSent(C::TYPE_FRIEND, command).fields).text(); }
};

// A reply may arrive when the rows exist but the screen is still sliding in. The rows must be
// redrawn then too, or their buttons would act on invitations that have already left the data.
TEST_F(FriendsJourney, ARefusalDuringTheSlideInRedrawsTheRowsItsButtonsRead) {
    loginAs("veteran");
    // openFriends is not used here because it returns only after the slide-in, and that would miss
    // the moment under test.
    tapButton(TitleUI::Button::Friends, "the friends button");
    until([] { return friends().built(); }, "the friends screen's rows");
    ASSERT_FALSE(friends().initLoadFinished);
    ASSERT_EQ(friends().data.friends->inviteArrLen, 2);
    // The server pushes the refusal without any tap, which lets it land between the building of
    // the rows and the end of the slide-in.
    server().pushToAll(C::TYPE_FRIEND, C::FRIEND_REFUSE, sandbox::FieldWriter().text("p1005"));
    until([] { return friends().data.friends->inviteArrLen == 1; }, "the refusal");
    ASSERT_FALSE(friends().initLoadFinished) << "the reply must come during the slide-in";
    const FriendSection& f = *friends().data.friends;
    // One row for the robot, plus the invitations, plus the friends: with one invitation left and
    // three friends that makes 1 + 1 + 3 = 5.
    EXPECT_EQ(TestAccess::rows(friends()).size(), static_cast<size_t>(1 + f.inviteArrLen + f.friendCurNum));
    EXPECT_FALSE(shows("路人甲")) << "the refused inviter's row is gone";
}

// The steps build on each other. The header starts at 60/100, the robot's gift makes it 80 and
// 铁拳阿强's makes it 100, so a step added or moved changes the numbers expected after it.
TEST_F(FriendsJourney, TheRobotIsAcceptedAndCollectedInvitationsAnsweredAndGiftsGivenAndTaken) {
    loginAs("veteran");
    openFriends();
    EXPECT_TRUE(shows("骨妹小助手"));
    EXPECT_TRUE(shows("60/100")) << "three gifts of five";
    EXPECT_TRUE(shows("好友  3/50"));
    EXPECT_TRUE(shows("请求添加你为好友"));
    EXPECT_TRUE(shows("在线"));
    // The tutorial frames the robot's button and the close button at fixed places.
    const display::Rect button = row(FriendUIView::HELPER_INDEX).button->boundsIn(Engine::getInstance().root().get());
    // Near: on a screen scaled by other than 1 the bounds go through the root's scale and back.
    EXPECT_NEAR(button.x, 760, 1e-6);
    EXPECT_NEAR(button.y, 200, 1e-6);
    const display::Rect close = TestAccess::closeButton(friends())->boundsIn(Engine::getInstance().root().get());
    EXPECT_NEAR(close.x, AppConfig::App_RIGHT - 72, 1e-6);
    EXPECT_NEAR(close.y, 16, 1e-6);
    EXPECT_EQ(row(FriendUIView::HELPER_INDEX).label->text(), "同意");
    shot("friends");

    // The robot's one button goes through three states: 同意 makes it a friend, 收取 collects its
    // vitality, and 已收取 leaves only the label, with the button hidden. Each wait is on the label,
    // since the next tap means something else before the reply has changed it.
    tapNode(row(FriendUIView::HELPER_INDEX).button.get(), "the robot's 同意");
    untilSent(C::TYPE_FRIEND, C::FRIEND_SPE_FRIEND_ACCEPT);
    until([this] { return row(FriendUIView::HELPER_INDEX).label->text() == "收取"; }, "the robot as a friend");
    tapNode(row(FriendUIView::HELPER_INDEX).button.get(), "the robot's 收取");
    untilSent(C::TYPE_FRIEND, C::FRIEND_SPE_EGY_ACCEPT);
    until([this] { return row(FriendUIView::HELPER_INDEX).label->text() == "已收取"; }, "the robot's vitality");
    EXPECT_FALSE(row(FriendUIView::HELPER_INDEX).button->visible());
    EXPECT_TRUE(shows("80/100")) << "the robot's gift is one of the day's";
    // The old number must be gone as well; a header drawn over the former one would show both.
    EXPECT_FALSE(shows("60/100"));
    until([] { return ShowsTip::getInstance().initLoadFinished; }, "the received vitality");
    EXPECT_TRUE(shows("体力"));
    {
        // One row stands in the middle of the list, between the board's top and its OK button, not at its top.
        ShowsTip& rewards = ShowsTip::getInstance();
        // Inside this block the name row is the reward line and hides the fixture's row()
        // function.
        display::Node* row = textNodeUnder(rewards, "体力 20");
        display::Node* ok = textNodeUnder(rewards, kit::lanText("STR1019"));
        ASSERT_TRUE(row && ok);
        const display::Rect page = pageUnder(rewards), r = row->boundsIn(&rewards);
        // The line's centre is compared with the midpoint between the page's top and the top of
        // the OK button, all in the board's own coordinates, with 20 pixels of tolerance.
        EXPECT_NEAR(r.y + r.height / 2, (page.y + ok->boundsIn(&rewards).y) / 2, 20);
    }
    shot("friends_robot_collected");
    waitMs(400);
    tapText(kit::lanText("STR1019"));
    until([] { return ShowsTip::getInstance().initState == BasePopBoard::NO_INIT; }, "the rewards board closes");

    // Invitations: row 0 is refused, row 1 accepted, which brings a fresh list.
    tapNode(row(0).second.get(), "拒绝");
    // Once the first invitation is refused the second moves up to index 0, which is why the next
    // tap uses row(0) again and yet sends p1006.
    EXPECT_EQ(idSent(C::FRIEND_REFUSE), "p1005");
    until([] { return friends().friends().inviteArrLen == 1; }, "the refused invitation goes");
    tapNode(row(0).button.get(), "同意");
    EXPECT_EQ(idSent(C::FRIEND_SEND_ACCEPT), "p1006");
    until([] { return friends().friends().friendCurNum == 4; }, "the new friend");
    EXPECT_TRUE(shows("好友  4/50"));

    // Friends: 铁拳阿强's gift waits, 小雪 was given to, 夜行者 can be given to.
    const int first = friends().friends().inviteArrLen;
    // Both invitations are answered by now, so the friends begin at index 0: 铁拳阿强 at 0, 小雪 at 1
    // and 夜行者 at 2.
    EXPECT_EQ(row(first).label->text(), "收取");
    EXPECT_EQ(row(first + 1).label->text(), "已赠送");
    EXPECT_FALSE(row(first + 1).button->visible());
    tapNode(row(first).button.get(), "收取");
    EXPECT_EQ(idSent(C::FRIEND_ACCEPT_ENERGY), "p1001");
    // A friend's button serves both directions. Collecting comes first, and only then does the
    // same button offer 赠送; a gift already given hides it.
    until([this, first] { return row(first).label->text() == "赠送"; }, "collected, and nothing given yet");
    EXPECT_TRUE(shows("100/100"));
    tapNode(row(first + 2).button.get(), "赠送");
    EXPECT_EQ(idSent(C::FRIEND_SEND_ENERGY), "p1003");
    until([this, first] { return row(first + 2).label->text() == "已赠送"; }, "the gift given");
}

TEST_F(FriendsJourney, TheCardDeletesAFriendAfterItsConfirmationAndChatsWithAnother) {
    loginAs("veteran");
    openFriends();
    // No invitation is answered in this test, so both still stand before the friends and 铁拳阿强 is
    // at index 2.
    const int first = friends().friends().inviteArrLen;
    // The robot's picture opens nothing.
    tapNode(row(FriendUIView::HELPER_INDEX).picture.get(), "the robot's picture");
    // A few frames pass first, so that a card wrongly opened by the tap would have had time to
    // leave NO_INIT.
    frames(3);
    EXPECT_EQ(FriendTip::getInstance().initState, BasePopBoard::NO_INIT);

    tapNode(row(first).picture.get(), "铁拳阿强's picture");
    until([] { return FriendTip::getInstance().initLoadFinished; }, "the friend card");
    EXPECT_EQ(FriendTip::getInstance().type, FriendTip::TYPE_FRIEND);
    EXPECT_TRUE(shows("删除好友"));
    EXPECT_TRUE(shows("竞技场最高排名："));
    {
        // The card keeps its height, and its lines and buttons stand in its middle: no bare lower part.
        FriendTip& card = FriendTip::getInstance();
        const display::Rect page = pageUnder(card);
        EXPECT_EQ(page.height, 541);
        // Finds the highest visible part inside the page. The search starts from the page's bottom
        // and skips whatever begins at or above the page's top edge, which leaves out the page
        // itself as well as the close button.
        double top = page.bottom();
        for (const Ref<display::Node>& part : card.children()) {
            const display::Rect r = part->boundsIn(&card);
            if (part->visible() && r.y > page.y + 0.5) top = std::min(top, r.y);  // the close overhangs the page
        }
        EXPECT_NEAR(top - page.y, roomBelowParts(card), 2) << "as much room above the card's parts as below";
    }
    shot("friend_card");
    waitMs(300);
    tapText("删除好友");
    until([this] { return shows("是否删除该好友？同时会在对方好友列表中消失"); }, "the confirmation");
    waitMs(400);
    shot("friend_delete");
    tapText("关闭");
    // A delete request sent by mistake would go out during these frames, so the zero below means
    // that 关闭 really cancelled.
    frames(5);
    EXPECT_EQ(sent(C::TYPE_FRIEND, C::FRIEND_DEL), 0);
    // The card keeps its player after it closed, so the confirmation still names it.
    FriendTip::getInstance().delFriendTip();
    until([this] { return shows("是否删除该好友？同时会在对方好友列表中消失"); }, "the confirmation again");
    waitMs(400);
    tapText("删除");
    EXPECT_EQ(idSent(C::FRIEND_DEL), "p1001");
    // Deleting takes the count from three to two when the server's answer arrives; the name is
    // checked after that, because the row stays until then.
    until([] { return friends().friends().friendCurNum == 2; }, "the friend goes");
    EXPECT_FALSE(shows("铁拳阿强"));

    // An invitation's card offers only a chat.
    tapNode(row(1).picture.get(), "老王's picture");
    // Invitations come before friends, so index 1 is still the second invitation, 老王, even after a
    // friend was deleted.
    until([] { return FriendTip::getInstance().initLoadFinished; }, "the invitation's card");
    EXPECT_EQ(FriendTip::getInstance().type, FriendTip::TYPE_INVITE);
    // Only the card's own texts are collected. The friends screen stays behind it with labels such
    // as 赠送, and a check over the whole stage would find those.
    const std::vector<std::string> card = textsUnder(FriendTip::getInstance());
    const auto onCard = [&](const std::string& label) { return std::ranges::find(card, label) != card.end(); };
    EXPECT_FALSE(onCard("添加好友"));
    EXPECT_FALSE(onCard("赠送"));
    EXPECT_TRUE(onCard("聊天"));
    waitMs(300);
    tapText("聊天");
    untilSent(C::TYPE_CHAT, C::CMD_VIEW_CHAT);
    until([] { return ChatView::getInstance().initLoadFinished; }, "the chat screen");
    // Starting a chat from the card opens the private tab with the player already set as the
    // target.
    EXPECT_EQ(ChatView::getInstance().curTabIndex, ChatView::TYPE_PRIVATE);
    EXPECT_EQ(TestAccess::targetLabel(ChatView::getInstance()), "老王:");
}

// The search tab shows either recommendations or results. 换一组 belongs to the recommendations only,
// so each search has to take that button away.
TEST_F(FriendsJourney, SearchAddsAPlayerAndTheGroupChangesWhileNoSearchIsShown) {
    loginAs("veteran");
    openFriends();
    tapNode(TestAccess::tab(friends(), FriendUIView::TYPE_SEARCH), "the search tab");
    until([] { return TestAccess::searchField(friends()) != nullptr; }, "the search tab");
    EXPECT_TRUE(shows("推荐好友"));
    EXPECT_TRUE(shows("换一组"));
    // The search tab has no robot row: three recommended players make three rows, and rows()[0] is
    // a player here.
    ASSERT_EQ(TestAccess::rows(friends()).size(), 3u);
    // Copied as a string, because the group is replaced when the answer comes and the wait below
    // compares the new first id with this one.
    const std::string firstId = friends().data.recommend->player[0]->id;
    shot("friends_recommend");
    tapNode(TestAccess::changeButton(friends()), "换一组");
    untilSent(C::TYPE_FRIEND, C::CHANGE_RECOMMEND_FRIEND);
    until([&firstId] { return friends().data.recommend->player[0]->id != firstId; }, "another group");

    // The untouched hint goes as the search text and finds nobody.
    tapNode(TestAccess::searchButton(friends()), "搜索");
    EXPECT_EQ(idSent(C::FRIEND_SEARCH_VIEW), FriendUIView::SEARCH_HINT);
    until([this] { return shows("没有搜索到符合条件的玩家"); }, "the empty result");
    EXPECT_FALSE(TestAccess::changeButton(friends()));
    // The tap empties the field of its hint. Without it the typed text would not be the whole
    // query, and the request is expected to carry 风 alone.
    tapNode(TestAccess::searchField(friends()), "the search field");
    TestAccess::searchField(friends())->typeText("风");
    tapNode(TestAccess::searchButton(friends()), "搜索");
    EXPECT_EQ(idSent(C::FRIEND_SEARCH_VIEW), "风");
    until([] { return TestAccess::rows(friends()).size() == 1; }, "风之子");
    EXPECT_TRUE(shows("搜索结果"));
    shot("friends_search");
    tapNode(TestAccess::rows(friends())[0].button.get(), "添加好友");
    EXPECT_EQ(idSent(C::FRIEND_SEND), "p1007");
    // The label changes on the server's answer, not on the tap, and the button goes with it, so
    // the same player cannot be asked twice from this row.
    until([] { return TestAccess::rows(friends())[0].label->text() == "已发送请求"; }, "the request answered");
    EXPECT_FALSE(TestAccess::rows(friends())[0].button->visible());

    // The card of a found player hides the search field until it closes, a tap outside included.
    tapNode(TestAccess::rows(friends())[0].picture.get(), "风之子's picture");
    until([] { return FriendTip::getInstance().initLoadFinished; }, "the search card");
    EXPECT_FALSE(TestAccess::searchField(friends())->visible());
    EXPECT_TRUE(shows("添加好友"));
    waitMs(400);
    // A tap outside closes the card by another way than its own button, and the search field has
    // to come back on this way too.
    tapOutsideBoards();
    until([] { return FriendTip::getInstance().initState == BasePopBoard::NO_INIT; }, "the card closes");
    EXPECT_TRUE(TestAccess::searchField(friends())->visible());

    // Results stay over a tab switch until the screen closes.
    tapNode(TestAccess::tab(friends(), FriendUIView::TYPE_FRIEND), "the friends tab");
    tapNode(TestAccess::tab(friends(), FriendUIView::TYPE_SEARCH), "the search tab");
    // Going to the friends tab and back rebuilds the search tab from the kept results, so it must
    // not fall back to the recommendations and their 换一组.
    EXPECT_TRUE(shows("搜索结果"));
    EXPECT_FALSE(TestAccess::changeButton(friends()));
    tapNode(TestAccess::closeButton(friends()), "the close button");
    until([this] { return current(home()); }, "home");
}

// Two matters in one login: the pushed tip that lights the dot on the home bar, then the
// tutorial's steps on an account with no friends and no invitations.
TEST_F(FriendsJourney, TheNewAccountSeesOnlyTheRobotAndTheFriendTipDrivesTheDot) {
    loginAs("veteran");
    // The first int is 0 in both pushes and only the second differs: 0 leaves the dot dark, 1
    // lights it.
    server().pushToAll(C::TYPE_FRIEND, C::FRIEND_TIP, sandbox::FieldWriter().i32(0).i32(0));
    frames(2);
    EXPECT_FALSE(TestAccess::dotShown(bar(), TitleUI::Button::Friends));
    server().pushToAll(C::TYPE_FRIEND, C::FRIEND_TIP, sandbox::FieldWriter().i32(0).i32(1));
    frames(2);
    EXPECT_TRUE(TestAccess::dotShown(bar(), TitleUI::Button::Friends));
    // The books are emptied before the screen is opened, because the list is requested on opening.
    // acceptCur is set to zero as well, so the header starts from 0/100.
    sandbox::friendsState("veteran") = sandbox::FriendsState{};
    sandbox::friendsState("veteran").acceptCur = 0;
    openFriends();
    ASSERT_EQ(TestAccess::rows(friends()).size(), 1u);
    EXPECT_TRUE(shows("0/100"));
    EXPECT_TRUE(shows("好友  0/50"));
    EXPECT_TRUE(shows("VIP0"));
    EXPECT_TRUE(shows("LV0"));
    EXPECT_FALSE(shows("战力"));
    // The tutorial's calls stand in for taps and must run in this order: guideOK accepts the
    // robot, guideAccept collects its vitality, guideClose leaves the screen. Each request is
    // awaited before the next call, and once the screen is closed guideOK returns false.
    EXPECT_TRUE(friends().guideFinOk());
    EXPECT_TRUE(friends().guideOK());
    untilSent(C::TYPE_FRIEND, C::FRIEND_SPE_FRIEND_ACCEPT);
    EXPECT_TRUE(friends().guideAccept());
    untilSent(C::TYPE_FRIEND, C::FRIEND_SPE_EGY_ACCEPT);
    EXPECT_TRUE(friends().guideClose());
    until([this] { return current(home()); }, "home");
    EXPECT_FALSE(friends().guideOK());
}

TEST_F(FriendsJourney, TheStandAloneSearchScreenFindsAndInvitesAndItsFieldGoesWithIt) {
    loginAs("veteran");
    openFriends();
    // Nothing in the game opens it: the test does.
    FindFriendUIView& find = FindFriendUIView::getInstance();
    // The second argument is the friends screen, and that is where closing the search screen leads
    // at the end of this test.
    NavigateManager::getInstance().setCurrentView(&find, &friends());
    until([&find] { return find.initLoadFinished; }, "the search screen");
    EXPECT_EQ(find.findTxt->text(), "输入姓名或者等级搜索");
    tapNode(find.findTxt.get(), "the field");
    EXPECT_EQ(find.findTxt->text(), "");
    // Thirty characters are typed into the field, which must stop at MAX_CHARS. It is emptied
    // afterwards so that 40 becomes the whole query.
    find.findTxt->typeText(std::string(30, 'x'));
    EXPECT_EQ(find.findTxt->length(), FindFriendUIView::MAX_CHARS);
    find.findTxt->setText("");
    find.findTxt->typeText("40");
    tapNode(TestAccess::searchButton(find), "搜索");
    EXPECT_EQ(idSent(C::FRIEND_SEARCH_VIEW), "40");
    // The query is matched against the level too: 40 finds 夜行者 although the name does not contain
    // it.
    until([&find] { return TestAccess::addButtons(find).size() == 1; }, "夜行者, level 40");
    EXPECT_TRUE(shows("夜行者"));
    {
        // 返回 is the game's button, its label in the middle of its face, not at its top.
        const display::Container* back = TestAccess::backButton(find);
        ASSERT_NE(back, nullptr);
        // Child 0 is the button's face and child 1 its label. Both bounds are taken in the same
        // coordinate space, so their centres can be compared directly.
        const display::Rect face = back->childAt(0)->boundsIn(nullptr);
        const display::Rect label = back->childAt(1)->boundsIn(nullptr);
        EXPECT_NEAR(label.y + label.height / 2, face.y + face.height / 2, 2);
        EXPECT_NEAR(label.x + label.width / 2, face.x + face.width / 2, 2);
    }
    shot("find_friend");
    tapNode(TestAccess::addButtons(find)[0].get(), "添加好友");
    EXPECT_EQ(idSent(C::FRIEND_SEND), "p1003");
    tapNode(TestAccess::closeButton(find), "the close button");
    until([this] { return current(friends()); }, "the friends screen");
    // The field is released when the screen closes; a field that stayed would remain on the stage
    // over the friends screen.
    EXPECT_FALSE(find.findTxt);
}

// A sweep left running in the tower ends while the player searches for friends. The search's tap stays on the
// friends screen, and the sweep's end, whose ask the server answers without opening the tower, leaves it there.
TEST_F(FriendsJourney, ASweepEndingUnderTheFriendsScreenLeavesItInPlaceAndNoTapGoesThrough) {
    // Shortened before the login and the sweep, so that the sweep to layer 7 ends while the test
    // is still waiting for it.
    sandbox::towerState("veteran").singleLayerTime = 1;
    loginAs("veteran");
    ClearUpView& tower = ClearUpView::getInstance();
    tapNode(home().clearBtn.get(), "the purification button");
    until([&] { return tower.initLoadFinished; }, "the tower screen");
    tapNode(TestAccess::actionButton(tower).get(), "the sweep button");
    until([this] { return shows("是否确定扫荡至7层"); }, "the sweep question");
    waitMs(400);
    tapText("确定");
    untilSent(C::TYPE_CLEAN, C::CLEAN_ATUO_FIGHT);
    // The sweep must be running, with its countdown on the screen, before the tower is left;
    // otherwise there would be nothing to end later.
    until([&] { return !textUnderMatching(*tower.container, COUNTDOWN).empty(); }, "the countdown");
    tapPicture("ui/game/icons/icon30.png");
    until([this] { return home().initLoadFinished; }, "the home screen");
    // Opening the tower has already sent this request, so the end of the sweep shows as a rise
    // above this count, not as a first request.
    const int asked = sent(C::TYPE_CLEAN, C::CLEAN_VIEW_DATA);
    openFriends();
    tapNode(TestAccess::tab(friends(), FriendUIView::TYPE_SEARCH), "the search tab");
    tapNode(TestAccess::searchButton(friends()), "搜索");
    EXPECT_EQ(idSent(C::FRIEND_SEARCH_VIEW), FriendUIView::SEARCH_HINT);
    frames(30);
    // Guards the order of events. Had the sweep ended already, the checks below could not tell a
    // tap that went through from the sweep's own effect.
    ASSERT_EQ(sent(C::TYPE_CLEAN, C::CLEAN_VIEW_DATA), asked) << "the sweep ended before the search";
    EXPECT_EQ(NavigateManager::getInstance().getCurrentView(), &friends());
    // A tap that reached the home screen underneath could have opened the tower again; NO_INIT
    // shows that it did not.
    EXPECT_EQ(tower.initState, ClearUpView::NO_INIT);
    // The countdown runs on although its screen is closed, and its end asks the server for the
    // tower's data. The wait gets its own limit because the sweep takes longer than an ordinary
    // reply.
    until([&] { return sent(C::TYPE_CLEAN, C::CLEAN_VIEW_DATA) > asked; }, "the sweep's end", 60 * 8);
    // The sandbox answers the countdown's own ask without opening the screen.
    frames(30);
    // Thirty frames leave time for the answer to arrive, so the check covers the reply and not
    // just the request.
    EXPECT_EQ(NavigateManager::getInstance().getCurrentView(), &friends());
    EXPECT_EQ(tower.initState, ClearUpView::NO_INIT);
}

}  // namespace
