#pragma once
// GSprite: the container that layers, screens, boards, buttons, rows, clips, fighters and effects are built from. It
// adds touch switches, rotation in degrees and a red notification badge. Taken from the pool or made directly (then
// `active` stays true until the maker clears it).
#include <cstdint>
#include <string>

#include "display/container.h"
#include "framework/widgets/g_texture.h"

class GBitmap;
class GTextField;

// The owner's marks on a sprite, at a free sprite's values; the release resets them by one assignment.
struct GSpriteMarks {
    int32_t id = -1;
    int32_t offsetx = 0;
    int32_t offsety = 0;
};

class GSprite : public display::Container, public GSpriteMarks {
  public:
    bool active = true;  // pool flag: true while free

    GSprite();
    ~GSprite() override;

    // The sprite takes touches exactly when this is on.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool on);
    // Off: the sprite is one touch target, and a touch on any descendant reaches listeners as a touch on it.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool on);
    virtual void setMouseEnable(bool on);

    virtual void setScale(double s) { display::Container::setScale(s); }

    // Degrees.
    void setRotation(double degrees);
    double getRotation() const;

    // Shows or moves the badge; its texture (the shared red dot by default) and scale are fixed by the first call.
    void setTipNumber(const std::string& text, int32_t x, int32_t y, Ref<GTexture> texture = nullptr, double scale = 1);
    void removeTipNumber();
    // Puts the badge back on top after a subclass added children of its own.
    void checkTipNumberIndex();
    bool tipShown() const { return tipShown_; }
    const Ref<GBitmap>& tipImage() const { return tipImage_; }
    const Ref<GTextField>& tipText() const { return tipField_; }

    // True when the point, in the sprite's coordinates, lies within the bounds of any descendant, shown or not.
    bool isContainMeCenter(display::Point point);

  protected:
    void onDispose() override;

  private:
    void placeTip();

    bool mouseEnabled_ = true;
    bool mouseChildren_ = true;
    std::string tipText_;
    int32_t tipX_ = 0;
    int32_t tipY_ = 0;
    bool tipShown_ = false;
    Ref<GTextField> tipField_;
    Ref<GBitmap> tipImage_;
};
