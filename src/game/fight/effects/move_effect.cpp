/*
 * Slides a fighter sideways by using up a signed distance, a share per update, within the
 * battlefield's bounds. init settles the direction; update disposes the effect at the goal, at an
 * edge or when the fighter is gone. distance, tarType and host_R must be set before init, as
 * disposal clears them.
 */
#include "game/fight/effects/move_effect.h"

#include <cmath>

#include "framework/screens/scene.h"
#include "game/fight/effects/fighter_view.h"
#include "game/fight/engine/fight_world.h"
#include "game/fight/engine/fighter_state.h"

void MoveEffect::init(FighterState* fighter, int effectId) {
    id = effectId;
    fromTarget = handleOf(fighter);
    if (active || !fighter) return;
    const double d = std::fabs(distance);
    const int facing = FighterView::direct(*fighter);
    if (tarType == 0) {
        // A positive distance goes the way the fighter faces, any other backwards: -50 stays -50
        // facing right and becomes 50 facing left.
        if (distance > 0)
            distance = facing == Util::L ? -d : d;
        else
            distance = facing == Util::L ? d : -d;
    } else {
        // A positive distance is kept as it is; otherwise the host's facing decides, with right
        // standing in for a missing host.
        if (distance <= 0) {
            FighterState* host = host_R.get();
            const int hostFacing = host ? FighterView::direct(*host) : Util::R;
            distance = hostFacing == Util::L ? -d : d;
        }
        if (fighter->world) {
            fighter->world->stopMoveTo(*fighter);
            fighter->world->breakActiveSkill(*fighter, true);
            fighter->world->clearOrders(*fighter);
        }
    }
    state = 1;
}

void MoveEffect::update() {
    if (active || state != 1) return;
    FighterState* f = fromTarget.get();
    if (!FighterView::exists(f)) {
        dispose();
        return;
    }
    const double x = FighterView::x(*f);
    const double goal = FighterView::inScreenPosx(x + distance);
    const double step = (goal - x) * speed * Scene::getInstance().getSpeed();
    distance -= step;
    const double left = FighterView::inScreenPosx(-1e9);
    const double right = FighterView::inScreenPosx(1e9);
    // Near an edge the clamped goal stops distance from shrinking, so the edge tests are what end
    // such a slide.
    if (std::fabs(distance) <= 2 || std::fabs(x - left) <= 2 || std::fabs(x - right) <= 2) {
        FighterView::setPos(*f, goal, FighterView::y(*f));
        dispose();
        return;
    }
    FighterView::setPos(*f, x + step, FighterView::y(*f));
}

void MoveEffect::onDispose() {
    state = 0;
    speed = 0.05;
    distance = 0;
    tarType = 0;
    host_R.reset();
    Effect::onDispose();
}
