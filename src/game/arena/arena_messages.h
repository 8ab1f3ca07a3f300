#pragma once
// The arena module's messages: bytes to values, nothing else. Readers start behind the command number; writers write
// the command, then the fields.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/net/g_bytes_array.h"
#include "game/campaign/fight_setup_messages.h"
#include "platform/lifetime.h"

class AttackRecord;

// One ranked player or opponent, in wire order.
struct LadderEntry {
    std::string playerID;
    int32_t iconID = 0;
    int32_t quality = 0;
    int32_t sortRank = 0;
    std::string name;
    int32_t expLV = 0;
    int32_t fightPower = 0;
    int32_t everyIntegrate = 0;
};
LadderEntry reqSimpleRole(GBytesArray& in);

// The player's own block of the ladder state.
struct LadderSelf {
    int32_t iconID = 0;
    int32_t quality = 0;
    int32_t sortRank = 0;
    std::string name;
    int32_t expLV = 0;
    int32_t fightPower = 0;
    int32_t everyIntegrate = 0;
    int32_t curIntegrate = 0;  // merit held
    int32_t maxFightCounts = 0;
    int32_t curFightCounts = 0;
    int32_t CD = 0;  // seconds
    int32_t CDMoney = 0;
    int32_t vipLV = 0;
};

struct LadderState {
    std::vector<LadderEntry> teams, attacks, toFights;
    LadderSelf selfInfo;
};
LadderState readLadderState(GBytesArray& in);

// One merit goods, in wire order.
struct MeritGoods {
    int32_t exchangeID = 0;
    int32_t imageID = 0;
    std::string name;
    int32_t consumeIntegrate = 0;
    std::string descrip;
    int32_t MaxNum = 0;  // -1 without a daily limit
    int32_t CurNum = 0;
    int32_t code = 0;
};
std::vector<MeritGoods> readMeritGoods(GBytesArray& in);

struct TeamHero {
    std::string name;
    int32_t quality = 0;
    int32_t fightPower = 0;
    int32_t imageID = 0;  // 0: an empty place
    int32_t career = 0;
    int32_t isInTeam = 0;
    int32_t level = 0;
    int32_t starUP = 0;
};

struct TeamLookUp {
    int32_t selfPower = 0;
    std::string checkPlayerID;
    std::string name;
    std::vector<TeamHero> teams;
    // Over the heroes that stand in a place; 64 bits, so that the powers of a whole team cannot overflow.
    int64_t teamsFightPower = 0;
    int32_t teamsCounts = 0;
};
TeamLookUp readTeamLookUp(GBytesArray& in);

// The war line, the pendants and the halos carry their picture and level only when set.
struct Warline {
    int32_t warlineID = 0;  // 0: none
    int32_t warlineImageId = 0;
    int32_t warlineLV = 0;
};
struct Pendant {
    int32_t pendantID = 0;  // 0 or less: empty
    int32_t pendantImageID = 0;
    int32_t pendantLV = 0;
};
struct Halo {
    int32_t haloID = 0;  // 0 or less: empty
    int32_t haloImageID = 0;
    int32_t haloLV = 0;
};

struct ProphetLookUp {
    int32_t fighterImage = 0;
    int32_t fightPower = 0;
    int32_t selfPower = 0;
    struct Property {
        std::string name;
        int32_t plusvalue = 0;
    };
    std::vector<Property> property;
    Warline warline;
    std::vector<Pendant> pendant;  // six
    std::vector<Halo> halo;        // three
};
ProphetLookUp readProphetLookUp(GBytesArray& in);

// A reward entry of the reward rules: the shared entry under this record's keys.
struct RankReward {
    int32_t iconID = 0;
    std::string name;
    int32_t quality = 0;
    int32_t playerID = 0;  // the item code
    int32_t num = 0;
};

struct RankBand {
    int32_t rankUp = 0, rankDown = 0, gold = 0, dim = 0;
    std::vector<RankReward> item;
};

struct RewardRules {
    int32_t myCurrRank = 0, mygetMoney = 0, mygetDim = 0;
    std::vector<RankReward> myRankReward;
    int32_t myMaxRank = 0;
    std::vector<RankBand> ranklistInfo;
};
RewardRules readRewardRules(GBytesArray& in);

struct FightRecord {
    std::string playerID;
    std::string name;
    int32_t imageID = 0;
    bool isSuccess = false;
    int32_t rankState = 0;  // 1 rose, 0 stayed, any other fell
    int32_t rank = 0;
    std::string time;
};
std::vector<FightRecord> readFightRecords(GBytesArray& in);

struct TrialReward {
    int32_t rewardItemCode = 0;
    std::string rewardItemName;
    int32_t rewardItemQuality = 0;
    int32_t rewardItemNum = 0;
    int32_t rewardImageID = 0;
};

struct TrialOpponent {
    std::string playerID;
    int32_t playerImageID = 0;
    int32_t playerQuality = 0;
    int32_t playerRank = 0;
    std::string playerName;
    int32_t playerLV = 0;
    int32_t playerPower = 0;
    int32_t playerState = 0;
};

struct TrialState {
    bool completeGroup = false;  // this reply's flag; the record keeps it once true
    int32_t skillLv = 0;
    std::string reward;
    int32_t curLayer = 0, curHP = 0, maxHP = 0, maxFightNum = 0, curFightNum = 0, refreshNeed = 0, selfPower = 0,
            timeCD = 0;
    std::vector<TrialReward> rewardInfo;
    std::vector<TrialOpponent> otherPlayerInfo;
};
TrialState readTrialState(GBytesArray& in);

struct AwardChange {
    int32_t exchangeID = 0;
    int32_t count = 0;
    int32_t merit = 0;
};
AwardChange readAwardChange(GBytesArray& in);

struct AttemptsReset {
    int32_t maxFightCounts = 0;
    int32_t curFightCounts = 0;
};
AttemptsReset readAttemptsReset(GBytesArray& in);

struct ResetPrompt {
    std::string tip1, tip2;
};
ResetPrompt readResetPrompt(GBytesArray& in);

// The fight set-up against another player's team, shared by the arena, the trial and the camp war. The trial's
// starts with the current wave, and carries the time limit, the own side and its badges only for wave 1.
struct PvpFightSetup {
    int32_t curFCounts = 1;
    int32_t waveCount = 0;
    bool hasOwnSide = true;
    int32_t timeLimit = 0;
    int32_t limitT = 0;
    int32_t fightPlayerRate = 0;
    std::vector<FightSkillWire> badges;
    std::vector<FighterWire> heroes;
    std::vector<FightSkillWire> enemyBadges;
    // Enemies come in the hero layout; empty places are left out.
    std::vector<std::vector<FighterWire>> waves;
};
PvpFightSetup readPvpFightSetup(GBytesArray& in, bool trial = false);

void writeArenaRequest(GBytesArray& out, int32_t command);
void writeArenaRequest(GBytesArray& out, int32_t command, const std::string& playerID);
void writeArenaRequest(GBytesArray& out, int32_t command, std::initializer_list<int32_t> ints);
// PVP_FIGHT_NEXT: the opponent's rank, the result, both statistics lists (own first), the fight time.
void writeArenaFightResult(GBytesArray& out, int32_t sortRank, int32_t result, const std::vector<AttackRecord>& own,
                           const std::vector<AttackRecord>& enemy, int32_t duration);
// TRIAL_FIGHT_NEXT: the opponent, the result, the life left, the own statistics, the life lost, the fight time.
void writeTrialFightResult(GBytesArray& out, int32_t opponent, int32_t result, int32_t lifeLeft,
                           const std::vector<AttackRecord>& own, int32_t lifeLost, int32_t duration);
