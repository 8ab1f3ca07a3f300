#include "game/ranking/ranking_handler.h"

#include "framework/net/command_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "game/campaign/up_level_ui.h"
#include "game/ranking/ranking_ui.h"

RankingHandler& RankingHandler::getInstance() {
    static RankingHandler instance;
    return instance;
}

void RankingHandler::sendCommand(int32_t command, std::initializer_list<int32_t> fields) {
    Ref<GBytesArray> out = takeBytesArray();
    out->writeShort(command);
    for (int32_t field : fields) out->writeInt(field);
    sendMessage(CommandConfig::TYPE_LIST, out);
}

void RankingHandler::sendPetRank() {
    sendCommand(CommandConfig::CMD_PET_RANK);
}
void RankingHandler::sendLevelRank() {
    sendCommand(CommandConfig::CMD_LEVEL_RANK);
}
void RankingHandler::sendMainRank() {
    sendCommand(CommandConfig::CMD_MAIN_NUM_RANK);
}
void RankingHandler::sendSubRank() {
    sendCommand(CommandConfig::CMD_SUB_NUM_RANK);
}
void RankingHandler::sendServerAim() {
    sendCommand(CommandConfig::CMD_VIW_SERVER_AIM);
}
void RankingHandler::sendAchieveAllServerGiftRequest(int32_t id) {
    sendCommand(CommandConfig::C_GET_ALLSERVER_AWARD, {id});
}
void RankingHandler::sendAchieveAllMoBaiGiftRequest(int32_t id) {
    sendCommand(CommandConfig::C_GET_AllMOBAI_AWARD, {id});
}

void RankingHandler::receiveMessage(GBytesArray& in) {
    const int32_t command = in.readShort();
    RankingData& ranks = RankingUI::getInstance().data;
    AchievementUI& achievements = AchievementUI::getInstance();
    switch (command) {
        case CommandConfig::CMD_PET_RANK:
            readRankList(in, ranks.Petrank, true);
            RankingUI::getInstance().listArrived(RankingUI::TYPE_PET);
            break;
        case CommandConfig::CMD_LEVEL_RANK:
            readRankList(in, ranks.Level, false);
            RankingUI::getInstance().listArrived(RankingUI::TYPE_LEVEL);
            break;
        case CommandConfig::CMD_MAIN_NUM_RANK:
            readRankList(in, ranks.Main, false);
            RankingUI::getInstance().listArrived(RankingUI::TYPE_COMMON);
            break;
        case CommandConfig::CMD_SUB_NUM_RANK:
            readRankList(in, ranks.Sub, false);
            RankingUI::getInstance().setInfo();
            break;
        case CommandConfig::CMD_VIW_SERVER_AIM:
            achievements.setServerAim(readServerAim(in));
            break;
        case CommandConfig::C_GET_ALLSERVER_AWARD:
        case CommandConfig::C_GET_AllMOBAI_AWARD: {
            const int32_t id = in.readInt();
            achievements.modifyAllServerInfor(id, command == CommandConfig::C_GET_ALLSERVER_AWARD ? 1 : 2);
            UpLevelUI::getInstance().init();
            break;
        }
        default:
            break;
    }
    SendNetLoadingUI::getInstance().hide();
}
