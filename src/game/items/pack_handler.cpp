/*
 * Keeps the shared inventory in PackUIView in step with the messages. Item and hero data arrive as
 * wire structures, are joined with their table rows by getItemData and getPetData, and land in the
 * record lists, which are sorted again when entries come or go. receiveMessage reads the command
 * first and hands the remaining bytes to the matching reader, then tells the screens concerned.
 * Single updates change records in place, because screens hold references to the same objects.
 * Sale and use only send requests.
 */
#include "game/items/pack_handler.h"

#include <algorithm>

#include "framework/net/command_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/screens/system_prompt.h"
#include "game/data/data_config.h"
#include "game/data/description_text.h"
#include "game/heroes/hero_ui_view.h"
#include "game/home/title_ui.h"
#include "game/items/pack_ui_view.h"
#include "game/items/pet_pack_ui_view.h"
#include "game/items/shows_tip.h"
#include "game/tasks/task_reward_tips.h"
#include "platform/numbers.h"

namespace {
constexpr int32_t PROP_TAB = 1;
constexpr int32_t BADGE = 10;

// A hero's gear lists replaced whole, as the message gives them.
void applyAttributes(HeroRecord& hero, const AttributeBlock& block) {
    hero.Attribute = block.Attribute;
    hero.Additional = block.Additional;
}

// Progress values come from the wire and the descriptive ones from the skill table. For an id
// without a table row the entry is still returned, with its wire values and no name or description
// set.
HeroSkillEntry makeSkill(const SkillWire& w) {
    HeroSkillEntry s;
    s.id = w.id;
    s.level = w.level;
    s.levelMAX = w.levelMAX;
    s.starlevel = w.starlevel;
    s.starLimit = w.starLimit;
    s.money = w.money;
    if (const SkillData* row = DataConfig::getSkillByID(w.id)) {
        s.skillID = row->skillID;
        s.name = row->skillName;
        s.imageID = row->imageID;
        s.type = row->type;
        s.xGrow = row->xGrow;
        s.x_desc = row->x_desc;
        s.yGrow = row->yGrow;
        s.y_desc = row->y_desc;
        s.zGrow = row->zGrow;
        s.z_desc = row->z_desc;
        s.desp = description_text::skill(*row, w.level);
    }
    return s;
}

void hideWaiting() {
    SendNetLoadingUI::getInstance().hide();
}

// Removes every record with the id; a list that was never created stays that way.
template <class Record>
void eraseByID(std::optional<std::vector<Ref<Record>>>& list, int32_t gameID) {
    if (!list) return;
    std::erase_if(*list, [gameID](const Ref<Record>& r) { return r->gameID == gameID; });
}
}  // namespace

PackHandler& PackHandler::getInstance() {
    static PackHandler instance;
    return instance;
}

void PackHandler::Skilldata(HeroRecord& hero, const std::vector<SkillWire>& skills) {
    hero.skill.clear();
    for (const SkillWire& w : skills) hero.skill.push_back(makeSkill(w));
}

void PackHandler::Partnerdata(HeroRecord& hero, int32_t petcode, const std::vector<int32_t>& petothercode) {
    hero.petcode = petcode;
    hero.petothercode = petothercode;
}

// Writes over the record in place and does not reset it. For a code without a table row only
// gameID, code and counts are set, and the other fields keep what they held, so a caller that
// reuses a record has to clear it first.
void PackHandler::getItemData(ItemRecord& r, const ItemWire& wire) {
    r.gameID = wire.gameID;
    r.code = wire.code;
    r.counts = wire.counts;
    TemplateData* row = DataConfig::getItemData(r.code);
    if (!row) return;
    r.mainType = row->mainType;
    r.name = row->name;
    r.quality = row->quality;
    r.imageID = row->imageID;
    r.descrip = row->descrip;
    if (const EquipData* equip = asEquipData(row)) {
        r.com_level = equip->com_level;
        r.stuffType = equip->stuffType;
        r.profession = equip->profession;
        r.price = equip->price;
        // Equipment is marked usable whatever its row says, while an ordinary item takes the flag
        // from its table row below.
        r.enableUse = true;
        r.grade = equip->grade;
        r.equip.clear();
        for (const EquipAttribute& a : equip->equip) r.equip.push_back({.valueType = a.valueType, .value = a.value});
        r.skillName = equip->skillName;
        r.skillDescrip = equip->skillDescrip;
        r.requireLevel = equip->requireLevel;
        r.up_skill = equip->up_skill;
        r.up_level = equip->up_level;
        if (r.stuffType == BADGE) r.type = equip->type;
    } else if (const ItemData* item = asItemData(row)) {
        r.stuffType = item->stuffType;
        r.price = item->price;
        r.enableUse = item->enableUse;
        r.isUseModule = item->isUseModule;
        r.LiBao.clear();
        for (const GiftContent& c : item->LiBao) {
            r.LiBao.push_back(
                {.imageID = c.imageID, .name = c.name, .quality = c.quality, .code = c.code, .counts = c.counts});
        }
    }
}

// Refreshes a hero in place, for new and held records alike. If the table has no row for the code,
// name, quality, picture ids, career and description keep their former values while the message's
// values still go in.
void PackHandler::getPetData(HeroRecord& r, int32_t gameID, const HeroBlock& b) {
    r.mainType = 99;
    r.gameID = gameID;
    r.code = b.code;
    r.fightPower = b.fightPower;
    r.isInTeam = b.isInTeam;
    r.level = b.level;
    r.exp = b.exp;
    r.maxExp = b.maxExp;
    const PetData* row = DataConfig::getPetByID(b.code);
    if (row) {
        r.name = row->name;
        r.quality = row->quality;
        r.resID = row->resID;
        r.cutBGID = row->cutBGID;
        r.imageID = row->imageID;
        r.career = row->career;
    }
    applyAttributes(r, b.attributes);
    // Assigns only the StarBlock base part of the record, so the hero's other fields are
    // untouched.
    static_cast<StarBlock&>(r) = b.stars;
    // All slots are emptied before the copy, so gear that was taken off does not linger. The loop
    // stops at the shorter of the two lists, and a slot's index is its position in the message.
    r.equItemID.assign(HeroRecord::EQUIPITEM_MAX, {});
    for (size_t i = 0; i < b.equipment.size() && i < r.equItemID.size(); ++i) {
        EquipSlot& slot = r.equItemID[i];
        slot = b.equipment[i];
        if (slot.code == 0) continue;
        if (const TemplateData* item = DataConfig::getItemData(slot.code)) slot.quality = item->quality;
    }
    Skilldata(r, b.skills);
    if (row) r.descrip = row->descrip;
    Partnerdata(r, b.petcode, b.petothercode);
}

void PackHandler::sortPackPetDataTeamAndQuality(std::vector<Ref<HeroRecord>>& pets) {
    // Line-up heroes first; within each group quality, stars, then level, each highest first.
    std::stable_sort(pets.begin(), pets.end(), [](const Ref<HeroRecord>& a, const Ref<HeroRecord>& b) {
        // Only -1 means outside the line-up, so 0 counts as inside. A line-up hero of quality 3
        // therefore comes before a hero of quality 5 who is not in it.
        const bool ta = getIsInTeam(a->isInTeam), tb = getIsInTeam(b->isInTeam);
        if (ta != tb) return ta;
        if (a->quality != b->quality) return a->quality > b->quality;
        if (a->starUP != b->starUP) return a->starUP > b->starUP;
        return a->level > b->level;
    });
}

// The sort is stable: items of equal quality keep their order, so one just added at the end lands
// behind its equals.
void PackHandler::sortItems(std::vector<Ref<ItemRecord>>& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const Ref<ItemRecord>& a, const Ref<ItemRecord>& b) { return a->quality > b->quality; });
}

int32_t PackHandler::reloadKind(const ItemRecord& item) {
    // The integer division drops the last four digits of the code: 123456 gives 12, which is
    // compared with the crystal prefix.
    if (item.mainType == 1 || item.stuffType == BADGE || item.code / 10000 == DataConfig::CRYSTAL_PREFIX)
        return PROP_TAB;
    return item.mainType;
}

// Makes the lists match the snapshot in length and content, creating them if needed. Record
// objects already there are reused by position, not by id, so a reference kept from before this
// call may afterwards describe a different hero or item.
void PackHandler::applySnapshot(const PackSnapshot& snapshot) {
    Inventory& inv = PackUIView::getInstance().data;
    auto& pets = inv.pets ? *inv.pets : inv.pets.emplace();
    pets.resize(snapshot.heroes.size());
    for (size_t i = 0; i < snapshot.heroes.size(); ++i) {
        if (!pets[i]) pets[i] = makeRef<HeroRecord>();
        getPetData(*pets[i], snapshot.heroes[i].gameID, snapshot.heroes[i].block);
    }
    auto& items = inv.items ? *inv.items : inv.items.emplace();
    items.resize(snapshot.items.size());
    for (size_t i = 0; i < snapshot.items.size(); ++i) {
        if (!items[i]) items[i] = makeRef<ItemRecord>();
        *items[i] = ItemRecord{};
        // The reset just above is needed because getItemData writes only the fields its kind of
        // row has; without it, a slot that held equipment and now holds a prop would keep the old
        // skillName.
        getItemData(*items[i], snapshot.items[i]);
    }
    // Sorting has to wait until the records are filled, since quality comes from the table rows
    // and not from the message.
    sortPackPetDataTeamAndQuality(pets);
    sortItems(items);
    inv.init = 2;
}

void PackHandler::reciveOpenPack(GBytesArray& in) {
    applySnapshot(readPackSnapshot(in));
}

// Local counts do not change here; they move when an item change comes in through applyItemChange.
void PackHandler::sendSaleFromPack(int32_t gameID, int32_t count) {
    Ref<GBytesArray> body = takeBytesArray();
    writeSellItem(*body, gameID, count);
    sendMessage(CommandConfig::TYPE_PACK, body);
}

void PackHandler::sendUsePropS(int32_t gameID, int32_t count) {
    Ref<GBytesArray> body = takeBytesArray();
    writeUseItem(*body, gameID, count);
    sendMessage(CommandConfig::TYPE_PACK, body);
}

void PackHandler::applyItemChange(const ItemChange& change) {
    PackUIView& pack = PackUIView::getInstance();
    Inventory& inv = pack.data;
    if (change.operation == ITEM_SEND_ADD) {
        auto& items = inv.items ? *inv.items : inv.items.emplace();
        Ref<ItemRecord> record = makeRef<ItemRecord>();
        getItemData(*record, change.item);
        items.push_back(record);
        sortItems(items);
        pack.reload(reloadKind(*record));
        JudgeNum();
        return;
    }
    // This reference keeps the record alive after a delete has taken it out of the list, so
    // reloadKind can still read it at the end. An id that is not in the pack is ignored.
    Ref<ItemRecord> record = pack.findGoods(change.item.gameID);
    if (!record) return;
    if (change.operation == ITEM_SEND_UPDATE) {
        // Only the count changes, and the order depends on quality alone, so no new sort is
        // needed.
        record->counts = change.item.counts;
    } else if (change.operation == ITEM_SEND_DEL) {
        eraseByID(inv.items, change.item.gameID);
        sortItems(*inv.items);
    }
    pack.reload(reloadKind(*record));
}

void PackHandler::JudgeNum() {
    const auto& items = PackUIView::getInstance().data.items;
    // The prompt needs more than PACK_FULL entries: 300 stay silent, 301 prompt. While the timer
    // is pending further adds are silent too, so a burst of them gives one message in five
    // seconds.
    if (platform::timers::pending(fullPromptPause_) || !items || items->size() <= PACK_FULL) return;
    SystemPrompt::getInstance().addOneMessage("背包物品数量过多，请整理背包", 1, false);
    // The callback is empty on purpose: the timer serves only as the pending mark tested above.
    fullPromptPause_ = platform::timers::after(FULL_PROMPT_PAUSE_MS, [] {});
}

void PackHandler::applyHeroChange(const HeroChange& change) {
    Inventory& inv = PackUIView::getInstance().data;
    auto& pets = inv.pets ? *inv.pets : inv.pets.emplace();
    if (change.operation == PET_SEND_ADD) {
        Ref<HeroRecord> record = makeRef<HeroRecord>();
        getPetData(*record, change.gameID, change.block);
        pets.push_back(record);
    } else if (change.operation == PET_SEND_UPDATE) {
        // The held object is refreshed rather than replaced, so screens that refer to it see the
        // new values. An update for a hero not in the pack changes nothing.
        Ref<HeroRecord> record = PackUIView::getInstance().getDataObjectByID(change.gameID);
        if (record) getPetData(*record, change.gameID, change.block);
        if (record) HeroUIView::getInstance().onAttributesRead(record);
    } else if (change.operation == PET_SEND_DEL) {
        eraseByID(inv.pets, change.gameID);
    }
    sortPackPetDataTeamAndQuality(pets);
}

void PackHandler::receiveMessage(GBytesArray& in) {
    PackUIView& pack = PackUIView::getInstance();
    TitleUI& title = TitleUI::getInstance();
    // The flag is read at each call, not when the lambda is made, and an unset flag counts as
    // false.
    auto heroDot = [&title] { title.setHeroNum(title.data.isHaveSacrificeBall.value_or(false)); };
    const int32_t command = in.readShort();
    switch (command) {
        case CommandConfig::CMD_PACKAGE_UPDATE:
            applyItemChange(readItemChange(in));
            heroDot();
            break;
        case CommandConfig::PET_PACKAGE_UPDATE:
            // The lookup runs during the read, before the change is applied, so it answers for the
            // inventory as it stood when the message came.
            applyHeroChange(readHeroChange(in, [&pack](int32_t id) { return pack.getDataObjectByID(id) != nullptr; }));
            PetPackUIView::getInstance().reload();
            heroDot();
            break;
        case CommandConfig::CMD_UPDATE_PET_EXP:
            // The entries are all read before the loop starts, so skipping an unknown hero cannot
            // shift the ones after it.
            for (const HeroExp& e : readHeroExps(in)) {
                if (Ref<HeroRecord> hero = pack.getDataObjectByID(e.gameID)) {
                    hero->exp = e.exp;
                    hero->maxExp = e.maxExp;
                    hero->level = e.level;
                }
            }
            break;
        case CommandConfig::CMD_MUCH_AWARD_NAME_NUM:
            for (const NamedCount& e : readNamedCounts(in)) {
                // A name of "金币" with a count of 50 gives "获得 金币X50 ".
                TaskRewardTips::getInstance().addOneMessage("获得 " + e.name + "X" + std::to_string(e.num) + " ", 1);
            }
            hideWaiting();
            break;
        case CommandConfig::CMD_MUCH_AWARD_INFO:
            ShowsTip::getInstance().show(readReceivedRewards(in));
            break;
        case CommandConfig::UPDATE_PLAYER_PET_FIGHT:
            for (const HeroPower& e : readHeroPowers(in)) {
                if (e.gameID <= 0 || !pack.data.pets) continue;
                for (const Ref<HeroRecord>& hero : *pack.data.pets) {
                    if (hero->gameID == e.gameID) hero->fightPower = e.fightPower;
                }
            }
            hideWaiting();
            break;
        case CommandConfig::UPDATE_PLAYER_PET_ATT:
        case CommandConfig::UPDATE_PET_ATT_SKILL:
        case CommandConfig::UPDATE_PET_LEVEL_UP:
        case CommandConfig::UPDATE_PET_SKILL: {
            // The four commands share one layout with optional parts, always in this order: hero
            // id, power, level and experience, partner values, attributes, skills. The conditions
            // below follow the wire, so their order must stay. UPDATE_PET_LEVEL_UP reads power,
            // level, experience and attributes; UPDATE_PET_SKILL reads power, partner values and
            // skills.
            const int32_t gameID = in.readInt();
            Ref<HeroRecord> hero = pack.getDataObjectByID(gameID);
            if (!hero) break;
            // The reads go into a copy, so if one throws part way the held hero keeps its old
            // values as a whole.
            HeroRecord patched = *hero;
            patched.fightPower = in.readInt();
            if (command == CommandConfig::UPDATE_PET_LEVEL_UP) {
                patched.level = in.readShort();
                patched.exp = in.readUTF();
                patched.maxExp = in.readUTF();
            }
            if (command == CommandConfig::UPDATE_PET_ATT_SKILL || command == CommandConfig::UPDATE_PET_SKILL) {
                patched.petcode = in.readInt();
                in.readInt();  // one partner value whose meaning is unsettled; the four partner codes stay
            }
            if (command != CommandConfig::UPDATE_PET_SKILL) applyAttributes(patched, readAttributeBlock(in));
            if (command == CommandConfig::UPDATE_PET_ATT_SKILL || command == CommandConfig::UPDATE_PET_SKILL) {
                Skilldata(patched, readSkillBlock(in));
            }
            // Read whole, then applied: the record object stays the one screens hold.
            *hero = std::move(patched);
            // UPDATE_PET_SKILL brings no attribute block, so there is nothing to announce for it.
            if (command != CommandConfig::UPDATE_PET_SKILL) HeroUIView::getInstance().onAttributesRead(hero);
            hideWaiting();
            break;
        }
        default:
            break;
    }
}
