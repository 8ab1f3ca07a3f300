#pragma once
// The pack module's messages and the hero and item blocks that other modules reuse: bytes to values, nothing else.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/net/g_bytes_array.h"
#include "game/items/inventory_records.h"

struct SkillWire {
    int32_t id = 0;
    int32_t level = 0;
    int32_t levelMAX = 0;
    int32_t starlevel = 0;
    int32_t starLimit = 0;
    int32_t money = 0;
};

struct AttributeBlock {
    std::vector<AttributeValue> Attribute;
    std::vector<AttributeValue> Additional;
};

// The hero block that follows a gameID wherever a whole hero is sent.
struct HeroBlock {
    int32_t code = 0;
    int32_t fightPower = 0;
    int32_t isInTeam = -1;
    int32_t level = 0;
    std::string exp;
    std::string maxExp;
    AttributeBlock attributes;
    StarBlock stars;
    std::vector<EquipSlot> equipment;  // ten slots, quality not yet filled
    std::vector<SkillWire> skills;     // the non-empty slots in slot order
    int32_t petcode = 0;
    std::vector<int32_t> petothercode;
};

struct HeroWire {
    int32_t gameID = 0;
    HeroBlock block;
};

struct ItemWire {
    int32_t gameID = 0;
    int32_t code = 0;
    int32_t counts = 0;
};

// The last block of a fresh login's post-login state.
struct PackSnapshot {
    std::vector<HeroWire> heroes;  // empty slots left out
    std::vector<ItemWire> items;
};

struct ItemChange {
    int32_t operation = 0;  // ITEM_SEND_ADD 0, ITEM_SEND_UPDATE 1, ITEM_SEND_DEL 2
    ItemWire item;
};

struct HeroChange {
    int32_t operation = 0;  // PET_SEND_ADD 0, PET_SEND_UPDATE 1, PET_SEND_DEL 2
    int32_t gameID = 0;
    HeroBlock block;  // add and update only
};

struct HeroExp {
    int32_t gameID = 0;
    std::string exp;
    std::string maxExp;
    int32_t level = 0;
};

struct HeroPower {
    int32_t gameID = 0;
    int32_t fightPower = 0;
};

struct NamedCount {
    std::string name;
    int32_t num = 0;
};

// One entry of the received-rewards list; the client sets imageID and name for the plain currency types.
struct ReceivedReward {
    int32_t type = 0;
    int32_t imageID = 0;
    std::string name;
    int32_t Quality = 0;
    int32_t code = 0;
    int32_t num = 0;
};

constexpr int32_t ITEM_SEND_ADD = 0, ITEM_SEND_UPDATE = 1, ITEM_SEND_DEL = 2;
constexpr int32_t PET_SEND_ADD = 0, PET_SEND_UPDATE = 1, PET_SEND_DEL = 2;

RewardEntry readRewardEntry(GBytesArray& in);
AttributeBlock readAttributeBlock(GBytesArray& in);
std::vector<SkillWire> readSkillBlock(GBytesArray& in);
HeroBlock readHeroBlock(GBytesArray& in);
PackSnapshot readPackSnapshot(GBytesArray& in);
ItemChange readItemChange(GBytesArray& in);
// A hero update for a gameID the store lacks carries no block: known tells whether to read it.
HeroChange readHeroChange(GBytesArray& in, const std::function<bool(int32_t)>& known);
std::vector<HeroExp> readHeroExps(GBytesArray& in);
std::vector<HeroPower> readHeroPowers(GBytesArray& in);
std::vector<NamedCount> readNamedCounts(GBytesArray& in);
// Throws MessageError on a type outside 1 to 11: the message has no layout for it.
std::vector<ReceivedReward> readReceivedRewards(GBytesArray& in);

void writeSellItem(GBytesArray& out, int32_t gameID, int32_t count);
void writeUseItem(GBytesArray& out, int32_t gameID, int32_t count);
