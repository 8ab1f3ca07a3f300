/*
 * Declares a controller that gives every registered node its own pooled tween and staggers their
 * starts. The holder registers nodes, calls startShow and then update on each frame.
 */
#pragma once
// The staggered pop-in: elements start their scale-and-bounce one after another on a 25 ms clock.
#include <vector>

#include "framework/tween/scale_center_buff_controller.h"

class ScaleCenterShowController : public BaseController {
  public:
    void addDisplay(const Ref<display::Node>& node);
    void startShow(double from, double to, int totalMilliseconds = 500, TweenCallback allDone = nullptr,
                   bool scaleFirst = true, TweenCallback eachStart = nullptr);
    // Relies on the timing and index that startShow sets, and is called by it.
    void start() override;
    void update() override;
    void end() override;

    size_t elementCount() const { return elements.size(); }

  protected:
    void onDispose() override;

  private:
    void startNext();

    TweenCallback allDone;
    TweenCallback eachStart;
    double from = 1, to = 1;
    int delay = 200;
    int elementDuration = 200;
    size_t nextIndex = 0;
    bool scaleFirst = true;
    int lastStartTime = 0;
    std::vector<Handle<display::Node>> elements;
    // The tween at an index drives the element at that index; tweens stay here for the next show
    // until disposal.
    std::vector<Ref<ScaleCenterBuffController>> tweens;
};
