#pragma once
// What the player owns: item stacks and heroes. Records are shared: screens keep a Ref and see every later patch,
// because pushes change them in place.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/lifetime.h"

// The wire record of rewards and goods used by most modules.
struct RewardEntry {
    int32_t imageID = 0;
    std::string name;
    int32_t quality = 0;
    int32_t code = 0;
    int32_t num = 0;
};

struct AttributeValue {
    int32_t Type = 0;  // attribute code 0..34
    int32_t value = 0;
};

struct ItemAttribute {
    int32_t valueType = 0;
    int32_t value = 0;
};

struct GiftPackContent {
    int32_t imageID = 0;
    std::string name;
    int32_t quality = 0;
    int32_t code = 0;
    int32_t counts = 0;
};

// One stack. Without a table row only gameID, code and counts are set.
struct ItemRecord {
    int32_t gameID = 0;
    int32_t code = 0;
    int32_t counts = 0;
    int32_t mainType = 0;
    int32_t stuffType = 0;
    std::string name;
    int32_t quality = 0;
    int32_t imageID = 0;
    std::string descrip;
    int32_t profession = 0;
    int32_t price = 0;
    bool enableUse = false;
    int32_t com_level = 0;
    // Equipment.
    int32_t grade = 0;
    std::vector<ItemAttribute> equip;
    std::string skillName;
    std::string skillDescrip;
    int32_t requireLevel = 0;
    int32_t up_skill = 0;
    int32_t up_level = 0;
    // Badges.
    int32_t type = 0;
    // Props.
    int32_t isUseModule = 0;
    std::vector<GiftPackContent> LiBao;
};

struct EquipSlot {
    int32_t code = 0;  // 0: empty, and then imageID and quality mean nothing
    int32_t imageID = 0;
    int32_t quality = 0;
};

struct HeroSkillEntry {
    int32_t id = 0;
    int32_t level = 0;
    int32_t levelMAX = 0;
    int32_t starlevel = 0;
    int32_t starLimit = 0;
    int32_t money = 0;
    int32_t skillID = 0;
    std::string name;
    int32_t imageID = 0;
    int32_t type = 0;
    double xGrow = 0;
    std::string x_desc;
    double yGrow = 0;
    std::string y_desc;
    double zGrow = 0;
    std::string z_desc;
    std::string desp;  // X, Y and Z filled for the level
};

// A hero's stars and evolution, in wire order, as the hero block carries them and the record keeps them.
struct StarBlock {
    int32_t starUP = 0;
    bool isEvolution = false;
    int32_t jinCode = 0;
    std::vector<RewardEntry> star;
    int32_t evolutionCurLV = 0;
    int32_t evolutionMaxLV = 0;
    int32_t maxStar = 0;
    int32_t countKa = 0;
    int32_t codeKa = 0;
    bool qianLi = false;
};

struct HeroRecord : StarBlock {
    static constexpr int EQUIPITEM_MAX = 10;
    static constexpr int SKILLITEM_MAX = 2;

    int32_t mainType = 99;
    int32_t gameID = 0;
    int32_t code = 0;
    int32_t fightPower = 0;
    int32_t isInTeam = -1;  // line-up position, -1 none
    int32_t level = 0;
    std::string exp;  // decimal text
    std::string maxExp;
    std::string name;
    int32_t quality = 0;
    int32_t resID = 0;
    int32_t cutBGID = 0;
    int32_t imageID = 0;
    int32_t career = 0;
    std::vector<AttributeValue> Attribute;
    std::vector<AttributeValue> Additional;
    std::vector<EquipSlot> equItemID = std::vector<EquipSlot>(EQUIPITEM_MAX);
    std::vector<HeroSkillEntry> skill;
    std::string descrip;
    int32_t petcode = 0;
    std::vector<int32_t> petothercode = std::vector<int32_t>(4);
};

// PackUIView's data. The lists are absent until the login snapshot or the first push.
struct Inventory {
    std::optional<std::vector<Ref<HeroRecord>>> pets;
    std::optional<std::vector<Ref<ItemRecord>>> items;
    int32_t init = 1;  // 2 once the login snapshot has been read
};
