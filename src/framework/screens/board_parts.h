#pragma once
// Small display parts that the boards, the dialog and the prompts build from scene-graph nodes.
#include <string>
#include <string_view>

#include "display/container.h"
#include "framework/widgets/g_text_field.h"

namespace board_parts {

// A text field in one of the built-in formats that grows to fit its text; wrapped, it keeps the given width.
Ref<GTextField> formatText(std::string_view formatKey, const std::string& text = "", int wrapWidth = 0,
                           bool html = false);
// A framed button face of the given size with a centred label.
Ref<display::Container> button(const std::string& label, std::string_view formatKey, double width, double height);
// A filled rectangle with a border.
Ref<display::Container> frame(double width, double height, uint32_t fill, uint32_t border);

}  // namespace board_parts
