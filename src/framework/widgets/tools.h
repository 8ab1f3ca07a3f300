#pragma once
// Tools: stretches small pictures to any size by keeping their ends and repeating (never scaling) their middle. The
// result is a new bitmap that the caller owns; the source is only read.
#include "platform/bitmap.h"

class Tools {
  public:
    static Tools& getInstance();

    // Vertical three-slice of the w-wide strip of the source from column x0: rows [0, T) are the top cap, [T, B) the
    // repeated middle, [B, height) the bottom cap. The result is never shorter than the source.
    platform::Bitmap getCurBitmapData_Y(const platform::Bitmap& source, int w, int h, int T, int B, int x0 = 0);
    // Horizontal three-slice of the source's rows [0, h): columns [0, L), [L, R) repeated, [R, width); x0 shifts
    // every source rectangle.
    platform::Bitmap getCurBitmapData_X(const platform::Bitmap& source, int w, int h, int L, int R, int x0 = 0);
    // Nine-slice: corners kept, edges repeated along one direction, the centre along both.
    platform::Bitmap getCurBitmapData_XY(const platform::Bitmap& source, int w, int h, int T, int B, int L, int R);

  private:
    Tools() = default;
};
