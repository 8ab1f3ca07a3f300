/*
 * Creates the effects of a fight and keeps them in a slot list that is walked once per update.
 * Each creating method takes a pooled object, fills the fields its init reads, starts it and
 * passes it to place. An effect that ends calls back into removeAEffect from its own dispose, so
 * slots can empty in the middle of a walk. For that reason the walks go by index and hold their
 * own reference.
 */
#include "game/fight/effects/effect_manager.h"

#include "framework/pool/core_pool.h"
#include "game/fight/effects/air_cut_effect.h"
#include "game/fight/effects/blizzard_effect.h"
#include "game/fight/effects/buff_tip_effect.h"
#include "game/fight/effects/crit_effect.h"
#include "game/fight/effects/effect.h"
#include "game/fight/effects/far_effect.h"
#include "game/fight/effects/forward_effect.h"
#include "game/fight/effects/miss_life_effect.h"
#include "game/fight/effects/move_effect.h"
#include "game/fight/effects/perform_rules.h"
#include "game/fight/effects/seperate_effect.h"
#include "game/fight/effects/throwfly_effect.h"
#include "game/fight/engine/attack.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fighter_state.h"

namespace {
// The object comes with the values its last onDispose left, so the callers below set only what
// differs from the defaults.
template <class T>
Ref<T> take() {
    return CorePool::getInstance().getInstanceFromPool<T>();
}
}  // namespace

EffectManager& EffectManager::getInstance() {
    static Ref<EffectManager> instance(new EffectManager());
    return *instance;
}

void EffectManager::place(const Ref<Effect>& effect) {
    // An effect that ended during its start has already made its removeAEffect call; storing it
    // now would leave a free object in a slot with nothing to clear it.
    if (effect->active) return;
    for (Ref<Effect>& slot : effects) {
        if (!slot) {
            slot = effect;
            return;
        }
    }
    effects.push_back(effect);
}

Ref<Effect> EffectManager::addEffect(int kind, int effectId, FighterState* fighter, int direction,
                                     std::function<void()> callback, Attack* attack, bool piercing, bool follow,
                                     int speed) {
    // A near effect ignores attack, piercing and speed; a far one ignores direction and follow, as
    // it works out its own direction. For another kind the callback is dropped without being run.
    if (kind == FightConfig::NEAR_ATTACK) return playNear(effectId, fighter, std::move(callback), direction, follow);
    if (kind == FightConfig::FAR_ATTACK)
        return playFar(effectId, fighter, std::move(callback), attack, piercing, speed);
    return nullptr;
}

Ref<Effect> EffectManager::playNear(int effectId, FighterState* fighter, std::function<void()> callback, int direction,
                                    bool follow) {
    Ref<Effect> e = take<Effect>();
    // The fields are filled before init because the start itself may read them, and may even end
    // the effect.
    e->callbackFunc = std::move(callback);
    e->direct = direction;
    e->isFollow = follow;
    e->init(fighter, effectId);
    place(e);
    // Null tells the caller that the effect is already over, so it does not hold on to a free
    // object.
    return e->active ? nullptr : e;
}

Ref<Effect> EffectManager::playLoopEffect(int effectId, FighterState* fighter, std::function<void()> callback,
                                          int direction, int posType, bool follow) {
    Ref<Effect> e = take<Effect>();
    e->callbackFunc = std::move(callback);
    e->direct = direction;
    e->isLoop = true;
    // Must precede init, whose setPosy call picks the height from it.
    e->posyType = posType;
    e->isFollow = follow;
    e->init(fighter, effectId);
    place(e);
    return e->active ? nullptr : e;
}

Ref<Effect> EffectManager::playFar(int effectId, FighterState* fighter, std::function<void()> callback, Attack* attack,
                                   bool piercing, int speed) {
    Ref<FarEffect> e = take<FarEffect>();
    e->callbackFunc = std::move(callback);
    // The projectile needs an attack of its own: hit rewrites its target for each fighter struck,
    // and the effect disposes it at the end.
    e->callbackAttack = PerformRules::copyAttack(attack);
    // Without an attack there is no target, and FarEffect::play then ends the flight at once and
    // runs the callback.
    e->initFar(fighter, effectId, attack ? attack->tarRole.get() : nullptr, piercing, speed);
    place(e);
    return e->active ? nullptr : e;
}

void EffectManager::addMissLifeEffect(FighterState* fighter, int value, int type) {
    Ref<MissLifeEffect> e = take<MissLifeEffect>();
    e->value = value;
    e->type = type;
    e->init(fighter, -1);
    place(e);
}

void EffectManager::addCritEffect(FighterState* fighter, int value, int type) {
    Ref<CritEffect> e = take<CritEffect>();
    // init turns value into digits and picks the strip by type, so both have to be in place first.
    e->value = value;
    e->type = type;
    e->init(fighter, -1);
    place(e);
}

void EffectManager::addTextEffect(FighterState* fighter, int effectType, const std::string& text) {
    Ref<BuffTipEffect> e = take<BuffTipEffect>();
    // An empty text makes init2 dispose the effect, and place then skips it.
    e->init2(fighter, effectType, text);
    place(e);
}

void EffectManager::addMoveToEffect(FighterState* host, FighterState* fighter, int direction, double distance,
                                    int targetKind) {
    Ref<MoveEffect> e = take<MoveEffect>();
    e->speed = 0.4;
    e->direct = direction;
    e->distance = distance;
    e->tarType = targetKind;
    // Held through a handle, so the effect does not keep the host alive.
    e->host_R = handleOf(host);
    e->init(fighter, -1);
    place(e);
}

void EffectManager::addThrowfly(FighterState* fighter, double distance) {
    Ref<ThrowflyEffect> e = take<ThrowflyEffect>();
    e->distance = distance;
    e->init(fighter, -1);
    place(e);
}

void EffectManager::addForward(FighterState* caster, std::function<void()> callback, int direction, Attack* attack) {
    Ref<ForwardEffect> e = take<ForwardEffect>();
    e->callbackFunc = std::move(callback);
    e->direct = direction;
    e->initForward(caster, attack);
    place(e);
}

void EffectManager::addSeperate(FighterState* caster, std::function<void()> callback, Attack* attack) {
    Ref<SeperateEffect> e = take<SeperateEffect>();
    e->callbackFunc = std::move(callback);
    e->initSeperate(caster, attack);
    place(e);
}

void EffectManager::addBlizzard(int effectId, FighterState* caster, std::function<void()> callback, int direction,
                                Attack* attack) {
    Ref<BlizzardEffect> e = take<BlizzardEffect>();
    e->callbackFunc = std::move(callback);
    e->direct = direction;
    e->initBlizzard(caster, effectId, attack);
    place(e);
}

Ref<Effect> EffectManager::addAirCut(int effectId, FighterState* caster, std::function<void()> callback, int direction,
                                     Attack* attack) {
    Ref<AirCutEffect> e = take<AirCutEffect>();
    e->callbackFunc = std::move(callback);
    e->direct = direction;
    e->initAirCutEffect(caster, effectId, attack);
    place(e);
    // Unlike addBlizzard, hands the running effect back, or null if it ended during its start.
    return e->active ? nullptr : e;
}

void EffectManager::update() {
    // By index: effects end and start during the walk; a newcomer in a later slot runs in this same walk.
    for (size_t i = 0; i < effects.size(); ++i) {
        // This copy keeps the effect alive while its own dispose empties the slot, and stays valid
        // if a new effect makes the vector reallocate.
        Ref<Effect> e = effects[i];
        if (e) e->update();
    }
}

void EffectManager::removeAEffect(const Effect* effect) {
    for (Ref<Effect>& slot : effects) {
        if (slot.get() == effect) {
            // Only emptied, not erased: erasing would shift later effects down and make the walk
            // in update skip one. An effect that was never placed matches nothing.
            slot.reset();
            return;
        }
    }
}

void EffectManager::disposeOneEffect(const Effect* effect) {
    for (const Ref<Effect>& slot : effects) {
        if (slot.get() == effect) {
            // dispose resets the slot that the loop variable refers to, so a separate reference
            // has to hold the effect through the call.
            Ref<Effect> keep = slot;
            keep->dispose();
            return;
        }
    }
}

void EffectManager::onDispose() {
    for (size_t i = 0; i < effects.size(); ++i) {
        if (Ref<Effect> e = effects[i]) {
            // Cleared first so that no ending path can start fight logic while the fight is being
            // torn down.
            e->callbackFunc = nullptr;
            e->dispose();
        }
    }
    // Drops the empty slots left by the loop, and the next fight starts with a list of length
    // zero.
    effects.clear();
}
