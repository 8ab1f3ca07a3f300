// The resource loading screens over a small package: progress, the callback once, the reconnection's early finish.
#include "game/login/loading_resource_guid_view.h"
#include "game/login/loading_resource_view.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "display/text_field.h"
#include "framework/config/app_config.h"
#include "framework/net/loading_ui.h"
#include "framework/resources/load_manager.h"
#include "framework/resources/resource_files.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/widgets/g_progress_bar.h"
#include "platform/completions.h"

namespace {

namespace fs = std::filesystem;

// Runs the resource loading screens over a small temporary folder and pumps the loader's
// completions by hand, so that a test can stop between the start of the last request and its end.
// SetUp points the loader and the slots at that folder, open() makes a view current and counts its
// callback, and step() moves the loading on. The loader, navigator, layers and slots are shared by
// the whole process, so they are reset around each test. A last test, without the fixture, covers
// the loading indicator.
class LoadingScreens : public ::testing::Test {
  protected:
    // One folder per process: CTest runs these side by side.
    fs::path package = fs::temp_directory_path() / ("lastlane-loading-" + std::to_string(::getpid()));
    int callbacks = 0;

    void SetUp() override {
        const char* packed = std::getenv("LASTLANE_PACKAGE");
        // GTEST_SKIP returns from SetUp and keeps the test body from running, but TearDown still
        // runs.
        if (!packed) GTEST_SKIP() << "needs the packed content (./test sets LASTLANE_PACKAGE)";
        fs::remove_all(package);
        // copy_file creates no folders, so the picture's folder has to exist first.
        fs::create_directories(package / "ui/game/icons");
        fs::copy_file(fs::path(packed) / LoadingResourceBase::BAR_BG, package / LoadingResourceBase::BAR_BG);
        for (const char* name : {"a.txt", "b.txt", "c.txt"}) std::ofstream(package / name) << name;
        LoadManager::getInstance().setFiles(makeDiskResourceFiles(package.string(), package.string() + "-storage"));
        for (auto& layer : Scene::getInstance().layer) layer = makeRef<display::Container>();
        // Drops what an earlier test installed, such as the guide test's lambdas, which refer to
        // that test's own local counters.
        loadingResourceSlots = {};
        loadingResourceSlots.titleFiles = [] { return std::vector<std::string>{"a.txt"}; };
        loadingResourceSlots.worldMapFiles = [] { return std::vector<std::string>{"b.txt"}; };
        loadingResourceSlots.fightImages = [] { return std::vector<std::string>{"c.txt"}; };
        loadingResourceSlots.fightNeeds = loadingResourceSlots.titleFiles;
        loadingResourceSlots.guideFightImages = [] { return std::vector<std::string>{"b.txt", "c.txt"}; };
    }
    void TearDown() override {
        // A test that stopped during a slide-in would leave the lock set, and the navigator drops
        // requests while it is locked.
        NavigateManager::getInstance().unLockView();
        NavigateManager::getInstance().disposeCurView();
        const std::vector<std::string> urls = {"a.txt", "b.txt", "c.txt", LoadingResourceBase::BAR_BG};
        // Without this the next test would find the files cached and have no loading to observe.
        for (const std::string& url : urls) LoadManager::getInstance().disposeByUrl(url);
        fs::remove_all(package);
    }
    // One completion at a time: the loader reads one file per completion.
    void step() { pumpCompletions(0.001); }
    // The handler is set before the first completion is pumped, so the end of the loading cannot
    // slip by uncounted. It has to be set for each opening because dispose() clears it.
    void open(LoadingResourceBase& view) {
        NavigateManager::getInstance().setCurrentView(&view);
        view.loadOverCoreHandler = [this] { ++callbacks; };
        for (int i = 0; i < 20 && !view.initLoadFinished; ++i) step();
        ASSERT_TRUE(view.initLoadFinished);
    }
};

TEST_F(LoadingScreens, TheBarCountsStartedRequestsAndTheCallbackWaitsForTheLastFile) {
    LoadingResourceView& view = LoadingResourceView::getInstance();
    open(view);
    // Three slots name one file each and fightNeeds names a.txt again, yet the expected total
    // stays 3.
    EXPECT_EQ(view.requested(), 3);
    view.update();
    EXPECT_EQ(view.bar()->shownText(), "33%") << "one of three started, truncated";
    while (view.started() < view.requested()) step();
    view.update();
    EXPECT_EQ(view.bar()->shownText(), "100%");
    EXPECT_EQ(callbacks, 0) << "the last file is still loading";
    // More steps than the last file needs, so a second callback would show up as well.
    for (int i = 0; i < 10; ++i) step();
    EXPECT_EQ(callbacks, 1);
    view.dealBreakLine();
    EXPECT_EQ(callbacks, 1) << "at most once per opening";
}

TEST_F(LoadingScreens, AReconnectionFinishesEarlyOnlyOnceTheLastFileHasStarted) {
    LoadingResourceView& view = LoadingResourceView::getInstance();
    open(view);
    view.dealBreakLine();
    EXPECT_EQ(callbacks, 0) << "the group has not started its last request";
    while (view.started() < view.requested()) step();
    // All requests have started but the last has not completed, so the call comes from
    // dealBreakLine itself.
    view.dealBreakLine();
    EXPECT_EQ(callbacks, 1);
    for (int i = 0; i < 10; ++i) step();
    EXPECT_EQ(callbacks, 1) << "the group's own completion does not call again";

    view.dispose();
    // The handler is gone after dispose, so a late reconnection has nothing left to call.
    EXPECT_FALSE(view.loadOverCoreHandler);
    view.dealBreakLine();
    EXPECT_EQ(callbacks, 1);
}

TEST_F(LoadingScreens, TheGuideScreenLabelsTheCountsAndKeepsTheLoginBackground) {
    int disposedLogin = 0, bgShown = 0;
    loadingResourceSlots.disposeLoginResource = [&] { ++disposedLogin; };
    loadingResourceSlots.showLoginBG = [&](bool) { ++bgShown; };
    LoadingResourceGuidView& view = LoadingResourceGuidView::getInstance();
    open(view);
    view.update();
    EXPECT_EQ(view.bar()->shownText(), "1/3");
    view.dispose();
    EXPECT_EQ(disposedLogin, 0);
    EXPECT_EQ(bgShown, 0);

    // The ordinary screen is the counter-check: it triggers both hooks once, which shows that the
    // zeros above come from the guide screen and not from hooks that are never called.
    LoadingResourceView& normal = LoadingResourceView::getInstance();
    open(normal);
    EXPECT_EQ(bgShown, 1);
    normal.dispose();
    EXPECT_EQ(disposedLogin, 1);
}

}  // namespace

namespace {

// Two calls of show() followed by one loadingComplete() must end hidden: the indicator is a state,
// not a counter of callers.
TEST(LoadingIndicator, CountsNoCallersAndShowsOverTheWholeScreen) {
    for (auto& layer : Scene::getInstance().layer) layer = makeRef<display::Container>();
    LoadingUI& indicator = LoadingUI::getInstance();
    indicator.show();
    indicator.show();
    EXPECT_EQ(indicator.state(), LoadingUI::SHOWN);
    const display::Container& layer = *Scene::getInstance().layer[6];
    ASSERT_EQ(layer.numChildren(), 1) << "one mask however many calls";
    EXPECT_TRUE(layer.childAt(0)->touchable());
    EXPECT_EQ(layer.childAt(0)->width(), AppConfig::AppMAXW);
    indicator.loadingComplete();
    EXPECT_EQ(indicator.state(), LoadingUI::HIDDEN);
    EXPECT_EQ(layer.numChildren(), 0);
}

}  // namespace
