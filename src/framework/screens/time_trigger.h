#pragma once
// Real-time countdowns: they follow the wall clock and run also while the game is paused.
#include <climits>
#include <functional>
#include <vector>

#include "platform/lifetime.h"

class TimeTrigger : public BaseObject {
  public:
    bool active = true;  // the pool's flag: true while free
    int id = -1;
    int lastTime = 0;  // remaining milliseconds
    std::function<void()> dispatchFunction;
    bool isPause = false;

    void init(int milliseconds, int triggerId, std::function<void()> callback);
    // An anonymous trigger, registered at once.
    void start(int milliseconds, std::function<void()> callback);
    void stop();
    void pause(bool flag) { isPause = flag; }

  protected:
    void onDispose() override;
};

class TimeManager {
  public:
    static constexpr int VALID_VALUE = INT_MAX;
    static constexpr int TRIGGER_ID0 = 1, TRIGGER_ID1 = 2, TRIGGER_ID2 = 3, TRIGGER_ID3 = 4, TRIGGER_ID4 = 5,
                         TRIGGER_ID5 = 6, TRIGGER_ID6 = 7, TRIGGER_ID7 = 8, TRIGGER_ID8 = 9, TRIGGER_ID9 = 10,
                         TRIGGER_ID10 = 11, TRIGGER_ID11 = 12, TRIGGER_ID12 = 13, TRIGGER_ID13 = 14, TRIGGER_ID14 = 15,
                         TRIGGER_ID15 = 16;

    static bool addTrigger(const Ref<TimeTrigger>& trigger);
    static bool removeTrigger(const TimeTrigger* trigger);
    static bool removeTriggerByID(int id);
    static int getTriggerTimeByID(int id);
    // Once per frame, paused or not, with the real elapsed milliseconds.
    static void update(int elapsed);

    // Arms a fixed-id countdown from a server value in seconds: replaces the running one; nothing when seconds <= 0.
    // Answers whether a trigger now runs.
    static bool armSeconds(int id, int seconds, std::function<void()> callback);

    static const std::vector<Ref<TimeTrigger>>& tiggers();
};
