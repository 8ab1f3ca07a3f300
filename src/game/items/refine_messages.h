#pragma once
// The refining module's messages: equipment combination, sacrifice and its notification. Bytes to values only.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "framework/net/g_bytes_array.h"

struct EquipCost {
    int32_t com_level = 0;
    int32_t money = 0;
};

// The answer to a sacrifice; the fields after the code come only when the target's entry is known.
struct SacrificeResult {
    int32_t quality = 0;
    int32_t figure = 0;
    int32_t code = 0;
    bool entryKnown = false;
    bool isHave = false;
    int32_t level = 0;
    int32_t starUP = 0;
    std::optional<bool> isCan;
};

struct SacrificeTarget {
    int32_t code = 0;
    int32_t imageID = 0;
    bool isHave = false;
    int32_t level = 0;
    int32_t starUP = 0;
    bool isCan = false;
};

struct AssistNeed {
    int32_t code = 0;
    int32_t imageID = 0;
    bool isCan = false;
};

struct ItemNeed {
    int32_t code = 0;
    int32_t imageID = 0;
    int32_t num = 0;
    int32_t numMax = 0;
    int32_t starUP = 0;
};

struct TargetNeeds {
    std::vector<AssistNeed> needPets;
    std::vector<ItemNeed> needItems;
};

std::vector<EquipCost> readEquipCosts(GBytesArray& in);
SacrificeResult readSacrificeResult(GBytesArray& in, const std::function<bool(int32_t code)>& hasEntry);
std::vector<SacrificeTarget> readSacrificeTargets(GBytesArray& in);
TargetNeeds readTargetNeeds(GBytesArray& in);

void writeEquipMix(GBytesArray& out, int32_t count, const std::vector<int32_t>& slots);
void writeSacrifice(GBytesArray& out, int32_t code);
