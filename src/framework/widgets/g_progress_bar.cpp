/*
 * Draws a value against a maximum as three slices cut from one texture, with an optional line of
 * digits. Both init paths choose the textures and meet in setUp; from then on setBar redraws
 * slices and text. For a timed fill, startToValue works out a step and update feeds setBar until
 * the target is reached or the frames run out. Since setBar stores what it shows in curValue and
 * maxValue, a fill starts from whatever the bar showed last.
 */
#include "framework/widgets/g_progress_bar.h"

#include <algorithm>
#include <cmath>

#include "framework/pool/core_pool.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/util.h"

namespace {
// value / max, at most 1; 0 for a zero (or negative) maximum.
double ratio(int64_t value, int64_t max) {
    if (max <= 0) return 0;
    return std::min(1.0, double(value) / double(max));
}
}  // namespace

void GProgressBar::init(int barType, int32_t width, Ref<GTexture> digits, bool showText, bool percentage) {
    type = barType;
    isShowText = showText;
    isPercentage = percentage;
    barSimpleTextureW = LIBRARY_BAR_WIDTH;
    Frames& lib = Frames::getInstance();
    // A type outside these three leaves barData as it is, null on a free bar, so setUp cuts no
    // slices and only the text can appear.
    if (barType == TYPE1) barData = lib.getBlueBarImg();
    if (barType == TYPE2) barData = lib.getRedBarImg();
    if (barType == TYPE3) barData = lib.getYellowBarImg();
    barTextData = digits ? digits : lib.getBarTextImg();
    setUp(width);
}

void GProgressBar::initByGTexture(int32_t width, const Ref<GTexture>& barTexture, Ref<GTexture> digits) {
    barData = barTexture;
    barSimpleTextureW = barTexture && barTexture->texture ? barTexture->texture->width() : 0;
    isShowText = digits != nullptr;
    if (digits) barTextData = digits;
    setUp(width);
}

void GProgressBar::setUp(int32_t width) {
    setMouseEnable(false);
    barW = width;
    if (barData) cutSlices(barData, bar);
    if (isShowText) {
        barTextSp = CorePool::getInstance().getInstanceFromPool<GSprite>();
        barTextSp->setY(TEXT_Y);
        addChild(barTextSp);
    }
}

void GProgressBar::cutSlices(const Ref<GTexture>& texture, std::vector<Ref<GBitmap>>& slices) {
    disposeSlices(slices);
    const int32_t t = barSimpleTextureW;
    // A texture 100 wide is cut at 0 to 5, 5 to 95 and 95 to 100; only the middle piece is
    // stretched later, which keeps the corners' shape.
    const display::Rect rects[3] = {{0, 0, double(CORNER_W), double(_barH)},
                                    {double(CORNER_W), 0, double(t - 2 * CORNER_W), double(_barH)},
                                    {double(t - CORNER_W), 0, double(CORNER_W), double(_barH)}};
    for (int i = 0; i < 3; ++i) {
        Ref<GBitmap> slice = GBitmap::getGBitmap(GTexture::fromGTextrueByGTexture(texture, rects[i]));
        slice->setX(rects[i].x);
        addChild(slice);
        slices.push_back(slice);
    }
}

void GProgressBar::showSlices(std::vector<Ref<GBitmap>>& slices, int64_t value, int64_t max) {
    if (slices.size() != 3) return;
    const double f = ratio(value, max);
    const bool shown = f > 0;
    for (const Ref<GBitmap>& s : slices) s->setVisible(shown);
    if (!shown) return;
    // Half of a bar 200 wide gives 100 - 10 = 90 for the middle and puts the right corner at 95.
    // The floor of 2 keeps a tiny positive value visible, as 12 pixels in all.
    const double middle = std::max(2.0, f * barW - 2 * CORNER_W);
    slices[0]->setX(0);
    slices[1]->setX(CORNER_W);
    slices[1]->setWidth(middle);
    slices[2]->setX(middle + CORNER_W);
}

void GProgressBar::setBar(int64_t value, int64_t max, const std::string& text) {
    curValue = value;
    maxValue = max;
    showSlices(bar, value, max);
    if (!isShowText || !barTextSp) return;
    std::string shown = text;
    if (text == DEFAULT_TEXT) {
        if (isPercentage) {
            // A zero maximum reads 100% for a positive value and 0% otherwise.
            int64_t p = max > 0 ? int64_t(std::floor(100.0 * double(value) / double(max))) : (value > 0 ? 100 : 0);
            shown = std::to_string(std::min<int64_t>(p, 100)) + "%";
        } else {
            shown = std::to_string(value) + "/" + std::to_string(max);
        }
    }
    shownText_ = shown;
    // Back to full size first, or the width measured below would include the shrink of an earlier
    // text.
    barTextSp->setScale(1);
    if (barTextData) Util::getImgNumbers(barTextData, DIGIT_CELL, shown, barTextSp, barText);
    barTextSp->setX((barW >> 1) - (toInt32(barTextSp->width()) >> 1));
    barTextSp->setY(TEXT_Y);
    // A text wider than the bar between its corners shrinks to fit there, about the same centre.
    const double width = barTextSp->width(), height = barTextSp->height(), room = barW - 2 * CORNER_W;
    if (width > room && room > 0) {
        // Width 75 and height 15 on a bar 60 wide: room 50, scale 2/3, x 5 and y -5 + 2.5 = -2.5.
        const double s = room / width;
        barTextSp->setScale(s);
        barTextSp->setX((barW - width * s) / 2);
        barTextSp->setY(TEXT_Y + height * (1 - s) / 2);
    }
}

// From 20 to 80 of 100 in 500 ms is 20 frames of 3. A target beyond the current maximum fills only
// up to that maximum, and update's last setBar brings in the new target and maximum.
void GProgressBar::startToValue(int64_t target, int64_t targetMax, int32_t durationMs) {
    targetValue = target;
    targetValueMax = targetMax;
    animationType = target > curValue ? 1 : 2;
    count = durationMs / 25;
    // Truncated toward zero; no frames means no step.
    speed = count > 0 ? (std::min(target, maxValue) - curValue) / count : 0;
    state = 1;
}

void GProgressBar::update() {
    if (state != 1) return;
    setBar(curValue + speed, maxValue);
    // The countdown ends a fill whose steps can't reach the target: 0 to 10 over 20 frames has
    // speed 0 and jumps to 10 on the 21st call.
    const bool reached = (animationType == 1 && curValue >= targetValue) ||
                         (animationType == 2 && curValue <= targetValue) || count <= 0;
    --count;
    if (!reached) return;
    state = 0;
    setBar(targetValue, targetValueMax);
}

void GProgressBar::disposeSlices(std::vector<Ref<GBitmap>>& slices) {
    // Each slice's sub-texture was made for it alone.
    for (const Ref<GBitmap>& s : slices) s->disposeTrue();
    slices.clear();
}

void GProgressBar::onDispose() {
    disposeSlices(bar);
    for (const Ref<GBitmap>& d : barText) d->dispose();
    if (barTextSp) barTextSp->dispose();
    static_cast<GProgressBarUse&>(*this) = {};
    GSprite::onDispose();
}
