/*
 * Draws one moment of a fight effect as vector shapes on a Cairo context. drawFightFrame derives a
 * radius from the box and its centre, then passes it on with the time t to the function that the
 * style name selects. These functions keep no state, so equal arguments give equal shapes and
 * frames can be drawn in any order. The fades and movements are built for t from 0 to 1. Colours
 * and line settings stay changed in the context afterwards.
 */
#include "packer/fight_sheets.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pack {
namespace {

void rgba(cairo_t* cr, unsigned hex, double a) {
    cairo_set_source_rgba(cr, ((hex >> 16) & 255) / 255.0, ((hex >> 8) & 255) / 255.0, (hex & 255) / 255.0, a);
}

// A bright crescent swept across the box, thinning as it goes.
void slash(cairo_t* cr, double t, double r, double cx, double cy) {
    // Angles grow clockwise because y points down: the leading edge goes from -2.4, at the upper
    // left, over the top to 0.2, just past the right.
    const double sweep = -2.4 + 2.6 * t;
    for (int layer = 0; layer < 2; ++layer) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r * (0.92 - 0.12 * layer), sweep - 1.1, sweep);
        // Returns along a smaller arc whose centre is shifted right and down, so that the two arcs
        // enclose a crescent of uneven thickness.
        cairo_arc_negative(cr, cx + r * 0.12, cy + r * 0.1, r * (0.62 - 0.1 * layer), sweep, sweep - 1.1);
        cairo_close_path(cr);
        rgba(cr, layer == 0 ? 0xBFE8FF : 0xFFFFFF, (1 - t) * (layer == 0 ? 0.85 : 1));
        cairo_fill(cr);
    }
}

// A ring of sparks thrown out from the point of impact.
void impact(cairo_t* cr, double t, double r, double cx, double cy) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4 + 0.3;
        // The inner end moves out faster than the outer one: a spark spans 0.15r to 0.45r at t 0,
        // and both ends meet at 0.7r at t 1.
        const double r0 = r * (0.15 + 0.55 * t), r1 = r0 + r * 0.3 * (1 - t);
        cairo_move_to(cr, cx + r0 * std::cos(a), cy + r0 * std::sin(a));
        cairo_line_to(cr, cx + r1 * std::cos(a), cy + r1 * std::sin(a));
    }
    // All eight sparks are one path and are stroked once, so they share this width and fade.
    cairo_set_line_width(cr, 4 * (1 - t) + 1);
    rgba(cr, 0xFFE08A, 1 - t);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r * 0.25 * (1 - t), 0, 2 * M_PI);
    rgba(cr, 0xFFFFFF, 1 - t);
    cairo_fill(cr);
}

// A bullet pointing up, its trail flickering.
void bullet(cairo_t* cr, double t, double r, double cx, double cy, unsigned body, unsigned trail) {
    // Two full waves over t, from 0.2 to 1. The value is 0.6 at both t 0 and t 1, so a repeated
    // sequence joins up.
    const double flicker = 0.6 + 0.4 * std::sin(t * 2 * M_PI * 2);
    // The trail comes first, so that the body, which reaches 0.1r below the centre, covers its
    // blunt end.
    cairo_move_to(cr, cx - r * 0.18, cy);
    cairo_line_to(cr, cx + r * 0.18, cy);
    cairo_line_to(cr, cx, cy + r * (0.9 + 0.2 * flicker));
    cairo_close_path(cr);
    rgba(cr, trail, 0.7 * flicker);
    cairo_fill(cr);
    cairo_move_to(cr, cx - r * 0.16, cy + r * 0.1);
    cairo_line_to(cr, cx - r * 0.16, cy - r * 0.35);
    cairo_curve_to(cr, cx - r * 0.16, cy - r * 0.7, cx + r * 0.16, cy - r * 0.7, cx + r * 0.16, cy - r * 0.35);
    cairo_line_to(cr, cx + r * 0.16, cy + r * 0.1);
    cairo_close_path(cr);
    rgba(cr, body, 1);
    cairo_fill(cr);
}

// Tongues of flame that rise and fall back.
void flames(cairo_t* cr, double t, double r, double cx, double cy, bool ball) {
    static const std::array<unsigned, 3> colours = {0xD8340F, 0xFF8A1E, 0xFFE36A};
    for (size_t layer = 0; layer < colours.size(); ++layer) {
        // Each layer is smaller than the one before, at 1, 0.72 and 0.44, so the brighter colours
        // sit inside the darker ones.
        const double s = 1 - 0.28 * layer;
        // Adding the layer to the phase keeps the tongues from moving in step.
        const double lick = 0.15 * std::sin(t * 2 * M_PI + layer);
        // A ball keeps its height apart from the lick. Otherwise the outer tongue goes from 0.6r
        // at t 0 to 1.1r at t 0.5 and back to 0.6r at t 1.
        const double top = ball ? r * (0.95 + lick) * s : r * (0.6 + 0.5 * std::sin(M_PI * t) + lick) * s;
        const double wide = r * 0.5 * s;
        cairo_move_to(cr, cx - wide, cy);
        cairo_curve_to(cr, cx - wide, cy - top * 0.5, cx - wide * 0.3, cy - top * 0.7, cx, cy - top);
        cairo_curve_to(cr, cx + wide * 0.3, cy - top * 0.7, cx + wide, cy - top * 0.5, cx + wide, cy);
        // With y pointing down, 0 to pi passes below the centre and rounds off the base.
        cairo_arc(cr, cx, cy, wide, 0, M_PI);
        cairo_close_path(cr);
        rgba(cr, colours[layer], ball ? 1 : 1 - 0.6 * t);
        cairo_fill(cr);
    }
}

// Blue shards that grow out and glint.
void ice(cairo_t* cr, double t, double r, double cx, double cy) {
    for (int k = 0; k < 6; ++k) {
        const double a = k * M_PI / 3 + M_PI / 6;
        // Growth ends at t 0.5, where even shards reach 0.9r and odd ones three quarters of that,
        // 0.675r.
        const double len = r * (0.35 + 0.55 * std::min(1.0, t * 2)) * (k % 2 ? 0.75 : 1);
        const double side = a + M_PI / 2;
        const double base = r * 0.12;
        cairo_move_to(cr, cx + base * std::cos(side), cy + base * std::sin(side));
        cairo_line_to(cr, cx + len * std::cos(a), cy + len * std::sin(a));
        cairo_line_to(cr, cx - base * std::cos(side), cy - base * std::sin(side));
        cairo_close_path(cr);
        // Full strength until growth is over, then down from 0.95 to 0.7 at t 1.
        rgba(cr, k % 2 ? 0x9FE3FF : 0x5BB8F0, 0.95 - 0.5 * std::max(0.0, t - 0.5));
        // Keeps the path, which the white edge strokes next.
        cairo_fill_preserve(cr);
        rgba(cr, 0xFFFFFF, 0.8);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

// Green crosses and sparkles rising over the fighter.
void heal(cairo_t* cr, double t, double r, double cx, double cy) {
    for (int k = 0; k < 4; ++k) {
        // The crosses run a quarter of the cycle apart and wrap round: k 3 at t 0.5 gives 1.25, so
        // 0.25. The jump back to the bottom doesn't show, because a cross has faded out by then.
        const double p = std::fmod(t + k * 0.25, 1.0);
        const double x = cx + r * 0.55 * std::sin(k * 2.1);
        const double y = cy + r * 0.6 - p * r * 1.4;
        const double s = r * 0.13 * (1 - 0.4 * p);
        cairo_rectangle(cr, x - s / 3, y - s, s * 2 / 3, s * 2);
        cairo_rectangle(cr, x - s, y - s / 3, s * 2, s * 2 / 3);
        // Both bars are filled as one path, so the translucent colour isn't laid twice where they
        // cross.
        rgba(cr, 0x6CF07A, 1 - p);
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy, r * 0.8, 0, 2 * M_PI);
    rgba(cr, 0x6CF07A, 0.18 + 0.1 * std::sin(t * 2 * M_PI));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// A blue bubble of hexagons that pulses.
void shield(cairo_t* cr, double t, double r, double cx, double cy) {
    const double pulse = 0.92 + 0.08 * std::sin(t * 2 * M_PI);
    cairo_arc(cr, cx, cy, r * 0.9 * pulse, 0, 2 * M_PI);
    rgba(cr, 0x4FA8FF, 0.22);
    cairo_fill_preserve(cr);
    rgba(cr, 0xB9E0FF, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int k = 0; k < 6; ++k) {
        // The ring turns by a sixth over t, which is the spacing of the hexagons, so the picture
        // at t 1 matches the one at t 0.
        const double a = k * M_PI / 3 + t * M_PI / 3;
        const double hx = cx + r * 0.5 * pulse * std::cos(a), hy = cy + r * 0.5 * pulse * std::sin(a);
        // The seventh point falls on the first and closes the outline.
        for (int v = 0; v <= 6; ++v) {
            const double b = v * M_PI / 3;
            const double px = hx + r * 0.16 * std::cos(b), py = hy + r * 0.16 * std::sin(b);
            v == 0 ? cairo_move_to(cr, px, py) : cairo_line_to(cr, px, py);
        }
        rgba(cr, 0xDDF0FF, 0.55);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

// Yellow stars circling over the head.
void stun(cairo_t* cr, double t, double r, double cx, double cy) {
    for (int k = 0; k < 3; ++k) {
        const double a = t * 2 * M_PI + k * 2 * M_PI / 3;
        // A flat ellipse makes the circle look tilted. Where the sine is positive the star is
        // lower, and the size below grows from 0.14r at the back to 0.26r at the front.
        const double x = cx + r * 0.7 * std::cos(a), y = cy + r * 0.25 * std::sin(a);
        const double s = r * (0.2 + 0.06 * std::sin(a));
        for (int v = 0; v < 10; ++v) {
            // Starts straight up; the ten corners alternate between the full radius and 0.45 of
            // it, giving five points.
            const double b = -M_PI / 2 + v * M_PI / 5;
            const double rr = v % 2 ? s * 0.45 : s;
            v == 0 ? cairo_move_to(cr, x + rr * std::cos(b), y + rr * std::sin(b))
                   : cairo_line_to(cr, x + rr * std::cos(b), y + rr * std::sin(b));
        }
        cairo_close_path(cr);
        rgba(cr, 0xFFD83A, 0.6 + 0.4 * std::sin(a) * std::sin(a));
        cairo_fill_preserve(cr);
        rgba(cr, 0x8F4F06, 0.9);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

}  // namespace

// These names have to match the branches of drawFightFrame, which draws nothing, without an error,
// for a name it doesn't know.
bool isFightSheetStyle(const std::string& style) {
    for (const char* known :
         {"slash", "impact", "shot", "bolt", "acid", "fire", "fireball", "ice", "heal", "shield", "stun"})
        if (style == known) return true;
    return false;
}

void drawFightFrame(cairo_t* cr, const std::string& style, double t, double w, double h, double cx, double cy) {
    // The distance to the nearest edge less a margin of 2: a 64 by 64 box centred on (32, 40)
    // gives 24 - 2 = 22. The centre must lie more than 2 from each edge for the radius to be
    // positive.
    const double r = std::min({cx, cy, w - cx, h - cy}) - 2;
    if (style == "slash") return slash(cr, t, r, cx, cy);
    if (style == "impact") return impact(cr, t, r, cx, cy);
    if (style == "shot") return bullet(cr, t, r, cx, cy, 0xFFE9A0, 0xFF9A2E);
    if (style == "bolt") return bullet(cr, t, r, cx, cy, 0xCFEFFF, 0x4FA8FF);
    if (style == "acid") return bullet(cr, t, r, cx, cy, 0xB5F04A, 0x5E9E1A);
    if (style == "fire") return flames(cr, t, r, cx, cy + r * 0.6, false);
    // Shrunk and lowered so that the ball sits about the centre, from at most 0.58r above it to
    // 0.7r below.
    if (style == "fireball") return flames(cr, t, r * 0.8, cx, cy + r * 0.3, true);
    if (style == "ice") return ice(cr, t, r, cx, cy);
    if (style == "heal") return heal(cr, t, r, cx, cy);
    if (style == "shield") return shield(cr, t, r, cx, cy);
    if (style == "stun") return stun(cr, t, r, cx, cy);
}

}  // namespace pack
