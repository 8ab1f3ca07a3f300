#pragma once
// A stage tile of the world map: picture, frame, number, and the lock or the stars. Pooled; its click bounce is the
// shared one of its base.
#include <vector>

#include "framework/widgets/scale_click_animation.h"

class GBitmap;
struct StagePoint;
namespace display {
class Container;
}

class MapPoint : public ScaleClickAnimation {
  public:
    static constexpr double W = 117, H = 88, PIVOT_X = 58, PIVOT_Y = 44;

    void setProperty(const StagePoint& stage);
    void update() { ScaleClickAnimation::update(); }
    void clicked() { ScaleClickAnimation::clicked(); }
    bool locked() const { return lock_ != nullptr; }
    // The stage's number, in digit pictures; none on a locked tile.
    const Ref<display::Container>& number() const { return number_; }

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    Ref<GBitmap> picture_, frame_, lock_, starBack_, numberBack_;
    std::vector<Ref<GBitmap>> stars_;
    std::vector<Ref<GBitmap>> digits_;
    Ref<display::Container> number_;
};
