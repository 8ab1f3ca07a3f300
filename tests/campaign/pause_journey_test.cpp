// The pause board over a campaign stage: resuming, pausing again at once, the music switch, and giving the fight up,
// which returns to the world map with no result sent.
#include <gtest/gtest.h>

#include "framework/net/command_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/net/socket_manager.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/engine.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/sound/sound_manager.h"
#include "framework/widgets/g_simple_button.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/campaign/talk_ui2.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/screen/fight_view.h"
#include "game/fight/screen/pause_board.h"
#include "game/fight/screen/talk_ui.h"
#include "game/home/options_tips.h"
#include "game/login/select_server_ui_view.h"
#include "game/tutorial/guide.h"
#include "platform/native/native_services.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/test_access.h"
#include "support/veteran_journey.h"

namespace {

constexpr int FIGHT_FRAMES = 40 * 240;

class Pause : public VeteranJourney {
  protected:
    FightView& view = FightView::getInstance();
    PauseBoard& board = PauseBoard::getInstance();
    Scene& scene = Scene::getInstance();

    void enterFight() {
        enterAsVeteran();
        openFirstStageFight();
        untilSent(CommandConfig::TYPE_PLAYER, CommandConfig::MAP_NPC_ENTER_FIGHT);
        readOpeningDialogue(FIGHT_FRAMES);
    }
    void tapPause() {
        tapNode(*FightView::getInstance().pauseBtn, "the pause button");
        until([&] { return board.initLoadFinished; }, "the pause board");
    }
    // A switch's centre in design coordinates: the board stands centred, its parts from its top-left corner.
    void tapSwitch(int index) {
        const double x[] = {195, 470, 195, 470}, y[] = {110, 110, 183, 183};
        tapAt(board.x() + x[index] + 50, board.y() + y[index] + 26);
    }
};

TEST_F(Pause, TheBoardHoldsTheFightSwitchesMusicOffAndGivingUpReturnsToTheMap) {
    enterFight();
    tapPause();
    EXPECT_TRUE(scene.getPauseGame());
    EXPECT_TRUE(view.isPauseBtn());
    EXPECT_TRUE(shows("继续战斗"));
    EXPECT_TRUE(shows("放弃战斗"));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(TestAccess::switchOn(board, i)) << "switch " << i << " follows the all-on file";

    // Resume, and pause again within the half second: the first closing's guard must not clear the new pause.
    waitMs(350);
    tapText("继续战斗");
    EXPECT_FALSE(board.initLoadFinished);
    EXPECT_FALSE(scene.getPauseGame());
    EXPECT_TRUE(view.isPauseBtn()) << "battlefield taps wait for half a second";
    waitMs(100);
    tapPause();
    waitMs(600);
    EXPECT_TRUE(view.isPauseBtn());
    deactivate();
    frames(2);
    activate();
    frames(2);
    EXPECT_TRUE(scene.getPauseGame()) << "the open board holds the pause over a reactivation";

    tapSwitch(PauseBoard::FLAG_MUSIC);
    EXPECT_FALSE(TestAccess::switchOn(board, PauseBoard::FLAG_MUSIC));
    EXPECT_EQ(LoadManager::getInstance().readText(PauseBoard::SETTINGS_FILE), "10111");
    EXPECT_FALSE(OptionsTips::selectSound);
    EXPECT_FALSE(SoundManager::getInstance().soundOff_OnBG) << "the music is off at once";
    tapSwitch(PauseBoard::FLAG_SHAKE);
    EXPECT_EQ(LoadManager::getInstance().readText(PauseBoard::SETTINGS_FILE), "00111");
    shot("pause_board");

    tapText("放弃战斗");
    // The queue waits while the scene is paused: the settings go out once the board has resumed it.
    const sandbox::Request& option = untilSent(CommandConfig::TYPE_ACHIEVE, CommandConfig::CMD_SET_GAMESET);
    sandbox::FieldReader settings(option.fields);
    EXPECT_EQ(settings.i32(), 0) << "music";
    EXPECT_EQ(settings.i32(), 1) << "sound effects";
    EXPECT_EQ(settings.i32(), 1) << "chat";
    untilSent(CommandConfig::TYPE_PLAYER, CommandConfig::MAP_NPC_QUIT_FIGHT);
    EXPECT_FALSE(SendNetLoadingUI::getInstance().overlayShown()) << "giving up shows no waiting overlay";
    FightWorldMapView& map = FightWorldMapView::getInstance();
    until([&] { return NavigateManager::getInstance().getCurrentView() == &map && map.initLoadFinished; },
          "the world map");
    waitMs(3000);
    EXPECT_EQ(sent(CommandConfig::TYPE_PLAYER, CommandConfig::MAP_NPC_QUIT_FIGHT), 1);
    EXPECT_EQ(sent(CommandConfig::TYPE_PLAYER, CommandConfig::MAP_NPC_FIGHT_AWARD), 0) << "no result of its own";
    EXPECT_FALSE(view.isPauseBtn());
}

TEST_F(Pause, TheLeftEdgeOfThePauseButtonPausesAndKeepsTheMode) {
    enterFight();
    ASSERT_TRUE(view.getPveHandFightState());
    // The auto/manual cell, 120 wide from x 682, reaches under the pause button at 776.
    {
        const display::Rect pause = view.pauseBtn->boundsIn(Engine::getInstance().root().get());
        tapAt(pause.x + 4, pause.y + pause.height / 2);
    }
    until([&] { return board.initLoadFinished; }, "the pause board");
    EXPECT_TRUE(view.getPveHandFightState()) << "the tap did not switch to auto";
}

TEST_F(Pause, AReactivationResumesTheFightUnlessATutorialPauseHoldsIt) {
    enterFight();
    Guide& guide = Guide::getInstance();
    struct Case {
        bool guding, guidePause, resumes;
    };
    // A running tutorial alone does not hold the pause; its own pause does.
    for (const Case& c : {Case{false, false, true}, Case{true, false, true}, Case{true, true, false}}) {
        guide.isGuding = c.guding;
        guide.isGuidePause = c.guidePause;
        deactivate();
        frames(2);
        EXPECT_TRUE(scene.getPauseGame());
        activate();
        frames(2);
        EXPECT_EQ(scene.getPauseGame(), !c.resumes) << "tutorial " << c.guding << ", its pause " << c.guidePause;
        if (scene.getPauseGame()) scene.unPauseGame();
    }
    guide.isGuding = false;
    guide.isGuidePause = false;

    // The board of a lost connection holds the fight over a reactivation until the connection is back.
    FightManager& fight = FightManager::getInstance();
    fight.closeSocketTip();
    ASSERT_TRUE(scene.getPauseGame());
    deactivate();
    frames(2);
    activate();
    frames(2);
    EXPECT_TRUE(scene.getPauseGame()) << "the connection board holds the pause";
    fight.tryToReconnect();  // the socket never closed: the fight goes on
    EXPECT_FALSE(scene.getPauseGame());
}

TEST_F(Pause, AReconnectionNoticeDuringTheFightIsNotToastedOverIt) {
    enterFight();
    // The post-login state that answers a reconnection is a notice only: none of its fields are read.
    SocketManager::getInstance().isReConnect = true;
    server().pushToAll(sandbox::wire::PLAYER, sandbox::wire::GO_HOME);
    untilSent(CommandConfig::TYPE_ACTION, CommandConfig::CMD_ACTION_VIEW_VIP_UPDATE);
    EXPECT_FALSE(SocketManager::getInstance().isReConnect);
    EXPECT_EQ(NavigateManager::getInstance().getCurrentView(), &view);
    EXPECT_FALSE(shows("网络已经重新连接，请继续游戏")) << "the fight has its own notice";
}

}  // namespace
