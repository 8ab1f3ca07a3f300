/*
 * Fills the equipment, drop, item and hero lists from their tables and answers lookups by code.
 * Joins between tables happen while parsing and compare cell texts, so the skills and drop groups
 * must already be loaded. Gift packs are completed in two steps: parseItemDatas stores the code
 * and count of each content, and getGiftByID adds name, picture and quality on request.
 * getItemData ties the lookups together, using the leading digits of a code to choose the list.
 */
#include <string>

#include "framework/config/game_config.h"
#include "game/data/data_config.h"
#include "game/data/description_text.h"
#include "game/data/table_rows.h"

using table_rows::findFirst;
using table_rows::parseInto;

namespace {

constexpr int ATTRIBUTE_COLUMNS = 5;
constexpr int HERO_SKILLS = 2;
constexpr int HERO_CODE_LIMIT = 100;

// Builds column names: ("skill", 2, "_name") gives "skill2_name".
std::string numbered(std::string_view name, int n, std::string_view suffix = "") {
    return std::string(name) + std::to_string(n) + std::string(suffix);
}

}  // namespace

int DataConfig::getTypeByCode(int code) {
    // Integer division drops the remainder: 10010007 gives 1. A bare hero code such as 57 gives 0,
    // so getItemData finds no hero by it; heroes are reached through a card or getPetByID.
    return code / 10000000;
}

int DataConfig::getPrefixByCode(int code) {
    return code / 10000;
}

void DataConfig::parseEquipDatas(std::string_view text) {
    parseInto(EquipDatas, text, "id", [](EquipData& r, const TableRecord& c) {
        r.mainType = GameConfig::TYPE_ANTIQUE;
        r.code = c.integer("id");
        r.name = c.text("name");
        r.grade = c.integer("equip_gs");
        r.quality = c.integer("color_type");
        r.stuffType = c.integer("armor_type");
        r.type = c.integer("badge_type");
        r.profession = c.integer("armor_person");
        r.imageID = c.integer("picture_index");
        r.price = c.integer("sellprice");
        r.descrip = c.text("description");
        r.requireLevel = c.integer("requireLevel");
        r.up_skill = c.integer("up_skill");
        r.up_level = c.integer("up_level");
        r.com_level = c.integer("com_level");
        r.muchUse = 0;
        r.enableUse = true;

        // A row can be filled again by a later parse; without this the attribute pairs would pile
        // up.
        r.equip.clear();
        for (int n = 1; n <= ATTRIBUTE_COLUMNS; ++n) {
            int32_t valueType = c.integer(numbered("att", n));
            // -1 marks an unused column, and the list closes up over it: with att1 = 3, att2 = -1
            // and att3 = 5, the second entry holds type 5 and the value of val3.
            if (valueType == -1) continue;
            r.equip.push_back({valueType, c.integer(numbered("val", n))});
        }

        // The join compares the texts; the last matching skill row wins.
        std::string_view skillCell = c.text("skill_id");
        for (const auto& skill : SkillDatas) {
            if (skill && skill->skillIDCell == skillCell) {
                r.skillName = skill->skillName;
                r.skillDescrip = description_text::skill(*skill, 1);
            }
        }
        // -1 means no skill. This has to follow the join, so that it also wipes texts the loop has
        // just set or an earlier parse has left.
        if (c.integer("skill_id") == -1) {
            r.skillName.clear();
            r.skillDescrip.clear();
        }
    });
}

void DataConfig::parseDropGiftDatas(std::string_view text) {
    parseInto(GiftDatas, text, "drop_group", [](GiftData& r, const TableRecord& c) {
        r.id = c.integer("drop_group");
        // The raw text is kept beside the number because parseItemDatas matches it against the
        // text of value1.
        r.idCell = c.text("drop_group");
        r.itemId = c.integer("drop_id");
        r.counts = c.integer("drop_num");
    });
}

void DataConfig::parseItemDatas(std::string_view text) {
    parseInto(ItemDatas, text, "code", [](ItemData& r, const TableRecord& c) {
        r.mainType = GameConfig::TYPE_ITEM;
        r.code = c.integer("code");
        r.name = c.text("name");
        r.quality = c.integer("color_type");
        r.imageID = c.integer("pictureID");
        r.descrip = c.text("description");
        r.Paixu = c.integer("item_order");
        r.isUseModule = c.integer("ismodule");
        r.isUseLabel = c.integer("islabel");
        // value1 is read in two ways: as this number it is the hero code of a hero card, and as
        // text, further down, the drop group of a gift pack.
        r.drop = c.integer("value1");
        r.price = c.integer("sell_price");
        r.stuffType = 0;
        r.muchUse = c.integer("much_use");
        r.enableUse = c.integer("useType") >= 1;

        // Other items stop here, so anything that applies to all items must be set above this
        // line.
        if (getPrefixByCode(r.code) != GIFT_PREFIX) return;
        // Entries are written from the first on; a shorter group leaves the surplus of an earlier parse.
        std::string_view group = c.text("value1");
        // Counts matching drops, not rows visited, so the contents stay dense and keep the order
        // of the drop table.
        size_t next = 0;
        for (const auto& drop : GiftDatas) {
            if (!drop || drop->idCell != group) continue;
            // Grows by one entry only when needed. Just code and count are written, since the item
            // list is still being filled at this point; getGiftByID supplies the rest.
            if (r.LiBao.size() <= next) r.LiBao.resize(next + 1);
            r.LiBao[next].code = drop->itemId;
            r.LiBao[next].counts = drop->counts;
            ++next;
        }
    });
}

void DataConfig::parsePetDatas(std::string_view text) {
    // True for 99, false for 100; parseInto receives it as its row condition.
    auto belowLimit = [](const TableRecord& c) { return c.integer("id") < HERO_CODE_LIMIT; };
    parseInto(
        PetDatas, text, "id",
        [](PetData& r, const TableRecord& c) {
            r.mainType = GameConfig::TYPE_PET;
            r.code = c.integer("id");
            r.name = c.text("name");
            r.quality = c.integer("color");
            r.resID = c.integer("avatar");
            r.cutBGID = c.integer("background");
            r.imageID = c.integer("pic");
            r.career = c.integer("career");
            r.strength = c.integer("strength");
            r.intelligencete = c.integer("mentality");
            r.physique = c.integer("body");
            r.descrip = c.text("story");
            r.def = c.integer("def");
            r.Mdef = c.integer("Mdef");
            r.hp = c.integer("life");
            r.wu_vam = c.text("wu_vam");
            r.mo_vam = c.text("mo_vam");
            r.body_gr = c.text("body_gr");
            // Guarantees that both slots exist before they are indexed: n = 1 reads skill1 and
            // skill1_name into slot 0.
            r.skill.resize(HERO_SKILLS);
            for (int n = 1; n <= HERO_SKILLS; ++n) {
                HeroSkill& entry = r.skill[static_cast<size_t>(n - 1)];
                std::string column = numbered("skill", n);
                entry.id = c.integer(column);
                entry.name = c.text(numbered("skill", n, "_name"));
                std::string_view skillCell = c.text(column);
                // There is no break, so among rows with the same cell the last one decides. The
                // description is copied as it stands; setSkill puts the numbers in later.
                for (const auto& skill : SkillDatas) {
                    if (!skill || skill->skillIDCell != skillCell) continue;
                    entry.level = 1;
                    entry.desp = skill->skillDescrip;
                    entry.imageID = skill->imageID;
                    entry.type = skill->type;
                }
            }
        },
        belowLimit);
}

ItemData* DataConfig::findItemRow(int code) {
    // The result points at the shared row, so whatever a caller writes through it, as getGiftByID
    // does, shows up in later lookups.
    return findFirst(ItemDatas, [code](const ItemData& r) { return r.code == code; });
}

EquipData* DataConfig::findEquipRow(int code) {
    return findFirst(EquipDatas, [code](const EquipData& r) { return r.code == code; });
}

PetData* DataConfig::getPetByID(int code) {
    return findFirst(PetDatas, [code](const PetData& r) { return r.code == code; });
}

TemplateData* DataConfig::getItemData(int code) {
    switch (getTypeByCode(code)) {
        case GameConfig::TYPE_ITEM: {
            ItemData* item = findItemRow(code);
            if (!item) return nullptr;
            int prefix = getPrefixByCode(code);
            if (prefix == GIFT_PREFIX) return getGiftByID(item);
            // The card's own row is not returned: a card whose drop is 12 yields the hero with
            // code 12, or null if there is none. Callers therefore have to check mainType before
            // casting.
            if (prefix == PET_CARD_PREFIX) return getPetByID(item->drop);
            return item;
        }
        case GameConfig::TYPE_ANTIQUE:
            return findEquipRow(code);
        default:
            return nullptr;
    }
}

ItemData* DataConfig::getGiftByID(ItemData* item) {
    if (!item) return item;
    // Runs on every request and overwrites the same fields, so repeated calls do no harm. Code and
    // count stay as parsed, and an entry that matches no row keeps the fields it had.
    for (GiftContent& entry : item->LiBao) {
        auto copyFrom = [&entry](const TemplateData& row) {
            entry.imageID = row.imageID;
            entry.name = row.name;
            entry.quality = row.quality;
        };
        // Every matching row is copied, so the last one wins.
        switch (getTypeByCode(entry.code)) {
            case GameConfig::TYPE_ITEM:
                for (const auto& row : ItemDatas) {
                    if (row && row->code == entry.code) copyFrom(*row);
                }
                break;
            case GameConfig::TYPE_ANTIQUE:
                for (const auto& row : EquipDatas) {
                    if (row && row->code == entry.code) copyFrom(*row);
                }
                break;
            default:
                break;
        }
    }
    return item;
}
