#pragma once
// Moves: a fixed number of equal steps fixed at the start from the last frame's duration, an optional fade, and an
// optional bounce path at the end. A move gives itself back to the pool when it finishes.
#include "framework/tween/base_controller.h"

class MoveController : public BaseController {
  public:
    int moveState = 0;  // 0 idle, 1 moving, 2 on the bounce path
    int origitalx = 0, origitaly = 0;
    int tox = 0, toy = 0;
    double speedx = 0, speedy = 0;
    double falpha = 0;
    double talpha = 1;
    int fIndex = 0;
    bool isBuff = true;   // finish with the bounce path
    bool isAlpha = true;  // fade the alpha along

    void addMoveController(const Ref<display::Node>& node, double toX, double toY, int milliseconds,
                           TweenCallback callback = nullptr);
    void update() override;

  protected:
    void onDispose() override;
    // Disposes this controller, then calls the callback it held.
    void finishThenCallBack();

    TweenCallback overFunction;
    double alphaStep = 0;
};

class MoveScaleController : public MoveController {
  public:
    double startScaleX = 1, startScaleY = 1;
    double endScaleX = 1, endScaleY = 1;
    double scaleStepX = 0, scaleStepY = 0;

    void addMoveChangeController(const Ref<display::Node>& node, double toX, double toY, int milliseconds, double endX,
                                 double endY, TweenCallback callback = nullptr);
    void update() override;

  protected:
    void onDispose() override;
};
