/*
 * Formats attribute values and description texts, and builds the small display pieces that item
 * boards share. Most builders attach their result to a container the caller passes and also return
 * it for later changes; selectionRing leaves the attaching to the caller. Nothing is stored here
 * between calls. A list made by scrollList is taken down with dropScrollList, which also disposes
 * its content.
 */
#include "game/items/item_parts.h"

#include <array>
#include <cmath>

#include "display/image.h"
#include "framework/config/app_config.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/g_atlass.h"
#include "framework/resources/load_files_group.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/scene.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/heroes/value_name_config.h"
#include "game/home/title_ui.h"

namespace item_parts {

Ref<GBitmap> icon(int32_t imageID, double x, double y, display::Container& parent) {
    return kit::pictureAt(parent, TitleUI::getIconGTexture(imageID), x, y);
}

// Works on the decimal digits, so no floating-point rounding can show. 1250 gives "12.5", 300
// gives "3" and -5 gives "-0.05".
std::string hundredths(int32_t value) {
    // Widened before abs, because the lowest 32-bit value has no positive counterpart in 32 bits.
    std::string digits = std::to_string(std::abs(static_cast<int64_t>(value)));
    // Three digits leave at least one before the point: 5 becomes "005" and then "0.05".
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - 2);
    std::string fraction = digits.substr(digits.size() - 2);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    std::string out = value < 0 ? "-" + whole : whole;
    return fraction.empty() ? out : out + "." + fraction;
}

bool isRateCode(int32_t code) {
    return code == 2 || code == 5 || code == 11 || code == 14 || code == 29;
}

// Rate codes hold hundredths of a percent: 1250 reads " +12.5%" under code 2 but " +1250" under
// code 3. A code without a name leaves the name empty.
AttributeLine attributeLine(int32_t code, int32_t value) {
    AttributeLine line;
    line.name = ValueNameConfig::getTypeName(code).value_or("");
    line.rest = " +" + (isRateCode(code) ? hundredths(value) + "%" : std::to_string(value));
    return line;
}

// The result ends in a line break even for empty text: "a$b" becomes two lines, each closed by a
// break.
std::string parseStr(std::string_view text) {
    std::string out;
    for (char c : text) out += c == '$' ? '\n' : c;
    return out + "\n";
}

// Gives one piece more than there are "$" signs, and empty pieces are kept: "a$$b" gives "a", ""
// and "b", and empty text gives one empty piece.
std::vector<std::string> splitDollar(std::string_view text) {
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == '$') {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

Ref<display::Container> selectionRing(double iconSide) {
    constexpr uint32_t AMBER = 0xF2B233;
    auto ring = makeRef<display::Container>();
    ring->setTouchable(false);
    // The frame lies outside the icon, so it must be placed one line width left of and above it.
    // An icon of 80 with a line of 3 would give a side of 86.
    const double side = iconSide + 2 * SELECTION_LINE;
    for (const auto& [x, y, w, h] : {std::array<double, 4>{0, 0, side, SELECTION_LINE},
                                     std::array<double, 4>{0, side - SELECTION_LINE, side, SELECTION_LINE},
                                     std::array<double, 4>{0, 0, SELECTION_LINE, side},
                                     std::array<double, 4>{side - SELECTION_LINE, 0, SELECTION_LINE, side}}) {
        auto edge = makeRef<display::Quad>(w, h, AMBER);
        edge->setPosition(x, y);
        edge->setTouchable(false);
        ring->addChild(edge);
    }
    return ring;
}

Ref<display::Container> starRowUnder(display::Container& parent, int stars, const Ref<GTexture>& upper,
                                     const Ref<GTexture>& plain, double scale, double iconX, double iconY,
                                     double iconSide, double gap) {
    auto row = makeRef<display::Container>();
    row->setTouchable(false);
    std::vector<Ref<GBitmap>> pieces;
    Util::getLineStarGTexture(stars, pieces, 0, 0, row.get(), upper, plain);
    row->setScale(scale);
    // The last star's right end, scaled, is taken as the row's width. If it ends at 120 with scale
    // 0.5, the row is 60 wide and starts 10 inside an icon of 80. Without stars the width is 0.
    const double width = pieces.empty() ? 0 : (pieces.back()->x() + pieces.back()->width()) * scale;
    row->setPosition(iconX + (iconSide - width) / 2, iconY + iconSide + gap);
    parent.addChild(row);
    return row;
}

// Plates and counts go to separate parents, so the caller decides how they are stacked. The plate
// sits on the icon's bottom edge, and the count is centred on it by its measured text size.
CountPlate countPlate(display::Container& plates, display::Container& counts, double iconX, double iconY,
                      double iconSide, const std::string& count, std::string_view format) {
    CountPlate out;
    out.plate = kit::picture(Frames::getInstance().getCountImg());
    out.plate->setTouchable(false);
    out.plate->setWidth(iconSide);
    out.plate->setPosition(iconX, iconY + iconSide - out.plate->height());
    plates.addChild(out.plate);
    out.count = kit::text(format, count);
    out.count->setTouchable(false);
    out.count->setPosition(iconX + (iconSide - out.count->textWidth()) / 2,
                           out.plate->y() + (out.plate->height() - out.count->textHeight()) / 2);
    counts.addChild(out.count);
    return out;
}

Ref<GSprite> stripButton(const Ref<GTexture>& strip, double x, double y, display::Container& parent) {
    Ref<GSimpleButton> button = CorePool::getInstance().getInstanceFromPool<GSimpleButton>();
    button->init2(strip);
    button->setPosition(x, y);
    parent.addChild(button);
    return button;
}

Ref<ScrollController> scrollList(const Ref<GSprite>& content, double x, double y, double width, double height,
                                 double contentHeight, display::Container& parent) {
    Ref<ScrollController> area = CorePool::getInstance().getInstanceFromPool<ScrollController>();
    area->isShowBar = false;
    area->init(content, width, height, Scene::getInstance().displayStage);
    area->updateScroll();
    // The content height comes from the caller and is not measured here; a fraction is cut off.
    area->setScrollContainerH(static_cast<int32_t>(contentHeight));
    area->setPosition(x, y);
    parent.addChild(area);
    return area;
}

void dropScrollList(Ref<ScrollController>& list, Ref<GSprite>& content) {
    // Both references are moved out first, so the caller's fields are already null while dispose
    // runs. The list goes before the content it scrolls. Null values are accepted, so a second
    // call does nothing.
    Ref<ScrollController> area = std::move(list);
    Ref<GSprite> grid = std::move(content);
    if (area) area->dispose();
    if (grid) grid->dispose();
}

}  // namespace item_parts
