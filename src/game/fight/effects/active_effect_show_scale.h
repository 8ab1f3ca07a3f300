#pragma once
// ActiveEffectShowScale: makes a fighter's figure pop to 1.4 times and shrink back on the fight tick after it
// starts chanting an active skill; one pop at a time.
#include "platform/lifetime.h"

class FighterState;
class TimerBack;

class ActiveEffectShowScale {
  public:
    static ActiveEffectShowScale& getInstance();

    // 0 idle, 1 starting, 2 waiting for the next fight tick
    int initState = 0;
    Handle<FighterState> target;
    Ref<TimerBack> timeto;

    void init(FighterState& caster);
    void complete();
    void dispose();

  private:
    ActiveEffectShowScale() = default;
};
