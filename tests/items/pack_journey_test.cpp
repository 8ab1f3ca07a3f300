// The item and hero pack screens against the sandbox: a sale with the held plus, a gift pack's rewards list, the
// detail boards of each kind and the hero pack's side panel.
#include <algorithm>

#include <gtest/gtest.h>

#include "display/stage.h"
#include "framework/config/app_config.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "game/home/home_view.h"
#include "game/items/item_small_tip.h"
#include "game/items/item_tip.h"
#include "game/items/pack_tip.h"
#include "game/items/pet_pack_ui_view.h"
#include "game/items/reward_tip.h"
#include "game/items/shows_tip.h"
#include "items/items_journey.h"
#include "sandbox/modules.h"
#include "support/scene_texts.h"
#include "support/test_access.h"

namespace {

class PackJourney : public ItemsJourney {
  protected:
    PackUIView& pack = PackUIView::getInstance();
    PackTip& panel = PackTip::getInstance();
    // By the top bar's menu entry "物资", as the player opens it.
    void openPack() {
        tapMenuEntry(TitleUI::Button::Items, "the items entry");
        until([this] { return pack.initLoadFinished; }, "the item pack");
        EXPECT_EQ(pack.preView, &HomeView::getInstance());
    }
    // Home, where the login leaves the player, and there an entry of the top bar's menu.
    void tapMenuEntry(TitleUI::Button entry, const std::string& what) {
        NavigateManager::getInstance().setCurrentView(&HomeView::getInstance());
        until([] { return HomeView::getInstance().initLoadFinished; }, "the home screen");
        // The menu stands behind its toggle until that opens it.
        waitMs(1100);
        if (!TitleUI::getInstance().button(entry)->visible()) {
            tapBarButton(TitleUI::Button::Toggle, "the menu toggle");
            waitMs(1100);
        }
        tapBarButton(entry, what);
    }
    // Taps the close button of the detail board on top, after the 300 ms in which it takes no closing.
    void closeBoard(const std::function<bool()>& closed, const std::string& what) {
        waitMs(300);
        tapPicture("ui/game/icons/icon458.png");
        until(closed, what + " closes");
    }
    void untilPanel() {
        until([this] { return panel.initLoadFinished && panel.data.item; }, "the side panel");
    }
};

TEST_F(PackJourney, SellingPartOfAStackWithTheHeldPlusRebuildsTheGrid) {
    enterAs("veteran");
    openPack();
    EXPECT_EQ(pack.curTabIndex, PackUIView::TYPE_DJ);
    // The veteran's props and badges, in the store's order; the hero card stands in neither tab.
    EXPECT_EQ(TestAccess::cellIDs(pack).size(), pack.tabItems(PackUIView::TYPE_DJ).size());
    for (int32_t id : TestAccess::cellIDs(pack)) EXPECT_NE(id, 10010005);
    EXPECT_FALSE(TestAccess::selectionShownAt(pack, 10050001));
    tapPicture("215.png");  // the serum's cell
    untilPanel();
    EXPECT_EQ(panel.data.item->gameID, 10050001);
    EXPECT_TRUE(TestAccess::selectionShownAt(pack, 10050001)) << "the stack whose panel is open is marked";
    EXPECT_TRUE(shows("拥有 40"));
    EXPECT_TRUE(shows("出售"));
    tapText("出售");
    EXPECT_TRUE(panel.isSell);
    EXPECT_TRUE(TestAccess::backBtnShown(pack));
    EXPECT_TRUE(shows("出售数量"));
    waitMs(300);  // the side strip with the back button slides in from the left edge
    shot("items_pack_sale");
    // Held for 500 ms, then one more every frame, up to the stack.
    ASSERT_NE(TestAccess::plusButton(panel), nullptr);
    const display::Rect plus = TestAccess::plusButton(panel)->boundsIn(nullptr);
    const display::Point finger{plus.x + plus.width / 2, plus.y + plus.height / 2};
    stage().touch(display::TouchPhase::Began, finger);
    waitMs(499);
    EXPECT_EQ(TestAccess::saleCount(panel), 2);
    waitMs(200);
    EXPECT_GT(TestAccess::saleCount(panel), 2);
    stage().touch(display::TouchPhase::Ended, finger);
    const int32_t count = TestAccess::saleCount(panel);
    frames(3);
    EXPECT_EQ(TestAccess::saleCount(panel), count) << "the release stops it";
    tapText("出售");
    const sandbox::Request& sale = untilSent(CommandConfig::TYPE_PACK, CommandConfig::CMD_SELL_ITEM);
    EXPECT_EQ(ints(sale), (std::vector<int32_t>{10050001, count}));
    waitMs(1100);
    until([this] { return !TestAccess::tabLoading(pack); }, "the rebuild");
    EXPECT_EQ(pack.findGoods(10050001)->counts, 40 - count);
    // Paid at the table's price, and the bar holds the sandbox's coins.
    const sandbox::PlayerState& books = server().account("veteran").player;
    EXPECT_EQ(books.money, 56800 + 5 * count);
    EXPECT_EQ(TitleUI::getInstance().data.money, books.money);
    EXPECT_TRUE(TestAccess::backBtnShown(pack)) << "it stays after a sale and leads back";
}

TEST_F(PackJourney, AGiftPackShowsItsRewardsAndTheCellsOpenByTheirStack) {
    enterAs("veteran");
    openPack();
    const int32_t potions = pack.findCodeCount(10020001);
    tapPicture("201.png");  // the beginner's gift pack
    untilPanel();
    tapText("使用");
    const sandbox::Request& use = untilSent(CommandConfig::TYPE_PACK, CommandConfig::CMD_PACKAGE_USE);
    EXPECT_EQ(ints(use), (std::vector<int32_t>{11030001, 1}));
    ShowsTip& rewards = ShowsTip::getInstance();
    until([&] { return rewards.guideOK(); }, "the rewards list");
    EXPECT_TRUE(shows("经验药水"));
    EXPECT_TRUE(shows("数量  5"));
    EXPECT_TRUE(shows("铁剑"));
    EXPECT_TRUE(shows("体力药水"));
    // What the list shows is in the pack, as the sandbox's books hold it.
    EXPECT_EQ(pack.findCodeCount(10020001), potions + 5);
    EXPECT_EQ(pack.findCodeCount(11030001), 1);
    EXPECT_EQ(sandbox::stackCount(server().account("veteran").player, 10020001), potions + 5);
    shot("items_rewards_list");
    tapText("确定");
    EXPECT_TRUE(rewards.isOpen()) << "refused in the first 300 ms";
    waitMs(300);
    tapText("确定");
    until([&] { return rewards.initState == ShowsTip::NO_INIT; }, "the list closes");
    // The use came in the panel's first 300 ms, which take no closing: the panel stays, and after the rebuild it
    // counts what the pack holds now.
    ASSERT_NE(panel.initState, PackTip::NO_INIT);
    waitMs(1100);
    until([this] { return !TestAccess::tabLoading(pack); }, "the rebuild");
    EXPECT_TRUE(shows("拥有 1"));
    EXPECT_FALSE(shows("拥有 2"));
    // A stack that is gone opens nothing, whatever the cells hold.
    const size_t before = TestAccess::cellIDs(pack).size();
    pack.tapCell(99999999);  // no cell shows a stack that is gone, so only the handler can be given one
    EXPECT_EQ(TestAccess::cellIDs(pack).size(), before);
}

// The last of a stack used in the panel's first 300 ms, which take no closing: the panel outlives its stack until
// the grid's rebuild closes it.
TEST_F(PackJourney, APanelWhoseStackIsUsedUpClosesAtTheRebuild) {
    enterAs("veteran", [](sandbox::PlayerState& p) {
        for (sandbox::ItemState& item : p.items) {
            if (item.code == 11030001) item.counts = 1;
        }
    });
    openPack();
    tapPicture("201.png");
    untilPanel();
    tapText("使用");
    untilSent(CommandConfig::TYPE_PACK, CommandConfig::CMD_PACKAGE_USE);
    ShowsTip& rewards = ShowsTip::getInstance();
    until([&] { return rewards.guideOK(); }, "the rewards list");
    waitMs(300);
    tapText("确定");
    until([&] { return rewards.initState == ShowsTip::NO_INIT; }, "the list closes");
    ASSERT_NE(panel.initState, PackTip::NO_INIT);
    EXPECT_EQ(pack.findGoods(11030001), nullptr);
    waitMs(1100);
    until([this] { return !TestAccess::tabLoading(pack); }, "the rebuild");
    until([this] { return panel.initState == PackTip::NO_INIT; }, "the panel closes with its stack");
    EXPECT_FALSE(shows("拥有 1"));
    EXPECT_FALSE(TestAccess::selectionShownAt(pack, 11030001));
}

TEST_F(PackJourney, EachKindOfCodeOpensItsOwnDetail) {
    enterAs("veteran");
    DataConfig::getEquipByCode(10010005);
    until([] { return RewardTip::getInstance().initLoadFinished; }, "the hero card's preview");
    EXPECT_TRUE(shows("最大生命值 "));
    {
        // The board's ribbon leaves the top bar's diamond count readable.
        display::Node* diamonds = nullptr;
        forEachShown(*Scene::getInstance().displayStage, [&](display::Node& n) {
            if (!diamonds && textOf(n) == "1280") diamonds = &n;
        });
        ASSERT_NE(diamonds, nullptr) << "the veteran's diamonds on the top bar";
        EXPECT_GE(RewardTip::getInstance().boundsIn(nullptr).y, diamonds->boundsIn(nullptr).bottom())
            << "the hero card stands below the top bar";
    }
    shot("items_hero_card");
    closeBoard([] { return RewardTip::getInstance().initState == BasePopBoard::NO_INIT; }, "the preview");
    DataConfig::getEquipByCode(10030001);
    until([] { return ItemSmallTip::getInstance().initLoadFinished; }, "the prop's board");
    EXPECT_TRUE(shows("体力药水"));
    EXPECT_NEAR(roomBelowParts(ItemSmallTip::getInstance()), kit::FIT_MARGIN, 1) << "the board ends under its text";
    shot("items_prop");
    closeBoard([] { return ItemSmallTip::getInstance().initState == BasePopBoard::NO_INIT; }, "the prop's board");
    DataConfig::getEquipByCode(20030002);
    until([] { return ItemTip::getInstance().initLoadFinished; }, "the equipment board");
    EXPECT_TRUE(shows("物品属性"));
    EXPECT_TRUE(shows("战甲"));
    EXPECT_NEAR(roomBelowParts(ItemTip::getInstance()), kit::FIT_MARGIN, 1) << "the board ends under its lines";
    shot("items_equipment");
    closeBoard([] { return ItemTip::getInstance().initState == BasePopBoard::NO_INIT; }, "the equipment board");
    DataConfig::getEquipByCode(11030001);
    frames(2);
    EXPECT_FALSE(ItemTip::getInstance().initState) << "a gift pack's board is the shop's";
}

TEST_F(PackJourney, TheHeroPackOpensThePanelOnAHeroAndFiltersByCareer) {
    // Six and five stars: the widest rows a cell holds.
    enterAs("veteran", [](sandbox::PlayerState& player) {
        player.heroes.at(0).stars = 6;
        player.heroes.at(1).stars = 5;
    });
    PetPackUIView& heroes = PetPackUIView::getInstance();
    tapMenuEntry(TitleUI::Button::Heroes, "the heroes entry");
    until([&] { return heroes.guideFinOk(); }, "the hero pack");
    EXPECT_EQ(TestAccess::shown(heroes).size(), 5u);
    ASSERT_TRUE(TestAccess::heroCell(heroes, 0));
    // The list lies between its two strips: no strip crosses a hero's cell.
    std::vector<display::Rect> strips;
    forEachShown(*Engine::getInstance().root(), [&](display::Node& node) {
        if (pictureFileOf(node).ends_with("icon10_pack.png")) strips.push_back(node.boundsIn(nullptr));
    });
    ASSERT_EQ(strips.size(), 2u);
    for (size_t i = 0; i < TestAccess::shown(heroes).size(); ++i) {
        ASSERT_TRUE(TestAccess::heroCell(heroes, i));
        const display::Rect cell = TestAccess::heroCell(heroes, i)->boundsIn(nullptr);
        for (const display::Rect& strip : strips)
            EXPECT_FALSE(strip.y < cell.bottom() && cell.y < strip.bottom()) << "a strip crosses hero cell " << i;
    }
    // The line-up mark sits in the icon's lower left corner, below the hero's picture (the middle 74% of the
    // icon); the stars stand under the icon, inside its column.
    int marks = 0, stars = 0;
    forEachShown(*Engine::getInstance().root(), [&](display::Node& node) {
        const std::string file = pictureFileOf(node);
        const bool mark = file.ends_with("icon46.png");
        if (!mark && !file.ends_with("icon14_pack.png") && !file.ends_with("icon9_pack.png")) return;
        const display::Rect part = node.boundsIn(nullptr);
        for (size_t i = 0; i < TestAccess::shown(heroes).size(); ++i) {
            const display::Rect cell = TestAccess::heroCell(heroes, i)->boundsIn(nullptr);
            if (part.right() <= cell.x || part.x >= cell.right()) continue;
            if (part.y >= cell.bottom() + 20 || part.bottom() <= cell.y) continue;
            if (mark) {
                ++marks;
                const double pictureBottom = cell.y + cell.height * 0.87;
                EXPECT_GE(part.y, pictureBottom - part.height / 2) << "the line-up mark of cell " << i;
                EXPECT_LE(part.bottom(), cell.bottom() + 0.5) << "the line-up mark of cell " << i;
                EXPECT_NEAR(part.x, cell.x, 0.5) << "the line-up mark of cell " << i;
            } else {
                ++stars;
                EXPECT_GE(part.y, cell.bottom()) << "a star of cell " << i << " over its picture";
                EXPECT_GE(part.x, cell.x) << "a star of cell " << i << " left of its icon";
                EXPECT_LE(part.right(), cell.right()) << "a star of cell " << i << " past its icon";
            }
        }
    });
    EXPECT_EQ(marks, 4);
    int starsWanted = 0;
    for (const Ref<HeroRecord>& hero : TestAccess::shown(heroes)) starsWanted += std::min(hero->starUP, 5);
    EXPECT_EQ(stars, starsWanted);
    EXPECT_FALSE(TestAccess::selectionShownAt(heroes, TestAccess::shown(heroes).at(0)->gameID));
    tapNode(*TestAccess::heroCell(heroes, 0), "the first hero's cell");
    until([this] { return panel.initLoadFinished && panel.data.hero; }, "the hero's panel");
    EXPECT_TRUE(shows("英雄属性"));
    EXPECT_TRUE(shows("详情"));
    EXPECT_TRUE(shows("队伍中"));
    EXPECT_TRUE(TestAccess::selectionShownAt(heroes, TestAccess::shown(heroes).at(0)->gameID))
        << "the tapped hero wears no ring";
    // The heading stands clear of the power line above it and of the plate behind the first skill's name below.
    GTextField *heading = nullptr, *power = nullptr, *skillName = nullptr;
    const std::string firstSkill = panel.data.hero->skill.at(0).name;
    forEachShown(panel, [&](display::Node& node) {
        auto* field = dynamic_cast<GTextField*>(&node);
        if (!field) return;
        if (field->text() == "英雄属性") heading = field;
        if (field->text().starts_with("战力 ")) power = field;
        if (field->text() == firstSkill) skillName = field;
    });
    ASSERT_TRUE(heading && power && skillName);
    const display::Rect head = heading->boundsIn(nullptr), name = skillName->boundsIn(nullptr);
    EXPECT_GE(head.y, power->boundsIn(nullptr).y + power->textHeight()) << "the heading touches the power line";
    // The first hero's five stars (of six) stand under its icon, clear of the heading.
    int panelStars = 0;
    forEachShown(panel, [&](display::Node& node) {
        const std::string file = pictureFileOf(node);
        if (!file.ends_with("icon4_petTip.png") && !file.ends_with("icon9_petTip.png")) return;
        ++panelStars;
        EXPECT_TRUE(node.boundsIn(nullptr).intersection(head).empty()) << "a star over the heading";
    });
    EXPECT_EQ(panelStars, 5);
    // The innermost wide picture behind the name: the panel's own background lies behind it too.
    double plateTop = -1;
    forEachShown(panel, [&](display::Node& node) {
        const display::Rect r = node.boundsIn(nullptr);
        if (dynamic_cast<GBitmap*>(&node) && r.width > 250 && r.y < name.y && r.bottom() >= name.bottom())
            plateTop = std::max(plateTop, r.y);
    });
    ASSERT_GT(plateTop, 0) << "no plate behind the first skill";
    EXPECT_GE(plateTop, head.y + heading->textHeight() + 2) << "the heading touches the skills' plate";
    waitMs(250);  // the sacrifice strip slides in
    shot("items_hero_pack");
    ASSERT_TRUE(TestAccess::tabButton(heroes, 3));
    tapNode(*TestAccess::tabButton(heroes, 3), "the fourth tab");
    ASSERT_EQ(heroes.curTabIndex, 3);
    for (const Ref<HeroRecord>& hero : TestAccess::shown(heroes)) EXPECT_EQ(hero->career, 1);
    tapPicture("ui/game/icons/icon30.png");
    frames(30);
    EXPECT_FALSE(heroes.initState);
}

TEST_F(PackJourney, TheTabSetBeforeOpeningIsTheOneTheHeroPackOpensOn) {
    enterAs("veteran");
    PetPackUIView& heroes = PetPackUIView::getInstance();
    heroes.openPackType(1);
    tapMenuEntry(TitleUI::Button::Heroes, "the heroes entry");
    until([&] { return heroes.guideFinOk(); }, "the hero pack");
    EXPECT_EQ(heroes.curTabIndex, 1);
    const std::vector<Ref<HeroRecord>>& shown = TestAccess::shown(heroes);
    ASSERT_FALSE(shown.empty()) << "the veteran has a hero of the first career tab";
    EXPECT_LT(shown.size(), heroes.tabHeroes(PetPackUIView::TYPE_QB).size());
    for (const Ref<HeroRecord>& hero : shown) EXPECT_EQ(hero->career, PetPackUIView::tabCareer(1));
}

TEST_F(PackJourney, ASecondRewardMessageWhileTheListLoadsJoinsIt) {
    enterAs("veteran");
    auto rewards = [](int32_t diamonds) { return sandbox::FieldWriter().i32(1).i32(2).i32(diamonds); };
    // Both arrive before the list's pictures have loaded.
    server().pushToAll(sandbox::wire::PACK, CommandConfig::CMD_MUCH_AWARD_INFO, rewards(300));
    server().pushToAll(sandbox::wire::PACK, CommandConfig::CMD_MUCH_AWARD_INFO, rewards(50));
    ShowsTip& list = ShowsTip::getInstance();
    until([&] { return list.guideOK(); }, "the rewards list");
    ASSERT_EQ(list.DataInfo.AllData.size(), 2u);
    EXPECT_TRUE(shows("钻石 300"));
    EXPECT_TRUE(shows("钻石 50"));
    // One that comes while the list stands joins its rows too.
    server().pushToAll(sandbox::wire::PACK, CommandConfig::CMD_MUCH_AWARD_INFO, rewards(7));
    frames(2);
    EXPECT_EQ(list.DataInfo.AllData.size(), 3u);
    EXPECT_TRUE(shows("钻石 7"));
    EXPECT_TRUE(shows("钻石 300"));
}

// Both packs' left strips stand against the screen's left edge, on a wide screen too.
TEST_F(PackJourney, TheLeftStripsStandAtTheScreensLeftEdge) {
    enterAs("veteran");
    auto leftOf = [this](const std::string& file) {
        double x = -1000;
        forEachShown(stage(), [&](display::Node& node) {
            if (pictureFileOf(node).ends_with(file)) x = node.boundsIn(nullptr).x;
        });
        return x;
    };
    openPack();
    waitMs(400);
    EXPECT_NEAR(leftOf("icon11_pack.png"), toStage(AppConfig::App_LEFT + 15, 0).x, 1) << "the combination button";
    EXPECT_EQ(countPlatesOnTheirIcons(stage()), pack.tabItems(PackUIView::TYPE_DJ).size());
    shot("items_pack_strip");
    tapPicture("ui/game/icons/icon30.png");
    until([] { return HomeView::getInstance().initLoadFinished; }, "home again");
    tapMenuEntry(TitleUI::Button::Heroes, "the heroes entry");
    until([] { return PetPackUIView::getInstance().guideFinOk(); }, "the hero pack");
    waitMs(400);
    const display::Node* sacrifice = TestAccess::sacrificeButton(PetPackUIView::getInstance()).get();
    ASSERT_TRUE(sacrifice);
    EXPECT_NEAR(sacrifice->boundsIn(nullptr).x, toStage(AppConfig::App_LEFT + 10, 0).x, 1) << "the sacrifice button";
}

}  // namespace
