#pragma once
// Keeps the frame loop at its rate by sleeping between frames, and measures each frame's elapsed time.
#include <cstdint>

namespace platform {

class FramePacer {
  public:
    explicit FramePacer(int framesPerSecond = 60);

    void setRate(int framesPerSecond);  // 60 or 40 in the game; anything from 1 up works
    int rate() const { return rate_; }

    // Milliseconds since the previous beginFrame (the first counts from construction). No upper bound.
    int64_t beginFrame();
    // Sleeps until the next frame is due. Under a manual clock it returns at once: tests move the clock.
    void waitForNextFrame();

  private:
    int rate_;
    int64_t lastBegin_;
    double nextDue_;  // fractional, so that 60 a second does not drift to 62.5
};

}  // namespace platform
