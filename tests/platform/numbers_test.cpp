/*
 * Checks number conversion, number parsing and character-wise UTF-8 handling at their edges.
 */
#include "platform/numbers.h"
#include "platform/utf8_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Numbers, ToInt32TruncatesWrapsAndZeroesNonFinite) {
    // Out-of-range values wrap modulo 2^32 and do not clamp: 4294967297 is 2^32 + 1 and gives 1.
    struct Case {
        double in;
        int32_t out;
    } cases[] = {
        {1.9, 1},
        {-1.9, -1},
        {2147483648.0, -2147483647 - 1},
        {4294967297.0, 1},
        {-2147483649.0, 2147483647},
        {std::nan(""), 0},
        {INFINITY, 0},
        {-INFINITY, 0},
        {0.0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(toInt32(c.in), c.out) << c.in;
}

TEST(Numbers, ParseReadsWholeTextOrGivesZero) {
    EXPECT_EQ(parseInt64("42"), 42);
    EXPECT_EQ(parseInt64(" -7 "), -7);
    EXPECT_EQ(parseInt64("+3"), 3);
    EXPECT_EQ(parseInt64("12ab"), 0);
    EXPECT_EQ(parseInt64(""), 0);
    EXPECT_EQ(parseInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
    // Parsing clamps on overflow, unlike toInt32, and trailing letters turn the whole result into
    // 0, not 12.
    EXPECT_EQ(parseInt64("99999999999999999999"), std::numeric_limits<int64_t>::max());
    EXPECT_DOUBLE_EQ(parseDouble("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(parseDouble("x"), 0);
}

TEST(Utf8Text, CountsAndCutsCharacters) {
    EXPECT_EQ(charCount("挑战ab"), 4u);
    EXPECT_EQ(charSubstr("挑战ab", 1, 2), "战a");
    EXPECT_EQ(charSubstr("挑战", 5), "");
    // The literal is split because \xff would otherwise take the following b as another hex digit.
    EXPECT_EQ(charCount(std::string("a\xff"
                                    "b")),
              3u)
        << "an invalid byte counts as one replaced character";
}

}  // namespace
