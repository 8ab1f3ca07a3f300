/*
 * Builds a damage number from digit bitmaps of the HUD texture and hands it to the rising course.
 * value and type must be set before init, which reads them to choose the digits and the strip. The
 * sprite has no pivot here, so init, leftAt and follow each work out its left edge from the
 * fighter's anchor.
 */
#include "game/fight/effects/crit_effect.h"

#include "framework/pool/core_pool.h"
#include "framework/screens/scene.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_sprite.h"
#include "game/fight/effects/fighter_view.h"
#include "game/fight/engine/fighter_state.h"
#include "platform/utf8_text.h"

namespace {
constexpr int CELL_W = 34;
constexpr int CELL_H = 54;
const display::Rect OVER_ENEMY{100, 717, 340, 54};
const display::Rect OVER_OWN{100, 661, 340, 54};
}  // namespace

void CritEffect::init(FighterState* fighter, int effectId) {
    id = effectId;
    fromTarget = handleOf(fighter);
    if (active || !fighter || !fighter->intellPojo) return;
    takeAnchor(*fighter);
    offsety = FighterView::topy(*fighter);
    container = CorePool::getInstance().getInstanceFromPool<GSprite>();
    const display::Rect& strip = type == 0 ? OVER_ENEMY : OVER_OWN;
    // The first character is the minus sign.
    const std::string digits = charSubstr(std::to_string(value), 1);
    for (size_t i = 0; i < digits.size(); ++i) {
        const int d = digits[i] - '0';
        if (d < 0 || d > 9) continue;
        Ref<GBitmap> digit =
            GBitmap::getGBitmap(hudCell({strip.x + CELL_W * d, strip.y, double(CELL_W), double(CELL_H)}));
        // For -345 the digits are 3, 4, 5 at x 0, 34 and 68; the 3 is cut from x 202 of its strip.
        digit->setPosition(double(CELL_W) * static_cast<double>(i), 0);
        container->addChild(digit);
        images.push_back(digit);
    }
    // The width is read only after the digits have been added, as it depends on them.
    container->setPosition(anchorX - (static_cast<int>(container->width()) >> 1), anchorY + offsety - 50);
    addToLayer(3, container);
    startCourse();
}

// Left edge that keeps the number centred at a given scale: three digits start 51 px left of the
// anchor at scale 1 and 102 px at scale 2.
double CritEffect::leftAt(double scale) const {
    return anchorX - CELL_W * static_cast<double>(images.size()) * scale / 2;
}

void CritEffect::follow() {
    if (container) container->setX(anchorX - (static_cast<int>(container->width()) >> 1));
}

void CritEffect::onDispose() {
    value = 0;
    type = 0;
    offsety = 0;
    RisingGroupEffect::onDispose();
}
