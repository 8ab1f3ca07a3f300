#pragma once
// One frame of the program: input, timers, completions, the frame callback, then the frame's keeps are let go and
// the loop sleeps until the next frame is due. An unhandled GError in any of them is reported and the loop goes on.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/frame_pacer.h"
#include "platform/window.h"

namespace platform {

class Loop {
  public:
    // window may be null (tests without input).
    explicit Loop(Window* window = nullptr, int framesPerSecond = 60);

    void onInput(std::function<void(const InputEvent&)> handler) { onInput_ = std::move(handler); }
    // Gets the milliseconds since the previous frame.
    void onFrame(std::function<void(int64_t elapsedMs)> handler) { onFrame_ = std::move(handler); }

    void setFrameRate(int framesPerSecond) { pacer_.setRate(framesPerSecond); }
    int frameRate() const { return pacer_.rate(); }
    // How long completions may run in one frame; as many as fit are handed over.
    static constexpr double COMPLETION_BUDGET_MS = 4;
    void setCompletionBudgetMs(double ms) { budgetMs_ = ms; }

    // Runs one frame; pace = false skips the sleep (tests and drivers that move the clock themselves).
    void runFrame(bool pace = true);
    // Runs frames until stop().
    void run();
    void stop() { running_ = false; }
    bool running() const { return running_; }

  private:
    Window* window_;
    FramePacer pacer_;
    double budgetMs_ = COMPLETION_BUDGET_MS;
    bool running_ = true;
    std::function<void(const InputEvent&)> onInput_;
    std::function<void(int64_t)> onFrame_;
    std::vector<InputEvent> events_;
};

}  // namespace platform
