#pragma once
// Start-up: the scene graph with the program's root, the device, the layout of the design area, the application's
// listeners, the frame rate, the layers and the frame loop; and the orderly exit.
#include <functional>
#include <memory>

#include "display/container.h"
#include "display/stage.h"
#include "display/text_field.h"  // stage.h reads its focus field inline
#include "framework/screens/app_runtime.h"
#include "platform/lifetime.h"
#include "platform/window.h"

// Calls into the platform services and the pop-up boards, filled by the wiring.
struct EngineSlots {
    std::function<void()> initOther;    // the platform road to the login, last in start-up
    std::function<bool()> hasExitView;  // the platform kit offers its own exit view
    std::function<void()> openExitView;
    std::function<void()> reshowReconnect;  // activation: the reconnect button again when the connection was lost
    std::function<void()> coreActive;
    std::function<void()> coreDeactive;
    std::function<void()> coreExit;                            // tells the platform kit that the game ends
    std::function<void(display::TouchEvent&)> rootTouchEnded;  // the outside-tap rule of the boards
    std::function<void(bool active)> soundActive;
};

class Engine : public BaseObject {
  public:
    static constexpr int BLANK_STYLE = 0;
    static constexpr int GRID_STYLE = 1;
    static constexpr int WHITE_STYLE = 2;

    static Engine& getInstance();

    EngineSlots slots;
    bool isDebug = true;

    // Starts the scene graph with the given root (the entry's GameRoot), configures the device, lays out the design
    // area, installs the listeners and runs initialize().
    void init(const AppRuntime& runtime, std::function<Ref<display::Container>()> makeRoot);
    void initialize();
    void exitApp();
    void setEnabledMouse(bool on);
    void setFrameRate(int rate);
    int getFrameRate() const { return frameRate_; }
    void setBGStyle(int style);
    // The stretched background made from a 256 x 256 texture.
    void initBG(const Ref<display::Node>& background);

    // The runtime's events, handed over by the entry.
    void onInput(const platform::InputEvent& event);
    void onBackKey();
    void onActivate();
    void onDeactivate();
    // The exit confirmation: a common dialog whose confirm button calls exitApp.
    static constexpr int EXIT_DIALOG_ID = 10000299;
    void openExitDialog();

    display::Stage* displayCore() const { return stage_.get(); }
    const Ref<display::Container>& root() const { return root_; }
    const AppRuntime& runtime() const { return runtime_; }
    bool exited() const { return exited_; }

  private:
    Engine() = default;
    void configureDevice();
    void layOut();
    // The scene graph's stage, black, with the program's root.
    void initDisplayEngine(const std::function<Ref<display::Container>()>& makeRoot);
    // Every touch under the root that ends goes to the boards' outside-tap rule.
    void kavoCHandler(display::TouchEvent& touch);

    AppRuntime runtime_;
    std::unique_ptr<display::Stage> stage_;
    Ref<display::Container> root_;
    Ref<display::Node> bg_;
    int frameRate_ = 60;
    int bgStyle_ = BLANK_STYLE;
    bool exited_ = false;
};
