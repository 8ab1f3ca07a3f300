/*
 * Sends the login message and acts on the answers of the login module.
 * sendLoginMessFromSelection() collects the server choice and device values, and sendLoginMess()
 * adds the remaining ones and queues the bytes. receiveMessage() reads the command number first
 * and passes the rest of the buffer on, so whatever reads next depends on starting right behind
 * it. The answers it handles each hide SendNetLoadingUI.
 */
#include "game/login/login_handler.h"

#include "framework/config/app_config.h"
#include "framework/config/g_config.h"
#include "framework/net/command_config.h"
#include "framework/net/core_manager.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/net/socket_manager.h"
#include "framework/screens/navigate_manager.h"
#include "game/campaign/my_home_handler.h"
#include "game/fight/screen/fight_view.h"
#include "game/home/options_tips.h"
#include "game/login/loading_resource_guid_view.h"
#include "game/login/login_platform_ui_view.h"
#include "game/login/login_ui_view.h"
#include "game/login/select_server_ui_view.h"
#include "game/tutorial/guide.h"

LoginHandler& LoginHandler::getInstance() {
    static LoginHandler instance;
    return instance;
}

// The message is taken by value, so the fields filled in below change this copy and not the
// caller's. Whatever a caller puts into clientVersion, rooted or emulator is overwritten.
void LoginHandler::sendLoginMess(UserConnect message) {
    if (message.account.empty()) {
        LoginUIView::getInstance().reLoginPrompt();
        return;
    }
    message.clientVersion = AppConfig::AppCURVERSION;
    message.rooted = CoreManager::hasRoot();
    message.emulator = CoreManager::isEmulator();
    Ref<GBytesArray> out = takeBytesArray();
    writeUserConnect(*out, message);
    sendMessage(CommandConfig::TYPE_LOGIN, out);
}

void LoginHandler::sendLoginMessFromSelection() {
    const SelectServerUIView& server = SelectServerUIView::getInstance();
    // Designated initialisers must follow the order in which UserConnect declares its fields.
    // clientVersion, rooted and emulator are left out, as sendLoginMess() sets them.
    sendLoginMess(UserConnect{
        .account = AppConfig::UserID,
        .serverId = server.getServerID(),
        .sign = server.getServerSign(),
        .platformId = server.getServerPlatformId(),
        .language = AppConfig::AppLanguageCode,
        .deviceModel = AppConfig::APP_DEVICE_VERSION,
        .screenHeight = AppConfig::AppREALH,
        .screenWidth = AppConfig::AppREALW,
        .platformName = AppConfig::PLATFORM_OS,
        .systemVersion = AppConfig::APP_SYSTEM_VERSION,
        .deviceId = AppConfig::APP_IMEI,
        .deviceUdid = AppConfig::APP_DEVICE_UDID,
        .subscriberId = AppConfig::APP_ISP,
        .netState = std::string(AppConfig::getAppNetStateName()),
        .appChannel = AppConfig::SpreadChannel,
        .appVersion = AppConfig::AppVersion,
        .pushToken = AppConfig::APP_DEVICE_PUSH_TOKEN,
        .buyUserName = AppConfig::BuyUserName,
    });
}

void LoginHandler::sendRuoState(const std::string& hintFlags) {
    Ref<GBytesArray> out = takeBytesArray();
    writeStoryEventUpdate(*out, hintFlags);
    sendMessage(CommandConfig::TYPE_LOGIN, out, false);
}

void LoginHandler::receiveMessage(GBytesArray& in) {
    const int32_t command = in.readShort();
    switch (command) {
        case CommandConfig::STORY_EVENT: {
            StoryEvent event = readStoryEvent(in);
            SendNetLoadingUI::getInstance().hide();
            // The wire carries section before step, but start() takes the step first; going
            // through the named fields keeps the two integers from being swapped.
            Guide::getInstance().start(event.step, event.section);
            break;
        }
        case CommandConfig::CREATE_FIGHT: {
            OptionsTips::selectSound = true;
            OptionsTips::selectSoundEffect = true;
            Guide::getInstance().start(Guide::STEP_NO_FIGHT, 0);
            // This gets the same buffer, positioned just behind the command number; an added read
            // before this call would shift what it receives.
            MyHomeHandler::getInstance().recivePlayerAndMonstersBeforeLogin(in);
            // A reconnection ends here too: the GO_HOME after role creation must be read as a first login.
            SocketManager::getInstance().isReConnect = false;
            LoadingResourceGuidView& loading = LoadingResourceGuidView::getInstance();
            // The callback is set before the screen opens, since a screen with an empty file list
            // calls it as soon as it is built. It has to be set on each opening because
            // onDispose() clears it.
            loading.loadOverCoreHandler = [] {
                NavigateManager::getInstance().setCurrentView(&FightView::getInstance(), nullptr);
            };
            NavigateManager::getInstance().setCurrentView(&loading, nullptr);
            SendNetLoadingUI::getInstance().hide();
            break;
        }
        case CommandConfig::SERVER_FULL:
            SelectServerUIView::getInstance().clearTimeOutTipShowEnterBtn();
            SendNetLoadingUI::getInstance().hide();
            break;
        case CommandConfig::GO_BACK:
            NavigateManager::getInstance().setCurrentView(&LoginPlatformUIView::getInstance(), nullptr);
            SendNetLoadingUI::getInstance().hide();
            break;
        // Other commands are ignored and leave the rest of the buffer unread.
        default:
            break;
    }
}
