/*
 * Eases a figure's y to a peak and then back to where it began, one step per update. The caller
 * sets distance before init, which turns that height into a y. Once a fighter is accepted, the
 * course finishes through end, which calls isThrowFly(false, 0) before the release.
 */
#include "game/fight/effects/throwfly_effect.h"

#include <cmath>

#include "display/node.h"
#include "framework/screens/scene.h"
#include "game/fight/effects/fighter_view.h"
#include "game/fight/engine/fight_world.h"
#include "game/fight/engine/fighter_state.h"

void ThrowflyEffect::init(FighterState* fighter, int effectId) {
    id = effectId;
    fromTarget = handleOf(fighter);
    if (active || !fighter) return;
    if (fighter->world) fighter->world->clearOrders(*fighter);
    display::Node* figure = FighterView::figure(*fighter);
    if (!figure) {
        end();
        return;
    }
    starty = static_cast<int>(figure->y());
    // Smaller y is higher: a figure at 300 with a height of 80 peaks at 220.
    distance = starty - distance;
    speed = 0.3;
    state = 1;
}

void ThrowflyEffect::update() {
    if (active || state == 0) return;
    FighterState* f = fromTarget.get();
    display::Node* figure = FighterView::exists(f) ? FighterView::figure(*f) : nullptr;
    if (!figure) {
        end();
        return;
    }
    const double k = speed * Scene::getInstance().getSpeed();
    if (state == 1) {
        // With k at 0.3, a way of 80 shrinks to 56, then 39.2; it never quite reaches zero, so 2
        // px counts as arrived.
        figure->setY(figure->y() + (distance - figure->y()) * k);
        if (std::fabs(figure->y() - distance) <= 2) state = 2;
    } else {
        figure->setY(figure->y() + (starty - figure->y()) * k);
        if (std::fabs(figure->y() - starty) <= 2) end();
    }
}

void ThrowflyEffect::end() {
    if (FighterState* f = fromTarget.get()) f->isThrowFly(false, 0);
    dispose();
}

void ThrowflyEffect::onDispose() {
    state = 0;
    speed = 0.3;
    distance = 0;
    starty = 0;
    Effect::onDispose();
}
