#pragma once
// The tutorial's hint bubble, which slides in from the left edge with its text, and its floating tap marker; one of
// the two at a time, on layer 4 under the tutorial's mask.
#include <string>

#include "framework/resources/picture_group.h"
#include "framework/widgets/g_sprite.h"

class GBitmap;
class GBitmapTextField;
class MoveController;

class GuidePlayer : public GSprite {
  public:
    static constexpr const char* BUBBLE_URL = "ui/game/icons/icon154.png";
    static constexpr const char* MARKER_URL = "ui/game/icons/icon155.png";
    static constexpr int LAYER = 4;
    static constexpr double TEXT_X = 148, TEXT_Y = 30, TEXT_W = 190;
    static constexpr int SLIDE_MS = 200;
    static constexpr int FREE = 0, SHOWN = 1;

    static GuidePlayer& getInstance();

    std::string str;
    int state = FREE;

    void init(int y = 395);
    void initChick(int x, int y);
    void update();

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void buildBubble(int y);
    void buildMarker(int x, int y);

    PictureGroup pictures_;
    Ref<GBitmap> picture_;
    Ref<GBitmapTextField> text_;
    Ref<MoveController> slide_;
    bool floating_ = false;
    double floatAngle_ = 0;
    double floatBaseY_ = 0;
    uint64_t tapListener_ = 0;
};
