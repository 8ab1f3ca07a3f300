#pragma once
// One-shot and repeating timers on the program's clock. The loop ticks them every frame, paused or not, so they
// also run while the game is paused. Callbacks run inside tick(), never inside the call that set the timer.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace platform {

using TimerId = uint64_t;  // 0 is no timer

namespace timers {
// Calls fn once, delayMs from now.
TimerId after(int64_t delayMs, std::function<void()> fn);
// Calls fn every periodMs until cancelled; a late frame gives one call, not a burst.
TimerId every(int64_t periodMs, std::function<void()> fn);
// Safe for a timer that has fired, was cancelled or never existed, and from inside any callback.
void cancel(TimerId id);
bool pending(TimerId id);
// Runs what is due at clock::monotonicMs(), earliest first, ties in the order they were set.
void tick();
size_t count();
void cancelAll();
}  // namespace timers

}  // namespace platform
