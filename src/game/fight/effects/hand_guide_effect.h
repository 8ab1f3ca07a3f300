#pragma once
// HandGuideEffect: the tutorial's pointing hand. It slides from one point to another in 1000 ms, waits 300 ms of
// fight time and starts again, unless asked to move once and stay.
#include <functional>

#include "platform/lifetime.h"

class GBitmap;
class MoveController;

class HandGuideEffect : public BaseObject {
  public:
    static HandGuideEffect& getInstance();

    // 0 idle, 1 shown at rest, 2 moving
    int initState = 0;
    Ref<GBitmap> handImg;
    Ref<MoveController> controller;
    std::function<void()> callBack;
    int fromx = 0;
    int fromy = 0;
    int endx = 0;
    int endy = 0;
    bool isStopPlay = false;

    void init(int fromX, int fromY, int endX, int endY, std::function<void()> callback = nullptr,
              bool stopAfterOne = false);
    void update();

  protected:
    void onDispose() override;

  private:
    HandGuideEffect() = default;
    void startMove();
    void arrive();
    void again();
};
