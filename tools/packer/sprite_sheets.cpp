#include "packer/sprite_sheets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "framework/resources/max_rects_bin_pack.h"
#include "packer/canvas.h"
#include "packer/fight_sheets.h"
#include "packer/styles.h"

namespace pack {
namespace {

// A four-pointed star of light with a soft glow about it; `lit` (0 to 1) sizes and brightens it.
void drawSparkle(cairo_t* cr, double cx, double cy, double arm, double lit) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, arm * 0.7);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.92, 0.6, 0.55 * lit);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.8, 0.3, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, cx, cy, arm * 0.7, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    const double waist = arm * 0.16;
    cairo_move_to(cr, cx, cy - arm);
    cairo_curve_to(cr, cx + waist * 0.3, cy - waist, cx + waist, cy - waist * 0.3, cx + arm, cy);
    cairo_curve_to(cr, cx + waist, cy + waist * 0.3, cx + waist * 0.3, cy + waist, cx, cy + arm);
    cairo_curve_to(cr, cx - waist * 0.3, cy + waist, cx - waist, cy + waist * 0.3, cx - arm, cy);
    cairo_curve_to(cr, cx - waist, cy - waist * 0.3, cx - waist * 0.3, cy - waist, cx, cy - arm);
    cairo_close_path(cr);
    cairo_pattern_t* star = cairo_pattern_create_radial(cx, cy, 0, cx, cy, arm);
    cairo_pattern_add_color_stop_rgba(star, 0, 1, 1, 0.95, lit);
    cairo_pattern_add_color_stop_rgba(star, 1, 1, 0.85, 0.4, 0.6 * lit);
    cairo_set_source(cr, star);
    cairo_fill(cr);
    cairo_pattern_destroy(star);
}

// Glints that light up in turn at the rim of the button the clip stands over, so that the button catches the eye
// while its picture and label stay as they are: nothing is drawn over the middle of the box, nor at its top right
// corner, where a button's red dot sits.
void drawGlints(cairo_t* cr, double phase, double w, double h) {
    // Each sparkle stays whole inside the box (a spot lies at least an arm from every edge), so that a clip the
    // size of its button draws nothing past the button's rim; the side ones keep clear of the middle half.
    constexpr std::array<std::array<double, 2>, 3> spots = {{{0.17, 0.17}, {0.88, 0.46}, {0.13, 0.66}}};
    const double arm = 0.11 * std::min(w, h);
    for (size_t i = 0; i < spots.size(); ++i) {
        const double t = std::fmod(1.0 + phase - double(i) / spots.size(), 1.0);
        constexpr double LIFE = 0.55;  // of the loop: a glint is out for the rest
        if (t >= LIFE) continue;
        const double lit = std::sin(M_PI * t / LIFE);
        drawSparkle(cr, spots[i][0] * w, spots[i][1] * h, arm * (0.45 + 0.55 * lit), lit);
    }
}

void drawFrame(Canvas& c, const SheetSpec& entry, int k) {
    cairo_t* cr = c.cr();
    const double phase = double(k) / entry.images;
    if (isFightSheetStyle(entry.style)) {
        drawFightFrame(cr, entry.style, phase, c.width(), c.height(), entry.originX, entry.originY);
    } else if (entry.style == "spinner") {
        const double labelH = entry.label.empty() ? 0 : 30;
        const double cx = c.width() / 2.0, cy = (c.height() - labelH) / 2.0;
        const double radius = std::min(c.width(), int(c.height() - labelH)) * 0.3;
        for (int dot = 0; dot < 12; ++dot) {
            const double angle = 2 * M_PI * dot / 12 - M_PI / 2;
            const double lit = std::fmod(1.0 + phase - dot / 12.0, 1.0);  // the lit dot runs clockwise
            const Colour amber = look::AMBER_TOP;
            cairo_arc(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle), 4 + 3 * (1 - lit), 0, 2 * M_PI);
            cairo_set_source_rgba(cr, amber.r, amber.g, amber.b, 0.25 + 0.75 * (1 - lit));
            cairo_fill(cr);
        }
        if (!entry.label.empty()) {
            TextStyle style;
            style.size = 20, style.colour = look::TEXT, style.outline = 1.5;
            drawLabel(cr, entry.label, 0, c.height() - labelH, c.width(), labelH, style);
        }
    } else if (entry.style == "flame") {  // a fire that flickers above its origin, the base of the flames
        const double cx = entry.originX, base = entry.originY;
        const double height = std::min(base - 2, 2.2 * std::min(cx, c.width() - cx));
        for (int tongue = 0; tongue < 3; ++tongue) {
            const double sway = std::sin(2 * M_PI * (phase + tongue / 3.0)) * cx * 0.15;
            const double h =
                height * (tongue == 1 ? 1.0 : 0.7) * (0.85 + 0.15 * std::cos(2 * M_PI * (phase * 2 + tongue)));
            const double w = cx * (tongue == 1 ? 0.55 : 0.4);
            const double x = cx + (tongue - 1) * cx * 0.35;
            cairo_move_to(cr, x - w, base);
            cairo_curve_to(cr, x - w, base - h * 0.5, x + sway, base - h * 0.7, x + sway, base - h);
            cairo_curve_to(cr, x + sway, base - h * 0.7, x + w, base - h * 0.5, x + w, base);
            cairo_close_path(cr);
            cairo_pattern_t* fill = cairo_pattern_create_linear(0, base, 0, base - h);
            cairo_pattern_add_color_stop_rgba(fill, 0, 1, 0.35, 0.05, 0.95);
            cairo_pattern_add_color_stop_rgba(fill, 0.6, 1, 0.7, 0.15, 0.85);
            cairo_pattern_add_color_stop_rgba(fill, 1, 1, 0.95, 0.6, 0.2);
            cairo_set_source(cr, fill);
            cairo_fill(cr);
            cairo_pattern_destroy(fill);
        }
    } else if (entry.style == "streak") {  // a shooting star that crosses the box and leaves it at the far corner
        const double w = c.width(), h = c.height();
        // It comes out of the box's middle, so that its tail never reaches the buttons at the screen's top left;
        // each frame is taken in the middle of its time, so that none is blank.
        const double at = phase + 0.5 / entry.images;
        const double t = 0.55 + at * 0.7;
        const double hx = w * t, hy = h * (0.15 + 0.6 * t);
        const double fade = std::sin(M_PI * std::clamp(at, 0.0, 1.0));
        cairo_pattern_t* tail = cairo_pattern_create_linear(hx - w * 0.35, hy - h * 0.21, hx, hy);
        cairo_pattern_add_color_stop_rgba(tail, 0, 1, 0.9, 0.6, 0);
        cairo_pattern_add_color_stop_rgba(tail, 1, 1, 0.95, 0.8, 0.8 * fade);
        cairo_set_source(cr, tail);
        cairo_set_line_width(cr, 2.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, hx - w * 0.35, hy - h * 0.21);
        cairo_line_to(cr, hx, hy);
        cairo_stroke(cr);
        cairo_pattern_destroy(tail);
        cairo_arc(cr, hx, hy, 3, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 0.9, fade);
        cairo_fill(cr);
    } else if (entry.style == "glint") {
        drawGlints(cr, phase, c.width(), c.height());
    } else {  // burst: a ring that grows and fades
        const double cx = entry.originX, cy = entry.originY;
        const double maxRadius = std::min({cx, cy, c.width() - cx, c.height() - cy}) - 3;
        const double radius = 4 + (maxRadius - 4) * phase;
        cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 0.8, 0.35, 1 - 0.8 * phase);
        cairo_set_line_width(cr, 3 + 4 * (1 - phase));
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy, radius * 0.5, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 0.95, 0.8, 0.6 * (1 - phase));
        cairo_fill(cr);
        // A label, such as the game's name in the start animation, comes up inside the opening ring.
        if (!entry.label.empty()) {
            TextStyle style;
            style.size = c.height() * 0.2, style.colour = look::AMBER_TOP, style.outline = 2;
            style.outlineColour = {0.18, 0.07, 0.03, 0.95};
            cairo_push_group(cr);
            drawLabel(cr, entry.label, 0, cy - c.height() * 0.15, c.width(), c.height() * 0.3, style);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, std::min(1.0, 0.2 + phase * 1.2));
        }
    }
}

// The smallest rectangle holding every pixel that is not fully transparent; (0, 0, 1, 1) for an empty picture.
void inkBounds(const platform::Bitmap& b, int& x0, int& y0, int& x1, int& y1) {
    x0 = b.width, y0 = b.height, x1 = -1, y1 = -1;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (platform::alpha(b.at(x, y)))
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    if (x1 < 0) x0 = y0 = 0, x1 = y1 = 0;
}

}  // namespace

bool isSheetStyle(const std::string& style) {
    return style == "spinner" || style == "burst" || style == "flame" || style == "streak" || style == "glint" ||
           isFightSheetStyle(style);
}

PackedBin packRectangles(const std::vector<std::pair<int, int>>& sizes, int gap) {
    for (int side = 64; side <= 4096; side *= 2) {
        for (int width : {side, side * 2}) {
            if (width > 4096) continue;
            MaxRectsBinPack packer;
            packer.init(width, side, false);
            std::vector<BinRect> rects;
            for (auto [w, h] : sizes) rects.push_back({0, 0, w + gap, h + gap});
            packer.insert2(rects, nullptr, FreeRectangleChoiceHeuristic::BestShortSideFit);
            bool all = true;
            for (const BinRect& r : packer.usedRectangles) all = all && r.width != 0;
            if (!all) continue;
            PackedBin bin{width, side, {}};
            for (const BinRect& r : packer.usedRectangles) bin.places.emplace_back(r.x + gap / 2, r.y + gap / 2);
            return bin;
        }
    }
    throw std::runtime_error("the pictures do not fit into 4096 x 4096");
}

Bytes buildSpriteSheet(const SheetSpec& entry) {
    std::vector<std::unique_ptr<Canvas>> frames;
    std::vector<std::pair<int, int>> sizes;
    std::vector<std::array<int, 2>> trims;
    for (int k = 0; k < entry.images; ++k) {
        auto canvas = std::make_unique<Canvas>(entry.boxWidth, entry.boxHeight);
        drawFrame(*canvas, entry, k);
        int x0, y0, x1, y1;
        inkBounds(canvas->bitmap(), x0, y0, x1, y1);
        sizes.emplace_back(x1 - x0 + 1, y1 - y0 + 1);
        trims.push_back({x0, y0});
        frames.push_back(std::move(canvas));
    }
    const PackedBin bin = packRectangles(sizes);
    Canvas sheet(bin.width, bin.height);
    std::vector<SheetImage> images;
    for (int k = 0; k < entry.images; ++k) {
        const auto [px, py] = bin.places[size_t(k)];
        const auto [w, h] = sizes[size_t(k)];
        cairo_save(sheet.cr());
        cairo_set_operator(sheet.cr(), CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(sheet.cr(), frames[size_t(k)]->surface(), px - trims[size_t(k)][0],
                                 py - trims[size_t(k)][1]);
        cairo_rectangle(sheet.cr(), px, py, w, h);
        cairo_fill(sheet.cr());
        cairo_restore(sheet.cr());
        images.push_back({1 + 2 * k, px, py, w, h, trims[size_t(k)][0], trims[size_t(k)][1]});
    }
    return spriteSheetFile(bin.width, bin.height, images, entry.originX, entry.originY, entry.scale, sheet.png());
}

}  // namespace pack
