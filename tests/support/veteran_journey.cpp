#include "support/veteran_journey.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>

#include "framework/screens/navigate_manager.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/items/pack_ui_view.h"
#include "game/login/select_server_ui_view.h"
#include "platform/native/native_services.h"
#include "sandbox/sandbox.h"

void VeteranJourney::storeText(const std::string& path, const std::string& text) {
    namespace fs = std::filesystem;
    fs::path file = fs::temp_directory_path() / ("lastlane-journey-" + std::to_string(::getpid())) / path;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.put(static_cast<char>(text.size() >> 8)).put(static_cast<char>(text.size() & 0xFF)) << text;
}

void VeteranJourney::enterAsVeteran(const JourneyStart& how) {
    storeText("txt/proto.cok", "have");
    storeText("txt/cookiesinstall.cok", "1785549000");
    {
        std::lock_guard guard(server().lock());
        server().http().bulletinShown = false;
    }
    platform::native::kit().account = "veteran";
    start(how);
    until([] { return NavigateManager::getInstance().getCurrentView() == &SelectServerUIView::getInstance(); },
          "the server selection");
    until([&] { return shows("进入游戏"); }, "its enter button");
    tapText("进入游戏");
    until([] { return FightWorldMapView::getInstance().data.filled() && PackUIView::getInstance().data.init == 2; },
          "the post-login state");
    frames(30);
}
