/*
 * Turns the ranking and all-server achievement commands into messages and hands the replies to the
 * screens. Each request goes through sendCommand, which writes the command number and any integer
 * arguments. Replies enter at receiveMessage, which picks a reader by the same command number. The
 * ranking readers fill RankingUI's data and then tell that screen, while the others pass their
 * values to AchievementUI. A reply is matched by its command alone, since no record of sent
 * requests is kept.
 */
#include "game/ranking/ranking_handler.h"

#include "framework/net/command_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "game/campaign/up_level_ui.h"
#include "game/ranking/ranking_ui.h"

RankingHandler& RankingHandler::getInstance() {
    static RankingHandler instance;
    return instance;
}

// The command goes out as a short and each field as an int, in list order: an award request for id
// 7 is the command followed by 7. With no fields the message is the command alone.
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

void RankingHandler::getPetRankData(GBytesArray& in) {
    // The list must be stored before listArrived runs, since that may draw straight from data.
    readRankList(in, RankingUI::getInstance().data.Petrank, true);
    RankingUI::getInstance().listArrived(RankingUI::TYPE_PET);
}

void RankingHandler::getLevelRankData(GBytesArray& in) {
    readRankList(in, RankingUI::getInstance().data.Level, false);
    RankingUI::getInstance().listArrived(RankingUI::TYPE_LEVEL);
}

void RankingHandler::getMainRankData(GBytesArray& in) {
    readRankList(in, RankingUI::getInstance().data.Main, false);
    RankingUI::getInstance().listArrived(RankingUI::TYPE_COMMON);
}

void RankingHandler::getSubRankData(GBytesArray& in) {
    readRankList(in, RankingUI::getInstance().data.Sub, false);
    // Sub has no tab and no received flag, so this redraws the selected tab directly instead of
    // going through listArrived.
    RankingUI::getInstance().setInfo();
}

void RankingHandler::getServerAimData(GBytesArray& in) {
    AchievementUI::getInstance().setServerAim(readServerAim(in));
}

void RankingHandler::receiveAchieveAllServer(GBytesArray& in) {
    const int32_t id = in.readInt();
    // The reply carries the id, and the 1 tells this award from the MoBai one, which passes 2.
    AchievementUI::getInstance().modifyAllServerInfor(id, 1);
    UpLevelUI::getInstance().init();
}

void RankingHandler::receiveAchieveAllMoBai(GBytesArray& in) {
    const int32_t id = in.readInt();
    AchievementUI::getInstance().modifyAllServerInfor(id, 2);
    UpLevelUI::getInstance().init();
}

void RankingHandler::receiveMessage(GBytesArray& in) {
    // Reading the short moves on to the body, so each reader starts at its own first field. An
    // unknown command is dropped, but the loading sign is still hidden for it.
    switch (in.readShort()) {
        case CommandConfig::CMD_PET_RANK:
            getPetRankData(in);
            break;
        case CommandConfig::CMD_LEVEL_RANK:
            getLevelRankData(in);
            break;
        case CommandConfig::CMD_MAIN_NUM_RANK:
            getMainRankData(in);
            break;
        case CommandConfig::CMD_SUB_NUM_RANK:
            getSubRankData(in);
            break;
        case CommandConfig::CMD_VIW_SERVER_AIM:
            getServerAimData(in);
            break;
        case CommandConfig::C_GET_ALLSERVER_AWARD:
            receiveAchieveAllServer(in);
            break;
        case CommandConfig::C_GET_AllMOBAI_AWARD:
            receiveAchieveAllMoBai(in);
            break;
        default:
            break;
    }
    SendNetLoadingUI::getInstance().hide();
}
