#pragma once
// What the promotions panel's tabs share: the layers that keep a row's backgrounds, buttons, texts and icons in that
// order, each kept in the tab's build scope.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/screens/build_scope.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_sprite.h"

namespace promotion_parts {

// The owning reference of a container that lives in one.
Ref<display::Container> refOf(display::Container& container);
// So many pooled sprites stacked in the parent, bottom first.
std::vector<Ref<GSprite>> layers(display::Container& parent, int count, BuildScope& pieces);
// The digits of a count as the banners show it: at least four, with leading zeros.
std::string paddedCount(int32_t count);
// Shows or removes the red ball at the top right corner of a button of this width.
void redBall(GSprite& button, double width, bool shown);

}  // namespace promotion_parts
