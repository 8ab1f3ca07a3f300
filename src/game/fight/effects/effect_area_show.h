#pragma once
// EffectAreaShow: the ground mark of the area an enemy's air-cut skill will strike while the enemy chants it, and the
// lock that lets one such enemy chant at a time.
#include "platform/lifetime.h"

class FighterState;
class GBitmap;

class EffectAreaShow : public BaseObject {
  public:
    static EffectAreaShow& getInstance();

    Handle<FighterState> hostTar;
    Ref<GBitmap> areaImage;
    // 0 nothing shown, 1 area shown
    int initState = 0;
    // 1 red box in front of the caster, 0 marker centred on a point
    int type = 0;
    // the caster's facing when the area was shown; the cast keeps it
    int direct = 1;
    bool isShow = false;

    // The area of the caster's current skill; ignored while an area is shown.
    void show(FighterState& caster);
    void update() {}

  protected:
    void onDispose() override;

  private:
    EffectAreaShow() = default;
};
