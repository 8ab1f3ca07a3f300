// The layer lord from the exploration screen: its screen, the fight with the drops spread over the monsters, the
// result and the finished mark; the back button and a given-up fight return to the regions.
#include <gtest/gtest.h>

#include "explore/explore_journey.h"
#include "framework/net/send_net_loading_ui.h"
#include "game/explore/explore_boss_view.h"
#include "game/explore/explore_handler.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_counts_manager.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/screen/fight_account_view.h"
#include "game/fight/screen/fight_view.h"
#include "support/fight_field.h"
#include "support/test_access.h"

namespace {

// Adds the layer lord's screen to the exploration journey. A test logs in, calls openExplore() and
// then openLord(), because the lord's button sits on the exploration screen.
class ExploreLord : public ExploreJourney {
  protected:
    static ExploreBossView& lord() { return ExploreBossView::getInstance(); }
    // Waits first for the request and then for the loaded screen, so a failure tells whether the
    // tap or the opening went wrong.
    void openLord() {
        tapNode(TestAccess::layerBossButton(screen()), "the layer lord button");
        untilSent(C::TYPE_JUNGLE, C::JUNGLE_VIEW_BOSS);
        until([] { return lord().initLoadFinished; }, "the layer lord's screen");
    }
};

TEST_F(ExploreLord, TheLordIsFoughtWithItsDropsAndShowsBeatenAfterTheWin) {
    loginAs("veteran");
    openExplore();
    waitMs(250);
    openLord();
    EXPECT_EQ(TestAccess::layerText(lord()), "2");
    EXPECT_TRUE(shows("腐化医师"));
    EXPECT_TRUE(TestAccess::fightShown(lord()));
    tapPicture("icon4_exploreBoss.png");
    untilSent(C::TYPE_JUNGLE, C::JUNGLE_FIGHT);
    FightView& fight = FightView::getInstance();
    until([&] { return fight.initLoadFinished; }, "the fight screen", 900);
    EXPECT_EQ(fight.isDuplicate, FightConfig::PVE);
    EXPECT_EQ(fight.duplicateModel, FightConfig::JUNGLE);
    EXPECT_EQ(fight.allFCounts, 1);
    // Seven potions make five units and the card one; the boss carries the first, the rest go at random.
    size_t units = 0;
    // The random share can land on any monster, so only the total over all of them is fixed: 5 + 1
    // = 6.
    for (const auto& monster : FightCountsManager::getInstance().getPojos()) {
        units += monster->dropItems.size();
        // The boss is sure of the first unit but may draw more at random, hence at least one and
        // not exactly one.
        if (monster->isBoss == 1) {
            EXPECT_GE(monster->dropItems.size(), 1u);
        }
    }
    EXPECT_EQ(units, 6u);
    until([&] { return fight_field::enemyInView(stage()); }, "the lord's guards on the field", 40 * 20);
    shot("explore_lord_fight");

    // The test gives the fight no input between its opening and this request, so the wait has to
    // cover the whole battle.
    const sandbox::Request& award = untilSent(C::TYPE_JUNGLE, C::JUNGLE_FIGHT_AWARD, 60 * 80);
    sandbox::FieldReader in(award.fields);
    const int32_t result = in.i8();
    EXPECT_TRUE(result == FightConfig::F_RESULT_SUCCSESS || result == FightConfig::F_RESULT_SUCCSESS_ALL) << result;
    EXPECT_EQ(in.i32(), 4) << "one statistics block per hero";
    // Each block is eleven ints, the hero's code and ten figures, so 44 ints are passed over to
    // reach the two closing fields.
    for (int i = 0; i < 4 * 11; ++i) in.i32();
    EXPECT_GE(in.i32(), 0) << "life lost";
    EXPECT_GT(in.i32(), 1000) << "the time since the challenge";
    in.end();
    FightAccountView& account = FightAccountView::getInstance();
    until([&] { return account.initLoadFinished; }, "the result screen");
    EXPECT_TRUE(TestAccess::wonLayout(account));
    shot("explore_lord_result");
    waitMs(1500);
    // Opening the lord's screen already sent this request once. The count is taken before the tap,
    // so that only a rise above it proves a new one.
    const int views = sent(C::TYPE_JUNGLE, C::JUNGLE_VIEW_BOSS);
    tapText("确定");
    until([&] { return sent(C::TYPE_JUNGLE, C::JUNGLE_VIEW_BOSS) > views; }, "the lord's view asked again");
    until([] { return lord().initLoadFinished; }, "the layer lord's screen after the fight");
    // The win raised the layer: the last layer's lord stands, and the books say so.
    EXPECT_EQ(TestAccess::layerText(lord()), "3");
    EXPECT_TRUE(shows("装甲暴君"));
    EXPECT_TRUE(TestAccess::fightShown(lord()));
    // The sandbox's number runs one behind the label: it holds 2 while the screen shows 3.
    EXPECT_EQ(explore().layer, 2);
    shot("explore_lord_next_layer");

    // Back goes to the regions.
    const int regions = sent(C::TYPE_JUNGLE, C::JUNGLE_DAYE_VIEW);
    tapPicture("icon33_exploreBoss.png");
    until([&] { return sent(C::TYPE_JUNGLE, C::JUNGLE_DAYE_VIEW) > regions; }, "the regions asked for");
    until([] { return screen().initLoadFinished; }, "the exploration screen again");
}

TEST_F(ExploreLord, AGivenUpFightReopensTheRegionsAndSendsNoResult) {
    // The limit is part of the sandbox's state, so it is set before any request for the fight goes
    // out.
    explore().lordTimeLimit = 600;
    loginAs("veteran");
    openExplore();
    waitMs(250);
    openLord();
    tapPicture("icon4_exploreBoss.png");
    FightView& fight = FightView::getInstance();
    until([&] { return fight.initLoadFinished; }, "the fight screen", 900);
    // openExplore() has already asked for the regions, so the request after the give-up is
    // recognised by the count rising.
    const int views = sent(C::TYPE_JUNGLE, C::JUNGLE_DAYE_VIEW);
    fight.exitFight();
    untilSent(C::TYPE_PLAYER, C::MAP_NPC_QUIT_FIGHT);
    until([&] { return sent(C::TYPE_JUNGLE, C::JUNGLE_DAYE_VIEW) > views; }, "the regions after the give-up");
    until([] { return screen().initLoadFinished; }, "the exploration screen");
    // Checked last, when the regions stand again, so that a result sent anywhere on the way out
    // would be counted.
    EXPECT_EQ(sent(C::TYPE_JUNGLE, C::JUNGLE_FIGHT_AWARD), 0);
}

TEST_F(ExploreLord, ASecondSetUpWhileTheFightStandsIsIgnored) {
    explore().lordTimeLimit = 600;
    loginAs("veteran");
    openExplore();
    waitMs(250);
    openLord();
    tapPicture("icon4_exploreBoss.png");
    FightView& fight = FightView::getInstance();
    until([&] { return fight.initLoadFinished; }, "the fight screen", 900);
    // Both sizes are taken while the first set-up stands. Fighters added by a second one would
    // show as a difference.
    const size_t monsters = FightCountsManager::getInstance().getPojos().size();
    const size_t heroes = FightManager::getInstance().playerPojos.size();
    // The handler is called directly, since the lord's own button belongs to the screen the fight
    // was opened from.
    ExploreHandler::getInstance().sendEnterFight();
    untilSent(C::TYPE_JUNGLE, C::JUNGLE_FIGHT);
    // There is no change to wait for when a reply is ignored, so a few frames pass before the
    // sizes are compared.
    frames(5);
    EXPECT_EQ(FightCountsManager::getInstance().getPojos().size(), monsters);
    EXPECT_EQ(FightManager::getInstance().playerPojos.size(), heroes);
    EXPECT_FALSE(SendNetLoadingUI::getInstance().overlayShown()) << "the ignored set-up still ends the wait";
}

}  // namespace
