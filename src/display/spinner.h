#pragma once
// A looping busy animation drawn from plain colour, so that it shows on the overlay while the scene's textures are
// gone: dots on a circle, the bright one going round once a second.
#include <cstdint>

#include "display/node.h"

namespace display {

class Spinner : public Node {
  public:
    explicit Spinner(double radius = 24, uint32_t rgb = 0xFFFFFF, int dots = 10);

    double phase() const { return phase_; }  // 0..1 of a turn

    Rect localBounds() const override;  // centred on the origin
    void render(RenderBatch& batch, const Matrix& parentToWindow, double parentAlpha) override;

  private:
    double radius_;
    uint32_t rgb_;
    int dots_;
    double step_ = 1.0 / 60;
    double phase_ = 0;
};

}  // namespace display
