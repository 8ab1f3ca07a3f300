#pragma once
// The home screen's seven-day plan icon: one touchable picture; the home screen puts the red dot on it.
#include "framework/widgets/g_sprite.h"
#include "game/shop/shop_parts.h"

class OpenSpecially : public GSprite {
  public:
    void init();
    bool built() const { return numChildren() > 0; }

  protected:
    void onDispose() override;

  private:
    shop_parts::Pictures pictures_;
};
