#include "framework/screens/shock_screen.h"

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
        if (root) root->setPosition(homeX_ + OFFSETS[step].first, homeY_ + OFFSETS[step].second);
        ++step;
        return;
    }
    if (root) root->setPosition(homeX_, homeY_);
    step = 0;
    isActive = false;
}
