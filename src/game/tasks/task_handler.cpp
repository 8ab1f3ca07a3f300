/*
 * Builds the outgoing requests of one message module and routes its incoming messages. A request
 * is a short command followed by its int fields and goes out under TYPE_ACHIEVE. receiveMessage
 * takes the command short off the front of the bytes, then lets a reader from task_messages parse
 * the rest or reads a few ints itself, and hands the result to a screen singleton. Nothing here
 * links a reply to the request behind it, so a push and an answer take the same path.
 */
#include "game/tasks/task_handler.h"

#include "framework/net/command_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "game/camp_war/country_map.h"
#include "game/campaign/my_home_handler.h"
#include "game/campaign/player_messages.h"
#include "game/home/home_view.h"
#include "game/home/options_tips.h"
#include "game/home/title_ui.h"
#include "game/ranking/ranking_handler.h"
#include "game/tasks/new_task.h"
#include "game/tasks/task_messages.h"
#include "game/tasks/task_tips.h"

TaskHandler& TaskHandler::getInstance() {
    static TaskHandler instance;
    return instance;
}

// Fields are written in list order, so the order at the call site is the wire order. An empty list
// sends the bare command.
void TaskHandler::sendCommand(int32_t command, std::initializer_list<int32_t> fields) {
    Ref<GBytesArray> out = takeBytesArray();
    out->writeShort(command);
    for (int32_t field : fields) out->writeInt(field);
    sendMessage(CommandConfig::TYPE_ACHIEVE, out);
}

void TaskHandler::sendPlayerAchieve() {
    sendCommand(CommandConfig::C_VIEW_TASK, {});
}
void TaskHandler::sendJuQingFinish(int32_t id) {
    // The second field is fixed at 0 here: id 7 goes out as the command, 7, 0.
    sendCommand(CommandConfig::C_GET_TASK_AWARD, {id, 0});
}
void TaskHandler::sendRiChangFinish(int32_t id) {
    sendCommand(CommandConfig::C_GET_EVERY_TASK_AWARD, {id});
}
void TaskHandler::sendOpen() {
    sendCommand(CommandConfig::C_VIEW_EVERY_TASK, {});
}
void TaskHandler::sendQuestWindow(int32_t day) {
    sendCommand(CommandConfig::C_VIEW_TIMELIMIT_TASK, {day});
}
void TaskHandler::sendGetQuestWindow(int32_t id) {
    sendCommand(CommandConfig::C_GET_TIMELIMIT_TASK_AWARD, {id});
}

// Bypasses sendCommand because writeGameSettings already puts the command in front of the values;
// a second one would shift them.
void TaskHandler::sendOption(int32_t music, int32_t effects, int32_t chat) {
    Ref<GBytesArray> out = takeBytesArray();
    writeGameSettings(*out, {.music = music, .effects = effects, .chat = chat});
    sendMessage(CommandConfig::TYPE_ACHIEVE, out);
}

void TaskHandler::updateTop(GBytesArray& in) {
    // Read whole before the record changes; balances changed by a purchase arrive this way.
    PlayerRecord& record = TitleUI::getInstance().data;
    MyHomeHandler::getPlayerBaseData(record, in);
    // Follows the base data read so that it passes on the refreshed record; a missing cityMoney
    // counts as 0.
    CountryMap::getInstance().updateM(record.cityMoney.value_or(0));
    TitleUI::getInstance().updateAllInfo();
}

void TaskHandler::receiveMessage(GBytesArray& in) {
    const int32_t command = in.readShort();
    switch (command) {
        case CommandConfig::C_VIEW_TASK:
            AchievementUI::getInstance().setPlayerAim(readPlayerAchieve(in));
            break;
        case CommandConfig::C_UPDATE_TOP:
            updateTop(in);
            break;
        case CommandConfig::C_UPDATE_TASK_NUM:
            // Read and dropped.
            in.readInt();
            break;
        case CommandConfig::C_UPDATE_ACHIEVE_NUM: {
            // Read into locals because C++ leaves the evaluation order of call arguments open; two
            // reads inside the call could swap the counts.
            const int32_t personal = in.readInt();
            const int32_t allServer = in.readInt();
            RankingHandler::getInstance().getAchieveRedDotState(personal, allServer);
            // Unlike the login's counts, the push's are drawn at once.
            TitleUI::getInstance().setAchieveTipNum();
            break;
        }
        case CommandConfig::CMD_VIEW_GAMESET: {
            GameSettings settings = readGameSettings(in);
            // Here any nonzero value counts as on, while OptionsTips gets the raw numbers.
            TitleUI::getInstance().data.isChat = settings.chat != 0;
            OptionsTips::setOption(settings.music, settings.effects, settings.chat);
            break;
        }
        case CommandConfig::C_VIEW_EVERY_TASK:
            TaskTips::getInstance().setData(readEveryTask(in));
            break;
        case CommandConfig::C_UPDATE_EVERY_DAY_TASK_NUM:
            TitleUI::getInstance().setTaskTipNum(in.readInt());
            break;
        case CommandConfig::C_VIEW_TIMELIMIT_TASK:
            NewTask::getInstance().setDay(readQuestWindow(in));
            break;
        case CommandConfig::C_GET_TIMELIMIT_TASK_AWARD:
            NewTask::getInstance().markClaimed(in.readInt());
            break;
        case CommandConfig::C_GET_TIMELIMIT_TASK_TIP:
            NewTask::getInstance().setRedDays(readQuestTip(in));
            // The home screen's seven-day icon carries the same dot.
            HomeView::getInstance().setNewTaskRed();
            break;
        // An unknown command changes no screen, but still reaches the hide below.
        default:
            break;
    }
    // Every message of this module ends the wait, pushes too.
    SendNetLoadingUI::getInstance().hide();
}
