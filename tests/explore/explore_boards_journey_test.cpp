// The hero picker and the reward board over the exploration screen: the limit of four, the order of the codes, the
// retargeting, the tutorial's hooks and frames, the board's grid, countdown and refresh.
#include <gtest/gtest.h>

#include "explore/explore_journey.h"
#include "framework/screens/engine.h"
#include "framework/screens/time_trigger.h"
#include "support/test_access.h"

namespace {

// Drives the hero picker and the reward board with taps, guide hooks and pushed records, then
// checks the drawn controls against the requests the sandbox server received. The tests set the
// sandbox's regions before the screen opens, because the screen draws from the server's view and a
// later change shows only after another one arrives. The helpers work on the server's side of that
// exchange: one resets the regions, one decodes the start request and one pushes a reward record.
// Regions are counted from zero on the screen and from one in the records and requests.
class ExploreBoards : public ExploreJourney {
  protected:
    // Every region idle, so that all five heroes may go.
    void allIdle() {
        // A fresh sample with only the id set puts state, heroes and times back to their defaults.
        // The id must survive, since it ties the record to its region.
        for (sandbox::ExploreRegionSample& r : explore().regions) r = sandbox::ExploreRegionSample{.id = r.id};
    }
    // Measured against the engine's root, so positions can be compared with fixed screen
    // coordinates. The node must exist: a null one is dereferenced.
    static display::Rect box(const display::Node* node) { return node->boundsIn(Engine::getInstance().root().get()); }
    std::vector<int32_t> startedCodes() {
        // Waits for the request, so it may be called straight after the tap that causes it.
        const sandbox::Request& start = untilSent(C::TYPE_JUNGLE, C::JUNGLE_START_DAYE);
        sandbox::FieldReader in(start.fields);
        // The fields are read in the order they were sent: region id, count, then the codes. The
        // id is skipped here; four heroes on region 2 arrive as 2, 4, 1, 2, 4, 3.
        in.i32();
        std::vector<int32_t> codes(static_cast<size_t>(in.i32()));
        for (int32_t& code : codes) code = in.i32();
        in.end();
        return codes;
    }
    // A reward record as the sandbox would send it.
    void pushRewards(int32_t timeCD, const std::vector<int32_t>& codes) {
        sandbox::FieldWriter w;
        // The countdown and the number of entries lead the record, and the count must match the
        // entries written below.
        w.i32(timeCD).i32(static_cast<int32_t>(codes.size()));
        for (int32_t code : codes) {
            w.i32(code);
            // Codes 1 and 2 carry a bare amount, while other codes carry five fields. The last of
            // those, 3, is the count the board prints on the cell.
            if (code == 1 || code == 2) {
                w.i32(500);
            } else {
                w.i16(219).text("扫荡券").i8(2).i32(10020014).i32(3);
            }
        }
        server().pushToAll(C::TYPE_JUNGLE, C::JUNGLE_SEND_PET_AWARD, w);
        // Gives the client time to take in the push before the caller looks at the board.
        frames(2);
    }
};

TEST_F(ExploreBoards, AFifthHeroIsRefusedAndFourGoStrongestFirstWithoutAQuestion) {
    loginAs("veteran");
    allIdle();
    openExplore();
    waitMs(250);
    openPicker(1);
    EXPECT_EQ(TestAccess::shownCodes(picker()), (std::vector<int32_t>{1, 2, 4, 3, 5}));
    // Each row's name shows whole and its texts stand clear of its toggle: "律政佳人" is not cut to "律…".
    EXPECT_TRUE(shows("律政佳人"));
    for (size_t row = 0; row < 5; ++row) {
        const display::Node* toggle = TestAccess::toggle(picker(), row);
        ASSERT_TRUE(toggle && toggle->parent());
        // The toggle and the texts are measured in the same space, otherwise their intersection
        // would mean nothing.
        const display::Rect box = toggle->boundsIn(nullptr);
        forEachShown(*toggle->parent(), [&](display::Node& node) {
            const std::string text = textOf(node);
            if (text.empty()) return;
            EXPECT_EQ(text.find("…"), std::string::npos) << "row " << row << " cuts its name: " << text;
            EXPECT_TRUE(node.boundsIn(nullptr).intersection(box).empty())
                << "row " << row << ": " << text << " under the toggle";
        });
    }
    // These rows hold the codes 3, 4, 1 and 2, an order unlike the list's, so the request below
    // can tell row order from tap order.
    for (size_t row : {3u, 2u, 0u, 1u}) tapNode(TestAccess::toggle(picker(), row), "a toggle");
    // The fifth row stands below the list's window: a drag brings it up, and the drag's end ticks nothing.
    dragPickerList(200);
    EXPECT_EQ(TestAccess::selected(picker()), (std::vector<bool>{true, true, true, true, false}));
    tapNode(TestAccess::toggle(picker(), 4), "the fifth toggle");
    EXPECT_EQ(TestAccess::selected(picker()), (std::vector<bool>{true, true, true, true, false}));
    until([this] { return shows(ExplorePetTip::TOO_MANY); }, "the limit's toast");
    tapNode(TestAccess::startButton(picker()), "the start button");
    // With four heroes the request goes out straight from the start button; no question has to be
    // answered first.
    EXPECT_EQ(startedCodes(), (std::vector<int32_t>{1, 2, 4, 3})) << "row order, not tap order";
    until([] { return TestAccess::heroIcons(screen(), 1) == 4; }, "four icons on the second region");
    frames(2);
    // Only the hours are compared, as the minutes and seconds run on.
    EXPECT_EQ(TestAccess::countdownText(screen(), 1).substr(0, 3), "24:");
    shot("explore_four_out");
}

TEST_F(ExploreBoards, TheStartWithNothingTickedOnlyAsksForHeroes) {
    loginAs("veteran");
    openExplore();
    waitMs(250);
    openPicker(0);
    tapNode(TestAccess::startButton(picker()), "the start button");
    EXPECT_TRUE(shows(ExplorePetTip::CHOOSE));
    // A request sent by mistake needs a few frames to reach the server; without them the zero
    // below would prove little.
    frames(5);
    EXPECT_EQ(sent(C::TYPE_JUNGLE, C::JUNGLE_START_DAYE), 0);
    EXPECT_FALSE(shows(ExplorePetTip::ASK_TEXT));
}

TEST_F(ExploreBoards, AnotherRegionRetargetsThePickerAndTheRewardButtonClosesIt) {
    loginAs("veteran");
    allIdle();
    openExplore();
    waitMs(250);
    openPicker(0);
    tapNode(TestAccess::toggle(picker(), 0), "a toggle");
    tapNode(TestAccess::regionButton(screen(), 2), "the third region's dispatch button");
    EXPECT_EQ(picker().exploreID, 2);
    EXPECT_EQ(TestAccess::selected(picker()), (std::vector<bool>(5, false))) << "the rebuild drops the choice";
    EXPECT_TRUE(picker().initLoadFinished) << "rebuilt, not reopened";
    // A region exploring: the reward button closes the picker and the board takes its place.
    explore().regions[1] = {.id = 2, .state = 2, .heroes = {5}, .startedAt = server().now(), .collectedAt = 0};
    // The region was changed in the sandbox only. Asking for the view again brings it to the
    // screen.
    ExploreHandler::getInstance().sendOpenJungleDefault();
    until([] { return TestAccess::regionButton(screen(), 1)->getButtonText() == ExploreDefaultView::VIEW_REWARD; },
          "the second region exploring");
    EXPECT_TRUE(picker().initLoadFinished) << "a region view leaves the picker";
    waitMs(300);
    openRewards(1);
    until([] { return picker().initState == BasePopBoard::NO_INIT; }, "the picker slides out");
    // The picker opens over the board, which stays beneath.
    openPicker(0);
    EXPECT_TRUE(rewards().initLoadFinished);
    shot("explore_picker_over_rewards");
}

TEST_F(ExploreBoards, ADispatchWhileThePickerSlidesOutOpensItAgain) {
    loginAs("veteran");
    openExplore();
    waitMs(250);
    openPicker(0);
    waitMs(300);
    tapNode(TestAccess::regionButton(screen(), 2), "the third region's reward button");
    // Makes sure the next tap lands during the slide; after it, this would be an ordinary opening.
    ASSERT_EQ(picker().showState, BasePopBoard::SHOW_NOING) << "the picker slides out";
    tapNode(TestAccess::regionButton(screen(), 1), "the second region's dispatch button");
    waitMs(400);
    until([] { return picker().initLoadFinished; }, "the picker open again");
    EXPECT_EQ(picker().showState, BasePopBoard::SHOWED);
    EXPECT_EQ(picker().exploreID, 1);
    // Hero 5 is out on the third region, so four of the five are offered.
    EXPECT_EQ(TestAccess::shownCodes(picker()), (std::vector<int32_t>{1, 2, 4, 3}));
}

TEST_F(ExploreBoards, ARetargetWhileThePickerLoadsIsDrawnForTheLatestRegion) {
    loginAs("veteran");
    allIdle();
    openExplore();
    waitMs(250);
    // Two dispatch taps in one frame: the second finds the picker's pictures still loading.
    screen().tapDispatch(0);  // the handler twice, as two taps in one frame would reach it
    // Started but with no start button built yet: this proves that the second dispatch meets a
    // picker still loading.
    ASSERT_EQ(picker().initState, BasePopBoard::INITED);
    ASSERT_FALSE(TestAccess::startButton(picker()));
    screen().tapDispatch(2);
    until([] { return picker().initLoadFinished; }, "the hero picker");
    EXPECT_EQ(picker().exploreID, 2);
    EXPECT_EQ(TestAccess::shownCodes(picker()), (std::vector<int32_t>{1, 2, 4, 3, 5}));
    tapNode(TestAccess::toggle(picker(), 0), "a toggle");
    tapNode(TestAccess::toggle(picker(), 1), "a toggle");
    tapNode(TestAccess::toggle(picker(), 2), "a toggle");
    tapNode(TestAccess::toggle(picker(), 3), "a toggle");
    tapNode(TestAccess::startButton(picker()), "the start button");
    const sandbox::Request& start = untilSent(C::TYPE_JUNGLE, C::JUNGLE_START_DAYE);
    // The id is the first field of the request, and index 2 goes out as 3. A picker still bound to
    // the first tap would send 1.
    EXPECT_EQ(sandbox::FieldReader(start.fields).i32(), 3) << "the third region's id";
}

TEST_F(ExploreBoards, TheTutorialsHooksAndFramesMeetTheControls) {
    loginAs("veteran");
    allIdle();
    openExplore();
    waitMs(250);
    // The tutorial's frames are fixed rectangles, so moving a button by more than two units breaks
    // the match.
    const display::Rect dispatch = box(TestAccess::regionButton(screen(), 0));
    EXPECT_NEAR(dispatch.x, 620, 2);
    EXPECT_NEAR(dispatch.y, 218, 2);
    EXPECT_NEAR(dispatch.width, 140, 2);
    EXPECT_NEAR(dispatch.height, 50, 2);
    EXPECT_TRUE(screen().guideFinOK());
    EXPECT_FALSE(picker().guideGoHero()) << "not loaded";
    EXPECT_TRUE(screen().guideGoHero());
    until([] { return picker().guideFinOK(); }, "the guided picker");
    const display::Rect start = box(TestAccess::startButton(picker()));
    EXPECT_NEAR(start.x, 230, 2);
    EXPECT_NEAR(start.y, 558, 2);
    EXPECT_NEAR(start.width, 140, 2);
    EXPECT_NEAR(start.height, 50, 2);
    // No toggle was tapped: the guided picker ticks the first four rows itself, and the list is
    // sorted strongest first.
    EXPECT_EQ(TestAccess::selected(picker()), (std::vector<bool>{true, true, true, true, false}))
        << "the four strongest";
    // The hook stands in for a tap on the start button and sends the same request.
    EXPECT_TRUE(picker().guideGoHero());
    EXPECT_EQ(startedCodes(), (std::vector<int32_t>{1, 2, 4, 3}));
    EXPECT_FALSE(picker().isGuideIng) << "cleared with the picker";
}

TEST_F(ExploreBoards, AGuidedPickerOfThreeHeroesTicksNothingAndItsStartSendsNothing) {
    loginAs("veteran");
    sandbox::ExploreRegionSample& second = explore().regions[1];
    // Heroes 1 and 2 go out here and 5 is already on the third region, which leaves 4 and 3: two
    // rows, too few for the guided choice of four.
    second = {.id = 2, .state = 2, .heroes = {1, 2}, .startedAt = server().now(), .collectedAt = server().now()};
    openExplore();
    waitMs(250);
    EXPECT_TRUE(screen().guideGoHero(0));
    until([] { return picker().guideFinOK(); }, "the guided picker");
    EXPECT_EQ(TestAccess::shownCodes(picker()), (std::vector<int32_t>{4, 3}));
    EXPECT_EQ(TestAccess::selected(picker()), (std::vector<bool>{false, false}));
    // The hook reports true even though nothing is ticked, so its result does not mean that a
    // request was sent.
    EXPECT_TRUE(picker().guideGoHero());
    tapNode(TestAccess::startButton(picker()), "the guided start");
    frames(5);
    EXPECT_EQ(sent(C::TYPE_JUNGLE, C::JUNGLE_START_DAYE), 0);
}

TEST_F(ExploreBoards, TheBoardsGridRowsAndItsCountdownFollowTheRecord) {
    loginAs("veteran");
    openExplore();
    waitMs(250);
    openRewards(2);
    EXPECT_EQ(rewards().layerID, 3);
    EXPECT_EQ(TestAccess::cells(rewards()), 3u) << "23 hours gathered";
    waitMs(300);
    shot("explore_rewards_third");
    // Seven entries: three rows, the line under the third.
    pushRewards(600, {1, 2, 7, 7, 7, 7, 7});
    EXPECT_EQ(TestAccess::cells(rewards()), 7u);
    // The first entry has code 1, whose cell shows no count; the third is the first with code 7
    // and shows its 3.
    EXPECT_EQ(TestAccess::cellCount(rewards(), 0), "");
    EXPECT_EQ(TestAccess::cellCount(rewards(), 2), "3");
    // Three cells make a row, so index 6 is the first of the third row and stands two row heights
    // down.
    EXPECT_DOUBLE_EQ(TestAccess::cellY(rewards(), 6), 2 * ExploreRewardTips::ROW_H);
    EXPECT_GT(TestAccess::lineY(rewards()), 2 * ExploreRewardTips::ROW_H);
    EXPECT_DOUBLE_EQ(TestAccess::contentHeight(rewards()),
                     3 * ExploreRewardTips::ROW_H + ExploreRewardTips::LINE_SPACE);
    frames(1);
    // 600 seconds are 10:00, and the line reads one second more.
    EXPECT_EQ(rewardsLine(), "10:01" + ExploreRewardTips::UNTIL_REWARD);
    shot("explore_rewards_seven");
    // A record with no countdown shows no line, though the last one still runs.
    pushRewards(-1, {1});
    frames(1);
    EXPECT_EQ(rewardsLine(), "");
    // The trigger set by the 600-second record is still pending, so the empty line must come from
    // the new record's -1 and not from the timer.
    EXPECT_NE(TimeManager::getTriggerTimeByID(TimeManager::TRIGGER_ID14), TimeManager::VALID_VALUE);
    EXPECT_TRUE(TestAccess::redTipOf(rewards(), 3));
}

TEST_F(ExploreBoards, TheNextRewardsEndAsksAgainWhileTheBoardIsOpen) {
    loginAs("veteran");
    sandbox::ExploreRegionSample& third = explore().regions[2];
    // Both times come from one reading of the clock, two full hours back, so the next reward is
    // due an hour from now.
    third.startedAt = third.collectedAt = server().now() - 2 * 3600;
    openExplore();
    waitMs(250);
    openRewards(2);
    EXPECT_EQ(TestAccess::cellCount(rewards(), 2), "4") << "two hours, doubled";
    // Opening the board has already asked once, so the new request is told apart by a rising
    // count.
    const int checks = sent(C::TYPE_JUNGLE, C::JUNGLE_SEND_PET_AWARD);
    jump(3600 * 1000);
    until([&] { return sent(C::TYPE_JUNGLE, C::JUNGLE_SEND_PET_AWARD) > checks; }, "the board asks again");
    // The request comes before its answer, so the cell needs its own wait. Three hours doubled
    // give 6.
    until([] { return TestAccess::cellCount(rewards(), 2) == "6"; }, "the third hour on the board");
    EXPECT_TRUE(rewards().initLoadFinished);
    frames(1);
    EXPECT_NE(rewardsLine(), "");
}

TEST_F(ExploreBoards, TheCollectionOfAnEndedRegionFreesItsHeroes) {
    loginAs("veteran");
    sandbox::ExploreRegionSample& third = explore().regions[2];
    // An hour past the full day: the count below stops at 24 hours, 48 and not 50.
    third.startedAt = third.collectedAt = server().now() - 25 * 3600;
    openExplore();
    waitMs(250);
    EXPECT_EQ(TestAccess::regionButton(screen(), 2)->getButtonText(), ExploreDefaultView::VIEW_REWARD);
    EXPECT_EQ(TestAccess::heroIcons(screen(), 2), 0u) << "an ended region carries no heroes";
    openRewards(2);
    EXPECT_EQ(TestAccess::cellCount(rewards(), 2), "48") << "the whole day, doubled";
    frames(1);
    EXPECT_EQ(rewardsLine(), "");
    waitMs(300);
    tapNode(TestAccess::collectButton(rewards()), "the collect button");
    untilSent(C::TYPE_JUNGLE, C::JUNGLE_ACHIEVE_AWARD);
    // The freed region comes back idle in a region view, which closes the board.
    until([] { return rewards().initState == BasePopBoard::NO_INIT; }, "the board closes");
    EXPECT_EQ(TestAccess::regionButton(screen(), 2)->getButtonText(), ExploreDefaultView::DISPATCH);
    openPicker(2);
    // Hero 5 is offered again once the third region is collected, which makes the list five long.
    EXPECT_EQ(TestAccess::shownCodes(picker()), (std::vector<int32_t>{1, 2, 4, 3, 5}));
}

}  // namespace
