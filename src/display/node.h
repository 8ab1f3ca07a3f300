#pragma once
// The base of every display object: a transform, inherited alpha, visibility, touch switches and touch listeners.
// Parents own their children through Ref; a child only points at its parent.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "display/geometry.h"
#include "platform/lifetime.h"
#include "platform/renderer.h"

namespace display {

class Container;
class Node;
class Stage;
class RenderBatch;

enum class TouchPhase : uint8_t { Began, Moved, Ended };

// One touch as a listener sees it. The chain of nodes it bubbles through is fixed when the touch begins.
struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    int touchId = 0;
    Point stagePoint;               // stage coordinates
    Node* target = nullptr;         // the node hit when the touch began (or its grouping container)
    Node* currentTarget = nullptr;  // the node whose listeners run now

    // The touch in a node's own coordinates.
    Point localPoint(const Node& node) const;
    // Later nodes of the chain do not hear this event; the other listeners of the current node still do.
    void stopPropagation() { stopped = true; }
    bool stopped = false;
};

using TouchListener = std::function<void(TouchEvent&)>;
using ListenerId = uint64_t;

enum class HitMode : uint8_t {
    Touch,  // visible and touchable nodes only, inside every clip rectangle
    Any,    // ignores visible and touchable; still inside clip rectangles
};

class Node : public BaseObject {
  public:
    Node();
    ~Node() override;

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v) { x_ = v; }
    void setY(double v) { y_ = v; }
    void setPosition(double x, double y) { x_ = x, y_ = y; }
    // A negative scale mirrors.
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v) { scaleX_ = v; }
    void setScaleY(double v) { scaleY_ = v; }
    void setScale(double v) { scaleX_ = scaleY_ = v; }
    // The point of the node's own space that stands at (x, y) and that it turns and scales around.
    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    void setPivot(double px, double py) { pivotX_ = px, pivotY_ = py; }
    void setPivotX(double v) { pivotX_ = v; }
    // Radians, clockwise (y points down).
    double rotation() const { return rotation_; }
    void setRotation(double radians) { rotation_ = radians; }
    // Multiplies with the parents' alpha.
    double alpha() const { return alpha_; }
    void setAlpha(double v) { alpha_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    // A node that is not touchable takes no touches, nor does anything under it.
    bool touchable() const { return touchable_; }
    // The owner's choice, which a later touch listener keeps.
    void setTouchable(bool v) {
        touchable_ = v;
        touchChosen_ = true;
    }
    bool touchChosen() const { return touchChosen_; }
    // A kind's own default (pictures start untouchable): a touch listener added later switches touches on.
    void setTouchableDefault(bool v) {
        touchable_ = v;
        touchChosen_ = false;
    }
    platform::Blend blend() const { return blend_; }
    void setBlend(platform::Blend b) { blend_ = b; }  // Opaque: drawn without blending

    // Bounds in the parent's space (of the children for a container); writing them sets the scale.
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);
    // Bounds in another node's space; null means stage (global) coordinates.
    virtual Rect boundsIn(const Node* space) const;
    // The node's own drawing area in its own space, before any transform. Empty for an empty container.
    virtual Rect localBounds() const = 0;

    Container* parent() const { return parent_; }
    // Removes from the parent; the parent's Ref was the owner, so hold a Ref first if the node must live on.
    void removeFromParent();
    // The root of the node's tree; the stage when the node is on it.
    Node* root();
    Stage* stage();

    Matrix transformationMatrix() const;  // own space to the parent's
    Matrix globalMatrix() const;          // own space to the root's
    Matrix matrixTo(const Node* space) const;
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    double worldAlpha() const;
    bool onStageAndVisible() const;

    // The node hit at a point given in its own space, or null.
    virtual Node* hitTest(Point local, HitMode mode);

    ListenerId addTouchListener(TouchListener listener);
    // Safe while the listeners run: a removed listener that has not run yet in this pass does not run.
    void removeTouchListener(ListenerId id);
    void removeTouchListeners();
    bool hasTouchListeners() const;
    // Runs the listeners on a copy of the list; the node stays alive until the frame ends.
    void dispatchTouch(TouchEvent& event);

    // Drawing: the batch collects quads and turns them into draw calls. parentToWindow maps the parent's space to
    // window pixels.
    virtual void render(RenderBatch& batch, const Matrix& parentToWindow, double parentAlpha) = 0;

  protected:
    // Drops the listeners; subclasses reset the rest themselves (their owners decide what disposal resets).
    void onDispose() override;

  private:
    friend class Container;
    Container* parent_ = nullptr;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, pivotX_ = 0, pivotY_ = 0, rotation_ = 0, alpha_ = 1;
    // The sine and cosine of the last rotation asked for: most nodes keep theirs from frame to frame.
    mutable double trigFor_ = 0, cos_ = 1, sin_ = 0;
    bool visible_ = true, touchable_ = true, touchChosen_ = false;
    platform::Blend blend_ = platform::Blend::Normal;
    struct Listener {
        ListenerId id;
        TouchListener fn;
    };
    std::vector<Listener> listeners_;
};

// Resets position, scale, pivot, rotation, alpha, visible, touchable and blending to their defaults.
void resetTransform(Node& node);

}  // namespace display
