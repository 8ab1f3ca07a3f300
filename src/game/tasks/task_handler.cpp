#include "game/tasks/task_handler.h"

#include "framework/net/command_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "game/campaign/player_module_handler.h"
#include "game/home/options_tips.h"
#include "game/home/title_ui.h"
#include "game/tasks/task_messages.h"

TaskHandler& TaskHandler::getInstance() {
    static TaskHandler instance;
    return instance;
}

void TaskHandler::sendOption(int32_t music, int32_t effects, int32_t chat) {
    Ref<GBytesArray> out = takeBytesArray();
    writeGameSettings(*out, {.music = music, .effects = effects, .chat = chat});
    sendMessage(CommandConfig::TYPE_ACHIEVE, out);
}

void TaskHandler::receiveMessage(GBytesArray& in) {
    const int32_t command = in.readShort();
    switch (command) {
        case CommandConfig::CMD_VIEW_GAMESET: {
            GameSettings settings = readGameSettings(in);
            TitleUI::getInstance().data.isChat = settings.chat != 0;
            OptionsTips::setOption(settings.music, settings.effects, settings.chat);
            break;
        }
        case CommandConfig::C_UPDATE_TOP:
            // Balances changed by a purchase come this way.
            MyHomeHandler::getPlayerBaseData(TitleUI::getInstance().data, in);
            TitleUI::getInstance().updateAllInfo();
            break;
        default:
            break;
    }
    // Every reply of this module ends the wait of the settings' send.
    SendNetLoadingUI::getInstance().hide();
}
