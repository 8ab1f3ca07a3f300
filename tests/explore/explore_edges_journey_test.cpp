// The edges of exploration: the pushed dot, a layer the table has no row for, and a second start on a region whose
// first start the server refused.
#include <gtest/gtest.h>

#include <algorithm>

#include "explore/explore_journey.h"
#include "framework/net/send_net_loading_ui.h"
#include "game/items/pack_ui_view.h"
#include "platform/native/native_services.h"
#include "support/test_access.h"

namespace {

TEST_F(ExploreJourney, ThePushedDotLightsAndClearsTheHomeEntry) {
    loginAs("veteran");
    until([] { return bar().menuState() == 3; }, "home with the menu open");
    sandbox::pushExploreDot(server(), false);
    frames(2);
    EXPECT_FALSE(TestAccess::exploreDotShown(home()));
    EXPECT_EQ(bar().data.jungleRedBall, false);
    sandbox::pushExploreDot(server(), true);
    frames(2);
    EXPECT_TRUE(TestAccess::exploreDotShown(home()));
    EXPECT_EQ(bar().data.jungleRedBall, true);
}

TEST_F(ExploreJourney, ALayerWithNoRowShowsNoRegionText) {
    loginAs("veteran");
    explore().layer = 9;
    openExplore();
    waitMs(250);
    EXPECT_EQ(TestAccess::layerText(screen()), "10");
    EXPECT_FALSE(TestAccess::regionTextShown(screen(), 0));
    EXPECT_FALSE(TestAccess::regionTextShown(screen(), 1));
    shot("explore_layer_without_text");
}

TEST_F(ExploreJourney, ASecondStartReplacesWhatTheRefusedFirstLeft) {
    loginAs("veteran");
    openExplore();
    waitMs(250);
    // The server has the first region busy, unknown to the screen: it refuses the start.
    explore().regions[0].state = 3;
    openPicker(0);
    tapNode(TestAccess::toggle(picker(), 0), "the first toggle");
    tapNode(TestAccess::toggle(picker(), 1), "the second toggle");
    tapNode(TestAccess::startButton(picker()), "the start button");
    until([this] { return shows(ExplorePetTip::ASK_TEXT); }, "the question");
    waitMs(300);
    tapText("确定");
    untilSent(C::TYPE_JUNGLE, C::JUNGLE_START_DAYE);
    until([] { return !SendNetLoadingUI::getInstance().overlayShown(); }, "the refusal ends the wait");
    EXPECT_EQ(TestAccess::heroIcons(screen(), 0), 2u) << "drawn at the start, before any answer";
    EXPECT_EQ(TestAccess::regionButton(screen(), 0)->getButtonText(), ExploreDefaultView::DISPATCH);
    explore().regions[0].state = 1;
    // The two are still counted out: the picker offers the others only.
    openPicker(0);
    EXPECT_EQ(TestAccess::shownCodes(picker()), (std::vector<int32_t>{4, 3}));
    tapNode(TestAccess::toggle(picker(), 0), "a toggle");
    tapNode(TestAccess::startButton(picker()), "the start button");
    until([this] { return shows(ExplorePetTip::ASK_TEXT); }, "the question again");
    waitMs(300);
    tapText("确定");
    const sandbox::Request& start = untilSent(C::TYPE_JUNGLE, C::JUNGLE_START_DAYE);
    sandbox::FieldReader in(start.fields);
    EXPECT_EQ(in.i32(), 1);
    EXPECT_EQ(in.i32(), 1) << "only the hero just ticked";
    EXPECT_EQ(in.i32(), 4);
    in.end();
    until([] { return screen().saveCode[0] == std::vector<int32_t>{4}; }, "the view with the one hero");
    EXPECT_EQ(TestAccess::heroIcons(screen(), 0), 1u);
}

TEST_F(ExploreJourney, RepliesThatMeetTheLoadingPicturesAreDrawnFromTheLatest) {
    loginAs("veteran");
    until([] { return bar().menuState() == 3; }, "home with the menu open");
    // Two region views in one go: the first opens the screen, the second finds it loading.
    sandbox::FieldWriter idle, busy;
    idle.flag(false).i32(0).i32(3).i32(1).i32(1).i32(2).i32(1).i32(3).i32(1);
    busy.flag(false).i32(1).i32(3).i32(1).i32(2).i32(600).i32(1).i32(3).i32(2).i32(1).i32(3).i32(1);
    server().pushToAll(C::TYPE_JUNGLE, C::JUNGLE_DAYE_VIEW, idle);
    server().pushToAll(C::TYPE_JUNGLE, C::JUNGLE_DAYE_VIEW, busy);
    until([] { return screen().initLoadFinished; }, "the exploration screen");
    EXPECT_EQ(TestAccess::regionButton(screen(), 0)->getButtonText(), ExploreDefaultView::VIEW_REWARD);
    EXPECT_EQ(TestAccess::heroIcons(screen(), 0), 1u);
    EXPECT_EQ(TestAccess::regionButton(screen(), 1)->getButtonText(), ExploreDefaultView::DISPATCH);
    // The same for two reward records and the board.
    sandbox::FieldWriter one, five;
    one.i32(-1).i32(1).i32(1).i32(10);
    five.i32(100).i32(5);
    for (int i = 0; i < 5; ++i) five.i32(2).i32(i);
    server().pushToAll(C::TYPE_JUNGLE, C::JUNGLE_SEND_PET_AWARD, one);
    server().pushToAll(C::TYPE_JUNGLE, C::JUNGLE_SEND_PET_AWARD, five);
    until([] { return rewards().initLoadFinished; }, "the reward board");
    EXPECT_EQ(TestAccess::cells(rewards()), 5u);
    frames(1);
    EXPECT_NE(rewardsLine(), "");
}

TEST_F(ExploreJourney, ThePickerSortsByPowerAndAHeroOutOnOneRegionIsNotOfferedForAnother) {
    loginAs("veteran", [](sandbox::PlayerState& p) {
        // With stars and gear alike, power follows the level and the hero table's rows: 律政佳人 40, 铁卫 20, 小恶魔
        // 30, 火莲 20, 老鹰 1 and 重锤 10 stand in that order.
        const std::vector<int32_t> levels = {40, 20, 30, 20, 1};
        for (size_t i = 0; i < levels.size(); ++i) {
            p.heroes[i].level = levels[i];
            p.heroes[i].stars = 1;
            p.heroes[i].gear = {};
        }
        sandbox::HeroState sixth = p.heroes[4];
        sixth.code = 6;
        sixth.resID = sixth.iconID = 106;
        sixth.level = 10;
        sixth.name = "重锤";
        p.heroes.push_back(sixth);
    });
    for (sandbox::ExploreRegionSample& r : explore().regions) r = sandbox::ExploreRegionSample{.id = r.id};
    openExplore();
    waitMs(250);
    openPicker(0);
    EXPECT_EQ(TestAccess::shownCodes(picker()), (std::vector<int32_t>{1, 2, 3, 4, 6, 5}));
    // The weakest, in the sixth row below the list's window, goes out alone on the first region.
    dragPickerList(300);
    tapNode(TestAccess::toggle(picker(), 5), "the weakest hero's toggle");
    tapNode(TestAccess::startButton(picker()), "the start button");
    until([this] { return shows(ExplorePetTip::ASK_TEXT); }, "the question");
    waitMs(300);
    tapText("确定");
    until([] { return TestAccess::heroIcons(screen(), 0) == 1 && TestAccess::exploringShown(screen(), 0); },
          "the fifth hero out");
    openPicker(2);
    EXPECT_EQ(TestAccess::shownCodes(picker()), (std::vector<int32_t>{1, 2, 3, 4, 6}));
}

TEST_F(ExploreJourney, AFourthRegionAndAFifthHeroAreKeptButHaveNoPlace) {
    loginAs("veteran");
    until([] { return bar().menuState() == 3; }, "home with the menu open");
    platform::native::push().alarms.clear();
    sandbox::FieldWriter w;
    w.flag(false).i32(0).i32(4);
    w.i32(1).i32(2).i32(7200).i32(5).i32(1).i32(2).i32(3).i32(4).i32(5);
    w.i32(2).i32(1).i32(3).i32(1);
    w.i32(4).i32(2).i32(600).i32(0);
    server().pushToAll(C::TYPE_JUNGLE, C::JUNGLE_DAYE_VIEW, w);
    until([] { return screen().initLoadFinished; }, "the exploration screen");
    EXPECT_EQ(screen().data.jungleNum, 4);
    EXPECT_EQ(screen().saveCode[0].size(), 5u) << "every code is kept";
    EXPECT_EQ(TestAccess::heroIcons(screen(), 0), 4u) << "four places for icons";
    EXPECT_EQ(TestAccess::regionButton(screen(), 3), nullptr) << "three regions on the screen";
    EXPECT_EQ(platform::native::push().alarms.size(), 1u) << "the fourth region's exploration has no alarm";
    EXPECT_EQ(screen().data.saveHero, std::vector<int32_t>{}) << "the last exploring region read carried none";
}

TEST_F(ExploreJourney, AHeroSharingTheIconOfOneOutIsHeldBackUntilAViewFreesIt) {
    loginAs("veteran");
    until([] { return bar().menuState() == 3; }, "home with the menu open");
    // A second copy of the hero out on the third region, the strongest of all: another record, the same template and
    // so the same icon. The sandbox keeps one record for each template, so the copy goes into the store here.
    auto& pets = *PackUIView::getInstance().data.pets;
    const auto out = std::find_if(pets.begin(), pets.end(), [](const Ref<HeroRecord>& h) { return h->code == 5; });
    ASSERT_NE(out, pets.end());
    auto twin = makeRef<HeroRecord>(**out);
    twin->gameID = 50;
    twin->fightPower = 5000;
    pets.push_back(twin);
    openExplore();
    waitMs(250);
    ASSERT_EQ(TestAccess::heroIcons(screen(), 2), 1u);
    openPicker(0);
    EXPECT_EQ(TestAccess::shownCodes(picker()), (std::vector<int32_t>{1, 2, 4, 3})) << "the twin goes by its icon";
    // The third region comes back idle: a rebuild offers both.
    explore().regions[2] = sandbox::ExploreRegionSample{.id = 3};
    ExploreHandler::getInstance().sendOpenJungleDefault();
    until([] { return TestAccess::regionButton(screen(), 2)->getButtonText() == ExploreDefaultView::DISPATCH; },
          "the third region idle");
    tapNode(TestAccess::regionButton(screen(), 1), "the second region's dispatch button");
    EXPECT_EQ(TestAccess::shownCodes(picker()), (std::vector<int32_t>{5, 1, 2, 4, 3, 5}));
}

}  // namespace
