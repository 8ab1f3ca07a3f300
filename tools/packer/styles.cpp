#include "packer/styles.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

#include "packer/art_picture.h"
#include "platform/utf8_text.h"

namespace pack {
namespace {

using namespace look;

struct Tint {
    Colour top, bottom, edge;
};

Tint tintOf(const std::string& variant, const Tint& fallback) {
    static const std::map<std::string, Tint> tints = {
        {"amber", {AMBER_TOP, AMBER_BOTTOM, AMBER_EDGE}},
        // A deep amber, for the buttons whose screens write a light label on them.
        {"ember", {hexColour(0xB8621A), hexColour(0x8E4408), hexColour(0x4E2402)}},
        {"slate", {SLATE_TOP, SLATE_BOTTOM, SLATE_EDGE}},
        {"blue", {hexColour(0x6FC3FF), hexColour(0x1F6FD0), hexColour(0x0D3B78)}},
        {"red", {hexColour(0xFF7A6A), hexColour(0xC8281E), hexColour(0x6E0F0A)}},
        {"green", {hexColour(0x9BE86A), hexColour(0x3E9B1E), hexColour(0x1D5508)}},
        {"yellow", {hexColour(0xFFF08A), hexColour(0xE8B818), hexColour(0x7A5A00)}},
        {"white", {hexColour(0xFFFFFF), hexColour(0xD8DEE6), hexColour(0x7D8A99)}},
        {"light", {hexColour(0xF2EEE2), hexColour(0xDCD4BE), hexColour(0x9C8F6E)}},
        {"clear", {hexColour(0x000000, 0.55), hexColour(0x000000, 0.55), hexColour(0x000000, 0.0)}},
        {"black", {hexColour(0x000000), hexColour(0x000000), SLATE_EDGE}},
        {"dark", {hexColour(0x000000, 0.88), hexColour(0x000000, 0.88), hexColour(0x000000, 0.0)}},
    };
    if (variant.empty()) return fallback;
    auto it = tints.find(variant);
    if (it == tints.end()) throw std::runtime_error("unknown variant \"" + variant + "\"");
    return it->second;
}

TextStyle labelStyle(double size, bool onLight) {
    TextStyle t;
    t.size = size;
    t.colour = onLight ? TEXT_DARK : TEXT;
    t.outline = onLight ? 0 : std::max(1.0, size / 12);
    t.outlineColour = hexColour(0x1A0E00, 0.9);
    return t;
}

bool isLight(const std::string& variant) {
    return variant == "white" || variant == "light" || variant == "yellow";
}

void plate(cairo_t* cr, double x, double y, double w, double h, double radius, const Tint& t, double edge) {
    roundedRect(cr, x + edge / 2, y + edge / 2, w - edge, h - edge, radius);
    verticalGradient(cr, y, y + h, t.top, t.bottom);
    cairo_fill_preserve(cr);
    if (edge > 0 && t.edge.a > 0) {
        setColour(cr, t.edge);
        cairo_set_line_width(cr, edge);
        cairo_stroke(cr);
    } else {
        cairo_new_path(cr);
    }
}

// A soft light along the top, so plates read as raised.
void highlight(cairo_t* cr, double x, double y, double w, double h, double radius) {
    roundedRect(cr, x + 3, y + 2, w - 6, std::max(2.0, h * 0.4), std::max(0.0, radius - 2));
    verticalGradient(cr, y + 2, y + 2 + h * 0.4, {1, 1, 1, 0.35}, {1, 1, 1, 0.02});
    cairo_fill(cr);
}

// Glyph on the left in a square, label on the rest; either may be absent.
void content(cairo_t* cr, const ArtRow& row, double x, double y, double w, double h, bool onLight) {
    double labelX = x, labelW = w;
    if (!row.glyph.empty()) {
        const double side = std::min(h, w) * 0.8;
        const double gx = row.label.empty() ? x + (w - side) / 2 : x + h * 0.15;
        drawGlyph(cr, row.glyph, gx, y + (h - side) / 2, side, side);
        if (!row.label.empty()) labelX = gx + side + 2, labelW = x + w - labelX - h * 0.15;
    }
    if (!row.label.empty())
        drawLabel(cr, row.label, labelX, y, labelW, h, labelStyle(std::min(h * 0.55, 30.0), onLight));
}

// A light page in a slate rim: the board frame whose screens write dark texts on it.
void framedPanel(Canvas& c) {
    constexpr double RIM = 7;
    const double radius = std::min({12.0, c.width() / 4.0, c.height() / 4.0});
    plate(c.cr(), 0, 0, c.width(), c.height(), radius, {SLATE_TOP, SLATE_BOTTOM, SLATE_EDGE}, 2);
    highlight(c.cr(), 0, 0, c.width(), RIM * 2, radius);
    const double inner = std::max(0.0, radius - RIM / 2);
    roundedRect(c.cr(), RIM, RIM, c.width() - 2 * RIM, c.height() - 2 * RIM, inner);
    verticalGradient(c.cr(), RIM, c.height() - RIM, hexColour(0xF4EFE2), hexColour(0xE4DCC8));
    cairo_fill_preserve(c.cr());
    setColour(c.cr(), AMBER_BOTTOM);
    cairo_set_line_width(c.cr(), 1.5);
    cairo_stroke(c.cr());
}

// A slate plate with a light strip across the top of its right part: a dark name reads there, while the light
// figures under it and on its left keep the slate.
void namePanel(Canvas& c) {
    const double radius = std::min({12.0, c.width() / 4.0, c.height() / 4.0});
    plate(c.cr(), 0, 0, c.width(), c.height(), radius, {SLATE_TOP, SLATE_BOTTOM, SLATE_EDGE}, 2);
    highlight(c.cr(), 0, 0, c.width(), c.height(), radius);
    const double x = c.height() * 0.85, y = 8, w = c.width() - x - 8, h = c.height() * 0.36;
    roundedRect(c.cr(), x, y, w, h, 6);
    verticalGradient(c.cr(), y, y + h, hexColour(0xF4EFE2), hexColour(0xE4DCC8));
    cairo_fill_preserve(c.cr());
    setColour(c.cr(), AMBER_BOTTOM);
    cairo_set_line_width(c.cr(), 1.5);
    cairo_stroke(c.cr());
}

// A slate plate with sunken places in a row: the glyph column gives them as "NxW", N places W wide, the first and
// last 4 from the plate's ends and the others evenly between (the hero bar's four places, filled or empty).
void socketPanel(Canvas& c, const ArtRow& row) {
    int count = 0, width = 0;
    if (!parseSize(row.glyph, count, width)) throw std::runtime_error("sockets want \"NxW\" in the glyph column");
    constexpr double END = 4, TOP = 5;
    const double radius = std::min({12.0, c.width() / 4.0, c.height() / 4.0});
    plate(c.cr(), 0, 0, c.width(), c.height(), radius, {SLATE_TOP, SLATE_BOTTOM, SLATE_EDGE}, 2);
    const double pitch = count > 1 ? (c.width() - 2 * END - width) / (count - 1) : 0;
    if (count < 1 || width + 2 * END > c.width() || (count > 1 && pitch < width))
        throw std::runtime_error("sockets do not fit the plate");
    const double h = c.height() - 2 * TOP;
    for (int i = 0; i < count; ++i) {
        const double x = END + pitch * i;
        roundedRect(c.cr(), x, TOP, width, h, 9);
        verticalGradient(c.cr(), TOP, TOP + h, hexColour(0x000000, 0.45), hexColour(0x000000, 0.25));
        cairo_fill_preserve(c.cr());
        cairo_set_source_rgba(c.cr(), 1, 1, 1, 0.12);
        cairo_set_line_width(c.cr(), 1.5);
        cairo_stroke(c.cr());
    }
}

void panel(Canvas& c, const ArtRow& row) {
    if (row.variant == "framed") return framedPanel(c);
    if (row.variant == "sockets") return socketPanel(c, row);
    if (row.variant == "name") return namePanel(c);
    Tint t = tintOf(row.variant, {SLATE_TOP, SLATE_BOTTOM, SLATE_EDGE});
    // The white panel is the page that screens nine-slice, whose tiled middle would repeat a gradient as bands: it
    // is one colour from top to bottom.
    if (row.variant == "white") t.bottom = t.top;
    const double radius = std::min({12.0, c.width() / 4.0, c.height() / 4.0});
    plate(c.cr(), 0, 0, c.width(), c.height(), radius, t, 2);
    if (row.variant != "clear") {
        roundedRect(c.cr(), 3.5, 3.5, c.width() - 7, c.height() - 7, std::max(0.0, radius - 3));
        cairo_set_source_rgba(c.cr(), 1, 1, 1, isLight(row.variant) ? 0.5 : 0.08);
        cairo_set_line_width(c.cr(), 1);
        cairo_stroke(c.cr());
    }
    // Glyphs split by "|" mark places: each stands at the start of its equal share of the width.
    if (row.glyph.find('|') != std::string::npos && row.label.empty()) {
        std::vector<std::string> places;
        for (size_t from = 0;;) {
            const size_t bar = row.glyph.find('|', from);
            places.push_back(row.glyph.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
            if (bar == std::string::npos) break;
            from = bar + 1;
        }
        const double share = c.width() / static_cast<double>(places.size()), side = c.height() * 0.8;
        for (size_t i = 0; i < places.size(); ++i) {
            drawGlyph(c.cr(), places[i], share * static_cast<double>(i) + c.height() * 0.3, c.height() * 0.1, side,
                      side);
        }
        return;
    }
    // A label keeps clear of the plate's rounded ends, as on buttons.
    const double side = std::max(6.0, c.height() * 0.15);
    content(c.cr(), row, side, 0, c.width() - 2 * side, c.height(), isLight(row.variant));
}

void frame(Canvas& c, const ArtRow& row) {
    // "glow:N": the frame is laid N points outside what it rings, so its stroke stands N points in, on the ringed
    // control's own edge, and a soft glow fills the N points around it: a control at the screen's edge loses only
    // the glow, not a side of its frame.
    const bool glow = row.variant.rfind("glow:", 0) == 0;
    const double margin = glow ? std::stod(row.variant.substr(5)) : 0;
    const Tint t = tintOf(glow ? "" : row.variant, {AMBER_TOP, AMBER_BOTTOM, AMBER_EDGE});
    const double w = c.width() - 2 * margin, h = c.height() - 2 * margin;
    const double edge = std::max(3.0, std::min(c.width(), c.height()) / 8.0);
    const double radius = std::min({10.0, w / 4.0, h / 4.0});
    for (double spread = margin; spread > 0; spread -= 1) {
        roundedRect(c.cr(), margin - spread / 2, margin - spread / 2, w + spread, h + spread, radius + spread / 2);
        cairo_set_source_rgba(c.cr(), 1, 0.8, 0.3, 0.12);
        cairo_set_line_width(c.cr(), spread);
        cairo_stroke(c.cr());
    }
    roundedRect(c.cr(), margin + edge / 2, margin + edge / 2, w - edge, h - edge, radius);
    verticalGradient(c.cr(), 0, c.height(), t.top, t.bottom);
    cairo_set_line_width(c.cr(), edge);
    cairo_stroke(c.cr());
}

void rowStyle(Canvas& c, const ArtRow& row) {
    // The top is dark enough for the green and gold figures that lists write on their rows' first line.
    const Tint dark{hexColour(0x30435A), hexColour(0x27384A), hexColour(0x4A627A)};
    const double radius = std::min(8.0, c.height() / 4.0);
    if (row.variant == "split") {
        // A light upper half for a dark line, and the dark row's lower half for the orange words and figures that
        // lists write under it (a fund's "奖励:" and its counts), which no light ground lets read.
        const Tint light = tintOf("light", dark);
        plate(c.cr(), 0, 0, c.width(), c.height(), radius, light, 1.5);
        cairo_save(c.cr());
        roundedRect(c.cr(), 1.5, 1.5, c.width() - 3, c.height() - 3, radius);
        cairo_clip(c.cr());
        const double band = std::round(c.height() * 0.52);
        cairo_rectangle(c.cr(), 0, band, c.width(), c.height() - band);
        verticalGradient(c.cr(), band, c.height(), dark.top, dark.bottom);
        cairo_fill(c.cr());
        cairo_restore(c.cr());
    } else {
        plate(c.cr(), 0, 0, c.width(), c.height(), radius, tintOf(row.variant, dark), 1.5);
    }
    cairo_rectangle(c.cr(), 4, c.height() * 0.2, 3, c.height() * 0.6);
    setColour(c.cr(), AMBER_BOTTOM);
    cairo_fill(c.cr());
    content(c.cr(), row, 10, 0, c.width() - 14, c.height(), false);
}

void buttonFace(cairo_t* cr, const ArtRow& row, double x, double w, double h, bool pressed) {
    Tint t = tintOf(row.variant, {AMBER_TOP, AMBER_BOTTOM, AMBER_EDGE});
    if (pressed) std::swap(t.top, t.bottom);
    const double radius = std::min(h / 4, 12.0);
    plate(cr, x, 0, w, h, radius, t, 2);
    if (!pressed) highlight(cr, x, 0, w, h, radius);
    // A label keeps the client's margin inside the face (12 points on a full-height button): a long one shrinks
    // rather than run up to the rim. On a face narrower than it is high the margin follows the width, or a tall
    // tab's word would shrink to a dozen points.
    const double margin = std::min(12.0, std::max(4.0, std::min(h, w / 2) * 0.23));
    content(cr, row, x + margin, pressed ? 1 : 0, w - 2 * margin, h, false);
}

void button(Canvas& c, const ArtRow& row) {
    buttonFace(c.cr(), row, 0, c.width(), c.height(), false);
}

// A status mark that icons draw small over their corner ("出战", "已装备"): its label fills the face, where a
// button's stands at half its height, so that it still reads at the icons' scale.
void tag(Canvas& c, const ArtRow& row) {
    const Tint t = tintOf(row.variant, {AMBER_TOP, AMBER_BOTTOM, AMBER_EDGE});
    const double w = c.width(), h = c.height();
    plate(c.cr(), 0, 0, w, h, std::min(h / 4, 12.0), t, 1.5);
    TextStyle s = labelStyle(h, false);
    s.outline = std::max(1.0, h / 16);
    drawLabel(c.cr(), row.label, 1, 0, w - 2, h, s);
}

void tabFace(cairo_t* cr, const ArtRow& row, double x, double w, double h, bool on, bool pale = false) {
    Tint t = on ? Tint{AMBER_TOP, AMBER_BOTTOM, AMBER_EDGE} : Tint{SLATE_TOP, SLATE_BOTTOM, SLATE_EDGE};
    // An off tab whose screen writes a dark label on it.
    if (pale) t = Tint{hexColour(0xD9D3C3), hexColour(0xB3AC9A), hexColour(0x6E6858)};
    const double r = std::min(10.0, h / 3);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x + 1, h);
    cairo_arc(cr, x + 1 + r, 1 + r, r, M_PI, 3 * M_PI / 2);
    cairo_arc(cr, x + w - 1 - r, 1 + r, r, -M_PI / 2, 0);
    cairo_line_to(cr, x + w - 1, h);
    cairo_close_path(cr);
    verticalGradient(cr, 0, h, t.top, t.bottom);
    cairo_fill_preserve(cr);
    setColour(cr, t.edge);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    content(cr, row, x + 2, 0, w - 4, h, false);
}

void checkFace(cairo_t* cr, double x, double w, double h, bool ticked) {
    const double side = std::min(w, h) - 6, left = x + (w - side) / 2, top = (h - side) / 2;
    roundedRect(cr, left, top, side, side, side / 6);
    verticalGradient(cr, top, top + side, hexColour(0xFBF8F0), hexColour(0xE4DED0));
    cairo_fill_preserve(cr);
    setColour(cr, hexColour(0x5A5446));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    if (!ticked) return;
    cairo_move_to(cr, left + side * 0.22, top + side * 0.52);
    cairo_line_to(cr, left + side * 0.43, top + side * 0.74);
    cairo_line_to(cr, left + side * 0.80, top + side * 0.26);
    setColour(cr, hexColour(0x2E8B3A));
    cairo_set_line_width(cr, side * 0.14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// Two faces side by side: normal and pressed, or for tabs off and on. A label "a|b" gives each face its own word,
// as a switch whose screens write none on it shows its off and on state.
void strip(Canvas& c, const ArtRow& whole) {
    if (c.width() % 2) throw std::runtime_error("a two-face strip has an even width");
    const double face = c.width() / 2.0;
    const size_t bar = whole.label.find('|');
    ArtRow first = whole, second = whole;
    if (bar != std::string::npos) {
        first.label = whole.label.substr(0, bar);
        second.label = whole.label.substr(bar + 1);
    }
    const ArtRow& row = first;
    if (row.variant == "tab") {
        tabFace(c.cr(), row, 0, face, c.height(), false);
        tabFace(c.cr(), second, face, face, c.height(), true);
        return;
    }
    // An off face light enough for a dark label.
    if (row.variant == "pale") {
        tabFace(c.cr(), row, 0, face, c.height(), false, true);
        tabFace(c.cr(), second, face, face, c.height(), true);
        return;
    }
    // A switch stands alone on its board, not on a bar: each face is a whole button, off slate and on amber.
    if (row.variant == "switch") {
        const double radius = std::min(c.height() / 4.0, 12.0);
        plate(c.cr(), 0, 0, face, c.height(), radius, Tint{SLATE_TOP, SLATE_BOTTOM, SLATE_EDGE}, 2);
        content(c.cr(), row, 4, 0, face - 8, c.height(), false);
        plate(c.cr(), face, 0, face, c.height(), radius, Tint{AMBER_TOP, AMBER_BOTTOM, AMBER_EDGE}, 2);
        highlight(c.cr(), face, 0, face, c.height(), radius);
        content(c.cr(), second, face + 4, 0, face - 8, c.height(), false);
        return;
    }
    // A check box: an empty light box off, the same box ticked on, so that an unchosen one reads as empty.
    if (row.variant == "check") {
        checkFace(c.cr(), 0, face, c.height(), false);
        checkFace(c.cr(), face, face, c.height(), true);
        return;
    }
    // For tab columns that show a tab's left face while it is selected.
    if (row.variant == "selected") {
        tabFace(c.cr(), row, 0, face, c.height(), true);
        tabFace(c.cr(), second, face, face, c.height(), false);
        return;
    }
    buttonFace(c.cr(), row, 0, face, c.height(), false);
    buttonFace(c.cr(), second, face, face, c.height(), true);
}

void tab(Canvas& c, const ArtRow& row) {
    if (row.variant != "on" && row.variant != "off" && row.variant != "pale" && !row.variant.empty())
        throw std::runtime_error("a tab is \"on\", \"off\" or \"pale\"");
    const bool off = row.variant == "off" || row.variant == "pale";
    tabFace(c.cr(), row, 0, c.width(), c.height(), !off, row.variant == "pale");
}

void icon(Canvas& c, const ArtRow& row) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    if (row.variant == "bare") {
        if (row.glyph.empty()) throw std::runtime_error("a bare icon needs a glyph");
        drawGlyph(cr, row.glyph, 1, 1, w - 2, h - 2);
        return;
    }
    // A mark across a picture (a lock over a tile): a dark band the emoji stands on at the band's full height, so the
    // mark reads from afar where the band must stay low.
    if (row.variant == "band") {
        if (row.glyph.empty()) throw std::runtime_error("a band icon needs a glyph");
        plate(cr, 0, 0, w, h, h / 2, tintOf("dark", {}), 1);
        drawGlyph(cr, row.glyph, 0, 0, w, h);
        return;
    }
    // A light that turns behind a board's edge: soft rays fading out, so what it passes over still reads.
    if (row.variant == "glow") {
        const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
        constexpr int RAYS = 12;
        for (int ray = 0; ray < RAYS; ++ray) {
            const double angle = ray * 2 * M_PI / RAYS, half = M_PI / RAYS / 2.5;
            cairo_move_to(cr, cx, cy);
            cairo_arc(cr, cx, cy, r, angle - half, angle + half);
            cairo_close_path(cr);
        }
        cairo_pattern_t* rays = cairo_pattern_create_radial(cx, cy, 1, cx, cy, r);
        cairo_pattern_add_color_stop_rgba(rays, 0, 1, 0.9, 0.55, 0.45);
        cairo_pattern_add_color_stop_rgba(rays, 1, 1, 0.9, 0.55, 0);
        cairo_set_source(cr, rays);
        cairo_fill(cr);
        cairo_pattern_destroy(rays);
        return;
    }
    // A pointer laid over other controls: a pale glow and a dark rim around the emoji, so it reads on any colour.
    // A picture wider than high keeps the emoji at its right end, the end that points: the rest is the reach that
    // carries the point from where the pointer stands to its target.
    if (row.variant == "halo") {
        if (row.glyph.empty()) throw std::runtime_error("a halo icon needs a glyph");
        const double side = std::min(w, h), inset = std::max(3.0, side / 9);
        cairo_push_group(cr);
        drawGlyph(cr, row.glyph, w - side + inset, inset, side - 2 * inset, h - 2 * inset);
        cairo_pattern_t* shape = cairo_pop_group(cr);
        for (const auto& [radius, colour] :
             {std::pair{inset, hexColour(0xFFFFFF, 0.85)}, std::pair{inset * 0.55, hexColour(0x1A0E00, 1)}}) {
            for (int step = 0; step < 16; ++step) {
                const double angle = step * M_PI / 8;
                cairo_save(cr);
                cairo_translate(cr, radius * std::cos(angle), radius * std::sin(angle));
                setColour(cr, colour);
                cairo_mask(cr, shape);
                cairo_restore(cr);
            }
        }
        cairo_set_source(cr, shape);
        cairo_paint(cr);
        cairo_pattern_destroy(shape);
        return;
    }
    if (row.glyph.empty()) throw std::runtime_error("an icon needs a glyph");
    // A wide, short button: its word beside the sign, where it has the height to be read.
    const bool wide = row.variant == "wide";
    // A picture that names are written across: its emoji stays faint behind them.
    const bool faint = row.variant == "faint";
    const Tint t = tintOf(wide || faint ? "" : row.variant, {hexColour(0x3D5670), hexColour(0x1D2A38), SLATE_EDGE});
    const double radius = std::min(w, h) / 6;
    plate(cr, 0, 0, w, h, radius, t, 2);
    cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2, h * 0.45, 1, w / 2, h * 0.45, std::max(w, h) * 0.5);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.85, 0.5, 0.35);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.85, 0.5, 0);
    roundedRect(cr, 2, 2, w - 4, h - 4, radius);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    if (wide && !row.label.empty()) {
        const double side = h * 0.5;
        drawGlyph(cr, row.glyph, h * 0.12, (h - side) / 2, side, side);
        drawLabel(cr, row.label, h * 0.7, 2, w - h * 0.7 - 4, h - 4, labelStyle(h * 0.4, false));
        return;
    }
    const double labelH = row.label.empty() ? 0 : std::max(12.0, h * 0.26);
    if (!row.glyph.empty()) {
        const double side = std::min(w, h - labelH) * 0.74;
        if (faint) cairo_push_group(cr);
        drawGlyph(cr, row.glyph, (w - side) / 2, (h - labelH - side) / 2 + 1, side, side);
        if (faint) {
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.4);
        }
    }
    // The label keeps clear of the rounded corners: edge to edge it ran into the rim and sat on the lower border.
    const double side = radius / 2, below = radius / 3;
    if (!row.label.empty())
        drawLabel(cr, row.label, side, h - labelH - below, w - 2 * side, labelH, labelStyle(labelH, false));
}

// The characters of a UTF-8 text, one string each.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (char32_t c : toCodepoints(text)) out.push_back(fromCodepoints({c}));
    return out;
}

// Figures are set a whole cell apart, and a cell is wider than a figure of its height: each figure is widened to
// fill its cell, so that a number reads as one ("198") and not as figures spaced apart ("1 9 8").
double figureWidening(double cell, double h, const TextStyle& s) {
    for (double size = s.size; size >= 8; size -= 1) {
        double advance = 0, lineHeight = 0, inkW = 0, inkH = 0;
        measureText("0", size, s.bold, advance, lineHeight);
        measureInk("0", size, s.bold, inkW, inkH);
        if (advance + 2 * s.outline > cell || inkH + 2 * s.outline > h) continue;
        const double room = cell - 2 - 2 * s.outline - std::max(1.0, cell * 0.08);
        return inkW > 0 ? std::clamp(room / inkW, 1.0, 1.5) : 1;
    }
    return 1;
}

void digits(Canvas& c, const ArtRow& row) {
    // A label gives the 14 cells their own characters, such as "元" in place of "/".
    std::vector<std::string> cells = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "/", ":", "%", "-"};
    if (!row.label.empty()) cells = characters(row.label);
    if (cells.size() != 14) throw std::runtime_error("a digit strip's label has 14 characters");
    if (c.width() % 14) throw std::runtime_error("a digit strip has 14 cells: its width is a multiple of 14");
    const double cell = c.width() / 14.0;
    const Tint t = tintOf(row.variant, {hexColour(0xFFF3C4), AMBER_TOP, AMBER_EDGE});
    for (int i = 0; i < 14; ++i) {
        TextStyle s = labelStyle(c.height(), false);
        s.colour = t.top;
        // A thin full-dark outline: it keeps the figures readable on a light bar fill, while a heavy one doubles
        // the gaps between figures that their owners set a whole cell apart.
        s.outline = std::max(1.0, c.height() / 14.0);
        s.outlineColour = hexColour(0x1A0E00);
        s.widen = figureWidening(cell, c.height(), s);
        // Each glyph stays inside its cell with a clear pixel at either side: an outline reaching the next cell, or
        // a smoothed edge sampling it, would show as a sliver beside that digit.
        cairo_save(c.cr());
        cairo_rectangle(c.cr(), i * cell + 1, 0, cell - 2, c.height());
        cairo_clip(c.cr());
        drawLabel(c.cr(), cells[i], i * cell, 0, cell, c.height(), s);
        cairo_restore(c.cr());
    }
}

void backdrop(Canvas& c, const ArtRow& row) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    if (row.variant == "field") {  // three lanes of ground under a dusk sky
        verticalGradient(cr, 0, h * 0.4, hexColour(0x2B3E5C), hexColour(0x6A5A6E));
        cairo_rectangle(cr, 0, 0, w, h * 0.4);
        cairo_fill(cr);
        for (int lane = 0; lane < 3; ++lane) {
            const double y0 = h * (0.4 + 0.2 * lane);
            verticalGradient(cr, y0, y0 + h * 0.2, hexColour(lane % 2 ? 0x4F6B3A : 0x5A7A42),
                             hexColour(lane % 2 ? 0x435C31 : 0x4D6A38));
            cairo_rectangle(cr, 0, y0, w, h * 0.2);
            cairo_fill(cr);
            cairo_rectangle(cr, 0, y0, w, std::max(2.0, h / 200));  // the lane's edge catches the light
            cairo_set_source_rgba(cr, 0.85, 0.8, 0.55, 0.35);
            cairo_fill(cr);
        }
    } else if (row.variant == "title") {  // the road into the game at dusk, a torch at its side, the title above
        verticalGradient(cr, 0, h * 0.6, hexColour(0x1B2540), hexColour(0x7A4A3A));
        cairo_rectangle(cr, 0, 0, w, h * 0.6);
        cairo_fill(cr);
        // A ruined skyline on the horizon.
        cairo_set_source_rgb(cr, 0.09, 0.1, 0.14);
        cairo_move_to(cr, 0, h * 0.6);
        const double towers[][2] = {{0.05, 0.5}, {0.12, 0.44}, {0.2, 0.52}, {0.3, 0.47}, {0.62, 0.49},
                                    {0.7, 0.42}, {0.78, 0.5},  {0.9, 0.45}, {0.97, 0.53}};
        for (const auto& t : towers) {
            cairo_line_to(cr, w * (t[0] - 0.03), h * 0.6);
            cairo_line_to(cr, w * (t[0] - 0.03), h * t[1]);
            cairo_line_to(cr, w * (t[0] + 0.03), h * t[1]);
            cairo_line_to(cr, w * (t[0] + 0.03), h * 0.6);
        }
        cairo_line_to(cr, w, h * 0.6);
        cairo_close_path(cr);
        cairo_fill(cr);
        verticalGradient(cr, h * 0.6, h, hexColour(0x3A3A2E), hexColour(0x1E1F18));
        cairo_rectangle(cr, 0, h * 0.6, w, h * 0.4);
        cairo_fill(cr);
        // Three lanes running to the horizon.
        cairo_set_source_rgb(cr, 0.33, 0.31, 0.27);
        cairo_move_to(cr, w * 0.46, h * 0.6);
        cairo_line_to(cr, w * 0.54, h * 0.6);
        cairo_line_to(cr, w * 0.85, h);
        cairo_line_to(cr, w * 0.15, h);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_set_source_rgba(cr, 0.9, 0.8, 0.5, 0.45);
        cairo_set_line_width(cr, std::max(2.0, w / 400));
        for (double lane : {1.0 / 3, 2.0 / 3}) {
            cairo_move_to(cr, w * (0.46 + 0.08 * lane), h * 0.6);
            cairo_line_to(cr, w * (0.15 + 0.7 * lane), h);
        }
        cairo_stroke(cr);
        // The torch post; its flame is an effect of the screen, standing on the post's top.
        cairo_set_source_rgb(cr, 0.24, 0.16, 0.1);
        cairo_rectangle(cr, w * 0.784, h * 0.18, w * 0.012, h * 0.5);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.36, 0.26, 0.16);
        cairo_rectangle(cr, w * 0.765, h * 0.165, w * 0.05, h * 0.025);
        cairo_fill(cr);
        TextStyle title = labelStyle(h * 0.16, true);
        title.colour = AMBER_TOP;
        title.outline = std::max(2.0, h / 100);
        title.outlineColour = {0.18, 0.07, 0.03, 0.95};
        drawLabel(cr, row.label, w * 0.2, h * 0.1, w * 0.6, h * 0.22, title);
        return;
    } else if (row.variant == "white") {  // for a picture shown unscaled on the white stage, whose bands it meets
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
    } else {
        verticalGradient(cr, 0, h, hexColour(0x24364D), hexColour(0x0F1822));
        cairo_paint(cr);
        cairo_pattern_t* glow =
            cairo_pattern_create_radial(w * 0.5, h * 0.35, 1, w * 0.5, h * 0.35, std::max(w, h) * 0.7);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.75, 0.35, 0.28);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.75, 0.35, 0);
        cairo_set_source(cr, glow);
        cairo_paint(cr);
        cairo_pattern_destroy(glow);
    }
    // A camp stands in the middle of the ground, under the row of buttons that the screen puts along its top.
    if (!row.glyph.empty() && row.variant == "camp") {
        drawGlyph(cr, row.glyph, w * 0.42, h * 0.27, w * 0.16, h * 0.16);
    } else if (!row.glyph.empty()) {
        drawGlyph(cr, row.glyph, w * 0.4, h * 0.15, w * 0.2, h * 0.2);
    }
    if (!row.label.empty())
        drawLabel(cr, row.label, w * 0.1, h * 0.4, w * 0.8, h * 0.2, labelStyle(h * 0.15, row.variant == "white"));
}

void bar(Canvas& c, const ArtRow& row) {
    const Tint t = tintOf(row.variant.empty() ? "green" : row.variant, {});
    const double h = c.height(), radius = std::min(h / 2, 5.0);
    roundedRect(c.cr(), 0, 0, c.width(), h, radius);
    verticalGradient(c.cr(), 0, h, t.top, t.bottom);
    cairo_fill(c.cr());
    if (h >= 6) {
        cairo_rectangle(c.cr(), 1, 1, c.width() - 2, std::floor(h / 3));
        cairo_set_source_rgba(c.cr(), 1, 1, 1, 0.3);
        cairo_fill(c.cr());
    }
}

void trough(Canvas& c, const ArtRow& row) {
    const double h = std::min(24, c.height());
    roundedRect(c.cr(), 1, 1, c.width() - 2, h - 2, std::min(6.0, h / 2));
    verticalGradient(c.cr(), 0, h, hexColour(0x0B1118), hexColour(0x1E2935));
    cairo_fill_preserve(c.cr());
    setColour(c.cr(), SLATE_EDGE);
    cairo_set_line_width(c.cr(), 1.5);
    cairo_stroke(c.cr());
}

void toast(Canvas& c, const ArtRow& row) {
    const double h = c.height();
    roundedRect(c.cr(), 0, 0, c.width(), h, std::min(h / 2, 28.0));
    cairo_set_source_rgba(c.cr(), 0.05, 0.08, 0.11, 0.82);
    cairo_fill_preserve(c.cr());
    setColour(c.cr(), {AMBER_BOTTOM.r, AMBER_BOTTOM.g, AMBER_BOTTOM.b, 0.8});
    cairo_set_line_width(c.cr(), 1.5);
    cairo_stroke(c.cr());
}

void bubble(Canvas& c, const ArtRow& row) {
    const double w = c.width(), h = c.height() - 8;
    cairo_t* cr = c.cr();
    roundedRect(cr, 1, 1, w - 2, h - 2, 12);
    cairo_move_to(cr, 16, h - 2);
    cairo_line_to(cr, 12, c.height() - 1);
    cairo_line_to(cr, 28, h - 2);
    cairo_close_path(cr);
    setColour(cr, hexColour(0xF2EEE2));
    cairo_fill_preserve(cr);
    setColour(cr, hexColour(0x9C8F6E));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // A speaker's face at the left end, when the line names one.
    if (!row.glyph.empty()) {
        const double side = std::min(h - 16, w / 3);
        drawGlyph(cr, row.glyph, 12, (h - side) / 2, side, side);
    }
}

void text(Canvas& c, const ArtRow& row) {
    if (row.label.empty()) throw std::runtime_error("a text picture needs a label");
    const Tint t = tintOf(row.variant, {hexColour(0xFFE08A), AMBER_TOP, AMBER_EDGE});
    TextStyle s = labelStyle(c.height(), false);
    s.colour = t.top;
    drawLabel(c.cr(), row.label, 0, 0, c.width(), c.height(), s);
}

// A grid of glyph cells of 26 x 25, 19 to a row, for texts put together cell by cell: the label's first two
// characters share cell 0 and every later character has a cell of its own.
void glyphs(Canvas& c, const ArtRow& row) {
    constexpr int CELL_W = 26, CELL_H = 25, PER_ROW = 19;
    const std::vector<char32_t> chars = toCodepoints(row.label);
    if (chars.size() < 2) throw std::runtime_error("a glyph sheet needs its characters as the label");
    std::vector<std::string> cells = {fromCodepoints({chars[0], chars[1]})};
    for (size_t i = 2; i < chars.size(); ++i) cells.push_back(fromCodepoints({chars[i]}));
    if (static_cast<int>(cells.size()) > (c.width() / CELL_W) * (c.height() / CELL_H) || c.width() < PER_ROW * CELL_W)
        throw std::runtime_error("the glyph cells do not fit the picture");
    const Tint t = tintOf(row.variant, {hexColour(0xFFF2B0), AMBER_TOP, AMBER_EDGE});
    TextStyle s = labelStyle(21, false);
    s.colour = t.top;
    s.outline = 2.5;
    for (size_t k = 0; k < cells.size(); ++k) {
        const double x = static_cast<double>((k % PER_ROW) * CELL_W), y = static_cast<double>((k / PER_ROW) * CELL_H);
        drawLabel(c.cr(), cells[k], x, y, CELL_W, CELL_H, s);
    }
}

// A list's edge: see-through at the top, the plate's colour at the bottom, inside the plate's rim; a screen flips it
// for the top edge.
void fade(Canvas& c, const ArtRow& row) {
    const Tint t = tintOf(row.variant, {SLATE_TOP, SLATE_BOTTOM, SLATE_EDGE});
    Colour clear = t.bottom;
    clear.a = 0;
    cairo_rectangle(c.cr(), 3, 0, c.width() - 6, c.height());
    verticalGradient(c.cr(), 0, c.height(), clear, t.bottom);
    cairo_fill(c.cr());
}

void shadow(Canvas& c, const ArtRow& row) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, c.width() / 2.0, c.height() / 2.0);
    cairo_scale(cr, c.width() / 2.0, c.height() / 2.0);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void dot(Canvas& c, const ArtRow& row) {
    const Tint t = tintOf(row.variant.empty() ? "red" : row.variant, {});
    const double r = std::min(c.width(), c.height()) / 2.0;
    cairo_arc(c.cr(), c.width() / 2.0, c.height() / 2.0, r - 1, 0, 2 * M_PI);
    verticalGradient(c.cr(), 0, c.height(), t.top, t.bottom);
    cairo_fill_preserve(c.cr());
    cairo_set_source_rgba(c.cr(), 1, 1, 1, 0.9);
    cairo_set_line_width(c.cr(), 1.5);
    cairo_stroke(c.cr());
}

// The shared block picture: colour blocks 16 x 16 at x = 17i + 1, y = 1, over the scroll track (columns 0 to 19)
// and thumb (20 to 39) that scroll areas stretch from its top left.
void blocks(Canvas& c, const ArtRow& row) {
    static const uint32_t BLOCKS[13] = {0xFF336F00, 0xFFFFCC00, 0x880D0E0E, 0xFFA1D000, 0x00000000,
                                        0xFFEB2700, 0xFF4F2B0A, 0x00000000, 0xFF0B74DF, 0xFFFFFFFF,
                                        0x11000000, 0x88FF0000, 0x1E000000};
    if (c.width() < 222 || c.height() < 18) throw std::runtime_error("the block picture needs at least 222x18");
    cairo_t* cr = c.cr();
    roundedRect(cr, 4, 0, 12, c.height(), 6);
    cairo_set_source_rgba(cr, 0.05, 0.08, 0.11, 0.7);
    cairo_fill(cr);
    roundedRect(cr, 23, 0, 14, c.height(), 7);
    setColour(cr, AMBER_BOTTOM);
    cairo_fill(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    for (int i = 0; i < 13; ++i) {
        const uint32_t argb = BLOCKS[i];
        cairo_rectangle(cr, 17 * i + 1, 1, 16, 16);
        setColour(cr, hexColour(argb & 0xFFFFFF, (argb >> 24) / 255.0));
        cairo_fill(cr);
    }
}

const std::map<std::string, std::function<void(Canvas&, const ArtRow&)>>& styles() {
    static const std::map<std::string, std::function<void(Canvas&, const ArtRow&)>> table = {
        {"panel", panel},   {"frame", frame},   {"row", rowStyle},  {"button", button},     {"strip", strip},
        {"tab", tab},       {"icon", icon},     {"digits", digits}, {"backdrop", backdrop}, {"bar", bar},
        {"trough", trough}, {"toast", toast},   {"bubble", bubble}, {"text", text},         {"shadow", shadow},
        {"dot", dot},       {"blocks", blocks}, {"glyphs", glyphs}, {"fade", fade},         {"tag", tag},
    };
    return table;
}

}  // namespace

bool isStyle(const std::string& name) {
    return styles().count(name) != 0;
}

void drawArt(Canvas& canvas, const ArtRow& row) {
    styles().at(row.style)(canvas, row);
}

platform::Bitmap drawArtPicture(const ArtRow& row) {
    Canvas canvas(row.width, row.height);
    drawArt(canvas, row);
    return canvas.bitmap();
}

}  // namespace pack
