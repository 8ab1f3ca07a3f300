#pragma once
// The purification tower's wire (module 21): the floor list, the tower state, the sweep's start, the fight set-up and
// the requests. Readers turn bytes into values and change nothing; a short message throws before anything is applied.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/net/g_bytes_array.h"
#include "game/campaign/fight_setup_messages.h"

class AttackRecord;

struct CleanFloor {
    int32_t floor = 0;
    int32_t stageID = 0;  // kept, not shown
    int32_t imageID = 0;
};

struct CleanReward {
    int32_t id = 0;  // item code
    std::string name;
    int32_t imageID = 0;
    int32_t quality = 0;
    int32_t num = 0;
};

// The tower state's values, in wire order, as the reply carries them and the screen keeps them.
struct CleanTowerValues {
    bool isDouble = false;
    bool isComplete = false;
    int32_t curLayer = 0;
    int32_t bestLayer = 0;
    int32_t money = 0;
    int32_t exp = 0;
    int32_t fightMax = 0;
    int32_t CleanInfo = 0;
    int32_t isReward = 0;
    int32_t timeCD = 0;  // seconds
    int32_t singleLayerTime = 0;
    bool isUpdateView = false;
};

// The tower state: its values, then the clear reward.
struct CleanViewWire : CleanTowerValues {
    std::vector<CleanReward> reward;
};

// The answer to a sweep: the time it takes and the floor it starts from.
struct CleanSweepWire {
    int32_t timeCD = 0;
    int32_t curLayer = 0;
};

// The stage set-up without its two dialogues: waves, limits, badges, heroes, monsters, drops.
using PurificationFightSetup = PveFightSetup;

std::vector<CleanFloor> readCleanFloors(GBytesArray& in);
CleanViewWire readCleanView(GBytesArray& in);
CleanSweepWire readCleanSweep(GBytesArray& in);
PurificationFightSetup readPurificationFightSetup(GBytesArray& in);

// A request of the command alone.
void writeCleanRequest(GBytesArray& out, int32_t command);
void writeCleanFightAward(GBytesArray& out, int32_t result, const std::vector<AttackRecord>& records, int32_t lifeLost,
                          int32_t duration);
