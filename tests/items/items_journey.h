#pragma once
// Journeys of the item screens: the shared library, the data tables and a login as a sandbox account, after which
// the stores hold what the account owns.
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
};
