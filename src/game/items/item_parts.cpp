#include "game/items/item_parts.h"

#include <cmath>

#include "framework/config/app_config.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/g_atlass.h"
#include "framework/resources/load_files_group.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/scene.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/scroll_controller.h"
#include "game/heroes/value_name_config.h"
#include "game/home/title_ui.h"

namespace item_parts {

Ref<GBitmap> icon(int32_t imageID, double x, double y, display::Container& parent) {
    return kit::pictureAt(parent, TitleUI::getIconGTexture(imageID), x, y);
}

std::string hundredths(int32_t value) {
    std::string digits = std::to_string(std::abs(static_cast<int64_t>(value)));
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

AttributeLine attributeLine(int32_t code, int32_t value) {
    AttributeLine line;
    line.name = ValueNameConfig::getTypeName(code).value_or("");
    line.rest = " +" + (isRateCode(code) ? hundredths(value) + "%" : std::to_string(value));
    return line;
}

std::string parseStr(std::string_view text) {
    std::string out;
    for (char c : text) out += c == '$' ? '\n' : c;
    return out + "\n";
}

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
    area->setScrollContainerH(static_cast<int32_t>(contentHeight));
    area->setPosition(x, y);
    parent.addChild(area);
    return area;
}

void dropScrollList(Ref<ScrollController>& list, Ref<GSprite>& content) {
    Ref<ScrollController> area = std::move(list);
    Ref<GSprite> grid = std::move(content);
    if (area) area->dispose();
    if (grid) grid->dispose();
}

}  // namespace item_parts
