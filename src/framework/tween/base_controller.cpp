#include "framework/tween/base_controller.h"

void BaseController::onDispose() {
    aniState = ANI_NO;
    timeLast = 0;
    speed = 0;
    counts = 0;
    target.reset();
    active = true;
}

void BaseController::callBack(const TweenCallback& fn) {
    if (!fn) return;
    keepUntilFrameEnd(weak_from_this().lock());
    TweenCallback copy = fn;  // the holder may replace or drop ours inside the call
    copy();
}
