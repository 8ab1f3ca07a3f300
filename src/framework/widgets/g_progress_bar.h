#pragma once
// A value against a maximum as a bar of three slices (two 5 px corners and a stretched middle), with an optional
// number text from a digit strip and a timed fill towards a new value. Values are 64-bit: boss life and damage are
// far beyond 32 bits. The owner calls update() every frame while the fill runs.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_sprite.h"

// What one use of a bar holds, at a free bar's values; the release resets it by one assignment.
struct GProgressBarUse {
    static constexpr int TYPE1 = 1;                // blue
    static constexpr int TYPE2 = 2;                // red
    static constexpr int TYPE3 = 3;                // yellow
    static constexpr int TYPE10 = 4;               // no bar picture
    static constexpr int LIBRARY_BAR_WIDTH = 100;  // the library's bar pictures count as this wide

    Ref<GTexture> barData;
    Ref<GTexture> barTextData;
    int type = TYPE1;
    bool isShowText = true;
    bool isPercentage = false;
    int32_t barW = 0;
    int32_t barSimpleTextureW = LIBRARY_BAR_WIDTH;
    int state = 0;          // 1 while the fill runs
    int animationType = 0;  // 1 rising, 2 falling
    Ref<GSprite> barTextSp;
    int64_t curValue = 0, maxValue = 0;
    int64_t targetValue = 0, targetValueMax = 0;
    int64_t speed = 0;
    int32_t count = 0;
    std::vector<Ref<GBitmap>> bar;
    std::vector<Ref<GBitmap>> barText;

  protected:
    int32_t _barH = 12;
    std::string shownText_;
};

class GProgressBar : public GSprite, public GProgressBarUse {
  public:
    static constexpr int CORNER_W = 5;
    static constexpr int DIGIT_CELL = 15;
    static constexpr double TEXT_Y = -5;  // the digits' top, above the slices
    static inline const std::string DEFAULT_TEXT = "default";

    // A bar of the library's picture of the type; no digit strip means the library's.
    void init(int barType, int32_t width, Ref<GTexture> digits = nullptr, bool showText = true,
              bool percentage = false);
    // A bar of the owner's texture; a text only with a digit strip (the third texture).
    void initByGTexture(int32_t width, const Ref<GTexture>& barTexture, Ref<GTexture> digits = nullptr);
    void setBar(int64_t value, int64_t max, const std::string& text = DEFAULT_TEXT);
    void startToValue(int64_t target, int64_t targetMax, int32_t durationMs = 500);
    void update();

    int32_t barH() const { return _barH; }
    std::string shownText() const { return shownText_; }

  protected:
    void onDispose() override;

  private:
    void setUp(int32_t width);
    void cutSlices(const Ref<GTexture>& texture, std::vector<Ref<GBitmap>>& slices);
    void showSlices(std::vector<Ref<GBitmap>>& slices, int64_t value, int64_t max);
    void disposeSlices(std::vector<Ref<GBitmap>>& slices);
};
