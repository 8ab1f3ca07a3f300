#pragma once
// The fight's one-shot timer. It counts fight steps of 25 ms, not the clock, so it stands still whenever the fight
// does (paused scene, dialogue, pause board, connection-lost board).
#include "platform/lifetime.h"

#include <functional>
#include <vector>

class TimerBack : public BaseObject {
  public:
    // The running timers in start order, no repeats; stepped once per fight step by the controller.
    static std::vector<Ref<TimerBack>> timers;

    bool active = true;
    int index = 0;
    std::function<void()> backFunc;
    bool overDispose = false;
    bool isRun = true;

    void start(int ms, std::function<void()> callback, bool disposeAfter = false);
    void stop();
    void setRun(bool run) { isRun = run; }
    void update();
    static void updateTimers();
    // Stops every running timer without its callback: a fight's timers end with the fight.
    static void stopAll();
    // A pooled timer that returns to the pool once it has fired or been stopped.
    static void startPooled(int ms, std::function<void()> callback);

  protected:
    void onDispose() override;
};
