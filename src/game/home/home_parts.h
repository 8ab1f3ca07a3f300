#pragma once
// The small shapes the home boards share: a text of the current language's table, a tap that acts when a touch ends,
// and a board panel with its title and close button.
#include <functional>
#include <string>
#include <string_view>

#include "display/container.h"
#include "display/text_field.h"
#include "framework/screens/board_parts.h"

namespace home_parts {

// The text under an "STR" key, or "" when the table has none.
std::string lanText(std::string_view key);
using board_parts::onTap;

// A native-style input field in the plain text format, word-wrapped, on the parent at (x, y).
Ref<display::TextField> inputField(double x, double y, double w, double h, display::Container& parent);

// A panel of the given size with its title centred at the top; closeBtn stands on the top right corner.
struct Panel {
    Ref<display::Container> closeBtn;
};
Panel addPanel(display::Container& board, double width, double height, const std::string& title);

}  // namespace home_parts
