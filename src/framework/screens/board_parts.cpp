#include "framework/screens/board_parts.h"

#include "display/image.h"
#include "framework/config/format_config.h"

namespace board_parts {

Ref<GTextField> formatText(std::string_view formatKey, const std::string& text, int wrapWidth, bool html) {
    auto field = makeRef<GTextField>(wrapWidth > 0 ? wrapWidth : 100, 20);
    field->setWordWrap(wrapWidth > 0);
    if (html) {
        field->setHtmlText(text);
    } else {
        field->setText(text);
    }
    field->setDefaultTextFormat(FormatConfig::table().get(formatKey));
    field->setTouchable(false);
    return field;
}

Ref<display::Container> frame(double width, double height, uint32_t fill, uint32_t border) {
    constexpr double kBorder = 3;
    auto box = makeRef<display::Container>();
    box->addChild(makeRef<display::Quad>(width, height, border));
    auto inner = makeRef<display::Quad>(width - 2 * kBorder, height - 2 * kBorder, fill);
    inner->setPosition(kBorder, kBorder);
    box->addChild(inner);
    return box;
}

Ref<display::Container> button(const std::string& label, std::string_view formatKey, double width, double height) {
    constexpr uint32_t kFace = 0xF2B233, kEdge = 0x8A5A12;
    Ref<display::Container> face = frame(width, height, kFace, kEdge);
    Ref<display::TextField> text = formatText(formatKey, label);
    text->setPosition((width - text->width()) / 2, (height - text->height()) / 2);
    face->addChild(text);
    face->setTouchGroup(true);
    return face;
}

}  // namespace board_parts
