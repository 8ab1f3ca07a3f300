#pragma once
// The logged-in player's own state. A key that no message has written yet is absent, so every field that a message
// fills is optional; handlers patch single fields in place.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct UnlockEntry {
    int32_t code = 0;  // a GameConfig feature code
    int32_t openLevel = 0;
};

struct TeamSkillEffect {
    int32_t id = 0;
    int32_t resID = 0;
    int32_t isEffectID = 0;
    int32_t endEffectID = 0;
    int32_t isAttackEffID = 0;
};

struct TeamSkill {
    int32_t res_urlIndex = 0;
    int32_t attackEffID = 0;
    int32_t attackProcessEffID = 0;
    std::vector<TeamSkillEffect> effect;
};

// One line-up hero's resources: skeleton "role/c" + resID + ".fca", icon "icon/" + urlIconID + ".png".
struct TeamResEntry {
    int32_t gameID = 0;
    int32_t resID = 0;
    int32_t urlIconID = 0;
    std::vector<TeamSkill> skill;
};

// One sweep of the sweep reply.
struct WipeOutItem {
    int32_t code = 0;
    std::string name;
    int32_t quality = 0;
    int32_t num = 0;
    int32_t imageID = 0;
};
struct WipeOutEntry {
    int32_t count = 0;
    int32_t getHeroExp = 0;
    int32_t getGold = 0;
    int32_t getExp = 0;
    int32_t WipeOutsize = 0;
    std::vector<WipeOutItem> itemInfoArr;
};

// The player base block: identity, progress, currencies and energy.
struct PlayerBase {
    std::string playerID;
    int32_t expLevel = 0;
    int32_t vipLevel = 0;
    std::string name;
    int32_t imageID = 0;
    int32_t quality = 0;
    int32_t gold = 0;   // diamonds
    int32_t money = 0;  // gold coins
    int32_t ylmoney = 0;
    int32_t bossMoney = 0;
    int32_t purilMoney = 0;
    int32_t cityMoney = 0;
    int64_t cur_exp = 0;
    int64_t max_exp = 0;
};

struct EnergyBlock {
    int32_t cur_life = 0;
    int32_t max_life = 0;
    int32_t backTime = 0;
};

struct PlayerRecord {
    // Base block.
    std::optional<std::string> playerID;
    std::optional<int32_t> expLevel;
    std::optional<int32_t> vipLevel;
    std::optional<std::string> name;
    std::optional<int32_t> imageID;
    std::optional<int32_t> quality;
    std::optional<int32_t> gold;
    std::optional<int32_t> money;
    std::optional<int32_t> ylmoney;
    std::optional<int32_t> bossMoney;
    std::optional<int32_t> purilMoney;
    std::optional<int32_t> cityMoney;
    std::optional<int64_t> cur_exp;
    std::optional<int64_t> max_exp;
    std::optional<int32_t> cur_life;
    std::optional<int32_t> max_life;
    std::optional<int32_t> backTime;

    // Login state.
    std::optional<std::vector<UnlockEntry>> funcs;
    std::optional<std::vector<int32_t>> petother;  // four hero levels, partner slots 0 to 3
    std::optional<bool> jungleRedBall;
    std::optional<int32_t> friendRequestNum;
    std::optional<int32_t> canGetApNum;
    std::optional<int32_t> supplyFreeNum;
    std::optional<int32_t> taskCanFinish;
    std::optional<bool> isHaveSacrificeBall;
    std::optional<int32_t> SignNum;
    std::optional<bool> pvpRedBall;
    std::optional<bool> clearRedBall;
    std::optional<bool> pvpRecordRedBall;
    std::optional<std::string> RuoYinDao;
    std::optional<bool> isFirstRecharge;
    std::optional<bool> vipBagRed;
    std::optional<bool> activitiesBall;
    std::optional<int32_t> countryType;
    std::optional<bool> countryBall;
    std::optional<bool> isGetAward;
    std::optional<std::string> awardTime;
    // True from the arrival of an awardTime until the award button has taken it: each one starts a countdown once.
    bool awardTimeUnread = false;
    std::optional<bool> isOpenSpecially;
    std::optional<bool> ER_isRed;
    std::optional<bool> F_isRed;
    std::optional<bool> AF_isRed;
    std::optional<bool> isShowMobileBind;
    std::optional<int32_t> showMobileBindLevel;
    std::optional<bool> isChargeGift;
    std::optional<bool> OpenChargeGift;
    std::optional<bool> OpenNormal;
    std::optional<bool> OpenDard;
    std::optional<std::string> showDouble;

    // Line-up resources, dense, in line-up order.
    std::optional<std::vector<TeamResEntry>> inTeamResIDS;

    // Written by single features.
    std::optional<int32_t> vipNum;
    std::optional<int32_t> wipeOutMaxNum;
    std::optional<bool> isChat;
    std::optional<std::string> newPlayerID;
    std::optional<int32_t> canSwapCount;
    std::optional<int32_t> killCounts;
    std::optional<std::vector<WipeOutEntry>> wipeOutArr;
    std::optional<int32_t> OpenOrNot;
    std::optional<std::string> bossInfo;

    void setBase(const PlayerBase& base);
    void setEnergy(const EnergyBlock& energy);
};
