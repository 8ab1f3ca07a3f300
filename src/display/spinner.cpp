/*
 * Draws a ring of square dots whose brightness trails off behind a moving phase. Each render call
 * advances the phase by a fixed step, so the speed follows the number of frames drawn, 60 to a
 * turn.
 */
#include "display/spinner.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "display/render_batch.h"

namespace display {

// At least one dot is kept, since render divides by the count.
Spinner::Spinner(double radius, uint32_t rgb, int dots)
    : radius_(radius), rgb_(rgb & 0xFFFFFF), dots_(std::max(dots, 1)) {
    setTouchableDefault(false);
}

Rect Spinner::localBounds() const {
    // The dots reach radius / 4 beyond the circle on each side.
    double r = radius_ * 1.25;
    return {-r, -r, 2 * r, 2 * r};
}

void Spinner::render(RenderBatch& batch, const Matrix& parentToWindow, double parentAlpha) {
    // Advanced before the visibility test, so a hidden spinner keeps turning.
    phase_ = std::fmod(phase_ + step_, 1.0);
    double a = parentAlpha * alpha();
    if (!visible() || a <= 0) return;
    Matrix m = transformationMatrix().then(parentToWindow);
    const double dot = radius_ / 4;
    for (int i = 0; i < dots_; ++i) {
        double angle = 2 * std::numbers::pi * i / dots_ - std::numbers::pi / 2;
        double cx = std::cos(angle) * radius_, cy = std::sin(angle) * radius_;
        // Fades behind the bright dot, which stands at the phase.
        double behind = std::fmod(phase_ * dots_ - i + dots_, double(dots_)) / dots_;
        // At phase 0 with 10 dots, dot 0 has full alpha, dot 9 just behind it 0.92, and dot 1
        // ahead 0.28.
        auto alpha8 = static_cast<uint8_t>(std::lround(a * (1 - 0.8 * behind) * 255));
        uint32_t c = platform::rgba((rgb_ >> 16) & 0xFF, (rgb_ >> 8) & 0xFF, rgb_ & 0xFF, alpha8);
        Point p0 = m.apply({cx - dot, cy - dot}), p1 = m.apply({cx + dot, cy - dot}),
              p2 = m.apply({cx - dot, cy + dot}), p3 = m.apply({cx + dot, cy + dot});
        platform::Vertex v[4] = {{float(p0.x), float(p0.y), c, 0, 0},
                                 {float(p1.x), float(p1.y), c, 1, 0},
                                 {float(p2.x), float(p2.y), c, 0, 1},
                                 {float(p3.x), float(p3.y), c, 1, 1}};
        batch.addQuad(0, v, blend());
    }
}

}  // namespace display
