#pragma once
// The entry class: opens the window, hands the runtime to the start-up and runs the frames.
#include <memory>
#include <string>

#include "framework/screens/app_runtime.h"
#include "platform/loop.h"
#include "platform/window.h"

struct StartOptions {
    int width = 960;  // the screen in pixels
    int height = 640;
    std::string osString = "Linux";
    std::string applicationId = "lastlane";
    bool window = true;  // false: no window and nothing drawn (tests that only look at the scene)
    bool hidden = false;
};

class KAVOPro {
  public:
    // Made by the first call.
    static KAVOPro& getInstance();

    // Brings the application up to its first frame.
    void init(const StartOptions& options);
    // One frame: input, timers, completions, the frame handler; drawn when draw is set.
    void frame(bool pace, bool draw);
    int run();
    bool running() const { return loop_ && loop_->running(); }

    platform::Window* window() const { return window_.get(); }
    platform::Loop* loop() const { return loop_.get(); }

  private:
    KAVOPro() = default;
    std::unique_ptr<platform::Window> window_;
    std::unique_ptr<platform::Loop> loop_;
    bool drawThisFrame_ = true;
};
