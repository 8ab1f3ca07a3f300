/*
 * Builds the small pieces that the hero screens share, such as plates, number tags and row
 * buttons, and offers two lookups for careers and stored heroes. The drawing functions add their
 * result to the given parent, and those that return it do so for further changes by the caller. No
 * state is kept here apart from one empty list.
 */
#include "game/heroes/hero_parts.h"

#include "framework/config/game_config.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/util.h"
#include "game/items/item_parts.h"
#include "game/items/pack_ui_view.h"

namespace hero_parts {

namespace {
constexpr double TAG_DIGIT_CELL = 13;
}  // namespace

// The result serves as an index into picture lists: CAREER4 gives 2, the third logo. Callers must
// test for -1 before they index.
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
    // The function returns a reference, so the empty case needs a list that outlives the call; a
    // local one would dangle.
    static const std::vector<Ref<HeroRecord>> none;
    const auto& pets = PackUIView::getInstance().data.pets;
    return pets ? *pets : none;
}

Ref<GBitmap> plate(display::Container& parent, double x, double y, double w, double h) {
    // The size is cut to whole points before the texture is requested, so a width of 99.7 yields
    // 99.
    Ref<GBitmap> plate = GBitmap::getGBitmap(Util::getActionWhiteTopBG(static_cast<int>(w), static_cast<int>(h)));
    plate->setTouchable(false);
    kit::place(parent, plate, x, y);
    return plate;
}

void levelTag(display::Container& parent, int32_t level, double x, double y) {
    auto label = kit::pictureAt(parent, Frames::getInstance().getIconLV(), x, y);
    auto digits = makeRef<display::Container>();
    std::vector<Ref<GBitmap>> cells;
    Util::getImgNumbers(Frames::getInstance().getIconLVNum(), static_cast<int>(TAG_DIGIT_CELL), std::to_string(level),
                        digits, cells);
    // The label is placed first because its width decides where the digits begin, 2 points to its
    // right.
    digits->setPosition(x + label->width() + 2, y + 2);
    digits->setTouchable(false);
    parent.addChild(digits);
}

void scoreTag(display::Container& parent, int32_t score, double x, double y) {
    auto label = kit::pictureAt(parent, Frames::getInstance().getIconScore(), x, y);
    auto digits = makeRef<display::Container>();
    std::vector<Ref<GBitmap>> cells;
    Util::getImgNumbers(Frames::getInstance().getIconLVNum(), static_cast<int>(TAG_DIGIT_CELL), std::to_string(score),
                        digits, cells);
    // The same digit pictures as in levelTag(), with a gap of 4 points after the label instead of
    // 2.
    digits->setPosition(x + label->width() + 4, y + 2);
    digits->setTouchable(false);
    parent.addChild(digits);
}

Ref<display::Container> rowButton(display::Container& parent, const std::string& text, double x, double y,
                                  bool active) {
    // A grey button is inert: its owner sends nothing for it. Its light label reads on the greyed face.
    auto button = kit::button(text, active ? "F121" : "F117", ROW_BUTTON_W, ROW_BUTTON_H);
    // The state is set both ways, and no tap handler is attached here. The caller adds one to the
    // returned button, and only for an active one.
    kit::setInert(*button, !active);
    button->setPosition(x, y);
    parent.addChild(button);
    return button;
}

}  // namespace hero_parts
