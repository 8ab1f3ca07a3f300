#pragma once
// One file for each module of the game server. Each returns false for a command it does not know.
#include "sandbox/sandbox.h"

namespace sandbox {

bool handleRegisterModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);
bool handleLoginModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);
bool handleAchieveModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);
bool handleValueAddModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);
bool handleServiceModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);
bool handlePlayerBaseModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);
bool handleMailModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);

// Module numbers and commands as the sandbox knows them.
namespace wire {
constexpr int REGISTER = 1, LOGIN = 2, PLAYER = 3, PACK = 4, TOP = 6, ACHIEVE = 8, ACTION = 10, VALUEADD = 14,
              MAIL = 15, PLAYERBASE = 18, SERVICE = 25;
constexpr int ROLE_CREATE = 1, ROLE_RANDOM_NAME = 2, ROLE_ACTIVE = 3, ROLE_BRFORE_LOGIN = 5;
constexpr int USER_CONNECT = 1, CREATE_FIGHT = 2, STORY_EVENT = 3, STORY_EVENT_UPDATE = 4, SERVER_FULL = 5, GO_BACK = 6,
              ROLE_GUIDE = 8;
constexpr int GO_HOME = 1, ENERGY_RELIVE = 8, SET_PLAYER_HEAD = 51;
constexpr int CMD_MUCH_AWARD_NAME_NUM = 10;
constexpr int C_UPDATE_TOP = 4, CMD_VIEW_GAMESET = 11, CMD_SET_GAMESET = 12;
constexpr int CMD_PLAYER_INFO = 10;
constexpr int CMD_MAILLIST = 1, CMD_GET_ALL = 4, CMD_GET_MAIL = 5, S_MAIL_NEW_MAIL = 6, CMD_MAIL_VIEW = 7;
constexpr int CMD_BUY_ENERGY = 5, CMD_BUY_ENERGY_TOP = 6;
constexpr int C_GET_TOKEN = 1, C_GET_IOS_TOKEN = 2, C_SEND_MESSSAGE = 3, C_CHECK_MESSAGE = 4;
constexpr int CMD_ACTION_VIEW_VIP = 3, CMD_ACTION_VIEW_VIP_UPDATE = 4, CMD_ACTION_GET_CODE = 7,
              CMD_ACTION_GET_ONLINE_AWARD = 28;
constexpr int REMOVE_WAIT_PANEL = 1, CMD_UISYSTEM = 2, CMD_UISYSTEM_TWO_PARA = 3;
}  // namespace wire

// Server dialogs and the wait panel.
void removeWaitPanel(Session& session);
// A dialog for every session; a reply code packs the module into its upper 16 bits and the command into its lower.
struct PlainDialog {
    std::string body{}, leftLabel{}, rightLabel{};
    int32_t leftCode = -1, rightCode = -1;
};
struct ParamDialog {
    std::string caption{}, body{}, leftLabel{}, rightLabel{};
    int32_t leftCode = -1, rightCode = -1, first = 0, second = 0, dialogId = -1;
};
void pushDialog(Sandbox& sandbox, const PlainDialog& dialog);
void pushDialog(Sandbox& sandbox, const ParamDialog& dialog);
// The reply of a pushed dialog's button, on whatever module its code names.
bool handleDialogReply(Sandbox& sandbox, Session& session, int module, int command, FieldReader& in);

// The player module: the state of an account with a role, and the introductory fight of a new one.
struct PlayerModule {
    static void sendGoHome(Sandbox& sandbox, Session& session);
    // The top-bar refresh: the base block again, after anything that changed a balance.
    static void pushTopBar(Sandbox& sandbox, Session& session);
    static void sendIntroFight(Sandbox& sandbox, Session& session);
};
bool handlePlayerModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);

// The game settings that the server keeps: pushed after every login.
void pushGameSettings(Sandbox& sandbox, Session& session);
// The action module: the VIP requests that follow the post-login state, gift codes and the online reward.
bool handleActionModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);

}  // namespace sandbox
