// The veteran's camp war against the sandbox's books: a city's goods are paid in camp coins and land in the pack, a
// purchase the coins cannot pay is refused with the server's word, and going to another city costs what its board
// says; spent challenge points come back by the regain time, as the map's countdown says.
#include <gtest/gtest.h>

#include "display/stage.h"
#include "framework/net/command_config.h"
#include "framework/widgets/g_text_field.h"
#include "game/camp_war/country_buy_tip.h"
#include "game/camp_war/country_map.h"
#include "game/camp_war/one_country_pk.h"
#include "game/home/title_ui.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/books_journey.h"
#include "support/scene_texts.h"
#include "support/test_access.h"

namespace {

using C = CommandConfig;
constexpr int32_t POTION = 10030001;

class WarBooks : public BooksJourney {
  protected:
    sandbox::PlayerState& veteran() { return server().account("veteran").player; }
    static CountryMap& map() { return CountryMap::getInstance(); }
    static countryBuyTip& board() { return countryBuyTip::getInstance(); }
    // The board of a city of the war map, opened by a tap on its picture.
    void openCity(size_t slot) {
        waitMs(400);
        const auto& pos = CountryMap::SLOT_POS[slot];
        tapAt(pos[0] + 36, pos[1] + 36);
        untilSent(C::TYPE_WAR, C::BUY_ITEM_SHOP);
        until([] { return board().initLoadFinished; }, "the city board");
        waitMs(400);
    }
    void buy(int pieces) {
        for (int i = 1; i < pieces; ++i) tapNode(*TestAccess::plusButton(board()), "plus");
        ASSERT_EQ(TestAccess::count(board()), pieces);
        tapNode(*TestAccess::buyButton(board()), "buy");
        untilSent(C::TYPE_WAR, C::BUY_ITEM);
    }
    // The camp coins the map shows are the books'.
    void expectMapHoldsBooks(const std::string& after) {
        until([&] { return TestAccess::moneyText(map())->text() == std::to_string(veteran().cityMoney); },
              "the map's camp coins after " + after);
    }
};

TEST_F(WarBooks, GoodsArePaidInCampCoinsAndPackedOneTheyCannotPayIsRefusedAndAMoveCostsItsCoin) {
    enterAsVeteran();
    const display::Node* button = TitleUI::getInstance().button(TitleUI::Button::CampWar);
    if (!button) stop("the camp war button does not exist");
    tapNode(*button, "the camp war button");
    EXPECT_EQ(sandbox::FieldReader(untilSent(C::TYPE_WAR, C::WAR_SELECT).fields).i8(), 1)
        << "the login told the veteran's camp";
    until([] { return map().initLoadFinished; }, "the war map");
    expectMapHoldsBooks("opening the map");
    EXPECT_EQ(veteran().cityMoney, 80);

    // Three potions of the own camp's first city: 60 camp coins.
    const int32_t potions = booksCount(POTION);
    openCity(0);
    buy(3);
    until([] { return board().initState == BasePopBoard::NO_INIT; }, "the board closed");
    EXPECT_EQ(veteran().cityMoney, 20);
    EXPECT_EQ(booksCount(POTION), potions + 3);
    until([&] { return packCount(POTION) == potions + 3; }, "the potions in the pack");
    expectMapHoldsBooks("the purchase");
    expectBarHoldsBooks("the purchase");

    // Two more would cost 40 of the 20 left.
    openCity(0);
    EXPECT_TRUE(shows("今日可购买2/5个"));
    buy(2);
    until([this] { return shows("城战徽章不足"); }, "the refusal");
    waitMs(300);
    shot("camp_war_books_refused");
    EXPECT_EQ(veteran().cityMoney, 20);
    EXPECT_EQ(booksCount(POTION), potions + 3);
    EXPECT_EQ(packCount(POTION), potions + 3);
    EXPECT_EQ(server().war.members["veteran"].bought, 3);
    tapText("确定");
    until([this] { return !shows("城战徽章不足"); }, "the refusal closed");
    tapOutsideBoards();
    until([] { return board().initState == BasePopBoard::NO_INIT; }, "the board closed");

    // The neutral centre: going there costs one camp coin, paid once the move is confirmed.
    openCity(3);
    ASSERT_TRUE(TestAccess::goShown(board()));
    EXPECT_NE(
        textUnderMatching(stage(), [](const std::string& t) { return t.starts_with("前往 ") && t.ends_with(" 1"); }),
        "")
        << "the verb first, then the coin and what going costs";
    tapNode(*TestAccess::goButton(board()), "go");
    untilSent(C::TYPE_WAR, C::WAR_ENTER_SELECT);
    until([this] { return shows("是否前往该城池？"); }, "the move question");
    EXPECT_EQ(veteran().cityMoney, 20) << "nothing is paid before the move is confirmed";
    waitMs(400);
    tapText("确定");
    untilSent(C::TYPE_WAR, C::CITY_INFO);
    OneCountryPK& city = OneCountryPK::getInstance();
    until([&] { return city.initLoadFinished; }, "the city screen");
    EXPECT_EQ(server().war.members["veteran"].city, 4);
    EXPECT_EQ(veteran().cityMoney, 19);
    expectBarHoldsBooks("the move");
    waitMs(300);
    shot("camp_war_books_city");
    // The close button stands clear of the top bar's counters, on a wide screen too.
    ASSERT_TRUE(TestAccess::closeButton(city));
    const display::Rect close = TestAccess::closeButton(city)->boundsIn(nullptr);
    for (TitleUI::Button counter : {TitleUI::Button::Money, TitleUI::Button::Gold, TitleUI::Button::Life}) {
        const display::Node* node = TitleUI::getInstance().button(counter);
        if (!node || !node->onStageAndVisible()) continue;
        const display::Rect r = node->boundsIn(nullptr);
        EXPECT_TRUE(r.intersection(close).empty()) << "the close button lies under a counter of the top bar";
    }
    EXPECT_LE(close.right(), stage().stageWidth() + 0.5) << "the close button is on screen";
    EXPECT_EQ(TitleUI::getInstance().data.cityMoney.value_or(-1), 19) << "the player record holds the camp coins";

    // Two points spent, the first 25 minutes ago: one has come back, and the next is 15 minutes off.
    sandbox::WarMember& me = server().war.members["veteran"];
    me.points = me.maxPoints - 2;
    me.regainFrom = server().now() - 25 * 60;
    waitMs(300);
    tapNode(*TestAccess::mapButton(city), "the map button");
    untilSent(C::TYPE_WAR, C::WAR_VIEW);
    until([] { return map().initLoadFinished; }, "the war map again");
    const std::string points = std::to_string(me.maxPoints - 1) + "/" + std::to_string(me.maxPoints);
    EXPECT_EQ(me.points, me.maxPoints - 1);
    EXPECT_TRUE(shows(points)) << "the map shows the point that came back";
    // The taps' frames may take a second off.
    EXPECT_TRUE(shows("15:00后恢复1点") || shows("14:59后恢复1点")) << "and when the next comes";
    waitMs(300);
    shot("camp_war_books_points_regained");
}

}  // namespace
