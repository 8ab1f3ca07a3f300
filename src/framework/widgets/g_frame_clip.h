#pragma once
// GFrameClip: plays a sprite sheet with one image whose texture coordinates, size and position follow the sheet's
// frames. It advances only when its owner calls update() once a frame. Pooled; the url and the id read from it stay
// after dispose(), because the pool releases its clips' files by them.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/resources/g_sheet.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_sprite.h"

class GFrameClip : public GSprite {
  public:
    int32_t bfindex = 0;   // counts calls, for stepping every second frame outside fights
    int32_t currentf = 1;  // the frame number shown at the next advance
    int32_t maxf = 1;      // the (doubled) number of the sheet's last frame
    Ref<GSheet> sheet;
    std::optional<GSheetConfig> config;
    Ref<GBitmap> bitmap;
    bool isStop = true;
    std::function<void()> playOnceFunc;  // at every wrap of the frame counter
    std::string res_url;
    int32_t resID = -1;
    bool isSmothing = false;  // owners may set it; nothing reads it
    double cw = 0;
    double ch = 0;
    int32_t curFIndex = -1;  // the frame shown last

    GFrameClip() = default;
    ~GFrameClip() override;

    // Plays the sheet registered under the url (load it first); a url without a sheet leaves the clip empty.
    void init(const std::string& url);
    void update();
    void play() { isStop = false; }
    void stop() { isStop = true; }
    void playFromFrame(int32_t frame);
    void stopAtFrame(int32_t frame);
    int32_t getCurFrame() const { return currentf; }

    // The sheet's own scale times the factor; a sheet without one keeps scale 1.
    void setScale(double factor) override;
    void setMouseEnable(bool on) override;

    static int32_t getRoleResID(const std::string& url);

  protected:
    void onDispose() override;

  private:
    // One advance; false when it ended early (stopped, or the pass ended with a callback).
    bool step();
    void showFrame(int32_t frame);
};
