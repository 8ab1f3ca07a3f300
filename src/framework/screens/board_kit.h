#pragma once
// The one kit that boards and screens draw with, in the game's one art: the board frame (a light page in a slate
// rim, the amber title ribbon, the red close), amber buttons, the slate panel, texts in the built-in formats, taps.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "display/container.h"
#include "display/text_field.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/g_sprite.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/g_texture.h"

namespace kit {

// Acts when a touch ends on the node, and stops the touch there.
void onTap(display::Node& node, std::function<void()> action);
// The text under an "STR" key of the current language, or "" when the table has none.
std::string lanText(std::string_view key);

// A text in a built-in format that takes no touches and grows to fit; wrapped, it keeps wrapWidth.
Ref<GTextField> text(std::string_view format, const std::string& value, int wrapWidth = 0, bool html = false);
// A plain text field in a built-in format that takes no touches and grows to fit, for a text that its holder changes
// through the plain field's own calls.
Ref<display::TextField> label(std::string_view format, const std::string& value);
// The same on the parent at (x, y).
Ref<GTextField> textAt(display::Container& parent, std::string_view format, const std::string& value, double x,
                       double y, int wrapWidth = 0);
// The same centred on centreX.
Ref<GTextField> centredAt(display::Container& parent, std::string_view format, const std::string& value, double centreX,
                          double y);
// Moves the node so that its middle stands on centreX, on a whole point.
void centreOn(display::Node& node, double centreX);
// Puts the piece at (x, y) in the parent and returns the x just after it plus the gap.
double place(display::Container& parent, const Ref<display::Node>& piece, double x, double y, double gap = 0);
// An image of the texture (an empty one for none) that takes no touches, or, with tappable, one that does.
Ref<GBitmap> picture(const Ref<GTexture>& texture, bool tappable = false);
// The same on the parent at (x, y).
Ref<GBitmap> pictureAt(display::Container& parent, const Ref<GTexture>& texture, double x, double y);
// A picture standing in the run of spaces that a text leaves for it ("扫荡券    ：3"), as high as the line and
// centred on the run, whose spaces are spaced out where they are too narrow for it (a new text on the field drops
// that: place the picture again); the field is in the format named and already placed. Null when the text has no
// such run.
Ref<GBitmap> pictureInGap(display::Container& parent, GTextField& field, std::string_view format,
                          const Ref<GTexture>& texture);

// The red close of every board, a picture of its own.
inline const std::string CLOSE_URL = "ui/game/icons/icon458.png";
inline constexpr double CLOSE_SIZE = 44;
// What a label keeps clear of each side of its button's face, on every button.
inline constexpr double LABEL_MARGIN = PressButton::LABEL_MARGIN;
// A close button at (x, y) on the parent: the given face, or the shared red one loaded by its url.
Ref<GBitmap> closeButton(display::Container& parent, double x, double y, const Ref<GTexture>& face = nullptr);

// The board frame of w x h on the board: the dialog frame, the title ribbon with its title when there is one, and
// the close on the top right corner unless withClose is false: the board's own close picture, or the shared one.
struct Frame {
    Ref<GBitmap> page;
    Ref<GBitmap> closeBtn;
};
Frame boardFrame(display::Container& board, double width, double height, const std::string& title,
                 bool withClose = true, const Ref<GTexture>& closeFace = nullptr);
// What a board sized by its content keeps clear below its lowest part, as its parts keep from the sides.
inline constexpr double FIT_MARGIN = 24;
// The same frame, as high as the parts already built on the board need: its page ends FIT_MARGIN below the lowest
// of them (never above minHeight) and stands behind them. The page's height is the board's, for its placing.
Frame fittedFrame(display::Container& board, double width, double minHeight, const std::string& title,
                  bool withClose = true, const Ref<GTexture>& closeFace = nullptr);
// The same frame at a fixed size: the parts already built on the board move down or up together so that they stand
// in its middle, with as much room above them as below, and the page stands behind them.
Frame centredFrame(display::Container& board, double width, double height, const std::string& title,
                   bool withClose = true, const Ref<GTexture>& closeFace = nullptr);

// An amber button of the given size with a centred label; light letters get a slate face instead.
Ref<display::Container> button(const std::string& label, std::string_view format, double width, double height);
// Greys a button out, or gives it its colour back; an inert button's owner sends nothing for it.
void setInert(display::Container& button, bool inert);
// A button of the given face picture with a centred label, for boards whose art has no label of its own.
Ref<GSprite> labelButton(const Ref<GTexture>& face, const std::string& label, std::string_view format);

// The shared slate panel of w x h at (x, y) on the parent; a touchable one keeps taps from what lies under it.
Ref<GBitmap> panelBackground(display::Container& parent, double x, double y, double w, double h, bool touchable);
// Fills layers with count new containers stacked in the container, back to front; the front one lets taps through.
void stackLayers(display::Container& container, std::vector<Ref<display::Container>>& layers, int count);
// The shared dark trough under a progress bar of barW at (barX, barY) on the parent, 6 points round it: the bar's
// digits stand taller than the bar and read on it.
Ref<GBitmap> barTrough(display::Container& parent, double barX, double barY, double barW);
// A flat filled rectangle with a border, for hit areas and shades that show no art.
Ref<display::Container> plainBox(double width, double height, uint32_t fill, uint32_t border);
// The dark well of w x h at (x, y) on the parent that a board's list of rows lies in.
Ref<display::Container> listWell(display::Container& parent, double x, double y, double w, double h);
// A sunken light well of w x h at (x, y) on the parent, for the lists and bodies of a board whose texts are dark:
// dark letters do not read on slate.
Ref<display::Container> well(display::Container& parent, double x, double y, double w, double h);
// A native-style input field in the plain text format, word-wrapped, on the parent at (x, y).
Ref<display::TextField> inputField(double x, double y, double w, double h, display::Container& parent);

}  // namespace kit
