/*
 * Builds small display nodes with no state kept between calls. The panel and layer makers attach
 * their results to the given container themselves, while the text, frame and button makers return
 * nodes that the caller must place and add. A button is a frame with a formatted text on top, so a
 * change to either shows in it.
 */
#include "framework/screens/board_parts.h"

#include "display/image.h"
#include "framework/config/format_config.h"
#include "framework/widgets/util.h"

namespace board_parts {

void onTap(display::Node& node, std::function<void()> action) {
    // The listener owns the action, so whatever the action captures must stay valid for as long as
    // the node can be touched.
    node.addTouchListener([action = std::move(action)](display::TouchEvent& touch) {
        if (touch.phase != display::TouchPhase::Ended) return;
        touch.stopPropagation();
        action();
    });
}

Ref<GBitmap> panelBackground(display::Container& parent, double x, double y, double w, double h, bool touchable) {
    // Fractions of the size are cut off, so a width of 100.9 asks for a 100 wide texture.
    Ref<GBitmap> panel = GBitmap::getGBitmap(Util::getGPanlBG(static_cast<int>(w), static_cast<int>(h)));
    panel->setTouchable(touchable);
    panel->setPosition(x, y);
    parent.addChild(panel);
    return panel;
}

void stackLayers(display::Container& container, std::vector<Ref<display::Container>>& layers, int count) {
    layers.clear();
    for (int i = 0; i < count; ++i) {
        layers.push_back(makeRef<display::Container>());
        container.addChild(layers.back());
    }
    // A count of zero or less leaves the list empty, and back() must not be called then; with a
    // count of 1 the only layer takes no touches.
    if (!layers.empty()) layers.back()->setTouchable(false);
}

Ref<display::TextField> formatText(std::string_view formatKey, const std::string& text) {
    auto field = makeRef<display::TextField>(0, 0);
    display::TextFormat format;
    // An unknown key leaves the default format in place.
    if (const TextFormat* style = FormatConfig::table().get(formatKey)) {
        format.font = style->font;
        format.size = style->size;
        format.color = style->color;
        if (style->leading) format.leading = *style->leading;
    }
    field->setBaseFormat(format);
    field->setAutoSize(display::AutoSize::Both);
    field->setText(text);
    field->setTouchable(false);
    return field;
}

Ref<display::Container> frame(double width, double height, uint32_t fill, uint32_t border) {
    constexpr double kBorder = 3;
    auto box = makeRef<display::Container>();
    // The border is a full-size quad showing round the fill: 100 x 40 gets a 94 x 34 fill at (3,
    // 3).
    box->addChild(makeRef<display::Quad>(width, height, border));
    auto inner = makeRef<display::Quad>(width - 2 * kBorder, height - 2 * kBorder, fill);
    inner->setPosition(kBorder, kBorder);
    box->addChild(inner);
    return box;
}

Ref<display::Container> button(const std::string& label, std::string_view formatKey, double width, double height) {
    constexpr uint32_t kFace = 0xF2B233, kEdge = 0x8A5A12;
    Ref<display::Container> face = frame(width, height, kFace, kEdge);
    Ref<display::TextField> text = formatText(formatKey, label);
    // A label wider than the face overhangs both sides equally: 120 on 100 starts at -10.
    text->setPosition((width - text->width()) / 2, (height - text->height()) / 2);
    face->addChild(text);
    face->setTouchGroup(true);
    return face;
}

Ref<GTextField> sharedText(std::string_view formatKey, const std::string& text, int wrapWidth, bool html) {
    Ref<GTextField> field =
        Util::getGTextField(0, 0, wrapWidth > 0 ? wrapWidth : 100, 20, FormatConfig::table().get(formatKey));
    if (wrapWidth > 0) {
        // The maker grew the empty field to nothing: the wrapped width is set again once wrapping keeps it.
        field->setWordWrap(true);
        field->setFieldSize(wrapWidth, field->fieldHeight());
    }
    if (html) {
        field->setHtmlText(text);
    } else {
        field->setText(text);
    }
    return field;
}

}  // namespace board_parts
