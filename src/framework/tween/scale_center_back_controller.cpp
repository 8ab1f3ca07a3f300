/*
 * Pulses a node's scale up from rest and down again, restores the rest scale and calls back. One
 * running value, begun at the x rest, is written to both axes, so a different y rest is seen only
 * when backTo writes it.
 */
#include "framework/tween/scale_center_back_controller.h"

void ScaleCenterBackController::setOrigitalScale(double rx, double ry, TweenCallback callback, double grow,
                                                 double shrink, double limit) {
    restX = rx;
    restY = ry;
    scaleOverFunction = std::move(callback);
    growStep = grow;
    shrinkStep = shrink;
    riseLimit = limit;
}

void ScaleCenterBackController::startScale() {
    // The rewind clears the state, so growing is set after it.
    backTo();
    state = 1;
    start();
}

void ScaleCenterBackController::writeScale(double value) {
    if (display::Node* node = targetNode()) {
        node->setScaleX(value);
        node->setScaleY(value);
    }
}

void ScaleCenterBackController::backTo() {
    state = 0;
    scale = restX;
    if (display::Node* node = targetNode()) {
        node->setScaleX(restX);
        node->setScaleY(restY);
    }
    aniState = ANI_NO;
}

void ScaleCenterBackController::update() {
    if (state == 0) return;
    // With rest 1, steps 0.04 and 0.05 and limit 0.1, the scale runs 1.04, 1.08, 1.12, 1.07, 1.02,
    // 0.97, and the next update ends here.
    if (scale < restX) {
        end();
        backTo();
        // Called last, when the controller is idle again and can be restarted from the callback.
        callBack(scaleOverFunction);
        return;
    }
    if (scale > restX + riseLimit) state = 2;
    if (state == 2) {
        scale -= shrinkStep * TweenClock::passTimeScale();
        writeScale(scale);
    } else if (state == 1) {
        scale += growStep;
        if (scale > restX + riseLimit) state = 2;
        writeScale(scale);
    }
}

void ScaleCenterBackController::onDispose() {
    backTo();  // the target is left at rest
    scaleOverFunction = nullptr;
    growStep = GROW_STEP;
    shrinkStep = SHRINK_STEP;
    riseLimit = RISE_LIMIT;
    BaseController::onDispose();
}
