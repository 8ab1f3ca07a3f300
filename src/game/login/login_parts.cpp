/*
 * Builds small pieces for the login screens from the kit helpers: a tappable button, a centred
 * line of text and a coloured server state.
 */
#include "game/login/login_parts.h"

#include "framework/config/format_config.h"
#include "framework/screens/board_kit.h"

namespace login_parts {

Ref<display::Container> button(const std::string& label, std::string_view format, double width, double height,
                               std::function<void()> onTap) {
    Ref<display::Container> face = kit::button(label, format, width, height);
    kit::onTap(*face, std::move(onTap));
    return face;
}

Ref<display::TextField> centredText(std::string_view format, const std::string& text, double centreX, double y) {
    Ref<display::TextField> field = kit::label(format, text);
    field->setY(y);
    kit::centreOn(*field, centreX);
    return field;
}

void colourServerState(display::TextField& field, int openState) {
    // A state other than 1, 2 or 3 has no style, and the runs are then cleared so that an earlier
    // colour does not stay.
    const char* key = openState == 1 ? "F671" : openState == 2 ? "F75" : openState == 3 ? "F670" : nullptr;
    const TextFormat* style = key ? FormatConfig::table().get(key) : nullptr;
    const int length = field.length();
    if (!style || length < 2) {
        field.setRuns({});
        return;
    }
    display::TextRun run;
    run.format.color = style->color;
    // The run covers the last two characters: a length of 8 gives begin 6 and end 8. A length
    // below 2 would make begin negative, hence the test above.
    run.begin = length - 2;
    run.end = length;
    field.setRuns({run});
}

}  // namespace login_parts
