#include "platform/frame_pacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/clock.h"

namespace platform {

FramePacer::FramePacer(int framesPerSecond)
    : rate_(std::max(framesPerSecond, 1)), lastBegin_(clock::monotonicMs()), nextDue_(double(lastBegin_)) {}

void FramePacer::setRate(int framesPerSecond) {
    rate_ = std::max(framesPerSecond, 1);
}

int64_t FramePacer::beginFrame() {
    const int64_t now = clock::monotonicMs();
    const int64_t elapsed = now - lastBegin_;
    lastBegin_ = now;
    return elapsed;
}

void FramePacer::waitForNextFrame() {
    const double period = 1000.0 / rate_;
    const int64_t now = clock::monotonicMs();
    nextDue_ += period;
    // A frame a little late is caught up with; after a long stall start again from now instead of racing.
    if (nextDue_ < double(now) - period) nextDue_ = double(now);
    if (nextDue_ > double(now) + period) nextDue_ = double(now) + period;  // the rate went down
    if (clock::isManual()) return;
    const double wait = nextDue_ - double(now);
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait));
}

}  // namespace platform
