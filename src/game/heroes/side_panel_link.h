#pragma once
// What the hero screens ask of the items feature's shared side panel and experience board, in one place.
#include <cstdint>
#include <string>

#include "game/items/inventory_records.h"

namespace side_panel_link {

bool isOpen();
void close();
// The panel on a hero, with its two button labels.
void showHero(const Ref<HeroRecord>& hero, const std::string& first, const std::string& second);
// The experience board's answer to one potion.
void expAnswer(bool stop, const std::string& exp, const std::string& maxExp, int32_t level, int32_t added);

}  // namespace side_panel_link
