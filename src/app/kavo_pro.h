#pragma once
// The entry class: takes the settings, opens the window, hands the runtime to the start-up and runs the frames.
#include <functional>
#include <memory>
#include <string>

#include "framework/screens/app_runtime.h"
#include "platform/loop.h"
#include "platform/settings.h"
#include "platform/window.h"

class PlatformSoundBackend;

struct StartOptions {
    platform::Settings settings;  // the screen size, the operating-system string, the package, the endpoints
    std::string applicationId = "lastlane";
    bool window = true;   // false: no window and nothing drawn (tests that only look at the scene)
    bool hidden = false;  // a window that is never shown (the journeys)
    // Runs in place of the road to the login, last in start-up (journeys that begin on a screen of their own).
    std::function<void()> firstScreen;
};

class KAVOPro {
  public:
    // Made by the first call.
    static KAVOPro& getInstance();

    // Brings the application up to its first frame. Throws GError when there is no display to open a window on.
    void init(const StartOptions& options);
    // One frame: input, timers, completions, the frame handler; drawn when draw is set.
    void frame(bool pace, bool draw);
    int run();
    // Ends what runs beside the frames (the sound device's thread) while the objects it plays are still there.
    void shutdown();
    bool running() const { return loop_ && loop_->running(); }

    platform::Window* window() const { return window_.get(); }
    platform::Loop* loop() const { return loop_.get(); }
    const StartOptions& options() const { return options_; }

  private:
    KAVOPro();
    ~KAVOPro();
    void useSettings(const platform::Settings& settings);

    StartOptions options_;
    std::unique_ptr<platform::Window> window_;
    std::unique_ptr<platform::Loop> loop_;
    std::unique_ptr<PlatformSoundBackend> sound_;
    bool drawThisFrame_ = true;
};
