#pragma once
// The shared course of the floating numbers and texts: they grow in, rise, hold, fade and go once their rise budget
// of 180 px is spent. The subclasses place their images and say how they grow and move.
#include <vector>

#include "display/geometry.h"
#include "game/fight/effects/effect.h"

class GBitmap;
class GSprite;
class GTexture;

// How one kind of float grows, rises and holds.
struct RisingCourse {
    double scaleStep, scaleTop, alphaStep, growRise, fadeRise;
    int holdMs;
    bool timeScaled;
};

// Where a float stands in its course; one step of it is one frame.
struct RisingMotion {
    // 0 idle, 1 growing, 2 holding, 3 fading
    int state = 0;
    int curDis = 180;
    double speed = 0;
    double scaleRate = 0;
    double alphaRate = 0;
    int stopIndex = 0;

    struct Step {
        double rise;
        bool grew;
    };
    // One frame at the frame-time scale pts: the state, scale and opacity move on, the budget is spent by the rise.
    Step step(const RisingCourse& course, double pts);
};

class RisingTextEffect : public Effect, public RisingMotion {
  public:
    // the anchor: the fighter's feet
    double anchorX = 0;
    double anchorY = 0;

    void update() override;

    // One frame still to come of a float's course, from now: how far it will have risen, how large and how opaque.
    struct Ahead {
        double risen, scale, alpha;
    };
    // The frames from now to the one where it can no longer be seen.
    std::vector<Ahead> courseAhead() const;
    // Its box, in the layer's coordinates, once it has risen by `risen` more than now and has this scale.
    virtual display::Rect boxAt(double risen, double scale) const = 0;

  protected:
    using Course = RisingCourse;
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

  private:
    // Floats that start together at one place would be drawn into each other: a newcomer moves up or down by the
    // least that keeps it clear of every float still on screen, over the whole of both courses.
    void keepClearOfOthers();
};

// A rising text whose images stand in one container that grows, rises and fades as a whole.
class RisingGroupEffect : public RisingTextEffect {
  public:
    Ref<GSprite> container;
    std::vector<Ref<GBitmap>> images;

    display::Rect boxAt(double risen, double scale) const override;

  protected:
    // The container's left edge at this scale.
    virtual double leftAt(double scale) const;
    void applyScale() override;
    void rise(double dy) override;
    void applyAlpha() override;
    void onDispose() override;
};
