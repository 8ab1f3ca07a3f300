#include "game/heroes/hero_parts.h"

#include "framework/config/game_config.h"
#include "framework/screens/board_parts.h"
#include "game/items/pack_ui_view.h"

namespace hero_parts {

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

}  // namespace hero_parts
