// The achievement screen and the ranking screen as the player reaches them: the bottom menu, the tabs, the rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "framework/config/app_config.h"
#include "framework/net/command_config.h"
#include "framework/widgets/scroll_controller.h"
#include "game/ranking/achievement_ui.h"
#include "game/ranking/person_ach_element.h"
#include "game/ranking/ranking_handler.h"
#include "game/ranking/ranking_ui.h"
#include "home/home_journey.h"
#include "sandbox/modules.h"
#include "sandbox/task_state.h"
#include "support/scene_texts.h"
#include "support/test_access.h"

namespace {

using CC = CommandConfig;

class AchievementScreen : public HomeJourney {
  protected:
    static AchievementUI& screen() { return AchievementUI::getInstance(); }
    static RankingUI& ranks() { return RankingUI::getInstance(); }
    void openAchievements() {
        tapButton(TitleUI::Button::Toggle, "the menu toggle");
        waitMs(600);
        tapButton(TitleUI::Button::Achievements, "the achievements button");
        untilSent(CC::TYPE_ACHIEVE, CC::C_VIEW_TASK);
        untilSent(CC::TYPE_LIST, CC::CMD_VIW_SERVER_AIM);
        until([] { return screen().initLoadFinished; }, "the achievement screen");
        until([] { return TestAccess::stripX(screen()) == AppConfig::App_LEFT; },
              "the strip slides in to the screen's left edge");
    }
    void switchTab(int index) {
        tapNode(TestAccess::tab(screen(), index), "a tab");
        frames(2);
    }
    size_t sentCount() {
        std::lock_guard guard(server().lock());
        return server().requests().size();
    }
    void openRankings() {
        tapNode(TestAccess::rankingsButton(screen()), "the rankings button");
        untilSent(CC::TYPE_LIST, CC::CMD_MAIN_NUM_RANK);
        until([] { return ranks().initLoadFinished; }, "the ranking screen");
    }
};

TEST_F(AchievementScreen, PersonalRowsClaimAndAllServerRowsCollectAndWorship) {
    loginAs("veteran");
    openAchievements();
    EXPECT_EQ(screen().curTabIndex, AchievementUI::TYPE_PERSON);
    ASSERT_EQ(TestAccess::rowCount(screen()), 3U);
    until([] { return TestAccess::personRows(screen()).back()->built(); }, "the rows");
    // The veteran may collect one all-server award and worship another: the ball stands on the other tab.
    EXPECT_TRUE(TestAccess::ballOn(screen(), AchievementUI::TYPE_ALLSERVER));
    EXPECT_FALSE(TestAccess::ballOn(screen(), AchievementUI::TYPE_PERSON));
    const auto& rows = TestAccess::personRows(screen());
    EXPECT_NE(TestAccess::claimButton(*rows[0]), nullptr);
    EXPECT_EQ(TestAccess::goButton(*rows[0]), nullptr);
    EXPECT_TRUE(shows("4/10"));
    EXPECT_NE(TestAccess::goButton(*rows[1]), nullptr);
    EXPECT_EQ(TestAccess::goButton(*rows[2]), nullptr);  // no feature to go to, but its progress shows
    // The kinds of item in the veteran's bag.
    std::set<int32_t> kinds;
    for (const sandbox::ItemState& item : server().account("veteran").player.items)
        if (item.counts > 0) kinds.insert(item.code);
    EXPECT_TRUE(shows(std::to_string(kinds.size()) + "/30"));
    EXPECT_EQ(TestAccess::awardPictures(*rows[2]), 2);
    // The close stands clear of the first row's corner, with air between them.
    const display::Rect close = TestAccess::closeButton(screen())->boundsIn(nullptr);
    const display::Rect firstRow = rows[0]->background()->boundsIn(nullptr);
    EXPECT_TRUE(close.intersection(firstRow).empty()) << "the close covers the first row's corner";
    shot("achievements_personal");

    // An unfinished row answers with the toast and claims nothing.
    tapNode(rows[2]->background(), "the third row");
    EXPECT_TRUE(shows("尚未完成该成就"));
    EXPECT_EQ(sent(CC::TYPE_ACHIEVE, CC::C_GET_TASK_AWARD), 0);
    EXPECT_EQ(rows[2]->scaleX(), 1);

    const int32_t moneyBefore = bar().data.money.value_or(0);
    tapNode(TestAccess::claimButton(*rows[0]), "the claim button");
    sandbox::FieldReader claim(untilSent(CC::TYPE_ACHIEVE, CC::C_GET_TASK_AWARD).fields);
    EXPECT_EQ(claim.i32(), 301);
    until([] { return TestAccess::rowCount(screen()) == 2; }, "the personal page without the claimed row");
    until([moneyBefore] { return bar().data.money.value_or(0) == moneyBefore + 10000; }, "the coins");

    waitMs(2500);  // the toasts fade

    // The all-server tab: collect, worship, and an unfinished row opens its reward's detail board.
    switchTab(AchievementUI::TYPE_ALLSERVER);
    ASSERT_EQ(TestAccess::rowCount(screen()), 3U);
    EXPECT_TRUE(shows("领取奖励"));
    EXPECT_TRUE(shows("膜拜"));
    EXPECT_TRUE(shows("尚无人完成"));
    EXPECT_TRUE(shows("查看奖励"));
    shot("achievements_all_server");
    tapNode(TestAccess::serverRows(screen())[0].get(), "the row to collect");
    sandbox::FieldReader collect(untilSent(CC::TYPE_LIST, CC::C_GET_ALLSERVER_AWARD).fields);
    EXPECT_EQ(collect.i32(), 1);
    // The collected row moves behind the unfinished one, with the done picture.
    until([] { return screen().ServerAim.back().id == 1; }, "the collected row at the end");
    EXPECT_FALSE(shows("领取奖励"));
    ASSERT_EQ(screen().ServerAim[0].state(), AllServerAim::State::ToWorship);
    tapNode(TestAccess::serverRows(screen())[0].get(), "the row to worship");
    sandbox::FieldReader worship(untilSent(CC::TYPE_LIST, CC::C_GET_AllMOBAI_AWARD).fields);
    EXPECT_EQ(worship.i32(), 2);
    until(
        [] { return !screen().ServerAim.empty() && screen().ServerAim[0].state() == AllServerAim::State::Unfinished; },
        "the unfinished row first");
    EXPECT_EQ(screen().ServerAim[1].id, 2);
    EXPECT_FALSE(shows("膜拜"));
    shot("achievements_all_server_done");
    // A done row does nothing; the unfinished one shows its reward.
    tapNode(TestAccess::serverRows(screen())[2].get(), "a done row");
    frames(3);
    EXPECT_EQ(sent(CC::TYPE_LIST, CC::C_GET_ALLSERVER_AWARD), 1);
    tapNode(TestAccess::serverRows(screen())[0].get(), "the unfinished row");
    frames(30);
    shot("achievements_reward_detail");
    until([this] { return shows("经验药水"); }, "the gift pack's contents");

    tapText("关闭");
    frames(20);

    // A second opening starts on the personal tab again.
    tapNode(TestAccess::rankingsButton(screen()), "the rankings button");
    until([] { return ranks().initLoadFinished; }, "the ranking screen");
    tapPicture("icon1_ranking.png");
    until([] { return screen().initLoadFinished; }, "the achievement screen again");
    EXPECT_EQ(screen().curTabIndex, AchievementUI::TYPE_PERSON);
}

TEST_F(AchievementScreen, TheCloseButtonTakesATapAtItsCentre) {
    loginAs("veteran");
    openAchievements();
    tapPicture("icon458_achieve.png");
    until([] { return current(home()); }, "home again");
}

TEST_F(AchievementScreen, EmptyListsShowEmptyPagesAndTheBallFollowsTheTab) {
    loginAs("veteran");
    sandbox::taskState(server(), "veteran").personal = {
        {.id = 301, .name = "初出茅庐", .content = "战队等级达到20级", .finished = true, .money = 10000}};
    openAchievements();
    switchTab(AchievementUI::TYPE_ALLSERVER);
    // Both counts are above 0 now: the ball marks the personal tab while the all-server one is shown.
    EXPECT_TRUE(TestAccess::ballOn(screen(), AchievementUI::TYPE_PERSON));
    // A fresh all-server list redraws the shown page: its rows act by index.
    ASSERT_EQ(TestAccess::rowCount(screen()), 3U);
    // Held, so that the pool cannot hand the same row out again and hide a redraw.
    const Ref<GBitmap> firstRow = TestAccess::serverRows(screen())[0];
    RankingHandler::getInstance().sendServerAim();
    untilSent(CC::TYPE_LIST, CC::CMD_VIW_SERVER_AIM);
    until(
        [&firstRow] {
            return TestAccess::serverRows(screen()).size() == 3 && TestAccess::serverRows(screen())[0] != firstRow;
        },
        "the page drawn from the fresh list");
    switchTab(AchievementUI::TYPE_PERSON);
    EXPECT_TRUE(TestAccess::ballOn(screen(), AchievementUI::TYPE_ALLSERVER));
    // The last personal claim leaves an empty page.
    until([] { return !TestAccess::personRows(screen()).empty() && TestAccess::personRows(screen())[0]->built(); },
          "the row");
    tapNode(TestAccess::personRows(screen())[0]->background(), "the finished row");
    untilSent(CC::TYPE_ACHIEVE, CC::C_GET_TASK_AWARD);
    until([] { return TestAccess::rowCount(screen()) == 0; }, "the empty personal page");
    EXPECT_TRUE(screen().initLoadFinished);
}

TEST_F(AchievementScreen, AwardsShowOnlyInListsOfOneToThreeAndAHerolessHeroAwardShowsNothing) {
    loginAs("veteran");
    openAchievements();
    auto award = [](int32_t type, std::optional<int32_t> value) {
        TaskAward a;
        a.awardType = type;
        a.imageId = 1;
        a.value = value;
        return a;
    };
    struct Case {
        const char* what;
        std::vector<TaskAward> awards;
        int pictures, counts;
    };
    const std::vector<Case> cases = {
        {"none", {}, 0, 0},
        {"three kinds", {award(1, 2), award(3, 500), award(6, 40)}, 3, 3},
        {"four are too many", {award(3, 1), award(4, 2), award(5, 3), award(6, 4)}, 0, 0},
        {"a type outside 1 to 6 keeps its count", {award(9, 7)}, 0, 1},
        {"a hero award naming no hero", {award(2, std::nullopt), award(2, 1)}, 1, 1},
    };
    std::vector<Achievement> list;
    for (size_t i = 0; i < cases.size(); ++i) {
        Achievement a;
        a.id = 900 + static_cast<int32_t>(i);
        a.isFinish = i == 1;
        a.progress = a.isFinish ? "" : "0/1";
        a.name = cases[i].what;
        a.achSkipTask = i == 1 ? 4 : 3;
        a.Award = cases[i].awards;
        list.push_back(a);
    }
    screen().setPlayerAim(list);
    ASSERT_EQ(TestAccess::personRows(screen()).size(), cases.size());
    until([] { return TestAccess::personRows(screen()).back()->built(); }, "the rows");
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        const PersonAchElement& row = *TestAccess::personRows(screen())[i];
        EXPECT_EQ(TestAccess::awardPictures(row), cases[i].pictures);
        EXPECT_EQ(TestAccess::awardCounts(row), cases[i].counts);
        // A finished row has a claim button and no go button whatever its code.
        EXPECT_EQ(TestAccess::claimButton(row) != nullptr, i == 1);
        EXPECT_EQ(TestAccess::goButton(row) != nullptr, i != 1);
    }
    shot("achievements_award_cases");
    // Code 3 has no case for this caller: the button shows and its tap does nothing.
    const size_t before = sentCount();
    tapNode(TestAccess::goButton(*TestAccess::personRows(screen())[0]), "a go button without a case");
    frames(5);
    EXPECT_EQ(sentCount(), before);
    EXPECT_TRUE(current(screen()));
}

TEST_F(AchievementScreen, ATapThatEndsWhileTheListScrollsDoesNothing) {
    loginAs("veteran");
    openAchievements();
    until([] { return TestAccess::personRows(screen())[0]->built(); }, "the rows");
    PersonAchElement& row = *TestAccess::personRows(screen())[0];
    row.touchBackground(display::TouchPhase::Began);
    EXPECT_LT(row.scaleX(), 1);
    // What a drag does to the list: it moves, and the row's end of touch finds it moving.
    ScrollController& list = *TestAccess::scroll(screen());
    const display::Rect box = list.boundsIn(Engine::getInstance().root().get());
    stage().touch(display::TouchPhase::Began, toStage(box.x + 300, box.y + 200));
    for (int i = 1; i <= 6; ++i) {
        stage().touch(display::TouchPhase::Moved, toStage(box.x + 300, box.y + 200 - i * 20));
        frame();
    }
    ASSERT_TRUE(list.isMoving());
    row.touchBackground(display::TouchPhase::Ended);
    stage().touch(display::TouchPhase::Ended, toStage(box.x + 300, box.y + 80));
    EXPECT_EQ(row.scaleX(), 1);
    frames(3);
    EXPECT_EQ(sent(CC::TYPE_ACHIEVE, CC::C_GET_TASK_AWARD), 0);
}

TEST_F(AchievementScreen, RankingsOpenOnProphetLevelWithHundredPlusForTheUnranked) {
    loginAs("veteran");
    openAchievements();
    openRankings();
    EXPECT_EQ(ranks().curTabIndex, RankingUI::TYPE_LEVEL);
    until([] { return TestAccess::rowCount(ranks()) == 8; }, "the prophet-level rows");
    const int32_t level = server().account("veteran").player.level;
    EXPECT_EQ(TestAccess::ownLine(ranks()), "我的排行：100+  我的先知等级: " + std::to_string(level));
    // The server's highest player is the ladder's first place, as the arena shows it.
    const sandbox::LadderBot& first =
        *std::ranges::min_element(server().arena.bots, {}, [](const sandbox::LadderBot& b) { return b.rank; });
    EXPECT_TRUE(shows("先知等级 " + std::to_string(first.level)));
    EXPECT_TRUE(shows(first.name));
    EXPECT_EQ(TestAccess::rowMark(ranks(), 0), "");  // the badge
    EXPECT_EQ(TestAccess::rowMark(ranks(), 1), "2");
    EXPECT_EQ(TestAccess::rowMark(ranks(), 7), "8");
    // The close stands clear of the own-rank strip under it.
    const display::Rect close = TestAccess::closeButton(ranks())->boundsIn(nullptr);
    size_t strips = 0;
    forEachShown(*ranks().container, [&](display::Node& node) {
        if (!pictureFileOf(node).ends_with("icon5_ranking.png")) return;
        ++strips;
        EXPECT_TRUE(close.intersection(node.boundsIn(nullptr)).empty()) << "the close covers the own-rank strip";
    });
    EXPECT_EQ(strips, 1U);
    shot("rankings_level");

    const int before = sent(CC::TYPE_LIST, CC::CMD_PET_RANK);
    tapNode(TestAccess::tab(ranks(), RankingUI::TYPE_PET), "the power tab");
    frames(2);
    EXPECT_EQ(TestAccess::rowCount(ranks()), 8U);
    // Placed among the ladder's players by the power the arena shows each of them.
    const int32_t power = sandbox::teamPower(server(), server().account("veteran").player);
    const auto stronger = std::ranges::count_if(server().arena.bots, [&](const sandbox::LadderBot& b) {
        return sandbox::levelTeamPower(server(), b.level) > power;
    });
    ASSERT_GT(stronger, 8) << "the sample veteran is outside the listed places";
    EXPECT_EQ(TestAccess::ownLine(ranks()),
              "我的排行：" + std::to_string(stronger + 1) + "  战力 " + std::to_string(power))
        << "the line-up's power, as every screen shows it";
    EXPECT_TRUE(shows("幸存者 战力 " + std::to_string(sandbox::levelTeamPower(server(), first.level))));
    shot("rankings_power");
    tapNode(TestAccess::tab(ranks(), RankingUI::TYPE_COMMON), "the stages tab");
    frames(2);
    EXPECT_EQ(TestAccess::rowCount(ranks()), 5U);
    EXPECT_EQ(TestAccess::ownLine(ranks()), "我的排行：8  我的通关数: 40");
    EXPECT_TRUE(shows("通关普通关卡数 120"));
    shot("rankings_stages");
    // Switching tabs asks for nothing.
    EXPECT_EQ(sent(CC::TYPE_LIST, CC::CMD_PET_RANK), before);

    // Close goes back where the achievement screen came from: home.
    tapPicture("icon458_ranking.png");
    until([] { return home().initLoadFinished; }, "the home screen");
    EXPECT_FALSE(ranks().initLoadFinished);
    EXPECT_EQ(ranks().curTabIndex, RankingUI::TYPE_LEVEL);
}

TEST_F(AchievementScreen, ATabChosenBeforeItsListIsEmptyAndDrawsWhenTheListComes) {
    loginAs("veteran");
    openAchievements();
    {
        // The server answers nothing while its lock is held: the stages tab is chosen before its list exists.
        std::unique_lock guard(server().lock());
        tapNode(TestAccess::rankingsButton(screen()), "the rankings button");
        until([] { return TestAccess::tab(ranks(), RankingUI::TYPE_COMMON) != nullptr; }, "the ranking screen's build");
        // The handler: the tab is chosen in the frame its screen is built, still sliding in, before a tap reaches it.
        ranks().clickTabHandler(RankingUI::TYPE_COMMON);
        EXPECT_EQ(TestAccess::rowCount(ranks()), 0U);
        EXPECT_EQ(TestAccess::ownLine(ranks()), "");
    }
    until([] { return TestAccess::rowCount(ranks()) == 5; }, "the stages rows when their list comes");
    EXPECT_EQ(TestAccess::ownLine(ranks()), "我的排行：8  我的通关数: 40");
}

}  // namespace
