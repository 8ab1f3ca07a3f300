#pragma once
// Sprites that carry a scale tween of their own: the click pulse under every button, and a linear scale tween (the
// fight's target-lock markers). The holder calls update() every frame.
#include "framework/tween/average_controller.h"
#include "framework/tween/scale_center_back_controller.h"
#include "framework/widgets/g_sprite.h"

class ScaleClickAnimation : public GSprite {
  public:
    // The first call takes the pulse from the pool, aimed at this sprite; every call sets its rest scale.
    void setOrigitalScale(double restX = 1, double restY = 1);
    // Off also stops a running pulse and puts the sprite back at rest.
    void setAbleClickScale(bool on);
    bool ableClickScale() const { return abledClickScale; }
    // Centres the picture on the origin when the pulse is enabled (buttons override setScalePre).
    void scalePre();
    virtual void setScalePre() {}
    void update();
    // Starts (or restarts from rest) the pulse when it is enabled.
    void clicked();
    const Ref<ScaleCenterBackController>& pulse() const { return scaleController; }

  protected:
    void onDispose() override;

  private:
    Ref<ScaleCenterBackController> scaleController;
    bool abledClickScale = false;
};

// Made for the fight's drag-line lock-on markers, which the game never shows, so nothing in the game uses it.
class ScaleCenterAniamtion : public GSprite {
  public:
    // The first call takes the tween from the pool, aimed at this sprite; every call sets it without starting.
    void setOrigitalScale(double from, double to, int milliseconds, TweenCallback callback = nullptr);
    void startScale();
    void update();

  protected:
    void onDispose() override;

  private:
    Ref<ScaleCenterController> scaleController;
};
