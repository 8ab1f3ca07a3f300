#pragma once
// Small shapes that the hero screens and boards share; the rest is the board kit's.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "display/container.h"
#include "display/text_field.h"
#include "framework/widgets/g_bitmap.h"
#include "game/items/inventory_records.h"

namespace hero_parts {

// The place of a career bit (1, 2, 4, 8) in the four-picture career lists; -1 for any other value.
int careerIndex(int32_t career);
// The heroes of the store, or an empty list before the store has them.
const std::vector<Ref<HeroRecord>>& storeHeroes();

// The light plate that rows and fixed texts sit on inside a slate panel, w x h at (x, y) on the parent; it takes no
// touches.
Ref<GBitmap> plate(display::Container& parent, double x, double y, double w, double h);
// A row button of the side panels at (x, y) on the parent; a grey one is inert: its owner sends nothing for it.
inline constexpr double ROW_BUTTON_W = 100, ROW_BUTTON_H = 50;
Ref<display::Container> rowButton(display::Container& parent, const std::string& text, double x, double y, bool active);
// The shared "LV" label with the level in the shared digits, at a portrait's corner.
void levelTag(display::Container& parent, int32_t level, double x, double y);
// The shared score label with the gear score in the shared digits.
void scoreTag(display::Container& parent, int32_t score, double x, double y);

}  // namespace hero_parts
