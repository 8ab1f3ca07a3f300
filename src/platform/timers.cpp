#include "platform/timers.h"

#include <algorithm>
#include <vector>

#include "platform/clock.h"

namespace platform::timers {

namespace {
struct Timer {
    TimerId id;
    int64_t due;
    int64_t period;  // 0 for one-shot
    std::function<void()> fn;
};
struct State {
    std::vector<Timer> list;
    TimerId nextId = 1;
};
State& state() {
    static State s;
    return s;
}
TimerId add(int64_t delay, int64_t period, std::function<void()> fn) {
    State& s = state();
    TimerId id = s.nextId++;
    s.list.push_back({id, clock::monotonicMs() + std::max<int64_t>(delay, 0), period, std::move(fn)});
    return id;
}
}  // namespace

TimerId after(int64_t delayMs, std::function<void()> fn) {
    return add(delayMs, 0, std::move(fn));
}

TimerId every(int64_t periodMs, std::function<void()> fn) {
    periodMs = std::max<int64_t>(periodMs, 1);
    return add(periodMs, periodMs, std::move(fn));
}

void cancel(TimerId id) {
    auto& list = state().list;
    std::erase_if(list, [id](const Timer& t) { return t.id == id; });
}

bool pending(TimerId id) {
    const auto& list = state().list;
    return std::any_of(list.begin(), list.end(), [id](const Timer& t) { return t.id == id; });
}

void tick() {
    const int64_t now = clock::monotonicMs();
    // Pick the due ones first: timers set by a callback wait for the next tick.
    std::vector<std::pair<int64_t, TimerId>> due;
    for (const Timer& t : state().list)
        if (t.due <= now) due.emplace_back(t.due, t.id);
    std::sort(due.begin(), due.end());  // ids grow, so equal times keep the order they were set
    for (const auto& [when, id] : due) {
        auto& list = state().list;
        auto it = std::find_if(list.begin(), list.end(), [id = id](const Timer& t) { return t.id == id; });
        if (it == list.end()) continue;  // cancelled by an earlier callback
        std::function<void()> fn;
        if (it->period > 0) {
            it->due += it->period;
            if (it->due <= now) it->due = now + it->period;
            fn = it->fn;  // a copy: the callback may cancel its own timer
        } else {
            fn = std::move(it->fn);
            list.erase(it);
        }
        fn();
    }
}

size_t count() {
    return state().list.size();
}

void cancelAll() {
    state().list.clear();
}

}  // namespace platform::timers
