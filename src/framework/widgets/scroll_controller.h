#pragma once
// Lists that the player drags with a finger. Both wait for 40 px of movement before they scroll, coast after the
// release with decaying inertia, spring back from beyond an end, and say whether they are moving, so that a row acts
// on a release only while isMoving() is false. The owner calls update() every frame; the content stays the owner's.
//   ScrollController: vertical, inside a clipped window, with a scroll bar.
//   ScrollHorizontal: sideways, no bar; dragging past an end moves only by the square root of the excess.
#include <functional>

#include "display/stage.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_sprite.h"

// What one use of a vertical list holds, at a free list's values; the release resets it by one assignment.
struct ScrollControllerUse {
    bool isShowBar = true;
    Ref<GBitmap> listBG0;
    Ref<GSprite> list;
    double listHeight = 100, listWidth = 100;
    double scrollListHeight = 0;
    Ref<GBitmap> scrollBar;
    Ref<GBitmap> scrollTrack;
    double lastY = 0, firstY = 0, listY = 0, diffY = 0, inertiaY = 0, totalY = 0, diff = 0;
    bool isTouching = false;
    display::Stage* pstage = nullptr;  // where the area hears the end of every touch
    std::function<void(int32_t)> clickHandler;
    bool isScroll = false;
    bool isDownTouch = false;
    display::Rect listScrollRect{0, 0, 1, 1};
};

class ScrollController : public GSprite, public ScrollControllerUse {
  public:
    static constexpr int BAR_WIDTH = 20;

    double scrollRatio = 40;

    void init(const Ref<GSprite>& content, double width, double height, display::Stage* stage);
    void setScrollContainerH(int32_t height);
    // The content's height as it is measured now. Owners call it at set-up, while the content is still empty, and
    // give the real height later through setScrollContainerH.
    void updateScroll();
    void setContentY(int32_t offset);
    void setScrollMaskHeight(double height);
    void moveContentYBySpeed(double speed);
    bool isMoving() const { return isScroll; }
    void update();

    double offset() const { return listScrollRect.y; }

  protected:
    void onDispose() override;

  private:
    void buildThumb();
    void placeThumb();
    void applyOffset(double value);
    void onTouch(display::TouchEvent& event);
    void onStageTouch(display::TouchEvent& event);

    display::ListenerId listener_ = 0, stageListener_ = 0;
};

class ScrollHorizontal : public GSprite {
  public:
    Ref<GSprite> list;
    Ref<GBitmap> listBG0;
    double listHeight = 100, listWidth = 100;
    double scrollListWidth = 0;
    double scrollAreaWidth = 0;
    double lastX = 0, firstX = 0, listX = 0, diffX = 0, inertiaX = 0, minX = 0, maxX = 0, totalX = 0;
    double scrollRatio = 40;
    bool isTouching = false;
    display::Stage* pstage = nullptr;  // where the area hears the end of every touch
    std::function<void(int32_t)> clickHandler;
    bool isScroll = false;
    bool isDownTouch = false;

    void init(const Ref<GSprite>& content, double width, double height, display::Stage* stage);
    void setScrollContainerW(int32_t width);
    void updateScroll();
    void setContentX(double x);
    bool isMoving() const { return isScroll; }
    void update();

  protected:
    void onDispose() override;

  private:
    void onTouch(display::TouchEvent& event);
    void onStageTouch(display::TouchEvent& event);

    display::ListenerId listener_ = 0, stageListener_ = 0;
};

// The tap of a row inside either list: it acts when a touch ends on the row and lets the end go on to the list. A row
// that stopped the end there would leave the list believing the finger still down, frozen after any drag.
void onListTap(display::Node& node, std::function<void()> action);
