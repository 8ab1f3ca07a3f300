#pragma once
// The numbers of the game server protocol. One flat name space: a command number means something only together
// with its module number. Requests carry the module number; replies carry it with the top bit set.
#include <cstdint>

struct CommandConfig {
    static constexpr int32_t REPLY_BIT = 0x8000;
    // The bare number in the module field of an incoming debug text.
    static constexpr int32_t DEBUG_TEXT = 13;

    // Modules: request and reply numbers.
    static constexpr int32_t TYPE_REGISTER = 1;
    static constexpr int32_t TYPE_REGISTEROUT = 32769;
    static constexpr int32_t TYPE_LOGIN = 2;
    static constexpr int32_t TYPE_LOGOUT = 32770;
    static constexpr int32_t TYPE_PLAYER = 3;
    static constexpr int32_t TYPE_PLAYEROUT = 32771;
    static constexpr int32_t TYPE_PACK = 4;
    static constexpr int32_t TYPE_PACKOUT = 32772;
    static constexpr int32_t TYPE_PET = 5;
    static constexpr int32_t TYPE_PETOUT = 32773;
    static constexpr int32_t TYPE_TOP = 6;
    static constexpr int32_t TYPE_TOPOUT = 32774;
    static constexpr int32_t TYPE_HUANLING = 7;
    static constexpr int32_t TYPE_HUANLINGOUT = 32775;
    static constexpr int32_t TYPE_ACHIEVE = 8;
    static constexpr int32_t TYPE_ACHIEVEOUT = 32776;
    static constexpr int32_t TYPE_REFINE = 9;
    static constexpr int32_t TYPE_REFINEOUT = 32777;
    static constexpr int32_t TYPE_ACTION = 10;
    static constexpr int32_t TYPE_ACTIONOUT = 32778;
    static constexpr int32_t TYPE_CHAT = 11;
    static constexpr int32_t TYPE_CHATOUT = 32779;
    static constexpr int32_t TYPE_PVP = 13;
    static constexpr int32_t TYPE_PVPOUT = 32781;
    static constexpr int32_t TYPE_VALUEADD = 14;
    static constexpr int32_t TYPE_VALUEADDOUT = 32782;
    static constexpr int32_t TYPE_MAIL = 15;
    static constexpr int32_t TYPE_MAILOUT = 32783;
    static constexpr int32_t TYPE_FRIEND = 17;
    static constexpr int32_t TYPE_FRIENDOUT = 32785;
    static constexpr int32_t TYPE_PLAYERBASE = 18;
    static constexpr int32_t TYPE_PLAYERBASEOUT = 32786;
    static constexpr int32_t TYPE_WORLDBOSS = 19;
    static constexpr int32_t TYPE_WORLDBOSSOUT = 32787;
    static constexpr int32_t TYPE_LIST = 20;
    static constexpr int32_t TYPE_LISTOUT = 32788;
    static constexpr int32_t TYPE_CLEAN = 21;
    static constexpr int32_t TYPE_CLEANOUT = 32789;
    static constexpr int32_t TYPE_F_TEAM = 22;
    static constexpr int32_t TYPE_F_TEAMOUT = 32790;
    static constexpr int32_t TYPE_CHARGE = 23;
    static constexpr int32_t TYPE_CHARGEOUT = 32791;
    static constexpr int32_t TYPE_HCHARGE = 24;
    static constexpr int32_t TYPE_HCHARGEOUT = 32792;
    static constexpr int32_t TYPE_HTTP = 25;
    static constexpr int32_t TYPE_HTTPOUT = 32793;
    static constexpr int32_t TYPE_JUNGLE = 26;
    static constexpr int32_t TYPE_JUNGLEOUT = 32794;
    static constexpr int32_t TYPE_WAR = 27;
    static constexpr int32_t TYPE_WAROUT = 32795;

    // TYPE_REGISTER: role registration
    static constexpr int32_t ROLE_CREATE = 1;
    static constexpr int32_t ROLE_RANDOM_NAME = 2;
    static constexpr int32_t ROLE_ACTIVE = 3;
    static constexpr int32_t ROLE_BRFORE_LOGIN = 5;

    // TYPE_LOGIN: login and tutorial story
    static constexpr int32_t USER_CONNECT = 1;
    static constexpr int32_t CREATE_FIGHT = 2;
    static constexpr int32_t STORY_EVENT = 3;
    static constexpr int32_t STORY_EVENT_UPDATE = 4;
    static constexpr int32_t SERVER_FULL = 5;
    static constexpr int32_t GO_BACK = 6;
    static constexpr int32_t ROLE_GUIDE = 8;

    // TYPE_PLAYER: player state, world map, stage fights
    static constexpr int32_t GO_HOME = 1;
    static constexpr int32_t WORLD_MAP_VIEW = 2;
    static constexpr int32_t MAP_THEME_VIEW = 3;
    static constexpr int32_t MAP_NPC_FIGHT_AWARD = 5;
    static constexpr int32_t MAP_NPC_ENTER_FIGHT = 6;
    static constexpr int32_t MAP_NPC_ENTER_TALKEND = 7;
    static constexpr int32_t ENERGY_RELIVE = 8;
    static constexpr int32_t UPDATE_NPC_CANSEE = 10;
    static constexpr int32_t GET_WORLDMAP_AWARD = 11;
    static constexpr int32_t UPDATE_WORLDMAP_STAR = 12;
    static constexpr int32_t UPDATE_SOME_OF_DAY = 14;
    static constexpr int32_t UPDATE_LIFEXP_LEVELUP = 15;
    static constexpr int32_t MAP_NPC_QUIT_FIGHT = 16;
    static constexpr int32_t RESET_STAGE_NUM_TIP = 18;
    static constexpr int32_t RESET_STAGE_NUM = 19;
    static constexpr int32_t FIGHT_TO_BUILD = 34;
    static constexpr int32_t FIGHT_KILL_AUTO = 35;
    static constexpr int32_t FIGHT_TO_MAIN_PRE = 36;
    static constexpr int32_t MAP_NPC_VIEW_UPDATE = 37;
    static constexpr int32_t MAP_NPC_VIEW_ACHIEVE = 38;
    static constexpr int32_t MAP_ENTER_STAGE = 48;
    static constexpr int32_t MAP_ENTER_STAGE_UPDATE = 49;
    static constexpr int32_t UPDATE_PETTEAM_IMAGE = 50;
    static constexpr int32_t SET_PLAYER_HEAD = 51;
    static constexpr int32_t MAP_ENTER_STAGE_TEAM = 53;
    static constexpr int32_t GOTOHOME = 54;
    static constexpr int32_t UPDATE_WORLDMAP_STATE = 55;

    // TYPE_PACK: items and heroes store
    static constexpr int32_t CMD_SELL_ITEM = 2;
    static constexpr int32_t CMD_PACKAGE_UPDATE = 3;
    static constexpr int32_t PET_PACKAGE_UPDATE = 4;
    static constexpr int32_t CMD_UPDATE_PET_EXP = 9;
    static constexpr int32_t CMD_MUCH_AWARD_NAME_NUM = 10;
    static constexpr int32_t CMD_PACKAGE_USE = 12;
    static constexpr int32_t CMD_MUCH_AWARD_INFO = 13;
    static constexpr int32_t UPDATE_PLAYER_PET_FIGHT = 20;
    static constexpr int32_t UPDATE_PLAYER_PET_ATT = 21;
    static constexpr int32_t UPDATE_PET_ATT_SKILL = 22;
    static constexpr int32_t UPDATE_PET_LEVEL_UP = 23;
    static constexpr int32_t UPDATE_PET_SKILL = 24;

    // TYPE_PET: hero gear, skills, line-up, partners
    static constexpr int32_t PET_EQUIP = 1;
    static constexpr int32_t PET_UNLOAD = 2;
    static constexpr int32_t PET_SKILL_UP = 3;
    static constexpr int32_t PET_TEAM_CHANGE = 7;
    static constexpr int32_t PET_TEAM_UPDATE = 8;
    static constexpr int32_t PET_VIEW_QIAN = 9;
    static constexpr int32_t PETOTHER_EQUIP = 18;
    static constexpr int32_t PETOTHER_UNLOAD = 19;
    static constexpr int32_t PETOTHER_UNLOAD_UPDATE = 20;
    static constexpr int32_t PET_EQUIP_HELP = 21;
    static constexpr int32_t PET_TEAM_CHANGE_HELP = 22;
    static constexpr int32_t PET_UP_QIAN_LEVEL = 23;
    static constexpr int32_t PET_USE_QIAN_CARD = 24;
    static constexpr int32_t PET_UPDATE_QIANSTAT = 25;
    static constexpr int32_t PET_USE_EXP_CARD = 26;
    static constexpr int32_t CMD_GEMSTONE_EQUIP = 27;

    // TYPE_TOP: server dialogs and wait-panel removal
    static constexpr int32_t REMOVE_WAIT_PANEL = 1;
    static constexpr int32_t CMD_UISYSTEM = 2;
    static constexpr int32_t CMD_UISYSTEM_TWO_PARA = 3;

    // TYPE_HUANLING: recruitment and serum exchange
    static constexpr int32_t C_VIEW_TRAVEL = 1;
    static constexpr int32_t C_FREE_TRAVEL = 2;
    static constexpr int32_t C_ITEM_TRAVEL = 3;
    static constexpr int32_t C_GET_TRAVEL_PET = 4;
    static constexpr int32_t C_POINT_LIST = 6;
    static constexpr int32_t C_POINT_BUY = 7;
    static constexpr int32_t C_PET_LIST = 8;
    static constexpr int32_t C_TRAVEL_FREEP_TIP = 12;
    static constexpr int32_t C_ITEM_POINT_BUY = 13;
    static constexpr int32_t C_VIEW_COLLECT_GROUP = 14;
    static constexpr int32_t C_VIEW_COLLECT_LEVEL = 15;
    static constexpr int32_t C_VIEW_ALL_AWARD = 16;
    static constexpr int32_t C_GET_COLLECT_AWARD = 17;
    static constexpr int32_t C_CRYSTAL_FRESH = 18;
    static constexpr int32_t C_CRYSTAL_LIST = 19;
    static constexpr int32_t C_CRYSTAL_BUY = 20;
    static constexpr int32_t C_CRYSTAL_TIP = 21;

    // TYPE_ACHIEVE: tasks, achievements, seven-day plan, game settings, top-bar refresh
    static constexpr int32_t C_VIEW_TASK = 1;
    static constexpr int32_t C_GET_TASK_AWARD = 2;
    static constexpr int32_t C_GET_EVERY_TASK_AWARD = 3;
    static constexpr int32_t C_UPDATE_TOP = 4;
    static constexpr int32_t C_UPDATE_TASK_NUM = 5;
    static constexpr int32_t C_UPDATE_ACHIEVE_NUM = 7;
    static constexpr int32_t CMD_VIEW_GAMESET = 11;
    static constexpr int32_t CMD_SET_GAMESET = 12;
    static constexpr int32_t C_VIEW_EVERY_TASK = 13;
    static constexpr int32_t C_UPDATE_EVERY_DAY_TASK_NUM = 14;
    static constexpr int32_t C_VIEW_TIMELIMIT_TASK = 15;
    static constexpr int32_t C_GET_TIMELIMIT_TASK_AWARD = 16;
    static constexpr int32_t C_GET_TIMELIMIT_TASK_TIP = 17;

    // TYPE_REFINE: equipment combination and sacrifice
    static constexpr int32_t CMD_VIEW_PET_EAT = 1;
    static constexpr int32_t CMD_MONEY_EAT_PET = 4;
    static constexpr int32_t CMD_SACRIFICE_RED_POINT = 8;
    static constexpr int32_t CMD_SACRIFICE = 9;
    static constexpr int32_t CMD_EQUIP_VIEW = 10;
    static constexpr int32_t CMD_PET_SACRIFICE = 11;
    static constexpr int32_t CMD_VCOIN_EAT_PET = 12;
    static constexpr int32_t CMD_VIEW_ONEPET_SACRIFICE = 13;
    static constexpr int32_t CMD_EQUIP_MIX = 15;

    // TYPE_ACTION: events, activities, VIP
    static constexpr int32_t C_ACTION_EXTR_ITEM_INFO = 2;
    static constexpr int32_t CMD_ACTION_VIEW_VIP = 3;
    static constexpr int32_t CMD_ACTION_VIEW_VIP_UPDATE = 4;
    static constexpr int32_t CMD_ACTION_VIEW_LOGIN_AWARD = 5;
    static constexpr int32_t CMD_ACTION_CHOOSE_LOGIN_AWARD = 6;
    static constexpr int32_t CMD_ACTION_GET_CODE = 7;
    static constexpr int32_t CMD_ACTION_VIEW_LEFT_AWARD = 8;
    static constexpr int32_t CMD_ACTION_CHECK_LOGIN_AWARD = 9;
    static constexpr int32_t CMD_ACTION_VIEW_MESSAGE = 10;
    static constexpr int32_t CMD_ACTION_NPC_VIEW_MESSAGE = 15;
    static constexpr int32_t CMD_ACTION_GET_VIP_AWARD = 16;
    static constexpr int32_t CMD_ACTION_VIEW_REGIST_AWARD = 17;
    static constexpr int32_t CMD_ACTION_CHOOSE_REGIST_AWARD = 18;
    static constexpr int32_t CMD_ACTION_SHOW_REGIST_AWARD_NUM = 19;
    static constexpr int32_t CMD_ACTION_UPDATE_ACTION_NUM = 20;
    static constexpr int32_t CMD_ACTION_VIEW = 21;
    static constexpr int32_t CMD_ACTION_VIEW_STAGE = 22;
    static constexpr int32_t CMD_ACTION_AWARDS_VIEW = 23;
    static constexpr int32_t CMD_ACTION_FIGHT = 24;
    static constexpr int32_t CMD_ACTION_FIGHT_AWARD = 25;
    static constexpr int32_t CMD_ACTION_ACTION_POINT = 26;
    static constexpr int32_t CMD_ACTION_VIP_POINT = 27;
    static constexpr int32_t CMD_ACTION_GET_ONLINE_AWARD = 28;
    static constexpr int32_t CMD_ACTION_GET_FUNDS_AWARD = 29;
    static constexpr int32_t CMD_ACTION_GET_SERVER_FUNDS_AWARD = 30;
    static constexpr int32_t CMD_ACTION_UPDATE_ONLIE_DATA = 31;
    static constexpr int32_t CMD_ACTION_BUY_FUNDS = 32;
    static constexpr int32_t CMD_ACTION_VIEW_FUNDS = 33;
    static constexpr int32_t CMD_ACTION_VIEW_SERVER_FUNDS = 34;
    static constexpr int32_t CMD_ACTION_TIP_FUNDS = 35;
    static constexpr int32_t CMD_ACTION_TIP_SERVER_FUNDS = 36;
    static constexpr int32_t CMD_ACTION_VIEW_CHARGE_GIFT = 37;
    static constexpr int32_t CMD_ACTION_GET_CHARGE_GIFT = 38;
    static constexpr int32_t CMD_ACTION_TIP_CHARGE_GIFT = 39;
    static constexpr int32_t CMD_ACTION_TIP_OPEN = 40;
    static constexpr int32_t CMD_ACTION_DOUBLE_TIP = 41;

    // TYPE_CHAT: chat and notices
    static constexpr int32_t CMD_VIEW_CHAT = 1;
    static constexpr int32_t CMD_CHAT = 2;
    static constexpr int32_t CMD_CLEAR_CHAT = 3;
    static constexpr int32_t CMD_FIND_FRIEND = 4;
    static constexpr int32_t CMD_VIEW_PERSONAL_CHAT = 6;
    static constexpr int32_t CMD_PERSONAL_RED_POINT = 7;
    static constexpr int32_t CMD_ANOUNCEMENT = 18;
    static constexpr int32_t CMD_CENTERINFO = 20;

    // TYPE_PVP: arena
    static constexpr int32_t PVP_VIEW = 1;
    static constexpr int32_t PVP_PLAYERINFO = 2;
    static constexpr int32_t PVP_FIGHT = 3;
    static constexpr int32_t PVP_UPDATE_VALUE = 4;
    static constexpr int32_t PVP_UPDATE_AWARD = 5;
    static constexpr int32_t PVP_AWARD_CHANGE = 6;
    static constexpr int32_t PVP_RESET_NUM = 7;
    static constexpr int32_t PVP_RESET_USE_TOP = 8;
    static constexpr int32_t PVP_FIGHT_NEXT = 9;
    static constexpr int32_t PVP_CLEAR_CD = 10;
    static constexpr int32_t PVP_REWARD = 12;
    static constexpr int32_t PVP_FIGHT_RECORD = 13;
    static constexpr int32_t PVP_FIGHT_RECORD_RED = 14;
    static constexpr int32_t TRIAL_VIEW = 32;
    static constexpr int32_t TRIAL_RESET = 33;
    static constexpr int32_t TRIAL_REFRESH = 34;
    static constexpr int32_t TRIAL_FIGHT = 35;
    static constexpr int32_t TRIAL_FIGHT_NEXT = 36;
    static constexpr int32_t XZ_PLAYERINFO = 37;

    // TYPE_VALUEADD: shop, recharge list, energy and gold purchase
    static constexpr int32_t CMD_SHOP_LIST = 1;
    static constexpr int32_t CMD_SHOP_BUY = 2;
    static constexpr int32_t CMD_FIRST_CHARGE_POINT = 3;
    static constexpr int32_t CMD_GIFT_BUY = 4;
    static constexpr int32_t CMD_BUY_ENERGY = 5;
    static constexpr int32_t CMD_BUY_ENERGY_TOP = 6;
    static constexpr int32_t CMD_VIEW_CHARGE = 8;
    static constexpr int32_t CMD_VIEW_ITEM_INFO = 13;
    static constexpr int32_t CMD_VIEW_PET_INFO = 14;
    static constexpr int32_t CMD_SEND_ITEM_INFO = 15;
    static constexpr int32_t CMD_SEND_GIFT_INFO = 16;
    static constexpr int32_t CMD_TOP_CHARGE = 17;
    static constexpr int32_t CMD_VIEW_GET_MONEY = 18;
    static constexpr int32_t CMD_GET_MONEY = 19;
    static constexpr int32_t CMD_GET_MORE_MONEY = 20;
    static constexpr int32_t CMD_GET_DAY_CHARGE_AWARD = 22;
    static constexpr int32_t CMD_GET_HIGH_CHARGE_AWARD = 23;
    static constexpr int32_t CMD_VIEW_EVERYDAY_CHARGE_AWARD = 24;
    static constexpr int32_t CMD_TIP_EVERYDAY_CHARGE = 25;

    // TYPE_MAIL: mail
    static constexpr int32_t CMD_MAILLIST = 1;
    static constexpr int32_t CMD_GET_ALL = 4;
    static constexpr int32_t CMD_GET_MAIL = 5;
    static constexpr int32_t S_MAIL_NEW_MAIL = 6;
    static constexpr int32_t CMD_MAIL_VIEW = 7;
    static constexpr int32_t CMD_ACTION_VIEW_CONTENT = 11;
    static constexpr int32_t CMD_ACTION_GET_AWARD = 12;
    static constexpr int32_t CMD_ACTION_CONSUME_VIEW_CONTENT = 13;
    static constexpr int32_t CMD_ACTION_CONSUME_GET_AWARD = 14;

    // TYPE_FRIEND: friends and message board
    static constexpr int32_t FRIEND_VIEW = 1;
    static constexpr int32_t FRIEND_SEARCH_VIEW = 2;
    static constexpr int32_t FRIEND_SEND = 3;
    static constexpr int32_t FRIEND_SEND_ACCEPT = 4;
    static constexpr int32_t FRIEND_DEL = 5;
    static constexpr int32_t FRIEND_SEND_ENERGY = 6;
    static constexpr int32_t FRIEND_ACCEPT_ENERGY = 7;
    static constexpr int32_t FRIEND_REFUSE = 8;
    static constexpr int32_t RECOMMEND_FRIEND = 9;
    // 10 and 13 are used twice; a reply on either is the message board's.
    static constexpr int32_t CHANGE_RECOMMEND_FRIEND = 10;
    static constexpr int32_t PLAYER_NOTE_VIEW = 10;
    static constexpr int32_t FRIEND_TIP = 11;
    static constexpr int32_t FRIEND_SPE_EGY_ACCEPT = 12;
    static constexpr int32_t FRIEND_SPE_FRIEND_ACCEPT = 13;
    static constexpr int32_t PLAYER_NOTE_WRITE = 13;
    static constexpr int32_t PLAYER_NOTE_DEL = 14;
    static constexpr int32_t PLAYER_NOTE_BLACK_VIEW = 48;
    static constexpr int32_t PLAYER_NOTE_BLACK_ADD = 49;
    static constexpr int32_t PLAYER_NOTE_BLACK_DEL = 50;

    // TYPE_PLAYERBASE: halo and badge slots
    static constexpr int32_t CMD_VIEW_HALO = 1;
    static constexpr int32_t CMD_EQUIP_HALO = 7;
    static constexpr int32_t CMD_UNLOAD_HALO = 8;
    static constexpr int32_t CMD_VIEW_EVOLVE = 9;
    static constexpr int32_t CMD_PLAYER_INFO = 10;

    // TYPE_WORLDBOSS: world boss
    static constexpr int32_t CMD_BOSS_VIEW = 1;
    static constexpr int32_t CMD_BOSS_AWARD_VIEW = 2;
    static constexpr int32_t WORLD_BOSS_FIGHT = 3;
    static constexpr int32_t WORLD_BOSS_FIGHT_COST = 4;
    static constexpr int32_t WORLD_BOSS_FIGHT_AWARD = 5;
    static constexpr int32_t WORLD_BOSS_RANK = 6;
    static constexpr int32_t WORLD_BOSS_MIJI = 7;
    static constexpr int32_t ACITVE_TIP = 10;
    static constexpr int32_t UPDATE_BOSS_VIEW = 12;

    // TYPE_LIST: rankings and all-server achievements
    static constexpr int32_t CMD_PET_RANK = 1;
    static constexpr int32_t CMD_LEVEL_RANK = 2;
    static constexpr int32_t CMD_MAIN_NUM_RANK = 3;
    static constexpr int32_t CMD_SUB_NUM_RANK = 4;
    static constexpr int32_t CMD_VIW_PLAYER_AIM = 5;
    static constexpr int32_t CMD_VIW_SERVER_AIM = 6;
    static constexpr int32_t C_GET_ALLSERVER_AWARD = 7;
    static constexpr int32_t C_GET_AllMOBAI_AWARD = 8;

    // TYPE_CLEAN: purification tower
    static constexpr int32_t CLEAN_VIEW_DATA = 1;
    static constexpr int32_t CLEAN_VIEW = 2;
    static constexpr int32_t CLEAN_FIGHT = 3;
    static constexpr int32_t CLEAN_FIGHT_AWARD = 4;
    static constexpr int32_t CLEAN_RESET = 5;
    static constexpr int32_t CLEAN_RANK_LIST = 6;
    static constexpr int32_t CLEAN_ATUO_FIGHT = 7;
    static constexpr int32_t CLEAN_ATUO_FIGHT_FAST_TIP = 8;
    static constexpr int32_t CLEAN_ATUO_FIGHT_FAST = 9;
    static constexpr int32_t CLEAN_GET_AWARD = 10;

    // TYPE_F_TEAM: team fight
    static constexpr int32_t CMD_TEAM_VIEW = 1;
    static constexpr int32_t CMD_TEAM_CREATE = 2;
    static constexpr int32_t CMD_TEAM_INFO = 3;
    static constexpr int32_t CMD_TEAM_ADD = 4;
    static constexpr int32_t CMD_TEAM_ADD_FAST = 5;
    static constexpr int32_t CMD_TEAM_QUIT = 6;
    static constexpr int32_t CMD_TEAM_KICK = 7;
    static constexpr int32_t CMD_TEAM_DISBAND = 8;
    static constexpr int32_t CMD_TEAM_VIEW_UPDATE = 9;
    static constexpr int32_t CMD_TEAM_INFO_UPDATE = 10;
    static constexpr int32_t CMD_TEAM_INVITE_VIEW = 11;
    static constexpr int32_t CMD_TEAM_INVITE = 12;
    static constexpr int32_t CMD_TEAM_INVITE_PLATE = 13;
    static constexpr int32_t CMD_TEAM_INVITE_YES = 14;
    static constexpr int32_t CMD_TEAM_FIGHT_START = 16;
    static constexpr int32_t CMD_TEAM_FIGHT_END = 17;

    // TYPE_CHARGE: recharge orders
    static constexpr int32_t C_CHARGE = 1;
    static constexpr int32_t C_APPLE_GETORDER = 2;
    static constexpr int32_t C_APPLE_CHARGE = 3;
    static constexpr int32_t C_ANDROID_CHARGE = 4;

    // TYPE_HCHARGE: order id handed to the platform kit's recharge centre
    static constexpr int32_t CHAL_CHARGE = 1;

    // TYPE_HTTP: customer service and phone binding
    static constexpr int32_t C_GET_TOKEN = 1;
    static constexpr int32_t C_GET_IOS_TOKEN = 2;
    static constexpr int32_t C_SEND_MESSSAGE = 3;
    static constexpr int32_t C_CHECK_MESSAGE = 4;

    // TYPE_JUNGLE: exploration
    static constexpr int32_t JUNGLE_FIGHT = 1;
    static constexpr int32_t JUNGLE_FIGHT_AWARD = 2;
    static constexpr int32_t JUNGLE_DAYE_VIEW = 3;
    static constexpr int32_t JUNGLE_ACHIEVE_AWARD = 4;
    static constexpr int32_t JUNGLE_START_DAYE = 5;
    static constexpr int32_t JUNGLE_VIEW_BOSS = 6;
    static constexpr int32_t JUNGLE_SEND_PET_AWARD = 7;
    static constexpr int32_t GUA_AWARD_PROMPT = 8;

    // TYPE_WAR: camp war
    static constexpr int32_t WAR_SELECT = 1;
    static constexpr int32_t WAR_VIEW = 2;
    static constexpr int32_t WAR_ENTER_RANDOM = 3;
    static constexpr int32_t WAR_ENTER_SELECT = 4;
    static constexpr int32_t CITY_INFO = 5;
    static constexpr int32_t WAR_FIGHT = 6;
    static constexpr int32_t WAR_FIGHT_RESULT = 7;
    static constexpr int32_t NOTICE_RESULT_PLAYER = 8;
    static constexpr int32_t BUY_ITEM = 9;
    static constexpr int32_t CLEAR_CD = 10;
    static constexpr int32_t REFRESH_PLAYER = 11;
    static constexpr int32_t FIGHT_RECORD = 12;
    static constexpr int32_t WAR_FIGHT_RECORD_RED = 13;
    static constexpr int32_t BUY_ITEM_SHOP = 14;
};
