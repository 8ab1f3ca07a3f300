#pragma once
// A small pooled cell of four optional parts; only its toggle is ever made, by showSelectBtn.
#include "display/geometry.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_sprite.h"
#include "framework/widgets/g_text_field.h"

class ItemIcon;
class GSelectButton;

class PackElementP : public GSprite {
  public:
    Ref<GBitmap> imageBG;
    Ref<ItemIcon> image;
    Ref<GTextField> pname;
    Ref<GSelectButton> selectBtn;

    // A toggle from the pool with the shared two-state picture, at the point in the cell.
    void showSelectBtn(display::Point at = {0, 0});

  protected:
    void onDispose() override;
};
