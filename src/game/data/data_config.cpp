/*
 * Routes each table's text to its parser and narrows a found row to its concrete type. parseAll
 * asks the reader for the urls one after another, and parseByUrl picks the parser for each. The
 * parsers fill static lists, so a later table can join with rows an earlier one left.
 */
#include "game/data/data_config.h"

#include "framework/config/game_config.h"

namespace {

using ParseFunction = void (*)(std::string_view);

struct TableParse {
    std::string_view url;
    ParseFunction parse;
};

// Matched by url, so the order here has no effect; a url found only in TABLE_URLS would be read
// and then ignored.
const TableParse TABLES[] = {
    {"txt/skill.txb", DataConfig::parseSkillDatas},
    {"txt/equip.txb", DataConfig::parseEquipDatas},
    {"txt/dropgift.txb", DataConfig::parseDropGiftDatas},
    {"txt/item.txb", DataConfig::parseItemDatas},
    {"txt/pet.txb", DataConfig::parsePetDatas},
    {"txt/stage.txb", DataConfig::parseMapPointDatas},
    {"txt/worldmap.txb", DataConfig::parseWorldmapDatas},
    {"txt/skilleffect.txb", DataConfig::parseSkillEffectDatas},
    {"txt/hero_immolation.txb", DataConfig::parseSacrificeDatas},
    {"txt/farm.txb", DataConfig::parseFarmsDatas},
    {"txt/wboos.txb", DataConfig::parseWBossDatas},
    {"txt/war_city.txb", DataConfig::parseCountryFightDatas},
};

}  // namespace

void DataConfig::parseAll(const TableReader& read) {
    for (std::string_view url : TABLE_URLS) {
        if (std::optional<std::string> text = read(url)) parseByUrl(url, *text);
    }
}

bool DataConfig::parseByUrl(std::string_view url, std::string_view text) {
    for (const TableParse& table : TABLES) {
        if (table.url == url) {
            table.parse(text);
            return true;
        }
    }
    return false;
}

ItemData* asItemData(TemplateData* row) {
    // The static_cast checks nothing itself: it relies on the parsers having written the matching
    // mainType into their rows.
    return row && row->mainType == GameConfig::TYPE_ITEM ? static_cast<ItemData*>(row) : nullptr;
}

EquipData* asEquipData(TemplateData* row) {
    return row && row->mainType == GameConfig::TYPE_ANTIQUE ? static_cast<EquipData*>(row) : nullptr;
}

PetData* asPetData(TemplateData* row) {
    return row && row->mainType == GameConfig::TYPE_PET ? static_cast<PetData*>(row) : nullptr;
}
