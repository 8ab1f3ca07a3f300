#pragma once
// Sinusoidal pulses of scale or alpha, the float, and the sway along x or y.
#include "framework/tween/base_controller.h"

class AlphaController : public BaseController {
  public:
    static constexpr double DEFAULT_SPEED = 0.2;  // radians per 25 ms

    double angle = 0;
    int state = 0;  // 1 scale pulse, 2 alpha pulse, 4 float
    double range = 0.1;
    double radius = 6;

    void addScaleController(const Ref<display::Node>& node, double speed = DEFAULT_SPEED);
    void addAlphaController(const Ref<display::Node>& node, double speed = DEFAULT_SPEED);
    void addFloatYController(const Ref<display::Node>& node, int baseY, double speed = DEFAULT_SPEED);
    void update() override;

  protected:
    void onDispose() override;
    void begin(const Ref<display::Node>& node, double speed, int mode);

    double centreScale = 1;
    int baseY = 0;
};

class MoveXOrYController : public AlphaController {
  public:
    void addMoveXController(const Ref<display::Node>& node, int baseX, double speed = DEFAULT_SPEED);
    void addMoveYController(const Ref<display::Node>& node, int baseY, double speed = DEFAULT_SPEED);
    void update() override;

  protected:
    void onDispose() override;

  private:
    int swayBaseX = 0, swayBaseY = 0;
    bool alongX = true;
};
