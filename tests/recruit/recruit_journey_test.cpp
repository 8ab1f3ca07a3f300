// Recruitment and the serum exchange against the sandbox: a free summon with its hero board and countdown, a
// ten-summon pausing on each hero, and a purchase and a refresh of the exchange.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/config/app_config.h"
#include "framework/screens/engine.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/system_prompt.h"
#include "framework/screens/top_ui.h"
#include "framework/widgets/g_simple_button.h"
#include "game/arena/high_ladder_handler.h"
#include "game/arena/hight_ladder_exchange_ui_view.h"
#include "game/arena/hight_ladder_ui_view.h"
#include "game/home/home_view.h"
#include "game/items/skill_info_tips.h"
#include "game/recruit/exchange_tips.h"
#include "game/recruit/exchange_view.h"
#include "game/recruit/huan_ling_handler.h"
#include "game/recruit/show_hero_tip.h"
#include "game/recruit/sommon_tips.h"
#include "game/recruit/supply_view.h"
#include "items/items_journey.h"
#include "sandbox/modules.h"
#include "support/layout_checks.h"
#include "support/test_access.h"

namespace {

// Steps shared by the recruitment journeys. The helpers stop with a message when a cell or button
// is absent, because a tap needs a node to aim at.
class RecruitJourney : public ItemsJourney {
  protected:
    SupplyView& supply = SupplyView::getInstance();
    void tapCell(const ExchangeView& exchange, int32_t pos) {
        display::Node* cell = TestAccess::cellAt(exchange, pos);
        if (!cell) stop("no exchange cell at position " + std::to_string(pos));
        tapNode(*cell, "the exchange cell at position " + std::to_string(pos));
    }
    void tapOK(const ShowHeroTip& hero) {
        if (!TestAccess::okButton(hero)) stop("no OK on the hero board");
        tapNode(*TestAccess::okButton(hero), "the hero board's OK");
    }
    // By the top bar's recruit button, as the player opens it.
    void openRecruitment() {
        // Puts the home view up explicitly, as the bar button is tapped from there. The request is
        // awaited before the screen's ready flag, so a tap that sends nothing is reported as such.
        NavigateManager::getInstance().setCurrentView(&HomeView::getInstance());
        until([] { return HomeView::getInstance().initLoadFinished; }, "the home screen");
        tapBarButton(TitleUI::Button::Supply, "the recruit button");
        untilSent(CommandConfig::TYPE_HUANLING, CommandConfig::C_VIEW_TRAVEL);
        until([this] { return supply.guideFinOK(); }, "the recruitment screen");
    }
    // Each cost row (icon and text) and each first-charge notice lies wholly on a column's light panel, none across
    // its border.
    void expectCostsInsideTheirColumns() {
        display::Node& root = *Engine::getInstance().root();
        // The panels are found by their picture file, and their rectangles are taken in the same
        // coordinate space as those of the costs, so the two can be compared directly.
        std::vector<display::Rect> columns;
        forEachShown(root, [&](display::Node& node) {
            if (pictureFileOf(node).ends_with("icon1_summon.png")) columns.push_back(node.boundsIn(nullptr));
        });
        // A fatal assertion leaves only this helper: the test that called it goes on with its next
        // step, marked as failed.
        ASSERT_EQ(columns.size(), 3u);
        const auto inside = [&](const display::Rect& r) {
            // One single column must hold the whole rectangle. A row that straddles two neighbours
            // fails, even if the two together cover it.
            return std::ranges::any_of(columns, [&](const display::Rect& c) {
                return r.x >= c.x && r.y >= c.y && r.right() <= c.right() && r.bottom() <= c.bottom();
            });
        };
        int rows = 0;
        forEachShown(root, [&](display::Node& node) {
            const std::string file = pictureFileOf(node);
            // Pictures are matched by the end of their path, texts by their exact value, so a
            // change of the sandbox's prices or of the 2/5 count must be repeated here.
            const bool cost = file.ends_with("icon460.png") || file.ends_with("icon408.png") ||
                              file.ends_with("icon410.png") || file.ends_with("icon23_summon.png") ||
                              file.ends_with("icon6_summon.png") || file.ends_with("icon7_summon.png");
            const std::string text = textOf(node);
            const bool costText = text == "2/5" || text == "280" || text == "2500";
            if (!cost && !costText) return;
            ++rows;
            EXPECT_TRUE(inside(node.boundsIn(nullptr))) << (costText ? text : file) << " crosses a column's border";
        });
        // Guards against an empty pass: if no picture or text matched, the check in the loop would
        // never run.
        EXPECT_GE(rows, 5) << "three cost texts, a diamond each for two of them";
    }
};

TEST_F(RecruitJourney, AFreeSummonShowsTheHeroAndThenACountdown) {
    // One value for each coming summon, in order: true makes the next one a hero.
    sandbox::recruitState("veteran").nextIsHero = {true};
    enterAs("veteran");
    openRecruitment();
    EXPECT_EQ(supply.buttonLabel(0), "本次免费");
    EXPECT_TRUE(shows("2/5"));
    waitMs(250);  // the exchange strip slides in
    expectCostsInsideTheirColumns();
    // The screen has no art behind its columns: it stands on the application background.
    EXPECT_TRUE(
        layout::applicationBackgroundShown(*Engine::getInstance().root(), AppConfig::AppREALW, AppConfig::AppREALH));
    shot("recruit_screen");
    tapNode(*supply.button(0), "the first summon button");
    const sandbox::Request& summon = untilSent(CommandConfig::TYPE_HUANLING, CommandConfig::C_ITEM_TRAVEL);
    // The request carries nothing but the index of the supply.
    EXPECT_EQ(ints(summon), (std::vector<int32_t>{0}));
    ShowHeroTip& hero = ShowHeroTip::getInstance();
    until([&] { return hero.guideFinOK(); }, "the hero board");
    // The results board belongs to the ten-summon; here it must not have been opened even behind
    // the hero.
    EXPECT_FALSE(SommonTips::getInstance().initState) << "a lone hero opens only the hero board";
    EXPECT_TRUE(TestAccess::hasBuyAgain(hero));
    // The figure is waited for separately, because the board can be ready before its hero is, and
    // the measurements below need the figure.
    until([&] { return TestAccess::heroRunning(hero); }, "the hero running on the board");
    // The hero's stars stand over its middle.
    ASSERT_FALSE(TestAccess::stars(hero).empty());
    const display::Rect first = TestAccess::stars(hero).front()->boundsIn(nullptr);
    // The middle is measured over the first five stars at most: with 3 stars the last one is index
    // 2, with 7 it is index 4.
    const display::Rect last =
        TestAccess::stars(hero)[std::min<size_t>(TestAccess::stars(hero).size(), 5) - 1]->boundsIn(nullptr);
    // Half of the left edge of the first star plus the right edge of the last. With edges at 400
    // and 560 that is 480. The board's own x of 480 is turned into global coordinates first, since
    // the stars' bounds are global.
    EXPECT_NEAR((first.x + last.x + last.width) / 2, hero.localToGlobal({480, 0}).x, 1) << "the hero stands at 480";
    ASSERT_TRUE(TestAccess::figure(hero));
    const display::Rect figure = TestAccess::figure(hero)->boundsIn(nullptr);
    // y grows downwards, so the stars' lower edge must be at or above the figure's top, and by the
    // next check no more than 40 above it.
    EXPECT_LE(first.y + first.height, figure.y) << "the stars stand above the head";
    EXPECT_LE(figure.y - (first.y + first.height), 40) << "and close to it";
    shot("recruit_hero");
    // The veteran owns the hero: the toast that says so rises, as every toast does, clear of the hero and its stars.
    int toastFrames = 0;
    // The toast moves, so one look is not enough: over 90 frames its place is compared with the
    // hero and every star each time it is visible.
    for (int f = 0; f < 90; ++f) {
        for (const auto& child : BasePopBoard::sceneLayer(SystemElement::LAYER)->children()) {
            auto* toast = dynamic_cast<SystemElement*>(child.get());
            // The layer can hold other children, so anything that is not a visible toast with
            // exactly this text is passed over.
            if (!toast || !toast->visible() || toast->textField()->text() != "已拥有该英雄,自动转化为进化度") continue;
            ++toastFrames;
            EXPECT_TRUE(layout::apart(*toast, *TestAccess::figure(hero), "the toast and the hero"));
            for (const auto& star : TestAccess::stars(hero))
                EXPECT_TRUE(layout::apart(*toast, *star, "the toast and a star"));
        }
        frame();
    }
    // Without this, a toast that never appeared would pass, as the checks in the loop would not
    // have run.
    EXPECT_GT(toastFrames, 0) << "the owned hero's toast";
    tapNode(*TestAccess::okButton(hero), "the hero board's OK button");
    EXPECT_FALSE(hero.initState);
    // Closing the board asks for the view again, and that reply brings the new countdown.
    untilSent(CommandConfig::TYPE_HUANLING, CommandConfig::C_VIEW_TRAVEL);
    // untilSent waits for the request only; a few frames let the reply reach the labels.
    frames(3);
    // Once the free summon is used the countdown runs, so the button offers a purchase instead of
    // a free summon.
    EXPECT_EQ(supply.buttonLabel(0), "购买");
    EXPECT_NE(supply.countdownText(0).find("后免费"), std::string::npos);
}

TEST_F(RecruitJourney, ATenSummonPausesOnEachHero) {
    // The heroes stand at indices 2 and 6, counted from 0, which are the values that revealIndex
    // must stop at below.
    sandbox::recruitState("veteran").nextIsHero = {false, false, true, false, false, false, true, false, false, false};
    // The third supply costs 2500, more than the 1280 diamonds that the veteran holds by default.
    enterAs("veteran", [](sandbox::PlayerState& p) { p.gold = 5000; });
    openRecruitment();
    tapNode(*supply.button(2), "the third summon button");
    untilSent(CommandConfig::TYPE_HUANLING, CommandConfig::C_ITEM_TRAVEL);
    SommonTips& results = SommonTips::getInstance();
    ShowHeroTip& hero = ShowHeroTip::getInstance();
    until([&] { return hero.guideFinOK(); }, "the first hero");
    // The reveal halts on the hero's own entry and not on the one after it, and running stays
    // false until the board is closed.
    EXPECT_EQ(results.revealIndex, 2);
    EXPECT_FALSE(results.running);
    EXPECT_FALSE(TestAccess::hasBuyAgain(hero)) << "a hero inside a ten-summon";
    // Long enough for further icons to appear if the reveal had merely slowed down.
    waitMs(500);
    EXPECT_EQ(results.revealIndex, 2) << "frozen while the hero is up";
    tapOK(hero);
    until([&] { return hero.guideFinOK(); }, "the second hero");
    // The same board object serves both heroes, so its ready flag alone does not tell them apart.
    // Index 6 shows that entries 3 to 5 were revealed in between and that this is the second stop.
    EXPECT_EQ(results.revealIndex, 6);
    // The results board's buttons stay locked until the last icon is out, so no new summon can
    // start in the middle of a reveal.
    EXPECT_FALSE(TestAccess::buttonsTouchable(results));
    tapOK(hero);
    until([&] { return TestAccess::countsShown(results); }, "the end of the reveal");
    EXPECT_TRUE(TestAccess::buttonsTouchable(results));
    waitMs(400);  // the last icon's shrink and bounce end after the counts show
    shot("recruit_ten");
}

TEST_F(RecruitJourney, TheExchangeSellsAHeroCardAndRefreshes) {
    enterAs("veteran");
    openRecruitment();
    waitMs(250);  // the exchange strip slides in
    tapPicture("icon5_summon.png");
    ExchangeView& exchange = ExchangeView::getInstance();
    until([&] { return exchange.initLoadFinished; }, "the exchange");
    // Positions count from 1, and a position without goods gets no cell.
    EXPECT_EQ(TestAccess::cellPositions(exchange), (std::vector<int32_t>{1, 2, 3, 4, 5})) << "position 6 holds nothing";
    EXPECT_TRUE(shows("拥有血清:400"));
    tapCell(exchange, 1);
    ExchangeTips& board = ExchangeTips::getInstance();
    until([&] { return board.initLoadFinished; }, "the purchase board");
    // For a hero card a second board opens beside the purchase board and loads on its own, so both
    // must be ready before their texts are read.
    until([] { return SkillInfoTips::getInstance().initLoadFinished; }, "the hero card's skills beside it");
    EXPECT_TRUE(shows("英雄属性"));
    EXPECT_TRUE(shows("几率+1")) << "爆头's growth under its 每级成长, not an empty line";
    shot("recruit_exchange_card");
    tapText("兑换");
    const sandbox::Request& buy = untilSent(CommandConfig::TYPE_HUANLING, CommandConfig::C_CRYSTAL_BUY);
    // The purchase names the position in the offer, not the item.
    EXPECT_EQ(ints(buy), (std::vector<int32_t>{1}));
    // Checked without a wait: sending the purchase has to close the skill board at once.
    EXPECT_FALSE(SkillInfoTips::getInstance().initState) << "the skill board goes with the purchase board";
    until([&] { return exchange.cellBought(1); }, "the bought mark");
    EXPECT_TRUE(shows("已兑换"));
    // The card costs 300 serum, 400 - 300 = 100. The text is read after the bought mark, which
    // comes with the server's answer.
    EXPECT_TRUE(shows("拥有血清:100"));
    tapCell(exchange, 1);
    // Two frames would be enough for a board to start opening, so initState shows that none did.
    frames(2);
    EXPECT_FALSE(board.initState) << "bought today: the toast, no board";
    tapPicture("icon3_exchange.png");
    frames(2);
    EXPECT_TRUE(shows("是否消耗20钻石刷新？"));
    waitMs(400);  // the board scales in
    shot("recruit_refresh");
    waitMs(300);
    tapText("确定");
    untilSent(CommandConfig::TYPE_HUANLING, CommandConfig::C_CRYSTAL_FRESH);
    // The refresh replaces the whole offer, so position 1 holds a new good and loses its bought
    // mark.
    until([&] { return !exchange.cellBought(1); }, "the new offer");
    tapPicture("ui/game/icons/icon33.png");
    until([this] { return supply.guideFinOK(); }, "back on the recruitment screen");
}

TEST_F(RecruitJourney, TheArenaMeritExchangeBuysTheChosenCount) {
    enterAs("veteran");
    NavigateManager::getInstance().setCurrentView(&HomeView::getInstance());
    HightLadderExchangeUIView& merit = HightLadderExchangeUIView::getInstance();
    // Set before the ladder is asked for, because the reply to that request is what brings up a
    // screen, and the flag makes it the merit exchange.
    merit.isGoToExchange = true;
    HighLadderHandler::getInstance().sendOpenLadder();
    until([&] { return merit.initLoadFinished; }, "the merit exchange");
    tapNode(*TestAccess::cellAt(merit, 0), "the first good");
    ExchangeTips& board = ExchangeTips::getInstance();
    until([&] { return board.initLoadFinished; }, "the purchase board");
    EXPECT_TRUE(board.meritKind);
    EXPECT_TRUE(shows("战功50"));
    EXPECT_TRUE(shows("每日可兑换5/5个"));
    // Seven taps are more than the five purchases left allow, so the count has to stop at 5. The
    // single minus after it leaves 4.
    for (int i = 0; i < 7; ++i) tapNode(*TestAccess::countButton(board, true), "plus");
    EXPECT_EQ(board.num, 5) << "no more than the daily limit leaves";
    tapNode(*TestAccess::countButton(board, false), "minus");
    shot("recruit_merit_board");
    tapText("兑换");
    const sandbox::Request& buy = untilSent(CommandConfig::TYPE_PVP, CommandConfig::PVP_AWARD_CHANGE);
    // The second number is the chosen count, 5 - 1 = 4.
    EXPECT_EQ(ints(buy), (std::vector<int32_t>{1, 4}));
    EXPECT_FALSE(board.initState);
    // CurNum counts what was bought today, so it goes up to 4 when the reply arrives.
    until([] { return HightLadderUIView::getInstance().data.rewards[0]->CurNum == 4; }, "the merit reply");
}

}  // namespace
