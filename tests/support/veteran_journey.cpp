/*
 * Brings the client to where a returning player would be and then plays on from there.
 * enterAsVeteran() leaves files and an account for the start to find, so these must be in place
 * before start() runs. openFirstStageFight() needs the state it ends in, and readOpeningDialogue()
 * the fight screen after that. The steps share no fields of their own: they watch the game's
 * singletons and go on when a loaded flag or a list changes.
 */
#include "support/veteran_journey.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>

#include "framework/screens/navigate_manager.h"
#include "framework/widgets/g_simple_button.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/campaign/map_point.h"
#include "game/campaign/talk_ui2.h"
#include "game/fight/screen/fight_view.h"
#include "game/fight/screen/talk_ui.h"
#include "game/items/pack_ui_view.h"
#include "game/login/select_server_ui_view.h"
#include "platform/native/native_services.h"
#include "sandbox/sandbox.h"
#include "support/test_access.h"

void VeteranJourney::storeText(const std::string& path, const std::string& text) {
    namespace fs = std::filesystem;
    // The process id in the folder name keeps test processes running side by side out of each
    // other's files.
    fs::path file = fs::temp_directory_path() / ("lastlane-journey-" + std::to_string(::getpid())) / path;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // The high byte of the length goes first: "have" is written as 0, 4 and its four bytes. A text
    // over 65535 bytes would not fit the two length bytes.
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
    // Both must hold, as either one alone could leave the other's data unread.
    until([] { return FightWorldMapView::getInstance().data.filled() && PackUIView::getInstance().data.init == 2; },
          "the post-login state");
    frames(30);
}

void VeteranJourney::openFirstStageFight() {
    FightWorldMapView& map = FightWorldMapView::getInstance();
    map.open(nullptr);
    until([&] { return map.initLoadFinished; }, "the world map");
    frames(20);
    // front() on an empty list is undefined, so the tap has to wait for a tile.
    until([&] { return !TestAccess::stageTiles(map).empty(); }, "the stage tiles");
    tapNode(*TestAccess::stageTiles(map).front(), "the first stage tile");
    until([] { return TalkUI2::getInstance().initLoadFinished; }, "the stage board");
    waitMs(300);
    tapNode(*TestAccess::fightButton(TalkUI2::getInstance()), "the board's fight button");
    until([] { return FightView::getInstance().initLoadFinished; }, "the fight screen");
}

void VeteranJourney::readOpeningDialogue(int maxFrames) {
    TalkUI& talk = TalkUI::getInstance();
    until([&] { return talk.initLoadFinished; }, "the opening dialogue", maxFrames);
    for (int page = 0; page < 2; ++page) {
        waitMs(350);  // a tap inside the first 300 ms does not close the board
        if (!talk.initLoadFinished) break;
        // pageIndex is read anew on each pass, so the tap looks for the text of the page now
        // showing.
        tapText(TestAccess::shownPages(talk).talk[static_cast<size_t>(talk.pageIndex)].desp);
    }
    until([&] { return !talk.initLoadFinished; }, "the dialogue closes");
}
