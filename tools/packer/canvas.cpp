/*
 * Draws shapes and text on an in-memory Cairo surface and hands the result out as PNG bytes or as
 * straight RGBA pixels. Text goes through fontLayout, whose Pango layout is either measured or
 * drawn and is released before the function that asked for it returns or throws. The shape helpers
 * only leave a path or a source in the cairo_t for the caller's next fill or stroke, while the
 * text functions restore the transform they change.
 */
#include "packer/canvas.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace pack {
namespace {

// Labels use the Chinese font alone: with the emoji font in the list, digits and blanks take its wide metrics.
constexpr const char* TEXT_FAMILY = "WenQuanYi Micro Hei";
constexpr const char* GLYPH_FAMILY = "Noto Color Emoji";

// Font caches live until exit; hand them back then, so that leak checks see only our own memory.
void releaseFontCaches() {
    // The order matters: the default font map holds Cairo fonts and fontconfig patterns, so it
    // goes first, then Cairo's own caches, and fontconfig shuts down once they have let go of its
    // data.
    pango_cairo_font_map_set_default(nullptr);
    cairo_debug_reset_static_data();
    FcFini();
}

}  // namespace

PangoLayout* fontLayout(cairo_t* cr, const char* family, const std::string& text, double size, bool bold) {
    // A static local is initialised once, so the exit handler is registered on the first layout
    // and not again.
    static const bool registered = std::atexit(releaseFontCaches) == 0;
    (void)registered;
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string(family);
    // An absolute size is in pixels times PANGO_SCALE (1024), so it doesn't depend on the font
    // map's resolution as a size in points would.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, font);
    // The layout keeps its own copy of the description, so this one can go.
    pango_font_description_free(font);
    pango_layout_set_text(layout, text.c_str(), int(text.size()));
    return layout;
}

namespace {

PangoLayout* makeLayout(cairo_t* cr, const std::string& text, double size, bool bold, bool glyph = false) {
    return fontLayout(cr, glyph ? GLYPH_FAMILY : TEXT_FAMILY, text, size, bold);
}

// Cairo calls this repeatedly while it encodes, with a piece of the file each time; closure is the
// Bytes that png() passes in.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<Bytes*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Colour hexColour(uint32_t rgb, double alpha) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

Canvas::Canvas(int width, int height) : w(width), h(height) {
    picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    context = cairo_create(picture);
    // Cairo reports failure by a surface in an error state, not by null, so the status has to be
    // asked for.
    if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot make a picture");
}

Canvas::~Canvas() {
    cairo_destroy(context);
    cairo_surface_destroy(picture);
}

Bytes Canvas::png() const {
    cairo_surface_flush(picture);
    Bytes out;
    if (cairo_surface_write_to_png_stream(picture, appendBytes, &out) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot encode a PNG");
    return out;
}

platform::Bitmap Canvas::bitmap() const {
    // Finishes pending drawing before the pixels are read directly.
    cairo_surface_flush(picture);
    platform::Bitmap out;
    out.width = w, out.height = h;
    out.pixels.resize(size_t(w) * h);
    const unsigned char* data = cairo_image_surface_get_data(picture);
    // Rows lie stride bytes apart, which Cairo chooses, so the offset is in bytes and not in
    // pixels.
    const int stride = cairo_image_surface_get_stride(picture);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];  // premultiplied ARGB in a native word
            const uint32_t a = p >> 24;
            // Undoes the premultiplying, rounding to nearest: alpha 128 with a stored 64 gives (64
            // * 255 + 64) / 128 = 128. Alpha 0 holds no colour and would divide by zero, so it
            // gives 0.
            auto straight = [a](uint32_t c) { return uint8_t(a ? std::min<uint32_t>(255, (c * 255 + a / 2) / a) : 0); };
            out.pixels[size_t(y) * w + x] =
                platform::rgba(straight(p >> 16 & 0xFF), straight(p >> 8 & 0xFF), straight(p & 0xFF), uint8_t(a));
        }
    }
    return out;
}

void Canvas::paste(const Canvas& from, int x, int y) {
    cairo_save(context);
    // SOURCE replaces the target's pixels, alpha included, so transparent parts of the pasted
    // canvas clear what lay there. The restore below brings back the former operator.
    cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(context, from.surface(), x, y);
    cairo_rectangle(context, x, y, from.width(), from.height());
    cairo_fill(context);
    cairo_restore(context);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // A larger radius would make the corners overlap: a 40 by 20 box asked for 30 gets 10, which
    // gives it half-circle ends.
    radius = std::min({radius, w / 2, h / 2});
    // Without a new sub-path, Cairo would draw a line from the current point to the first arc. The
    // straight sides come from Cairo joining each arc to the next.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void setColour(cairo_t* cr, const Colour& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void verticalGradient(cairo_t* cr, double y0, double y1, const Colour& top, const Colour& bottom) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(pattern, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(pattern, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, pattern);
    // The context holds its own reference, so the gradient lives on as the source until another is
    // set.
    cairo_pattern_destroy(pattern);
}

namespace {

void measure(const std::string& text, double size, bool bold, PangoRectangle& ink, PangoRectangle& logical) {
    // One pixel is enough, since the context only supplies font settings and the extents aren't
    // clipped to the surface.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    PangoLayout* layout = makeLayout(cr, text, size, bold);
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
}

}  // namespace

void measureText(const std::string& text, double size, bool bold, double& width, double& height) {
    PangoRectangle ink, logical;
    measure(text, size, bold, ink, logical);
    width = logical.width, height = logical.height;
}

void measureInk(const std::string& text, double size, bool bold, double& width, double& height) {
    PangoRectangle ink, logical;
    measure(text, size, bold, ink, logical);
    width = ink.width, height = ink.height;
}

void drawLabel(cairo_t* cr, const std::string& text, double x, double y, double w, double h, TextStyle style) {
    if (text.empty()) return;
    // Each size needs a new layout, as extents change with it. A size of 18.5 is tried down to
    // 8.5; a size that starts below 8 is never tried and goes straight to the throw.
    for (double size = style.size; size >= 8; size -= 1) {
        PangoLayout* layout = makeLayout(cr, text, size, style.bold);
        PangoRectangle ink, logical;
        pango_layout_get_pixel_extents(layout, &ink, &logical);
        // Pango would draw a placeholder box for a missing character, so this stops the drawing
        // before the fit is even tested.
        if (pango_layout_get_unknown_glyphs_count(layout) > 0) {
            g_object_unref(layout);
            throw std::runtime_error("the font has no glyph for a character of \"" + text + "\"");
        }
        const double pad = style.outline;
        // A widened glyph fills its box by its ink, not by its advance, which holds its side bearings.
        const double widen = style.widen;
        const PangoRectangle& across = widen != 1 ? ink : logical;
        // The outline takes room on both sides: an advance of 60 with an outline of 3 needs 66 of
        // the box's width.
        if (across.width * widen + 2 * pad <= w && ink.height + 2 * pad <= h) {
            // Centre the ink vertically (logical boxes carry the font's descent) and the advance horizontally.
            const double tx = x + (w - across.width * widen) / 2 - across.x * widen;
            // The layout is placed by its top, so the gap above the ink is taken off: ink 14 high
            // starting 5 down, in a box of 30 at y 0, gives 8 - 5 = 3 and covers 8 to 22.
            const double ty = y + (h - ink.height) / 2 - ink.y;
            cairo_save(cr);
            cairo_translate(cr, std::round(tx), std::round(ty));
            cairo_scale(cr, widen, 1);
            cairo_move_to(cr, 0, 0);
            if (style.outline > 0) {
                pango_cairo_layout_path(cr, layout);
                setColour(cr, style.outlineColour);
                // A stroke is centred on the glyph's edge, so half of it falls inside. Twice the
                // width leaves the full outline outside, and the text drawn afterwards covers the
                // inner half.
                cairo_set_line_width(cr, style.outline * 2);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                cairo_stroke(cr);
                // The stroke used up the path and its current point, which the text needs as its
                // origin.
                cairo_move_to(cr, 0, 0);
            }
            setColour(cr, style.colour);
            pango_cairo_show_layout(cr, layout);
            cairo_restore(cr);
            g_object_unref(layout);
            return;
        }
        g_object_unref(layout);
    }
    throw std::runtime_error("the label \"" + text + "\" does not fit its picture");
}

void drawGlyph(cairo_t* cr, const std::string& glyph, double x, double y, double w, double h) {
    PangoLayout* layout = makeLayout(cr, glyph, 100, false, true);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    // Also keeps the divisions below from dividing by zero.
    if (ink.width <= 0 || ink.height <= 0 || pango_layout_get_unknown_glyphs_count(layout) > 0) {
        g_object_unref(layout);
        throw std::runtime_error("the glyph \"" + glyph + "\" draws nothing");
    }
    // The smaller ratio keeps the proportions: ink of 120 by 100 in a 60 by 60 box scales by 0.5
    // to 60 by 50, with 5 left above and below.
    const double scale = std::min(w / ink.width, h / ink.height);
    cairo_save(cr);
    cairo_translate(cr, x + (w - ink.width * scale) / 2, y + (h - ink.height * scale) / 2);
    cairo_scale(cr, scale, scale);
    // Runs after the scaling, so the offset is in the layout's own 100 px measure and puts the
    // ink's corner at the origin.
    cairo_move_to(cr, -ink.x, -ink.y);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
    g_object_unref(layout);
}

}  // namespace pack
