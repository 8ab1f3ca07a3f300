#pragma once
// Small display parts built from scene-graph nodes, and the shared text maker in the built-in formats.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "display/container.h"
#include "display/text_field.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_text_field.h"

namespace board_parts {

// Acts when a touch ends on the node, and stops the touch there.
void onTap(display::Node& node, std::function<void()> action);

// A text field in one of the built-in formats that grows to fit its text.
Ref<display::TextField> formatText(std::string_view formatKey, const std::string& text = "");
// A framed button face of the given size with a centred label.
Ref<display::Container> button(const std::string& label, std::string_view formatKey, double width, double height);
// The shared panel background of w x h at (x, y) on the parent; a touchable one keeps taps from what lies under it.
Ref<GBitmap> panelBackground(display::Container& parent, double x, double y, double w, double h, bool touchable);
// Fills layers with count new containers stacked in the container, back to front; the front one lets taps through.
void stackLayers(display::Container& container, std::vector<Ref<display::Container>>& layers, int count);
// A filled rectangle with a border.
Ref<display::Container> frame(double width, double height, uint32_t fill, uint32_t border);
// A text field of the shared text maker in a built-in format, grown to fit its text; wrapped, it keeps the width.
Ref<GTextField> sharedText(std::string_view formatKey, const std::string& text = "", int wrapWidth = 0,
                           bool html = false);

}  // namespace board_parts
