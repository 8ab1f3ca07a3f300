#pragma once
// One file for each module of the game server. Each returns false for a command it does not know.
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "sandbox/events_state.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class Changes;

bool handleRegisterModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);
bool handleLoginModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);
bool handleAchieveModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);
bool handleListModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);
// An all-server achievement as an account sees it: whether its finisher collected or the others worshipped.
struct ServerAimState {
    int32_t id = 0, imageId = 1;
    std::string name{}, content{};
    bool finished = false, collected = false;
    std::string finisher{};
    int32_t award1 = 0, award2 = 0;
    bool worshipped = false, mine = false;
};
std::map<std::string, std::vector<ServerAimState>>& serverAimStates(const Sandbox& sandbox);
bool handleValueAddModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);
bool handleServiceModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);
bool handleHeroModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);
bool handlePlayerBaseModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);

bool handlePackModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);
// What a reward list says is given goes into the books: items as stacks, gold coins and diamonds (code 0, told apart
// by name) into the balances; the caller's push tells the client.
void grantRewards(Changes& changes, const std::vector<EventReward>& rewards);
// The pieces of a code the account holds; a change of them goes through Changes.
int32_t stackCount(const PlayerState& player, int32_t code);
bool handleHuanLingModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);
// What the recruitment module keeps of an account; tests set it.
struct RecruitState {
    int32_t freeLeft = 2;
    int64_t free0At = 0, free1At = 0;  // sandbox clock, seconds: when the next free summon comes
    int32_t serum = 400;
    int32_t refreshes = 0;
    std::set<int32_t> bought;
    // Draws to come, true for a hero; the random source decides once it is empty.
    std::vector<bool> nextIsHero;
};
RecruitState& recruitState(const std::string& account);
std::map<std::string, RecruitState>& recruitStates();
bool handleRefineModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);

// The arena's fight set-up against a bot; the camp war's fights use it as well.
struct LadderBot;
void writePvpSetup(FieldWriter& w, const Sandbox& sandbox, const PlayerState& p, const LadderBot& b);
void writePvpSetup(FieldWriter& w, const Sandbox& sandbox, const PlayerState& p, const PlayerState& other);
bool handleWarModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);
bool handleArenaModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);
bool handleTeamFightModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);
// A team fight of so many waves, pushed to every session; its wave reports bring the next wave or the result.
void pushTeamFight(Sandbox& sandbox, int waves = 2);
bool handleChargeModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);
bool handleHChargeModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);
bool handleMailModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);
bool handleWorldBossModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);
// What the world boss module keeps; tests set it. Life and damage travel as text, so they may pass 32 bits.
struct BossDamageRow {
    std::string name, roleID;
    int32_t power = 0, level = 1, imageID = 1, vip = 0;
    int64_t hurt = 0;
};
struct BossRewardSample {
    int32_t code = 0;
    std::string name;
    int32_t quality = 2, num = 1, icon = 0;
};
struct BossBandSample {
    std::string label;
    int32_t first = 1, last = 1;  // the ranks the band pays
    std::vector<BossRewardSample> items;
};
struct WorldBossSandbox {
    int32_t bossID = 1;
    std::string name = "腐烂尸王";
    std::string desp = "盘踞在城市中心的巨型尸王，皮糙肉厚，全服玩家合力才能将它击倒。每天定时出现。";
    int32_t icon = 203, figure = 601, mapIndex = 1;
    // The server's players have dealt 4622500 of it: the top five below 3622500, those behind them the rest.
    int64_t maxLife = 8000000, life = 3377500;
    int32_t fightLife = 60000;  // the boss's life in one fight
    int32_t timeLimit = 20, limitT = 0;
    int32_t maxNum = 3, coolSeconds = 600, returnSeconds = 7200;
    std::map<std::string, int32_t> used;
    std::map<std::string, int64_t> coolEnds, returnAt;  // sandbox clock, seconds
    std::map<std::string, bool> fighting;
    std::map<std::string, int64_t> hurtOf;
    int32_t lastLifeLost = -1;
    // The daily reward time (local hhmm, as the boss screen's refusal has it): the ranking bands are paid then.
    int32_t rewardAt = 2050, rewardEnds = 2120;
    int32_t settledDay = 0;                   // the local date whose reward time was last settled
    std::map<std::string, int32_t> bandOwed;  // a band each account has earned and not yet been given
    // The table's players go on fighting: each deals its team power times this, per thousand, every second of the
    // clock (tests hold them still with 0). `othersAt` is the clock's second they have fought up to.
    int32_t othersPace = 2;
    int64_t othersAt = 0;
    // The top five of the server, each within what some twenty challenges of at most fightLife can deal. Their ids
    // are none that an account can take (accounts' are numbers), or a new role would stand in another's row. Their
    // powers are their level's team's, taken before each request.
    std::vector<BossDamageRow> table{
        {.name = "铁拳", .roleID = "wb1", .level = 40, .imageID = 102, .vip = 5, .hurt = 1286400},
        {.name = "夜莺", .roleID = "wb2", .level = 38, .imageID = 103, .vip = 3, .hurt = 964200},
        {.name = "老刀", .roleID = "wb3", .level = 36, .imageID = 104, .vip = 1, .hurt = 702500},
        {.name = "阿飞", .roleID = "wb4", .level = 33, .imageID = 105, .vip = 0, .hurt = 455800},
        {.name = "小雨", .roleID = "wb5", .level = 30, .imageID = 106, .vip = 0, .hurt = 213600}};
    // The damage reward, in the boss's own currency (the shop's "BOSS徽章"): a fight of the veteran's deals some
    // hundreds, so that every challenge earns a few.
    int32_t damagePerCoin = 100, coinsPerChallenge = 50;
    std::string info1 = "每次挑战按造成的伤害获得BOSS徽章";
    std::string info2 = "每100点伤害可得1枚BOSS徽章，每次最多50枚";
    std::vector<BossRewardSample> killRewards{
        {.code = 10020014, .name = "扫荡券", .quality = 2, .num = 10, .icon = 219},
        {.code = 20010001, .name = "铁剑", .quality = 3, .num = 1, .icon = 301}};
    std::vector<BossBandSample> bands{
        {.label = "第1名",
         .first = 1,
         .last = 1,
         .items = {{.code = 10020014, .name = "扫荡券", .quality = 2, .num = 30, .icon = 219}}},
        {.label = "第2-10名",
         .first = 2,
         .last = 10,
         .items = {{.code = 10020014, .name = "扫荡券", .quality = 2, .num = 20, .icon = 219}}},
        {.label = "第11-100名",
         .first = 11,
         .last = 100,
         .items = {{.code = 10020014, .name = "扫荡券", .quality = 2, .num = 10, .icon = 219}}}};
};
WorldBossSandbox& worldBossState();
// What the post-login state tells of the world boss, so that it agrees with the boss's own view.
struct BossLoginState {
    int32_t used = 0, maxNum = 0, coolLeft = 0;
};
BossLoginState worldBossLogin(Sandbox& sandbox, const std::string& account);
// Called before each request: once the day's reward time has passed, ranks the damage and gives each account its
// band, pushed with its request (not at login, whose home message carries the pack).
void settleWorldBoss(Sandbox& sandbox, Session& session, bool push);
// Called before each request: once the day's arena reward time has passed, mails every ranked account its band's
// reward; the sessions online are told of the new mail (the requesting one not at login, whose home message says so).
void settleArena(Sandbox& sandbox, Session& session, bool push);

// Exploration: each account's regions and layer; tests set them. Times are the sandbox clock's seconds.
struct ExploreRegionSample {
    int32_t id = 0;
    int32_t state = 1;  // 1 idle, 2 exploring, 3 ended
    std::vector<int32_t> heroes{};
    int64_t startedAt = 0;
    int64_t collectedAt = 0;  // rewards are counted in whole hours from here
};
struct ExploreSandbox {
    bool isDouble = false;
    int32_t layer = 0;
    std::vector<ExploreRegionSample> regions{{.id = 1}, {.id = 2}, {.id = 3}};
    int64_t exploreSeconds = 24 * 3600, rewardSeconds = 3600;
    int32_t coinsPerHour = 500, diamondsPerHour = 5;
    bool lordBeaten = false, fighting = false, dot = false;
    int32_t lordTimeLimit = 60;
    int32_t lastLifeLost = -1;
    std::vector<int32_t> lastStart;  // the hero codes of the last start request
};
ExploreSandbox& exploreState(Sandbox& sandbox, const std::string& account);
std::map<std::string, ExploreSandbox>& exploreStates();
bool handleExploreModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);
// The explore dot, pushed to every session.
void pushExploreDot(Sandbox& sandbox, bool dot);

// The purification tower: what module 21 keeps of an account; tests set it.
bool handleTowerModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);
struct TowerReward {
    int32_t code = 0;
    std::string name;
    int32_t icon = 0, quality = 2, num = 1;
};
struct TowerSandbox {
    int32_t floors = 10;
    std::vector<int32_t> floorIcons{761, 762, 763, 764, 765};
    int32_t curLayer = 1, bestLayer = 1;
    bool isDouble = false, isComplete = false;
    int32_t money = 1200, exp = 800;
    int32_t resetMax = 2, resetsLeft = 2;
    int32_t isReward = 0;
    int32_t singleLayerTime = 60;  // seconds a sweep takes for each floor
    int32_t fastCost = 20;         // diamonds
    int32_t timeLimit = 90;
    int64_t sweepStartedAt = 0, sweepEndsAt = 0;  // sandbox clock, seconds; 0 for no sweep
    int32_t sweepFrom = 0;
    bool fighting = false;
    int32_t lastRecords = -1, lastLifeLost = -1, lastDuration = -1;
    std::vector<TowerReward> rewards{{.code = 10020001, .name = "经验药水", .icon = 211, .quality = 2, .num = 5},
                                     {.code = 10060001, .name = "献祭之魂", .icon = 216, .quality = 4, .num = 2},
                                     {.code = 10030001, .name = "体力药水", .icon = 213, .quality = 2, .num = 3}};
};
TowerSandbox& towerState(const std::string& account);
std::map<std::string, TowerSandbox>& towerStates();

// Chat and friends: the bot players both modules know, and what the friend module keeps of an account.
struct BotPlayer {
    std::string id, name;
    int32_t level = 1, vip = 0, image = 1, bestRank = 0;
};
// A bot's power, by its level.
int32_t botPlayerPower(const Sandbox& sandbox, const BotPlayer& b);
const std::vector<BotPlayer>& botPlayers();
const BotPlayer* findBot(const std::string& id);
void setChatCounts(Sandbox& sandbox, const std::string& account, int32_t freeCount, int32_t consumeCount);
// What the chat module keeps of an account: the free world lines left and the diamonds a paid one costs.
struct ChatAccount {
    int32_t freeCount = 3;
    int32_t consumeCount = 5;
    bool privateRead = false;  // the bot's private line, waiting until the private chat is opened
};
std::map<std::string, ChatAccount>& chatStates();
// A new day's free world lines.
void newChatDay(const std::string& account);
bool handleChatModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);
struct FriendLink {
    std::string id;
    int32_t send = 0, getEnergy = 0;
    bool online = false;
    std::string timeToNow;
};
struct NoteState {
    int32_t index = 0;
    std::string writerId, writerName, text;
};
struct FriendsState {
    int32_t helperIsFriend = 0, helperCollected = 0;
    std::vector<std::string> invites;
    std::vector<FriendLink> friends;
    int32_t giveMax = 10, giveCur = 0, acceptMax = 5, acceptCur = 0, friendMax = 50;
    int32_t round = 0;
    std::vector<NoteState> notes;
    int32_t lastNote = 100;
    std::vector<std::pair<std::string, std::string>> blacklist;
};
FriendsState& friendsState(const std::string& account);
// What the friends button's dot counts: invitations waiting and gifts waiting to be collected.
struct FriendCounts {
    int32_t invites = 0, gifts = 0;
};
FriendCounts friendCounts(const FriendsState& s);
std::map<std::string, FriendsState>& friendsStates();
// The account's message board as its reply carries it, under the owner's name ("" for the player's own); no
// request asks for it, so tests push it.
FieldWriter writeNoteBoard(Sandbox& sandbox, const std::string& account, const std::string& ownerName = "");
bool handleFriendModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);

// Module numbers and commands as the sandbox knows them.
namespace wire {
constexpr int REGISTER = 1;
constexpr int LOGIN = 2;
constexpr int PLAYER = 3;
constexpr int PACK = 4;
constexpr int PET = 5;
constexpr int TOP = 6;
constexpr int HUANLING = 7;
constexpr int ACHIEVE = 8;
constexpr int REFINE = 9;
constexpr int ACTION = 10;
constexpr int PVP = 13;
constexpr int LIST = 20;
constexpr int TEAM = 22;
constexpr int VALUEADD = 14;
constexpr int MAIL = 15;
constexpr int CHAT = 11;
constexpr int FRIEND = 17;
constexpr int WORLDBOSS = 19;
constexpr int PLAYERBASE = 18;
constexpr int CHARGE = 23;
constexpr int HCHARGE = 24;
constexpr int SERVICE = 25;
constexpr int WAR = 27;
constexpr int JUNGLE = 26;
constexpr int CLEAN = 21;
constexpr int ROLE_CREATE = 1, ROLE_RANDOM_NAME = 2, ROLE_ACTIVE = 3, ROLE_BRFORE_LOGIN = 5;
constexpr int USER_CONNECT = 1, CREATE_FIGHT = 2, STORY_EVENT = 3, STORY_EVENT_UPDATE = 4, SERVER_FULL = 5, GO_BACK = 6,
              ROLE_GUIDE = 8;
constexpr int PET_PACKAGE_UPDATE = 4;
constexpr int UPDATE_PLAYER_PET_ATT = 21;
constexpr int GO_HOME = 1, ENERGY_RELIVE = 8, SET_PLAYER_HEAD = 51;
constexpr int MAP_NPC_FIGHT_AWARD = 5, MAP_NPC_ENTER_FIGHT = 6, MAP_NPC_ENTER_TALKEND = 7, UPDATE_NPC_CANSEE = 10,
              GET_WORLDMAP_AWARD = 11, UPDATE_WORLDMAP_STAR = 12, UPDATE_LIFEXP_LEVELUP = 15, MAP_NPC_QUIT_FIGHT = 16,
              RESET_STAGE_NUM_TIP = 18, RESET_STAGE_NUM = 19, FIGHT_KILL_AUTO = 35, GOTOHOME = 54;
constexpr int CMD_TEAM_INFO = 3, CMD_TEAM_FIGHT_START = 16, CMD_TEAM_FIGHT_END = 17;
constexpr int CMD_MUCH_AWARD_NAME_NUM = 10;
constexpr int CMD_VIEW_GAMESET = 11, CMD_SET_GAMESET = 12;
constexpr int CMD_SHOP_LIST = 1, CMD_SHOP_BUY = 2, CMD_FIRST_CHARGE_POINT = 3, CMD_GIFT_BUY = 4, CMD_BUY_ENERGY = 5,
              CMD_BUY_ENERGY_TOP = 6, CMD_VIEW_CHARGE = 8, CMD_VIEW_PET_INFO = 14, CMD_SEND_ITEM_INFO = 15,
              CMD_SEND_GIFT_INFO = 16, CMD_TOP_CHARGE = 17, CMD_VIEW_GET_MONEY = 18, CMD_GET_MONEY = 19,
              CMD_GET_MORE_MONEY = 20;
constexpr int C_CHARGE = 1, C_APPLE_GETORDER = 2, C_APPLE_CHARGE = 3, C_ANDROID_CHARGE = 4, CHAL_CHARGE = 1;
constexpr int C_UPDATE_TOP = 4;
constexpr int CMD_PLAYER_INFO = 10;
constexpr int PVP_VIEW = 1, PVP_PLAYERINFO = 2, PVP_UPDATE_VALUE = 4, PVP_UPDATE_AWARD = 5, PVP_AWARD_CHANGE = 6,
              PVP_RESET_NUM = 7, PVP_RESET_USE_TOP = 8, PVP_CLEAR_CD = 10, PVP_REWARD = 12, PVP_FIGHT_RECORD = 13,
              PVP_FIGHT_RECORD_RED = 14, TRIAL_VIEW = 32, TRIAL_RESET = 33, TRIAL_REFRESH = 34, XZ_PLAYERINFO = 37,
              PVP_FIGHT = 3, PVP_FIGHT_NEXT = 9, TRIAL_FIGHT = 35, TRIAL_FIGHT_NEXT = 36;
constexpr int WAR_SELECT = 1, WAR_VIEW = 2, WAR_ENTER_RANDOM = 3, WAR_ENTER_SELECT = 4, CITY_INFO = 5, WAR_FIGHT = 6,
              WAR_FIGHT_RESULT = 7, BUY_ITEM = 9, CLEAR_CD = 10, REFRESH_PLAYER = 11, FIGHT_RECORD = 12,
              WAR_FIGHT_RECORD_RED = 13, BUY_ITEM_SHOP = 14;
constexpr int CMD_BOSS_VIEW = 1, CMD_BOSS_AWARD_VIEW = 2, WORLD_BOSS_FIGHT = 3, WORLD_BOSS_FIGHT_AWARD = 5,
              WORLD_BOSS_RANK = 6, WORLD_BOSS_MIJI = 7, ACITVE_TIP = 10, UPDATE_BOSS_VIEW = 12;
constexpr int CMD_MAILLIST = 1, CMD_GET_ALL = 4, CMD_GET_MAIL = 5, S_MAIL_NEW_MAIL = 6, CMD_MAIL_VIEW = 7;
constexpr int C_GET_TOKEN = 1, C_GET_IOS_TOKEN = 2, C_SEND_MESSSAGE = 3, C_CHECK_MESSAGE = 4;
constexpr int CMD_ACTION_VIEW_VIP = 3, CMD_ACTION_VIEW_VIP_UPDATE = 4, CMD_ACTION_GET_CODE = 7,
              CMD_ACTION_GET_VIP_AWARD = 16, CMD_ACTION_GET_ONLINE_AWARD = 28;
constexpr int CMD_ACTION_VIEW_MESSAGE = 10, CMD_ACTION_NPC_VIEW_MESSAGE = 15, CMD_ACTION_VIEW_REGIST_AWARD = 17,
              CMD_ACTION_CHOOSE_REGIST_AWARD = 18, CMD_ACTION_UPDATE_ACTION_NUM = 20, CMD_ACTION_VIEW = 21,
              CMD_ACTION_VIEW_STAGE = 22, CMD_ACTION_AWARDS_VIEW = 23, CMD_ACTION_FIGHT = 24,
              CMD_ACTION_FIGHT_AWARD = 25, CMD_ACTION_ACTION_POINT = 26, CMD_ACTION_UPDATE_ONLIE_DATA = 31;
constexpr int CMD_GET_DAY_CHARGE_AWARD = 22, CMD_GET_HIGH_CHARGE_AWARD = 23, CMD_VIEW_EVERYDAY_CHARGE_AWARD = 24,
              CMD_TIP_EVERYDAY_CHARGE = 25;
constexpr int CMD_ACTION_GET_FUNDS_AWARD = 29, CMD_ACTION_GET_SERVER_FUNDS_AWARD = 30, CMD_ACTION_BUY_FUNDS = 32,
              CMD_ACTION_VIEW_FUNDS = 33, CMD_ACTION_VIEW_SERVER_FUNDS = 34, CMD_ACTION_TIP_FUNDS = 35,
              CMD_ACTION_TIP_SERVER_FUNDS = 36, CMD_ACTION_VIEW_CHARGE_GIFT = 37, CMD_ACTION_GET_CHARGE_GIFT = 38,
              CMD_ACTION_TIP_CHARGE_GIFT = 39;
constexpr int REMOVE_WAIT_PANEL = 1, CMD_UISYSTEM = 2, CMD_UISYSTEM_TWO_PARA = 3;
constexpr int CLEAN_VIEW_DATA = 1, CLEAN_VIEW = 2, CLEAN_FIGHT = 3, CLEAN_FIGHT_AWARD = 4, CLEAN_RESET = 5,
              CLEAN_RANK_LIST = 6, CLEAN_ATUO_FIGHT = 7, CLEAN_ATUO_FIGHT_FAST_TIP = 8, CLEAN_ATUO_FIGHT_FAST = 9,
              CLEAN_GET_AWARD = 10;
}  // namespace wire

// A hero's update pushed on the pack module, in the record form of the post-login state.
void pushHero(const Sandbox& sandbox, Session& session, const HeroState& h);
// A hero the account gains, pushed as an addition; the account's record of it.
HeroState& giveHero(const Sandbox& sandbox, Session& session, PlayerState& p, const HeroState& h);
// A new level-1 hero as the hero table has it: its name, quality, figure and two skills; the icon follows the code.
HeroState tableHero(const Sandbox& sandbox, int32_t code);
// The line-up by place, null where a place is empty.
std::array<const HeroState*, 4> lineUpOf(const PlayerState& p);
// A hero's power and attribute lists pushed on the pack module after its gear changed.
void pushHeroAttributes(const Sandbox& sandbox, Session& session, const HeroState& h);
// The next star: evolution points and pieces of the star material it takes, for a hero of so many stars.
constexpr int32_t STAR_MATERIAL = 10060001, MAX_STARS = 5;
constexpr int32_t starPointsNeeded(int32_t stars) {
    return stars * 10;
}
constexpr int32_t starMaterialNeeded(int32_t stars) {
    return stars * 10;
}
// Skills: the highest level, the level a hero below SKILL_STAR_LIMIT stars stops at, and a raise's price.
constexpr int32_t SKILL_LEVEL_MAX = 10, SKILL_STAR_LEVEL = 5, SKILL_STAR_LIMIT = 2, SKILL_RAISE_GOLD = 1500;
// The highest skill level the hero's present stars allow, and the stars it needs beyond that (0 for none).
constexpr int32_t skillStarLevel(int32_t stars) {
    return stars >= SKILL_STAR_LIMIT ? SKILL_LEVEL_MAX : SKILL_STAR_LEVEL;
}
constexpr int32_t skillStarLimit(int32_t stars) {
    return stars >= SKILL_STAR_LIMIT ? 0 : SKILL_STAR_LIMIT;
}
// A hero's two skill slots as the hero block and the skill reply write them.
void writeSkills(FieldWriter& w, const HeroState& h);
// Experience a level needs.
constexpr int32_t heroExpNeeded(int32_t level) {
    return level * 150;
}
// Experience into a hero's levels, which stop at the player's level; gives what the hero took.
int32_t addHeroExp(HeroState& h, int32_t added, int32_t playerLevel);
// The icon id of a piece of the sample equipment.
int32_t equipmentIcon(int32_t code);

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
// The same dialog as the answer to one session's request.
void sendDialog(Sandbox& sandbox, Session& session, const PlainDialog& dialog);
void pushDialog(Sandbox& sandbox, const ParamDialog& dialog);
// The reply of a pushed dialog's button, on whatever module its code names.
bool handleDialogReply(Sandbox& sandbox, Session& session, int module, int command, FieldReader& in);

// The player module: the state of an account with a role, and the introductory fight of a new one.
struct PlayerModule {
    static void sendGoHome(Sandbox& sandbox, Session& session);
    // The line-up's pictures (3/50) after a line-up change.
    static void pushTeamImage(Sandbox& sandbox, Session& session);
    static void sendIntroFight(Sandbox& sandbox, Session& session);
};
bool handlePlayerModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);
// The tutorial's road for a new role: the section a login resumes, and what the road gives on the way.
int32_t tutorialSectionOf(const PlayerState& p);
void pushTutorialSection(Session& session, const PlayerState& p);
// The first free summon of supply 0 or 1 on the road: adds and pushes its hero, false when the draw is ordinary.
bool roadSummon(const Sandbox& sandbox, Session& session, PlayerState& p, int32_t supply);
const char* roadHeroName(int32_t supply);
void roadLevelUp(const Sandbox& sandbox, Session& session, PlayerState& p);

// A stage's fight: its set-up, result and closing dialogue. Tests shorten the waves' time limit to lose a fight.
inline int32_t stageTimeLimit = 90;
void writeStageFightSetup(FieldWriter& w, const Sandbox& sandbox, const PlayerState& p, int32_t stageID);
// One fighter record of a set-up, after its code; heroOf gives an account's hero in the hero layout.
struct Fighter {
    int32_t code = 0;
    std::string name;
    int32_t level = 1;
    int32_t career = 1;
    int32_t place = 0;
    int32_t resID = 0;
    int32_t icon = 0;  // heroes
    bool monster = false;
    bool boss = false;
    int32_t attack = 0, defence = 0, life = 0, speed = 60;
    // The magic figures where they differ from attack and defence (a hero's gear), else -1.
    int32_t magicAttack = -1, magicDefence = -1;
    int32_t dodge = 0;  // per mille
    // Values added at single attribute codes (a hero's gear: critical, critical multiple, ...).
    std::vector<std::pair<int32_t, int32_t>> added;
    std::vector<std::pair<int32_t, int32_t>> skills;  // id, level; the general attack first
};
void writeFighter(FieldWriter& w, const Fighter& f);
// A hero as a fighter: its own figures with what its worn gear adds.
Fighter heroOf(const Sandbox& sandbox, const HeroState& h);
// A hero's career as the hero table gives it, the one the hero screen shows: by its code, else by its figure for a
// fighter that is no table hero; a warrior when the table has neither.
int32_t heroCareer(const Sandbox& sandbox, int32_t code, int32_t resID);
// The general attack a career fights with: a gunner shoots, a mage casts, the others strike.
int32_t generalAttackOf(int32_t career);
// A hero's own figures, and its own attribute list of them: the hero table's row grown by level and stars.
struct HeroFigures {
    int32_t physicalAttack = 0, magicAttack = 0, physicalDefence = 0, magicDefence = 0, life = 0;
    int32_t strength = 0, intellect = 0, physique = 0;
};
HeroFigures heroFigures(const Sandbox& sandbox, const HeroState& h);
std::vector<std::pair<int32_t, int32_t>> heroAttributes(const Sandbox& sandbox, const HeroState& h);
// What a hero's worn pieces add, summed by attribute code in code order, from the equipment table the client's gear
// tip reads.
std::vector<std::pair<int32_t, int32_t>> gearAttributes(const Sandbox& sandbox, const HeroState& h);
// A hero's finished figures: its own and its gear's values by code, each triple (base, rate in ten-thousandths,
// flat) folded as the hero screen folds it. Its fights and its power both take these.
struct HeroTotals {
    double physicalAttack = 0, magicAttack = 0, physicalDefence = 0, magicDefence = 0, life = 0;
    double strength = 0, intellect = 0, physique = 0;
    // The gear's values at the codes outside the triples (critical, dodge, critical multiple, ...).
    std::vector<std::pair<int32_t, int32_t>> gearSingles;
};
HeroTotals heroTotals(const Sandbox& sandbox, const HeroState& h);
// The one power figure: a hero's, and the line-up's sum wherever a reply shows the player's.
int32_t heroPower(const Sandbox& sandbox, const HeroState& h);
int32_t teamPower(const Sandbox& sandbox, const PlayerState& p);
// The power of a player the sandbox plays (the ladder's bots, the chat and friend bots, the camp war's city players,
// the rankings' players):
// the team of its level, as the arena fights it, by the same rule.
int32_t levelTeamPower(const Sandbox& sandbox, int32_t level);
void writePlayerBase(FieldWriter& w, PlayerState& p, int64_t now);
bool handlePlayerFights(Sandbox& sandbox, Session& session, PlayerState& p, int command, FieldReader& in);
// Pieces of the fight messages that other fight kinds share.
void writeLineUpFighters(FieldWriter& w, const Sandbox& sandbox, const PlayerState& p);
void writeZombieWave(FieldWriter& w, int wave, bool last);
// The hard stage 1-2 is the showcase: one wave of monsters that charm, freeze, stun, summon and carry an aura.
constexpr int32_t SHOWCASE_STAGE = 1102;
void writeShowcaseFightSetup(FieldWriter& w, const Sandbox& sandbox, const PlayerState& p, int32_t stageID);
// What a won fight gives: gold, the player's and each line-up hero's experience, and items by code and count.
struct FightRewards {
    int32_t gold = 0, playerExp = 0, heroExp = 0;
    std::vector<std::pair<int32_t, int32_t>> drops;
};
// A stage's rewards: its gold from the stage table, experience by chapter, the drops that its lists announce.
FightRewards stageRewards(const Sandbox& sandbox, int32_t stageID);
// What the account's win or sweep of the stage pays: those rewards, with the drops doubled on a normal stage while
// the account's double-drop event runs.
FightRewards stageRewards(const Sandbox& sandbox, const PlayerState& p, int32_t stageID);
// An activity stage's rewards at a difficulty, as its award view shows them.
FightRewards activityRewards(const Sandbox& sandbox, int32_t stageID, int32_t point);
// The reward entries of a stage's list records: a count, then code and count.
void writeStageRewardList(FieldWriter& w, const Sandbox& sandbox, int32_t stageID);
// The experience the player needs for the next level.
int64_t playerLevelNeed(const PlayerState& p);
// The player's experience of a win; past the level's need, one level and its push.
void gainExperience(Changes& changes, int32_t gained);
// A result's answer. A win gives its rewards first, with the pack, hero and level-up pushes, so that the player
// base block and the hero entries show what the books now hold.
void writeFightResultBlock(FieldWriter& w, Sandbox& sandbox, Session& session, PlayerState& p, bool won, int32_t stars,
                           const FightRewards& rewards);
// A count, then eleven ints of statistics for each fighter: a fight's award request carries them, and the sandbox
// takes the fight on trust. Whatever count the client claims, the reads end at the request's end. Gives the count.
int32_t skipFightRecords(FieldReader& in);
// A stage fight's checks: energy, attempts and an open stage. A refusal is answered here and gives false.
bool beginStageFight(Sandbox& sandbox, Session& session, PlayerState& p, int32_t stageID);
// The result of the fight under way, taken on trust once: a win pushes the stage and chapter updates and any
// level-up. Returns whether it counts as a win; a result for no fight under way counts as a loss.
bool endStageFight(Sandbox& sandbox, Session& session, PlayerState& p, int32_t stageID, bool won, int32_t stars);
// The stages of the player module: chests, resets, sweeps and giving up.
bool handlePlayerStages(Sandbox& sandbox, Session& session, PlayerState& p, int command, FieldReader& in);
// One entry of the stage updates (3/10), kind 0 normal and 1 hard.
void writeStageUpdate(FieldWriter& w, const Sandbox& sandbox, int kind, const StageState& s);
// A chapter's chest is earned once every one of its stages has three stars.
bool chestEarned(const ChapterState& c);
// One clear of a stage of that kind (0 normal, 1 hard), won or swept, for the tasks that count clears.
void countStageClear(Sandbox& sandbox, Session& session, int kind);
// One hero as the pack and player modules write it: its instance id, then its block.
void writeHero(FieldWriter& w, const Sandbox& sandbox, const HeroState& h);

// The game settings that the server keeps: pushed after every login.
void pushGameSettings(Sandbox& sandbox, Session& session);
// The action module: the VIP requests that follow the post-login state, gift codes and the online reward.
bool handleActionModule(Sandbox& sandbox, Session& session, int command, FieldReader& in);
// The events of the action module: sign-in, the activity stages and the online reward.
bool handleActionEvents(Sandbox& sandbox, Session& session, int command, FieldReader& in);
// Seconds until the online reward can be claimed; the first call starts the account's countdown.
int64_t onlineSecondsLeft(Sandbox& sandbox, const std::string& account);
// The announcement list of an account, pushed to every session.
void pushAnnouncements(Sandbox& sandbox, const std::string& account);
// The promotions panel: the daily first recharge on module 14, the fund, welfare and cumulative gifts on module 10.
struct PromotionDots {
    bool daily = false, fund = false, welfare = false, gifts = false;
};
PromotionDots promotionDots(Sandbox& sandbox, const std::string& account);
// After a recharge: the day counts as recharged, and the daily and cumulative dots follow.
void pushRechargeDots(Sandbox& sandbox, Session& session);
bool handleEverydayCharge(Sandbox& sandbox, Session& session, int command, FieldReader& in);
bool handlePromotions(Sandbox& sandbox, Session& session, int command, FieldReader& in);

// The shop's side: the lists it sends, the recharge total (a VIP level's worth per level until the first order), and
// the top-bar refresh that follows every change of a balance.
void sendShopList(Sandbox& sandbox, Session& session);
void sendRechargeList(Sandbox& sandbox, Session& session, bool push);
int32_t rechargedOf(Sandbox& sandbox, const std::string& account);
void pushTopBar(Sandbox& sandbox, Session& session);

// The achievements' side: all-server achievements the account may collect or worship, and the two dot counts.
int32_t allServerClaimable(Sandbox& sandbox, const std::string& account);
void pushAchieveCounts(Sandbox& sandbox, Session& session);

// What waits for an account in the books of a feature, for the post-login state's dots.
bool vipGiftWaiting(Sandbox& sandbox, const std::string& account, int32_t vip);
bool exploreRewardWaiting(Sandbox& sandbox, const std::string& account);
int32_t freeRecruitsNow(Sandbox& sandbox, const std::string& account);
bool activityAttemptsLeft(const EventsState& events);
// A target of the sacrifice table whose consumed items are all in the pack.
bool sacrificeAvailable(Sandbox& sandbox, const std::string& account);
// The refining module's dot push: whether a sacrifice can be made now.
void pushSacrificeDot(Sandbox& sandbox, Session& session);
// A private line the account has not opened its private chat for.
bool privateLineUnread(const std::string& account);
// A challenge the account may start now: attempts left and no cooldown running.
bool arenaChallengeReady(Sandbox& sandbox, const std::string& account);
// Arena fight records the account has not looked at: the records board's dot.
bool arenaRecordsUnseen(Sandbox& sandbox, const std::string& account);
// The cumulative recharge gifts are on offer: the promotions panel shows their tab.
bool rechargeGiftsOffered();

// The four spar slots: the lowest hero quality and star count that open each, as the post-login state announces
// them and as an equip into the slot is checked.
struct SparSlot {
    int32_t position;
    const char* name;
    int32_t quality, stars;
};
inline constexpr SparSlot SPAR_SLOTS[] = {
    {1, "脑洞一", 2, 1}, {2, "脑洞二", 3, 2}, {3, "脑洞三", 4, 3}, {4, "脑洞四", 5, MAX_STARS}};
// Whether spar slot 0-3 is open for a hero of that quality and stars.
bool sparSlotOpen(int slot, int32_t quality, int32_t stars);
// A tower clear reward waiting to be claimed, a sweep that has run out included.
bool towerRewardWaiting(Sandbox& sandbox, const std::string& account);

}  // namespace sandbox
