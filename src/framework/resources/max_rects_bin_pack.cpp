/*
 * Packs rectangles by scoring every free rectangle as a possible place, taking the best one and
 * cutting it out of the free list. init() must come first, since it sets the bin and the single
 * free rectangle that covers it. Both insert calls then go through findPosition() and place(),
 * which splits the free rectangles that overlap the new one, prunes those lying inside another,
 * and records the result. Edges are summed in 64 bits so that large coordinates do not overflow.
 */
#include "framework/resources/max_rects_bin_pack.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// Halves until the value drops below 2 and checks that it is still whole: 8 goes 4, 2, 1 and
// passes, while 12 goes 6, 3, 1.5 and fails.
bool isPowerOfTwoSide(int32_t side) {
    double value = side;
    while (value >= 2) value /= 2;
    return value == std::floor(value);
}

// Equal rectangles count as contained in each other, which is how pruneFree() gets rid of
// duplicates.
bool containedIn(const BinRect& a, const BinRect& b) {
    return a.x >= b.x && a.y >= b.y && int64_t(a.x) + a.width <= int64_t(b.x) + b.width &&
           int64_t(a.y) + a.height <= int64_t(b.y) + b.height;
}

// Length shared by two intervals: 0..10 and 6..20 share 4. Intervals that only touch share 0.
int64_t commonLength(int64_t a1, int64_t a2, int64_t b1, int64_t b2) {
    if (a2 < b1 || b2 < a1) return 0;
    return std::min(a2, b2) - std::max(a1, b1);
}

}  // namespace

// The sides are checked before anything is assigned, so a throw leaves the previous bin as it was.
void MaxRectsBinPack::init(int32_t width, int32_t height, bool rotations) {
    if (!isPowerOfTwoSide(width) || !isPowerOfTwoSide(height))
        throw std::invalid_argument("Must be 2,4,8,16,32,...512,1024,...");
    binWidth = width;
    binHeight = height;
    allowRotations = rotations;
    usedRectangles.clear();
    freeRectangles.clear();
    freeRectangles.push_back({0, 0, width, height});
}

bool MaxRectsBinPack::insert2(std::vector<BinRect>& rects, std::vector<BinRect>* destination, int method) {
    while (!rects.empty()) {
        BinRect place = findPosition(rects.front().width, rects.front().height, method);
        // When nothing fits, the place is all zeros. It overlaps no free rectangle, so the free
        // list is not split and only usedRectangles grows, which keeps its indices in step with
        // the input list.
        this->place(place);
        rects.erase(rects.begin());
    }
    return true;
}

BinRect MaxRectsBinPack::insert(int32_t width, int32_t height, int method) {
    BinRect rect = findPosition(width, height, method);
    // A width of 0 is findPosition()'s sign that no free rectangle was large enough.
    if (rect.width == 0) return {};
    place(rect);
    return rect;
}

// Tries each free rectangle upright and, if allowed, turned, at its top left corner. Ties keep the
// earlier candidate. For 30x20 in a free 100x50 the leftovers are 70 and 30; turned they are 80
// and 20, so Best Short Side Fit turns it, 20 being less than 30.
BinRect MaxRectsBinPack::findPosition(int32_t width, int32_t height, int method) {
    constexpr int64_t WORST = std::numeric_limits<int64_t>::max();
    BinRect best;
    int64_t best1 = WORST, best2 = WORST;  // lower is better, except for the contact score
    int64_t bestContact = -1;
    for (const BinRect& free : freeRectangles) {
        for (int turn = 0; turn < (allowRotations ? 2 : 1); ++turn) {
            const int32_t w = turn ? height : width;
            const int32_t h = turn ? width : height;
            if (free.width < w || free.height < h) continue;
            const int64_t leftoverX = int64_t(free.width) - w, leftoverY = int64_t(free.height) - h;
            const int64_t shortSide = std::min(leftoverX, leftoverY), longSide = std::max(leftoverX, leftoverY);
            int64_t s1 = 0, s2 = 0;
            switch (method) {
                case FreeRectangleChoiceHeuristic::BestLongSideFit:
                    s1 = longSide, s2 = shortSide;
                    break;
                case FreeRectangleChoiceHeuristic::BestAreaFit:
                    s1 = int64_t(free.width) * free.height - int64_t(w) * h, s2 = shortSide;
                    break;
                case FreeRectangleChoiceHeuristic::BottomLeftRule:
                    // Prefers the smallest y of the placed bottom edge, then the smallest x.
                    s1 = int64_t(free.y) + h, s2 = free.x;
                    break;
                case FreeRectangleChoiceHeuristic::ContactPointRule: {
                    const int64_t score = contactScore(free.x, free.y, w, h);
                    // Here a higher score wins, so this rule keeps its own best and skips the
                    // comparison below. Starting from -1 lets a place that touches nothing, with
                    // score 0, still be taken.
                    if (score > bestContact) bestContact = score, best = {free.x, free.y, w, h};
                    continue;
                }
                default:
                    s1 = shortSide, s2 = longSide;
                    break;  // Best Short Side Fit
            }
            if (s1 < best1 || (s1 == best1 && s2 < best2)) best1 = s1, best2 = s2, best = {free.x, free.y, w, h};
        }
    }
    if (method == FreeRectangleChoiceHeuristic::BestShortSideFit && best.width != 0) {
        bestShortSide = int32_t(best1);
        bestLongSide = int32_t(best2);
    }
    return best;
}

// Sums the edge lengths that touch the bin's border or placed rectangles. A 16x8 rectangle at 0, 0
// of an empty 64x64 bin scores 8 for the left edge plus 16 for the top, 24 in all.
int64_t MaxRectsBinPack::contactScore(int32_t x, int32_t y, int32_t width, int32_t height) const {
    const int64_t right = int64_t(x) + width, bottom = int64_t(y) + height;
    int64_t score = 0;
    if (x == 0 || right == binWidth) score += height;
    if (y == 0 || bottom == binHeight) score += width;
    for (const BinRect& u : usedRectangles) {
        const int64_t uRight = int64_t(u.x) + u.width, uBottom = int64_t(u.y) + u.height;
        if (u.x == right || uRight == x) score += commonLength(u.y, uBottom, y, bottom);
        if (u.y == bottom || uBottom == y) score += commonLength(u.x, uRight, x, right);
    }
    return score;
}

void MaxRectsBinPack::place(const BinRect& rect) {
    splitFree(rect);
    pruneFree();
    usedRectangles.push_back(rect);
}

// Replaces each overlapped free rectangle by up to four strips, each spanning its full width or
// height, so the strips overlap. Placing 30x20 at the corner of a free 100x100 leaves 100x80 below
// and 70x100 to the right.
void MaxRectsBinPack::splitFree(const BinRect& r) {
    const int64_t rRight = int64_t(r.x) + r.width, rBottom = int64_t(r.y) + r.height;
    size_t count = freeRectangles.size();  // parts appended here are not split again
    for (size_t i = 0; i < count;) {
        // A copy, because the push_backs below may reallocate the list.
        const BinRect f = freeRectangles[i];
        const int64_t fRight = int64_t(f.x) + f.width, fBottom = int64_t(f.y) + f.height;
        if (!(r.x < fRight && rRight > f.x && r.y < fBottom && rBottom > f.y)) {
            ++i;
            continue;
        }
        if (r.y > f.y) freeRectangles.push_back({f.x, f.y, f.width, r.y - f.y});
        if (rBottom < fBottom) freeRectangles.push_back({f.x, int32_t(rBottom), f.width, int32_t(fBottom - rBottom)});
        if (r.x > f.x) freeRectangles.push_back({f.x, f.y, r.x - f.x, f.height});
        if (rRight < fRight) freeRectangles.push_back({int32_t(rRight), f.y, int32_t(fRight - rRight), f.height});
        freeRectangles.erase(freeRectangles.begin() + static_cast<std::ptrdiff_t>(i));
        // The erase moved the next rectangle into position i, so i stays and only the count of old
        // rectangles shrinks.
        --count;
    }
}

void MaxRectsBinPack::pruneFree() {
    for (size_t i = 0; i < freeRectangles.size(); ++i) {
        for (size_t j = i + 1; j < freeRectangles.size();) {
            if (containedIn(freeRectangles[i], freeRectangles[j])) {
                freeRectangles.erase(freeRectangles.begin() + static_cast<std::ptrdiff_t>(i));
                // At i 0 this wraps around, and the loop's ++i brings it back to 0.
                --i;  // the rectangle that moved into position i is compared from the start
                break;
            }
            if (containedIn(freeRectangles[j], freeRectangles[i])) {
                freeRectangles.erase(freeRectangles.begin() + static_cast<std::ptrdiff_t>(j));
                continue;
            }
            ++j;
        }
    }
}
