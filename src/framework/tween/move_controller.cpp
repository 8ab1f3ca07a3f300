/*
 * Carries a node to a destination in equal steps, then either lands or first plays a table of x
 * offsets; the derived form changes the scale along the way and has no such path. The step count
 * is fixed when the move is added, and moveState picks the branch each update takes. Finishing
 * disposes the controller, so it must be set up again for the next move.
 */
#include "framework/tween/move_controller.h"

#include <array>

namespace {
// The overshoot to the left and the settling back, as offsets from the destination.
constexpr std::array<double, 11> BOUNCE_PATH = {-14, -28, -42, -31.7, -21.4, -11, -7.4, -3.7, 0, 0, 0};
}  // namespace

void MoveController::addMoveController(const Ref<display::Node>& node, double toX, double toY, int milliseconds,
                                       TweenCallback callback) {
    // Adding the node that is already the target is ignored: the running move keeps its
    // destination and its callback.
    if (node && target.get() == node.get()) return;
    target = Handle<display::Node>(node);
    overFunction = std::move(callback);
    // The start is cut to whole units, but the steps are added to the node's real place. From 10.7
    // to 110 in 4 steps of 25 it reaches 110.7, and the arrival corrects it to 110.
    origitalx = node ? static_cast<int>(node->x()) : 0;
    origitaly = node ? static_cast<int>(node->y()) : 0;
    tox = static_cast<int>(toX);
    toy = static_cast<int>(toY);
    timeLast = milliseconds;
    // 300 ms makes 12 steps after a 25 ms frame and 6 after a 50 ms one.
    counts = static_cast<int>(milliseconds / TweenClock::passTime());
    speedx = counts > 0 ? (tox - origitalx) / static_cast<double>(counts) : 0;
    speedy = counts > 0 ? (toy - origitaly) / static_cast<double>(counts) : 0;
    // With no steps the arrival frame's single step takes the alpha straight to its end.
    if (isAlpha) alphaStep = counts > 0 ? (talpha - falpha) / counts : (talpha - falpha);
    aniState = ANI_START;
    moveState = 1;
}

void MoveController::finishThenCallBack() {
    // Taken out first, because disposing clears the member.
    TweenCallback callback = std::move(overFunction);
    keepUntilFrameEnd(weak_from_this().lock());
    dispose();
    if (callback) callback();
}

void MoveController::update() {
    display::Node* node = targetNode();
    if (!node) {
        // When the node is gone the move is dropped without its callback.
        if (moveState != 0) dispose();
        return;
    }
    if (moveState == 1) {
        if (counts > 0) {
            node->setPosition(node->x() + speedx, node->y() + speedy);
            if (isAlpha) node->setAlpha(node->alpha() + alphaStep);
            --counts;
            return;
        }
        if (isAlpha) node->setAlpha(node->alpha() + alphaStep);
        if (!isBuff) {
            moveState = 0;
            node->setPosition(tox, toy);
            end();
            finishThenCallBack();
            return;
        }
        moveState = 2;
        fIndex = 0;
        // The first offset is written here, so the path goes on from index 1. For a destination x
        // of 200 the node shows 186, 172, 158 and then works its way back to 200.
        node->setPosition(tox + BOUNCE_PATH[0], toy);
        fIndex = 1;
        return;
    }
    if (moveState == 2) {
        if (fIndex < static_cast<int>(BOUNCE_PATH.size())) {
            node->setPosition(tox + BOUNCE_PATH[fIndex], toy);
            ++fIndex;
            return;
        }
        moveState = 0;
        node->setPosition(tox, toy);
        end();
        finishThenCallBack();
    }
}

void MoveController::onDispose() {
    moveState = 0;
    origitalx = origitaly = tox = toy = 0;
    speedx = speedy = 0;
    fIndex = 0;
    // Back to the default, so a move that should land plainly has to clear isBuff each time before
    // it runs.
    isBuff = true;
    overFunction = nullptr;
    falpha = 0;
    talpha = 1;
    alphaStep = 0;
    BaseController::onDispose();
}

void MoveScaleController::addMoveChangeController(const Ref<display::Node>& node, double toX, double toY,
                                                  int milliseconds, double endX, double endY, TweenCallback callback) {
    // The same test as in the base call, needed here too: that call would return early and the
    // scale steps below would be recomputed in the middle of a move.
    if (node && target.get() == node.get()) return;
    bool keepAlpha = isAlpha;
    isAlpha = false;  // no fade here
    addMoveController(node, toX, toY, milliseconds, std::move(callback));
    isAlpha = keepAlpha;
    startScaleX = node ? node->scaleX() : 1;
    startScaleY = node ? node->scaleY() : 1;
    endScaleX = endX;
    endScaleY = endY;
    // Start minus end, which is why update subtracts it: 1 to 0.5 in 10 steps gives 0.05.
    scaleStepX = counts > 0 ? (startScaleX - endScaleX) / counts : 0;
    scaleStepY = counts > 0 ? (startScaleY - endScaleY) / counts : 0;
}

void MoveScaleController::update() {
    display::Node* node = targetNode();
    if (!node) {
        if (moveState != 0) dispose();
        return;
    }
    if (moveState != 1) return;
    if (counts > 0) {
        node->setPosition(node->x() + speedx, node->y() + speedy);
        node->setScaleX(node->scaleX() - scaleStepX);
        node->setScaleY(node->scaleY() - scaleStepY);
        --counts;
        return;
    }
    moveState = 0;
    node->setPosition(tox, toy);
    node->setScaleX(endScaleX);
    node->setScaleY(endScaleY);
    end();
    // Unlike a plain move, this one calls back before it goes back to the pool.
    TweenCallback callback = std::move(overFunction);
    keepUntilFrameEnd(weak_from_this().lock());
    if (callback) callback();
    dispose();
}

void MoveScaleController::onDispose() {
    startScaleX = startScaleY = endScaleX = endScaleY = 1;
    scaleStepX = scaleStepY = 0;
    MoveController::onDispose();
}
