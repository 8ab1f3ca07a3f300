#pragma once
// The slide of a view's container from where it enters to where it stands, in frames of 25 ms.
#include <functional>

#include "display/node.h"
#include "platform/lifetime.h"

class ViewSlideIn {
  public:
    static constexpr int DURATION_MS = 150;

    ViewSlideIn(Handle<display::Node> target, double toX, double toY, std::function<void()> done);
    // One frame; calls done on the frame the target arrives.
    void update();
    bool finished() const { return finished_; }

  private:
    Handle<display::Node> target_;
    double fromX_ = 0, fromY_ = 0, toX_, toY_;
    int frames_, step_ = 0;
    bool finished_ = false;
    std::function<void()> done_;
};
