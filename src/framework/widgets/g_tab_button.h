#pragma once
// Tab strips. GTabButton: one two-face strip for all tabs laid side by side, the right face over the selected tab.
// GBitmapTabButton: a column of strip buttons, one strip per tab (its selected look on the left).
// Both call back with the index of every accepted tap.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/config/format_config.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_bitmap_text_field.h"
#include "framework/widgets/g_sprite.h"

class LoadFile;
class GSimpleButton;

using TabCallback = std::function<void(int32_t index)>;

// What one use of a strip holds, at a free strip's values; the release resets it by one assignment.
struct GTabButtonUse {
    TextFormat* format = nullptr;
    Ref<GBitmap> selectState;
    std::string tabText;
    int32_t tabCounts = 0;
    int32_t simplew = 0;
    TabCallback clickBackFun;
    int32_t selectedIndex = 0;
    int32_t tempy = 0;
    bool isAutoPlaySound = true;
    std::vector<Ref<GBitmap>> upStates;
    std::vector<Ref<GBitmapTextField>> tabTextsComp;
};

class GTabButton : public GSprite, public GTabButtonUse {
  public:
    static constexpr int BUTTON_SOUND = 204;
    static constexpr int UNSELECTED_DROP = 6;  // other labels stand this much lower

    // url is a full resource path; labels are separated by ",".
    void init(const std::string& url, TextFormat* labelFormat, const std::string& labels, TabCallback callback,
              int32_t simpleWidth = 0);
    void loadComHandler(const Ref<LoadFile>& request);
    void setSelect(int32_t index);
    void playCustomSound(int soundID);

  protected:
    void onDispose() override;

  private:
    void build(const Ref<GTexture>& texture);
    void onTouch(display::TouchEvent& event);
    display::ListenerId listener_ = 0;
};

class GBitmapTabButton : public GSprite {
  public:
    static constexpr int BUTTON_SOUND = 204;

    int32_t simpleh = 0;
    TabCallback clickBackFun;
    int32_t selectedIndex = 0;
    bool isAutoPlaySound = true;
    std::vector<Ref<GSimpleButton>> states;

    // One tab per texture, top to bottom, gap pixels apart.
    void init(TabCallback callback, const std::vector<Ref<GTexture>>& textures, int32_t gap = 0);
    void setSelect(int32_t index);
    void playCustomSound(int soundID);

  protected:
    void onDispose() override;
};
