#include "framework/screens/shock_screen.h"

#include "framework/screens/engine.h"

ShockScreen& ShockScreen::getInstance() {
    static ShockScreen instance;
    return instance;
}

void ShockScreen::update() {
    if (!isActive) return;
    Engine& engine = Engine::getInstance();
    display::Container* root = engine.root().get();
    const ScreenLayout& l = engine.layout();
    if (step < static_cast<int>(OFFSETS.size())) {
        if (root) root->setPosition(l.AppPosX + OFFSETS[step].first, l.AppPosY + OFFSETS[step].second);
        ++step;
        return;
    }
    if (root) root->setPosition(l.AppPosX, l.AppPosY);
    step = 0;
    isActive = false;
}
