// The veteran's recruitment against the sandbox's books: a paid summon and the exchange's refresh take diamonds that
// the bar shows at once, and serum the veteran lacks is refused with the server's word.
#include <gtest/gtest.h>

#include "framework/net/command_config.h"
#include "framework/screens/navigate_manager.h"
#include "framework/widgets/g_simple_button.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/recruit/exchange_tips.h"
#include "game/recruit/exchange_view.h"
#include "game/recruit/supply_view.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/books_journey.h"
#include "support/test_access.h"

namespace {

// Each test sets the sandbox's recruit state before entering, plays through the real screens, and
// then compares what the screen shows with what the server's books hold.
class RecruitBooks : public BooksJourney {
  protected:
    SupplyView& supply = SupplyView::getInstance();
    sandbox::PlayerState& veteran() { return server().account("veteran").player; }
    // Waits in the order of events: the home screen is loaded, the tap sends the view request, and
    // the screen reports itself ready. A supply button tapped earlier might not exist yet.
    void openRecruitment() {
        until([] { return HomeView::getInstance().initLoadFinished; }, "the home screen");
        const display::Node* button = TitleUI::getInstance().button(TitleUI::Button::Supply);
        if (!button) stop("no recruit button");
        tapNode(*button, "the recruit button");
        untilSent(CommandConfig::TYPE_HUANLING, CommandConfig::C_VIEW_TRAVEL);
        until([this] { return supply.guideFinOK(); }, "the recruitment screen");
    }
    void tapSupply(int index) {
        if (!supply.button(index)) stop("no button of supply " + std::to_string(index));
        tapNode(*supply.button(index), "the button of supply " + std::to_string(index));
    }
};

TEST_F(RecruitBooks, APaidSummonTakesItsDiamondsAndTheBarShowsThem) {
    sandbox::recruitState("veteran").free1At = 4'000'000'000LL;  // the second supply's free summon is days away
    // The one summon yields no hero, so no hero board opens over the screen.
    sandbox::recruitState("veteran").nextIsHero = {false};
    enterAsVeteran();
    openRecruitment();
    tapSupply(1);
    const sandbox::Request& summon = untilSent(CommandConfig::TYPE_HUANLING, CommandConfig::C_ITEM_TRAVEL);
    sandbox::FieldReader in(summon.fields);
    // The request's first field is the index of the supply, counted from 0.
    EXPECT_EQ(in.i32(), 1);
    // The veteran starts with 1280 diamonds and this summon costs 280, so the bar must come down
    // to 1000.
    until([] { return TitleUI::getInstance().data.gold == 1280 - 280; }, "the diamonds taken");
    expectBarHoldsBooks("a paid summon");
}

TEST_F(RecruitBooks, ASummonPastTheFreeOnesTakesAVoucherThatTheScreenCounts) {
    // With no free summons left, the first supply turns to vouchers, while the diamonds are not
    // its price.
    sandbox::recruitState("veteran").freeLeft = 0;
    sandbox::recruitState("veteran").nextIsHero = {false};
    enterAsVeteran();
    const int32_t vouchers = booksCount(SupplyView::VOUCHER);
    // Without a voucher at the start, the later check for one fewer would mean nothing.
    ASSERT_GT(vouchers, 0);
    EXPECT_EQ(supply.itemCount(), vouchers) << "the pack holds the vouchers that the books hold";
    openRecruitment();
    tapSupply(0);
    const sandbox::Request& summon = untilSent(CommandConfig::TYPE_HUANLING, CommandConfig::C_ITEM_TRAVEL);
    sandbox::FieldReader in(summon.fields);
    EXPECT_EQ(in.i32(), 0);
    // The request has only just gone out, so the screen's count is waited for; once it has
    // dropped, the books can be compared directly.
    until([&] { return supply.itemCount() == vouchers - 1; }, "one voucher used");
    EXPECT_EQ(booksCount(SupplyView::VOUCHER), vouchers - 1);
    expectBarHoldsBooks("a voucher summon");
}

TEST_F(RecruitBooks, TheRefreshIsPaidAndSerumThatIsShortIsRefused) {
    // Ten is far below the price: in the exchange journey the same cell takes the serum from 400
    // down to 100.
    sandbox::recruitState("veteran").serum = 10;
    enterAsVeteran();
    openRecruitment();
    waitMs(250);  // the exchange strip slides in
    tapPicture("icon5_summon.png");
    ExchangeView& exchange = ExchangeView::getInstance();
    until([&] { return exchange.initLoadFinished; }, "the exchange");
    if (!TestAccess::cellAt(exchange, 1)) stop("no exchange cell at position 1");
    tapNode(*TestAccess::cellAt(exchange, 1), "the exchange cell at position 1");
    until([] { return ExchangeTips::getInstance().initLoadFinished; }, "the purchase board");
    tapText("兑换");
    untilSent(CommandConfig::TYPE_HUANLING, CommandConfig::C_CRYSTAL_BUY);
    until([&] { return shows("血清不足"); }, "the refusal");
    waitMs(300);
    shot("recruit_serum_refused");
    // The refusal must leave both sides as they were: no bought mark on the cell, and still the
    // one card that the books held before.
    EXPECT_FALSE(exchange.cellBought(1));
    EXPECT_EQ(booksCount(10010005), 1) << "no card bought";
    tapText("确定");
    // The refresh below is confirmed by the same word, 确定, so the refusal has to be gone before
    // that text is tapped again.
    until([&] { return !shows("血清不足"); }, "the refusal closed");

    tapPicture("icon3_exchange.png");
    frames(2);
    // Gives the confirmation board time to scale in before its button is tapped.
    waitMs(300);
    tapText("确定");
    untilSent(CommandConfig::TYPE_HUANLING, CommandConfig::C_CRYSTAL_FRESH);
    // 1280 - 20 = 1260: only the refresh is paid for, which also shows that the refused purchase
    // took no diamonds.
    until([] { return TitleUI::getInstance().data.gold == 1280 - 20; }, "the refresh's diamonds");
    expectBarHoldsBooks("the exchange's refresh");
}

}  // namespace
