// What shows of a fighter besides its figure: the shadow, the life bar, the selection ring, the zoom, and the
// paced queues of floating numbers, texts and hit effects.
#include "framework/config/app_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/scene.h"
#include "framework/tween/color_controller.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_bone_clip.h"
#include "framework/widgets/util.h"
#include "game/fight/engine/buff_records.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/intelligent_role.h"
#include "game/fight/engine/skill_pojo.h"

#include <cmath>

namespace {
FightManager& fm() {
    return FightManager::getInstance();
}
// Can be null; the callers in this file test the result before adding to it. Shadow and selection
// ring go into layer 0, the life bar into layer 3.
display::Container* layer(int n) {
    return Scene::getInstance().layer[static_cast<size_t>(n)].get();
}
constexpr int LIFE_BAR_SHOW_MS = 3000;
constexpr int TEXT_PACE_MS = 400;
constexpr int HIT_PACE_MS = 200;
constexpr int BAR_HEIGHT = 8;
constexpr double ZOOM = 1.4;
constexpr int ZOOM_IN_MS = 140;
constexpr int ZOOM_OUT_MS = 100;

// Makes one piece of the life bar. It starts hidden, and updateQueues decides later whether it
// shows. Without a host the bitmap is made with a null texture.
Ref<GBitmap> part(int region, double width) {
    FightHost* host = fm().host;
    Ref<GBitmap> image = GBitmap::getGBitmap(host ? host->lifeBarTexture(region) : nullptr);
    image->setWidth(width);
    image->setHeight(BAR_HEIGHT);
    image->setTouchable(false);
    image->setVisible(false);
    return image;
}

// Takes the reference itself, so the caller's field is null afterwards and a second call does
// nothing.
void drop(Ref<GBitmap>& image) {
    if (!image) return;
    image->removeFromParent();
    image->dispose();
    image = nullptr;
}
}  // namespace

// Without a host or a layer the matching fields stay null, which is why the other methods test
// each part before using it.
void IntelligentRole::buildDisplayParts() {
    FightHost* host = fm().host;
    if (!host) return;
    if (display::Container* ground = layer(0)) {
        fightShadow = GBitmap::getGBitmap(host->bgTexture(FightHost::BG_SHADOW));
        fightShadow->setTouchable(false);
        ground->addChild(fightShadow);
    }
    if (display::Container* bars = layer(3)) {
        lifeBarBG = part(FightHost::BAR_BG, BAR_W + 2);
        lifeBar2 = part(FightHost::BAR_TRAIL, BAR_W);
        lifeBar = part(side() == FightConfig::GROUP_OWN ? FightHost::BAR_OWN : FightHost::BAR_OTHER, BAR_W);
        // The order of adding is the order of drawing: background, then trail, then the bar
        // itself. The trail therefore shows just where it is still longer than the bar.
        bars->addChild(lifeBarBG);
        bars->addChild(lifeBar2);
        bars->addChild(lifeBar);
    }
    placeDisplayParts();
}

// Runs every unfrozen step and after a part is created, so the parts follow the fighter's
// position. The shadow is centred by subtracting half its size, while the ring needs no offset
// because its pivot is its middle.
void IntelligentRole::placeDisplayParts() {
    if (!state || !state->intellPojo) return;
    const IntelligentPojo& p = *state->intellPojo;
    if (fightShadow) fightShadow->setPosition(p.posx - fightShadow->width() / 2, p.posy - fightShadow->height() / 2);
    if (selectRing) selectRing->setPosition(p.posx, p.posy);
    const double left = p.posx - BAR_W / 2.0;
    const double top = p.posy + getTopy() - BAR_HEIGHT - 6;
    // The background is 2 wider than the bar, so moving it 1 to the left leaves a border of 1 on
    // both sides.
    if (lifeBarBG) lifeBarBG->setPosition(left - 1, top - 1);
    if (lifeBar2) lifeBar2->setPosition(left, top);
    if (lifeBar) lifeBar->setPosition(left, top);
}

// Clamps the life first, even when there is no bar to draw. A dead fighter's bar is redrawn only
// with force.
void IntelligentRole::setLifeBar(bool force) {
    if (!state || !state->intellPojo) return;
    IntelligentPojo& p = *state->intellPojo;
    if (p.curLife() > p.maxLife()) p.setCurLife(p.maxLife());
    if (p.curLife() < 0) p.setCurLife(0);
    if (!lifeBar || (!state->isAlive() && !force)) return;
    // Being below full life restarts the 3000 ms of showing. At full life the timer is left alone,
    // so a bar already on show runs out its time.
    if (p.curLife() < p.maxLife()) lifeNum = LIFE_BAR_SHOW_MS;
    // The share of life is computed as a double, since whole-number division would give 0 for
    // anything below full life. With 30 of 120 life the bar is a quarter of BAR_W, cut down to a
    // whole number. A maximum of 0 gives width 0 instead of a division by zero.
    const int width = p.maxLife() > 0 ? static_cast<int>(static_cast<double>(p.curLife()) / p.maxLife() * BAR_W) : 0;
    lifeBar->setWidth(width);
}

// An earlier ring is dropped first, so repeated calls leave one ring. The fighter counts as
// selected even when no ring could be made.
void IntelligentRole::showSelectRing() {
    hideRingOnly();
    FightHost* host = fm().host;
    if (host && layer(0)) {
        selectRing = GBitmap::getGBitmap(host->bgTexture(FightHost::BG_SELECT_RING));
        // With the pivot in the middle, the pulse in updateDisplayParts grows and shrinks around
        // the fighter's position, not away from a corner.
        selectRing->setPivot(selectRing->width() / 2, selectRing->height() / 2);
        selectRing->setTouchable(false);
        layer(0)->addChild(selectRing);
        ringAngle = 0;
        placeDisplayParts();
    }
    isSelected = true;
}

void IntelligentRole::hideSelectRing() {
    isSelected = false;
    hideRingOnly();
}

// Leaves isSelected as it is, so showSelectRing can replace the ring through it.
void IntelligentRole::hideRingOnly() {
    drop(selectRing);
}

void IntelligentRole::scaleMax() {
    if (!initLoadO || !state || !state->isAlive()) return;
    // Must come before the zoom fields are set: it puts zoomLength to 0, which would cancel the
    // zoom started below.
    scaleOri();
    zoomFrom = scaleRate;
    zoomTo = ZOOM;
    zoomMs = 0;
    zoomLength = ZOOM_IN_MS;
}

void IntelligentRole::scaleMin() {
    if (!initLoadO) return;
    zoomFrom = ZOOM;
    zoomTo = scaleRate;
    zoomMs = 0;
    zoomLength = ZOOM_OUT_MS;
}

// Ends a running zoom at once and puts the figure back to its normal scale and facing.
void IntelligentRole::scaleOri() {
    zoomLength = 0;
    setScale(scaleRate);
    setDirectShow();
}

void IntelligentRole::updateDisplayParts() {
    if (selectRing) {
        // The sine swings between -1 and 1, so the ring pulses between 0.9 and 1.1 of its size.
        selectRing->setScale(1 + 0.1 * std::sin(ringAngle));
        ringAngle += 0.2 * Scene::passTimeScale;
    }
    if (zoomLength > 0) {
        zoomMs += AppConfig::curMillTime;
        // Capped at 1 so that a long step cannot overshoot zoomTo. Zooming in from a scaleRate of
        // 1, 70 of 140 ms gives 0.5 and a scale of 1.2, before the division by AppResScaleRate.
        const double t = zoomMs >= zoomLength ? 1 : static_cast<double>(zoomMs) / zoomLength;
        if (display::Container* figure = getClipRole()) {
            const double s = (zoomFrom + (zoomTo - zoomFrom) * t) / AppConfig::AppResScaleRate;
            // Facing left is a negative x scale, so the sign must be set along with the size or
            // the zoom would turn the figure round.
            figure->setScaleX(direct == Util::L ? -s : s);
            figure->setScaleY(s);
        }
        if (t >= 1) zoomLength = 0;
    }
    placeDisplayParts();
}

// Three independent counters pace the three queues, and at most one entry leaves each queue per
// pace. The counters also run while a queue is empty or the fighter is dead, but a dead fighter's
// entries stay queued.
void IntelligentRole::updateQueues() {
    const bool alive = state->isAlive();
    topShowTimeIndex += AppConfig::curMillTime;
    // The pace must be exceeded, not just reached: with steps of 50 ms the entry comes at 450 ms,
    // not at 400. The surplus is discarded by the reset to 0.
    if (topShowTimeIndex > TEXT_PACE_MS) {
        topShowTimeIndex = 0;
        if (alive && !state->topShowQueue.empty()) {
            const int value = state->topShowQueue.front();
            state->topShowQueue.pop_front();
            fm().addMissLifeEffect(*state, value, side() == FightConfig::GROUP_OWN ? 1 : 0);
        }
    }
    topEffectShowTimeIndex += AppConfig::curMillTime;
    if (topEffectShowTimeIndex > TEXT_PACE_MS) {
        topEffectShowTimeIndex = 0;
        if (alive && !state->topEffectShowQueue.empty()) {
            // The local reference keeps the tip alive after the pop, until its text has been added
            // and it is disposed.
            Ref<BuffTipPojo> tip = state->topEffectShowQueue.front();
            state->topEffectShowQueue.pop_front();
            fm().addTextEffect(*state, tip->effectType, tip->tip);
            tip->dispose();
        }
    }
    inEffectTimeIndex += AppConfig::curMillTime;
    if (inEffectTimeIndex > HIT_PACE_MS) {
        inEffectTimeIndex = 0;
        if (alive && !state->inEffectQueue.empty()) {
            Ref<BuffEffQueuePojo> hit = state->inEffectQueue.front();
            state->inEffectQueue.pop_front();
            fm().addEffect(*state, hit->isEffInQueue, hit->effDir, true);
            hit->dispose();
        }
    }
    if (lifeBar && lifeBar2) {
        // The trail closes a tenth of the gap per step, whatever the step's length. With the bar
        // down at 50 and the trail at 100, the next width is 95, so a loss drains quickly at first
        // and then slowly.
        lifeBar2->setWidth(lifeBar2->width() + (lifeBar->width() - lifeBar2->width()) * 0.1);
        if (lifeNum > 0) lifeNum -= AppConfig::curMillTime;
        // A hidden fighter's bar stays hidden with it.
        const bool show = alive && lifeNum > 0 && visible();
        // lifeBarBG needs no test of its own, as the three pieces are built together and dropped
        // together.
        lifeBarBG->setVisible(show);
        lifeBar2->setVisible(show);
        lifeBar->setVisible(show);
    }
}

// Replaces the running tint, so two never overlap. NO_VALUE just clears it, and a colour that is
// neither poison nor burn is painted as ice.
void IntelligentRole::paintTint(uint32_t colour) {
    if (tint) {
        tint->dispose();
        tint = nullptr;
    }
    display::Container* figure = getClipRole();
    if (colour == FighterState::NO_VALUE || !figure) return;
    tint = CorePool::getInstance().getInstanceFromPool<ColorController>();
    tint->addController(clip->getDisplay());
    if (colour == FighterState::POISON_VALUE)
        tint->addPoisonBuff();
    else if (colour == FighterState::BURN_VALUE)
        tint->addBurnBuff();
    else
        tint->addIceBuff();
}

void IntelligentRole::releaseFighterDisplay() {
    if (tint) {
        tint->dispose();
        tint = nullptr;
    }
    drop(fightShadow);
    drop(lifeBarBG);
    drop(lifeBar2);
    drop(lifeBar);
    // Clears isSelected as well as the ring.
    hideSelectRing();
    zoomLength = 0;
    // With the counters and the zoom length back at zero, parts built later do not inherit a
    // half-run pace or a bar still on show.
    lifeNum = topShowTimeIndex = topEffectShowTimeIndex = inEffectTimeIndex = 0;
    ringAngle = 0;
    skillMaskIndex = 0;
}
