// Exploration over a real connection: the regions as the sandbox keeps them, a dispatch of two heroes with its
// notification and countdown, an hour's rewards collected, and the regions' refusals.
#include <gtest/gtest.h>

#include "explore/explore_journey.h"
#include "framework/net/platform_event.h"
#include "framework/screens/time_trigger.h"
#include "framework/screens/top_ui.h"
#include "game/explore/explore_handler.h"
#include "platform/native/native_services.h"
#include "support/layout_checks.h"
#include "support/scene_texts.h"
#include "support/test_access.h"

namespace {

TEST_F(ExploreJourney, TwoHeroesGoOutAndAnHourLaterTheirRewardsAreCollected) {
    loginAs("veteran");
    openExplore();
    EXPECT_TRUE(current(screen()));
    EXPECT_EQ(TestAccess::layerText(screen()), "2");
    EXPECT_TRUE(shows("溪流峡谷"));
    EXPECT_TRUE(shows("幽暗洞窟"));
    EXPECT_TRUE(shows("符能工厂"));
    EXPECT_EQ(TestAccess::regionButton(screen(), 0)->getButtonText(), ExploreDefaultView::DISPATCH);
    EXPECT_EQ(TestAccess::regionButton(screen(), 2)->getButtonText(), ExploreDefaultView::VIEW_REWARD);
    EXPECT_TRUE(TestAccess::exploringShown(screen(), 2));
    EXPECT_FALSE(TestAccess::exploringShown(screen(), 0));
    EXPECT_EQ(TestAccess::heroIcons(screen(), 2), 1u) << "the hero out since yesterday";
    EXPECT_TRUE(TestAccess::regionTextShown(screen(), 0));
    EXPECT_FALSE(TestAccess::regionTextShown(screen(), 2));
    // The text is the layer's, the same under every region: it speaks of the layer, not of one region's place.
    EXPECT_EQ(countTextsUnder(*Engine::getInstance().root(), "第二层："), 2u);
    EXPECT_TRUE(TestAccess::doubleShown(screen(), 0));
    EXPECT_FALSE(TestAccess::lockShown(screen()));
    waitMs(250);
    EXPECT_EQ(TestAccess::countdownText(screen(), 2).substr(0, 3), "01:") << "an hour left, and two seconds";
    {
        // The close on the panel's corner leaves the first region's emblem whole.
        const display::Node* close = nullptr;
        const display::Node* emblem = nullptr;
        forEachShown(stage(), [&](display::Node& node) {
            if (pictureFileOf(node).ends_with("icon14_explore.png")) close = &node;
            if (pictureFileOf(node).ends_with("icon10_explore.png")) emblem = &node;
        });
        ASSERT_TRUE(close && emblem);
        EXPECT_TRUE(layout::clearBy(*close, *emblem, 2, "the close and the first region's emblem"));
    }
    shot("explore");

    openPicker(0);
    EXPECT_EQ(TestAccess::shownCodes(picker()), (std::vector<int32_t>{1, 2, 4, 3}))
        << "strongest first, the hero out left out";
    for (const char* name : {"律政佳人", "小恶魔"})
        EXPECT_TRUE(shows(name)) << name << " stands whole beside its toggle";
    shot("explore_picker");
    {
        // The picker rests over the screen's left panel and hides it whole, its help button too.
        const display::Node* leftPanel = nullptr;
        forEachShown(*screen().container, [&](display::Node& node) {
            if (pictureFileOf(node).ends_with("icon7_explore.png")) leftPanel = &node;
        });
        ASSERT_TRUE(leftPanel) << "the left panel";
        EXPECT_TRUE(layout::coveredOrClear(*leftPanel, picker(), "the left panel"));
    }
    tapNode(TestAccess::toggle(picker(), 0), "the strongest hero's toggle");
    tapNode(TestAccess::toggle(picker(), 2), "the third hero's toggle");
    EXPECT_EQ(TestAccess::selected(picker()), (std::vector<bool>{true, false, true, false}));
    tapNode(TestAccess::startButton(picker()), "the start button");
    until([this] { return shows(ExplorePetTip::ASK_TEXT); }, "the question about fewer than four");
    waitMs(300);
    shot("explore_picker_ask");
    tapText("取消");
    until([this] { return !shows(ExplorePetTip::ASK_TEXT); }, "the question closes");
    EXPECT_EQ(sent(C::TYPE_JUNGLE, C::JUNGLE_START_DAYE), 0);
    EXPECT_TRUE(picker().initLoadFinished) << "the picker stays with its choice";
    EXPECT_EQ(TestAccess::selected(picker()), (std::vector<bool>{true, false, true, false}));
    tapNode(TestAccess::startButton(picker()), "the start button");
    until([this] { return shows(ExplorePetTip::ASK_TEXT); }, "the question again");
    waitMs(300);
    tapText("确定");
    const sandbox::Request& start = untilSent(C::TYPE_JUNGLE, C::JUNGLE_START_DAYE);
    {
        sandbox::FieldReader in(start.fields);
        EXPECT_EQ(in.i32(), 1) << "the first region's id";
        EXPECT_EQ(in.i32(), 2);
        EXPECT_EQ(in.i32(), 1);
        EXPECT_EQ(in.i32(), 4);
        in.end();
    }
    EXPECT_EQ(picker().initState, BasePopBoard::NO_INIT) << "the start ends the picker at once";
    // The sandbox answers with the regions again.
    const int views = sent(C::TYPE_JUNGLE, C::JUNGLE_DAYE_VIEW);
    until(
        [&] {
            return TestAccess::regionButton(screen(), 0) &&
                   TestAccess::regionButton(screen(), 0)->getButtonText() == ExploreDefaultView::VIEW_REWARD;
        },
        "the first region exploring");
    EXPECT_EQ(sent(C::TYPE_JUNGLE, C::JUNGLE_DAYE_VIEW), views) << "the view came unasked";
    EXPECT_EQ(TestAccess::heroIcons(screen(), 0), 2u);
    EXPECT_TRUE(TestAccess::exploringShown(screen(), 0));
    EXPECT_EQ(screen().saveCode[0], (std::vector<int32_t>{1, 4}));
    frames(2);
    EXPECT_EQ(TestAccess::countdownText(screen(), 0).substr(0, 3), "24:") << "24 hours and the two seconds";
    const auto& alarms = platform::native::push().alarms;
    ASSERT_TRUE(alarms.contains(std::string(PlatformEvent::PUSH_SEARCH_GORGE)));
    const platform::native::Alarm& alarm = alarms.at(std::string(PlatformEvent::PUSH_SEARCH_GORGE));
    EXPECT_EQ(alarm.title, ExploreHandler::PUSH_TITLE);
    EXPECT_EQ(alarm.text, ExploreHandler::PUSH_TEXT);
    EXPECT_EQ(alarm.delaySeconds, 24 * 3600 + 2);
    shot("explore_dispatched");

    // An hour on: the board shows an hour's worth and collects it. The third region ends in that hour and asks
    // for the regions again, whose reply would close a board opened before it.
    const int asked = sent(C::TYPE_JUNGLE, C::JUNGLE_DAYE_VIEW);
    jump(3600 * 1000);
    until([&] { return sent(C::TYPE_JUNGLE, C::JUNGLE_DAYE_VIEW) > asked; }, "the third region's end asks again");
    until([] { return TestAccess::countdownText(screen(), 2).empty(); }, "the regions again, the third one ended");
    frames(2);
    openRewards(0);
    EXPECT_EQ(rewards().layerID, 1);
    EXPECT_EQ(TestAccess::cells(rewards()), 3u);
    EXPECT_EQ(TestAccess::cellCount(rewards(), 0), "") << "currencies carry no count";
    EXPECT_EQ(TestAccess::cellCount(rewards(), 2), "2") << "double rewards";
    frames(2);
    EXPECT_NE(rewardsLine(), "");
    // About an hour and two seconds to the next reward: the hour drops out of the line.
    EXPECT_EQ(rewardsLine().substr(0, 4), "00:0");
    until([] { return rewardsLine() == "00:00" + ExploreRewardTips::UNTIL_REWARD; }, "00:00", 200);
    until([] { return rewardsLine() == "59:59" + ExploreRewardTips::UNTIL_REWARD; }, "59:59", 70);
    shot("explore_rewards");
    waitMs(300);
    const int32_t coins = bar().data.money.value_or(0);
    tapNode(TestAccess::collectButton(rewards()), "the collect button");
    const sandbox::Request& collect = untilSent(C::TYPE_JUNGLE, C::JUNGLE_ACHIEVE_AWARD);
    EXPECT_EQ(sandbox::FieldReader(collect.fields).i32(), 1);
    until([this] { return shows("获得 金币X1000"); }, "the reward toasts");
    until([&] { return bar().data.money.value_or(0) == coins + 1000; }, "the coins on the bar");
    until([] { return TestAccess::cells(rewards()) == 0; }, "the board redrawn empty");
    frames(1);
    EXPECT_TRUE(rewards().initLoadFinished);
    shot("explore_collected");
}

}  // namespace
