#include "game/fight/effects/rising_text_effect.h"

#include <map>
#include <tuple>

#include "framework/config/app_config.h"
#include "framework/screens/scene.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_sprite.h"
#include "framework/widgets/g_texture.h"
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

void RisingTextEffect::startCourse() {
    scaleRate = 0;
    alphaRate = 0;
    stopIndex = 0;
    speed = course().growRise;
    curDis = 180;
    state = 1;
    applyScale();
    applyAlpha();
}

void RisingTextEffect::update() {
    if (active || state <= 0) return;
    const Course c = course();
    const double pts = c.timeScaled ? Scene::passTimeScale : 1;
    if (FighterState* f = fromTarget.get(); f && f->intellPojo) anchorX = FighterView::x(*f);
    if (state == 1) {
        scaleRate += c.scaleStep * pts;
        alphaRate += c.alphaStep * pts;
        if (scaleRate > c.scaleTop) scaleRate = c.scaleTop;
        if (alphaRate > 1) alphaRate = 1;
        applyScale();
        if (scaleRate >= c.scaleTop) {
            state = 2;
            speed = 0;
        }
    } else if (state == 2) {
        stopIndex += AppConfig::curMillTime;
        if (stopIndex > c.holdMs) {
            stopIndex = 0;
            state = 3;
            speed = c.fadeRise;
        }
    } else if (state == 3) {
        alphaRate -= 0.2;
    }
    follow();
    const double dy = speed * pts;
    rise(dy);
    applyAlpha();
    curDis = toInt32(curDis - dy);
    if (curDis <= 0) dispose();
}

void RisingTextEffect::onDispose() {
    state = 0;
    curDis = 180;
    speed = 0;
    scaleRate = alphaRate = 0;
    stopIndex = 0;
    anchorX = anchorY = 0;
    Effect::onDispose();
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
