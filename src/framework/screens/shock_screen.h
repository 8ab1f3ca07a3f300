#pragma once
// The screen shake: ten offsets of the root in screen pixels, one a frame, then back in place.
#include <array>
#include <utility>

#include "display/geometry.h"
#include "display/node.h"
#include "platform/lifetime.h"

class ShockScreen {
  public:
    static constexpr std::array<std::pair<int, int>, 10> OFFSETS = {
        {{-12, 10}, {9, -7}, {5, 2}, {-6, -2}, {5, 3}, {3, 0}, {-3, -2}, {2, 3}, {-1, -2}, {1, 1}}};

    // How far a shake moves the root, in design points (whole, rounded up): what covers the whole screen reaches
    // this far past its edges, so that a shaken screen shows no bare edge.
    static display::Point reach();

    static ShockScreen& getInstance();
    // The root and where it stands at rest (AppPosX, AppPosY); set by the start-up.
    void setRoot(Handle<display::Node> node, int homeX, int homeY);
    void shock() {
        isActive = true;
        step = 0;
    }
    void update();

    bool isActive = false;
    int step = 0;

  private:
    Handle<display::Node> root_;
    int homeX_ = 0, homeY_ = 0;
};
