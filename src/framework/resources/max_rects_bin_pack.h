#pragma once
// Places rectangles into one fixed bin by keeping the free space as a list of maximal, possibly overlapping, free
// rectangles. The role part atlases are packed with it, by list index.
#include <cstdint>
#include <vector>

struct BinRect {
    int32_t x = 0, y = 0, width = 0, height = 0;  // the empty rectangle is all zeros
    bool operator==(const BinRect&) const = default;
};

class FreeRectangleChoiceHeuristic {
  public:
    static constexpr int BestShortSideFit = 0;
    static constexpr int BestLongSideFit = 1;
    static constexpr int BestAreaFit = 2;
    static constexpr int BottomLeftRule = 3;
    static constexpr int ContactPointRule = 4;
};

class MaxRectsBinPack {
  public:
    int32_t binWidth = 0;
    int32_t binHeight = 0;
    bool allowRotations = false;
    std::vector<BinRect> usedRectangles;
    std::vector<BinRect> freeRectangles;

    // Each side must be a power of two; otherwise throws std::invalid_argument.
    void init(int32_t width, int32_t height, bool rotations = true);
    // Places every rectangle of the list in order (only its size counts) and empties the list. A rectangle that finds
    // no room leaves the empty rectangle at its index of usedRectangles. The destination is ignored.
    bool insert2(std::vector<BinRect>& rects, std::vector<BinRect>* destination, int method);
    // Places one rectangle; the empty rectangle, and nothing placed, when it does not fit.
    BinRect insert(int32_t width, int32_t height, int method);

  private:
    BinRect findPosition(int32_t width, int32_t height, int method);
    int64_t contactScore(int32_t x, int32_t y, int32_t width, int32_t height) const;
    void place(const BinRect& rect);
    void splitFree(const BinRect& used);
    void pruneFree();

    int32_t bestShortSide = 0;  // scoring state of a search
    int32_t bestLongSide = 0;
};
