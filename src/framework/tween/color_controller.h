#pragma once
// Tints every image of a figure (poison green, ice blue, burn red) and takes the tint off again.
#include <cstdint>
#include <vector>

#include "display/image.h"
#include "framework/tween/base_controller.h"
#include "framework/tween/figure_tints.h"

class ColorController : public BaseController, public FigureTints {
  public:
    int states = 0;

    void addPoisonBuff() { tint(POISON_EFFECT, POISON_VALUE); }
    void addIceBuff() { tint(ICE_EFFECT, ICE_VALUE); }
    void addBurnBuff() { tint(BURN_EFFECT, BURN_VALUE); }
    // Gives every tinted image its own colours back, also one that has left the figure since.
    void removePoisonBuff();

    size_t tintedCount() const { return tinted.size(); }

  protected:
    void onDispose() override;

  private:
    void tint(int effect, uint32_t rgb);

    std::vector<Handle<display::Quad>> tinted;
};
