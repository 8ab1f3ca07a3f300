/*
 * Supplies the home boards with language texts, input fields and a titled panel, building on the
 * shared board, login and text helpers.
 */
#include "game/home/home_parts.h"

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/config/string_config.h"
#include "framework/screens/board_parts.h"
#include "framework/widgets/util.h"
#include "game/login/login_parts.h"

namespace home_parts {

namespace {
constexpr uint32_t PANEL_FILL = 0xF2EEE2, PANEL_BORDER = 0x9C8F6E;
constexpr double CLOSE_SIZE = 44, CLOSE_INSET = 8, TITLE_Y = 18;
}  // namespace

std::string lanText(std::string_view key) {
    // get returns a pointer, null for an unknown key, which becomes an empty text here.
    const std::string* found = AppConfig::getAppLanString().get(key);
    return found ? *found : std::string();
}

Ref<display::TextField> inputField(double x, double y, double w, double h, display::Container& parent) {
    Ref<display::TextField> field = Util::getTextField(x, y, w, h, FormatConfig::table().get("F10"), &parent);
    // Without auto-sizing the field keeps its given width and height whatever is typed.
    field->setAutoSize(display::AutoSize::None);
    field->setTouchable(true);
    return field;
}

// Children go in from back to front, frame first. The close button gets no tap action here; the
// caller connects it through the returned Panel.
Panel addPanel(display::Container& board, double width, double height, const std::string& title) {
    board.addChild(board_parts::frame(width, height, PANEL_FILL, PANEL_BORDER));
    board.addChild(login_parts::centredText("F61", title, width / 2, TITLE_Y));
    Panel panel;
    panel.closeBtn = board_parts::button("X", "F8", CLOSE_SIZE, CLOSE_SIZE);
    // On a 480 wide panel the button starts at 480 - 44 - 8 = 428.
    panel.closeBtn->setPosition(width - CLOSE_SIZE - CLOSE_INSET, CLOSE_INSET);
    board.addChild(panel.closeBtn);
    return panel;
}

}  // namespace home_parts
