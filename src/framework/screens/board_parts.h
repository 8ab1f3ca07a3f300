#pragma once
// The text fields of the dialog and the prompts, in the built-in formats.
#include <string>
#include <string_view>

#include "framework/widgets/g_text_field.h"

namespace board_parts {

// A text field of the shared text maker in a built-in format, grown to fit its text; wrapped, it keeps the width.
Ref<GTextField> formatText(std::string_view formatKey, const std::string& text = "", int wrapWidth = 0,
                           bool html = false);
}  // namespace board_parts
