#pragma once
// The splash: a picture on white for a second, then the start animation. On a device that accepted the agreement
// before, a tap skips ahead to the preload.
#include "framework/screens/base_view.h"
#include "platform/timers.h"

class LoadFilesGroup;

class LoadingStartView : public BaseView {
  public:
    static constexpr const char* SPLASH = "DefaultAndroid.png";
    static constexpr int SPLASH_MS = 1000;

    static LoadingStartView& getInstance();

    void toInit() override;
    void removeTouchEveryHandler();

  protected:
    void onDispose() override;

  private:
    void onTap();
    void onTimer();

    platform::TimerId timer_ = 0;
    display::ListenerId tapListener_ = 0;
    Ref<LoadFilesGroup> warmGroup_;
};
