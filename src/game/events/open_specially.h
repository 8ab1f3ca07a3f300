#pragma once
// The home screen's seven-day plan icon: one touchable picture; the home screen puts the red dot on it.
#include "framework/screens/screen_pictures.h"
#include "framework/widgets/g_sprite.h"

class OpenSpecially : public GSprite {
  public:
    void init();
    bool built() const { return numChildren() > 0; }

  protected:
    void onDispose() override;

  private:
    ScreenPictures pictures_;
};
