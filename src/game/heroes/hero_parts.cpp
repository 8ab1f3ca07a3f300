#include "game/heroes/hero_parts.h"

#include "framework/config/game_config.h"
#include "framework/screens/board_parts.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/util.h"
#include "game/items/item_parts.h"
#include "game/items/pack_ui_view.h"

namespace hero_parts {

namespace {
constexpr uint32_t kInertGrey = 0x666666;
constexpr double kTagDigitCell = 13;
}  // namespace

Ref<display::TextField> text(display::Container& parent, std::string_view format, const std::string& value, double x,
                             double y) {
    auto field = board_parts::formatText(format, value);
    field->setTouchable(false);
    field->setPosition(x, y);
    parent.addChild(field);
    return field;
}

Ref<display::TextField> centred(display::Container& parent, std::string_view format, const std::string& value,
                                double centreX, double y) {
    auto field = text(parent, format, value, 0, y);
    field->setX(centreX - field->width() / 2);
    return field;
}

int careerIndex(int32_t career) {
    switch (career) {
        case GameConfig::CAREER1:
            return 0;
        case GameConfig::CAREER2:
            return 1;
        case GameConfig::CAREER4:
            return 2;
        case GameConfig::CAREER8:
            return 3;
        default:
            return -1;
    }
}

const std::vector<Ref<HeroRecord>>& storeHeroes() {
    static const std::vector<Ref<HeroRecord>> none;
    const auto& pets = PackUIView::getInstance().data.pets;
    return pets ? *pets : none;
}

void levelTag(display::Container& parent, int32_t level, double x, double y) {
    auto label = item_parts::image(Frames::getInstance().getIconLV(), x, y, parent);
    auto digits = makeRef<display::Container>();
    std::vector<Ref<GBitmap>> cells;
    Util::getImgNumbers(Frames::getInstance().getIconLVNum(), static_cast<int>(kTagDigitCell), std::to_string(level),
                        digits, cells);
    digits->setPosition(x + label->width() + 2, y + 2);
    digits->setTouchable(false);
    parent.addChild(digits);
}

void scoreTag(display::Container& parent, int32_t score, double x, double y) {
    auto label = item_parts::image(Frames::getInstance().getIconScore(), x, y, parent);
    auto digits = makeRef<display::Container>();
    std::vector<Ref<GBitmap>> cells;
    Util::getImgNumbers(Frames::getInstance().getIconLVNum(), static_cast<int>(kTagDigitCell), std::to_string(score),
                        digits, cells);
    digits->setPosition(x + label->width() + 4, y + 2);
    digits->setTouchable(false);
    parent.addChild(digits);
}

Ref<display::Container> rowButton(display::Container& parent, const std::string& text, double x, double y,
                                  bool active) {
    auto button = board_parts::button(text, "F121", ROW_BUTTON_W, ROW_BUTTON_H);
    // A grey button is inert: its owner sends nothing for it.
    if (!active) {
        button->addChild(board_parts::frame(ROW_BUTTON_W, ROW_BUTTON_H, kInertGrey, kInertGrey));
        auto label = board_parts::formatText("F117", text);
        label->setTouchable(false);
        label->setPosition((ROW_BUTTON_W - label->width()) / 2, (ROW_BUTTON_H - label->height()) / 2);
        button->addChild(label);
    }
    button->setPosition(x, y);
    parent.addChild(button);
    return button;
}

}  // namespace hero_parts
