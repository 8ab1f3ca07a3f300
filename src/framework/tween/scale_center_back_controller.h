#pragma once
// The grow-and-shrink pulse: up by a step each frame past rest + limit, then down (following the clock) below rest.
#include "framework/tween/base_controller.h"

class ScaleCenterBackController : public BaseController {
  public:
    static constexpr double GROW_STEP = 0.04;
    static constexpr double SHRINK_STEP = 0.05;
    static constexpr double RISE_LIMIT = 0.2;

    int state = 0;  // 0 idle, 1 growing, 2 shrinking

    void setOrigitalScale(double restX = 1, double restY = 1, TweenCallback callback = nullptr,
                          double growStep = GROW_STEP, double shrinkStep = SHRINK_STEP, double riseLimit = RISE_LIMIT);
    void startScale();
    void backTo();
    void update() override;

  protected:
    void onDispose() override;

  private:
    void writeScale(double value);

    double scale = 1;
    double restX = 1, restY = 1;
    TweenCallback scaleOverFunction;
    double growStep = GROW_STEP;
    double shrinkStep = SHRINK_STEP;
    double riseLimit = RISE_LIMIT;
};
