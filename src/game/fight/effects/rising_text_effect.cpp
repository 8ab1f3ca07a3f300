/*
 * Moves floating texts through a course of frames and shifts a new one away from those already
 * shown. startCourse arms the motion and then looks ahead: courseAhead runs a copy through the
 * same step that update uses, so forecast and real course follow one rule. Subclasses supply the
 * box and put scale, opacity and rise on their images. Anchor and images must be in place before
 * startCourse, because the boxes are measured there.
 */
#include "game/fight/effects/rising_text_effect.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "framework/config/app_config.h"
#include "framework/screens/scene.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_sprite.h"
#include "framework/widgets/g_texture.h"
#include "game/fight/effects/effect_manager.h"
#include "game/fight/effects/fighter_view.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "platform/numbers.h"

Ref<GTexture> RisingTextEffect::hudCell(const display::Rect& rect) {
    // Cut once per HUD texture. Made without a restore hook: the HUD's own hook brings its pixels back.
    static std::weak_ptr<GTexture> cutFrom;
    static std::map<std::tuple<double, double, double, double>, Ref<GTexture>> cells;
    Ref<GTexture> hud = FighterView::hudTexture();
    if (!hud || !hud->texture) return nullptr;
    // The weak pointer does not keep a HUD texture alive. Once it names another texture or none,
    // the cells cut from the old one are dropped before any new cut.
    if (cutFrom.lock() != hud) {
        cells.clear();
        cutFrom = hud;
    }
    auto key = std::make_tuple(rect.x, rect.y, rect.width, rect.height);
    Ref<GTexture>& cell = cells[key];
    if (!cell) {
        cell = makeRef<GTexture>();
        cell->texture = display::Texture::sub(hud->texture, rect);
    }
    return cell;
}

void RisingTextEffect::takeAnchor(const FighterState& fighter) {
    anchorX = FighterView::x(fighter);
    anchorY = FighterView::y(fighter);
}

// One branch runs per call, so a state entered here acts from the next frame. Its new speed counts
// at once, though: with scaleStep 0.25, scaleTop 1 and pts 1, the fourth frame completes the
// growth and no longer rises.
RisingMotion::Step RisingMotion::step(const RisingCourse& c, double pts) {
    bool grew = false;
    if (state == 1) {
        scaleRate += c.scaleStep * pts;
        alphaRate += c.alphaStep * pts;
        if (scaleRate > c.scaleTop) scaleRate = c.scaleTop;
        if (alphaRate > 1) alphaRate = 1;
        grew = true;
        if (scaleRate >= c.scaleTop) {
            state = 2;
            speed = 0;
        }
    } else if (state == 2) {
        // The hold counts milliseconds and ignores pts. With holdMs 100 and frames of 40 ms it
        // ends on the third frame, at 120.
        stopIndex += AppConfig::curMillTime;
        if (stopIndex > c.holdMs) {
            stopIndex = 0;
            state = 3;
            speed = c.fadeRise;
        }
    } else if (state == 3) {
        alphaRate -= 0.2;
    }
    const double dy = speed * pts;
    // The budget is a whole number, so with fractional rises it is not their exact sum.
    curDis = toInt32(curDis - dy);
    return {dy, grew};
}

void RisingTextEffect::startCourse() {
    scaleRate = 0;
    alphaRate = 0;
    stopIndex = 0;
    speed = course().growRise;
    curDis = 180;
    // Must precede keepClearOfOthers: in state 0 the forecast would hold the present frame alone,
    // at scale 0, and no meeting would be found.
    state = 1;
    applyScale();
    applyAlpha();
    keepClearOfOthers();
}

std::vector<RisingTextEffect::Ahead> RisingTextEffect::courseAhead() const {
    std::vector<Ahead> ahead{{0, scaleRate, alphaRate}};
    if (active || state <= 0) return ahead;
    const Course c = course();
    // Copies the motion part only, so looking ahead moves nothing on the screen. The steps use a
    // time scale of 1, whatever scale update will apply later.
    RisingMotion m = *this;
    double risen = 0;
    // Once faded out it is gone for the eye, though it rises on until its budget is spent.
    while (m.curDis > 0 && !(m.state == 3 && m.alphaRate <= 0)) {
        risen += m.step(c, 1).rise;
        ahead.push_back({risen, m.scaleRate, m.alphaRate});
    }
    return ahead;
}

void RisingTextEffect::keepClearOfOthers() {
    constexpr double GAP = 2;
    const std::vector<Ahead> mine = courseAhead();
    // Offsets downwards of this float's place that would make it meet another: open intervals.
    std::vector<std::pair<double, double>> meets;
    for (const Ref<Effect>& e : EffectManager::getInstance().effects) {
        const auto* other = dynamic_cast<const RisingTextEffect*>(e.get());
        if (!other || other == this || other->active || other->state <= 0) continue;
        const std::vector<Ahead> theirs = other->courseAhead();
        for (size_t j = 0; j < mine.size(); ++j) {
            if (mine[j].alpha <= 0 || mine[j].scale <= 0) continue;
            const display::Rect a = boxAt(mine[j].risen, mine[j].scale);
            // The newcomer's first step may come in this frame's pass or the next one's: a frame either way.
            for (size_t k = j == 0 ? 0 : j - 1; k <= j + 1 && k < theirs.size(); ++k) {
                if (theirs[k].alpha <= 0 || theirs[k].scale <= 0) continue;
                const display::Rect b = other->boxAt(theirs[k].risen, theirs[k].scale);
                // Side by side with the gap between them, the two boxes cannot meet at any height.
                if (a.x + a.width + GAP <= b.x || b.x + b.width + GAP <= a.x) continue;
                // A box at y 100 and another at y 110, both 20 high, give -12 to 32: moving up 12
                // or down 32 just clears the other.
                meets.emplace_back(b.y - a.height - GAP - a.y, b.y + b.height + GAP - a.y);
            }
        }
    }
    std::sort(meets.begin(), meets.end());
    // Merged into disjoint runs: the run that holds 0 is left by its nearer end, which lies in no other run.
    double lo = 0, hi = 0;
    bool any = false;
    for (const auto& [from, to] : meets) {
        // Strictly less, because the intervals are open: where two runs only touch, the shared end
        // is a free place. (-12, 32) and (20, 50) merge into (-12, 50).
        if (any && from < hi) {
            hi = std::max(hi, to);
            continue;
        }
        if (any && lo < 0 && hi > 0) break;
        lo = from, hi = to, any = true;
    }
    if (!any || lo >= 0 || hi <= 0) return;
    // The nearer end that keeps its start on the screen; where neither does, it keeps its own place.
    double largest = 0;
    // The float starts at scale 0, so the screen test uses the largest size it will reach.
    for (const Ahead& a : mine) largest = std::max(largest, a.scale);
    const display::Rect start = boxAt(0, largest);
    const double top = AppConfig::App_TOP, bottom = AppConfig::App_TOP + AppConfig::AppMAXH + AppConfig::App_TOP_2;
    auto onScreen = [&](double d) { return start.y + d >= top && start.y + d + start.height <= bottom; };
    const double nearer = -lo < hi ? lo : hi, farther = -lo < hi ? hi : lo;
    if (onScreen(nearer)) {
        // Offsets count downwards while rise takes an upward distance, hence the changed sign.
        rise(-nearer);
    } else if (onScreen(farther)) {
        rise(-farther);
    }
}

void RisingTextEffect::update() {
    if (active || state <= 0) return;
    const Course c = course();
    const double pts = c.timeScaled ? Scene::passTimeScale : 1;
    // Only x follows the fighter; the height stays as anchored. When the fighter is gone, the last
    // x remains.
    if (FighterState* f = fromTarget.get(); f && f->intellPojo) anchorX = FighterView::x(*f);
    const Step s = step(c, pts);
    if (s.grew) applyScale();
    follow();
    rise(s.rise);
    applyAlpha();
    if (curDis <= 0) dispose();
}

void RisingTextEffect::onDispose() {
    // Assigning through the base resets the motion fields alone; state 0 also stops update and
    // takes the float out of the others' search.
    static_cast<RisingMotion&>(*this) = {};
    anchorX = anchorY = 0;
    Effect::onDispose();
}

display::Rect RisingGroupEffect::boxAt(double risen, double scale) const {
    if (!container) return {};
    double w = 0, h = 0;
    for (const Ref<GBitmap>& image : images) {
        // The size reaches to the farthest right and bottom edges of the images: widths of 20 at x
        // 0 and x 18 give 38, or 57 at scale 1.5.
        w = std::max(w, image->x() + image->quadWidth());
        h = std::max(h, image->y() + image->quadHeight());
    }
    return {leftAt(scale), container->y() - risen, w * scale, h * scale};
}

double RisingGroupEffect::leftAt(double scale) const {
    // Keeps the pivot on the anchor at every scale: anchor 200, pivot 30 and scale 0.5 give a left
    // edge of 185.
    return anchorX - container->pivotX() * scale;
}

void RisingGroupEffect::applyScale() {
    if (container) container->setScale(scaleRate);
}

void RisingGroupEffect::rise(double dy) {
    if (container) container->setY(container->y() - dy);
}

void RisingGroupEffect::applyAlpha() {
    if (container) container->setAlpha(alphaRate);
}

void RisingGroupEffect::onDispose() {
    for (const Ref<GBitmap>& image : images) image->dispose();
    images.clear();
    if (container) {
        container->removeChildren();
        container->removeFromParent();
        container->dispose();
        container.reset();
    }
    RisingTextEffect::onDispose();
}
