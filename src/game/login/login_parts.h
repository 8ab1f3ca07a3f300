#pragma once
// The login road's own shapes: its buttons, which act when tapped, its centred labels and the servers' state colours.
#include <functional>
#include <string>
#include <string_view>

#include "display/container.h"
#include "display/text_field.h"

namespace login_parts {

// A kit button with a label; onTap runs when a touch ends on it.
Ref<display::Container> button(const std::string& label, std::string_view format, double width, double height,
                               std::function<void()> onTap);
// A text in a built-in format, centred on x; its text may change at any time.
Ref<display::TextField> centredText(std::string_view format, const std::string& text, double centreX, double y);
// A server's name with its state word (its last two characters) in the colour of the state.
void colourServerState(display::TextField& field, int openState);

}  // namespace login_parts
