#pragma once
// The start animation after the splash, over the login background; its end opens the preload.
#include "framework/screens/base_view.h"

class LoadFilesGroup;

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
