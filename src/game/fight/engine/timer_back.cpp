#include "game/fight/engine/timer_back.h"

#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_records.h"

#include <algorithm>

std::vector<Ref<TimerBack>> TimerBack::timers;

void TimerBack::start(int ms, std::function<void()> callback, bool disposeAfter) {
    index = ms;
    backFunc = std::move(callback);
    overDispose = disposeAfter;
    auto it = std::find_if(timers.begin(), timers.end(), [&](const Ref<TimerBack>& t) { return t.get() == this; });
    if (it == timers.end()) timers.push_back(selfRef(this));
}

void TimerBack::stop() {
    // Held until the end of this call: the list may hold the last owner.
    Ref<TimerBack> self = selfRef(this);
    std::erase_if(timers, [&](const Ref<TimerBack>& t) { return t.get() == this; });
    index = 0;
    backFunc = nullptr;
    if (overDispose) dispose();
}

void TimerBack::update() {
    if (!isRun) return;
    index -= FightConfig::STEP_MS;
    if (index > 0) return;
    Ref<TimerBack> self = selfRef(this);
    uint32_t use = useNumber();
    if (std::function<void()> fn = backFunc) fn();
    // The callback may have disposed or restarted this timer; the stop after it ends the timer all the same.
    if (useNumber() == use) stop();
}

void TimerBack::updateTimers() {
    // On a copy: timers that stop leave the list without another missing its step; timers started in the pass
    // take their first step in the next one.
    std::vector<Ref<TimerBack>> pass = timers;
    for (const Ref<TimerBack>& t : pass) {
        if (std::find(timers.begin(), timers.end(), t) != timers.end()) t->update();
    }
}

void TimerBack::stopAll() {
    std::vector<Ref<TimerBack>> all;
    all.swap(timers);
    for (const Ref<TimerBack>& t : all) t->stop();
}

void TimerBack::startPooled(int ms, std::function<void()> callback) {
    takeRecord<TimerBack>()->start(ms, std::move(callback), true);
}

void TimerBack::onDispose() {
    overDispose = false;
    stop();
    isRun = true;
    active = true;
    BaseObject::onDispose();
}
