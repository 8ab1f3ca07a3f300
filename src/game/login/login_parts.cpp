#include "game/login/login_parts.h"

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/config/string_config.h"
#include "framework/screens/board_parts.h"

namespace login_parts {

namespace {
// Light letters (the server names and their states) read on a dark face, dark ones on the amber face.
bool lightLetters(std::string_view format) {
    const TextFormat* style = FormatConfig::table().get(format);
    if (!style) return false;
    const uint32_t c = style->color;
    return ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF) > 3 * 0x80;
}

Ref<display::Container> darkButton(const std::string& label, std::string_view format, double width, double height) {
    Ref<display::Container> face = board_parts::frame(width, height, 0x5C3B12, 0xC8902E);
    Ref<display::TextField> text = board_parts::formatText(format, label);
    text->setPosition((width - text->width()) / 2, (height - text->height()) / 2);
    face->addChild(text);
    face->setTouchGroup(true);
    return face;
}
}  // namespace

Ref<display::Container> button(const std::string& label, std::string_view format, double width, double height,
                               std::function<void()> onTap) {
    Ref<display::Container> face = lightLetters(format) ? darkButton(label, format, width, height)
                                                        : board_parts::button(label, format, width, height);
    face->addTouchListener([onTap = std::move(onTap)](display::TouchEvent& touch) {
        if (touch.phase != display::TouchPhase::Ended) return;
        touch.stopPropagation();
        if (onTap) onTap();
    });
    return face;
}

std::string lanText(std::string_view key) {
    const std::string* text = AppConfig::getAppLanString().get(key);
    return text ? *text : std::string();
}

Ref<display::TextField> formatText(std::string_view formatKey, const std::string& text) {
    return board_parts::formatText(formatKey, text);
}

Ref<display::TextField> centredText(std::string_view format, const std::string& text, double centreX, double y) {
    Ref<display::TextField> field = formatText(format, text);
    field->setTouchable(false);
    field->setY(y);
    centreOn(*field, centreX);
    return field;
}

void centreOn(display::TextField& field, double centreX) {
    field.setX(static_cast<int>(centreX - field.width() * 0.5));
}

void colourServerState(display::TextField& field, int openState) {
    const char* key = openState == 1 ? "F671" : openState == 2 ? "F75" : openState == 3 ? "F670" : nullptr;
    const TextFormat* style = key ? FormatConfig::table().get(key) : nullptr;
    const int length = field.length();
    if (!style || length < 2) {
        field.setRuns({});
        return;
    }
    display::TextRun run;
    run.format.color = style->color;
    run.begin = length - 2;
    run.end = length;
    field.setRuns({run});
}

}  // namespace login_parts
