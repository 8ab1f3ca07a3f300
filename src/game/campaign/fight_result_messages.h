#pragma once
// The fight result block that every fight kind's result answer shares, and the stage result request: bytes to
// values, nothing else.
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/net/g_bytes_array.h"
#include "game/campaign/player_messages.h"
#include "game/fight/engine/attack_record.h"
#include "game/fight/screen/fight_account_data.h"

struct FightWinWire {
    int32_t completeStar = -1;
    PlayerBaseBlock base;
    std::vector<FightTeamExp> team;
    std::vector<FightDrop> drops;  // the non-empty entries
    int32_t dropMoney = 0;
    int32_t dropExp = 0;
};

struct FightResultWire {
    bool isSuccess = false;
    std::optional<FightWinWire> win;
    std::vector<FightTeamExp> lossTeam;  // without hero codes
};

struct ArenaExtraRewardWire {
    bool isExtraTIP = false;
    int32_t maxRank = 0;
    int32_t newRank = 0;
    int32_t coin = 0;
};

struct WorldBossResultWire {
    bool isSuccess = false;
    FightWinWire win;
    int32_t attackBossValue = 0;
};

FightWinWire reciveRewardSuccess(GBytesArray& in);
FightResultWire reciveResultData(GBytesArray& in);
ArenaExtraRewardWire readArenaExtraReward(GBytesArray& in);
WorldBossResultWire readWorldBossResult(GBytesArray& in);

// A count, then each fighter's statistics: the part of every fight's award request that names what happened.
void writeAttackRecords(GBytesArray& out, const std::vector<AttackRecord>& records);
void writeStageAward(GBytesArray& out, int32_t stageID, int32_t result, int32_t stars,
                     const std::vector<AttackRecord>& records, int32_t lifeLost, int32_t duration);
