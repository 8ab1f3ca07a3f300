/*
 * Holds a first-in, first-out queue of callbacks that any thread may fill and pumpCompletions
 * empties, with one mutex around each access.
 */
#include "platform/completions.h"

#include <chrono>
#include <deque>
#include <mutex>

namespace {
std::mutex& queueLock() {
    static std::mutex lock;
    return lock;
}
std::deque<std::function<void()>>& queue() {
    static std::deque<std::function<void()>> q;
    return q;
}
}  // namespace

void postCompletion(std::function<void()> work) {
    std::lock_guard guard(queueLock());
    queue().push_back(std::move(work));
}

size_t pendingCompletions() {
    std::lock_guard guard(queueLock());
    return queue().size();
}

int pumpCompletions(double budgetMs) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    // Counted once at the start, so a completion that posts another cannot keep this loop going.
    size_t limit = pendingCompletions();
    int ran = 0;
    while (limit-- > 0) {
        std::function<void()> work;
        {
            // The lock ends before work() runs; a completion that calls postCompletion would
            // otherwise deadlock.
            std::lock_guard guard(queueLock());
            if (queue().empty()) break;
            work = std::move(queue().front());
            queue().pop_front();
        }
        work();
        ++ran;
        // Tested after the work, so one completion runs even with a budget of 0.
        if (std::chrono::duration<double, std::milli>(Clock::now() - start).count() >= budgetMs) break;
    }
    return ran;
}
