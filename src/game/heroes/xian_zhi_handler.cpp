#include "game/heroes/xian_zhi_handler.h"

#include "framework/net/command_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "game/home/player_information_tip.h"
#include "game/home/title_ui.h"

XianZhiHandler& XianZhiHandler::getInstance() {
    static XianZhiHandler instance;
    return instance;
}

void XianZhiHandler::sendPlayerID() {
    Ref<GBytesArray> out = takeBytesArray();
    out->writeShort(CommandConfig::CMD_PLAYER_INFO);
    sendMessage(CommandConfig::TYPE_PLAYERBASE, out);
}

void XianZhiHandler::receiveMessage(GBytesArray& in) {
    switch (in.readShort()) {
        case CommandConfig::CMD_PLAYER_INFO: {
            std::string displayID = in.readUTF();
            PlayerRecord& record = TitleUI::getInstance().data;
            record.newPlayerID = std::move(displayID);
            PlayerInformationTip::getInstance().setData(record);
            SendNetLoadingUI::getInstance().hide();
            break;
        }
        default:
            break;
    }
}
