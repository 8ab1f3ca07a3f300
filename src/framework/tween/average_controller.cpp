/*
 * Steps a value from a start to an end in equal parts, one per update, and in the scale form
 * copies it onto a node. Values are set first, then the start call rewinds through the virtual
 * backTo, so a scale tween writes its first scale at once and needs its target by then.
 */
#include "framework/tween/average_controller.h"

#include <cmath>

namespace {
// The resolution rate of the design area; scales with dynamicScale set are divided by it.
constexpr double APP_RES_SCALE_RATE = 1;
}  // namespace

void AverageController::setOrigitalValue(double from, double to, int milliseconds) {
    origitalValue = from;
    endValue = to;
    timeLast = milliseconds;
    // 110 ms gives 4 steps, so a tween from 0 to 1 moves 0.25 an update and the fifth update ends
    // it.
    counts = milliseconds / TweenClock::CUR_MILL_TIME;
    // With no steps the speed is never used: the first update ends the tween.
    speed = counts > 0 ? (to - from) / counts : 0;
}

void AverageController::startAverage() {
    backTo();
    start();
}

void AverageController::backTo() {
    curValue = origitalValue;
    aniState = ANI_NO;
}

void AverageController::update() {
    if (aniState != ANI_START) return;
    if (counts <= 0) {
        end();
        return;
    }
    animationing();
    --counts;
}

void AverageController::animationing() {
    curValue += speed;
    // Repeated additions can round past the end, so the value is held there, by direction of
    // travel.
    if ((speed > 0 && curValue > endValue) || (speed <= 0 && curValue < endValue)) curValue = endValue;
}

void AverageController::onDispose() {
    backTo();
    BaseController::onDispose();
}

void ScaleCenterController::setOrigitalScale(double from, double to, int milliseconds, TweenCallback callback) {
    scaleOverFunction = std::move(callback);
    setOrigitalValue(from, to, milliseconds);
}

void ScaleCenterController::writeScale(double value) {
    display::Node* node = targetNode();
    if (!node) return;
    double sx = value;
    // With absY set, -0.5 is written as x -0.5 and y 0.5.
    double sy = absY ? std::fabs(value) : value;
    if (dynamicScale) {
        sx /= APP_RES_SCALE_RATE;
        sy /= APP_RES_SCALE_RATE;
    }
    node->setScaleX(sx);
    node->setScaleY(sy);
}

void ScaleCenterController::backTo() {
    AverageController::backTo();
    writeScale(curValue);
}

void ScaleCenterController::animationing() {
    AverageController::animationing();
    writeScale(curValue);
}

void ScaleCenterController::end() {
    AverageController::end();
    // The exact end scale goes out before the callback, which may restart or dispose this tween.
    writeScale(endValue);
    callBack(scaleOverFunction);
}

void ScaleCenterController::onDispose() {
    scaleOverFunction = nullptr;
    writeScale(endValue);  // the target is left at the end scale
    absY = false;
    dynamicScale = false;
    // Set directly, since backTo would put the start scale on the target.
    curValue = origitalValue;  // not written
    aniState = ANI_NO;
    BaseController::onDispose();
}
