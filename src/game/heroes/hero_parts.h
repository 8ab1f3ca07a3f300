#pragma once
// Small shapes that the hero screens and boards share.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "display/container.h"
#include "display/text_field.h"
#include "game/items/inventory_records.h"

namespace hero_parts {

// A text in a built-in format at (x, y) on the parent; it takes no touches.
Ref<display::TextField> text(display::Container& parent, std::string_view format, const std::string& value, double x,
                             double y);
// The same, centred on centreX.
Ref<display::TextField> centred(display::Container& parent, std::string_view format, const std::string& value,
                                double centreX, double y);
// The place of a career bit (1, 2, 4, 8) in the four-picture career lists; -1 for any other value.
int careerIndex(int32_t career);
// The heroes of the store, or an empty list before the store has them.
const std::vector<Ref<HeroRecord>>& storeHeroes();

}  // namespace hero_parts
