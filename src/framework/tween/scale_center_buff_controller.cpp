/*
 * Plays a linear scale tween and a bounce on one node, in either order, and calls back after the
 * second. Both parts come from the pool and are stepped by this controller's update; each one's
 * callback either starts the other or finishes. The target and uplimit must be set beforehand, as
 * setting the scales starts the first part at once.
 */
#include "framework/tween/scale_center_buff_controller.h"

#include "framework/pool/core_pool.h"

#include <utility>

namespace {
constexpr double BOUNCE_GROW = 0.06;
constexpr double BOUNCE_SHRINK = 0.04;
}  // namespace

void ScaleCenterBuffController::setOrigitalScale(double f, double t, int milliseconds, TweenCallback fn, bool first) {
    from = f;
    to = t;
    duration = milliseconds;
    callback = std::move(fn);
    scaleFirst = first;
    if (scaleFirst) {
        startLinear();
    } else {
        startBounce();
    }
}

void ScaleCenterBuffController::startLinear() {
    if (scaleTween) std::exchange(scaleTween, nullptr)->dispose();
    scaleTween = CorePool::getInstance().getInstanceFromPool<ScaleCenterController>();
    // Attached before the start, which already writes the first scale.
    if (Ref<display::Node> node = target.lock()) scaleTween->addController(node);
    // The callback holds a handle to this controller, not a Ref, so the part does not own its
    // owner.
    scaleTween->setOrigitalScale(
        from, to, duration,
        guarded(Handle<ScaleCenterBuffController>(this), [](ScaleCenterBuffController& self) { self.linearDone(); }));
    scaleTween->startScale();
}

void ScaleCenterBuffController::startBounce() {
    if (bounce) std::exchange(bounce, nullptr)->dispose();
    bounce = CorePool::getInstance().getInstanceFromPool<ScaleCenterBackController>();
    Ref<display::Node> node = target.lock();
    if (node) bounce->addController(node);
    // The bounce rests at the node's scale of this moment. After a linear tween from 0 to 1 that
    // is 1, since the tween writes its end scale before calling back.
    double rx = node ? node->scaleX() : 1;
    double ry = node ? node->scaleY() : 1;
    bounce->setOrigitalScale(
        rx, ry,
        guarded(Handle<ScaleCenterBuffController>(this), [](ScaleCenterBuffController& self) { self.bounceDone(); }),
        BOUNCE_GROW, BOUNCE_SHRINK, uplimit);
    bounce->startScale();
}

void ScaleCenterBuffController::linearDone() {
    if (scaleFirst) {
        startBounce();
    } else {
        callBack(callback);
    }
}

void ScaleCenterBuffController::bounceDone() {
    if (scaleFirst) {
        callBack(callback);
    } else {
        startLinear();
    }
}

void ScaleCenterBuffController::update() {
    // Held copies: a callback may dispose this controller and with it the parts.
    if (Ref<ScaleCenterController> linear = scaleTween) linear->update();
    // Read after the linear step: a bounce started by that step takes its own first step in the
    // same update.
    if (Ref<ScaleCenterBackController> pulse = bounce) pulse->update();
}

// Gives back the parts and drops the callback but keeps the target and uplimit, so the controller
// can be set up again.
void ScaleCenterBuffController::toBackInit() {
    if (scaleTween) {
        scaleTween->dispose();
        scaleTween = nullptr;
    }
    if (bounce) {
        bounce->dispose();
        bounce = nullptr;
    }
    callback = nullptr;
}

void ScaleCenterBuffController::onDispose() {
    toBackInit();
    uplimit = UP_LIMIT;
    from = to = 1;
    duration = 1;
    scaleFirst = true;
    BaseController::onDispose();
}
