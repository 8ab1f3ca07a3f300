/*
 * Colours the images at any depth below a container target and keeps a handle to each, so removal
 * works from that list and not from the figure's present children.
 */
#include "framework/tween/color_controller.h"

#include "display/container.h"

namespace {
void tintFigure(display::Container& figure, uint32_t rgb, std::vector<Handle<display::Quad>>& out) {
    for (int i = 0; i < figure.numChildren(); ++i) {
        display::Node* child = figure.childAt(i);
        if (auto* image = dynamic_cast<display::Image*>(child)) {
            image->setColor(rgb);
            out.emplace_back(static_cast<display::Quad*>(image));
        } else if (auto* container = dynamic_cast<display::Container*>(child)) {
            tintFigure(*container, rgb, out);
        }
    }
}
}  // namespace

// A second tint without a removal lists the same images again; the later colour shows.
void ColorController::tint(int effect, uint32_t rgb) {
    states = effect;
    if (auto* figure = dynamic_cast<display::Container*>(targetNode())) tintFigure(*figure, rgb, tinted);
}

void ColorController::removePoisonBuff() {
    if (targetNode()) {
        for (const Handle<display::Quad>& h : tinted)
            if (display::Quad* image = h.get()) image->setColor(0xFFFFFF);
    }
    tinted.clear();
}

void ColorController::onDispose() {
    // Must run before the base drops the target, because removal recolours only while there is
    // one.
    removePoisonBuff();
    states = 0;
    BaseController::onDispose();
}
