// The arena against the sandbox's books, as the veteran plays it beside another account: the records dot lights for
// defences not yet looked at, the other account stands among the opponents with its own line-up, and its challenge
// moves the veteran's rank and lights the dot again; at nine in the evening the day's rank reward comes by mail.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/net/command_config.h"
#include "framework/screens/base_pop_board.h"
#include "game/arena/check_team_tip.h"
#include "game/arena/fight_record_tips.h"
#include "game/arena/hight_ladder_exchange_ui_view.h"
#include "game/arena/hight_ladder_ui_view.h"
#include "game/home/title_ui.h"
#include "game/mail/mail_tip.h"
#include "game/mail/mail_tip1.h"
#include "platform/clock.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/books_journey.h"
#include "support/scene_texts.h"
#include "support/test_access.h"

namespace {

using C = CommandConfig;
using ::testing::Contains;
using ::testing::HasSubstr;

const std::string ROOKIE_ID = "30001", ROOKIE = "新来的";

class ArenaBooks : public BooksJourney {
  protected:
    static HightLadderUIView& arena() { return HightLadderUIView::getInstance(); }
    void openArena() {
        const display::Node* button = TitleUI::getInstance().button(TitleUI::Button::Arena);
        if (!button) stop("the arena button does not exist");
        tapNode(*button, "the arena button");
        untilSent(C::TYPE_PVP, C::PVP_VIEW);
        until([] { return arena().initLoadFinished; }, "the arena");
        waitMs(300);  // the tab panel slides in over 200 ms
    }
    const HightLadderUIView::Row& rowOf(const std::string& id) {
        for (const HightLadderUIView::Row& row : arena().rows()) {
            if (row.entry->playerID == id) return row;
        }
        stop("no opponent " + id);
    }
    void openRecords() {
        tapPicture("icon432_highladder.png");
        untilSent(C::TYPE_PVP, C::PVP_FIGHT_RECORD);
        until([] { return FightRecordTips::getInstance().initLoadFinished; }, "the records board");
        waitMs(300);
    }
    sandbox::ArenaPlayer& books(const std::string& account) { return server().arena.players[account]; }
};

TEST_F(ArenaBooks, AnotherAccountIsAnOpponentWhoseChallengeMovesTheRankAndLightsTheRecordsDot) {
    makeAccount("rookie", ROOKIE_ID, ROOKIE);
    // The veteran leads the ladder and the rookie holds the place just below it, so that its row is the first; the
    // bots of those places stand at the veteran's and the rookie's old ones.
    for (sandbox::LadderBot& b : server().arena.bots) {
        if (b.rank == 1) b.rank = 50;
        if (b.rank == 2) b.rank = 61;
    }
    books("veteran").rank = books("veteran").best = 1;
    books("rookie").rank = books("rookie").best = 2;
    enterAsVeteran();
    openArena();

    // Two defences wait unseen: the records button carries the dot, and the board lists them.
    ASSERT_TRUE(TestAccess::recordButton(arena()));
    EXPECT_TRUE(TestAccess::recordButton(arena())->tipShown()) << "the login's records dot";
    const HightLadderUIView::Row& rookie = rowOf(ROOKIE_ID);
    EXPECT_EQ(&rookie, &arena().rows().front());
    EXPECT_EQ(rookie.entry->sortRank, 2);
    EXPECT_EQ(rookie.kind, HightLadderUIView::TYPE3) << "ranked below the veteran";
    EXPECT_EQ(rookie.entry->fightPower, sandbox::teamPower(server(), server().account("rookie").player));
    EXPECT_TRUE(shows(ROOKIE));
    shot("arena_books_ladder");
    openRecords();
    EXPECT_TRUE(shows("夜枭"));
    EXPECT_FALSE(books("veteran").newRecords) << "looked at";
    closeBoards("the records board");

    // The rookie's portrait shows its own line-up.
    tapNode(*rookie.portrait, "the rookie's portrait");
    untilSent(C::TYPE_PVP, C::PVP_PLAYERINFO);
    CheckTeamTip& team = CheckTeamTip::getInstance();
    until([&] { return team.initLoadFinished; }, "the rookie's line-up");
    ASSERT_TRUE(team.data);
    EXPECT_EQ(team.data->name, ROOKIE);
    EXPECT_EQ(team.data->teamsCounts, 4);
    EXPECT_EQ(team.data->teamsFightPower, rookie.entry->fightPower);
    waitMs(300);
    shot("arena_books_rookie_team");
    tapPicture("icon458checkTeam.png");
    until([&] { return team.initState == BasePopBoard::NO_INIT; }, "the line-up board closes");
    tapPicture("icon30_highladder.png");
    until([] { return !arena().initLoadFinished; }, "the arena closes");

    // The rookie challenges the veteran and wins: the ranks swap, and the veteran's client is told of the record.
    TitleUI::getInstance().data.pvpRecordRedBall = false;
    requestAs("rookie", C::TYPE_PVP, C::PVP_FIGHT, sandbox::FieldWriter().i32(1));
    requestAs("rookie", C::TYPE_PVP, C::PVP_FIGHT_NEXT, sandbox::FieldWriter().i32(1).i8(2).i32(0).i32(0).i32(30));
    until([] { return TitleUI::getInstance().data.pvpRecordRedBall.value_or(false); }, "the pushed records dot");
    EXPECT_EQ(books("rookie").rank, 1);
    EXPECT_EQ(books("veteran").rank, 2);
    openArena();
    EXPECT_TRUE(shows("我的排名 2"));
    EXPECT_TRUE(TestAccess::recordButton(arena())->tipShown()) << "a defence not yet looked at";
    EXPECT_EQ(rowOf(ROOKIE_ID).kind, HightLadderUIView::TYPE2) << "the rookie now ranks above the veteran";
    openRecords();
    EXPECT_THAT(textsUnder(FightRecordTips::getInstance()), Contains(HasSubstr(ROOKIE)));
    shot("arena_books_defence");
    closeBoards("the records board");
}

// At nine in the evening the veteran, 50th, is mailed its band's reward, as the reward rules board says: the mail
// button lights, the mail lists and details its attachments, and claiming it brings them to the bar and the pack as
// the books hold them.
TEST_F(ArenaBooks, TheDailyRankRewardComesByMailAtNineAndItsClaimReachesTheBarAndThePack) {
    constexpr int32_t POTION = 10020001;
    for (sandbox::MailState& m : server().account("veteran").player.mails) m.viewed = true;  // no mail waiting
    enterAsVeteran();
    TitleUI& bar = TitleUI::getInstance();
    // Past nine (the journey's clock reads 10:00): the next request finds the ranks of the evening.
    const platform::LocalTime now = platform::localNow();
    platform::clock::advance((int64_t{21 - now.hour} * 3600 - now.minute * 60 - now.second + 30) * 1000);
    frame();
    ASSERT_FALSE(TestAccess::dotShown(bar, TitleUI::Button::Mail));
    openArena();
    until([&] { return TestAccess::dotShown(bar, TitleUI::Button::Mail); }, "the mail button's dot");
    EXPECT_TRUE(shows("我的排名 50"));
    tapPicture("icon30_highladder.png");
    until([] { return !arena().initLoadFinished; }, "the arena closes");

    const sandbox::MailState* mail = nullptr;
    for (const sandbox::MailState& m : server().account("veteran").player.mails)
        if (m.id.starts_with("pvp-day-")) mail = &m;
    ASSERT_TRUE(mail) << "the books hold the mail";
    const std::string id = mail->id;
    tapNode(*bar.button(TitleUI::Button::Mail), "the mail button");
    untilSent(C::TYPE_MAIL, C::CMD_MAILLIST);
    MailTip& list = MailTip::getInstance();
    until([&] { return list.initLoadFinished; }, "the mail board");
    size_t row = 0;
    while (row < TestAccess::shownMails(list).size() && TestAccess::shownMails(list)[row]->id != id) ++row;
    ASSERT_LT(row, TestAccess::shownMails(list).size()) << "the board lists it";
    EXPECT_TRUE(shows("[" + mail->time + "]每日排名奖励"));
    tapNode(*TestAccess::row(list, row), "the reward's row");
    untilSent(C::TYPE_MAIL, C::CMD_MAIL_VIEW);
    until([] { return MailTip1::getInstance().initLoadFinished; }, "the mail's detail");
    const std::vector<std::string> texts = textsUnder(MailTip1::getInstance());
    EXPECT_THAT(texts, Contains(HasSubstr("第50名")));
    EXPECT_THAT(texts, Contains("x30000"));
    EXPECT_THAT(texts, Contains("x100"));
    EXPECT_THAT(texts, Contains(HasSubstr(" x2")));
    waitMs(300);
    shot("arena_daily_reward_mail");

    const int32_t coins = bar.data.money.value_or(0), diamonds = bar.data.gold.value_or(0), potions = packCount(POTION);
    tapText("领取");
    untilSent(C::TYPE_MAIL, C::CMD_GET_MAIL);
    until([&] { return bar.data.money.value_or(0) == coins + 30000; }, "the claimed gold coins");
    expectBarHoldsBooks("the claim");
    EXPECT_EQ(bar.data.gold.value_or(0), diamonds + 100);
    until([&] { return packCount(POTION) == potions + 2; }, "the claimed potions in the pack");
    EXPECT_EQ(packCount(POTION), booksCount(POTION));
}

// The merit of the evening reaches an exchange left open across nine, at the first request of anyone's after it.
TEST_F(ArenaBooks, AnExchangeOpenAtNineShowsTheEveningsMerit) {
    makeAccount("rookie", ROOKIE_ID, ROOKIE);
    enterAsVeteran();
    openArena();
    tapPicture("icon001_highladder.png");
    HightLadderExchangeUIView& exchange = HightLadderExchangeUIView::getInstance();
    until([&] { return exchange.initLoadFinished; }, "the merit exchange");
    const int32_t merit = books("veteran").merit;
    EXPECT_TRUE(shows("我的战功：" + std::to_string(merit)));

    const platform::LocalTime now = platform::localNow();
    platform::clock::advance((int64_t{21 - now.hour} * 3600 - now.minute * 60 - now.second + 30) * 1000);
    frame();
    requestAs("rookie", C::TYPE_PVP, C::PVP_VIEW, {});
    const std::string after = "我的战功：" + std::to_string(merit + 120);
    until([&] { return shows(after); }, "the evening's merit on the open exchange");
    EXPECT_EQ(books("veteran").merit, merit + 120) << "the 50th place's";
}

}  // namespace
