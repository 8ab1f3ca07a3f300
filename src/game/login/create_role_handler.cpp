/*
 * Sends the role requests of the login and acts on the replies. The Send methods each take a byte
 * buffer, let one write function fill it and send it under the same message type, TYPE_REGISTER.
 * receiveMessage reads the command at the front of a reply and, depending on it, opens the
 * creation screen, hands over a random name or just hides the loading display; an unknown command
 * is ignored.
 */
#include "game/login/create_role_handler.h"

#include "framework/config/app_config.h"
#include "framework/net/command_config.h"
#include "framework/net/core_manager.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/net/socket_manager.h"
#include "framework/screens/navigate_manager.h"
#include "game/login/create_role_ui_view.h"
#include "game/login/select_server_ui_view.h"

CreateRoleHandler& CreateRoleHandler::getInstance() {
    static CreateRoleHandler instance;
    return instance;
}

void CreateRoleHandler::SendCreatePlayer(RoleCreate message) {
    // message is a copy, so whatever the caller put in these three fields is replaced here while
    // the caller's own object stays as it was.
    message.needSend = AppConfig::NeedSend;
    message.rooted = CoreManager::hasRoot();
    message.emulator = CoreManager::isEmulator();
    Ref<GBytesArray> out = takeBytesArray();
    writeRoleCreate(*out, message);
    sendMessage(CommandConfig::TYPE_REGISTER, out);
}

void CreateRoleHandler::SendRandomName() {
    Ref<GBytesArray> out = takeBytesArray();
    writeRandomNameRequest(*out);
    sendMessage(CommandConfig::TYPE_REGISTER, out);
}

void CreateRoleHandler::SendFirstActive(const RoleActive& message) {
    Ref<GBytesArray> out = takeBytesArray();
    writeRoleActive(*out, message);
    sendMessage(CommandConfig::TYPE_REGISTER, out);
}

void CreateRoleHandler::SendLog(const RoleBeforeLogin& message) {
    Ref<GBytesArray> out = takeBytesArray();
    writeRoleBeforeLogin(*out, message);
    sendMessage(CommandConfig::TYPE_REGISTER, out);
}

void CreateRoleHandler::receiveMessage(GBytesArray& in) {
    const int32_t command = in.readShort();
    switch (command) {
        case CommandConfig::ROLE_CREATE:
            // After a reconnection the GO_HOME that follows role creation must read as a fresh login.
            SocketManager::getInstance().isReConnect = false;
            NavigateManager::getInstance().setCurrentView(&CreateRoleUIView::getInstance(),
                                                          &SelectServerUIView::getInstance());
            SendNetLoadingUI::getInstance().hide();
            break;
        // The braces give reply its own scope; without them the later case labels would jump past
        // its initialisation, which C++ rejects.
        case CommandConfig::ROLE_RANDOM_NAME: {
            RandomName reply = readRandomName(in);
            // setRandomName returns at once when there is no name field, so a reply that comes
            // after the screen is gone is dropped.
            CreateRoleUIView::getInstance().setRandomName(reply.name);
            SendNetLoadingUI::getInstance().hide();
            break;
        }
        case CommandConfig::ROLE_ACTIVE:
            SendNetLoadingUI::getInstance().hide();
            break;
        default:
            break;
    }
}
