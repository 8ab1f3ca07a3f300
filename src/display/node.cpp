#include "display/node.h"

#include <cmath>
#include <numbers>

#include "display/container.h"
#include "display/node_census.h"
#include "display/stage.h"

namespace display {
namespace {
ListenerId gNextListener = 1;
}

Point TouchEvent::localPoint(const Node& node) const {
    return node.globalToLocal(stagePoint);
}

namespace {
// Nodes cannot be copied, so the two constructors' ends are the whole count.
int64_t liveNodes = 0;
}  // namespace

int64_t liveNodeCount() {
    return liveNodes;
}

Node::Node() {
    ++liveNodes;
}
Node::~Node() {
    --liveNodes;
}

Matrix Node::transformationMatrix() const {
    // Move the pivot to the origin, scale, turn, then place at (x, y).
    if (rotation_ != trigFor_) {
        trigFor_ = rotation_;
        // Quarter turns are exact; other angles take float precision, plenty for a picture at half the cost.
        double quarters = rotation_ / (std::numbers::pi / 2);
        double whole = std::round(quarters);
        if (std::abs(quarters - whole) < 1e-12 && std::abs(whole) < 1e9) {
            static constexpr double COS[4] = {1, 0, -1, 0}, SIN[4] = {0, 1, 0, -1};
            auto q = static_cast<size_t>((static_cast<long long>(whole) % 4 + 4) % 4);
            cos_ = COS[q];
            sin_ = SIN[q];
        } else {
            // Reduced in double first, so that a long spin keeps its precision.
            auto r = static_cast<float>(std::remainder(rotation_, 2 * std::numbers::pi));
            cos_ = std::cos(r);
            sin_ = std::sin(r);
        }
    }
    double cs = cos_, sn = sin_;
    double a = cs * scaleX_, b = sn * scaleX_, c = -sn * scaleY_, d = cs * scaleY_;
    return {a, b, c, d, x_ - (a * pivotX_ + c * pivotY_), y_ - (b * pivotX_ + d * pivotY_)};
}

Matrix Node::globalMatrix() const {
    Matrix m = transformationMatrix();
    for (const Node* p = parent_; p; p = p->parent_) m = m.then(p->transformationMatrix());
    return m;
}

Matrix Node::matrixTo(const Node* space) const {
    if (space == this) return {};
    if (space == parent_ && parent_) return transformationMatrix();
    Matrix m = globalMatrix();
    return space ? m.then(space->globalMatrix().inverted()) : m;
}

Point Node::localToGlobal(Point p) const {
    return globalMatrix().apply(p);
}

Point Node::globalToLocal(Point p) const {
    return globalMatrix().inverted().apply(p);
}

double Node::worldAlpha() const {
    double a = alpha_;
    for (const Node* p = parent_; p; p = p->parent_) a *= p->alpha_;
    return a;
}

bool Node::onStageAndVisible() const {
    const Node* n = this;
    for (; n; n = n->parent_) {
        if (!n->visible_) return false;
        if (!n->parent_) return dynamic_cast<const Stage*>(n) != nullptr;
    }
    return false;
}

Rect Node::boundsIn(const Node* space) const {
    return matrixTo(space).applyBounds(localBounds());
}

double Node::width() const {
    return boundsIn(parent_).width;
}

double Node::height() const {
    return boundsIn(parent_).height;
}

void Node::setWidth(double w) {
    // Scale so that the bounds in the parent take the width; a node at scale 0 starts again from scale 1.
    if (scaleX_ == 0) scaleX_ = 1;
    double current = width();
    if (current == 0) return;
    scaleX_ *= w / current;
}

void Node::setHeight(double h) {
    if (scaleY_ == 0) scaleY_ = 1;
    double current = height();
    if (current == 0) return;
    scaleY_ *= h / current;
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

Node* Node::root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

Stage* Node::stage() {
    return dynamic_cast<Stage*>(root());
}

Node* Node::hitTest(Point local, HitMode mode) {
    if (mode == HitMode::Touch && (!visible_ || !touchable_)) return nullptr;
    return localBounds().contains(local) ? this : nullptr;
}

ListenerId Node::addTouchListener(TouchListener listener) {
    // A node that listens wants its touches: pictures start untouchable, and a control built from one would never
    // hear its tap. A control that its owner switched off before listening (a greyed button) stays off.
    if (!touchChosen_) touchable_ = true;
    ListenerId id = gNextListener++;
    listeners_.push_back({id, std::move(listener)});
    return id;
}

void Node::removeTouchListener(ListenerId id) {
    for (size_t i = 0; i < listeners_.size(); ++i) {
        if (listeners_[i].id == id) {
            listeners_.erase(listeners_.begin() + static_cast<long>(i));
            return;
        }
    }
}

void Node::removeTouchListeners() {
    listeners_.clear();
}

bool Node::hasTouchListeners() const {
    return !listeners_.empty();
}

void Node::dispatchTouch(TouchEvent& event) {
    if (listeners_.empty()) return;
    if (auto self = weak_from_this().lock()) keepUntilFrameEnd(self);
    // A copy, so that listeners may add, remove or dispose freely; a listener removed meanwhile does not run.
    std::vector<Listener> copy = listeners_;
    uint32_t use = useNumber();
    for (Listener& l : copy) {
        if (useNumber() != use) return;  // disposed by an earlier listener
        bool still = false;
        for (const Listener& cur : listeners_) still = still || cur.id == l.id;
        if (!still) continue;
        event.currentTarget = this;
        l.fn(event);
    }
}

void Node::onDispose() {
    listeners_.clear();
}

void resetTransform(Node& node) {
    node.setPosition(0, 0);
    node.setScaleX(1);
    node.setScaleY(1);
    node.setPivot(0, 0);
    node.setRotation(0);
    node.setAlpha(1);
    node.setVisible(true);
    node.setTouchableDefault(true);
    node.setBlend(platform::Blend::Normal);
}

}  // namespace display
