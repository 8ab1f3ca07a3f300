// The layer lord's screen as the exploration module's boss reply opens it: the layer number, the fight button or
// the finished mark, and the two ways out, which release the world boss atlas too.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/net/command_config.h"
#include "framework/resources/g_bone_part_atlas_manager.h"
#include "framework/resources/load_manager.h"
#include "game/explore/explore_boss_view.h"
#include "home/home_journey.h"
#include "support/test_access.h"

namespace {

// Hands boss records straight to the view, with no request to the server, and reads the built
// screen through TestAccess.
class ExploreBoss : public HomeJourney {
  protected:
    static ExploreBossView& lord() { return ExploreBossView::getInstance(); }
    void openLord(const ExploreBossState& record) {
        lord().open(record);
        until([] { return lord().initLoadFinished; }, "the layer lord's screen");
    }
    // The layer counts from zero while the screen counts from one, so 9 here is shown as 10 and 0
    // as 1.
    static ExploreBossState record(bool finished, int32_t layer) {
        return {.init = 2,
                .isFinish = finished,
                .layerNum = layer,
                .name = "尸潮领主",
                .bossRole = 202,
                .desp = "率领尸潮的变异者，力大无穷，击败它才能深入下一层。"};
    }
};

TEST_F(ExploreBoss, AnUnbeatenLordOffersTheFightUnderATwoDigitLayer) {
    loginAs("veteran");
    openLord(record(false, 9));
    EXPECT_EQ(TestAccess::layerText(lord()), "10");
    EXPECT_EQ(TestAccess::layerDigits(lord()), 2u);
    EXPECT_TRUE(TestAccess::fightShown(lord()));
    EXPECT_FALSE(TestAccess::finishedShown(lord()));
    {
        // Both rectangles are taken in the same outermost space, so their right edges can be
        // compared directly.
        const display::Rect button = TestAccess::fightButton(lord())->boundsIn(nullptr);
        const display::Rect panel = TestAccess::panel(lord())->boundsIn(nullptr);
        EXPECT_LE(button.right(), panel.right() - 8) << "the fight button runs past the panel's edge";
    }
    EXPECT_TRUE(shows(ExploreBossView::HEADING));
    EXPECT_TRUE(shows(ExploreBossView::FOOT));
    EXPECT_TRUE(shows("尸潮领主"));
    // The atlas must be cached while the screen stands; otherwise its absence after closing would
    // prove nothing about the release.
    EXPECT_TRUE(LoadManager::getInstance().isCached("ui/game/icons/worldBoss_p.apj"));
    shot("explore_boss");
    // A second reply while the screen stands changes the record and draws nothing.
    lord().open(record(true, 3));
    // A few frames give a redraw the chance to show. Had the second record been drawn, the layer
    // would read 4.
    frames(3);
    EXPECT_TRUE(lord().initLoadFinished);
    EXPECT_EQ(TestAccess::layerText(lord()), "10");
    tapPicture("icon30_exploreBoss.png");
    until([this] { return home().initLoadFinished; }, "the home screen");
    EXPECT_FALSE(LoadManager::getInstance().isCached("ui/game/icons/worldBoss_p.apj"));
    EXPECT_FALSE(LoadManager::getInstance().isCached("ui/game/icons/exploreBoss_p.apj"));
}

TEST_F(ExploreBoss, ABeatenLordShowsTheFinishedMarkOnTheFirstLayer) {
    loginAs("veteran");
    openLord(record(true, 0));
    EXPECT_EQ(TestAccess::layerText(lord()), "1");
    EXPECT_EQ(TestAccess::layerDigits(lord()), 1u);
    EXPECT_FALSE(TestAccess::fightShown(lord()));
    EXPECT_TRUE(TestAccess::finishedShown(lord()));
    shot("explore_boss_finished");
    // The same picture closes the screen in the beaten state, where no fight button is there to
    // leave by.
    tapPicture("icon30_exploreBoss.png");
    until([this] { return home().initLoadFinished; }, "the home screen");
}

TEST_F(ExploreBoss, AReplyWithAnotherLordWhileTheScreenLoadsShowsThatLordOnceBuilt) {
    loginAs("veteran");
    // Opened directly and not through openLord, which would wait for the load to finish and lose
    // the overlap this test needs.
    lord().open(record(false, 1));
    // The second reply lands before the first lord's load group has reported.
    ExploreBossState other = record(false, 2);
    other.name = "装甲暴君";
    other.bossRole = 601;
    lord().open(other);
    until([] { return lord().initLoadFinished; }, "the layer lord's screen");
    // The figure is waited for on its own, since its skeleton belongs to the second record and may
    // arrive after the screen reports itself finished.
    until([] { return TestAccess::figureID(lord()) == 601; }, "the second lord's figure");
    // The packed list must name 601 as well: the right figure id alone would not show that its
    // parts were packed for drawing.
    const std::vector<int32_t>& packed = GBonePartAtlasManager::getInstance().lastID;
    EXPECT_NE(std::find(packed.begin(), packed.end(), 601), packed.end()) << "a figure with no packed parts is blank";
    EXPECT_TRUE(shows("装甲暴君"));
    EXPECT_EQ(TestAccess::layerText(lord()), "3");
    waitMs(300);
    shot("explore_boss_replaced_while_loading");
    tapPicture("icon30_exploreBoss.png");
    until([this] { return home().initLoadFinished; }, "the home screen");
    // Both skeletons this screen loaded go with it.
    EXPECT_FALSE(LoadManager::getInstance().isCached("role/c601.fca"));
    EXPECT_FALSE(LoadManager::getInstance().isCached("role/c202.fca"));
}

TEST_F(ExploreBoss, AFightButtonOnScreenStillChallengesAfterAReplyMarksTheLordBeaten) {
    loginAs("veteran");
    openLord(record(false, 1));
    // The record now says beaten, yet the button drawn from the first record stays on screen.
    lord().open(record(true, 1));
    frames(3);
    // The tap below needs the button, so the test stops here if it has gone.
    ASSERT_TRUE(TestAccess::fightShown(lord())) << "the screen is not redrawn";
    tapPicture("icon4_exploreBoss.png");
    // The tap must still send the challenge, whatever the newer record says.
    untilSent(CommandConfig::TYPE_JUNGLE, CommandConfig::JUNGLE_FIGHT);
}

}  // namespace
