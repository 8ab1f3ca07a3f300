/*
 * Puts one line of text on scene layer 3 and keeps it in field_; while that line exists, further
 * show calls return without changing it, until a hide disposes it.
 */
#include "game/items/tool_tip.h"

#include "framework/config/app_config.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/scene.h"

ToolTip& ToolTip::getInstance() {
    static ToolTip instance;
    return instance;
}

void ToolTip::setDisplay(bool show, const std::string& text, double x, double y) {
    if (!show) {
        dispose();
        return;
    }
    display::Container* layer = Scene::getInstance().layer[3].get();
    if (field_ || !layer) return;
    field_ = kit::textAt(*layer, "F1", text.empty() ? "什么都没有" : text, 0, 0);
    // -1 stands for no coordinate given: x then centres the measured text, and y takes half the
    // height.
    field_->setX(x != -1 ? x : AppConfig::AppHALFW - field_->width() / 2);
    field_->setY(y != -1 ? y : AppConfig::AppHALFH);
}

void ToolTip::dispose() {
    if (!field_) return;
    Ref<GTextField> field = std::move(field_);
    field->dispose();
}
