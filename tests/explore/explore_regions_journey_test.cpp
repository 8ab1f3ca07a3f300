// The regions' countdowns and states as the sandbox's clock moves, the lock of the second region, the help, and what
// a logout leaves behind.
#include <gtest/gtest.h>

#include "explore/explore_journey.h"
#include "framework/screens/time_trigger.h"
#include "framework/widgets/util.h"
#include "game/login/login_platform_ui_view.h"
#include "support/test_access.h"

namespace {

constexpr int64_t DAY = 24 * 3600;

class ExploreRegions : public ExploreJourney {
  protected:
    // The third region ends so many seconds from now.
    void thirdEndsIn(int64_t seconds) {
        sandbox::ExploreRegionSample& third = explore().regions[2];
        third.startedAt = server().now() - (DAY - seconds);
        third.collectedAt = third.startedAt;
    }
};

TEST_F(ExploreRegions, ACountdownOfAMinuteRunsToItsEndAndTheEndedRegionShowsItsRewardButton) {
    loginAs("veteran");
    thirdEndsIn(59);
    openExplore();
    frames(2);
    // The sandbox counts whole seconds: a second may have passed since the state was set.
    const int32_t timeCD = screen().data.jungle[2]->timeCD;
    EXPECT_NEAR(timeCD, 59, 1);
    EXPECT_EQ(screen().cdValue[2], (timeCD + 2) * 1000LL) << "the server's seconds and two more";
    EXPECT_EQ(TestAccess::countdownText(screen(), 2), Util::formatDate(timeCD + 1)) << "a part of a second has gone";
    waitMs(250);
    const int views = sent(C::TYPE_JUNGLE, C::JUNGLE_DAYE_VIEW);
    // The server's time is over, the client's two seconds are not: the ended region still shows them.
    jump(TimeManager::getTriggerTimeByID(TimeManager::TRIGGER_ID13) - 1500);
    ExploreHandler::getInstance().sendOpenJungleDefault();
    until([] { return !TestAccess::exploringShown(screen(), 2) && TestAccess::heroIcons(screen(), 2) == 0; },
          "the third region ended");
    EXPECT_EQ(TestAccess::regionButton(screen(), 2)->getButtonText(), ExploreDefaultView::VIEW_REWARD);
    EXPECT_TRUE(TestAccess::regionTextShown(screen(), 2));
    EXPECT_EQ(screen().cdValue[2], -1);
    frames(1);
    EXPECT_EQ(TestAccess::countdownText(screen(), 2), "00:00:01");
    shot("explore_ended");
    // The trigger's end asks again, and the text empties.
    until([&] { return sent(C::TYPE_JUNGLE, C::JUNGLE_DAYE_VIEW) > views + 1; }, "the refresh at the end", 200);
    until([] { return TestAccess::countdownText(screen(), 2).empty(); }, "the empty countdown");
    EXPECT_TRUE(screen().isRedTip);
}

TEST_F(ExploreRegions, HoursAreNotWrappedAndALeftScreenKeepsCountingSilently) {
    loginAs("veteran");
    explore().exploreSeconds = 25 * 3600;
    explore().regions[2].startedAt = server().now();
    explore().regions[2].collectedAt = server().now();
    openExplore();
    frames(1);
    EXPECT_EQ(TestAccess::countdownText(screen(), 2).substr(0, 6), "25:00:") << "the hours pass 23";
    // Home; the trigger goes on and its end sends nothing while the screen is closed.
    tapPicture("icon14_explore.png");
    until([this] { return home().initLoadFinished; }, "the home screen");
    const int views = sent(C::TYPE_JUNGLE, C::JUNGLE_DAYE_VIEW);
    EXPECT_NE(TimeManager::getTriggerTimeByID(TimeManager::TRIGGER_ID13), TimeManager::VALID_VALUE);
    jump(25 * 3600 * 1000LL + 3000);
    frames(2);
    EXPECT_EQ(TimeManager::getTriggerTimeByID(TimeManager::TRIGGER_ID13), TimeManager::VALID_VALUE);
    EXPECT_EQ(sent(C::TYPE_JUNGLE, C::JUNGLE_DAYE_VIEW), views);
    EXPECT_TRUE(screen().isRedTip);
}

TEST_F(ExploreRegions, TheSecondRegionIsLockedBelowItsLevelAndTheOthersWork) {
    loginAs("veteran", [](sandbox::PlayerState& p) {
        for (auto& [code, level] : p.unlocks) {
            if (code == 36) level = 40;
        }
    });
    openExplore();
    waitMs(250);
    EXPECT_TRUE(TestAccess::lockShown(screen()));
    // The lock stands below the locked region's text, not on it.
    display::Node& cover = const_cast<display::Node&>(*TestAccess::lockCover(screen()));
    double lockTop = 1e9, textBottom = -1e9;
    forEachShown(cover, [&](display::Node& node) {
        if (pictureFileOf(node).ends_with("icon6_explore.png")) lockTop = node.boundsIn(nullptr).y;
    });
    forEachShown(*cover.parent(), [&](display::Node& node) {
        if (textOf(node).starts_with("第二层") && node.boundsIn(nullptr).y < cover.boundsIn(nullptr).y + 100) {
            const display::Rect r = node.boundsIn(nullptr);
            textBottom = std::max(textBottom, r.y + r.height);
        }
    });
    ASSERT_GT(textBottom, 0) << "the locked region shows its text";
    EXPECT_GE(lockTop, textBottom);
    shot("explore_locked");
    tapNode(TestAccess::lockCover(screen()), "the lock");
    EXPECT_TRUE(shows("40" + ExploreDefaultView::OPENS_AT));
    EXPECT_FALSE(picker().initLoadFinished);
    // The cover takes every tap meant for the button under it; the dispatch itself refuses the same way.
    screen().tapDispatch(1);  // the handler: the cover takes every tap, and the button must refuse on its own
    EXPECT_EQ(picker().initState, BasePopBoard::NO_INIT);
    openPicker(0);
    EXPECT_EQ(picker().exploreID, 0);
}

TEST_F(ExploreRegions, WithEveryHeroOutTheDispatchOnlyToasts) {
    loginAs("veteran");
    sandbox::ExploreRegionSample& second = explore().regions[1];
    second.state = 2;
    second.heroes = {1, 2, 3, 4};
    second.startedAt = second.collectedAt = server().now();
    openExplore();
    waitMs(250);
    EXPECT_EQ(TestAccess::heroIcons(screen(), 1), 4u);
    tapNode(TestAccess::regionButton(screen(), 0), "the dispatch button");
    EXPECT_TRUE(shows(ExploreDefaultView::NO_HERO));
    frames(20);
    EXPECT_EQ(picker().initState, BasePopBoard::NO_INIT);
    shot("explore_all_out");
}

TEST_F(ExploreRegions, TheHelpNamesTheRulesAndClosesWithItsOneButton) {
    loginAs("veteran");
    openExplore();
    waitMs(250);
    tapNode(TestAccess::helpButton(screen()), "the help button");
    until([this] { return shows(ExploreDefaultView::HELP_LINES[1]); }, "the help");
    EXPECT_TRUE(shows(ExploreDefaultView::HELP_TITLE));
    EXPECT_TRUE(shows(ExploreDefaultView::HELP_LINES[0]));
    waitMs(300);
    shot("explore_help");
    tapText("关闭");
    until([this] { return !shows(ExploreDefaultView::HELP_LINES[1]); }, "the help closes");
    EXPECT_EQ(sent(C::TYPE_JUNGLE, C::JUNGLE_DAYE_VIEW), 1) << "the help sends nothing";
}

TEST_F(ExploreRegions, ALogoutRemovesTheCountdownsWithoutRunningTheirEnds) {
    loginAs("veteran");
    thirdEndsIn(30);
    openExplore();
    waitMs(250);
    openRewards(2);
    EXPECT_NE(TimeManager::getTriggerTimeByID(TimeManager::TRIGGER_ID13), TimeManager::VALID_VALUE);
    EXPECT_NE(TimeManager::getTriggerTimeByID(TimeManager::TRIGGER_ID14), TimeManager::VALID_VALUE);
    const int views = sent(C::TYPE_JUNGLE, C::JUNGLE_DAYE_VIEW);
    const int checks = sent(C::TYPE_JUNGLE, C::JUNGLE_SEND_PET_AWARD);
    tapPicture("icon14_explore.png");
    until([this] { return home().initLoadFinished; }, "the home screen");
    LoginPlatformUIView::getInstance().clearAllData();
    for (int id :
         {TimeManager::TRIGGER_ID11, TimeManager::TRIGGER_ID12, TimeManager::TRIGGER_ID13, TimeManager::TRIGGER_ID14}) {
        EXPECT_EQ(TimeManager::getTriggerTimeByID(id), TimeManager::VALID_VALUE) << id;
    }
    EXPECT_EQ(screen().saveCode[2], std::vector<int32_t>{});
    EXPECT_EQ(rewards().layerID, -1);
    jump(3600 * 1000);
    frames(2);
    EXPECT_EQ(sent(C::TYPE_JUNGLE, C::JUNGLE_DAYE_VIEW), views);
    EXPECT_EQ(sent(C::TYPE_JUNGLE, C::JUNGLE_SEND_PET_AWARD), checks);
}

}  // namespace
