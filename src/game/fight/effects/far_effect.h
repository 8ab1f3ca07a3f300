#pragma once
// FarEffect: the flight of a ranged skill. A looping clip leaves the caster at its middle height and flies along the
// caster's lane towards the side of the target until it hits a fighter or leaves the battlefield; the fighter hit
// takes the caster's attack. A piercing one hits every fighter in its way once and flies on to the edge.
#include <vector>

#include "game/fight/effects/effect.h"

class Attack;

class FarEffect : public Effect {
  public:
    Handle<FighterState> toTarget;
    int toPosx = 0;
    int speed = 20;
    // The performance's own copy of the caster's attack: the caster's record goes back to its pool at the release.
    Ref<Attack> callbackAttack;
    // 0 not flying, 1 flying
    int state = 0;
    bool isPiercing = false;
    int tarY = 0;
    std::vector<Handle<FighterState>> attackedList;

    void initFar(FighterState* caster, int effectId, FighterState* target, bool piercing = false, int speed = 20,
                 std::function<void()> callback = nullptr);
    void play() override;
    void update() override;

  protected:
    void hitTest();
    void hit(FighterState& fighter);
    void endFlight();
    void onDispose() override;
};
