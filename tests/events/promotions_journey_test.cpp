// The promotions panel over a real connection, opened from the top bar as the veteran: the daily first recharge and
// its claim, buying and claiming the fund and the welfare, the double-activity text, the cumulative recharge claim and
// the road on to the recharge screen, with the tabs and red balls that the login flags and the pushes decide.
#include <gtest/gtest.h>

#include <optional>

#include "display/text_field.h"
#include "framework/net/command_config.h"
#include "framework/screens/engine.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_bitmap_text_field.h"
#include "framework/widgets/g_tab_button.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/scroll_controller.h"
#include "game/events/all_fund.h"
#include "game/events/cumulative_recharge.h"
#include "game/events/double_bonus.h"
#include "game/events/everyday_recharge.h"
#include "game/events/splendid_activities_tip.h"
#include "game/events/task_award_element.h"
#include "game/shop/recharge_view.h"
#include "home/home_journey.h"
#include "sandbox/modules.h"
#include "support/test_access.h"

namespace {

using C = CommandConfig;
using B = TitleUI::Button;

// Each test taps through the real widgets, then polls for the result: a request at the sandbox
// server, a field of a singleton, or a node that appears or goes. The usual order is login,
// openPanel, tapTab, a wait for that tab's page, and only then the checks, because a tab's rows
// are drawn from a reply. What the server should answer is set through the sandbox objects or
// pushed as a hand-written page. The button accessors give null for a button that is not drawn, so
// the tests read a row's state from which buttons exist.
class PromotionsJourney : public HomeJourney {
  protected:
    // The panel and its tabs are reached as singletons through static functions, so the polling
    // lambdas can use them without capturing the fixture.
    static SplendidActivitiesTip& panel() { return SplendidActivitiesTip::getInstance(); }
    static EverydayRecharge& daily() { return EverydayRecharge::getInstance(); }
    static AllFund& fund() { return AllFund::getInstance(); }
    static CumulativeRecharge& cumulative() { return CumulativeRecharge::getInstance(); }

    // Opens the panel from the bar; it starts on the daily tab, whose page it asks for.
    void openPanel() {
        tapButton(B::Announce, "the promotions button");
        until([] { return panel().initLoadFinished; }, "the promotions panel");
        // The panel's load flag does not cover the daily rows, so the helper also waits for the
        // page request and for the tab to be built. Callers may read the daily tab as soon as this
        // returns.
        untilSent(C::TYPE_VALUEADD, C::CMD_VIEW_EVERYDAY_CHARGE_AWARD);
        until([] { return TestAccess::built(daily()); }, "the daily tab");
        waitMs(300);  // a board refuses to close within 300 ms of its opening
    }
    // The index counts the tabs now shown and is no fixed number for an activity: the cumulative
    // tab is 3 while the double tab is offered and 2 when it is not.
    void tapTab(size_t i, const std::string& what) { tapNode(TestAccess::tabButton(panel(), i), what); }
    void tap(const display::Node* node, const std::string& what) {
        // Callers pass accessor results straight in, and these are null when a button is absent,
        // so the failure names the missing thing.
        if (!node) stop(what + " is not shown");
        tapNode(node, what);
    }
    // The right half of the fund tab's strip is its second inner tab.
    void tapInnerTab(int index) {
        // The tap lands in the middle of a half, measured in the root's coordinates: a strip at x
        // 100 and 200 wide is tapped at 150 or 250. It does not wait for the page, so the caller
        // must.
        const display::Rect box = TestAccess::tabStrip(fund())->boundsIn(Engine::getInstance().root().get());
        tapAt(box.x + box.width * (index == 0 ? 0.25 : 0.75), box.y + box.height / 2);
    }
    void closePanel() {
        tap(TestAccess::closeButton(panel()), "the close button");
        // Waiting for NO_INIT lets the caller check straight away that the tab's content is gone,
        // or open the panel again.
        until([] { return panel().initState == BasePopBoard::NO_INIT; }, "the panel closes");
    }
    // A missing reward gives "(none)", so the comparison fails with a readable text instead of
    // dereferencing null.
    static std::string countOf(TaskAwardElement* element) { return element ? element->countText()->text() : "(none)"; }
    // The count stands 5 points right of the scaled icon and 5 below its top.
    static void expectCountBesideIcon(TaskAwardElement& element) {
        // The offset is taken from the icon's own position and width, so the same check serves
        // full-size fund icons and the welfare's icons at 0.4. An icon at x 20 and 40 wide puts
        // its count at x 65.
        const display::Node& icon = *element.icon();
        EXPECT_DOUBLE_EQ(element.countText()->x(), icon.x() + icon.width() + 5);
        EXPECT_DOUBLE_EQ(element.countText()->y(), icon.y() + 5);
    }
};

// Row 0 is the day's reward and row 1 the one that needs the lifetime card. A row may show a claim
// button, a recharge button or, in row 1, the card's buy button; once claimed it shows none.
TEST_F(PromotionsJourney, TheDailyTabClaimsTheDayRewardAndThePushClearsItsBall) {
    loginAs("veteran");
    EXPECT_TRUE(TestAccess::dotShown(bar(), B::Announce)) << "the daily and welfare flags of the login";
    openPanel();
    // Fatal on a mismatch, since the checks below address tabs by index up to 3.
    ASSERT_EQ(TestAccess::tabCount(panel()), 4u);
    EXPECT_TRUE(shows("精彩活动"));
    for (const char* label : {"每日首充", "全民基金", "双倍活动", "累计充值"}) EXPECT_TRUE(shows(label)) << label;
    EXPECT_TRUE(TestAccess::ballShown(panel(), 0));
    EXPECT_TRUE(TestAccess::ballShown(panel(), 1));
    EXPECT_FALSE(TestAccess::ballShown(panel(), 2));
    EXPECT_TRUE(TestAccess::ballShown(panel(), 3)) << "two cumulative gifts are reached";

    EXPECT_EQ(TestAccess::rewardCount(daily(), 0), 3u);
    EXPECT_EQ(TestAccess::rewardCount(daily(), 1), 2u);
    EXPECT_EQ(countOf(TestAccess::reward(daily(), 0, 0)), "x50");
    // Neighbouring daily rewards stand 90 points apart, measured from icon to icon.
    EXPECT_DOUBLE_EQ(TestAccess::reward(daily(), 0, 1)->icon()->x() - TestAccess::reward(daily(), 0, 0)->icon()->x(),
                     90);
    EXPECT_NE(TestAccess::claimButton(daily(), 0), nullptr);
    EXPECT_EQ(TestAccess::rechargeButton(daily(), 0), nullptr);
    // No lifetime card: row 1 offers only the card.
    EXPECT_NE(TestAccess::buyButton(daily()), nullptr);
    EXPECT_EQ(TestAccess::claimButton(daily(), 1), nullptr);
    EXPECT_EQ(TestAccess::rechargeButton(daily(), 1), nullptr);
    EXPECT_TRUE(shows("每天冲一点小钱钱"));
    {
        // The explanation, set 300 points wide, fills its box rather than standing as a column in its middle,
        display::Node& root = *Engine::getInstance().root();
        // Both start empty and are filled while walking the shown nodes, so a text or box that was
        // not found is reported by its own assertion before it is read.
        std::optional<display::Rect> text, box;
        forEachShown(root, [&](display::Node& n) {
            // Text and bitmaps are both measured with boundsIn(nullptr), so their rectangles can
            // be compared directly.
            if (textOf(n).starts_with("每天冲一点小钱钱")) text = n.boundsIn(nullptr);
        });
        ASSERT_TRUE(text);
        forEachShown(root, [&](display::Node& n) {
            if (!dynamic_cast<GBitmap*>(&n)) return;
            const display::Rect r = n.boundsIn(nullptr);
            // A candidate must enclose the text on all four sides and be narrower than 600, which
            // leaves out wide backgrounds that enclose it too.
            const bool around = r.x <= text->x && r.y <= text->y && r.right() >= text->right() &&
                                r.bottom() >= text->bottom() && r.width < 600;
            // The narrowest candidate wins: of two enclosing bitmaps 560 and 340 wide, the one of
            // 340 is kept. On equal widths the first one found stays.
            if (around && (!box || r.width < box->width)) box = r;
        });
        ASSERT_TRUE(box) << "the explanation's box";
        EXPECT_LE(box->width - text->width, 60) << "the box is " << box->width << " wide round " << text->width;
        // and keeps a rim of its own above and below the lines.
        EXPECT_GE(text->y - box->y, 10) << "above the text";
        EXPECT_GE(box->bottom() - text->bottom(), 10) << "below the text";
    }
    shot("promotions_daily");

    // Read before the claim, so that the later check measures only the gain: the x50 of the first
    // reward.
    const int32_t diamonds = bar().data.gold.value_or(0);
    tap(TestAccess::claimButton(daily(), 0), "the day's claim button");
    untilSent(C::TYPE_VALUEADD, C::CMD_GET_DAY_CHARGE_AWARD);
    // The button, the ball and the balance are each polled on their own, because they change
    // through separate messages and need not change in the same frame.
    until([] { return TestAccess::claimButton(daily(), 0) == nullptr; }, "the claim button goes");
    EXPECT_EQ(TestAccess::rechargeButton(daily(), 0), nullptr) << "a claimed row shows no button";
    until([] { return !TestAccess::ballShown(panel(), 0); }, "the pushed flag clears the ball");
    EXPECT_TRUE(TestAccess::dotShown(bar(), B::Announce)) << "the welfare flag still lights the bar";
    until([&] { return bar().data.gold.value_or(0) == diamonds + 50; }, "the diamonds arrive");

    // The shown tab tapped again asks again, and the page's flags decide.
    tapTab(0, "the daily tab again");
    untilSent(C::TYPE_VALUEADD, C::CMD_VIEW_EVERYDAY_CHARGE_AWARD);
    until([] { return TestAccess::built(daily()); }, "the daily tab again");
    // One request came from openPanel and one from the second tap. A higher count would mean that
    // drawing the page asks for it again.
    EXPECT_EQ(sent(C::TYPE_VALUEADD, C::CMD_VIEW_EVERYDAY_CHARGE_AWARD), 2);
    EXPECT_EQ(TestAccess::claimButton(daily(), 0), nullptr);
    EXPECT_EQ(TestAccess::rechargeButton(daily(), 0), nullptr);
    EXPECT_EQ(TestAccess::rewardCount(daily(), 0), 3u);

    // Without the card a claimable row 1 still offers only the card; rows without rewards keep their buttons.
    sandbox::FieldWriter page;
    // In the order written: row 0 with no rewards and neither flag set, row 1 with no rewards and
    // its claimable flag set, and last the card flag, off. The order must match what the client
    // reads.
    page.i8(0).flag(false).flag(false).i8(0).flag(false).flag(true).flag(false);
    server().pushToAll(C::TYPE_VALUEADD, C::CMD_VIEW_EVERYDAY_CHARGE_AWARD, page);
    // The tab is already built from the page before, so built alone would pass at once. The reward
    // count falling from 3 to 0 shows that the pushed page has been drawn.
    until([] { return TestAccess::built(daily()) && TestAccess::rewardCount(daily(), 0) == 0; }, "the pushed page");
    EXPECT_NE(TestAccess::buyButton(daily()), nullptr);
    EXPECT_EQ(TestAccess::claimButton(daily(), 1), nullptr);
    EXPECT_EQ(TestAccess::rechargeButton(daily(), 1), nullptr);
    EXPECT_NE(TestAccess::rechargeButton(daily(), 0), nullptr);
    EXPECT_EQ(TestAccess::rewardCount(daily(), 1), 0u);
    shot("promotions_daily_empty");
}

// The cumulative recharge tab is offered while its gifts are, whatever the account's sample setting: an account
// whose setting lights nothing still finds it, after the two tabs that are always there.
TEST_F(PromotionsJourney, TheCumulativeTabIsOfferedWhileItsGiftsAre) {
    loginAs("veteran", [](sandbox::PlayerState& p) {
        // The first setting turns off the account's sample red balls. The second takes the double
        // tab away, which moves the cumulative tab from index 3 to 2.
        p.dots = false;
        p.doubleNormalDrops = false;
    });
    openPanel();
    ASSERT_EQ(TestAccess::tabCount(panel()), 3u) << "no double drops for this account";
    // This panel field decides whether the tab is offered; it is separate from CR_isRed, which
    // only lights the ball.
    EXPECT_TRUE(panel().showRecharge);
    EXPECT_TRUE(shows("累计充值"));
    EXPECT_FALSE(shows("双倍活动"));
    tapTab(2, "the cumulative tab");
    untilSent(C::TYPE_ACTION, C::CMD_ACTION_VIEW_CHARGE_GIFT);
    until([] { return TestAccess::built(cumulative()); }, "the cumulative tab");
    shot("promotions_cumulative_offered");
}

TEST_F(PromotionsJourney, WithTheLifetimeCardRowOneClaimsAndAnUnrechargedDayLeadsToTheRechargeScreen) {
    loginAs("veteran");
    // Changing the state after login is early enough here, because the daily page is only asked
    // for when the panel opens and so already carries the card and the day without a recharge.
    server().shop.lifeCard["veteran"] = 1;
    sandbox::promotionsState("veteran").rechargedToday = false;
    openPanel();
    EXPECT_EQ(TestAccess::buyButton(daily()), nullptr);
    EXPECT_NE(TestAccess::rechargeButton(daily(), 0), nullptr);
    EXPECT_NE(TestAccess::rechargeButton(daily(), 1), nullptr);
    EXPECT_TRUE(shows("充值"));
    shot("promotions_daily_card");

    // A recharge button closes the panel and the recharge list opens the recharge screen over home.
    tap(TestAccess::rechargeButton(daily(), 1), "row 1's recharge button");
    untilSent(C::TYPE_ACTION, C::CMD_ACTION_VIEW_VIP);
    untilSent(C::TYPE_VALUEADD, C::CMD_VIEW_CHARGE);
    until([] { return panel().initState == BasePopBoard::NO_INIT; }, "the panel closes");
    until([] { return current(RechargeView::getInstance()) && RechargeView::getInstance().initLoadFinished; },
          "the recharge screen");
    EXPECT_FALSE(TestAccess::built(daily()));

    // Recharged at last: both rows can be claimed; a claim hides only its own button.
    sandbox::promotionsState("veteran").rechargedToday = true;
    // The recharge screen stands over home, so it has to be closed before the bar's button can be
    // tapped. The new opening then asks for a fresh page, which finds the day recharged.
    closeToHome("the promotions panel");
    openPanel();
    EXPECT_NE(TestAccess::claimButton(daily(), 0), nullptr);
    tap(TestAccess::claimButton(daily(), 1), "row 1's claim button");
    untilSent(C::TYPE_VALUEADD, C::CMD_GET_HIGH_CHARGE_AWARD);
    until([] { return TestAccess::claimButton(daily(), 1) == nullptr; }, "row 1's claim goes");
    // Row 0 was claimable before row 1 was claimed and must stay so, as the two rows are claimed
    // by different commands.
    EXPECT_NE(TestAccess::claimButton(daily(), 0), nullptr);
}

TEST_F(PromotionsJourney, ARechargeMadeFromTheDailyTabOpensItsClaim) {
    // Set before login, unlike the test above, because the daily ball comes from a flag sent at
    // login and not from the page.
    sandbox::promotionsState("veteran").rechargedToday = false;
    loginAs("veteran");
    openPanel();
    EXPECT_FALSE(TestAccess::ballShown(panel(), 0));
    tap(TestAccess::rechargeButton(daily(), 0), "the day's recharge button");
    RechargeView& view = RechargeView::getInstance();
    until([&] { return current(view) && view.initLoadFinished; }, "the recharge screen");
    // The flag must be off here, or the wait for it after the purchase would pass without a push.
    EXPECT_FALSE(panel().ER_isRed);
    waitMs(300);
    tap(TestAccess::cards(view)[1].background.get(), "the card of 300 diamonds");
    untilSent(C::TYPE_CHARGE, C::C_CHARGE);
    // The order check credits the package; the server then lights the daily and cumulative flags.
    until([] { return panel().ER_isRed; }, "the pushed daily flag");
    EXPECT_TRUE(bar().data.ER_isRed.value_or(false));
    EXPECT_TRUE(panel().CR_isRed);

    closeToHome("the promotions panel");
    openPanel();
    // The ball and the button have different sources: the pushed flag lights the ball, and the
    // page asked for by this opening brings the claim button.
    EXPECT_TRUE(TestAccess::ballShown(panel(), 0));
    EXPECT_NE(TestAccess::claimButton(daily(), 0), nullptr);
}

TEST_F(PromotionsJourney, ARechargeTapWhileThePanelMayNotCloseYetIsRefused) {
    sandbox::promotionsState("veteran").rechargedToday = false;
    loginAs("veteran");
    // The button is tapped directly because openPanel waits 300 ms, and by then the lock under
    // test would be over.
    tapButton(B::Announce, "the promotions button");
    until([] { return TestAccess::built(daily()); }, "the daily tab");
    // A precondition for the rest: if the tab were drawn only after the lock had ended, the tap
    // below would rightly be accepted and the test would say nothing about refusal.
    ASSERT_TRUE(panel().isLockBuff) << "the tab is drawn within the panel's closing lock";
    tap(TestAccess::rechargeButton(daily(), 0), "the day's recharge button at once");
    // Nothing is expected to happen, so there is no condition to wait for. A few frames give a
    // wrongly sent request or a closing panel time to show.
    frames(3);
    EXPECT_EQ(sent(C::TYPE_VALUEADD, C::CMD_VIEW_CHARGE), 0);
    EXPECT_TRUE(panel().isOpen()) << "the panel stays, with no recharge screen under it";
    EXPECT_FALSE(current(RechargeView::getInstance()));

    waitMs(300);
    tap(TestAccess::rechargeButton(daily(), 0), "the day's recharge button");
    untilSent(C::TYPE_VALUEADD, C::CMD_VIEW_CHARGE);
    until([] { return panel().initState == BasePopBoard::NO_INIT; }, "the panel closes");
    until([] { return current(RechargeView::getInstance()); }, "the recharge screen");
    // Exactly one request in all: the refused tap was dropped, not kept and sent once the lock
    // ended.
    EXPECT_EQ(sent(C::TYPE_VALUEADD, C::CMD_VIEW_CHARGE), 1);
}

TEST_F(PromotionsJourney, TheFundIsBoughtThenClaimedAndTheWelfareClaimsByBuyerCount) {
    loginAs("veteran");
    openPanel();
    tapTab(1, "the fund tab");
    untilSent(C::TYPE_ACTION, C::CMD_ACTION_VIEW_FUNDS);
    // Five rows mean that the page has arrived and been drawn, not merely that the tab was
    // selected.
    until([] { return TestAccess::rowCount(fund()) == 5; }, "the fund page");
    EXPECT_FALSE(TestAccess::built(daily())) << "the daily tab went with the switch";
    EXPECT_EQ(TestAccess::countShown(fund()), "1086");
    EXPECT_NE(TestAccess::buyButton(fund()), nullptr);
    EXPECT_TRUE(shows("500钻石购买全民基金总计可获5000钻石"));
    EXPECT_TRUE(shows("还可领取"));
    EXPECT_TRUE(shows("等级达到"));
    EXPECT_TRUE(shows("10级"));
    EXPECT_EQ(TestAccess::claimButton(fund(), 0), nullptr) << "nothing to claim before buying";
    EXPECT_EQ(countOf(TestAccess::reward(fund(), 0, 0)), "x500");
    EXPECT_DOUBLE_EQ(TestAccess::reward(fund(), 0, 0)->icon()->scaleX(), 1);
    expectCountBesideIcon(*TestAccess::reward(fund(), 0, 0));
    // Each row takes 96 points of the list, so five rows make 480.
    EXPECT_EQ(TestAccess::listHeight(fund()), 5 * 96);
    // These are the balls of the fund tab's own inner strip, 0 for the fund and 1 for the welfare,
    // not those on the panel's outer tabs.
    EXPECT_FALSE(TestAccess::ballShown(fund(), 0));
    EXPECT_TRUE(TestAccess::ballShown(fund(), 1));
    shot("promotions_fund");

    const int32_t diamonds = bar().data.gold.value_or(0);
    tap(TestAccess::buyButton(fund()), "the buy button");
    until([this] { return shows("您确定消耗500钻石购买全民基金"); }, "the purchase dialog");
    waitMs(300);
    shot("promotions_fund_buy_dialog");
    tapText("确定");
    untilSent(C::TYPE_ACTION, C::CMD_ACTION_BUY_FUNDS);
    until([] { return TestAccess::buyButton(fund()) == nullptr; }, "the buy button goes");
    EXPECT_EQ(TestAccess::countShown(fund()), "1087") << "one more buyer, with no new request";
    EXPECT_EQ(sent(C::TYPE_ACTION, C::CMD_ACTION_VIEW_FUNDS), 1);
    // The purchase reply updates only the head: the buy button goes and the count rises by one.
    // Rows are redrawn from a page, and none has been asked for since, so they offer no claim yet.
    EXPECT_EQ(TestAccess::claimButton(fund(), 0), nullptr) << "the rows wait for the next page";
    until([] { return TestAccess::ballShown(fund(), 0); }, "the pushed fund flag");
    until([&] { return bar().data.gold.value_or(0) == diamonds - 500; }, "the price is paid");
    EXPECT_TRUE(bar().data.F_isRed.value_or(false));
    shot("promotions_fund_bought");

    // The welfare: rewards open by the server's buyer count.
    tapInnerTab(1);
    untilSent(C::TYPE_ACTION, C::CMD_ACTION_VIEW_SERVER_FUNDS);
    // The inner index alone does not prove that the new rows are there. Two rewards in row 0 show
    // that the welfare page has been drawn.
    until([] { return fund().curTabIndex == 1 && TestAccess::rewardCount(fund(), 0) == 2; }, "the welfare page");
    EXPECT_EQ(TestAccess::countShown(fund()), "1087");
    EXPECT_TRUE(shows("全服玩家共享豪华大礼"));
    EXPECT_TRUE(shows("购买人数达到"));
    EXPECT_FALSE(shows("还可领取"));
    EXPECT_EQ(TestAccess::rewardCount(fund(), 2), 3u);
    // Welfare rewards are set 80 points apart, closer than the 90 of the daily tab, with icons at
    // 0.4 of their size.
    EXPECT_DOUBLE_EQ(TestAccess::reward(fund(), 2, 1)->icon()->x() - TestAccess::reward(fund(), 2, 0)->icon()->x(), 80);
    EXPECT_DOUBLE_EQ(TestAccess::reward(fund(), 2, 0)->icon()->scaleX(), 0.4);
    expectCountBesideIcon(*TestAccess::reward(fund(), 2, 0));
    // With 1087 buyers the first three rows are open and the fourth is not.
    for (size_t row : {0u, 1u, 2u}) EXPECT_NE(TestAccess::claimButton(fund(), row), nullptr) << row;
    EXPECT_EQ(TestAccess::claimButton(fund(), 3), nullptr);
    shot("promotions_welfare");
    tap(TestAccess::claimButton(fund(), 0), "the first welfare claim");
    const sandbox::Request& welfare = untilSent(C::TYPE_ACTION, C::CMD_ACTION_GET_SERVER_FUNDS_AWARD);
    // The claim carries the gift's own number and not its row: row 0 of the welfare sends 11,
    // while row 0 of the fund sends 1 and row 0 of the cumulative list sends 21.
    EXPECT_EQ(sandbox::FieldReader(welfare.fields).i32(), 11);
    untilSent(C::TYPE_ACTION, C::CMD_ACTION_VIEW_SERVER_FUNDS);
    until([] { return TestAccess::stampShown(fund(), 0); }, "the claimed stamp");
    EXPECT_EQ(TestAccess::claimButton(fund(), 0), nullptr);

    // Back to the fund: the bought fund pays at the levels reached.
    tapInnerTab(0);
    untilSent(C::TYPE_ACTION, C::CMD_ACTION_VIEW_FUNDS);
    // Row 0 of the welfare has just exchanged its claim button for the stamp, so a claim button in
    // row 0 means that the fund's rows have replaced it.
    until([] { return fund().curTabIndex == 0 && TestAccess::claimButton(fund(), 0) != nullptr; }, "the bought fund");
    EXPECT_EQ(TestAccess::buyButton(fund()), nullptr);
    EXPECT_EQ(TestAccess::claimButton(fund(), 3), nullptr) << "level 40 is not reached";
    tap(TestAccess::claimButton(fund(), 0), "the level-10 claim");
    const sandbox::Request& claim = untilSent(C::TYPE_ACTION, C::CMD_ACTION_GET_FUNDS_AWARD);
    EXPECT_EQ(sandbox::FieldReader(claim.fields).i32(), 1);
    untilSent(C::TYPE_ACTION, C::CMD_ACTION_VIEW_FUNDS);
    until([] { return TestAccess::stampShown(fund(), 0); }, "the claimed level-10 row");
    EXPECT_TRUE(shows("4500")) << "ten times the price less the 500 claimed";
    shot("promotions_fund_claimed");
}

TEST_F(PromotionsJourney, TheDoubleTabShowsTheServerTextAndTheCumulativeTabClaimsThenLeadsToRecharge) {
    loginAs("veteran");
    openPanel();
    tapTab(2, "the double tab");
    // The panel already holds the double text, so this tab is awaited by its text node and not by
    // a request.
    until([] { return TestAccess::text(DoubleBonus::getInstance()) != nullptr; }, "the double tab");
    EXPECT_TRUE(shows("本周末普通关卡掉落翻倍"));
    EXPECT_EQ(sent(C::TYPE_ACTION, C::CMD_ACTION_VIEW_CHARGE_GIFT), 0) << "the double tab asks for nothing";
    shot("promotions_double");

    tapTab(3, "the cumulative tab");
    untilSent(C::TYPE_ACTION, C::CMD_ACTION_VIEW_CHARGE_GIFT);
    until([] { return TestAccess::built(cumulative()) && TestAccess::rowCount(cumulative()) == 6; },
          "the cumulative page");
    EXPECT_EQ(TestAccess::text(DoubleBonus::getInstance()), nullptr) << "the double tab went with the switch";
    EXPECT_EQ(TestAccess::amountShown(cumulative(), 0), "6元");
    EXPECT_EQ(TestAccess::amountShown(cumulative(), 5), "648元");
    EXPECT_EQ(TestAccess::listHeight(cumulative()), 6 * 96);
    EXPECT_NE(TestAccess::claimButton(cumulative(), 0), nullptr);
    EXPECT_NE(TestAccess::claimButton(cumulative(), 1), nullptr) << "30 yuan recharged";
    // With 30 yuan recharged, rows 0 and 1, at 6 and 30 yuan, can be claimed. Row 2 asks for 98
    // and offers a recharge instead.
    EXPECT_NE(TestAccess::rechargeButton(cumulative(), 2), nullptr);
    EXPECT_EQ(countOf(TestAccess::reward(cumulative(), 0, 1)), "x60");
    shot("promotions_cumulative");

    // Scrolled away from the top on purpose, so that the offset of 0 checked after the claim can
    // only come from the rebuilt list.
    TestAccess::list(cumulative())->setContentY(-200);
    tap(TestAccess::claimButton(cumulative(), 0), "the 6-yuan claim");
    const sandbox::Request& claim = untilSent(C::TYPE_ACTION, C::CMD_ACTION_GET_CHARGE_GIFT);
    EXPECT_EQ(sandbox::FieldReader(claim.fields).i32(), 21);
    untilSent(C::TYPE_ACTION, C::CMD_ACTION_VIEW_CHARGE_GIFT);
    until([] { return TestAccess::rowCount(cumulative()) == 6 && TestAccess::stampShown(cumulative(), 0); },
          "the page after the claim");
    EXPECT_EQ(TestAccess::claimButton(cumulative(), 0), nullptr);
    EXPECT_DOUBLE_EQ(TestAccess::list(cumulative())->offset(), 0) << "a new page starts at the top";
    EXPECT_TRUE(TestAccess::ballShown(panel(), 3)) << "the 30-yuan gift still waits";

    tap(TestAccess::rechargeButton(cumulative(), 2), "the 98-yuan recharge button");
    untilSent(C::TYPE_ACTION, C::CMD_ACTION_VIEW_VIP);
    untilSent(C::TYPE_VALUEADD, C::CMD_VIEW_CHARGE);
    until([] { return current(RechargeView::getInstance()); }, "the recharge screen");
    until([] { return panel().initState == BasePopBoard::NO_INIT; }, "the panel closes");
    EXPECT_FALSE(TestAccess::built(cumulative()));
}

TEST_F(PromotionsJourney, TheDoubleTextStandsAsSentInTheLowerPart) {
    loginAs("veteran");
    const std::string words = "金币$翻倍\n经验翻倍";
    server().pushToAll(C::TYPE_ACTION, C::CMD_ACTION_DOUBLE_TIP, sandbox::FieldWriter().text(words));
    // The panel stores the pushed text while it is closed. Waiting for it here makes sure that the
    // tab is drawn from these words and not from those of the login.
    until([&] { return panel().showDouble == words; }, "the pushed double text");
    openPanel();
    tapTab(2, "the double tab");
    until([] { return TestAccess::text(DoubleBonus::getInstance()) != nullptr; }, "the double tab");
    const DoubleBonus& tab = DoubleBonus::getInstance();
    EXPECT_EQ(TestAccess::text(tab)->text(), words) << "a \"$\" is no line break here";
    EXPECT_TRUE(shows("金币$翻倍"));
    // The text must start below the banner's middle: for a banner at y 100 and 200 high, below
    // 200. The next check keeps its last line inside the panel's content area.
    EXPECT_GT(TestAccess::text(tab)->y(), TestAccess::banner(tab)->y() + TestAccess::banner(tab)->height() / 2)
        << "the text stands in the lower part";
    EXPECT_LE(TestAccess::text(tab)->y() + TestAccess::text(tab)->height(),
              SplendidActivitiesTip::CONTENT.y + SplendidActivitiesTip::CONTENT.height);
    shot("promotions_double_lines");
}

TEST_F(PromotionsJourney, TheTabsFollowTheFlagsOfTheLatestOpeningAndTheCumulativeBallItsLabel) {
    loginAs("veteran");
    openPanel();
    // Switches pushed while the panel is open change nothing until it opens again.
    server().pushToAll(C::TYPE_ACTION, C::CMD_ACTION_DOUBLE_TIP, sandbox::FieldWriter().text(""));
    frames(2);
    EXPECT_EQ(TestAccess::tabCount(panel()), 4u);
    EXPECT_EQ(panel().showDouble, "");
    closePanel();

    openPanel();
    ASSERT_EQ(TestAccess::tabCount(panel()), 3u);
    EXPECT_FALSE(shows("双倍活动"));
    EXPECT_TRUE(TestAccess::ballShown(panel(), 2)) << "the cumulative ball follows its label to index 2";
    tapTab(2, "the cumulative tab at index 2");
    untilSent(C::TYPE_ACTION, C::CMD_ACTION_VIEW_CHARGE_GIFT);
    until([] { return TestAccess::built(cumulative()); }, "the cumulative tab");
    server().pushToAll(C::TYPE_ACTION, C::CMD_ACTION_TIP_CHARGE_GIFT, sandbox::FieldWriter().flag(false));
    until([] { return !TestAccess::ballShown(panel(), 2); }, "the pushed cumulative flag");
    shot("promotions_three_tabs");

    server().pushToAll(C::TYPE_ACTION, C::CMD_ACTION_TIP_CHARGE_GIFT, sandbox::FieldWriter().flag(true));
    // This takes back the offer of the recharge activity while its ball flag, pushed just before,
    // stays on. The next opening therefore has a lit flag and no tab to show it on.
    server().pushToAll(C::TYPE_ACTION, C::CMD_ACTION_TIP_OPEN,
                       sandbox::FieldWriter().i32(SplendidActivitiesTip::CHARGE).flag(false));
    frames(2);
    EXPECT_EQ(TestAccess::tabCount(panel()), 3u);
    closePanel();
    EXPECT_FALSE(TestAccess::built(cumulative())) << "closing takes the content of the tab shown";

    openPanel();
    ASSERT_EQ(TestAccess::tabCount(panel()), 2u);
    for (size_t i = 0; i < 2; ++i) EXPECT_TRUE(TestAccess::tabButton(panel(), i)->visible());
    EXPECT_FALSE(shows("累计充值"));
    EXPECT_TRUE(panel().CR_isRed);
    // The cumulative flag lights neither a tab nor the bar: the daily claim and the welfare flag off leave it dark.
    server().pushToAll(C::TYPE_VALUEADD, C::CMD_TIP_EVERYDAY_CHARGE, sandbox::FieldWriter().flag(false));
    server().pushToAll(C::TYPE_ACTION, C::CMD_ACTION_TIP_SERVER_FUNDS, sandbox::FieldWriter().flag(false));
    until([] { return !TestAccess::ballShown(panel(), 0) && !TestAccess::ballShown(panel(), 1); }, "the pushed flags");
    EXPECT_FALSE(TestAccess::dotShown(bar(), B::Announce));
    shot("promotions_two_tabs");
}

TEST_F(PromotionsJourney, PagesForATabNoLongerShownAreNotDrawnAndTheFundStartsOnItsFirstInnerTab) {
    loginAs("veteran");
    openPanel();
    tapTab(1, "the fund tab");
    until([] { return TestAccess::rowCount(fund()) == 5; }, "the fund page");
    tapInnerTab(1);
    untilSent(C::TYPE_ACTION, C::CMD_ACTION_VIEW_SERVER_FUNDS);
    until([] { return fund().curTabIndex == 1 && TestAccess::rewardCount(fund(), 0) == 2; }, "the welfare page");

    // A daily page and a cumulative page that come now are not drawn over the fund tab.
    sandbox::FieldWriter page;
    page.i8(0).flag(false).flag(true).i8(0).flag(false).flag(false).flag(true);
    server().pushToAll(C::TYPE_VALUEADD, C::CMD_VIEW_EVERYDAY_CHARGE_AWARD, page);
    server().pushToAll(C::TYPE_ACTION, C::CMD_ACTION_VIEW_CHARGE_GIFT, sandbox::FieldWriter().i32(0));
    // Both pages would build their tabs if they were drawn, so after a few frames the built checks
    // tell storing from drawing.
    frames(3);
    EXPECT_FALSE(TestAccess::built(daily()));
    EXPECT_FALSE(TestAccess::built(cumulative()));
    EXPECT_EQ(TestAccess::rowCount(fund()), 5u);
    // A purchase reply over the welfare page still counts the new buyer on its banner.
    EXPECT_EQ(TestAccess::countShown(fund()), "1086");
    // Pushed as a bare reply with no purchase behind it, so only the client counts the extra
    // buyer. The sandbox's own number stays, which is why the fund page shows 1086 again after the
    // reopening below.
    server().pushToAll(C::TYPE_ACTION, C::CMD_ACTION_BUY_FUNDS, sandbox::FieldWriter());
    until([] { return TestAccess::countShown(fund()) == "1087"; }, "one more buyer on the welfare banner");

    closePanel();
    EXPECT_FALSE(TestAccess::built(fund()));
    // The third number is the buyer count, and 7 differs from the counts seen so far, so finding
    // it in typeObj1 shows that this very page was stored.
    server().pushToAll(C::TYPE_ACTION, C::CMD_ACTION_VIEW_SERVER_FUNDS,
                       sandbox::FieldWriter().i32(0).i32(0).i32(7).flag(false).i32(0));
    frames(2);
    EXPECT_FALSE(TestAccess::built(fund())) << "a page into the closed panel is only stored";
    EXPECT_EQ(fund().typeObj1->buyNum, 7);

    openPanel();
    EXPECT_EQ(panel().curTabIndex, 0) << "every opening starts on the daily tab";
    tapTab(1, "the fund tab again");
    untilSent(C::TYPE_ACTION, C::CMD_ACTION_VIEW_FUNDS);
    until([] { return TestAccess::built(fund()) && TestAccess::countShown(fund()) == "1086"; }, "the fund page again");
    // The fund was left on its welfare tab when the panel closed. Its own index and the strip's
    // selection must both return to 0, or the highlighted label and the rows would disagree.
    EXPECT_EQ(fund().curTabIndex, 0);
    EXPECT_EQ(TestAccess::tabStrip(fund())->selectedIndex, 0);
}

TEST_F(PromotionsJourney, ACumulativePageRebuildsTheTabAsItStandsAndMayBeEmpty) {
    loginAs("veteran");
    openPanel();
    tapTab(3, "the cumulative tab");
    until([] { return TestAccess::rowCount(cumulative()) == 6; }, "the cumulative page");

    // A row both claimed and claimable shows the stamp alone; an amount of 0 is drawn as "0元".
    sandbox::FieldWriter page;
    page.i32(2);
    // A row holds its number, the amount, the reward count, that many rewards and then two flags.
    // The single reward here has a count of 0, drawn as "x0", and both flags are set.
    page.i32(31).i32(0).i8(1).i16(130).text("钻石").i8(4).i32(0).i32(0).flag(true).flag(true);
    // With a reward count of 0 the two flags follow at once. Neither is set, so this row gets a
    // recharge button.
    page.i32(32).i32(12345).i8(0).flag(false).flag(false);
    server().pushToAll(C::TYPE_ACTION, C::CMD_ACTION_VIEW_CHARGE_GIFT, page);
    until([] { return TestAccess::built(cumulative()) && TestAccess::rowCount(cumulative()) == 2; }, "the pushed page");
    EXPECT_EQ(TestAccess::amountShown(cumulative(), 0), "0元");
    EXPECT_TRUE(TestAccess::stampShown(cumulative(), 0));
    EXPECT_EQ(TestAccess::claimButton(cumulative(), 0), nullptr);
    EXPECT_EQ(TestAccess::rechargeButton(cumulative(), 0), nullptr);
    EXPECT_EQ(countOf(TestAccess::reward(cumulative(), 0, 0)), "x0");
    EXPECT_EQ(TestAccess::rewardCount(cumulative(), 1), 0u);
    EXPECT_NE(TestAccess::rechargeButton(cumulative(), 1), nullptr);
    EXPECT_EQ(TestAccess::listHeight(cumulative()), 2 * 96);
    shot("promotions_cumulative_pushed");

    server().pushToAll(C::TYPE_ACTION, C::CMD_ACTION_VIEW_CHARGE_GIFT, sandbox::FieldWriter().i32(0));
    // An empty page still counts as built: built says that the tab's content stands, not that it
    // has rows.
    until([] { return TestAccess::built(cumulative()) && TestAccess::rowCount(cumulative()) == 0; }, "an empty page");
    EXPECT_EQ(TestAccess::listHeight(cumulative()), 0);
}

TEST_F(PromotionsJourney, BelowTheFundsVipLevelThereIsNoBuyButtonAndASmallCountIsPadded) {
    loginAs("veteran", [](sandbox::PlayerState& p) { p.vip = 1; });
    sandbox::fundOffer().buyers = 7;
    const size_t levels = sandbox::fundOffer().rows.size();
    // The row check below compares with this number, so an offer without levels would let it pass
    // with nothing drawn.
    ASSERT_GT(levels, 0u);
    openPanel();
    tapTab(1, "the fund tab");
    untilSent(C::TYPE_ACTION, C::CMD_ACTION_VIEW_FUNDS);
    // The count is padded with zeros to four digits, so 7 becomes 0007. 1086 fits exactly, and the
    // longer 123456 below must not be cut.
    until([] { return TestAccess::countShown(fund()) == "0007"; }, "the padded count");
    EXPECT_EQ(TestAccess::buyButton(fund()), nullptr) << "VIP 1 is below the fund's VIP 2";
    // The levels it pays at still show below the head, none claimable before it is bought.
    EXPECT_EQ(TestAccess::rowCount(fund()), levels);
    EXPECT_TRUE(shows("您已领取"));
    shot("promotions_fund_low_vip");

    // A page with no levels draws no rows.
    sandbox::fundOffer().rows.clear();
    // A change in the sandbox shows only in a page sent afterwards, so the test switches to the
    // other inner tab and back to have the fund page asked for again.
    tapInnerTab(1);
    tapInnerTab(0);
    until([] { return fund().curTabIndex == 0 && TestAccess::rowCount(fund()) == 0; }, "a fund page without levels");
    EXPECT_EQ(TestAccess::listHeight(fund()), 0);

    sandbox::fundOffer().buyers = 123456;
    tapInnerTab(1);
    until([] { return TestAccess::countShown(fund()) == "123456"; }, "a count of six digits as it stands");
    shot("promotions_welfare_long_count");
    // The row itself stays and only its rewards go, so the welfare list must still have five rows,
    // with none in the first row's reward list.
    sandbox::fundOffer().welfare[0].items.clear();
    tapInnerTab(0);
    tapInnerTab(1);
    until(
        [] {
            // Five rows rule out the fund page, which has none by now, and the reward count of 0
            // rules out the welfare page drawn before the change.
            return fund().curTabIndex == 1 && TestAccess::rowCount(fund()) == 5 &&
                   TestAccess::rewardCount(fund(), 0) == 0;
        },
        "a welfare row with no rewards");
    EXPECT_TRUE(shows("奖励:"));
}

}  // namespace
