#pragma once
// Look rules that a journey can state about what it shows: a part inside its board, two parts apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "display/container.h"
#include "display/geometry.h"
#include "display/node.h"

namespace layout {

// The node's bounds on the stage.
inline display::Rect onStage(const display::Node& node) {
    return node.boundsIn(nullptr);
}

// The part lies within the area, given in the board's own coordinates (its panel: a board's bounds grow with what
// sticks out of it). Within half a point: bounds come from scaled quads.
inline ::testing::AssertionResult inside(const display::Node& part, const display::Node& board, display::Rect b,
                                         const std::string& what) {
    const display::Rect p = part.boundsIn(&board);
    constexpr double slack = 0.5;
    if (p.x >= b.x - slack && p.y >= b.y - slack && p.right() <= b.right() + slack &&
        p.bottom() <= b.bottom() + slack) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << what << " (" << p.x << ", " << p.y << " to " << p.right() << ", "
                                         << p.bottom() << ") leaves its board (" << b.x << ", " << b.y << " to "
                                         << b.right() << ", " << b.bottom() << ")";
}

inline ::testing::AssertionResult apart(const display::Node& a, const display::Node& b, const std::string& what) {
    const display::Rect overlap = onStage(a).intersection(onStage(b));
    if (overlap.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " overlap by " << overlap.width << " x " << overlap.height;
}

// Two parts of different layers stand at least `gap` points apart, across or down: a panel and a bar button beside it
// that seem to touch read as one cramped block.
inline ::testing::AssertionResult clearBy(const display::Node& a, const display::Node& b, double gap,
                                          const std::string& what) {
    const display::Rect p = onStage(a), q = onStage(b);
    const double dx = std::max({0.0, p.x - q.right(), q.x - p.right()});
    const double dy = std::max({0.0, p.y - q.bottom(), q.y - p.bottom()});
    if (dx >= gap || dy >= gap) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " stand only " << std::max(dx, dy) << " points apart";
}

// A control of the screen under a board lies wholly under it or wholly clear of it: never a sliver peeking out.
inline ::testing::AssertionResult coveredOrClear(const display::Node& part, const display::Node& board,
                                                 const std::string& what) {
    const display::Rect p = onStage(part), b = onStage(board);
    const display::Rect overlap = p.intersection(b);
    if (overlap.empty() || (overlap.width >= p.width - 0.5 && overlap.height >= p.height - 0.5)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << what << " shows " << p.width * p.height - overlap.width * overlap.height
                                         << " square points from under the board";
}

// A part that belongs to a panel stands by it at every screen width: it touches the panel or lies at most `gap`
// points off its edges.
inline ::testing::AssertionResult byPanel(const display::Node& part, const display::Node& panel, double gap,
                                          const std::string& what) {
    const display::Rect p = onStage(part), b = onStage(panel);
    const double dx = std::max({0.0, p.x - b.right(), b.x - p.right()});
    const double dy = std::max({0.0, p.y - b.bottom(), b.y - p.bottom()});
    if (dx <= gap && dy <= gap) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " stands " << dx << " x " << dy << " points off its panel";
}

// The node paints every pixel of the window. A pixel is drawn where its centre lies inside, so an edge within half a
// pixel of the window's still covers it: at 1024 x 768 the design area's whole-point top edge lies a third of a
// pixel below the window's.
inline ::testing::AssertionResult coversWindow(const display::Node& node, double windowW, double windowH,
                                               const std::string& what) {
    const display::Rect r = onStage(node);
    constexpr double halfPixel = 0.5;
    if (node.visible() && r.x < halfPixel && r.y < halfPixel && r.right() > windowW - halfPixel &&
        r.bottom() > windowH - halfPixel) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << what << " spans " << r.x << "," << r.y << " to " << r.right() << ","
                                         << r.bottom() << " of a " << windowW << " x " << windowH << " window";
}

// The application background stands first under the root and spans the window, as the preload leaves it: a screen
// with no art behind its parts stands on it, not on black.
inline ::testing::AssertionResult applicationBackgroundShown(const display::Container& root, double windowW,
                                                             double windowH) {
    if (root.numChildren() == 0) return ::testing::AssertionFailure() << "the root is empty";
    return coversWindow(*root.children().front(), windowW, windowH, "the root's first child");
}

}  // namespace layout
