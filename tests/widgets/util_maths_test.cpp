/*
 * Checks the number, angle, random and text helpers of Util with plain values. Random cases seed
 * the shared generator first, so a failure repeats on the next run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <set>

#include "framework/widgets/util.h"
#include "platform/clock.h"

namespace {

TEST(UtilMaths, DirectionsAndAngles) {
    // Only the first two arguments are compared: equal gives DEFAULT, a larger second one R, a
    // smaller one L.
    EXPECT_EQ(Util::getDirect(3, 3), Util::DEFAULT);
    EXPECT_EQ(Util::getDirect(1, 2), Util::R);
    EXPECT_EQ(Util::getDirect(2, 1), Util::L);
    EXPECT_EQ(Util::getDirectAngle2(0, 0, 0, 10), 90);
    EXPECT_EQ(Util::getDirectAngle2(0, 0, -10, -1), -174);
    EXPECT_DOUBLE_EQ(Util::getDirectAngle(0, 0, 1, 1), std::numbers::pi / 4);
    // The conversion runs opposite to how the name reads: 180 goes in as degrees and pi comes out.
    EXPECT_DOUBLE_EQ(Util::getDegreesByRadians(180), std::numbers::pi);
    EXPECT_DOUBLE_EQ(Util::getRadiansByDegrees(std::numbers::pi), 180);
    EXPECT_DOUBLE_EQ(Util::getDirectToPoint(0, 0, 3, 4), 5);
    EXPECT_DOUBLE_EQ(Util::getDirectToPointNoSq(0, 0, 3, 4), 25);
}

TEST(UtilMaths, NearValueFindsTheLastElementNotAbove) {
    const std::vector<int32_t> list{1, 5, 9};
    const std::pair<int32_t, int> cases[] = {{7, 1}, {9, 2}, {10, 2}, {0, 0}, {3, 0}, {1, 0}, {5, 1}};
    for (auto [value, index] : cases) EXPECT_EQ(Util::getNearValueInVec(list, value), index) << value;
    // An empty list also answers 0, as does a value below the first element, so index 0 alone does
    // not prove a match.
    EXPECT_EQ(Util::getNearValueInVec({}, 4), 0);
}

TEST(UtilMaths, RandomValuesStayInRange) {
    platform::seedRandom(7);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(Util::getRandomValue(1), 0);
        EXPECT_EQ(Util::getRandomValue(0), 0);
        const int32_t v = Util::getRandomValue(6);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 6);
    }
    display::Point p;
    Util::getRandPointInRect(10, 20, 5, 1, p);
    EXPECT_GE(p.x, 10);
    EXPECT_LT(p.x, 15);
    // A height of 1 leaves a single possible y, as the far edge is excluded.
    EXPECT_EQ(p.y, 20);
}

TEST(UtilMaths, ShuffleKeepsEveryElementOnce) {
    platform::seedRandom(11);
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    Util::randVect(list);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Over many shuffles of three, every order turns up.
    std::set<std::vector<int>> seen;
    for (int i = 0; i < 200; ++i) {
        std::vector<int> three{1, 2, 3};
        Util::randVect(three);
        seen.insert(three);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST(UtilMaths, DollarIsALineBreak) {
    EXPECT_EQ(Util::parseStr("甲$乙"), "甲\n乙\n");
    EXPECT_EQ(Util::parseStr(""), "\n");
    // Each piece gets its own line break, the last included, and the empty piece between two
    // dollars becomes a blank line.
    EXPECT_EQ(Util::parseStr("a$$b"), "a\n\nb\n");
}

}  // namespace
