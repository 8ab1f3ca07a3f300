#pragma once
// The protocol of every tween controller: a target, three states, one step per update() called by the holder.
// Controllers come from the pool (CorePool) and go back by dispose(); a few holders make theirs directly.
#include <cstdint>
#include <functional>

#include "display/node.h"
#include "platform/lifetime.h"

// The frame's timing as the tweens read it; the frame loop writes it before the frame's updates.
struct TweenClock {
    static constexpr int CUR_MILL_TIME = 25;  // one logical frame
    // The last frame's milliseconds, at least 25.
    static double passTime() { return passTime_; }
    static double passTimeScale() { return passTime_ / CUR_MILL_TIME; }
    static void setPassTime(double ms) { passTime_ = ms < CUR_MILL_TIME ? CUR_MILL_TIME : ms; }

  private:
    static inline double passTime_ = CUR_MILL_TIME;
};

using TweenCallback = std::function<void()>;

class BaseController : public BaseObject {
  public:
    static constexpr int ANI_NO = 1;
    static constexpr int ANI_START = 2;
    static constexpr int ANI_END = 3;

    bool active = true;  // pool flag: true means free
    int aniState = ANI_NO;
    int timeLast = 0;
    double speed = 0;
    int counts = 0;

    virtual void addController(const Ref<display::Node>& node) { target = Handle<display::Node>(node); }
    virtual void update() {}
    virtual void backInit() { aniState = ANI_NO; }
    virtual void start() { aniState = ANI_START; }
    virtual void end() { aniState = ANI_END; }

    display::Node* targetNode() const { return target.get(); }

  protected:
    void onDispose() override;
    // Calls a callback that may dispose or release this controller: the controller lives until the frame ends.
    void callBack(const TweenCallback& fn);

    Handle<display::Node> target;
};
