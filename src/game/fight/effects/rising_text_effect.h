#pragma once
// The shared course of the floating numbers and texts: they grow in, rise, hold, fade and go once their rise budget
// of 180 px is spent. The subclasses place their images and say how they grow and move.
#include <vector>

#include "display/geometry.h"
#include "game/fight/effects/effect.h"

class GBitmap;
class GSprite;
class GTexture;

class RisingTextEffect : public Effect {
  public:
    // 0 idle, 1 growing, 2 holding, 3 fading
    int state = 0;
    int curDis = 180;
    double speed = 0;
    double scaleRate = 0;
    double alphaRate = 0;
    int stopIndex = 0;
    // the anchor: the fighter's feet
    double anchorX = 0;
    double anchorY = 0;

    void update() override;

  protected:
    struct Course {
        double scaleStep, scaleTop, alphaStep, growRise, fadeRise;
        int holdMs;
        bool timeScaled;
    };
    virtual Course course() const = 0;
    // Scale, opacity and the rise of one frame on the images.
    virtual void applyScale() = 0;
    virtual void follow() {}
    virtual void rise(double dy) = 0;
    virtual void applyAlpha() = 0;

    void startCourse();
    void takeAnchor(const FighterState& fighter);
    void onDispose() override;

    // A cell of the fight screen's HUD texture; none without one.
    static Ref<GTexture> hudCell(const display::Rect& rect);
};

// A rising text whose images stand in one container that grows, rises and fades as a whole.
class RisingGroupEffect : public RisingTextEffect {
  public:
    Ref<GSprite> container;
    std::vector<Ref<GBitmap>> images;

  protected:
    void applyScale() override;
    void rise(double dy) override;
    void applyAlpha() override;
    void onDispose() override;
};
