// Journeys of the update road: the version check, then the patch with its progress screen, then a screen that
// uses a patched picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "display/image.h"
#include "display/stage.h"
#include "display/text_field.h"
#include "framework/config/app_config.h"
#include "framework/net/core_manager.h"
#include "framework/net/native_board_layer.h"
#include "framework/net/platform_core.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/navigate_manager.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_texture.h"
#include "game/login/check_update_for_phone.h"
#include "game/login/loading_resource_view.h"
#include "game/login/update_client_resource_ui_view.h"
#include "journeys/board_journey_support.h"
#include "platform/files.h"
#include "platform/native/native_services.h"
#include "sandbox/sandbox.h"
#include "support/journey.h"
#include "support/layout_checks.h"
#include "support/scene_texts.h"

namespace {

namespace fs = std::filesystem;

std::string packaged(const std::string& url) {
    std::ifstream in(fs::path(std::getenv("LASTLANE_PACKAGE")) / url, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class UpdateRoad : public Journey {
  protected:
    bool tablesAsked = false;

    // The kit's ready answer leads straight into the version check, as the login reply would.
    void startRoad() {
        start({.firstScreen = [this] {
            PlatformSlots& slots = PlatformCore::getInstance().slots;
            slots.kitReady = [this](bool) {
                AppConfig::AppVersion = "1.0.0";
                AppConfig::ResLoadPatchUrl = "http://127.0.0.1:" + std::to_string(server().updatePort()) + "/res/";
                CheckUpdateForPhone::getInstance().checkUpdate(CoreManager::checkUpdateClientBack);
            };
            slots.addAllData = [this] { tablesAsked = true; };
            // The preload has set the login background by the time the patch runs.
            installLoginBackground();
            CoreManager::initOther();
        }});
    }
    const platform::native::Board* board() {
        auto& boards = platform::native::device().boards;
        return boards.empty() ? nullptr : &boards.back();
    }
};

TEST_F(UpdateRoad, ATwoFilePatchShowsItsProgressAndThePatchedPictureIsUsed) {
    const std::string replacement = packaged("ui/game/icons/icon78.png");
    ASSERT_FALSE(replacement.empty());
    {
        std::lock_guard guard(server().lock());
        server().http().patchFiles = {{"ui/game/icons/icon465.png", "2", replacement, 300},
                                      {"txt/notice.txt", "1", std::string(5000, 'n'), 200}};
    }
    startRoad();
    until([this] { return shows("请稍后。。正在等待更新"); }, "the update screen waits for its first file");
    {
        // One line on a plate of one line: no empty half under it while the count line is empty.
        UpdateClientResourceUIView& update = UpdateClientResourceUIView::getInstance();
        const display::Rect plate = update.container->childAt(0)->boundsIn(update.container.get());
        const display::Rect line = update.loadText->boundsIn(update.container.get());
        EXPECT_LE(plate.bottom() - line.bottom(), 16);
    }
    shot("patch_waiting");
    until([this] { return tablesAsked; }, "the patch hands over to the data tables");
    // The screen keeps its last texts: the list itself came last, after both files.
    EXPECT_TRUE(shows("正在更新资源(" + std::to_string(replacement.size() / 1024 + 5000 / 1024) + "KB/501KB)"));
    EXPECT_TRUE(shows("2/3"));
    // Both lines stand on the loading screens' plate, not bare on the background.
    UpdateClientResourceUIView& update = UpdateClientResourceUIView::getInstance();
    const display::Node& plate = *update.container->childAt(0);
    const display::Rect plateArea{0, 0, plate.boundsIn(&plate).width, plate.boundsIn(&plate).height};
    EXPECT_TRUE(layout::inside(*update.loadText, plate, plateArea, "the progress line"));
    EXPECT_TRUE(layout::inside(*update.loadText2, plate, plateArea, "the count line"));
    shot("patch_progress");

    NavigateManager::getInstance().setCurrentView(&LoadingResourceView::getInstance());
    until([] { return LoadingResourceView::getInstance().initLoadFinished; }, "the loading screen builds");
    Ref<GTexture> bg = LoadManager::getInstance().getObjectByUrlAs<GTexture>(LoadingResourceBase::BAR_BG);
    ASSERT_TRUE(bg && bg->texture);
    EXPECT_EQ(bg->texture->width(), 872) << "the patched picture, not the packaged 386-wide one";
    shot("patch_new_picture");
}

TEST_F(UpdateRoad, ANewerClientVersionStopsTheLoginWithItsBoard) {
    {
        std::lock_guard guard(server().lock());
        server().http().clientVersion = "1.0.1";
        server().http().downloadLinks = {{"halvora", "http://127.0.0.1/lastlane-1.0.1.apk"}};
    }
    startRoad();
    until([this] { return board() != nullptr; }, "the update board");
    EXPECT_TRUE(shows("游戏有重要的文件更新，建议在WIFI环境下下载更新包"));
    // Before the start road's preload the board still stands in the kit's art, not in flat panels: the layer loads
    // the shared library for it.
    EXPECT_EQ(countFlatPanelsUnder(stage().overlay(), AppConfig::AppW), 0u);
    EXPECT_TRUE(LoadManager::getInstance().isCached(Frames::EMBED_LIB));
    shot("version_board");
    waitMs(2000);
    EXPECT_FALSE(tablesAsked) << "the login goes no further";
    tapText("更新");
    until([] { return !platform::native::device().openedUrls.empty(); }, "the download link opens");
    EXPECT_EQ(platform::native::device().openedUrls[0], "http://127.0.0.1/lastlane-1.0.1.apk");
    EXPECT_FALSE(tablesAsked);
    // The board is gone and no preload has run: the library that the layer loaded for it is handed back, so that
    // the preload reads the files as a patch leaves them.
    until([this] { return board() == nullptr; }, "the board closes");
    EXPECT_FALSE(LoadManager::getInstance().isCached(Frames::EMBED_LIB));
    EXPECT_EQ(Frames::getInstance().getTopTitleBG(), nullptr);
}

TEST_F(UpdateRoad, ALibraryThatTheStartRoadInstalledWhileTheBoardStoodStaysWhenItCloses) {
    {
        std::lock_guard guard(server().lock());
        server().http().clientVersion = "1.0.1";
    }
    startRoad();
    until([this] { return board() != nullptr; }, "the update board");
    loadLibraryAsPreloaded();
    tapText("更新");
    until([this] { return board() == nullptr; }, "the board closes");
    EXPECT_NE(Frames::getInstance().getTopTitleBG(), nullptr) << "the road's library is not the layer's to hand back";
    EXPECT_TRUE(LoadManager::getInstance().isCached(Frames::EMBED_LIB));
}

TEST_F(UpdateRoad, WithoutANetworkTheBoardAsksAgainUntilOneIsThere) {
    platform::native::device().networkState = 0;
    startRoad();
    until([this] { return board() != nullptr; }, "the no-network board");
    EXPECT_TRUE(shows("现在没有网络,连上网络之后重连"));
    EXPECT_EQ(countFlatPanelsUnder(stage().overlay(), AppConfig::AppW), 0u);
    // The one-line notice stands in the middle of the body's box, not at its top over an empty band.
    const display::TextField* notice = nullptr;
    forEachShown(stage().overlay(), [&](display::Node& node) {
        auto* field = dynamic_cast<display::TextField*>(&node);
        if (field && field->text() == "现在没有网络,连上网络之后重连") notice = field;
    });
    ASSERT_NE(notice, nullptr);
    const display::Rect ink = notice->inkBounds();
    const double middle = notice->y() + ink.y + ink.height / 2;
    EXPECT_NEAR(middle, NativeBoardLayer::TEXT_Y + NativeBoardLayer::bodyHeight(NativeBoardLayer::PANEL_H) / 2, 3);
    shot("no_network_board");
    tapText("重连");
    until([this] { return board() != nullptr; }, "the board again while offline");
    platform::native::device().networkState = 1;
    tapText("重连");
    until([this] { return tablesAsked; }, "with a network the road goes on");
}

TEST_F(UpdateRoad, APatchListThatClimbsOutWritesNothingOutsideTheResourceFolder) {
    {
        std::lock_guard guard(server().lock());
        server().http().patchFiles = {{"../../escaped.txt", "1", "out", 1}, {"ui/../../escaped.txt", "1", "out", 1}};
    }
    startRoad();
    until([this] { return tablesAsked; }, "the patch ends");
    const fs::path storage = platform::Files::storageRoot();
    EXPECT_FALSE(fs::exists(storage / "escaped.txt"));
    EXPECT_FALSE(fs::exists(storage.parent_path() / "escaped.txt"));
    EXPECT_TRUE(fs::exists(storage / "res/txt/res.xml"));
}

}  // namespace
