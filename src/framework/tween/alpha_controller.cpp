/*
 * Moves a node's scale, alpha or position along a sine wave. An add method sets the speed and the
 * centre, attaches the node and starts; update then writes the value for the current angle and
 * advances it. MoveXOrYController shares the angle and radius but has its own update, with alongX
 * choosing the axis.
 */
#include "framework/tween/alpha_controller.h"

#include <cmath>

namespace {
constexpr int SCALE_PULSE = 1;
constexpr int ALPHA_PULSE = 2;
constexpr int FLOAT = 4;
}  // namespace

void AlphaController::begin(const Ref<display::Node>& node, double s, int mode) {
    speed = s;
    addController(node);
    start();
    state = mode;
}

void AlphaController::addScaleController(const Ref<display::Node>& node, double s) {
    begin(node, s, SCALE_PULSE);
}
void AlphaController::addAlphaController(const Ref<display::Node>& node, double s) {
    begin(node, s, ALPHA_PULSE);
}
void AlphaController::addFloatYController(const Ref<display::Node>& node, int y, double s) {
    baseY = y;
    begin(node, s, FLOAT);
}

void AlphaController::update() {
    if (aniState != ANI_START) return;
    display::Node* node = targetNode();
    if (!node) return;
    switch (state) {
        case SCALE_PULSE:
            // With the centre of 1 and range of 0.1 that onDispose sets, the scale swings between
            // 0.9 and 1.1.
            node->setScaleX(centreScale + std::sin(angle) * range);
            node->setScaleY(centreScale + std::sin(angle) * range);
            break;
        case ALPHA_PULSE:
            // Swings between 0.3 and 0.7, so the node never vanishes or becomes fully opaque.
            node->setAlpha(0.5 + std::sin(angle) * 0.2);
            break;
        case FLOAT:
            node->setY(baseY + std::sin(angle) * radius);
            break;
        default:
            break;
    }
    // Scaled by the tween clock, so the pulse follows its time scale.
    angle += speed * TweenClock::passTimeScale();
}

void AlphaController::onDispose() {
    angle = 0;
    speed = 0;
    state = 0;
    centreScale = 1;
    range = 0.1;
    baseY = 0;
    end();
    BaseController::onDispose();
}

void MoveXOrYController::addMoveXController(const Ref<display::Node>& node, int x, double s) {
    speed = s;
    swayBaseX = x;
    alongX = true;
    addController(node);
    start();
}

void MoveXOrYController::addMoveYController(const Ref<display::Node>& node, int y, double s) {
    speed = s;
    swayBaseY = y;
    alongX = false;
    addController(node);
    start();
}

void MoveXOrYController::update() {
    if (aniState != ANI_START) return;
    display::Node* node = targetNode();
    if (!node) return;
    // Only one coordinate is written; the other stays free for other code to move.
    if (alongX) {
        node->setX(swayBaseX + std::sin(angle) * radius);
    } else {
        node->setY(swayBaseY + std::sin(angle) * radius);
    }
    angle += speed;  // once per frame, whatever its duration
}

void MoveXOrYController::onDispose() {
    speed = 0;
    state = 0;
    swayBaseX = swayBaseY = 0;
    alongX = true;
    end();
    // The shared angle is reset there, so the next sway starts at its centre.
    AlphaController::onDispose();
}
