// The veteran's shop and recharge against the sandbox's books: a purchase is paid and lands in the pack, one the
// coins cannot pay is refused with the server's word, and a package sold once is gone once bought.
#include <gtest/gtest.h>

#include "display/text_field.h"
#include "framework/net/command_config.h"
#include "framework/screens/top_ui.h"
#include "game/home/title_ui.h"
#include "game/shop/buy_tip.h"
#include "game/shop/recharge_view.h"
#include "game/shop/web_shop_ui_view.h"
#include "sandbox/sandbox.h"
#include "support/books_journey.h"
#include "support/scene_texts.h"
#include "support/test_access.h"

namespace {

class ShopBooks : public BooksJourney {
  protected:
    sandbox::PlayerState& veteran() { return server().account("veteran").player; }
    void tapBar(TitleUI::Button which, const std::string& what) {
        const display::Node* node = TitleUI::getInstance().button(which);
        if (!node) stop(what + " does not exist");
        tapNode(*node, what);
    }
    void buy(size_t cell, const std::string& name) {
        const std::vector<WebShopUIView::Cell>& cells = TestAccess::cells(WebShopUIView::getInstance());
        if (cell >= cells.size() || !cells[cell].background) stop("no cell for " + name);
        tapNode(*cells[cell].background, "the cell of " + name);
        until([] { return BuyTip::getInstance().initLoadFinished; }, "the purchase board of " + name);
        tapText("购买");
        untilSent(CommandConfig::TYPE_VALUEADD, CommandConfig::CMD_SHOP_BUY);
    }
};

TEST_F(ShopBooks, APurchaseIsPaidAndPackedAndOneTheCoinsCannotPayIsRefused) {
    veteran().bossMoney = 10;
    enterAsVeteran();
    tapBar(TitleUI::Button::Shop, "the shop button");
    until([] { return WebShopUIView::getInstance().initLoadFinished; }, "the shop");
    const int32_t potions = packCount(10030001);
    buy(0, "体力药水");
    until([&] { return packCount(10030001) == potions + 1; }, "the potion in the pack");
    EXPECT_EQ(booksCount(10030001), potions + 1);
    expectBarHoldsBooks("buying a potion");
    EXPECT_EQ(veteran().gold, 1280 - 50);

    // The sword costs world-boss coins that the veteran lacks.
    buy(3, "铁剑");
    until([&] { return shows("BOSS徽章不足"); }, "the refusal");
    waitMs(300);
    {
        // A one-line refusal stands in the middle of its dialog, over its centred button.
        ASSERT_FALSE(TopUI::openTops().empty());
        TopUI& dialog = *TopUI::openTops().back();
        auto* body = dynamic_cast<display::TextField*>(textNodeUnder(dialog, "BOSS徽章不足"));
        ASSERT_TRUE(body);
        const display::Rect ink = body->inkBounds(), page = pageUnder(dialog);
        EXPECT_NEAR(body->boundsIn(&dialog).x + ink.x + ink.width / 2, page.x + page.width / 2, 8);
    }
    shot("shop_refused_coins");
    EXPECT_EQ(veteran().bossMoney, 10);
    EXPECT_EQ(booksCount(20010001), 0);
    tapText("确定");
    until([&] { return !shows("BOSS徽章不足"); }, "the refusal closed");
}

TEST_F(ShopBooks, ThePackageSoldOnceIsCreditedOnceAndThenGone) {
    enterAsVeteran();
    tapBar(TitleUI::Button::Gold, "the diamonds' plus");
    RechargeView& view = RechargeView::getInstance();
    until([&] { return view.initLoadFinished; }, "the recharge screen");
    EXPECT_TRUE(shows("(限购一次)"));
    ASSERT_FALSE(TestAccess::cards(view).empty());
    const size_t cards = TestAccess::cards(view).size();
    tapNode(*TestAccess::cards(view)[0].background, "the card of 60 diamonds");
    untilSent(CommandConfig::TYPE_CHARGE, CommandConfig::C_ANDROID_CHARGE);
    until([] { return TitleUI::getInstance().data.gold == 1280 + 60; }, "the diamonds credited");
    expectBarHoldsBooks("the first purchase of the package");

    // The card stays as built until the screen opens again, but its package has left the list: it orders nothing.
    frames(20);
    const int orders = sent(CommandConfig::TYPE_CHARGE, CommandConfig::C_CHARGE);
    tapNode(*TestAccess::cards(view)[0].background, "the card of 60 diamonds again");
    frames(30);
    EXPECT_EQ(sent(CommandConfig::TYPE_CHARGE, CommandConfig::C_CHARGE), orders);
    tapNode(*TestAccess::closeButton(view), "the close button");
    until([&] { return !view.initLoadFinished; }, "the recharge screen closed");
    waitMs(300);
    tapBar(TitleUI::Button::Gold, "the diamonds' plus again");
    until([&] { return view.initLoadFinished; }, "the recharge screen again");
    waitMs(300);
    EXPECT_FALSE(shows("(限购一次)")) << "the bought package is gone";
    EXPECT_EQ(TestAccess::cards(view).size(), cards - 1);
    // Three rows of two fill the list of 388 points that stands where no first-recharge strip is shown.
    EXPECT_GE((TestAccess::cards(view).size() + 1) / 2, 3u) << "the lower part of the screen stands empty";
    shot("recharge_once_gone");
    EXPECT_EQ(veteran().gold, 1280 + 60);
    EXPECT_EQ(TitleUI::getInstance().data.gold, 1280 + 60);
}

}  // namespace
