/*
 * Helpers without state of their own; what they take from the pool is kept by the caller's
 * BuildScope.
 */
#include "game/events/promotion_parts.h"

#include "framework/pool/core_pool.h"
#include "game/home/title_ui.h"

namespace promotion_parts {

// Null when no shared pointer owns the container.
Ref<display::Container> refOf(display::Container& container) {
    return std::static_pointer_cast<display::Container>(container.weak_from_this().lock());
}

std::vector<Ref<GSprite>> layers(display::Container& parent, int count, BuildScope& pieces) {
    std::vector<Ref<GSprite>> out;
    for (int i = 0; i < count; ++i) {
        Ref<GSprite> layer = pieces.keep(CorePool::getInstance().getInstanceFromPool<GSprite>());
        parent.addChild(layer);
        out.push_back(layer);
    }
    return out;
}

// 7 becomes "0007", while 12345 stays whole.
std::string paddedCount(int32_t count) {
    std::string digits = std::to_string(count);
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    return digits;
}

// A button 60 wide gets its ball at x = 42, y = -6; a fraction in the width is cut off first.
void redBall(GSprite& button, double width, bool shown) {
    if (!shown) {
        button.removeTipNumber();
        return;
    }
    button.setTipNumber("", static_cast<int32_t>(width) - 18, -6, TitleUI::getInstance().tipRedBallTexture);
}

}  // namespace promotion_parts
