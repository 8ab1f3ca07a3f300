#pragma once
// The rules of the hero screens over the stores: who may fill a slot, which dots show, what a skill's texts read.
// Plain functions, so that the screens stay about drawing.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/items/inventory_records.h"

struct SparInfo;

namespace hero_rules {

// Gear slot i (0 to 5) of a line-up hero carries a red dot.
bool gearSlotDot(const HeroRecord& hero, int slot);
// The store holds an item that fits equipment position posID (gear 0-5, spar 20-23): stuffType posID + 1.
std::vector<Ref<ItemRecord>> slotCandidates(int posID);
// The partner button's dot: a line-up hero with an open, empty partner slot.
bool partnerSlotOpen(const HeroRecord& hero);
bool partnerDot(const HeroRecord& hero);

// Star rows: up to five pictures; above five stars the first (n - 5) are of the higher kind.
std::vector<bool> starRow(int stars);

// Skill levels added by worn gear (slots 0 to 5 only), for skill 1 and skill 2.
std::pair<int32_t, int32_t> skillGearLevels(const HeroRecord& hero);
// The red limit line under a skill, "" when it may rise.
std::string skillLimitText(const HeroSkillEntry& skill, int32_t heroLevel);
// The description with the figures of the level raised by gear; "" when the skill has no row.
std::string skillDescription(const HeroSkillEntry& skill, int32_t gearLevels);
// The gains of one level: description word, "+", grow / 100 rounded down, for each grow above 0.
std::vector<std::string> skillGainTexts(const HeroSkillEntry& skill);

// The heroes that may fill a line-up slot's rank (posID 0-3) or a partner slot, in display order.
std::vector<Ref<HeroRecord>> heroCandidates(int posID, bool partnerMode, int32_t mainGameID);
// How many free heroes could go into the line-up slot: not a partner, not in the line-up, of the rank's careers.
int eligibleForSlot(int slot);
bool careerFitsSlot(int32_t career, int slot);

// Badges not in a halo slot that holds one.
std::vector<Ref<ItemRecord>> badgeCandidates();

// A spar slot of the hero on show.
enum class SparSlot { Filled, Locked, Open };
SparSlot sparSlotState(const HeroRecord& hero, const SparInfo& rule, int k);
// The hero's quality for spar rules: the hero table's, by the hero's id.
int32_t sparHeroQuality(const HeroRecord& hero);
std::string qualityWord(int32_t quality);

// The star-up growth line label of an attribute code.
std::string growthLabel(int32_t code);

}  // namespace hero_rules
