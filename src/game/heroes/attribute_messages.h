#pragma once
// The hero module's messages: bytes to values, nothing else. Gear slots travel 1-6 and spar slots 21-24 in
// requests, and as the one-based index 1-10 into the ten slots in replies.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/net/g_bytes_array.h"
#include "game/items/pack_messages.h"

// PET_EQUIP and CMD_GEMSTONE_EQUIP replies, and PET_UNLOAD's (which carries no item).
struct SlotChange {
    int32_t gameID = 0;
    int32_t slot = 0;  // 1-10
    int32_t code = 0;
    int32_t imageID = 0;
};
struct SkillUp {
    int32_t code = 0;
    std::vector<SkillWire> skills;
};
struct TeamPosition {
    int32_t gameID = 0;
    int32_t position = -1;  // only when gameID is not 0
};
struct PartnerBlock {
    int32_t code = 0;
    int32_t petcode = 0;
    std::vector<int32_t> petothercode;
};
struct StarGrowth {
    int32_t type = 0;
    int32_t oldVale = 0;
    int32_t newVale = 0;
};
struct CardCount {
    int32_t cardNeed = 0;
    int32_t cardNum = 0;
};
struct EvolutionState {
    int32_t gameID = 0;
    bool isEvolution = false;
    int32_t evolutionCurLV = 0;
};
struct ExpUse {
    int32_t unused = 0;
    std::string exp;
    std::string maxExp;
    int32_t level = 0;
    int32_t added = 0;
    bool stop = false;
};

SlotChange readSlotChange(GBytesArray& in);  // gameID, slot, code, icon id
SlotChange readSlotUnload(GBytesArray& in);  // gameID, slot
SkillUp readSkillUp(GBytesArray& in);
// A fixed number of entries, each a gameID and, when it is not 0, a position byte.
std::vector<TeamPosition> readTeamPositions(GBytesArray& in, int entries);
// A byte count, then that many gameID and position pairs.
std::vector<TeamPosition> readTeamUpdate(GBytesArray& in);
PartnerBlock readPartnerBlock(GBytesArray& in);
std::vector<StarGrowth> readStarGrowth(GBytesArray& in);
CardCount readCardCount(GBytesArray& in);
EvolutionState readEvolutionState(GBytesArray& in);
ExpUse readExpUse(GBytesArray& in);
// Replies that no screen uses; read so that they decode whole.
void skipQianView(GBytesArray& in);
void skipEquipHelp(GBytesArray& in);

void writeInstallItem(GBytesArray& out, int32_t hero, int32_t item, int32_t slot);
void writeUnloadItem(GBytesArray& out, int32_t hero, int32_t slot);
void writeSkillUp(GBytesArray& out, int32_t hero, int32_t skill);
void writeTeamChange(GBytesArray& out, int32_t command, const std::array<int32_t, 6>& positions);
void writeInstallOther(GBytesArray& out, int32_t main, int32_t partner, int32_t slot);
void writeUnloadOther(GBytesArray& out, int32_t main, int32_t slot);
void writeUpStar(GBytesArray& out, int32_t code);
void writeUseCard(GBytesArray& out, int32_t hero);
void writeUseExp(GBytesArray& out, int32_t hero, int32_t potion, int32_t count);
void writeSparItem(GBytesArray& out, int32_t hero, int32_t item, int32_t slot);
