/*
 * Enlarges a living caster of the own group and lets a zero-delay timer bring it back through
 * complete(). The shared initState gates this: init() is ignored while it is not 0, and complete()
 * or dispose() opens the gate again.
 */
#include "game/fight/effects/active_effect_show_scale.h"

#include "game/fight/effects/fighter_view.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/timer_back.h"

namespace {
bool aliveOrDying(const FighterState* f) {
    return f && f->intellPojo && (f->isDied == FighterState::IS_LIFE || f->isDied == FighterState::IS_DIEING);
}
}  // namespace

ActiveEffectShowScale& ActiveEffectShowScale::getInstance() {
    static ActiveEffectShowScale instance;
    return instance;
}

void ActiveEffectShowScale::init(FighterState& caster) {
    if (initState != 0) return;
    initState = 1;
    target = handleOf(&caster);
    if (!aliveOrDying(&caster)) {
        initState = 0;
        target.reset();
        return;
    }
    if (!timeto) timeto = makeRef<TimerBack>();
    timeto->start(0, [this] { complete(); });
    if (caster.groupType() == FightConfig::GROUP_OWN) FighterView::scaleMax(caster);
    initState = 2;
}

void ActiveEffectShowScale::complete() {
    // The fighter may have died or gone since init(), so it is looked up and checked again.
    if (FighterState* f = target.get(); aliveOrDying(f)) FighterView::scaleMin(*f);
    initState = 0;
    target.reset();
}

void ActiveEffectShowScale::dispose() {
    if (timeto) timeto->stop();
    initState = 0;
    target.reset();
}
