/*
 * Checks bitmap copying, tiling and image encoding against small pictures whose right answers can
 * be worked out by hand. Several of them carry their coordinates or an index in the pixels, so a
 * wrong offset shows up as a wrong value. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "platform/bitmap.h"

using namespace platform;

TEST(Bitmap, CopyRectClipsAtEveryEdge) {
    Bitmap src(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) src.at(x, y) = rgba(uint8_t(x), uint8_t(y), 0);
    struct Case {
        const char* what;
        int sx, sy, w, h, dx, dy;
        int probeX, probeY;
        uint32_t expected;
    };
    const Case cases[] = {
        {"inside", 1, 1, 2, 2, 0, 0, 1, 1, rgba(2, 2, 0)},
        {"negative source", -1, -1, 3, 3, 0, 0, 1, 1, rgba(0, 0, 0)},  // the rectangle's corner moves in
        {"negative destination", 0, 0, 4, 4, -2, -3, 0, 0, rgba(2, 3, 0)},
        {"past the destination", 0, 0, 4, 4, 4, 4, 5, 5, rgba(1, 1, 0)},
        {"past the source", 2, 2, 10, 10, 0, 0, 1, 1, rgba(3, 3, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fill matches no source pixel, so a copy that does nothing cannot pass. In "past the
        // destination" only 2 x 2 pixels fit, and dst (5, 5) takes src (1, 1).
        Bitmap dst(6, 6, 0xDEADBEEF);
        dst.copyRect(src, c.sx, c.sy, c.w, c.h, c.dx, c.dy);
        EXPECT_EQ(dst.at(c.probeX, c.probeY), c.expected);
    }
    Bitmap dst(6, 6, 0xDEADBEEF);
    dst.copyRect(src, 0, 0, 4, 4, 10, 10);  // wholly outside: nothing
    for (uint32_t p : dst.pixels) EXPECT_EQ(p, 0xDEADBEEFu);
}

TEST(Bitmap, CopyWithinOneBitmapOverlapping) {
    Bitmap b(1, 4);
    for (int y = 0; y < 4; ++y) b.at(0, y) = uint32_t(y + 1);
    // Source and destination share rows 1 and 2. Copying in place from the top down would smear
    // the first value and give 1, 1, 1, 1.
    b.copyRect(b, 0, 0, 1, 3, 0, 1);  // shift down by one
    EXPECT_EQ(b.pixels, (std::vector<uint32_t>{1, 1, 2, 3}));
}

TEST(Bitmap, TileRepeatsAndCutsTheLastCopy) {
    Bitmap slice(3, 1);
    slice.pixels = {1, 2, 3};
    Bitmap strip(8, 2);
    strip.tile(slice);
    EXPECT_EQ(strip.at(0, 1), 1u);
    // Column 5 is 5 % 3 = 2, the third slice pixel; column 7 is 7 % 3 = 1, inside the cut copy.
    EXPECT_EQ(strip.at(5, 0), 3u);
    EXPECT_EQ(strip.at(7, 1), 2u);
    Bitmap empty;
    strip.tile(empty);  // nothing happens
    EXPECT_EQ(strip.at(7, 1), 2u);
}

TEST(Bitmap, PngRoundTripsAndJpegDecodesByContent) {
    Bitmap b(5, 3);
    // Alpha is 0 at pixel 0 and 238 at pixel 14, so colour has to survive even under full
    // transparency.
    for (size_t i = 0; i < b.pixels.size(); ++i)
        b.pixels[i] = rgba(uint8_t(i * 10), 200, uint8_t(255 - i), uint8_t(i * 17));
    std::vector<uint8_t> png = encodePng(b);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    auto back = decodeImage(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 5);
    EXPECT_EQ(back->pixels, b.pixels);

    Bitmap flat(16, 16, rgba(200, 40, 40));
    std::vector<uint8_t> jpg = encodeJpeg(flat, 95);
    ASSERT_GT(jpg.size(), 2u);
    EXPECT_EQ(jpg[0], 0xFF);
    EXPECT_EQ(jpg[1], 0xD8);
    auto decoded = decodeImage(jpg);  // the same call: the kind comes from the bytes, not a name
    ASSERT_TRUE(decoded);
    // JPEG is lossy, hence the tolerance, and it stores no alpha, so the decoder has to fill in
    // 255.
    EXPECT_NEAR(red(decoded->at(8, 8)), 200, 6);
    EXPECT_EQ(alpha(decoded->at(8, 8)), 255);
}

TEST(Bitmap, BadBytesAreNoPicture) {
    Bitmap b(4, 4, rgba(1, 2, 3));
    std::vector<uint8_t> png = encodePng(b);
    const std::vector<std::vector<uint8_t>> bad = {
        {}, {1, 2, 3, 4, 5}, std::vector<uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size() / 2)),  // cut
    };
    for (const auto& bytes : bad) EXPECT_FALSE(decodeImage(bytes)) << bytes.size();
    EXPECT_TRUE(encodePng(Bitmap()).empty());
}
