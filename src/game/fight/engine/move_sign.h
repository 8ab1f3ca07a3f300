#pragma once
// The ground marker of a move order, and the handler that turns battlefield taps into the heroes' hand orders.
#include "display/geometry.h"
#include "framework/widgets/g_sprite.h"

class AlphaController;
class GBitmap;
class IntelligentRole;

class MoveSign : public GSprite {
  public:
    static MoveSign& getInstance();

    Ref<GBitmap> signBit;
    Ref<AlphaController> scaleControl;

    // Builds the marker and starts its pulse; the caller adds it to a layer and places it.
    void init();
    void update();

  protected:
    void onDispose() override;
};

class MoveSignHandler {
  public:
    // The band of the battlefield where a tap on free ground is a move order.
    static constexpr int GROUND_TOP = 200;
    static constexpr int GROUND_BOTTOM = 480;
    static constexpr int ENEMY_TINT_MS = 500;

    static MoveSignHandler& getInstance();

    // The last tap point, in the bottom layer's units.
    display::Point selPos;
    Handle<IntelligentRole> selPlayer;
    Handle<IntelligentRole> demoSel;

    // One tap at a point of the bottom layer.
    void init(double x, double y);
    void update();
    void dispose();
    // True when the hero may take an order now: not releasing an active skill, or releasing a Blizzard.
    static bool orderGate(const IntelligentRole& hero);
};
