#pragma once
// A node that holds children, drawn first to last. It may clip its children (drawing and touches) to a rectangle of
// its own space, and group their touches so that it is the touched node itself.
#include <optional>
#include <vector>

#include "display/node.h"

namespace display {

class Container : public Node {
  public:
    Container() = default;
    ~Container() override;  // children that live on forget their parent

    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<Ref<Node>>& children() const { return children_; }
    Node* childAt(int index) const;           // null outside the list
    int childIndex(const Node* child) const;  // -1 when not a child
    bool contains(const Node* node) const;    // itself or a descendant

    // Adds on top, or at an index (cut to 0..numChildren). A node that has a parent leaves it first; adding a child
    // again moves it. Adding the container itself or one of its ancestors is refused (returns false).
    bool addChild(const Ref<Node>& child);
    bool addChildAt(const Ref<Node>& child, int index);
    // Returns the removed child (null when it was not one) so that the caller can keep it alive.
    Ref<Node> removeChild(Node* child);
    Ref<Node> removeChildAt(int index);
    void removeChildren();
    void setChildIndex(Node* child, int index);

    // Drawing and touches of the children are limited to this rectangle of the container's space. Nested clips
    // intersect.
    const std::optional<Rect>& clipRect() const { return clip_; }
    void setClipRect(std::optional<Rect> rect) { clip_ = rect; }

    // When set, a touch on any descendant reaches listeners with this container as the touched node.
    bool touchGroup() const { return touchGroup_; }
    void setTouchGroup(bool on) { touchGroup_ = on; }

    // Baking into one cached drawing is an optimisation that this scene graph does not need: the flag is kept and
    // the children draw as usual.
    void flatten() { flattened_ = true; }
    void unflatten() { flattened_ = false; }
    bool isFlattened() const { return flattened_; }

    Rect localBounds() const override;  // of the children, in this container's space
    Rect boundsIn(const Node* space) const override;
    Node* hitTest(Point local, HitMode mode) override;
    void render(RenderBatch& batch, const Matrix& parentToWindow, double parentAlpha) override;

  protected:
    void onDispose() override;  // drops listeners only; owners remove children themselves

  private:
    std::vector<Ref<Node>> children_;
    std::optional<Rect> clip_;
    bool touchGroup_ = false;
    bool flattened_ = false;
};

}  // namespace display
