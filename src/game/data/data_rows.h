/*
 * Defines the records that the table parsers fill and other code reads. Rows are held through
 * unique_ptr, so a list can grow while a row keeps its address, and a pointer from a lookup
 * outlives a later parse. Many fields mirror a table column, but some are worked out afterwards:
 * setSkill fills hero skill slots, and findIsCanSacrifice writes the player's holdings into the
 * sacrifice needs.
 */
#pragma once
// Rows of the game-data tables. Field names are those that the fight, map and camp-war records copy by name.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A list of rows by line position; an empty position is null. Rows are never moved or freed.
template <class Row>
using RowList = std::vector<std::unique_ptr<Row>>;

struct SkillData {
    // The row's own number, matched by getSkillByID; skillID below is what hero slots refer to.
    int32_t id = 0;
    int32_t skillID = 0;
    std::string skillIDCell;  // the cell as written, for the joins of the equipment and hero tables
    std::string skillName;
    std::string skillDescrip;
    int32_t imageID = 0;
    int32_t type = 0;
    int32_t triggerType = 0;
    int32_t skillRate = 0;
    int32_t attackTargetType = 0;
    int32_t skillAttackDis = 0;
    int32_t releaseCountsMax = 0;
    int32_t toCDDelayTime = 0;
    int32_t maxSkillCD = 0;
    int32_t attackAction = 0;
    int32_t attackEffID = 0;
    int32_t attackProcessEffID = 0;
    int32_t chantTime = 0;
    int32_t skillAttackArea = 0;
    int32_t attackTargetCounts = 0;
    bool isPiercing = false;
    int32_t specialType = 0;
    bool actionLoop = false;
    int32_t lastReleaseCounts = 0;
    int32_t lastReleaseEveryTime = 0;
    bool isCanBreak = false;
    int32_t priority_type = 0;
    int32_t priority_target = 0;
    int32_t eggSpeed = 0;
    // X, Y and Z each have a value at level 1 and a growth per further level, both in hundredths.
    // An xInitial of 1000 with an xGrow of 300 reads 10 at level 1 and 13 at level 2.
    double xInitial = 0;
    double xGrow = 0;
    std::string x_desc;
    double yInitial = 0;
    double yGrow = 0;
    std::string y_desc;
    double zInitial = 0;
    double zGrow = 0;
    std::string z_desc;
    int32_t skillShock = 0;
};

struct SkillEffectData {
    // Comes from the id column and is the key of getSkillEffectDataByID; id below holds the
    // skill_id cell.
    int32_t orderId = 0;
    int32_t id = 0;
    std::string name;
    std::string desp;
    int32_t attackTargetType = 0;
    int32_t type = 0;
    double parame0 = 0;
    double parame1 = 0;
    double grow0 = 0;
    double grow1 = 0;
    int32_t lastTime = 0;
    int32_t skillAttackArea = 0;
    int32_t skillAttackArea1 = 0;
    int32_t attackTargetCounts = 0;
    int32_t attackRate = 0;
    int32_t orderIndex = 0;
    int32_t withAttackRate = 0;
    int32_t addID = 0;
    int32_t attackParam = 0;
    int32_t resID = 0;
    int32_t isEffectID = 0;
    std::string isEffectDesp;
    int32_t effectType = 0;
    int32_t endEffectID = 0;
    std::string endEffectDesp;
    int32_t isEffInQueue = 0;
    int32_t isAttackEffID = 0;
    int32_t intelvalTrigger = 0;
    int32_t buffID = 0;
};

// What every row named by an item code has: items, equipment and heroes.
struct TemplateData {
    // Base of EquipData, ItemData and PetData. It has no virtual destructor, so a derived row must
    // be owned and freed as its own type, and with no virtual members dynamic_cast cannot tell
    // which kind a pointer leads to.
    int32_t mainType = 0;
    int32_t code = 0;
    std::string name;
    int32_t quality = 0;
    int32_t imageID = 0;
    std::string descrip;
};

struct EquipAttribute {
    int32_t valueType = 0;  // attribute code 0..34
    int32_t value = 0;
};

struct EquipData : TemplateData {
    int32_t grade = 0;
    int32_t stuffType = 0;
    int32_t type = 0;
    int32_t profession = 0;
    int32_t price = 0;
    int32_t requireLevel = 0;
    int32_t up_skill = 0;
    int32_t up_level = 0;
    int32_t com_level = 0;
    int32_t muchUse = 0;
    // Starts true here but false in ItemData, so a row whose field is left alone differs by kind.
    bool enableUse = true;
    std::vector<EquipAttribute> equip;
    std::string skillName;
    std::string skillDescrip;
};

struct GiftData {
    int32_t id = 0;
    std::string idCell;  // the group as written, for the join of the item table
    int32_t itemId = 0;
    int32_t counts = 0;
};

struct GiftContent {
    int32_t code = 0;
    int32_t counts = 0;
    int32_t imageID = 0;
    std::string name;
    int32_t quality = 0;
};

struct ItemData : TemplateData {
    int32_t Paixu = 0;
    int32_t isUseModule = 0;
    int32_t isUseLabel = 0;
    int32_t drop = 0;
    int32_t price = 0;
    int32_t stuffType = 0;
    int32_t muchUse = 0;
    bool enableUse = false;
    std::vector<GiftContent> LiBao;
};

// One skill slot of a hero. The id is compared with SkillData::skillID, and level picks the
// figures in desp, so after a change of level desp is out of date until setSkill runs again.
struct HeroSkill {
    int32_t id = 0;
    std::string name;
    int32_t level = 0;
    std::string desp;
    int32_t imageID = 0;
    int32_t type = 0;
    // Filled by setSkill.
    double xGrow = 0;
    std::string x_desc;
    double yGrow = 0;
    std::string y_desc;
    double zGrow = 0;
    std::string z_desc;
};

struct PetData : TemplateData {
    int32_t resID = 0;
    int32_t cutBGID = 0;
    int32_t career = 0;
    int32_t strength = 0;
    int32_t intelligencete = 0;
    int32_t physique = 0;
    int32_t def = 0;
    int32_t Mdef = 0;
    int32_t hp = 0;
    std::string wu_vam;
    std::string mo_vam;
    std::string body_gr;
    // Two slots exist from the start, with id 0 and level 0, so both can be filled by index
    // without growing the list.
    std::vector<HeroSkill> skill = std::vector<HeroSkill>(2);
};

struct MapPointData {
    // Holds the stage_id cell, the key of getMapPointDataByID.
    int32_t npcID = 0;
    std::string mapName;
    int32_t level = 0;
    int32_t type = 0;
    int32_t isReset = 0;
    int32_t wipeOrNot = 0;
    int32_t count = 0;
    int32_t consumeEnergy = 0;
    int32_t ImgID = 0;
    int32_t fightImgID = 0;
    int32_t map_id = 0;
    int32_t obtainGold = 0;
    std::string desp;
    int32_t isBoss = 0;
};

struct WorldmapData {
    int32_t mapID = 0;
    std::string name;
    std::string name2;
    int32_t mapType = 0;
    int32_t need_mapID = 0;
    int32_t after_mapID = 0;
    int32_t mapResID = 0;
    std::string desp;
    int32_t rewardCode = 0;
};

struct SacrificeNeedPet {
    int32_t code = 0;
    int32_t star = 0;
    int32_t imageID = 0;
    bool isCan = false;
};

struct SacrificeNeedItem {
    int32_t code = 0;
    // The number required, while num is the number held at the last check; num equal to numMax is
    // enough.
    int32_t numMax = 0;
    int32_t imageID = 0;
    int32_t num = 0;
};

struct SacrificePet {
    int32_t id = 0;
    int32_t code = 0;
    int32_t level = 0;
    int32_t imageID = 0;
    // Three matches the size that the parser sets, so the two have to change together.
    std::vector<SacrificeNeedPet> needPets = std::vector<SacrificeNeedPet>(3);
    // Zero to six entries after a parse, with the columns marked as unused left out.
    std::vector<SacrificeNeedItem> needItems;
    bool isCan = false;  // written by the sacrifice screen
};

// The record that the sacrifice screen holds. Its entries keep their addresses when the screen reorders them.
struct SacrificeData {
    // A position may be null, so a loop over the list must test an entry before using it.
    RowList<SacrificePet> pets;
};

struct FarmData {
    std::string farm_num;
    std::string farm_desc;
};

struct WBossData {
    std::string boss_id;
    std::string boss_name;
    std::string boss_pic;
    std::string boss_avater;
    std::string boss_stage;
    std::string boss_desc;
    std::string drop_money;
    std::string drop_gift;
    std::string kill_gift;
};

struct CountryData {
    int32_t city_id = 0;
    std::string city_name;
    int32_t city_position = 0;
    int32_t city_camp = 0;
    int32_t camp1_skill = 0;
    int32_t camp2_skill = 0;
    int32_t camp1_item = 0;
    std::string city_dis;
    int32_t camp2_item = 0;
    int32_t near_city1 = 0;
    int32_t near_city2 = 0;
    int32_t near_city3 = 0;
    int32_t near_city4 = 0;
};
