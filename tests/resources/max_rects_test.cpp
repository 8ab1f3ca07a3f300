#include "framework/resources/max_rects_bin_pack.h"
#include "gtest/gtest.h"

namespace {

void expectNoFreeInsideAnother(const MaxRectsBinPack& pack) {
    const auto& free = pack.freeRectangles;
    for (size_t i = 0; i < free.size(); ++i)
        for (size_t j = 0; j < free.size(); ++j) {
            if (i == j) continue;
            const BinRect &a = free[i], &b = free[j];
            EXPECT_FALSE(a.x >= b.x && a.y >= b.y && a.x + a.width <= b.x + b.width && a.y + a.height <= b.y + b.height)
                << i << " inside " << j;
        }
}

TEST(MaxRects, InitChecksPowersOfTwo) {
    MaxRectsBinPack pack;
    for (int side : {512, 1024, 2048, 2, 1}) EXPECT_NO_THROW(pack.init(side, 512, false)) << side;
    for (int side : {1000, 3, 768}) {
        try {
            pack.init(side, 512);
            ADD_FAILURE() << side;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Must be 2,4,8,16,32,...512,1024,...");
        }
    }
    pack.init(1024, 512, false);
    EXPECT_TRUE(pack.usedRectangles.empty());
    EXPECT_EQ(pack.freeRectangles, (std::vector<BinRect>{{0, 0, 1024, 512}}));
}

// Worked by hand on a 64 x 64 bin with Best Short Side Fit and no rotation.
TEST(MaxRects, ListInsertionWorkedByHand) {
    MaxRectsBinPack pack;
    pack.init(64, 64, false);
    std::vector<BinRect> rects = {{5, 5, 32, 16}, {0, 0, 100, 8}, {0, 0, 32, 48}, {0, 0, 32, 16}};
    EXPECT_TRUE(pack.insert2(rects, nullptr, FreeRectangleChoiceHeuristic::BestShortSideFit));
    EXPECT_TRUE(rects.empty());
    // 1: at (0,0); the bin splits into below (0,16,64,48) and right (32,0,32,64).
    // 2: wider than the bin: the empty rectangle, nothing split.
    // 3: 32x48. Below leaves (32, 0): short side 0, long 32; right leaves (0, 16): short 0, long 16: right wins.
    //    Below splits into (0,48,64,16) and (0,16,32,48); right leaves (32,48,32,16), which lies inside the first.
    // 4: 32x16 fits both left with short side 0 and long side 32: the earlier, (0,48,64,16), wins.
    const std::vector<BinRect> expected = {{0, 0, 32, 16}, {}, {32, 0, 32, 48}, {0, 48, 32, 16}};
    EXPECT_EQ(pack.usedRectangles, expected);
    EXPECT_EQ(pack.freeRectangles, (std::vector<BinRect>{{32, 48, 32, 16}, {0, 16, 32, 32}}));
    expectNoFreeInsideAnother(pack);
}

TEST(MaxRects, AnExactFitRemovesTheFreeRectangle) {
    MaxRectsBinPack pack;
    pack.init(32, 32, false);
    std::vector<BinRect> rects = {{0, 0, 32, 32}, {0, 0, 1, 1}};
    pack.insert2(rects, nullptr, FreeRectangleChoiceHeuristic::BestShortSideFit);
    EXPECT_TRUE(pack.freeRectangles.empty());
    EXPECT_EQ(pack.usedRectangles, (std::vector<BinRect>{{0, 0, 32, 32}, {}}));
}

TEST(MaxRects, EqualCandidatesTheEarlierFreeRectangleWins) {
    MaxRectsBinPack pack;
    pack.init(64, 64, false);
    // After 32x32 at (0,0) the free list is below (0,32,64,32), right (32,0,32,64). Another 32x32 leaves short side
    // 0 and long side 32 in both: the earlier, below, wins.
    std::vector<BinRect> rects = {{0, 0, 32, 32}, {0, 0, 32, 32}};
    pack.insert2(rects, nullptr, FreeRectangleChoiceHeuristic::BestShortSideFit);
    EXPECT_EQ(pack.usedRectangles[1], (BinRect{0, 32, 32, 32}));
    EXPECT_EQ(pack.freeRectangles, (std::vector<BinRect>{{32, 0, 32, 64}}));
}

TEST(MaxRects, EveryHeuristicPacksWithoutOverlap) {
    for (int method = 0; method <= 4; ++method) {
        for (bool rotate : {false, true}) {
            MaxRectsBinPack pack;
            pack.init(256, 256, rotate);
            std::vector<BinRect> rects;
            for (int i = 0; i < 40; ++i) rects.push_back({0, 0, 8 + (i * 37) % 50, 6 + (i * 23) % 40});
            pack.insert2(rects, nullptr, method);
            ASSERT_EQ(pack.usedRectangles.size(), 40u);
            EXPECT_EQ(pack.usedRectangles[0].x, 0);
            EXPECT_EQ(pack.usedRectangles[0].y, 0);
            int placed = 0;
            for (size_t a = 0; a < pack.usedRectangles.size(); ++a) {
                const BinRect& r = pack.usedRectangles[a];
                if (r.width == 0) continue;
                ++placed;
                EXPECT_LE(r.x + r.width, 256);
                EXPECT_LE(r.y + r.height, 256);
                for (size_t b = a + 1; b < pack.usedRectangles.size(); ++b) {
                    const BinRect& s = pack.usedRectangles[b];
                    if (s.width == 0) continue;
                    EXPECT_FALSE(r.x < s.x + s.width && s.x < r.x + r.width && r.y < s.y + s.height &&
                                 s.y < r.y + r.height)
                        << "method " << method << ": " << a << " overlaps " << b;
                }
            }
            EXPECT_GT(placed, 20) << "method " << method;
            expectNoFreeInsideAnother(pack);
        }
    }
}

TEST(MaxRects, ContactPointPrefersTouchingEdges) {
    MaxRectsBinPack pack;
    pack.init(64, 64, false);
    pack.insert(32, 32, FreeRectangleChoiceHeuristic::ContactPointRule);
    // Candidates for 32x32: (0,32) touches the left wall 32 + the bottom 32 + the first rectangle 32 = 96;
    // (32,0) touches the top 32 + the right wall 32 + the first 32 = 96; the first in the free list, below, wins.
    EXPECT_EQ(pack.insert(32, 32, FreeRectangleChoiceHeuristic::ContactPointRule), (BinRect{0, 32, 32, 32}));
    EXPECT_EQ(pack.insert(32, 32, FreeRectangleChoiceHeuristic::BottomLeftRule), (BinRect{32, 0, 32, 32}));
    EXPECT_EQ(pack.insert(1, 1, FreeRectangleChoiceHeuristic::BestAreaFit), (BinRect{32, 32, 1, 1}));
    EXPECT_EQ(pack.insert(64, 1, FreeRectangleChoiceHeuristic::BestLongSideFit), BinRect{});
}

}  // namespace
