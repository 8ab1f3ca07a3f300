#pragma once
// Shapes that the chat and friends boards share: a player's avatar with its level badge, the chat bubble, the card.
#include <cstdint>
#include <string>
#include <string_view>

#include "display/container.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/g_texture.h"

namespace chat_parts {

// The avatar of an icon id at (x, y) with the shared level badge over its lower corner and the level in the shared
// digits beside it; returns the avatar.
Ref<GBitmap> avatarWithLevel(display::Container& parent, int32_t imageId, int32_t level, double x, double y);
// The shared chat bubble stretched both ways to w x h (its ends and its top and bottom rows kept); one texture serves
// every row of a drawing.
Ref<GTexture> chatBubble(int w, int h);
// A text in a format that takes no touches, shortened by whole characters with "…" until it fits maxWidth: a long
// name from another player never runs over what stands beside it.
Ref<GTextField> fittedText(std::string_view format, const std::string& text, double maxWidth);
// Cuts a wrapping text to the lines that fit in this height, the last ending in "…".
void cutToHeight(GTextField& field, const std::string& text, double height);
// A label in one format followed by a value in another, on the parent at (x, y).
void labelAndValue(display::Container& parent, const std::string& label, std::string_view labelFormat,
                   const std::string& value, std::string_view valueFormat, double x, double y);

// What a player's card board shows of the player.
struct CardLines {
    int32_t imageId = 0;
    int32_t level = 0;
    std::string name;
    int32_t vipLevel = 0;
    int32_t fightingPower = 0;
    int32_t pvpscoremax = 0;
};
// The lines of any player record with these fields (a chat card, a friend entry).
template <class Player>
CardLines cardOf(const Player& p) {
    return {.imageId = p.imageId,
            .level = p.level,
            .name = p.name,
            .vipLevel = p.vipLevel,
            .fightingPower = p.fightingPower,
            .pvpscoremax = p.pvpscoremax};
}
// The upper half of a player's card board of width w: the avatar with its level, the name, the VIP level, the
// fighting power and the best arena rank.
void cardLines(display::Container& board, const CardLines& card, double w);

}  // namespace chat_parts
