#pragma once
// Small shapes that the item screens and boards share: a file group whose pictures are taken by url, icons by id, the
// attribute line of a piece of equipment, strip buttons and list areas; the rest is the board kit's.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "display/container.h"
#include "framework/resources/picture_group.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_sprite.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/g_texture.h"

class ScrollController;

namespace item_parts {

// One group of files whose pictures are taken by url.
using Pictures = PictureGroup;

// An item or hero icon by its icon id.
Ref<GBitmap> icon(int32_t imageID, double x, double y, display::Container& parent);

// value / 100 in its shortest decimal form: 350 gives "3.5", 300 "3", 7 "0.07".
std::string hundredths(int32_t value);
// Codes 2, 5, 11, 14 and 29 are rates in hundredths of a percent.
bool isRateCode(int32_t code);
// The parts of one attribute line: the name, then " +" and the amount ("%" after a rate).
struct AttributeLine {
    std::string name;
    std::string rest;
};
AttributeLine attributeLine(int32_t code, int32_t value);
// Every "$" becomes a line break, and the text ends with one.
std::string parseStr(std::string_view text);
// The pieces between the "$" marks; a trailing "$" gives an empty last piece.
std::vector<std::string> splitDollar(std::string_view text);

// The amber ring round the icon whose side panel is open: drawn over the icons, it takes no touches. Its origin is
// the icon's, less the line.
Ref<display::Container> selectionRing(double iconSide);
constexpr double SELECTION_LINE = 3;

// A hero's star row (Util::getLineStarGTexture) drawn at a scale as one piece and centred under an icon of that
// side at (iconX, iconY + iconSide + gap): the steps shrink with the stars, so five keep within the icon's width.
Ref<display::Container> starRowUnder(display::Container& parent, int stars, const Ref<GTexture>& upper,
                                     const Ref<GTexture>& plain, double scale, double iconX, double iconY,
                                     double iconSide, double gap);

// The count plate along an icon's lower edge, as wide as the icon, with the count centred on it. The plate goes on
// one parent and the count on another, so that each set can be drawn in one batch.
struct CountPlate {
    Ref<GBitmap> plate;
    Ref<GTextField> count;
};
CountPlate countPlate(display::Container& plates, display::Container& counts, double iconX, double iconY,
                      double iconSide, const std::string& count, std::string_view format);

// A button of a two-face strip picture (free on the left, pressed on the right) at (x, y) on the parent.
Ref<GSprite> stripButton(const Ref<GTexture>& strip, double x, double y, display::Container& parent);

// A list area without a scroll bar over the content, at (x, y) on the parent.
Ref<ScrollController> scrollList(const Ref<GSprite>& content, double x, double y, double width, double height,
                                 double contentHeight, display::Container& parent);
// Disposes a list area and its content; both members read as empty before either dispose runs.
void dropScrollList(Ref<ScrollController>& list, Ref<GSprite>& content);

}  // namespace item_parts
