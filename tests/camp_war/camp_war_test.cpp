// The camp war's readers, the camp choice board and the join and map replies over a real connection.
#include <gtest/gtest.h>

#include "framework/net/app_base.h"
#include "framework/net/command_config.h"
#include "framework/net/socket_manager.h"
#include "framework/screens/navigate_manager.h"
#include "game/camp_war/country_fight_handler.h"
#include "game/camp_war/country_map.h"
#include "game/camp_war/country_messages.h"
#include "game/camp_war/country_pojo.h"
#include "game/camp_war/country_sel.h"
#include "game/camp_war/get_reward_tip.h"
#include "game/data/data_config.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/login/pre_load_ui.h"
#include "sandbox/sandbox.h"
#include "support/journey.h"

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
    }
};

TEST_F(CampWar, JoiningTheSecondCampStoresItAndTheNextEntryOpensTheMap) {
    connect();
    CountrySel& board = CountrySel::getInstance();
    board.init();
    until([&] { return board.initLoadFinished; }, "the camp choice");
    EXPECT_TRUE(shows("选择阵容"));
    shot("camp_choice");
    board.choose(1);
    board.choose(1);
    EXPECT_EQ(board.chosenCamp(), 2) << "tapping the selected camp keeps it";
    board.join();
    const sandbox::Request& join = untilSent(CommandConfig::TYPE_WAR, CommandConfig::WAR_SELECT);
    sandbox::FieldReader in(join.fields);
    EXPECT_EQ(in.i8(), 2);
    until([] { return TitleUI::getInstance().data.countryType == 2; }, "the join reply");
    GetRewardTip& reward = GetRewardTip::getInstance();
    ASSERT_TRUE(reward.data);
    EXPECT_EQ(reward.data->reward.size(), 3u);
    EXPECT_EQ(reward.items.size(), 2u) << "the empty entry adds no picture";

    // A member is answered with the map: one city record per city, named from the table.
    reward.dispose();
    NavigateManager::getInstance().setCurrentView(&HomeView::getInstance());
    CountryFightHandler::getInstance().sendSelCountry(2);
    CountryMap& map = CountryMap::getInstance();
    until([&] { return NavigateManager::getInstance().getCurrentView() == &map; }, "the war map");
    ASSERT_EQ(map.cities.size(), 6u);
    EXPECT_EQ(map.cities[0]->city_name, "北港");
    EXPECT_EQ(map.cities[4]->cur_country, 2);
    EXPECT_EQ(map.data.country, 2);
    EXPECT_EQ(map.preView, &HomeView::getInstance());
}

}  // namespace
