#pragma once
// The player-base module's messages: the halo slots, the sources of a hero or material, the display id.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/net/g_bytes_array.h"
#include "game/heroes/hero_records.h"

struct HaloSlotWire {
    int32_t pos = 0;  // the view reply's; an equip reply gives the slot 1-3 here
    int32_t openLevel = 0;
    bool isHave = false;
    // Only when isHave.
    int32_t code = 0;
    int32_t imageID = 0;
    int32_t type = 0;
};

struct EvolveSources {
    std::vector<DropSource> AllData;
    int32_t type = 0;
    int32_t imageID = 0;
    std::string name;
    // Only for a hero (type 1), in wire order.
    struct Counts {
        int32_t heroEvolve = 0;
        int32_t cardEvolve = 0;
        int32_t cardNum = 0;
        int32_t cardNeed = 0;
    };
    std::optional<Counts> counts;
};

std::vector<HaloSlotWire> readHaloView(GBytesArray& in);
HaloSlotWire readHaloEquip(GBytesArray& in);
int32_t readHaloUnload(GBytesArray& in);
EvolveSources readEvolveSources(GBytesArray& in);
std::string readPlayerInfo(GBytesArray& in);

// The reply's fields into a slot, leaving those it does not carry.
void applyHaloSlot(HaloSlot& slot, const HaloSlotWire& wire, bool withPlace);
void applyEvolveSources(DropRecord& record, const EvolveSources& sources);

void writeHaloView(GBytesArray& out);
void writeHaloEquip(GBytesArray& out, int32_t item, int32_t slot);
void writeHaloUnload(GBytesArray& out, int32_t slot);
void writeEvolve(GBytesArray& out, int32_t code);
void writePlayerInfo(GBytesArray& out);
