/*
 * Checks the geometry, ownership and hit testing of the display tree without drawing anything.
 * Small trees of containers and quads are built by hand, and points, bounds or hits are compared
 * with values that follow from the numbers set. Points go up through the parents' transforms to
 * global space and back, while hit tests go down from a root to the topmost child that accepts the
 * point. Each test builds its own tree, so none depends on another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "display/container.h"
#include "display/image.h"
#include "display/stage.h"

using namespace display;

namespace {

constexpr double PI = std::numbers::pi;

Ref<Quad> quad(double w, double h, double x = 0, double y = 0) {
    auto q = makeRef<Quad>(w, h);
    q->setPosition(x, y);
    return q;
}

// Compares with a small tolerance because sine and cosine leave rounding errors; cos(PI / 2), for
// one, is not exactly 0 in doubles.
void expectRect(const Rect& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.width, w, 1e-9);
    EXPECT_NEAR(r.height, h, 1e-9);
}

}  // namespace

TEST(SceneGraph, TransformsComposePivotScaleRotationAndPosition) {
    struct Case {
        const char* what;
        double x, y, sx, sy, px, py, rot;
        Point local, expected;
    };
    // A point has the pivot subtracted, is scaled, turned and then moved by the position. For the
    // turn about the pivot, (0, 0) - (5, 5) = (-5, -5), half a turn gives (5, 5), and adding the
    // position gives (10, 10). The y axis points down, so a positive angle looks clockwise on
    // screen.
    const Case cases[] = {
        {"move", 10, 20, 1, 1, 0, 0, 0, {1, 2}, {11, 22}},
        {"scale", 0, 0, 2, 3, 0, 0, 0, {1, 1}, {2, 3}},
        {"mirror x", 100, 0, -1, 1, 0, 0, 0, {10, 5}, {90, 5}},
        {"pivot stands at the position", 50, 50, 2, 2, 10, 10, 0, {10, 10}, {50, 50}},
        {"quarter turn clockwise", 0, 0, 1, 1, 0, 0, PI / 2, {10, 0}, {0, 10}},
        {"turn about the pivot", 5, 5, 1, 1, 5, 5, PI, {0, 0}, {10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto q = quad(1, 1);
        q->setPosition(c.x, c.y);
        q->setScaleX(c.sx);
        q->setScaleY(c.sy);
        q->setPivot(c.px, c.py);
        q->setRotation(c.rot);
        Point p = q->localToGlobal(c.local);
        EXPECT_NEAR(p.x, c.expected.x, 1e-9);
        EXPECT_NEAR(p.y, c.expected.y, 1e-9);
        // The way back has to undo the same steps in reverse order, so each case also checks the
        // inverse.
        Point back = q->globalToLocal(p);
        EXPECT_NEAR(back.x, c.local.x, 1e-9);
        EXPECT_NEAR(back.y, c.local.y, 1e-9);
    }
}

TEST(SceneGraph, ALongSpinTurnsLikeItsRemainder) {
    auto spun = quad(1, 1), once = quad(1, 1);
    spun->setRotation(2 * PI * 5000 + 0.3);  // a picture turned 2 degrees a frame for a long time
    once->setRotation(0.3);
    Point a = spun->localToGlobal({100, 0}), b = once->localToGlobal({100, 0});
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    // Compares with the true sine as well, so the two quads cannot pass by being wrong in the same
    // way.
    EXPECT_NEAR(b.y, 100 * std::sin(0.3), 1e-4);
}

TEST(SceneGraph, NestedPointsAndInheritedAlpha) {
    auto outer = makeRef<Container>();
    auto inner = makeRef<Container>();
    auto leaf = quad(10, 10, 3, 4);
    outer->setPosition(100, 0);
    outer->setScale(2);
    outer->setAlpha(0.5);
    inner->setPosition(10, 10);
    inner->setAlpha(0.5);
    outer->addChild(inner);
    inner->addChild(leaf);
    Point g = leaf->localToGlobal({0, 0});
    // The outer scale acts on the positions inside it but not on the outer position itself: x =
    // 100 + 2 * 13 = 126 and y = 2 * 14 = 28.
    EXPECT_DOUBLE_EQ(g.x, 100 + 2 * (10 + 3));
    EXPECT_DOUBLE_EQ(g.y, 2 * (10 + 4));
    EXPECT_DOUBLE_EQ(leaf->worldAlpha(), 0.25);
    outer->setAlpha(3);  // clamped
    EXPECT_DOUBLE_EQ(outer->alpha(), 1);
}

TEST(SceneGraph, BoundsAreInTheParentsSpaceAndWritingThemScales) {
    auto box = makeRef<Container>();
    box->addChild(quad(10, 20, 5, 5));
    box->addChild(quad(10, 10, -5, 30));
    // Measured in the box's own space, this is the union of both children: x from -5 to 15 and y
    // from 5 to 40.
    expectRect(box->boundsIn(box.get()), -5, 5, 20, 35);
    box->setScaleX(-2);  // mirrored: still a positive width
    EXPECT_DOUBLE_EQ(box->width(), 40);
    EXPECT_DOUBLE_EQ(box->height(), 35);

    // The unscaled width is 20, so the scale becomes 10 / 20 = 0.5 with the old sign kept.
    box->setWidth(10);  // keeps the mirror
    EXPECT_DOUBLE_EQ(box->scaleX(), -0.5);
    EXPECT_DOUBLE_EQ(box->width(), 10);

    auto turned = quad(10, 20);
    turned->setRotation(PI / 2);
    // A quarter turn swaps the sides of the box that encloses the quad.
    EXPECT_NEAR(turned->width(), 20, 1e-9);
    EXPECT_NEAR(turned->height(), 10, 1e-9);

    auto empty = makeRef<Container>();
    empty->setPosition(7, 8);
    expectRect(empty->boundsIn(nullptr), 7, 8, 0, 0);
    // The width is 0 here, and dividing by it would give an infinite scale, so the scale has to
    // stay as it was.
    empty->setWidth(50);  // nothing to scale
    EXPECT_DOUBLE_EQ(empty->scaleX(), 1);

    auto flat = quad(10, 10);
    flat->setScaleX(0);
    // The current width is 0, so the usual ratio cannot be formed; from scale 1 the quad is 10
    // wide and gets scale 3.
    flat->setWidth(30);  // from scale 0 it starts again at 1
    EXPECT_DOUBLE_EQ(flat->width(), 30);
}

TEST(SceneGraph, ClipLimitsTheBounds) {
    auto box = makeRef<Container>();
    box->addChild(quad(100, 100));
    box->setClipRect(Rect{10, 10, 20, 30});
    expectRect(box->boundsIn(nullptr), 10, 10, 20, 30);
}

TEST(SceneGraph, ChildrenInsertAtIndexAndReparent) {
    auto a = makeRef<Container>(), b = makeRef<Container>();
    auto n1 = quad(1, 1), n2 = quad(1, 1), n3 = quad(1, 1);
    a->addChild(n1);
    a->addChild(n2);
    a->addChildAt(n3, 0);
    EXPECT_EQ(a->childAt(0), n3.get());
    EXPECT_EQ(a->childAt(2), n2.get());
    // The order before this is n3, n1, n2. The node is taken out before it is put back, so the
    // count stays 3 and its new index is 2.
    a->addChildAt(n3, 99);  // re-adding moves; a big index means the top
    EXPECT_EQ(a->childIndex(n3.get()), 2);
    EXPECT_EQ(a->numChildren(), 3);

    b->addChild(n1);  // reparenting leaves the old parent
    EXPECT_EQ(n1->parent(), b.get());
    EXPECT_EQ(a->childIndex(n1.get()), -1);
    EXPECT_EQ(a->numChildren(), 2);

    EXPECT_FALSE(b->addChild(b));
    a->addChild(b);
    // Parents hold counted references to their children, so a cycle would keep itself alive and a
    // walk through the tree would not end.
    EXPECT_FALSE(b->addChild(a));  // an ancestor
    EXPECT_EQ(a->parent(), nullptr);

    // The removed child comes back as a Ref, so the caller can keep it alive; a second removal
    // finds nothing and returns null.
    Ref<Node> removed = a->removeChild(n2.get());
    EXPECT_EQ(removed, n2);
    EXPECT_EQ(n2->parent(), nullptr);
    EXPECT_EQ(a->removeChild(n2.get()), nullptr);
    EXPECT_EQ(a->childAt(-1), nullptr);

    a->removeChildren();
    EXPECT_EQ(a->numChildren(), 0);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(n1->parent(), b.get());  // grandchildren stay with their parent
}

TEST(SceneGraph, ParentsOwnTheirChildren) {
    std::weak_ptr<Node> weak;
    {
        auto parent = makeRef<Container>();
        auto child = quad(1, 1);
        weak = child;
        parent->addChild(child);
        // From here the parent holds the only counted reference, which is what the checks on the
        // weak pointer rely on.
        child.reset();
        EXPECT_FALSE(weak.expired());
    }
    EXPECT_TRUE(weak.expired());

    // A child kept elsewhere outlives its parent without pointing at it.
    auto kept = quad(1, 1);
    {
        auto parent = makeRef<Container>();
        parent->addChild(kept);
    }
    // The parent is gone, so a link left in the child would dangle, and the addChild below would
    // try to leave a dead parent.
    EXPECT_EQ(kept->parent(), nullptr);
    auto other = makeRef<Container>();
    EXPECT_TRUE(other->addChild(kept));
    kept->removeFromParent();
    EXPECT_EQ(other->numChildren(), 0);
}

TEST(SceneGraph, HitTestHonoursVisibilityTouchabilityClipAndGrouping) {
    auto root = makeRef<Container>();
    auto group = makeRef<Container>();
    // The quads overlap from 25 to 50 on both axes, so (30, 30) lies in both and (10, 10) only in
    // a.
    auto a = quad(50, 50), b = quad(50, 50, 25, 25);
    root->addChild(group);
    group->addChild(a);
    group->addChild(b);

    EXPECT_EQ(root->hitTest({30, 30}, HitMode::Touch), b.get());  // the top child wins
    EXPECT_EQ(root->hitTest({10, 10}, HitMode::Touch), a.get());
    EXPECT_EQ(root->hitTest({80, 10}, HitMode::Touch), nullptr);

    b->setVisible(false);
    EXPECT_EQ(root->hitTest({30, 30}, HitMode::Touch), a.get());
    EXPECT_EQ(root->hitTest({30, 30}, HitMode::Any), b.get());  // the second hit test ignores it
    b->setVisible(true);
    b->setTouchable(false);
    EXPECT_EQ(root->hitTest({30, 30}, HitMode::Touch), a.get());

    group->setTouchable(false);  // nothing below a node that is not touchable
    EXPECT_EQ(root->hitTest({10, 10}, HitMode::Touch), nullptr);
    EXPECT_EQ(root->hitTest({10, 10}, HitMode::Any), a.get());
    group->setTouchable(true);

    // A touch group answers in place of the child that was hit, yet it still needs a child under
    // the point.
    group->setTouchGroup(true);
    EXPECT_EQ(root->hitTest({10, 10}, HitMode::Touch), group.get());

    group->setClipRect(Rect{0, 0, 20, 20});
    EXPECT_EQ(root->hitTest({10, 10}, HitMode::Touch), group.get());
    // (30, 30) is over both quads but outside the 20 x 20 clip. The clip counts in Any mode too,
    // which skips only the visible and touchable flags.
    EXPECT_EQ(root->hitTest({30, 30}, HitMode::Touch), nullptr);
    EXPECT_EQ(root->hitTest({30, 30}, HitMode::Any), nullptr);

    auto flat = quad(10, 10);
    // With a zero scale the transform has no inverse, so a point cannot be brought into the quad's
    // space. It lies on top at (0, 0), yet the group below still gets the touch.
    flat->setScaleX(0);  // a zero scale hits nothing and does not fail
    root->addChild(flat);
    EXPECT_EQ(root->hitTest({0, 0}, HitMode::Touch), group.get());
}

TEST(SceneGraph, NestedClipsIntersectForTouches) {
    // Hit testing draws nothing, so this stage can do without a renderer.
    Stage stage(nullptr, 960, 640);
    auto outer = makeRef<Container>();
    auto inner = makeRef<Container>();
    auto q = quad(200, 200);
    stage.addChild(outer);
    outer->addChild(inner);
    inner->addChild(q);
    outer->setClipRect(Rect{0, 0, 100, 100});
    inner->setPosition(50, 50);
    inner->setClipRect(Rect{0, 0, 100, 100});  // (50..150) in the outer space
    // The two clips overlap only from 50 to 100 on each axis of the stage, and a touch has to fall
    // in there.
    EXPECT_EQ(stage.hitAt({75, 75}), q.get());
    EXPECT_EQ(stage.hitAt({120, 75}), nullptr);  // inside the inner clip, outside the outer
    EXPECT_EQ(stage.hitAt({25, 25}), nullptr);   // inside the outer, outside the inner
}
