#pragma once
// A journey that logs in as a sandbox account and stands on the built home screen.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "framework/screens/engine.h"
#include "framework/screens/navigate_manager.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "platform/native/native_services.h"
#include "sandbox/sandbox.h"
#include "support/journey.h"

class HomeJourney : public Journey {
  protected:
    // A second start (agreement accepted, server remembered) into home; the account may be changed first.
    void loginAs(const std::string& account, const std::function<void(sandbox::PlayerState&)>& change = nullptr,
                 const JourneyStart& how = {}) {
        if (change) change(server().account(account).player);
        {
            std::lock_guard guard(server().lock());
            server().http().bulletinShown = false;
        }
        storeText("txt/proto.cok", "have");
        storeText("txt/cookiesinstall.cok", "1785549000");
        platform::native::kit().account = account;
        start(how);
        until([this] { return shows("进入游戏"); }, "the server selection");
        tapText("进入游戏");
        until([] { return HomeView::getInstance().initLoadFinished; }, "the home screen", 1200);
    }
    static TitleUI& bar() { return TitleUI::getInstance(); }
    static HomeView& home() { return HomeView::getInstance(); }
    static bool current(const BaseView& view) { return NavigateManager::getInstance().getCurrentView() == &view; }
    using Journey::tapNode;
    // Taps the centre of a node of the bar or the home screen, through the checks of the driver's tapNode.
    void tapNode(const display::Node* node, const std::string& what) {
        if (!node) stop(what + " does not exist");
        Journey::tapNode(*node, what);
    }
    void tapButton(TitleUI::Button which, const std::string& what) { tapNode(bar().button(which), what); }

  private:
    static void storeText(const std::string& path, const std::string& text) {
        namespace fs = std::filesystem;
        fs::path file = fs::temp_directory_path() / ("lastlane-journey-" + std::to_string(::getpid())) / path;
        fs::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.put(static_cast<char>(text.size() >> 8)).put(static_cast<char>(text.size() & 0xFF)) << text;
    }
};
