#pragma once
// Journeys of the item screens: the shared library, the data tables and a login as a sandbox account, after which
// the stores hold what the account owns.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "framework/net/command_config.h"
#include "framework/net/g_bytes_array.h"
#include "framework/net/message_hanlder.h"
#include "framework/net/socket_manager.h"
#include "framework/resources/resource_container.h"
#include "framework/screens/engine.h"
#include "game/data/data_config.h"
#include "game/home/title_ui.h"
#include "game/items/pack_ui_view.h"
#include "game/login/login_messages.h"
#include "journeys/board_journey_support.h"
#include "sandbox/sandbox.h"
#include "support/journey.h"

class ItemsJourney : public Journey {
  protected:
    static void parseTables() {
        const char* dir = std::getenv("LASTLANE_PACKAGE");
        if (!dir) throw std::runtime_error("LASTLANE_PACKAGE is not set: run through ./test");
        DataConfig::parseAll([dir](std::string_view url) -> std::optional<std::string> {
            std::ifstream in(std::filesystem::path(dir) / url, std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            return readPackedText(bytes);
        });
    }
    // Logs in as the account; `prepare` changes its state on the sandbox first.
    void enterAs(const std::string& account, const std::function<void(sandbox::PlayerState&)>& prepare = {}) {
        parseTables();
        if (prepare) prepare(server().account(account).player);
        start({.firstScreen = [] { loadSharedLibrary(); }});
        SocketManager& sockets = SocketManager::getInstance();
        sockets.initSocket("127.0.0.1", server().gamePort());
        until([&] { return sockets.isNetConnected(); }, "the connection");
        Ref<GBytesArray> body = takeBytesArray();
        UserConnect login;
        login.account = account;
        login.serverId = "1";
        login.platformId = "ad";
        writeUserConnect(*body, login);
        MessageHanlder::sendMessage(CommandConfig::TYPE_LOGIN, body);
        until([] { return PackUIView::getInstance().data.init == 2; }, "the post-login state");
    }
    // Taps the centre of a button of the top bar, as the player does.
    void tapBarButton(TitleUI::Button which, const std::string& what) {
        const display::Node* node = TitleUI::getInstance().button(which);
        if (!node) stop(what + " does not exist");
        tapNode(*node, what);
    }
    static std::vector<int32_t> ints(const sandbox::Request& request) {
        sandbox::FieldReader in(request.fields);
        std::vector<int32_t> values;
        while (in.left() >= 4) values.push_back(in.i32());
        return values;
    }
    // Every count plate under the root lies along the lower edge of an icon as wide as itself; gives how many.
    size_t countPlatesOnTheirIcons(display::Container& root) {
        std::vector<display::Rect> plates, icons;
        forEachShown(root, [&](display::Node& node) {
            const std::string file = pictureFileOf(node);
            const display::Rect r = node.boundsIn(nullptr);
            if (file.ends_with("icon113.png")) plates.push_back(r);
            // An item icon is a frame of the icon atlases, named by its id.
            const size_t dot = file.find(".png");
            if (dot != std::string::npos && dot > 0 && file.find_first_not_of("0123456789") == dot) {
                icons.push_back(r);
            }
        });
        for (const display::Rect& plate : plates) {
            const bool onIcon = std::any_of(icons.begin(), icons.end(), [&](const display::Rect& icon) {
                return std::abs(icon.x - plate.x) < 0.5 && std::abs(icon.width - plate.width) < 0.5 &&
                       std::abs(icon.bottom() - plate.bottom()) < 0.5;
            });
            EXPECT_TRUE(onIcon) << "a count plate at (" << plate.x << ", " << plate.y << ") out of line with its icon";
        }
        return plates.size();
    }
};
