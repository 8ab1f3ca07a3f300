/*
 * Shakes the root by placing it at one offset from its rest position per update, until the table
 * is used up and the root goes home.
 */
#include "framework/screens/shock_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/config/app_config.h"

display::Point ShockScreen::reach() {
    int x = 0, y = 0;
    for (const auto& [dx, dy] : OFFSETS) {
        x = std::max(x, std::abs(dx));
        y = std::max(y, std::abs(dy));
    }
    // Offsets are screen pixels, so at scale 2 the largest, 12 and 10, become 6 and 5 design
    // points.
    const double scale = AppConfig::AppScaleRate > 0 ? AppConfig::AppScaleRate : 1;
    return {std::ceil(x / scale), std::ceil(y / scale)};
}

ShockScreen& ShockScreen::getInstance() {
    static ShockScreen instance;
    return instance;
}

void ShockScreen::setRoot(Handle<display::Node> node, int homeX, int homeY) {
    root_ = std::move(node);
    homeX_ = homeX;
    homeY_ = homeY;
}

void ShockScreen::update() {
    if (!isActive) return;
    display::Node* root = root_.get();
    if (step < static_cast<int>(OFFSETS.size())) {
        // Counted from home, not from the current place, so a shock() during a shake adds no
        // drift.
        if (root) root->setPosition(homeX_ + OFFSETS[step].first, homeY_ + OFFSETS[step].second);
        ++step;
        return;
    }
    if (root) root->setPosition(homeX_, homeY_);
    step = 0;
    isActive = false;
}
