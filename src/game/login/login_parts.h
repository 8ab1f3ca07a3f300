#pragma once
// The buttons and labels of the login road's screens.
#include <functional>
#include <string>
#include <string_view>

#include "display/container.h"
#include "display/text_field.h"

namespace login_parts {

// A button face with a label; onTap runs when a touch ends on it.
Ref<display::Container> button(const std::string& label, std::string_view format, double width, double height,
                               std::function<void()> onTap);
// A text in a built-in format that grows to fit its text; its text may change at any time.
Ref<display::TextField> formatText(std::string_view format, const std::string& text = "");
// A text in a built-in format, centred on x.
Ref<display::TextField> centredText(std::string_view format, const std::string& text, double centreX, double y);
void centreOn(display::TextField& field, double centreX);
// The text of a key in the current language's table; empty when the table lacks it.
std::string lanText(std::string_view key);
// A server's name with its state word (its last two characters) in the colour of the state.
void colourServerState(display::TextField& field, int openState);

}  // namespace login_parts
