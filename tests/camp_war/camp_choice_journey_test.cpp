// The camp choice where a player meets it: the bar's camp-war button over home, for a veteran without a camp.
#include <gtest/gtest.h>

#include "framework/net/command_config.h"
#include "game/camp_war/country_sel.h"
#include "game/camp_war/get_reward_tip.h"
#include "home/home_journey.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"

namespace {

class CampChoice : public HomeJourney {};

TEST_F(CampChoice, TheBarsCampWarButtonOpensTheChoiceOverHomeAndItsJoinButtonJoins) {
    server().war.camps["veteran"] = 0;
    loginAs("veteran");
    tapButton(TitleUI::Button::CampWar, "the camp war button");
    CountrySel& board = CountrySel::getInstance();
    until([&] { return board.initLoadFinished; }, "the camp choice");
    EXPECT_TRUE(current(home())) << "a board over home";
    EXPECT_TRUE(shows("选择阵容"));
    EXPECT_FALSE(shows("进入游戏")) << "no control of the title screen behind it";
    EXPECT_FALSE(shows("用户中心"));
    shot("camp_choice");
    const int camp = board.chosenCamp();
    waitMs(400);  // a board that has just shown refuses to close for 300 ms
    tapText("选择加入");
    const sandbox::Request& join = untilSent(CommandConfig::TYPE_WAR, CommandConfig::WAR_SELECT);
    EXPECT_EQ(sandbox::FieldReader(join.fields).i8(), camp) << "the pre-selected camp";
    until([] { return GetRewardTip::getInstance().initLoadFinished; }, "the join reward");
    EXPECT_EQ(server().war.camps["veteran"], camp);
}

}  // namespace
