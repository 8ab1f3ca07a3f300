/*
 * Slides a node between its start place and that place plus the travel, fading on the way. Showing
 * and hiding only choose a goal and a state; each update then covers part of the remaining
 * distance and snaps once both axes are within one unit.
 */
#include "framework/tween/move_and_back_controller.h"

#include <cmath>

#include "framework/tween/base_controller.h"

namespace {
constexpr double EASE = 0.4;
}

void MoveAndBackController::addController(const Ref<display::Node>& node, int tx, int ty, int sx, int sy, int bx,
                                          int by) {
    target = Handle<display::Node>(node);
    travelX = tx;
    travelY = ty;
    startX = sx == KEEP_PLACE && node ? static_cast<int>(node->x()) : sx;
    startY = sy == KEEP_PLACE && node ? static_cast<int>(node->y()) : sy;
    boxX = bx;
    boxY = by;
    if (node) {
        node->setPosition(startX, startY);
        node->setAlpha(0);
    }
}

void MoveAndBackController::show() {
    state = 1;
    // Goals are built from the start place, not the present one, so a slide can be reversed midway
    // without drifting.
    goalX = startX + travelX;
    goalY = startY + travelY;
}

void MoveAndBackController::hide() {
    state = 2;
    goalX = startX;
    goalY = startY;
}

void MoveAndBackController::update() {
    display::Node* node = target.get();
    if (!node || state == 0 || state == 3) return;
    // The factor is capped at 1: on long frames an uncapped factor overshoots further at every step.
    double factor = EASE * TweenClock::passTimeScale();
    if (factor > 1) factor = 1;
    if (state == 1) node->setVisible(true);
    // A 25 ms frame gives factor 0.4: 100 units become 60, then 36, and the tenth step is the
    // first within 1.
    node->setX(node->x() + (goalX - node->x()) * factor);
    node->setY(node->y() + (goalY - node->y()) * factor);
    // Only upper bounds are tested. Outside the box a hiding node vanishes at once, and a showing
    // one waits with its fade.
    bool inBox = node->x() <= boxX && node->y() <= boxY;
    bool arrived = std::fabs(goalX - node->x()) <= 1 && std::fabs(goalY - node->y()) <= 1;
    if (state == 2) {
        if (inBox) {
            node->setAlpha(node->alpha() + (0 - node->alpha()) / 10);
        } else {
            node->setAlpha(0);
            node->setVisible(false);
        }
        if (arrived) {
            node->setPosition(startX, startY);
            node->setAlpha(0);
            node->setVisible(false);
            state = 0;
        }
    } else {
        if (inBox) node->setAlpha(node->alpha() + (1 - node->alpha()) / 10);
        if (arrived) {
            node->setAlpha(1);
            node->setPosition(goalX, goalY);
            state = 3;
        }
    }
}

void MoveAndBackController::onDispose() {
    state = 0;
    if (display::Node* node = target.get()) {
        // The node is put back hidden before the handle to it is dropped.
        node->setPosition(startX, startY);
        node->setAlpha(0);
        node->setVisible(false);
    }
    target.reset();
    boxX = boxY = 1000;
    active = true;
}
