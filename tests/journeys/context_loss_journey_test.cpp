// A lost graphics context: the screen is torn down and the restore shows its percentage on the runtime's own display
// list, with the game paused and touch off, until the files come back.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "display/container.h"
#include "display/stage.h"
#include "display/text_field.h"
#include "framework/config/app_config.h"
#include "framework/net/command_config.h"
#include "framework/net/platform_core.h"
#include "framework/resources/restore_texture_manager.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "game/home/title_ui.h"
#include "game/login/login_platform_ui_view.h"
#include "game/login/select_server_ui_view.h"
#include "platform/native/native_services.h"
#include "sandbox/sandbox.h"
#include "support/journey.h"
#include "support/layout_checks.h"
#include "support/scene_texts.h"
#include "support/test_access.h"
#include "support/test_screens.h"
#include "support/veteran_journey.h"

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

class ContextLoss : public Journey {
  protected:
    // A second start: the agreement accepted, so the road runs straight to the server selection.
    static void storeText(const std::string& path, const std::string& text) {
        namespace fs = std::filesystem;
        fs::path file = fs::temp_directory_path() / ("lastlane-journey-" + std::to_string(::getpid())) / path;
        fs::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.put(static_cast<char>(text.size() >> 8)).put(static_cast<char>(text.size() & 0xFF)) << text;
    }
    static int differingPixels(const platform::Bitmap& a, const platform::Bitmap& b) {
        int count = 0;
        for (size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) count += a.pixels[i] != b.pixels[i];
        return count;
    }
};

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
    // The loading screens' backdrop, not one line on black: the whole screen in slate, the line on its plate.
    const Ref<display::Container>& backdrop = TestAccess::restoreBackdrop();
    ASSERT_TRUE(backdrop && backdrop->parent());
    EXPECT_EQ(backdrop->parent(), TestAccess::restoreAnimation().get());
    EXPECT_EQ(backdrop->parent()->childIndex(backdrop.get()), 0) << "under the ring";
    EXPECT_EQ(stage().overlay().childAt(0), TestAccess::restoreAnimation().get()) << "under the line";
    const platform::Bitmap restoring = stage().shot();
    EXPECT_TRUE(layout::coversWindow(*backdrop->childAt(0), restoring.width, restoring.height, "the backdrop"));
    const display::Node& plate = *backdrop->childAt(1);
    EXPECT_TRUE(layout::inside(*TestAccess::restoreText(), plate,
                               {0, 0, plate.boundsIn(&plate).width, plate.boundsIn(&plate).height}, "the line"));
    shot("context_loss_restoring");

    // Once a second the count goes on, paused or not, and touch stays off.
    waitMs(3000);
    EXPECT_TRUE(shows("正在恢复游戏  2%"));
    EXPECT_FALSE(stage().touchEnabled());
    EXPECT_TRUE(Scene::getInstance().getPauseGame());
    EXPECT_EQ(camp().container, nullptr) << "nothing is built while the game is paused";
}

// On the login road the pass ends in the preload's second run, which builds the screen again and gives touch back.
TEST_F(ContextLoss, RebuildsTheServerSelectionAndItTakesTaps) {
    storeText("txt/proto.cok", "have");
    storeText("txt/cookiesinstall.cok", "1785549000");
    {
        std::lock_guard guard(server().lock());
        server().http().bulletinShown = false;
    }
    platform::native::kit().account = "veteran";
    start();
    SelectServerUIView& servers = SelectServerUIView::getInstance();
    until([&] { return NavigateManager::getInstance().getCurrentView() == &servers; }, "the server selection");
    until([&] { return shows("进入游戏"); }, "its enter button");
    frames(30);
    shot("context_loss_servers_before");
    const platform::Bitmap before = stage().shot();

    stage().forceContextLoss();
    frame();
    ASSERT_TRUE(RestoreTextureManager::isReStoring);
    EXPECT_FALSE(shows("进入游戏")) << "the screen is torn down";
    const platform::Bitmap restoring = stage().shot();
    EXPECT_GT(differingPixels(before, restoring), before.width * before.height / 4);

    waitMs(RestoreTextureManager::WAIT_MS);
    until([] { return !RestoreTextureManager::isReStoring; }, "the reload and the check", 1200);
    EXPECT_FALSE(shows("正在恢复游戏")) << "the restore display is gone";
    EXPECT_EQ(TestAccess::restoreText(), nullptr);
    EXPECT_EQ(TestAccess::restoreAnimation()->parent(), nullptr) << "the backdrop goes with the display";
    until([&] { return shows("进入游戏") && !Scene::getInstance().getPauseGame(); }, "the screen rebuilt");
    frames(30);
    EXPECT_TRUE(stage().touchEnabled());
    EXPECT_EQ(NavigateManager::getInstance().getCurrentView(), &servers);
    shot("context_loss_servers_after");
    // Its pictures are drawn again: the same screen as before the loss, give or take a moving effect.
    const platform::Bitmap after = stage().shot();
    ASSERT_EQ(after.pixels.size(), before.pixels.size());
    EXPECT_LT(differingPixels(before, after), before.width * before.height / 50);

    EXPECT_EQ(sent(CommandConfig::TYPE_LOGIN, CommandConfig::USER_CONNECT), 0);
    tapText("进入游戏");
    untilSent(CommandConfig::TYPE_LOGIN, CommandConfig::USER_CONNECT);
}

}  // namespace

namespace {

class ContextLossAfterLogout : public VeteranJourney {};

// A logout leaves the bar's built flag set and its record empty: the restore rebuilds the login screen alone, with
// no bar over it asking for the picture of avatar 0.
TEST_F(ContextLossAfterLogout, RestoresTheLoginScreenWithoutTheBar) {
    enterAsVeteran();
    until([] { return TitleUI::isInited && TitleUI::getInstance().initLoadFinished; }, "the top bar");
    PlatformCore::getInstance().loginout();
    LoginPlatformUIView& login = LoginPlatformUIView::getInstance();
    until(
        [&] {
            return NavigateManager::getInstance().getCurrentView() == &login &&
                   nodeShown(TestAccess::loginBtn(login).get());
        },
        "the login screen");
    frames(30);

    stage().forceContextLoss();
    frame();
    ASSERT_TRUE(RestoreTextureManager::isReStoring);
    waitMs(RestoreTextureManager::WAIT_MS);
    until([] { return !RestoreTextureManager::isReStoring; }, "the reload and the check", 1200);
    until([&] { return nodeShown(TestAccess::loginBtn(login).get()) && !Scene::getInstance().getPauseGame(); },
          "the login screen rebuilt");
    frames(30);
    EXPECT_EQ(NavigateManager::getInstance().getCurrentView(), &login);
    EXPECT_FALSE(TitleUI::getInstance().initLoadFinished) << "no bar stands over the login screen";
    EXPECT_TRUE(stage().touchEnabled());
}

}  // namespace
