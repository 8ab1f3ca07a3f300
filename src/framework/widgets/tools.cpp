#include "framework/widgets/tools.h"

#include <algorithm>

namespace {

// Repeats the slice over a region of the result that starts at (dx, dy); the last repetition is cut at its end.
void repeatInto(platform::Bitmap& result, const platform::Bitmap& slice, int dx, int dy, int w, int h) {
    if (slice.empty() || w <= 0 || h <= 0) return;
    platform::Bitmap strip(w, h, 0);
    strip.tile(slice);
    result.copyRect(strip, 0, 0, w, h, dx, dy);
}

platform::Bitmap cut(const platform::Bitmap& source, int x, int y, int w, int h) {
    platform::Bitmap piece(std::max(w, 0), std::max(h, 0), 0);
    piece.copyRect(source, x, y, w, h, 0, 0);
    return piece;
}

}  // namespace

Tools& Tools::getInstance() {
    static Tools instance;
    return instance;
}

platform::Bitmap Tools::getCurBitmapData_Y(const platform::Bitmap& source, int w, int h, int T, int B, int x0) {
    const int S = source.height;
    h = std::max({h, S, 1});
    w = std::max(w, 1);
    // Bands outside the source are cut to it, so that a call outside the limits still gives the asked size.
    T = std::clamp(T, 0, S);
    B = std::clamp(B, T, S);
    platform::Bitmap result(w, h, 0);
    result.copyRect(source, x0, 0, w, T, 0, 0);
    const int M = h - T - (S - B);
    repeatInto(result, cut(source, x0, T, w, B - T), 0, T, w, M);
    result.copyRect(source, x0, B, w, S - B, 0, T + M);
    return result;
}

platform::Bitmap Tools::getCurBitmapData_X(const platform::Bitmap& source, int w, int h, int L, int R, int x0) {
    const int S = source.width;
    w = std::max(w, 0);
    h = std::max(h, 0);
    L = std::clamp(L, 0, S);
    R = std::clamp(R, L, S);
    platform::Bitmap result(w, h, 0);
    result.copyRect(source, x0, 0, L, h, 0, 0);
    const int M = w - L - (S - R);
    repeatInto(result, cut(source, L + x0, 0, R - L, h), L, 0, M, h);
    result.copyRect(source, R + x0, 0, S - R, h, L + M, 0);
    return result;
}

platform::Bitmap Tools::getCurBitmapData_XY(const platform::Bitmap& source, int w, int h, int T, int B, int L, int R) {
    platform::Bitmap across = getCurBitmapData_X(source, w, source.height, L, R, 0);
    return getCurBitmapData_Y(across, w, h, T, B, 0);
}
