// A lost graphics context: the screen is torn down and the restore shows its percentage on the runtime's own display
// list, with the game paused and touch off, until the files come back.
#include "display/stage.h"
#include "framework/resources/restore_texture_manager.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "support/journey.h"
#include "support/test_screens.h"

namespace {

TestScreen& camp() {
    static TestScreen* view = [] {
        auto* v = new TestScreen("营地", 0x35506e, {"test/backdrop.jpg"});
        v->picture = "test/backdrop.jpg";
        v->buttons = {{"出发", nullptr}};
        return v;
    }();
    return *view;
}

class ContextLoss : public Journey {};

TEST_F(ContextLoss, TearsDownAndShowsThePercentageWithTouchOff) {
    start({.firstScreen = [] { NavigateManager::getInstance().setCurrentView(&camp()); }});
    until([] { return camp().initLoadFinished; }, "the screen has slid in");
    shot("context_loss_before");

    stage().forceContextLoss();
    frame();
    EXPECT_TRUE(RestoreTextureManager::isReStoring);
    EXPECT_TRUE(Scene::getInstance().getPauseGame());
    EXPECT_FALSE(stage().touchEnabled());
    EXPECT_EQ(camp().initState, BaseSimpleInit::NO_INIT) << "the screen is torn down";
    EXPECT_TRUE(shows("正在恢复游戏  1%"));
    shot("context_loss_restoring");

    // Once a second the count goes on, paused or not, and touch stays off.
    waitMs(3000);
    EXPECT_TRUE(shows("正在恢复游戏  2%"));
    EXPECT_FALSE(stage().touchEnabled());
    EXPECT_TRUE(Scene::getInstance().getPauseGame());
    EXPECT_EQ(camp().container, nullptr) << "nothing is built while the game is paused";
}

}  // namespace
