#pragma once
// The fight set-up records that every fight kind's set-up message shares: bytes to values, nothing else. A reader
// that needs a table to know the layout (an effect that summons) looks the table up, and changes nothing.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/net/g_bytes_array.h"
#include "game/fight/screen/talk_record.h"

struct FighterWire;

struct FightEffectWire {
    int32_t orderId = 0;
    int32_t level = 0;
    int32_t summonCode = 0;
    // The summoned monster's record, when summonCode is not 0.
    std::vector<FighterWire> summon;
};

struct FightSkillWire {
    int32_t id = 0;
    int32_t curLevel = 0;
    std::vector<FightEffectWire> effects;
};

struct FighterWire {
    bool monster = false;
    int32_t code = 0;
    std::string name;
    int32_t level = 0;
    int32_t career = 0;
    int32_t posNum = 0;
    std::array<int32_t, 34> attributes{};  // codes 1 to 34
    int32_t resID = 0;
    int32_t urlIconID = 0;  // heroes
    int32_t scaleRaw = 0;   // monsters: display scale x 10000
    int32_t moveSpeed = 0;
    std::string traits;
    int32_t isBoss = 0;                  // monsters
    std::vector<FightSkillWire> skills;  // the non-empty slots, in slot order
};

struct DropWire {
    int32_t code = 0;
    int32_t count = 0;
};

// What every fight's set-up carries besides its id (and the campaign's dialogues); the world boss sends no drops.
struct FightSetupBody {
    int32_t waveCount = 0;
    int32_t mapIndex = 0;
    int32_t timeLimit = 0;
    int32_t limitT = 0;
    int32_t fightPlayerRate = 0;
    std::vector<FightSkillWire> badges;
    std::vector<FighterWire> heroes;
    std::vector<std::vector<FighterWire>> waves;
    std::vector<DropWire> drops;
};

struct StageFightSetup : FightSetupBody {
    TalkRecord talk1;
    TalkRecord talk2;
    int32_t stageID = 0;
};

// The set-up of a fight outside the campaign (world boss, exploration's layer lord, the tower): no dialogues, one
// point id.
struct PveFightSetup : FightSetupBody {
    int32_t pointID = 0;
};

TalkRecord reciveFightTalk(GBytesArray& in);
// After the non-zero code.
FighterWire readFighter(GBytesArray& in, int32_t code, bool monster);
// After the non-zero skill id.
FightSkillWire getSkillData(GBytesArray& in, int32_t id);
std::vector<FightSkillWire> readBadgeList(GBytesArray& in);
// A count byte, then per place an int code, 0 for an empty place.
std::vector<FighterWire> readFighterList(GBytesArray& in, bool monster);
std::vector<DropWire> readDropList(GBytesArray& in);
// An event's stage sends no dialogues.
StageFightSetup readStageFightSetup(GBytesArray& in, bool withTalks = true);
PveFightSetup readPveFightSetup(GBytesArray& in, bool withDrops);
