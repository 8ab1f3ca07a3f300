#pragma once
// The linear value tween and its scale form. Durations become frames of 25 ms, truncated.
#include "framework/tween/base_controller.h"

class AverageController : public BaseController {
  public:
    double curValue = 1;
    double origitalValue = 1;
    double endValue = 1;

    void setOrigitalValue(double from, double to, int milliseconds);
    void startAverage();
    virtual void backTo();
    void update() override;
    virtual void animationing();

  protected:
    void onDispose() override;
};

class ScaleCenterController : public AverageController {
  public:
    bool absY = false;          // the y scale takes the absolute value, so a mirrored figure stays upright
    bool dynamicScale = false;  // scales are divided by the resolution rate

    void setOrigitalScale(double from, double to, int milliseconds, TweenCallback callback = nullptr);
    void startScale() { startAverage(); }
    void backTo() override;
    void animationing() override;
    void end() override;

  protected:
    void onDispose() override;

  private:
    void writeScale(double value);
    TweenCallback scaleOverFunction;
};
