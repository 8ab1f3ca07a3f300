/*
 * Builds a row of images from the HUD texture above a fighter, one dodge sign or one image per
 * decimal digit, which the base class's course then grows, lifts and fades through the hooks
 * below. value and type must be set before init, because they choose the picture, and disposal
 * puts both back to 0.
 */
#include "game/fight/effects/miss_life_effect.h"

#include <cstdlib>

#include "framework/screens/scene.h"
#include "framework/widgets/g_bitmap.h"
#include "game/fight/effects/fighter_view.h"
#include "game/fight/engine/fighter_state.h"

namespace {
constexpr int DIGIT_W = 26;
constexpr int DIGIT_H = 37;
const display::Rect DODGE{0, 409, 92, 32};
// Each strip is 260 wide: ten digit cells of 26, with 0 at the left.
const display::Rect ENEMY_DAMAGE{207, 621, 260, 37};
const display::Rect OWN_DAMAGE{251, 296, 260, 37};
const display::Rect HEALING{251, 257, 260, 37};
}  // namespace

void MissLifeEffect::init(FighterState* fighter, int effectId) {
    id = effectId;
    fromTarget = handleOf(fighter);
    if (active || !fighter || !fighter->intellPojo) return;
    takeAnchor(*fighter);
    offsety = FighterView::topy(*fighter);
    // offsety is negative, so with an anchor y of 400 and a top of -120 the row starts at 300, 20
    // below the figure's top.
    const double y = anchorY + offsety + 20;
    if (value == 0) {
        Ref<GBitmap> sign = GBitmap::getGBitmap(hudCell(DODGE));
        sign->setPosition(anchorX - DODGE.width / 2, y);
        addToLayer(3, sign);
        images.push_back(sign);
    } else {
        // Stays null for a negative value with any other type; the loop then makes no image,
        // though the course still starts.
        const display::Rect* strip = nullptr;
        if (value > 0)
            strip = &HEALING;
        else if (type == OTHER_MISS_LIFE)
            strip = &ENEMY_DAMAGE;
        else if (type == OWNER_MISS_LIFE)
            strip = &OWN_DAMAGE;
        // Widened before the sign is dropped, since the lowest int has no positive counterpart in
        // int.
        const std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
        const int n = static_cast<int>(digits.size());
        for (int i = 0; strip && i < n; ++i) {
            const int d = digits[static_cast<size_t>(i)] - '0';
            Ref<GBitmap> digit =
                GBitmap::getGBitmap(hudCell({strip->x + DIGIT_W * d, strip->y, double(DIGIT_W), double(DIGIT_H)}));
            // Centres the row on the anchor: for 305 the three digits start at -39, -13 and +13
            // from it, and the 3 is cut 78 into the strip.
            digit->setPosition(anchorX - ((DIGIT_W * n) >> 1) + DIGIT_W * i, y);
            addToLayer(3, digit);
            images.push_back(digit);
        }
    }
    startCourse();
}

// An empty row gives an empty box. Three digits with a quad width of 26 at scale 2 span 52 + 52 =
// 104.
display::Rect MissLifeEffect::boxAt(double risen, double scale) const {
    if (images.empty()) return {};
    // Each image grows about its own top-left corner, so only the last one's width scales the row.
    const GBitmap& first = *images.front();
    const GBitmap& last = *images.back();
    return {first.x(), first.y() - risen, last.x() - first.x() + last.quadWidth() * scale, first.quadHeight() * scale};
}

void MissLifeEffect::applyScale() {
    for (const Ref<GBitmap>& image : images) {
        image->setScaleX(scaleRate);
        image->setScaleY(scaleRate);
    }
}

void MissLifeEffect::rise(double dy) {
    for (const Ref<GBitmap>& image : images) image->setY(image->y() - dy);
}

void MissLifeEffect::applyAlpha() {
    for (const Ref<GBitmap>& image : images) image->setAlpha(alphaRate);
}

void MissLifeEffect::onDispose() {
    for (const Ref<GBitmap>& image : images) {
        image->removeFromParent();
        image->dispose();
    }
    images.clear();
    value = 0;
    type = 0;
    offsety = 0;
    RisingTextEffect::onDispose();
}
