#pragma once
// Scale and bounce: a linear scale tween and a pulse, one after the other, then one callback.
#include "framework/tween/average_controller.h"
#include "framework/tween/scale_center_back_controller.h"

class ScaleCenterBuffController : public BaseController {
  public:
    static constexpr double UP_LIMIT = 0.12;
    double uplimit = UP_LIMIT;  // the bounce's rise limit

    void setOrigitalScale(double from, double to, int milliseconds, TweenCallback callback = nullptr,
                          bool scaleFirst = true);
    void update() override;
    void toBackInit();

  protected:
    void onDispose() override;

  private:
    void startLinear();
    void startBounce();
    void linearDone();
    void bounceDone();

    Ref<ScaleCenterController> scaleTween;
    Ref<ScaleCenterBackController> bounce;
    TweenCallback callback;
    double from = 1, to = 1;
    int duration = 1;
    bool scaleFirst = true;
};
