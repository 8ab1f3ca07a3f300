#pragma once
// The exploration module's wire: the region view, the reward record, the layer lord, the layer lord's fight set-up,
// the dot push and the requests. Readers turn bytes into values and change nothing; a short message throws before
// anything is applied.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/net/g_bytes_array.h"
#include "game/campaign/fight_setup_messages.h"

class AttackRecord;
struct ExploreBossState;

// One region as the view carries it. Only a region that is exploring carries a time and heroes.
struct JungleRegionWire {
    int32_t jungleID = 0;
    int32_t jungleState = 0;
    int32_t timeCD = 0;          // seconds; meaningful only while exploring
    std::vector<int32_t> codes;  // hero template codes, in the order they were sent
};

struct JungleViewWire {
    bool isDouble = false;
    int32_t curLayer = 0;
    std::vector<JungleRegionWire> jungle;
};

// One cell of the reward record: the two currencies carry a count only, anything else a whole reward entry.
struct JungleRewardEntry {
    int32_t code = 0;
    int32_t num = 0;
    int32_t imageID = 0;
    std::string itemName;
    int32_t itemQuality = 0;
    int32_t itemCode = 0;
    int32_t itemNum = 0;
};

struct JungleRewardRecord {
    int32_t getTimeCD = -1;  // seconds to the next hourly reward, -1 for none
    int32_t itemSize = 0;
    std::vector<JungleRewardEntry> item;
};

// The layer lord's fight: no dialogues, waves first, drops last.
using JungleFightSetup = PveFightSetup;

JungleViewWire readJungleView(GBytesArray& in);
JungleRewardRecord readJungleReward(GBytesArray& in);
ExploreBossState readJungleBoss(GBytesArray& in);
JungleFightSetup readJungleFightSetup(GBytesArray& in);

// A request of the command alone.
void writeJungleRequest(GBytesArray& out, int32_t command);
// A request of the command and a region id.
void writeJungleRegion(GBytesArray& out, int32_t command, int32_t jungleID);
void writeBeginJungle(GBytesArray& out, int32_t jungleID, const std::vector<int32_t>& codes);
void writeJungleFightAward(GBytesArray& out, int32_t result, const std::vector<AttackRecord>& records, int32_t lifeLost,
                           int32_t duration);
