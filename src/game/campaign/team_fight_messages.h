#pragma once
// The team fight module's messages: one wave pushed at a time, and the report of a wave's end.
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/net/g_bytes_array.h"
#include "game/campaign/fight_setup_messages.h"

struct FightLifeReport;

// What only the first wave carries.
struct TeamFightOpening {
    int32_t pointID = 0;
    int32_t mapIndex = 0;
    int32_t timeLimit = 0;
    int32_t limitT = 0;
    int32_t fightPlayerRate = 0;
    std::vector<FightSkillWire> badges;
    std::vector<FighterWire> heroes;
    std::vector<int32_t> roleResIDs;
    std::vector<int32_t> skillResIDs;
};

struct TeamWaveStart {
    int32_t wave = 0;
    int32_t waves = 0;
    int32_t timeLimit = 0;
    int32_t limitT = 0;
    int32_t fightPlayerRate = 0;
    std::optional<TeamFightOpening> opening;  // wave 1 only
    std::vector<FighterWire> monsters;
};

TeamWaveStart readTeamWaveStart(GBytesArray& in);
void writeTeamWaveEnd(GBytesArray& out, bool won, const FightLifeReport& lives);
void writeTeamRequest(GBytesArray& out, int32_t command);
