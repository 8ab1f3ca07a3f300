/*
 * Keeps an ordered list of child nodes and walks it for bounds, hit tests and drawing. The list
 * holds references while each child holds a plain pointer back to its parent, and adding or
 * removing a child changes both together. Drawing runs first to last and hit tests last to first,
 * so the child drawn on top is found first. Transforms and alpha accumulate on the way down in
 * drawing; a hit point is carried into each child's space by the inverse of its matrix.
 */
#include "display/container.h"

#include <algorithm>

#include "display/render_batch.h"
#include "platform/log.h"

namespace display {

Container::~Container() {
    // A child that someone else still holds outlives this list, and its plain parent pointer would
    // otherwise dangle.
    for (auto& c : children_) c->parent_ = nullptr;
}

Node* Container::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

int Container::childIndex(const Node* child) const {
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) return static_cast<int>(i);
    }
    return -1;
}

bool Container::contains(const Node* node) const {
    for (; node; node = node->parent()) {
        if (node == this) return true;
    }
    return false;
}

bool Container::addChild(const Ref<Node>& child) {
    return addChildAt(child, numChildren());
}

bool Container::addChildAt(const Ref<Node>& child, int index) {
    if (!child) return false;
    // A cycle would leave every walk up the parents, contains() among them, without an end.
    if (auto* asContainer = dynamic_cast<Container*>(child.get()); asContainer && asContainer->contains(this)) {
        logf("refused to add a container into itself or its own descendant");
        return false;
    }
    Ref<Node> keep = child;  // removing from the old parent must not free it
    if (child->parent_ == this) {
        int from = childIndex(child.get());
        children_.erase(children_.begin() + from);
    } else if (child->parent_) {
        child->parent_->removeChild(child.get());
    }
    // Cut only now, because taking out a child of this same list has made it one shorter. With [A,
    // B, C], adding A again at 3 leaves [B, C], cuts 3 to 2 and gives [B, C, A].
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, keep);
    keep->parent_ = this;
    return true;
}

Ref<Node> Container::removeChild(Node* child) {
    return removeChildAt(childIndex(child));
}

Ref<Node> Container::removeChildAt(int index) {
    // removeChild() passes -1 for a node that is not a child, and it ends here as null.
    if (index < 0 || index >= numChildren()) return nullptr;
    Ref<Node> child = children_[static_cast<size_t>(index)];
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    return child;
}

void Container::removeChildren() {
    std::vector<Ref<Node>> old;
    // The list is already empty before any reference is dropped, so no node freed at the end of
    // this function is still reachable through it.
    old.swap(children_);
    for (auto& c : old) c->parent_ = nullptr;
}

void Container::setChildIndex(Node* child, int index) {
    int from = childIndex(child);
    if (from < 0) return;
    Ref<Node> keep = children_[static_cast<size_t>(from)];
    children_.erase(children_.begin() + from);
    // The index counts positions in the list without the child: in [A, B, C], moving A to 1 gives
    // [B, A, C].
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, keep);
}

Rect Container::localBounds() const {
    return boundsIn(this);
}

Rect Container::boundsIn(const Node* space) const {
    Matrix toSpace = matrixTo(space);
    bool any = false;
    Rect out;
    for (const auto& c : children_) {
        Rect r = c->boundsIn(space);
        // The first child replaces the default rectangle instead of joining it, since united()
        // skips only negative sizes. A lone child at (10, 10) sized 5 x 5 would otherwise give 15
        // x 15 from (0, 0).
        out = any ? out.united(r) : r;
        any = true;
    }
    if (!any) {
        // Without children the result has no size but still tells where the container's origin
        // lies in that space.
        Point origin = toSpace.apply({0, 0});
        return {origin.x, origin.y, 0, 0};
    }
    if (clip_) out = out.intersection(toSpace.applyBounds(*clip_));
    return out;
}

namespace {
// A shown node under the point, touchable or not: what a touch group is made of.
Node* shownAt(Node& node, Point local) {
    // Tested at every level here, because hitTest() in Any mode also returns hidden nodes.
    if (!node.visible()) return nullptr;
    auto* container = dynamic_cast<Container*>(&node);
    if (!container) return node.hitTest(local, HitMode::Any);
    if (container->clipRect() && !container->clipRect()->contains(local)) return nullptr;
    for (int i = container->numChildren() - 1; i >= 0; --i) {
        Node* child = container->childAt(i);
        Matrix m = child->transformationMatrix();
        // A child scaled to zero covers no area, and inverted() would hand back the identity and
        // test the point in the wrong space.
        if (!m.invertible()) continue;
        if (Node* hit = shownAt(*child, m.inverted().apply(local))) return hit;
    }
    return nullptr;
}
}  // namespace

Node* Container::hitTest(Point local, HitMode mode) {
    if (mode == HitMode::Touch && (!visible() || !touchable())) return nullptr;
    if (clip_ && !clip_->contains(local)) return nullptr;
    // A touch group is one target over all it shows: its pictures and texts need not take touches of their own.
    if (mode == HitMode::Touch && touchGroup_) return shownAt(*this, local) ? this : nullptr;
    for (int i = numChildren() - 1; i >= 0; --i) {
        Node* child = children_[static_cast<size_t>(i)].get();
        Matrix m = child->transformationMatrix();
        if (!m.invertible()) continue;
        if (Node* hit = child->hitTest(m.inverted().apply(local), mode)) return hit;
    }
    return nullptr;
}

void Container::render(RenderBatch& batch, const Matrix& parentToWindow, double parentAlpha) {
    double a = parentAlpha * alpha();
    if (!visible() || a <= 0 || children_.empty()) return;
    Matrix toWindow = transformationMatrix().then(parentToWindow);
    if (clip_) {
        batch.pushClip(toWindow.applyBounds(*clip_));
        if (batch.clippedAway()) {
            // The clip is already pushed, so this early way out must pop it too, or it would go on
            // limiting whatever is drawn next.
            batch.popClip();
            return;
        }
    }
    // By index: a child that draws never changes the list, but stay safe against it.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->render(batch, toWindow, a);
    if (clip_) batch.popClip();
}

void Container::onDispose() {
    Node::onDispose();
}

}  // namespace display
