#pragma once
// The styles of the one look: dark slate panels, amber buttons, colour emoji icons, readable Chinese labels.
#include <string>

#include "packer/art_list.h"
#include "packer/canvas.h"

namespace pack {

bool isStyle(const std::string& name);
// Draws the row into a canvas of its size; throws std::runtime_error when it cannot (unknown variant, text that
// does not fit, a glyph the fonts lack).
void drawArt(Canvas& canvas, const ArtRow& row);

// Colours of the look, shared with the sheets and the roles.
namespace look {
inline const Colour SLATE_TOP = hexColour(0x2C3B4C), SLATE_BOTTOM = hexColour(0x1A2430),
                    SLATE_EDGE = hexColour(0x56728E);
inline const Colour AMBER_TOP = hexColour(0xFFD46E), AMBER_BOTTOM = hexColour(0xE38A17),
                    AMBER_EDGE = hexColour(0x8F4F06);
inline const Colour TEXT = hexColour(0xF4F1E8), TEXT_DARK = hexColour(0x3A2100);
}  // namespace look

}  // namespace pack
