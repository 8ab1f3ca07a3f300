#pragma once
// The sprite that carries the pop tween every board opens and closes with.
#include "framework/tween/base_controller.h"
#include "framework/widgets/g_sprite.h"

class ScaleCenterBuffController;

class ScaleCenterBuffAniamtion : public GSprite {
  public:
    // Takes the pop controller from the pool on first use and starts it.
    void setOrigitalScale(double from, double to, int milliseconds, TweenCallback callback = nullptr,
                          bool scaleFirst = true);
    // One frame of the pop, if there is one.
    virtual void update();
    // Stops the running tweens and forgets the completion.
    void toBackInit();

  protected:
    // Pop controller back to the pool, then the sprite's own reset.
    void onDispose() override;
    Ref<display::Node> selfRef();

  private:
    Ref<ScaleCenterBuffController> pop_;
};
