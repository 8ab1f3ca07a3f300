#pragma once
// The tutorial's arrow beside a frame: the shared sword at 0.8, bobbing sideways by six points.
#include "framework/widgets/g_sprite.h"

class GBitmap;
class MoveXOrYController;

class JianTou : public GSprite {
  public:
    static constexpr double SCALE = 0.8;
    static constexpr int BASE = 10;

    double JiaoDu = 0;  // degrees

    // Builds the image (the sword unless a texture is given) and starts the bob; once until disposed. A mode other
    // than -1 bobs vertically.
    void init(Ref<GTexture> texture = nullptr, int mode = -1);
    void update();
    void moveYControl();
    const Ref<GBitmap>& image() const { return img_; }

  protected:
    void onDispose() override;

  private:
    Ref<GBitmap> img_;
    Ref<MoveXOrYController> bob_;
};
