#pragma once
// What the items feature's detail routing asks of the hero screens: which screen counts as current, and what to do
// around the side panel there. Filled once at start.

#include <cstdint>
#include <string>

#include "game/items/inventory_records.h"

namespace hero_links {

void install();
// The side panel on a hero, with its two button labels; opened, or refreshed when open.
void showHero(const Ref<HeroRecord>& hero, const std::string& first, const std::string& second);
// The experience board's answer to one potion.
void expAnswer(bool stop, const std::string& exp, const std::string& maxExp, int32_t level, int32_t added);

}  // namespace hero_links
