/*
 * Fills the lists of map points, world maps, sacrifices, farms, world bosses and camp-war cities
 * from table text, and answers lookups in three of them. Each parser hands parseInto a callback
 * that copies cells into the row at the line's position. Sacrifice entries also take their icons
 * from the hero and item lookups during the parse, so those lookups need their data first.
 * findIsCanSacrifice later compares the entries with the player's holdings and writes the outcome
 * into them.
 */
#include <string>

#include "game/data/data_config.h"
#include "game/data/table_rows.h"

using table_rows::findFirst;
using table_rows::parseInto;

namespace {

constexpr int SACRIFICED_HEROES = 3;
constexpr int SACRIFICED_ITEMS = 6;
// Compared as text, so an empty cell is not taken for it and still makes an item entry.
constexpr std::string_view NO_ITEM = "-1";

// Builds a column name around a number: "hero", 2 and "_star" give "hero2_star", and "item_im"
// with 4 gives "item_im4".
std::string numbered(std::string_view name, int n, std::string_view suffix = "") {
    return std::string(name) + std::to_string(n) + std::string(suffix);
}

// An unknown hero code gives icon 0, and the entry that asked is still kept.
int heroIcon(int code) {
    const PetData* hero = DataConfig::getPetByID(code);
    return hero ? hero->imageID : 0;
}

}  // namespace

// The empty guard lets through any line that has text. A second parse overwrites rows in place, so
// pointers from getMapPointDataByID stay valid but show the new values.
void DataConfig::parseMapPointDatas(std::string_view text) {
    parseInto(MapPointDatas, text, "", [](MapPointData& r, const TableRecord& c) {
        r.npcID = c.integer("stage_id");
        r.mapName = c.text("stage_name");
        r.level = c.integer("limit_lv");
        r.type = c.integer("stage_type");
        r.isReset = c.integer("reset_limit");
        r.wipeOrNot = c.integer("auto_fight");
        r.count = c.integer("kill_num");
        r.consumeEnergy = c.integer("energy");
        r.ImgID = c.integer("pic");
        r.fightImgID = c.integer("fight_pic");
        r.map_id = c.integer("map_id");
        r.obtainGold = c.integer("money");
        r.desp = c.text("stage_desc");
        r.isBoss = c.integer("boss_warning");
    });
}

void DataConfig::parseWorldmapDatas(std::string_view text) {
    parseInto(WorldmapDatas, text, "", [](WorldmapData& r, const TableRecord& c) {
        r.mapID = c.integer("map_id");
        r.name = c.text("map_name1");
        r.name2 = c.text("map_name2");
        r.mapType = c.integer("map_type");
        r.need_mapID = c.integer("need_map");
        r.after_mapID = c.integer("after_map");
        r.mapResID = c.integer("pic");
        r.desp = c.text("map_desc");
        r.rewardCode = c.integer("map_reward");
    });
}

void DataConfig::parseSacrificeDatas(std::string_view text) {
    // Writes by position into the current list, which the sacrifice screen may have reordered.
    parseInto(SacrificeDatas.pets, text, "id", [](SacrificePet& r, const TableRecord& c) {
        r.id = c.integer("id");
        r.code = c.integer("hero_goal");
        r.level = c.integer("limit_level");
        r.imageID = heroIcon(r.code);

        r.needPets.resize(SACRIFICED_HEROES);
        for (int n = 1; n <= SACRIFICED_HEROES; ++n) {
            SacrificeNeedPet& need = r.needPets[static_cast<size_t>(n - 1)];
            need.code = c.integer(numbered("hero_im", n));
            need.star = c.integer(numbered("hero", n, "_star"));
            need.imageID = heroIcon(need.code);
        }

        // Exactly the items of this line: an entry must not keep the needs of the one that stood here before.
        size_t next = 0;
        // Used columns close up without gaps, while the count stays tied to the column number.
        // With item_im1 and item_im3 set and the other four at -1, entries 0 and 1 take im_num1
        // and im_num3, and next ends at 2.
        for (int n = 1; n <= SACRIFICED_ITEMS; ++n) {
            std::string column = numbered("item_im", n);
            if (c.text(column) == NO_ITEM) continue;
            if (r.needItems.size() <= next) r.needItems.resize(next + 1);
            SacrificeNeedItem& need = r.needItems[next++];
            need.code = c.integer(column);
            need.numMax = c.integer(numbered("im_num", n));
            const TemplateData* row = getItemData(need.code);
            need.imageID = row ? row->imageID : 0;
        }
        r.needItems.resize(next);
    });
}

void DataConfig::parseFarmsDatas(std::string_view text) {
    parseInto(FarmsDatas, text, "", [](FarmData& r, const TableRecord& c) {
        r.farm_num = c.text("farm_num");
        r.farm_desc = c.text("farm_desc");
    });
}

// Cells stay text here, numbers included, so any conversion falls to the reader of the row.
void DataConfig::parseWBossDatas(std::string_view text) {
    parseInto(WBossDatas, text, "", [](WBossData& r, const TableRecord& c) {
        r.boss_id = c.text("boss_id");
        r.boss_name = c.text("boss_name");
        r.boss_pic = c.text("boss_pic");
        r.boss_avater = c.text("boss_avater");
        r.boss_stage = c.text("boss_stage");
        r.boss_desc = c.text("boss_desc");
        r.drop_money = c.text("drop_money");
        r.drop_gift = c.text("drop_gift");
        r.kill_gift = c.text("kill_gift");
    });
}

void DataConfig::parseCountryFightDatas(std::string_view text) {
    parseInto(CountryDatas, text, "", [](CountryData& r, const TableRecord& c) {
        r.city_id = c.integer("city_id");
        r.city_name = c.text("city_name");
        r.city_position = c.integer("city_position");
        r.city_camp = c.integer("city_camp");
        r.camp1_skill = c.integer("camp1_skill");
        r.camp2_skill = c.integer("camp2_skill");
        r.camp1_item = c.integer("camp1_item");
        r.city_dis = c.text("city_dis");
        r.camp2_item = c.integer("camp2_item");
        r.near_city1 = c.integer("near_city1");
        r.near_city2 = c.integer("near_city2");
        r.near_city3 = c.integer("near_city3");
        r.near_city4 = c.integer("near_city4");
    });
}

// Matches the stage_id column. With duplicates the lowest position wins, and a write through the
// pointer changes the shared row.
MapPointData* DataConfig::getMapPointDataByID(int npcID) {
    return findFirst(MapPointDatas, [npcID](const MapPointData& r) { return r.npcID == npcID; });
}

WorldmapData* DataConfig::getWorldMapDataByMapID(int mapID) {
    return findFirst(WorldmapDatas, [mapID](const WorldmapData& r) { return r.mapID == mapID; });
}

CountryData* DataConfig::getCountryFDataById(int cityID) {
    return findFirst(CountryDatas, [cityID](const CountryData& r) { return r.city_id == cityID; });
}

// Tells whether at least one entry can be met, recording isCan for hero needs and num for item
// needs on the way. It stops at the first entry that passes, so entries after it keep their
// earlier values, and the entry's own isCan is left alone.
bool DataConfig::findIsCanSacrifice(const SacrificeHoldings& holdings) {
    for (const auto& entry : SacrificeDatas.pets) {
        if (!entry) continue;
        bool able = true;
        for (SacrificeNeedPet& need : entry->needPets) {
            std::optional<int> stars = holdings.heroStars(need.code);
            // A fixed threshold, whatever the entry asks for.
            need.isCan = stars && *stars >= SACRIFICE_STARS;
            // No break here: the remaining needs of the entry still have to get their flags and
            // counts.
            if (!need.isCan) able = false;
        }
        for (SacrificeNeedItem& need : entry->needItems) {
            need.num = holdings.itemCount(need.code);
            // Holding exactly numMax is enough: 5 of 5 passes, 4 of 5 fails.
            if (need.num < need.numMax) able = false;
        }
        if (able) return true;
    }
    return false;
}
