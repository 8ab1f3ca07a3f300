// The back key asks whether to quit: one dialog however often it is pressed; cancel or a tap beside it only closes
// it, confirm ends the application.
#include "app/kavo_pro.h"
#include "framework/config/app_config.h"
#include "framework/screens/engine.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/top_ui.h"
#include "support/journey.h"
#include "support/layout_checks.h"
#include "support/test_screens.h"

namespace {

TestScreen& homeScreen() {
    static TestScreen* view = new TestScreen("主城", 0x35506e, {"txt/stage.txb"});
    return *view;
}

class ExitDialog : public Journey {
  protected:
    // Past the board's pop-in and the time in which it refuses to close.
    void waitForTheDialog() { waitMs(500); }
};

TEST_F(ExitDialog, BackKeyTwiceGivesOneDialogThatCancelClosesAndConfirmEnds) {
    start({.firstScreen = [] { NavigateManager::getInstance().setCurrentView(&homeScreen()); }});
    until([] { return homeScreen().initLoadFinished; }, "the screen has slid in");
    // The dialog's frame is drawn from the shared library, as the preload leaves it, the application background
    // included.
    loadLibraryAsPreloaded();
    EXPECT_TRUE(
        layout::applicationBackgroundShown(*Engine::getInstance().root(), AppConfig::AppREALW, AppConfig::AppREALH));

    pressBack();
    pressBack();
    waitForTheDialog();
    EXPECT_EQ(TopUI::openTops().size(), 1u);
    EXPECT_TRUE(TopUI::hasTop(Engine::EXIT_DIALOG_ID));
    EXPECT_TRUE(shows("确定要退出游戏?"));
    shot("exit_dialog");

    tapText("取消");
    waitForTheDialog();
    EXPECT_TRUE(TopUI::openTops().empty());
    EXPECT_FALSE(shows("确定要退出游戏?"));
    EXPECT_TRUE(app().running());

    // A tap beside the dialog closes it too, and nothing else.
    pressBack();
    waitForTheDialog();
    ASSERT_EQ(TopUI::openTops().size(), 1u);
    tapOutsideBoards();
    waitForTheDialog();
    EXPECT_TRUE(TopUI::openTops().empty());
    EXPECT_TRUE(app().running());
    EXPECT_EQ(NavigateManager::getInstance().getCurrentView(), &homeScreen());

    pressBack();
    waitForTheDialog();
    tapText("确定");
    waitForTheDialog();
    EXPECT_TRUE(Engine::getInstance().exited());
    EXPECT_FALSE(app().running());
}

}  // namespace
