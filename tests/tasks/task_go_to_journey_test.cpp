// The go-to switch of the daily board, the seven-day board and the achievement rows: what each code asks for or
// opens, and the codes a caller leaves alone.
#include <gtest/gtest.h>

#include "framework/config/game_config.h"
#include "framework/net/command_config.h"
#include "framework/screens/base_pop_board.h"
#include "framework/screens/system_prompt.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/heroes/team_ui_view.h"
#include "game/items/sacrifice_ui_view.h"
#include "game/items/synthesis_ui_view.h"
#include "game/tasks/task_go_to.h"
#include "home/home_journey.h"

namespace {

using CC = CommandConfig;
using GC = GameConfig;
using C = GoToCaller;

class TaskGoTo : public HomeJourney {};

TEST_F(TaskGoTo, EachCodeAsksForItsFeature) {
    loginAs("veteran");
    struct Case {
        C caller;
        int32_t code;
        int module, command;
    };
    const Case cases[] = {
        {C::DailyTask, GC::USE_OPEN_RECHARGE, CC::TYPE_VALUEADD, CC::CMD_VIEW_CHARGE},
        {C::SevenDay, GC::FUN_CALL, CC::TYPE_HUANLING, CC::C_VIEW_TRAVEL},
        {C::DailyTask, GC::FUN_GOLD, CC::TYPE_VALUEADD, CC::CMD_VIEW_GET_MONEY},
        {C::Achievement, GC::FUN_PVP, CC::TYPE_PVP, CC::PVP_VIEW},
        {C::Achievement, GC::FUN_SHOP, CC::TYPE_VALUEADD, CC::CMD_SHOP_LIST},
        {C::SevenDay, GC::FUN_SHOP_ENGINE, CC::TYPE_VALUEADD, CC::CMD_BUY_ENERGY_TOP},
        {C::Achievement, GC::USE_CALL_EXCHANGE, CC::TYPE_HUANLING, CC::C_CRYSTAL_LIST},
        // The level-up board's go-to.
        {C::LevelUp, GC::FUN_PVP, CC::TYPE_PVP, CC::PVP_VIEW},
        {C::LevelUp, GC::FUN_TRIAL, CC::TYPE_PVP, CC::TRIAL_VIEW},
        {C::LevelUp, GC::FUN_AUTOFIGHT, CC::TYPE_ACHIEVE, CC::C_VIEW_EVERY_TASK},
        {C::LevelUp, GC::FUN_CALL, CC::TYPE_HUANLING, CC::C_VIEW_TRAVEL},
        // The rows of the where-to-get board.
        {C::WhereToGet, GC::FUN_SHOP, CC::TYPE_VALUEADD, CC::CMD_SHOP_LIST},
        {C::WhereToGet, GC::USE_CALL_EXCHANGE, CC::TYPE_HUANLING, CC::C_CRYSTAL_LIST},
        {C::WhereToGet, GC::USE_PVP_EXCHANGE, CC::TYPE_PVP, CC::PVP_VIEW},
    };
    for (const Case& c : cases) {
        const int before = sent(c.module, c.command);
        EXPECT_TRUE(taskGoTo(c.caller, c.code)) << c.code;
        until([&] { return sent(c.module, c.command) == before + 1; }, "the request of code " + std::to_string(c.code));
        // Whatever opened is closed again as a player closes it, so that the next case starts from home.
        closeToHome("code " + std::to_string(c.code));
        frames(30);
    }
}

TEST_F(TaskGoTo, ScreensOpenAndCodesACallerDoesNotHandleDoNothing) {
    loginAs("veteran");
    NavigateManager& nav = NavigateManager::getInstance();
    EXPECT_TRUE(taskGoTo(C::DailyTask, GC::FUN_OFFER));
    EXPECT_EQ(nav.getCurrentView(), &SacrificeUIView::getInstance());
    EXPECT_TRUE(taskGoTo(C::SevenDay, GC::USE_EQU_COMP));
    EXPECT_EQ(nav.getCurrentView(), &SynthesisUIView::getInstance());
    EXPECT_EQ(nav.getLastModel(), &SynthesisUIView::getInstance());
    // The level-up board's line-up; a where-to-get row remembers the screen it left for the sacrifice.
    EXPECT_TRUE(taskGoTo(C::LevelUp, GC::FUN_TEAM));
    EXPECT_EQ(nav.getCurrentView(), &TeamUIView::getInstance());
    EXPECT_EQ(nav.getLastModel(), &SynthesisUIView::getInstance());
    EXPECT_TRUE(taskGoTo(C::WhereToGet, GC::FUN_OFFER));
    EXPECT_EQ(nav.getCurrentView(), &SacrificeUIView::getInstance());
    EXPECT_EQ(nav.getLastModel(), &TeamUIView::getInstance());
    // A where-to-get row opens the map on its stage.
    EXPECT_TRUE(taskGoTo(C::WhereToGet, GC::FUN_GEN, 1010101));
    EXPECT_EQ(nav.getCurrentView(), &FightWorldMapView::getInstance());
    // The plain form of the map: the kind to show, the map current and remembered.
    EXPECT_TRUE(taskGoTo(C::DailyTask, GC::FUN_HARD, 1010101));
    EXPECT_EQ(FightWorldMapView::getInstance().curSelectType, FightWorldMapView::TYPE_FIGHT);
    EXPECT_EQ(nav.getLastModel(), &FightWorldMapView::getInstance());

    // What opening the map asks for has gone out first.
    frames(60);
    const size_t before = server().requests().size();
    EXPECT_FALSE(taskGoTo(C::Achievement, GC::FUN_GOLD));
    EXPECT_FALSE(taskGoTo(C::DailyTask, GC::USE_CALL_EXCHANGE));
    EXPECT_FALSE(taskGoTo(C::SevenDay, GC::USE_PVP_EXCHANGE));
    EXPECT_FALSE(taskGoTo(C::DailyTask, GC::FUN_TEAM));
    EXPECT_FALSE(taskGoTo(C::Achievement, 99));
    // Each of the other callers keeps to its own codes.
    EXPECT_FALSE(taskGoTo(C::LevelUp, GC::FUN_GOLD));
    EXPECT_FALSE(taskGoTo(C::LevelUp, GC::FUN_SHOP));
    EXPECT_FALSE(taskGoTo(C::WhereToGet, GC::FUN_PVP));
    EXPECT_FALSE(taskGoTo(C::WhereToGet, GC::USE_OPEN_RECHARGE));
    EXPECT_FALSE(taskGoTo(C::DailyTask, GC::FUN_TRIAL));
    EXPECT_FALSE(taskGoTo(C::Achievement, GC::USE_ACHIEVEMENT_SORT));
    frames(3);
    EXPECT_EQ(server().requests().size(), before);
}

TEST_F(TaskGoTo, TheStageFormRefusesAStageThatIsNotThere) {
    loginAs("veteran");
    NavigateManager& nav = NavigateManager::getInstance();
    BaseView* before = nav.getCurrentView();
    // The map holds no activity stages, so code 15 with a stage always ends in the toast.
    EXPECT_TRUE(taskGoTo(C::Achievement, GC::FUN_ACTION, 1));
    EXPECT_TRUE(shows("尚未开启该关卡！"));
    EXPECT_EQ(nav.getCurrentView(), before);
    EXPECT_TRUE(taskGoTo(C::SevenDay, GC::FUN_GEN, 987654321));
    EXPECT_EQ(nav.getCurrentView(), before);
}

}  // namespace
