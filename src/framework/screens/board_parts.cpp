#include "framework/screens/board_parts.h"

#include "framework/config/format_config.h"
#include "framework/widgets/util.h"

namespace board_parts {

Ref<GTextField> formatText(std::string_view formatKey, const std::string& text, int wrapWidth, bool html) {
    Ref<GTextField> field =
        Util::getGTextField(0, 0, wrapWidth > 0 ? wrapWidth : 100, 20, FormatConfig::table().get(formatKey));
    if (wrapWidth > 0) field->setWordWrap(true);
    if (html) {
        field->setHtmlText(text);
    } else {
        field->setText(text);
    }
    return field;
}

}  // namespace board_parts
