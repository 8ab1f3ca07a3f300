#pragma once
// The action module's messages: bytes to values, nothing else. Each reader reads its message whole; the handler then
// applies it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/net/g_bytes_array.h"
#include "game/campaign/fight_setup_messages.h"
#include "game/items/inventory_records.h"

class AttackRecord;

struct VipLevelEntry {
    int32_t getId = 0;
    int32_t lev = 0;
    std::string description;  // privilege lines separated by "$"
    std::vector<RewardEntry> arr;
    bool lingQu = false;
    bool ling = false;  // claimed
};

struct VipPage {
    int32_t getChargeVcoin = 0;
    int32_t vipLevel = 0;
    int32_t getVip_money = 0;
    int32_t nextLevel = 0;
    std::vector<VipLevelEntry> vip;
};

struct VipUpdate {
    int32_t vipLevel = 0;
    int32_t vipNum = 0;
    int32_t vipCounts = 0;
    int32_t wipeOutMaxNum = 0;
};

// One reward of an announcement; the board shows the icon and the count.
struct ActionAward {
    int32_t imageID = 0;
    std::string itemName;
    int32_t quality = 0;
    int32_t code = 0;
    int32_t count = 0;
};

struct ActionEntry {
    int32_t id = 0;
    std::string name;
    std::string desp;    // "$" breaks lines
    int32_t toType = 0;  // the feature code of the go button
    std::vector<ActionAward> awards;
};

// One reward of a sign-in day.
struct SignInReward {
    int32_t imageID = 0;
    std::string name;
    int32_t Quality = 0;
    int32_t code = 0;
    int32_t num = 0;
};

struct SignInDay {
    int32_t code = 0;  // sent back by the claim
    std::vector<SignInReward> PicArr;
    int32_t day = 0;
};

struct SignInList {
    int32_t pic = 0;
    bool isGet = false;  // today's reward is claimed
    std::string Miao;
    std::vector<SignInDay> arr;  // today first
};

struct ActivityEntry {
    int32_t id = 0;
    std::string name;
    std::string descrip;  // "$" breaks lines
    int32_t canFightNum = 0;
    int32_t maxFightNum = 0;
};

struct ActivityList {
    bool isDouble = false;
    int32_t size = 0;
    std::vector<ActivityEntry> action;
    std::vector<std::string> boss;  // the world boss's opening times, not shown
};

struct DifficultyEntry {
    int32_t id = 0;
    int32_t fightID = 0;
    bool isOpen = false;
};

struct DifficultyList {
    int32_t size = 0;
    std::vector<DifficultyEntry> point;
    int32_t maxFightNum = 0;
    int32_t canFightNum = 0;
    std::string ActionName;
    int32_t id = 0;  // the activity
};

// The head of reply 23; the stage block that follows is the player module's.
struct ActivityStageHead {
    int32_t id = 0;
    int32_t pointID = 0;
    int32_t stageID = 0;
};

// Reply 31: the online reward's flag and, only when it is set, its countdown.
struct OnlineAward {
    bool isGetAward = false;
    std::optional<std::string> awardTime;
};

// Reply 40: a switch by kind; an unknown kind carries nothing more.
struct TipOpen {
    static constexpr int32_t NORMAL_DUNGEON = 1;
    static constexpr int32_t DARD_DUNGEON = 2;
    static constexpr int32_t CHARGE = 6;
    int32_t kind = 0;
    std::optional<bool> value;
};

struct FundReward {
    int32_t id = 0;
    int32_t lev = 0;                 // personal fund: player level; all-server fund: number of buyers
    int32_t Vcoin = 0;               // personal fund only
    std::vector<RewardEntry> Items;  // all-server fund only
    bool isGet = false;
    bool isCanGet = false;
};

struct FundPage {
    int32_t vip = 0;
    int32_t CDiamond = 0;
    int32_t buyNum = 0;
    bool isBuy = false;
    int32_t size = 0;
    std::vector<FundReward> RewardS;
    int64_t getVcoin = 0;  // diamonds of the claimed rewards, personal fund; 64 bits, so that no sum overflows
};

struct ChargeGift {
    int32_t id = 0;
    int32_t money = 0;  // yuan
    std::vector<RewardEntry> Items;
    bool isGet = false;
    bool isCanGet = false;
};

struct ChargeGiftList {
    int32_t size = 0;
    std::vector<ChargeGift> RewardS;
};

VipPage readVipPage(GBytesArray& in);
VipUpdate readVipUpdate(GBytesArray& in);
std::vector<ActionEntry> readActionList(GBytesArray& in);
SignInList readSignInList(GBytesArray& in);
ActivityList readActivityList(GBytesArray& in);
DifficultyList readDifficultyList(GBytesArray& in);
ActivityStageHead readActivityStageHead(GBytesArray& in);
// Reply 24: the stage set-up without its dialogue blocks.
StageFightSetup readActivityFightSetup(GBytesArray& in);
OnlineAward readOnlineAward(GBytesArray& in);
TipOpen readTipOpen(GBytesArray& in);
FundPage readFundPage(GBytesArray& in);
FundPage readServerFundPage(GBytesArray& in);
ChargeGiftList readChargeGifts(GBytesArray& in);

void writeActionRequest(GBytesArray& out, int32_t command);
void writeActionRequest(GBytesArray& out, int32_t command, int32_t first);
void writeActionRequest(GBytesArray& out, int32_t command, int32_t first, int32_t second);
void writeActionFightAward(GBytesArray& out, int32_t id, int32_t pointID, int32_t result, int32_t grade,
                           const std::vector<AttackRecord>& records, int32_t lifeLost, int32_t duration);
