#include "game/login/login_parts.h"

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/config/string_config.h"
#include "framework/screens/board_parts.h"

namespace login_parts {

Ref<display::Container> button(const std::string& label, std::string_view format, double width, double height,
                               std::function<void()> onTap) {
    Ref<display::Container> face = board_parts::button(label, format, width, height);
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
