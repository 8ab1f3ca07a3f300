#pragma once
// A drop icon: the picture of an item that a dying monster lets fall; it springs up, then flies to the chest counter
// of the fight screen, which counts it. The wave store steps its tweens once per fight step.
#include "framework/widgets/g_sprite.h"

class GBitmap;
class MoveController;

class DropItem : public GSprite {
  public:
    // Where the chest counter stands on the fight screen's HUD.
    static constexpr double CHEST_X = 270;
    static constexpr double CHEST_Y = 0;
    static constexpr double ICON_SCALE = 0.8;
    static constexpr int RISE = 100;
    static constexpr int RISE_MS = 200;
    static constexpr int FLIGHT_MS = 1000;

    int imageID = -1;
    int num = 0;
    Ref<GBitmap> imageBit;
    double this_y = 0;
    Ref<MoveController> dropItemUpDown;
    Ref<MoveController> dropItemMoves;

    // Shows the item's icon.
    void init();
    // The spring upward, then the flight to the chest.
    void runMove();
    void update();

  protected:
    void onDispose() override;

  private:
    void fly();
    void arrive();
};
