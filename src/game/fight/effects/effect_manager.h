#pragma once
// EffectManager: the one factory and the registry of a fight's live effects. Each add takes the effect from the pool,
// fills it, starts it and keeps it in the first empty slot; the frame loop updates the slots once a frame, and an
// effect that ends empties its own slot. Slots are never removed during a fight: the list only grows.
#include <functional>
#include <vector>

#include "platform/lifetime.h"

class Attack;
class Effect;
class FighterState;

class EffectManager : public BaseObject {
  public:
    static EffectManager& getInstance();

    // One slot per effect alive at once; an empty slot holds null.
    std::vector<Ref<Effect>> effects;

    // kind NEAR_ATTACK: a clip on the fighter; FAR_ATTACK: a projectile; anything else: nothing.
    Ref<Effect> addEffect(int kind, int effectId, FighterState* fighter, int direction,
                          std::function<void()> callback = nullptr, Attack* attack = nullptr, bool piercing = false,
                          bool follow = false, int speed = 20);
    Ref<Effect> playNear(int effectId, FighterState* fighter, std::function<void()> callback, int direction,
                         bool follow);
    Ref<Effect> playLoopEffect(int effectId, FighterState* fighter, std::function<void()> callback, int direction,
                               int posType, bool follow = false);
    Ref<Effect> playFar(int effectId, FighterState* fighter, std::function<void()> callback, Attack* attack,
                        bool piercing, int speed = 20);
    void addMissLifeEffect(FighterState* fighter, int value, int type);
    void addCritEffect(FighterState* fighter, int value, int type);
    void addTextEffect(FighterState* fighter, int effectType, const std::string& text);
    void addMoveToEffect(FighterState* host, FighterState* fighter, int direction, double distance, int targetKind);
    void addThrowfly(FighterState* fighter, double distance);
    void addForward(FighterState* caster, std::function<void()> callback, int direction, Attack* attack);
    void addSeperate(FighterState* caster, std::function<void()> callback, Attack* attack);
    void addBlizzard(int effectId, FighterState* caster, std::function<void()> callback, int direction, Attack* attack);
    Ref<Effect> addAirCut(int effectId, FighterState* caster, std::function<void()> callback, int direction,
                          Attack* attack);

    void update();
    void removeAEffect(const Effect* effect);
    void disposeOneEffect(const Effect* effect);

  protected:
    // Ends every live effect without its callback and empties the list.
    void onDispose() override;

  private:
    EffectManager() = default;
    // Keeps a started effect unless it ended inside its start.
    void place(const Ref<Effect>& effect);
};
