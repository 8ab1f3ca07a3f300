// A lost graphics context in the game, on the screens a player is likely to be on: home comes back as it was, a
// fight gives way to home, and the result screen comes back and still leads on.
#include "display/stage.h"
#include "framework/net/command_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/resources/restore_texture_manager.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/widgets/g_simple_button.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/fight/screen/fight_account_view.h"
#include "game/fight/screen/fight_view.h"
#include "game/fight/screen/talk_ui.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/test_access.h"
#include "support/veteran_journey.h"

namespace {

using C = CommandConfig;

class ContextLossWalk : public VeteranJourney {
  protected:
    static BaseView* current() { return NavigateManager::getInstance().getCurrentView(); }
    // The loss, the tear-down, the wait and the reload, up to a rebuilt top bar with touch back on.
    void loseContext(const std::string& where) {
        stage().forceContextLoss();
        frame();
        ASSERT_TRUE(RestoreTextureManager::isReStoring) << where;
        waitMs(RestoreTextureManager::WAIT_MS);
        until([] { return !RestoreTextureManager::isReStoring; }, "the restore after " + where, 1200);
        until([] { return TitleUI::getInstance().initLoadFinished && !Scene::getInstance().getPauseGame(); },
              "the top bar after " + where, 1200);
        EXPECT_TRUE(stage().touchEnabled()) << where;
    }
    // Home as a player sees it: built, under a bar whose menu has slid out into its row.
    void untilHome(const std::string& what) {
        HomeView& home = HomeView::getInstance();
        until([&] { return current() == &home && home.initLoadFinished && TitleUI::getInstance().menuState() == 3; },
              what, 1200);
    }
};

TEST_F(ContextLossWalk, HomeComesBackAFightGivesWayToHomeAndTheResultLeadsOn) {
    sandbox::stageTimeLimit = 3;
    enterAsVeteran();
    untilHome("home");
    loseContext("home");
    untilHome("home rebuilt");
    EXPECT_TRUE(shows(TitleUI::getInstance().getMyPlayerName())) << "the bar shows the player again";
    shot("context_loss_home_after");

    // A fight is not rebuilt: home takes its place.
    openFirstStageFight();
    frames(20);
    loseContext("a fight");
    untilHome("home in place of the fight");
    EXPECT_FALSE(FightView::getInstance().initLoadFinished);
    shot("context_loss_fight_after");

    // The result screen comes back with its record, and its confirmation still leaves the fight.
    openFirstStageFight();
    FightAccountView& result = FightAccountView::getInstance();
    for (int i = 0; i < 40 * 240 && !result.initLoadFinished; ++i) {
        if (TalkUI::getInstance().initLoadFinished) {
            waitMs(350);
            tapAt(480, 520);
        } else {
            frame();
        }
    }
    until([&] { return result.initLoadFinished; }, "the result screen");
    loseContext("the result screen");
    until([&] { return current() == &result && result.initLoadFinished; }, "the result screen rebuilt", 1200);
    EXPECT_EQ(TestAccess::shownType(TitleUI::getInstance()), TitleUI::SHOW_TYPE3)
        << "the bar stays hidden over the result";
    waitMs(1500);
    shot("context_loss_result_after");
    tapText("确定");
    untilSent(C::TYPE_PLAYER, C::MAP_NPC_QUIT_FIGHT);
    until([&] { return current() != &result && current() != &FightView::getInstance(); }, "the fight left", 1200);
}

// A reconnect button shown before the loss stays, drawn again from its reloaded picture, and still reconnects.
TEST_F(ContextLossWalk, AConnectionClosedBeforeTheLossStillOffersItsWayBack) {
    enterAsVeteran();
    untilHome("home");
    server().dropConnections();
    const auto reconnectShown = [] { return TestAccess::reconnectShown(SendNetLoadingUI::getInstance()); };
    until(reconnectShown, "the reconnect button");
    loseContext("home with the connection closed");
    untilHome("home rebuilt with the connection closed");
    // Its picture too: the file it was drawn from came back empty with the context.
    const auto pictureDrawn = [] {
        const auto* button =
            dynamic_cast<const GSimpleButton*>(TestAccess::reconnectButton(SendNetLoadingUI::getInstance()));
        if (!button || !button->upState) return false;
        const Ref<GTexture>& picture = button->upState->getGTextrue();
        return picture && !picture->isLost && picture->texture && picture->texture->drawable();
    };
    until(pictureDrawn, "the reconnect button's picture");
    shot("context_loss_closed_after");
    tapText("网络连接已断开\n点击将重新联网");
    until([this] { return shows("网络已经重新连接，请继续游戏"); }, "the reconnection toast");
    EXPECT_FALSE(reconnectShown());
}

}  // namespace
