/*
 * Keeps a list of countdowns and runs each one's callback when its time is up. A trigger gets into
 * the list through start, armSeconds or addTrigger, and update takes the elapsed milliseconds off
 * every entry that is not paused. The list holds a strong reference, so a registered trigger stays
 * alive without its creator. A trigger that has fired is disposed and leaves the list, so a
 * countdown runs once.
 */
#include "framework/screens/time_trigger.h"

#include <algorithm>

#include "framework/pool/core_pool.h"

namespace {
std::vector<Ref<TimeTrigger>>& list() {
    static std::vector<Ref<TimeTrigger>> triggers;
    return triggers;
}
}  // namespace

void TimeTrigger::init(int milliseconds, int triggerId, std::function<void()> callback) {
    lastTime = milliseconds;
    id = triggerId;
    dispatchFunction = std::move(callback);
}

// Uses VALID_VALUE as the id, outside the fixed TRIGGER_ID range, so arming a fixed-id countdown
// does not remove an anonymous trigger.
void TimeTrigger::start(int milliseconds, std::function<void()> callback) {
    init(milliseconds, TimeManager::VALID_VALUE, std::move(callback));
    auto self = std::static_pointer_cast<TimeTrigger>(shared_from_this());
    TimeManager::addTrigger(self);
}

void TimeTrigger::stop() {
    TimeManager::removeTrigger(this);
    dispose();
}

void TimeTrigger::onDispose() {
    BaseObject::onDispose();
    id = -1;
    lastTime = 0;
    isPause = false;
    dispatchFunction = nullptr;
    active = true;
}

const std::vector<Ref<TimeTrigger>>& TimeManager::tiggers() {
    return list();
}

bool TimeManager::addTrigger(const Ref<TimeTrigger>& trigger) {
    if (!trigger) return false;
    auto& triggers = list();
    // The same object must not be listed twice, or it would lose the elapsed time twice per frame.
    if (std::find(triggers.begin(), triggers.end(), trigger) != triggers.end()) return false;
    triggers.push_back(trigger);
    return true;
}

bool TimeManager::removeTrigger(const TimeTrigger* trigger) {
    auto& triggers = list();
    auto it =
        std::find_if(triggers.begin(), triggers.end(), [&](const Ref<TimeTrigger>& t) { return t.get() == trigger; });
    if (it == triggers.end()) return false;
    triggers.erase(it);
    return true;
}

bool TimeManager::removeTriggerByID(int id) {
    auto& triggers = list();
    auto it = std::find_if(triggers.begin(), triggers.end(), [&](const Ref<TimeTrigger>& t) { return t->id == id; });
    if (it == triggers.end()) return false;
    // This reference keeps the trigger alive after the erase. Disposing comes last because it
    // resets the id and drops the callback.
    Ref<TimeTrigger> trigger = *it;
    triggers.erase(it);
    trigger->dispose();
    return true;
}

int TimeManager::getTriggerTimeByID(int id) {
    for (const Ref<TimeTrigger>& t : list()) {
        if (t->id == id) return t->lastTime;
    }
    // No such trigger reads as INT_MAX, so an absent countdown looks endless to the caller, not
    // finished.
    return VALID_VALUE;
}

void TimeManager::update(int elapsed) {
    auto& triggers = list();
    // By index, re-reading the length: callbacks may add triggers, which run in this same walk.
    for (size_t i = 0; i < triggers.size();) {
        Ref<TimeTrigger> trigger = triggers[i];
        if (trigger->isPause) {
            ++i;
            continue;
        }
        trigger->lastTime -= elapsed;
        // A trigger without a callback stays listed and goes on counting below zero. One with a
        // callback fires at zero or less: 30 ms left and a frame of 40 ms give -10, and the 10 ms
        // overshoot is dropped.
        if (trigger->lastTime > 0 || !trigger->dispatchFunction) {
            ++i;
            continue;
        }
        // The callback may remove or re-arm triggers; keep it alive and find this one again by identity.
        std::function<void()> callback = trigger->dispatchFunction;
        callback();
        trigger->dispose();
        auto it = std::find(triggers.begin(), triggers.end(), trigger);
        if (it != triggers.end()) {
            size_t at = static_cast<size_t>(it - triggers.begin());
            triggers.erase(it);
            // When this trigger still stands at i, the erase moves the next one into i and the
            // index stays. If the callback removed one earlier entry, say index 0 while i is 2,
            // this trigger has moved to 1 and so does its successor, hence the step back.
            if (at < i) --i;
        }
    }
}

bool TimeManager::armSeconds(int id, int seconds, std::function<void()> callback) {
    if (seconds <= 0) return false;
    removeTriggerByID(id);
    Ref<TimeTrigger> trigger = CorePool::getInstance().getInstanceFromPool<TimeTrigger>();
    trigger->id = id;
    // Multiplied in 64 bits, then capped: 2147483 seconds still fit an int as milliseconds, while
    // 2147484 seconds would overflow and become INT_MAX.
    long long ms = seconds * 1000LL;
    trigger->lastTime = ms > INT_MAX ? INT_MAX : static_cast<int>(ms);
    trigger->dispatchFunction = std::move(callback);
    if (!addTrigger(trigger)) {
        trigger->dispose();
        return false;
    }
    return true;
}
