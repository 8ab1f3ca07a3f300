// Three- and nine-slice stretching: which source pixel lands where.
#include <gtest/gtest.h>

#include "framework/widgets/tools.h"

namespace {

// Every source pixel tells where it came from: red is the column, green the row.
platform::Bitmap numbered(int w, int h) {
    platform::Bitmap b(w, h);
    // The uint8_t casts wrap at 256, so a pixel names its own origin only while both sides stay at
    // 256 or less.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.at(x, y) = platform::rgba(uint8_t(x), uint8_t(y), 0);
    return b;
}
int col(const platform::Bitmap& b, int x, int y) {
    return platform::red(b.at(x, y));
}
int row(const platform::Bitmap& b, int x, int y) {
    return platform::green(b.at(x, y));
}

Tools& tools = Tools::getInstance();

TEST(Slices, VerticalThreeSliceRepeatsTheMiddleRowsAndKeepsTheCaps) {
    platform::Bitmap source = numbered(10, 20);  // T 10, B 16: caps of 10 and 4 rows, a middle of 6
    // The arguments are the width, the height and the two cuts. The cuts are source rows: the
    // first row of the middle and the first row of the bottom cap, so the cap has 20 - 16 = 4
    // rows.
    platform::Bitmap out = tools.getCurBitmapData_Y(source, 10, 34, 10, 16);
    ASSERT_EQ(out.height, 34);
    // The middle region is 34 - 10 - 4 = 20 rows: three whole repetitions and two rows of a fourth.
    std::vector<int> expected;
    for (int y = 0; y < 10; ++y) expected.push_back(y);
    // The repetition counts from the start of the middle region, so its last two rows, y = 18 and
    // 19, give source rows 10 and 11.
    for (int y = 0; y < 20; ++y) expected.push_back(10 + y % 6);
    for (int y = 16; y < 20; ++y) expected.push_back(y);
    std::vector<int> rows;
    for (int y = 0; y < 34; ++y) rows.push_back(row(out, 3, y));
    EXPECT_EQ(rows, expected);
}

TEST(Slices, VerticalThreeSliceIsNeverShorterThanItsSource) {
    platform::Bitmap source = numbered(12, 20);
    // 20 is the source's own height and 8 lies below it; both must give the source back pixel for
    // pixel.
    for (int asked : {20, 8}) {
        platform::Bitmap out = tools.getCurBitmapData_Y(source, 12, asked, 5, 15);
        ASSERT_EQ(out.height, 20) << asked;
        EXPECT_EQ(out.pixels, source.pixels) << asked;
    }
}

TEST(Slices, AScrollBarStripUsesOneColumnBandForAllThreeParts) {
    platform::Bitmap source = numbered(40, 30);
    // The last argument is the first source column to take: with a width of 20 the strip covers
    // columns 20 to 39 in all three parts.
    platform::Bitmap bar = tools.getCurBitmapData_Y(source, 20, 90, 8, 22, 20);
    ASSERT_EQ(bar.width, 20);
    // The bottom cap has 30 - 22 = 8 rows and starts at 90 - 8 = 82, so 7 and 8 straddle the upper
    // seam and 81 is the last middle row.
    for (int y : {0, 7, 8, 40, 81, 89}) {
        EXPECT_EQ(col(bar, 0, y), 20) << y;
        EXPECT_EQ(col(bar, 19, y), 39) << y;
    }
    EXPECT_EQ(row(bar, 5, 89), 29);
}

TEST(Slices, HorizontalThreeSliceCutsTheMiddleAndPlacesTheRightCap) {
    platform::Bitmap source = numbered(100, 6);
    platform::Bitmap out = tools.getCurBitmapData_X(source, 90, 6, 30, 60);
    ASSERT_EQ(out.width, 90);
    // The middle region is 90 - 30 - 40 = 20 columns: the 30-column middle slice is cut, the right cap starts at 50.
    EXPECT_EQ(col(out, 29, 2), 29);
    EXPECT_EQ(col(out, 30, 2), 30);
    EXPECT_EQ(col(out, 49, 2), 49);
    EXPECT_EQ(col(out, 50, 2), 60);
    EXPECT_EQ(col(out, 89, 2), 99);

    // Here the middle region has 160 - 30 - 40 = 90 columns, three full repetitions starting at
    // 30, 60 and 90, and the right cap starts at 120.
    platform::Bitmap wide = tools.getCurBitmapData_X(source, 160, 6, 30, 60);
    EXPECT_EQ(col(wide, 89, 0), 59);
    EXPECT_EQ(col(wide, 90, 0), 30) << "the middle repeats from its start";
    EXPECT_EQ(col(wide, 120, 0), 60);
}

TEST(Slices, HorizontalThreeSliceTakesOnlyTheAskedRowsAndLeavesTheRestTransparent) {
    platform::Bitmap source = numbered(20, 10);
    // The source has only 10 rows, so rows 10 to 13 of the output have nothing to copy from.
    platform::Bitmap out = tools.getCurBitmapData_X(source, 30, 14, 5, 15);
    ASSERT_EQ(out.height, 14) << "the height is not raised or cut to the source";
    EXPECT_EQ(row(out, 0, 9), 9);
    EXPECT_EQ(platform::alpha(out.at(0, 10)), 0);
    EXPECT_EQ(platform::alpha(out.at(29, 13)), 0);
}

TEST(Slices, NineSliceKeepsCornersAndToItsOwnSizeCopiesTheSource) {
    platform::Bitmap source = numbered(30, 30);
    EXPECT_EQ(tools.getCurBitmapData_XY(source, 30, 30, 10, 20, 10, 20).pixels, source.pixels);

    platform::Bitmap panel = tools.getCurBitmapData_XY(source, 100, 70, 10, 20, 10, 20);
    ASSERT_EQ(panel.width, 100);
    ASSERT_EQ(panel.height, 70);
    struct Spot {
        int x, y, sourceX, sourceY;
    };
    // The right cap starts at 90 and the bottom cap at 60. For (45, 33) the middle offsets are 35
    // and 23, which modulo 10 give 5 and 3, hence source pixel (15, 13).
    for (const Spot& s : {Spot{0, 0, 0, 0}, Spot{99, 0, 29, 0}, Spot{0, 69, 0, 29}, Spot{99, 69, 29, 29},
                          Spot{95, 5, 25, 5}, Spot{55, 65, 15, 25}, Spot{45, 33, 15, 13}, Spot{5, 41, 5, 11}}) {
        EXPECT_EQ(col(panel, s.x, s.y), s.sourceX) << s.x << "," << s.y;
        EXPECT_EQ(row(panel, s.x, s.y), s.sourceY) << s.x << "," << s.y;
    }
}

TEST(Slices, CallsOutsideTheLimitsStillGiveTheAskedSize) {
    platform::Bitmap source = numbered(20, 20);
    // The cuts stand in reverse order here, the next call has caps of 8 + 8 columns for a width of
    // 6, and the last has cuts beyond the source and below zero. Only sizes are checked, so the
    // pixels of such calls are left open.
    EXPECT_EQ(tools.getCurBitmapData_Y(source, 20, 40, 15, 5).height, 40);
    platform::Bitmap narrow = tools.getCurBitmapData_X(source, 6, 20, 8, 12);
    EXPECT_EQ(narrow.width, 6);
    EXPECT_EQ(tools.getCurBitmapData_XY(source, 3, 3, 30, -4, 50, 60).width, 3);
}

}  // namespace
