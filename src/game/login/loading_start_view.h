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

class LoadingStartAniView : public BaseView {
  public:
    static constexpr const char* ANIMATION = "effect/mag224.cconfig";
    static constexpr const char* BACKGROUND = "ui/login/bg.jpg";

    static LoadingStartAniView& getInstance();

    void toInit() override;
    void update() override;
    // Ends the animation at once.
    void directToResour();

  protected:
    void onDispose() override;

  private:
    void finish();

    Ref<class GFrameClip> clip_;
    Ref<LoadFilesGroup> loadGroup_;
    Ref<class GTexture> background_;
};
