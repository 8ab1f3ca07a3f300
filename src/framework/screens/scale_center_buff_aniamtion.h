#pragma once
// The sprite that carries the pop tween every board opens and closes with.
#include "display/container.h"
#include "framework/tween/base_controller.h"

class ScaleCenterBuffController;

class ScaleCenterBuffAniamtion : public display::Container {
  public:
    bool active = true;  // pool flag: true while free
    int id = -1;         // board or dialog id; -1 none

    // Takes the pop controller from the pool on first use and starts it.
    void setOrigitalScale(double from, double to, int milliseconds, TweenCallback callback = nullptr,
                          bool scaleFirst = true);
    // One frame of the pop, if there is one.
    virtual void update();
    // Stops the running tweens and forgets the completion.
    void toBackInit();
    // Whether any display object of this sprite lies under a point of its own space.
    bool isContainMeCenter(display::Point local);

    const Ref<ScaleCenterBuffController>& popController() const { return pop_; }

  protected:
    // Pop controller back to the pool, off the parent, children removed, id and transform reset, free again.
    void onDispose() override;
    Ref<display::Node> selfRef();

  private:
    Ref<ScaleCenterBuffController> pop_;
};
