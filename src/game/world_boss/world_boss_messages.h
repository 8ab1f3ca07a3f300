#pragma once
// The world boss module's wire: the boss view, the damage ranking, the reward lists, the push, the fight set-up and
// the requests. Readers turn bytes into values and change nothing; a short message throws before anything is applied.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/net/g_bytes_array.h"
#include "game/campaign/fight_setup_messages.h"

class AttackRecord;

// One damage row. The boss view's rows carry no VIP level; the ranking's do.
struct BossHurtRow {
    std::string name;
    std::string roleID;
    int32_t power = 0;
    int32_t level = 0;
    int32_t imageID = 0;
    int32_t vipLv = 0;
    std::string hurt;  // decimal, of any length
    int32_t rank = 0;
};

struct BossViewWire {
    std::string bossDesp;
    int32_t bossID = 0;
    int32_t curNum = 0;
    int32_t maxNum = 0;
    int32_t numCD = 0;     // seconds
    int32_t coldTime = 0;  // seconds
    std::string BossName;
    int32_t BossIcon = 0;
    int32_t BossAvaterbr = 0;
    std::string BossCurhp;  // decimal
    std::string BossMaxhp;  // decimal
    std::vector<BossHurtRow> arr;
    int32_t Myrank = 0;
    std::string MyHurt;
};

struct BossRewardItem {
    int32_t code = 0;
    std::string name;
    int32_t quality = 0;
    int32_t num = 0;
    int32_t icon = 0;
};

struct BossRewardBand {
    std::string nameInfo;
    int32_t rewardSize = 0;
    std::vector<BossRewardItem> rewardArr;
};

// What the reward board shows; each reply is a new record.
struct BossRewardRecord {
    std::string info1;
    std::string info2;
    int32_t Killsize = 0;
    std::vector<BossRewardItem> KillDataArr;
    int32_t rankSize = 0;
    std::vector<BossRewardBand> RankDataArr;
};

struct BossActiveTip {
    int32_t OpenOrNot = 0;
    std::string bossInfo;
};

// The reply to a challenge: waves first, no dialogues and no drops.
using WorldBossFightSetup = PveFightSetup;

BossViewWire readBossView(GBytesArray& in);
std::vector<BossHurtRow> readBossRank(GBytesArray& in);
BossRewardRecord readBossReward(GBytesArray& in);
BossActiveTip readBossActiveTip(GBytesArray& in);
WorldBossFightSetup readWorldBossFightSetup(GBytesArray& in);

// A request of the command alone.
void writeBossRequest(GBytesArray& out, int32_t command);
void writeBossFight(GBytesArray& out, int32_t bossID);
// The wire carries the result before the damage.
void writeBossFightAward(GBytesArray& out, int32_t bossID, int32_t damage, int32_t result,
                         const std::vector<AttackRecord>& records, int32_t lifeLost, int32_t duration);
