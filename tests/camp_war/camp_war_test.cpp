// The camp war's readers, the camp choice board and the join and map replies over a real connection.
#include <gtest/gtest.h>

#include "framework/net/app_base.h"
#include "framework/net/command_config.h"
#include "framework/net/socket_manager.h"
#include "framework/screens/navigate_manager.h"
#include "framework/widgets/g_simple_button.h"
#include "game/camp_war/country_fight_handler.h"
#include "game/camp_war/country_map.h"
#include "game/camp_war/country_messages.h"
#include "game/camp_war/country_pojo.h"
#include "game/camp_war/country_sel.h"
#include "game/camp_war/get_reward_tip.h"
#include "game/data/data_config.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_counts_manager.h"
#include "game/fight/screen/fight_view.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/login/pre_load_ui.h"
#include "home/home_journey.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/fight_field.h"
#include "support/journey.h"
#include "support/layout_checks.h"
#include "support/test_access.h"

namespace {

TEST(CampWarMessages, AnEmptyJoinEntryCarriesNoCountAndTheOthersKeepTheStreamInStep) {
    GBytesArray out;
    out.writeByte(2);
    out.writeInt(5000);
    out.writeInt(50);
    out.writeByte(4);
    out.writeInt(0);
    for (int32_t code : {10030001, 99999999, 10020001}) {
        out.writeInt(code);
        out.writeInt(3);
    }
    out.setPosition(0);
    const JoinReward reward = readJoinReward(out);
    ASSERT_EQ(reward.reward.size(), 4u);
    EXPECT_EQ(reward.reward[0].name, 0);
    EXPECT_EQ(reward.reward[2].id, 99999999);
    EXPECT_EQ(reward.reward[3].name, 3);
    EXPECT_EQ(out.bytesAvailable(), 0u);
}

TEST(CampWarRules, TheFirstCampIsPreselectedAboveFifty) {
    EXPECT_EQ(CountrySel::preselected(51), 0);
    EXPECT_EQ(CountrySel::preselected(99), 0);
    EXPECT_EQ(CountrySel::preselected(50), 1);
    EXPECT_EQ(CountrySel::preselected(0), 1);
}

class CampWar : public Journey {
  protected:
    void connect() {
        start({.firstScreen = [this] { SocketManager::getInstance().initSocket("127.0.0.1", server().gamePort()); }});
        until([] { return SocketManager::getInstance().isNetConnected(); }, "connected to the sandbox");
        AppBase::getInstance().init();
        server().http().bulletinShown = false;
        PreLoadUI::getInstance().addAllData();
        until([] { return DataConfig::getCountryFDataById(1) != nullptr; }, "the data tables");
        // The board's panel is drawn from the shared library, as the preload leaves it.
        loadLibraryAsPreloaded();
    }
};

// The map's journeys log in, so the map stands under the top bar as a player sees it.
class CampWarMap : public HomeJourney {};

TEST_F(CampWar, JoiningTheSecondCampStoresItAndGreetsWithTheReward) {
    connect();
    CountrySel& board = CountrySel::getInstance();
    board.init();
    until([&] { return board.initLoadFinished; }, "the camp choice");
    EXPECT_TRUE(shows("选择阵容"));
    board.choose(1);
    board.choose(1);
    EXPECT_EQ(board.chosenCamp(), 2) << "tapping the selected camp keeps it";
    waitMs(400);  // a board that has just shown refuses to close for 300 ms
    board.join();
    const sandbox::Request& join = untilSent(CommandConfig::TYPE_WAR, CommandConfig::WAR_SELECT);
    sandbox::FieldReader in(join.fields);
    EXPECT_EQ(in.i8(), 2);
    until([] { return TitleUI::getInstance().data.countryType == 2; }, "the join reply");
    GetRewardTip& reward = GetRewardTip::getInstance();
    ASSERT_TRUE(reward.data);
    EXPECT_EQ(reward.data->reward.size(), 3u);
    EXPECT_EQ(reward.items.size(), 2u) << "the empty entry adds no picture";
}

// A member of the second camp taps the bar's camp war button on home and is answered with the map: one city record per
// city, named from the table, under the top bar's resource bar.
TEST_F(CampWarMap, AMemberOpensTheMapFromTheBarsCampWarButton) {
    loginAs("veteran", [this](sandbox::PlayerState&) { server().war.camps["veteran"] = 2; });
    tapButton(TitleUI::Button::CampWar, "the camp war button");
    const sandbox::Request& ask = untilSent(CommandConfig::TYPE_WAR, CommandConfig::WAR_SELECT);
    EXPECT_EQ(sandbox::FieldReader(ask.fields).i8(), 2) << "a member asks with the camp";
    CountryMap& map = CountryMap::getInstance();
    until([&] { return NavigateManager::getInstance().getCurrentView() == &map; }, "the war map");
    ASSERT_EQ(map.countryPojos.size(), 12u);
    EXPECT_EQ(map.countryPojos[0]->city_name, "北港");
    EXPECT_EQ(map.countryPojos[4]->cur_country, 2);
    EXPECT_EQ(map.data.country, 2);
    EXPECT_EQ(map.preView, &HomeView::getInstance());
    until([&] { return map.initLoadFinished; }, "the war map built");
    EXPECT_EQ(TestAccess::shownType(bar()), TitleUI::SHOW_TYPE4);
    EXPECT_TRUE(bar().button(TitleUI::Button::Gold)->onStageAndVisible()) << "the resource bar over the map";
    EXPECT_TRUE(shows("阵营: 变异者联盟"));
    EXPECT_TRUE(shows("随机前往")) << "no current city";
    EXPECT_TRUE(shows("北港"));
    EXPECT_FALSE(TestAccess::regainLine(map)->visible()) << "all points held";
    // Each city's name plate lies on the map inside its rim (the slate panel's two lines, 4.5 points of the
    // picture at the map's scale) and clear of every other city's picture.
    const auto& cities = TestAccess::cityPictures(map);
    const auto& plates = TestAccess::cityPlates(map);
    ASSERT_EQ(plates.size(), cities.size());
    // A column's cities stand with room between a plate and the next city under it, and the last plate clear of
    // the map's rim.
    const display::Rect onMap = TestAccess::mapPicture(map)->boundsIn(nullptr);
    const double room = 10 * stage().height() / 640.0;
    for (size_t i = 0; i < plates.size(); ++i) {
        const display::Rect plate = plates[i]->boundsIn(nullptr);
        EXPECT_LE(plate.bottom(), onMap.bottom() - room) << map.countryPojos[i]->city_name << " on the map's rim";
        for (size_t j = 0; j < cities.size(); ++j) {
            if (j == i) continue;
            EXPECT_TRUE(layout::apart(*plates[i], *cities[j], map.countryPojos[i]->city_name + " and a city"));
            const display::Rect below = cities[j]->boundsIn(nullptr);
            if (CountryMap::SLOT_POS[j][0] == CountryMap::SLOT_POS[i][0] && below.y > plate.y) {
                EXPECT_GE(below.y - plate.bottom(), room) << map.countryPojos[i]->city_name << " and the city under it";
            }
        }
    }
    // Every name keeps a margin of its plate at both ends, the camps' longer names included.
    std::vector<const display::Node*> namePlates;
    for (const Ref<GBitmap>& plate : plates) namePlates.push_back(plate.get());
    forEachShown(*map.container, [&](display::Node& node) {
        if (pictureFileOf(node).ends_with("icon1_CountryMap.png") && std::ranges::count(namePlates, &node) == 0) {
            namePlates.push_back(&node);
        }
    });
    int names = 0;
    forEachShown(*map.container, [&](display::Node& node) {
        auto* name = dynamic_cast<GTextField*>(&node);
        if (!name || name->text().empty()) return;
        const display::Rect n = node.boundsIn(nullptr);
        for (const display::Node* plate : namePlates) {
            const display::Rect p = plate->boundsIn(nullptr);
            const double mid = n.y + n.height / 2;
            if (mid < p.y || mid > p.bottom() || n.x + name->textWidth() / 2 < p.x ||
                n.x + name->textWidth() / 2 > p.right()) {
                continue;
            }
            ++names;
            EXPECT_GE(n.x - p.x, 6) << name->text() << " at its plate's left end";
            EXPECT_GE(p.right() - (n.x + name->textWidth()), 6) << name->text() << " at its plate's right end";
        }
    });
    EXPECT_EQ(names, 14) << "twelve cities and two camps on their plates";
    // Every city's name reads well on its plate, a neutral one's dark red included (3.5:1 on the black one).
    for (const Ref<CountryPojo>& city : map.countryPojos) {
        EXPECT_GE(contrastOf(city->city_name), 4.5) << city->city_name << " of owner " << city->cur_country;
    }
    // Nothing of the screen lies across the map's edge: the camp's figures, their card and the bases' plates are
    // wholly on the map or wholly off it.
    forEachShown(*map.container, [&](display::Node& part) {
        if (&part == TestAccess::mapPicture(map) || &part == map.container.get()) return;
        const std::string text = textOf(part);
        EXPECT_TRUE(
            layout::coveredOrClear(part, *TestAccess::mapPicture(map), text.empty() ? pictureFileOf(part) : text));
    });
    shot("war_map");
}

TEST_F(CampWarMap, TheWarMapCountsItsSecondsByFramesAndDropsTheHours) {
    loginAs("veteran");
    // Camp 1 standing in city 2, a rest of one hour and 100 seconds, 3 of 5 points and no regain under way.
    sandbox::FieldWriter w;
    w.i8(1).i32(2).i32(3700).i32(3).i32(5).i32(0).i32(77);
    w.i8(12);
    for (int32_t city = 1; city <= 12; ++city) w.i32(city).i8(city == 1 || city == 6 ? 1 : (city == 12 ? 2 : 0));
    server().pushToAll(sandbox::wire::WAR, sandbox::wire::WAR_VIEW, w);
    CountryMap& map = CountryMap::getInstance();
    until([&] { return map.initLoadFinished; }, "the war map built");
    EXPECT_EQ(CountryMap::cityPicture(0, 1), "ui/game/icons/icon3_CountryMap.png");
    EXPECT_EQ(CountryMap::cityPicture(5, 1), "ui/game/icons/icon2_CountryMap.png");
    EXPECT_EQ(CountryMap::cityPicture(0, 2), "ui/game/icons/icon5_CountryMap.png");
    EXPECT_EQ(CountryMap::cityPicture(11, 2), "ui/game/icons/icon6_CountryMap.png");
    EXPECT_TRUE(shows("返回城市"));
    EXPECT_TRUE(shows("01:40")) << "the whole hour is dropped";
    EXPECT_TRUE(shows("3/5"));
    EXPECT_TRUE(shows("77"));
    EXPECT_FALSE(TestAccess::regainLine(map)->visible());
    frame();
    EXPECT_EQ(TestAccess::timeS(map), CountryMap::TIMEVALUE) << "points are missing: the regain restarts";
    frames(61);
    EXPECT_TRUE(TestAccess::regainLine(map)->visible());
    EXPECT_EQ(TestAccess::regainLine(map)->text(), "19:59后恢复1点");
    EXPECT_EQ(TestAccess::restValue(map)->text(), "01:39") << "a second every 61 frames";
    shot("war_map_countdown");
    map.updateM(90);
    EXPECT_EQ(TestAccess::moneyText(map)->text(), "90");

    tapNode(*TestAccess::goButton(map), "the go button");
    const sandbox::Request& back = untilSent(CommandConfig::TYPE_WAR, CommandConfig::WAR_SELECT);
    EXPECT_EQ(sandbox::FieldReader(back.fields).i8(), 1) << "back to the own city asks with the camp";
}

TEST_F(CampWar, AWarFightSetUpIsTheArenasWithTheCampWarKindAndBand) {
    connect();
    NavigateManager::getInstance().setCurrentView(&HomeView::getInstance());
    sandbox::HeroState enemy;
    enemy.code = 7;
    enemy.level = 5;
    enemy.resID = 102;
    enemy.iconID = 102;
    enemy.isInTeam = 0;  // the defender's place in its line-up: a hero out of the line-up has none to stand on
    auto setUp = [&] {
        sandbox::FieldWriter w;
        w.i32(1).i32(90).i32(1).i32(100).i8(0);
        sandbox::writeLineUpFighters(w, server(), sandbox::veteranPlayer());
        w.i8(0).i8(2).i32(0);
        sandbox::writeFighter(w, sandbox::heroOf(server(), enemy));
        server().pushToAll(sandbox::wire::WAR, 6, w);
    };
    setUp();
    FightView& fight = FightView::getInstance();
    until([&] { return fight.initLoadFinished; }, "the fight screen", 600);
    EXPECT_EQ(fight.isDuplicate, FightConfig::PVP);
    EXPECT_EQ(fight.duplicateModel, FightConfig::COUNTRYFIGHT);
    EXPECT_EQ(fight.curMapUrlIndex, 13);
    EXPECT_TRUE(shows("城战仅可以自动战斗"));
    const size_t enemies = FightCountsManager::getInstance().getPojos().size();
    EXPECT_EQ(enemies, 1u) << "the empty place adds nobody";
    setUp();
    frames(2);
    EXPECT_EQ(FightCountsManager::getInstance().getPojos().size(), enemies) << "a running fight is not rebuilt";
    until([&] { return fight_field::enemyInView(stage()); }, "the defender on the field", 40 * 10);
    shot("war_fight");
}

}  // namespace
