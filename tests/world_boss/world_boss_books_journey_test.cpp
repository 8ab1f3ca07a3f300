// The veteran's world boss against the sandbox's books: the screen shows the boss's life and the challenges the books
// hold, a challenge's damage and boss coins are booked and shown, and the two refusals (the reward time's and the
// cooldown's) give their words and no fight; once the reward time has passed, the ranking band is in the pack.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/net/command_config.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/g_progress_bar.h"
#include "game/events/activities_ui_view.h"
#include "game/fight/screen/fight_account_view.h"
#include "game/fight/screen/fight_view.h"
#include "game/home/title_ui.h"
#include "game/items/item_tip.h"
#include "game/items/shows_tip.h"
#include "game/world_boss/world_boss_view.h"
#include "platform/clock.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/books_journey.h"
#include "support/scene_texts.h"
#include "support/test_access.h"

namespace {

using C = CommandConfig;
using ::testing::Contains;

class BossBooks : public BooksJourney {
  protected:
    sandbox::PlayerState& veteran() { return server().account("veteran").player; }
    static sandbox::WorldBossSandbox& books() { return sandbox::worldBossState(); }
    // What the table's players have dealt this round.
    static int64_t othersHurt() {
        int64_t sum = 0;
        for (const sandbox::BossDamageRow& r : books().table) sum += r.hurt;
        return sum;
    }
    static WorldBossView& boss() { return WorldBossView::getInstance(); }
    static std::vector<std::string> texts() {
        return boss().container ? textsUnder(*boss().container) : std::vector<std::string>{};
    }
    // The device's local time reads hh:mm; the wall clock, and so every countdown, stays where it is.
    static void localClock(int hour, int minute) {
        const int64_t utcMinutes = (START_WALL_MS / 60000) % (24 * 60);
        platform::setLocalOffsetSeconds(static_cast<int>((hour * 60 + minute - utcMinutes) * 60));
    }
    // The screen shows the boss's life, the challenges and the own damage that the books hold.
    void expectScreenHoldsBooks(const std::string& after) {
        const std::string life = std::to_string(books().life) + "/" + std::to_string(books().maxLife);
        until([&] { return TestAccess::lifeBar(boss()) && TestAccess::lifeBar(boss())->shownText() == life; },
              "the life after " + after);
        const int32_t left = books().maxNum - books().used["veteran"];
        EXPECT_THAT(texts(), Contains("今日可攻打次数：" + std::to_string(left) + "/" + std::to_string(books().maxNum)))
            << after;
        EXPECT_THAT(texts(), Contains("总伤害：" + std::to_string(books().hurtOf["veteran"]))) << after;
        EXPECT_EQ(TitleUI::getInstance().data.bossMoney.value_or(-1), veteran().bossMoney)
            << "boss coins after " << after;
    }

    // From home, by the activity screen's world boss card.
    void openBoss() {
        const display::Node* button = TitleUI::getInstance().button(TitleUI::Button::Activities);
        if (!button) stop("the activity button does not exist");
        tapNode(*button, "the activity button");
        ActivitiesUIView& activities = ActivitiesUIView::getInstance();
        until([&] { return activities.initLoadFinished; }, "the activity screen");
        waitMs(300);
        if (!TestAccess::cardFrame(activities, 0)) stop("no world boss card");
        tapNode(*TestAccess::cardFrame(activities, 0), "the world boss card");
        untilSent(C::TYPE_WORLDBOSS, C::CMD_BOSS_VIEW);
        until([] { return boss().initLoadFinished; }, "the world boss screen");
    }
};

TEST_F(BossBooks, AChallengeIsBookedAndShownAndTheRefusalsGiveTheirWords) {
    enterAsVeteran();
    localClock(12, 0);
    openBoss();
    expectScreenHoldsBooks("opening the screen");
    waitMs(300);
    shot("world_boss_books");

    const int32_t coins = veteran().bossMoney;
    const int64_t life = books().life, others = othersHurt();
    tapPicture("icon5_worldBoss.png");
    untilSent(C::TYPE_WORLDBOSS, C::WORLD_BOSS_FIGHT);
    until([] { return FightView::getInstance().initLoadFinished; }, "the fight screen", 900);
    untilSent(C::TYPE_WORLDBOSS, C::WORLD_BOSS_FIGHT_AWARD, 60 * 60);
    FightAccountView& result = FightAccountView::getInstance();
    until([&] { return result.initLoadFinished; }, "the result screen");
    const int32_t damage = result.data.attackBossValue;
    EXPECT_GT(damage, 0);
    EXPECT_GT(othersHurt(), others) << "the server's other players fought on meanwhile";
    EXPECT_EQ(books().life, life - damage - (othersHurt() - others));
    // From here the table's players hold still: a refused request moves the books' life and not the screen's, which
    // shows the life of its last boss view until its next refresh.
    books().othersPace = 0;
    EXPECT_EQ(books().hurtOf["veteran"], damage);
    EXPECT_EQ(veteran().bossMoney, coins + std::min(damage / 100, 50)) << "a coin for every 100 damage";
    EXPECT_GT(veteran().bossMoney, coins) << "a challenge earns some";
    expectBarHoldsBooks("the challenge");
    waitMs(1500);
    tapText("确定");
    untilSent(C::TYPE_WORLDBOSS, C::CMD_BOSS_VIEW);
    until([] { return boss().initLoadFinished; }, "the world boss screen after the fight");
    expectScreenHoldsBooks("the challenge");

    // The cooldown runs: the server refuses the challenge and says why.
    waitMs(300);
    const int fights = sent(C::TYPE_WORLDBOSS, C::WORLD_BOSS_FIGHT);
    tapPicture("icon5_worldBoss.png");
    until([&] { return sent(C::TYPE_WORLDBOSS, C::WORLD_BOSS_FIGHT) == fights + 1; }, "the second challenge");
    until([this] { return shows("挑战冷却中，请稍后再来"); }, "the cooldown's refusal");
    waitMs(300);
    shot("world_boss_books_cooldown_refused");
    EXPECT_FALSE(FightView::getInstance().initLoadFinished);
    tapText("确定");
    until([this] { return !shows("挑战冷却中，请稍后再来"); }, "the refusal closed");
    EXPECT_EQ(books().used["veteran"], 1) << "a refused challenge costs none";

    // While the rewards are dealt the screen itself refuses, with its own words, and asks nothing.
    localClock(21, 0);
    tapPicture("icon5_worldBoss.png");
    until([this] { return shows(WorldBossView::BUSY); }, "the reward time's toast");
    frames(10);
    EXPECT_EQ(sent(C::TYPE_WORLDBOSS, C::WORLD_BOSS_FIGHT), fights + 1);
    expectScreenHoldsBooks("the refusals");
    expectBarHoldsBooks("the refusals");

    // The reward time has passed: the screen's next refresh brings the band of the veteran's rank (sixth, behind
    // the table's five) into the pack, and the received-rewards list shows it.
    constexpr int32_t TICKETS = 10020014, SECOND_BAND = 20;
    const int32_t tickets = packCount(TICKETS);
    const int refreshes = sent(C::TYPE_WORLDBOSS, C::UPDATE_BOSS_VIEW);
    until([&] { return sent(C::TYPE_WORLDBOSS, C::UPDATE_BOSS_VIEW) > refreshes; }, "the screen's refresh", 1000);
    until([] { return ShowsTip::getInstance().initLoadFinished; }, "the received band");
    EXPECT_EQ(packCount(TICKETS), tickets + SECOND_BAND);
    EXPECT_EQ(packCount(TICKETS), booksCount(TICKETS));
    EXPECT_TRUE(shows("扫荡券"));
    EXPECT_TRUE(shows("数量  " + std::to_string(SECOND_BAND)));
    shot("world_boss_books_band_paid");
    waitMs(400);
    tapText(kit::lanText("STR1019"));
    until([] { return ShowsTip::getInstance().initState == BasePopBoard::NO_INIT; }, "the received list closes");
    expectScreenHoldsBooks("the band");
    EXPECT_THAT(texts(), Contains("总伤害：0")) << "the next round counts from nothing";
}

// The blow that fells the boss: the result screen shows the last-hit items the reward board lists, and they are in
// the pack as in the books.
TEST_F(BossBooks, TheBlowThatFellsTheBossShowsItsLastHitItemsOnTheResult) {
    enterAsVeteran();
    localClock(12, 0);
    books().life = 500;
    constexpr int32_t TICKETS = 10020014, SWORD = 20010001;
    const int32_t tickets = packCount(TICKETS), swords = packCount(SWORD);
    openBoss();
    waitMs(300);
    tapPicture("icon5_worldBoss.png");
    untilSent(C::TYPE_WORLDBOSS, C::WORLD_BOSS_FIGHT);
    until([] { return FightView::getInstance().initLoadFinished; }, "the fight screen", 900);
    untilSent(C::TYPE_WORLDBOSS, C::WORLD_BOSS_FIGHT_AWARD, 60 * 60);
    FightAccountView& result = FightAccountView::getInstance();
    until([&] { return result.initLoadFinished; }, "the result screen");
    ASSERT_EQ(result.data.attackBossValue, 500) << "the boss had 500 left";
    EXPECT_EQ(books().life, 0);
    ASSERT_EQ(result.data.drops.size(), 2u);
    EXPECT_EQ(result.data.drops[0].id, TICKETS);
    EXPECT_EQ(result.data.drops[1].id, SWORD);
    EXPECT_EQ(packCount(TICKETS), tickets + 10);
    EXPECT_EQ(packCount(SWORD), swords + 1);
    EXPECT_EQ(packCount(TICKETS), booksCount(TICKETS));
    EXPECT_EQ(packCount(SWORD), booksCount(SWORD));
    // The items come out under the heroes; the sword's icon opens its detail.
    until([this] { return shows("本次对BOSS造成 500 点伤害"); }, "the damage line");
    waitMs(4000);
    shot("world_boss_last_hit_result");
    tapAt(480 + FightAccountView::DROP_STEP / 2.0, 520);
    until([] { return ItemTip::getInstance().initLoadFinished; }, "the sword's detail");
    EXPECT_TRUE(shows("铁剑"));
    shot("world_boss_last_hit_item");
}

}  // namespace
