#pragma once
// The static game data: twelve tables parsed at every login pass, kept for the whole run, looked up by id or code.
// Lookups return the row at the lowest position whose key equals the one given, or null.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/data_rows.h"
#include "game/data/item_detail.h"

// The player's holdings as the sacrifice test needs them; the item and hero stores answer.
class SacrificeHoldings {
  public:
    virtual ~SacrificeHoldings() = default;
    // Stars of the player's hero of that code, or nullopt when the player has none.
    virtual std::optional<int> heroStars(int code) const = 0;
    virtual int itemCount(int code) const = 0;
};

class DataConfig {
  public:
    static inline RowList<SkillData> SkillDatas;
    static inline RowList<SkillEffectData> SkillEffectDatas;
    static inline RowList<EquipData> EquipDatas;
    static inline RowList<GiftData> GiftDatas;
    static inline RowList<ItemData> ItemDatas;
    static inline RowList<PetData> PetDatas;
    static inline RowList<MapPointData> MapPointDatas;
    static inline RowList<WorldmapData> WorldmapDatas;
    static inline SacrificeData SacrificeDatas;
    static inline RowList<FarmData> FarmsDatas;
    static inline RowList<WBossData> WBossDatas;
    static inline RowList<CountryData> CountryDatas;

    // Table files in the order they must be parsed: skills before equipment and heroes, drops before items,
    // heroes, items and equipment before sacrifices.
    static constexpr std::array<std::string_view, 12> TABLE_URLS = {
        "txt/skill.txb",    "txt/equip.txb",       "txt/dropgift.txb",
        "txt/item.txb",     "txt/pet.txb",         "txt/stage.txb",
        "txt/worldmap.txb", "txt/skilleffect.txb", "txt/hero_immolation.txb",
        "txt/farm.txb",     "txt/wboos.txb",       "txt/war_city.txb"};
    // Reads each table by its url and parses it; a table the reader has no text for keeps its rows.
    using TableReader = std::function<std::optional<std::string>(std::string_view url)>;
    static void parseAll(const TableReader& read);
    // Parses one table by its url; false for a url that names no table.
    static bool parseByUrl(std::string_view url, std::string_view text);

    // Skills and skill effects.
    static void parseSkillDatas(std::string_view text);
    static void parseSkillEffectDatas(std::string_view text);
    static SkillData* getSkillByID(int id);
    static SkillData* getSkillBySkillID(int skillID);
    static SkillEffectData* getSkillEffectDataByID(int orderId);
    // Fills the two skill entries of a hero row and puts the numbers into their texts; returns the same row.
    static PetData* setSkill(PetData* hero);

    // Items, equipment, drop groups, heroes.
    static void parseEquipDatas(std::string_view text);
    static void parseDropGiftDatas(std::string_view text);
    static void parseItemDatas(std::string_view text);
    static void parsePetDatas(std::string_view text);
    // 1 an item, 2 equipment; the code divided by 10,000,000, truncated.
    static int getTypeByCode(int code);
    // Prefix of a code: the code divided by 10,000, truncated (1103 gift pack, 1001 hero card, 2900 crystal).
    static int getPrefixByCode(int code);
    static constexpr int GIFT_PREFIX = 1103;
    static constexpr int PET_CARD_PREFIX = 1001;
    static constexpr int CRYSTAL_PREFIX = 2900;
    static constexpr int BADGE_STUFF_TYPE = 10;
    // The row of an item code: an item row (a gift pack with its contents filled), an equipment row, or for a
    // hero card the granted hero's row.
    static TemplateData* getItemData(int code);
    static TemplateData* findTypeShop(int code) { return getItemData(code); }
    static ItemData* findItemRow(int code);
    static EquipData* findEquipRow(int code);
    static PetData* getPetByID(int code);
    static ItemData* getGiftByID(ItemData* item);

    // Stages, chapters, sacrifices, exploration, world bosses, cities.
    static void parseMapPointDatas(std::string_view text);
    static void parseWorldmapDatas(std::string_view text);
    static void parseSacrificeDatas(std::string_view text);
    static void parseFarmsDatas(std::string_view text);
    static void parseWBossDatas(std::string_view text);
    static void parseCountryFightDatas(std::string_view text);
    static MapPointData* getMapPointDataByID(int npcID);
    static WorldmapData* getWorldMapDataByMapID(int mapID);
    static CountryData* getCountryFDataById(int cityID);
    // True when the player can make one of the sacrifices now; marks the needs of the entries it examines.
    static bool findIsCanSacrifice(const SacrificeHoldings& holdings);
    static constexpr int SACRIFICE_STARS = 5;

    // Detail of an item code: chooses the board and hands it to the items feature, which opens it.
    static void getEquipByCode(int code);
    static void getShop(int code);
    static void getSkillInfoByCode(int code);
    // The choices behind them. A gift pack comes with its contents filled, a hero card as its hero with skills.
    static std::optional<ItemDetail> chooseItemDetail(int code);
    static EquipmentBoard equipmentBoardFor(const ItemDetail& detail, DetailView current);
    // The kind under which the purchase board shows a row of getItemData.
    static int shopObjType(const TemplateData& row);
    static PetData* skillInfoHero(int code);
};

// Casts for a row of getItemData, by its mainType; null for another kind.
ItemData* asItemData(TemplateData* row);
EquipData* asEquipData(TemplateData* row);
PetData* asPetData(TemplateData* row);
