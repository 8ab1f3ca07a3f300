/*
 * Works out from the stored heroes, items and tables what the hero screens may offer and show:
 * candidates for a slot, hint dots, star rows, skill texts and the state of crystal slots. The
 * functions change none of the records they read; lists come back as new vectors whose entries
 * still refer to the store's own records. A store list that has not arrived counts as empty, and a
 * missing table row gives an empty text, a zero or no contribution. Slots count from 0 here, while
 * an item's stuffType counts from 1.
 */
#include "game/heroes/hero_rules.h"

#include <algorithm>
#include <cmath>

#include "framework/config/game_config.h"
#include "game/data/data_config.h"
#include "game/data/description_text.h"
#include "game/heroes/spar_tips.h"
#include "game/heroes/team_ui_view.h"
#include "game/heroes/value_name_config.h"
#include "game/home/title_ui.h"
#include "game/items/pack_ui_view.h"
#include "platform/numbers.h"

namespace hero_rules {

namespace {
// Places 0 to 5 of a hero's equItemID are gear; the crystals follow from place 6, as
// sparSlotState() reads them.
constexpr int GEAR_SLOTS = 6;
constexpr int EQUIPMENT_MAIN_TYPE = 2;

// Gives a list that can be looped over even before the store has one. The empty list is static,
// one per record type, so the returned reference stays valid.
template <class Record>
const std::vector<Ref<Record>>& listOf(const std::optional<std::vector<Ref<Record>>>& list) {
    static const std::vector<Ref<Record>> empty;
    return list ? *list : empty;
}
}  // namespace

bool gearSlotDot(const HeroRecord& hero, int slot) {
    // A hero outside the team never shows a dot, and the range test protects the index on the next
    // line.
    if (hero.isInTeam == -1 || slot < 0 || slot >= GEAR_SLOTS) return false;
    const EquipSlot& worn = hero.equItemID[static_cast<size_t>(slot)];
    for (const Ref<ItemRecord>& item : listOf(PackUIView::getInstance().data.items)) {
        if (item->mainType != EQUIPMENT_MAIN_TYPE || item->stuffType != slot + 1) continue;
        // An empty slot is dotted whatever level the piece needs.
        if (worn.code <= 0) return true;
        // A worn slot is dotted only for strictly better quality that the hero can already wear.
        // With quality 3 worn at level 20, a quality 4 piece for level 20 counts; one for level 25
        // or one of equal quality does not.
        if (hero.level >= item->requireLevel && item->quality > worn.quality) return true;
    }
    return false;
}

std::vector<Ref<ItemRecord>> slotCandidates(int posID) {
    std::vector<Ref<ItemRecord>> out;
    for (const Ref<ItemRecord>& item : listOf(PackUIView::getInstance().data.items)) {
        // The required level is left unchecked on purpose of display: ClothesTip shows pieces that
        // are too high with a grey button. Entries with gameID 0 are passed over.
        if (item->gameID != 0 && item->stuffType == posID + 1) out.push_back(item);
    }
    return out;
}

bool partnerSlotOpen(const HeroRecord& hero) {
    const auto& levels = TitleUI::getInstance().data.petother;
    if (!levels) return false;
    // The loop stops at the shortest of three bounds, so a short table or code list is never
    // overrun. With levels 10, 20, 30, 40, a hero of level 25 and only the first slot taken, the
    // second slot makes the answer true.
    for (size_t k = 0; k < 4 && k < levels->size() && k < hero.petothercode.size(); ++k) {
        if (hero.level >= (*levels)[k] && hero.petothercode[k] <= 0) return true;
    }
    return false;
}

bool partnerDot(const HeroRecord& hero) {
    return hero.isInTeam != -1 && partnerSlotOpen(hero);
}

std::vector<bool> starRow(int stars) {
    if (stars <= 0) return {};
    const int shown = std::min(stars, 5);
    // Stars above five do not lengthen the row but mark its first places as raised. 3 gives three
    // plain stars, 7 gives five with the first two raised, and from 10 on all five are raised.
    const int raised = stars > 5 ? std::min(stars - 5, 5) : 0;
    std::vector<bool> row(static_cast<size_t>(shown), false);
    for (int i = 0; i < raised; ++i) row[static_cast<size_t>(i)] = true;
    return row;
}

std::pair<int32_t, int32_t> skillGearLevels(const HeroRecord& hero) {
    std::pair<int32_t, int32_t> levels{0, 0};
    // A missing skill gets -2 rather than -1, because -1 in up_skill means that a piece raises
    // nothing.
    const int32_t first = hero.skill.size() > 0 ? hero.skill[0].skillID : -2;
    const int32_t second = hero.skill.size() > 1 ? hero.skill[1].skillID : -2;
    for (int slot = 0; slot < GEAR_SLOTS; ++slot) {
        const int32_t code = hero.equItemID[static_cast<size_t>(slot)].code;
        if (code == 0) continue;
        // A code without an equipment row in the tables adds nothing. Levels of several pieces add
        // up: +2 and +1 for the first skill give {3, 0}.
        const EquipData* row = asEquipData(DataConfig::getItemData(code));
        if (!row || row->up_skill == -1) continue;
        // One piece may raise both skills when they share a family.
        if (row->up_skill == first) levels.first += row->up_level;
        if (row->up_skill == second) levels.second += row->up_level;
    }
    return levels;
}

// Returns the first reason why the skill cannot be raised, or an empty text when none of the
// limits holds. The order decides which one the player reads: the maximum, then the star limit,
// then the hero's level.
std::string skillLimitText(const HeroSkillEntry& skill, int32_t heroLevel) {
    if (skill.level >= skill.levelMAX) return "已达到最高等级";
    if (skill.level >= skill.starlevel && skill.starLimit != 0) {
        return "需英雄达到" + std::to_string(skill.starLimit) + "星";
    }
    // A skill may not pass its hero's level: at skill level 10 and hero level 10 the text asks for
    // level 11.
    if (skill.level >= heroLevel) return "需英雄达到" + std::to_string(heroLevel + 1) + "级";
    return "";
}

std::string skillDescription(const HeroSkillEntry& skill, int32_t gearLevels) {
    const SkillData* row = DataConfig::getSkillByID(skill.id);
    if (!row) return "";
    // Levels from gear count as real ones in the text: skill level 5 with 3 from gear is described
    // as level 8.
    return description_text::skill(*row, skill.level + gearLevels);
}

std::vector<std::string> skillGainTexts(const HeroSkillEntry& skill) {
    std::vector<std::string> out;
    auto add = [&out](const std::string& word, double grow) {
        // Growth is stored in hundredths and rounded down, so 250 reads as +2. Zero or negative
        // growth yields no text.
        if (grow > 0) out.push_back(word + "+" + std::to_string(toInt32(std::floor(grow / 100))));
    };
    add(skill.x_desc, skill.xGrow);
    add(skill.y_desc, skill.yGrow);
    add(skill.z_desc, skill.zGrow);
    return out;
}

bool careerFitsSlot(int32_t career, int slot) {
    // Slots 0 and 1 are the front row and take two careers only; slots 2 and 3 take those that
    // isFarCarrer() accepts.
    return slot > 1 ? GameConfig::isFarCarrer(career) : career == GameConfig::CAREER2 || career == GameConfig::CAREER4;
}

std::vector<Ref<HeroRecord>> heroCandidates(int posID, bool partnerMode, int32_t mainGameID) {
    std::vector<Ref<HeroRecord>> out;
    for (const Ref<HeroRecord>& hero : listOf(PackUIView::getInstance().data.pets)) {
        if (hero->gameID == 0 || TeamUIView::isInTeam(hero->gameID) || !careerFitsSlot(hero->career, posID)) continue;
        if (partnerMode) {
            const bool hasPartners =
                std::any_of(hero->petothercode.begin(), hero->petothercode.end(), [](int32_t c) { return c > 0; });
            // A hero who has partners cannot become one, and the main hero cannot be his own
            // partner.
            if (hasPartners || hero->gameID == mainGameID) continue;
        }
        out.push_back(hero);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Ref<HeroRecord>& a, const Ref<HeroRecord>& b) { return a->level > b->level; });
    // This must follow the sort. It moves heroes who already serve as partners to the end and,
    // being stable, keeps the level order within both groups: 30 (a partner), 25, 20 becomes 25,
    // 20, 30.
    std::stable_partition(out.begin(), out.end(), [](const Ref<HeroRecord>& h) { return h->petcode == 0; });
    return out;
}

int eligibleForSlot(int slot) {
    int count = 0;
    for (const Ref<HeroRecord>& hero : listOf(PackUIView::getInstance().data.pets)) {
        // Partners are left out of the count, although heroCandidates() still lists them at the
        // end, so this number can be smaller than that list.
        if (hero->gameID != 0 && hero->petcode == 0 && !TeamUIView::isInTeam(hero->gameID) &&
            careerFitsSlot(hero->career, slot)) {
            ++count;
        }
    }
    return count;
}

std::vector<Ref<ItemRecord>> badgeCandidates() {
    std::vector<int32_t> taken;
    // Only a slot that holds a badge keeps it out: an empty slot's old code means nothing.
    for (const HaloSlot& slot : TeamUIView::getInstance().badgeData.AllData) {
        if (slot.isHave) taken.push_back(slot.code);
    }
    std::vector<Ref<ItemRecord>> out;
    for (const Ref<ItemRecord>& item : listOf(PackUIView::getInstance().data.items)) {
        if (item->gameID == 0 || item->stuffType != DataConfig::BADGE_STUFF_TYPE) continue;
        // The comparison uses the badge's code, not its gameID, so a second copy of a badge that
        // is already in a slot is left out too.
        if (std::find(taken.begin(), taken.end(), item->code) != taken.end()) continue;
        out.push_back(item);
    }
    return out;
}

int32_t sparHeroQuality(const HeroRecord& hero) {
    const PetData* row = DataConfig::getPetByID(hero.gameID);
    // A hero without a table row counts as quality 0, which fails any crystal rule that asks for 1
    // or more.
    return row ? row->quality : 0;
}

// The caller must keep 6 + k within equItemID, as k is not checked. A filled slot is reported
// before the rule is looked at, so a worn crystal shows even when the hero does not meet the
// quality or star demand.
SparSlot sparSlotState(const HeroRecord& hero, const SparInfo& rule, int k) {
    if (hero.equItemID[static_cast<size_t>(6 + k)].code != 0) return SparSlot::Filled;
    Ref<HeroRecord> stored = PackUIView::getInstance().getDataObjectByID(hero.gameID);
    // The stars come from the store's record, not from the hero passed in; a hero who is not
    // stored counts as having none.
    const int32_t stars = stored ? stored->starUP : 0;
    if (sparHeroQuality(hero) < rule.quality || stars < rule.star) return SparSlot::Locked;
    return SparSlot::Open;
}

std::string qualityWord(int32_t quality) {
    switch (quality) {
        case 2:
            return "绿色";
        case 3:
            return "蓝色";
        case 4:
            return "紫色";
        case 5:
            return "橙色";
        case 6:
            return "红色";
        // Qualities outside 2 to 6 have no colour word, so callers must be ready for an empty
        // text.
        default:
            return "";
    }
}

std::string growthLabel(int32_t code) {
    switch (code) {
        case 1:
            return "物攻成长";
        case 10:
            return "魔攻成长";
        case 4:
            return "物防";
        case 13:
            return "魔防";
        default:
            // No label is defined for other codes; the attribute's own name reads best.
            return ValueNameConfig::getTypeName(code).value_or("");
    }
}

}  // namespace hero_rules
