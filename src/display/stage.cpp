/*
 * Runs the root of the display tree: it maps between window pixels and stage units, routes touches
 * and keys, and draws each frame. Window input enters through handleInput, which converts pointer
 * positions and passes them to touch; text and keys go to the field in focus. A press fixes the
 * chain of nodes that hears that touch until it ends, and also decides the focus. Scale and
 * offsets come from setWindowSize and are shared by input and drawing, so both agree on where a
 * node stands.
 */
#include "display/stage.h"

#include <algorithm>
#include <cmath>

#include "display/render_batch.h"
#include "display/text_field.h"
#include "display/texture.h"

namespace display {
namespace {
// Set by the constructor and cleared by the destructor only when it still points to that stage.
Stage* gStage = nullptr;
}

Stage* currentStage() {
    return gStage;
}

// Without a renderer the window counts as the size of the stage, which gives scale 1 and no
// offset; with one, its output size replaces that at once.
Stage::Stage(platform::Renderer* renderer, int width, int height)
    : renderer_(renderer), width_(width), height_(height), windowW_(width), windowH_(height), batch_(renderer) {
    overlay_ = makeRef<Container>();
    gStage = this;
    setCurrentRenderer(renderer);
    if (renderer_) {
        renderer_->setContextLostListener([] { Texture::recreateAllAfterLoss(); });
        setWindowSize(renderer_->outputWidth(), renderer_->outputHeight());
    }
}

Stage::~Stage() {
    if (gStage != this) return;  // a newer stage owns the renderer now
    if (renderer_) renderer_->setContextLostListener(nullptr);
    setCurrentRenderer(nullptr);
    gStage = nullptr;
}

void Stage::setWindowSize(int width, int height) {
    windowW_ = std::max(width, 1);
    windowH_ = std::max(height, 1);
    // The smaller ratio keeps the whole stage visible. A stage of 800 by 600 in a window of 1600
    // by 900 gets min(2, 1.5) = 1.5, so it is 1200 wide and starts at x = 200. The lower bounds of
    // 1 keep the divisions, and the scale used as a divisor in windowToStage, away from zero.
    deviceScale_ = std::min(double(windowW_) / std::max(width_, 1), double(windowH_) / std::max(height_, 1));
    offsetX_ = std::floor((windowW_ - width_ * deviceScale_) / 2);
    offsetY_ = std::floor((windowH_ - height_ * deviceScale_) / 2);
}

Matrix Stage::stageToWindow() const {
    return {deviceScale_, 0, 0, deviceScale_, offsetX_, offsetY_};
}

Point Stage::windowToStage(Point window) const {
    return {(window.x - offsetX_) / deviceScale_, (window.y - offsetY_) / deviceScale_};
}

Node* Stage::hitAt(Point stagePoint) {
    Matrix m = overlay_->transformationMatrix();
    // An overlay scaled to zero has no inverse; it is passed over and the scene is asked.
    if (m.invertible()) {
        if (Node* hit = overlay_->hitTest(m.inverted().apply(stagePoint), HitMode::Touch)) return hit;
    }
    return hitTest(globalToLocal(stagePoint), HitMode::Touch);
}

void Stage::dispatch(std::vector<Ref<Node>>& chain, TouchEvent& event) {
    for (size_t i = 0; i < chain.size(); ++i) {
        chain[i]->dispatchTouch(event);
        if (event.stopped) break;
    }
}

// Switching touches off drops the running ones at the next call without an "ended". Their later
// moves find no entry and are ignored until a new press.
void Stage::touch(TouchPhase phase, Point stagePoint, int touchId) {
    if (!touchEnabled_) {
        touches_.clear();
        return;
    }
    auto active = std::find_if(touches_.begin(), touches_.end(), [&](const ActiveTouch& t) { return t.id == touchId; });
    if (phase == TouchPhase::Began) {
        if (active != touches_.end()) touches_.erase(active);  // a lost "ended": start again
        Node* hit = hitAt(stagePoint);
        ActiveTouch t{touchId, {}, hit ? hit : this};
        // The chain is fixed now: nodes that move or leave later still hear the rest of this touch.
        for (Node* n = hit; n && n != this; n = n->parent()) {
            // A node that no shared pointer owns gives an empty lock and is left out of the chain.
            if (auto ref = std::static_pointer_cast<Node>(n->weak_from_this().lock())) t.chain.push_back(ref);
        }
        // The stage does not own itself: its place in the chain holds no reference.
        t.chain.push_back(Ref<Node>(Ref<Node>{}, this));
        auto* field = dynamic_cast<TextField*>(hit);
        // Runs before the listeners, so they already see the new focus. A press anywhere but on an
        // input field clears it.
        setFocus(field && field->isInput() ? field : nullptr);
        touches_.push_back(std::move(t));
        // Looked up again because the erase and push_back above can invalidate the iterator.
        active = touches_.end() - 1;
    } else if (active == touches_.end()) {
        return;  // a move without a press
    }
    TouchEvent event;
    event.phase = phase;
    event.touchId = touchId;
    event.stagePoint = stagePoint;
    event.target = active->target;
    // A copy runs: listeners may start or end other touches.
    std::vector<Ref<Node>> chain = active->chain;
    // Removed before the listeners run, so one that starts a touch with the same id gets a fresh
    // entry. The target was read above, and active is not used after this.
    if (phase == TouchPhase::Ended) touches_.erase(active);
    dispatch(chain, event);
}

bool Stage::handleInput(const platform::InputEvent& e) {
    using K = platform::InputEvent::Kind;
    switch (e.kind) {
        case K::PointerDown:
            touch(TouchPhase::Began, windowToStage({e.x, e.y}));
            return true;
        case K::PointerMove:
            touch(TouchPhase::Moved, windowToStage({e.x, e.y}));
            return true;
        case K::PointerUp:
            touch(TouchPhase::Ended, windowToStage({e.x, e.y}));
            return true;
        case K::TextInput:
            if (TextField* f = focus()) f->typeText(e.text);
            return focus() != nullptr;
        case K::TextEditing:
            if (TextField* f = focus()) f->editingText(e.text);
            return focus() != nullptr;
        case K::KeyDown:
            if (TextField* f = focus()) f->pressKey(e.key);
            return focus() != nullptr;
        case K::Resize:
            setWindowSize(static_cast<int>(e.x), static_cast<int>(e.y));
            return true;
        default:
            return false;
    }
}

void Stage::useWindowTextInput(platform::Window& window) {
    // The hook holds the window by reference, so the window must outlive the hook.
    setTextInputHook([&window](std::optional<platform::PixelRect> r) {
        if (r)
            window.startTextInput(r->x, r->y, r->w, r->h);
        else
            window.stopTextInput();
    });
}

TextField* Stage::focus() const {
    return focus_.get();
}

void Stage::setFocus(TextField* field) {
    TextField* old = focus();
    // Focusing the same field again does not restart the text input.
    if (old == field) return;
    focus_ = field ? Handle<TextField>(field) : Handle<TextField>();
    if (!textInputHook_) return;
    if (!field) {
        textInputHook_(std::nullopt);
        return;
    }
    Rect r = field->boundsIn(nullptr);
    Matrix m = stageToWindow();
    Rect w = m.applyBounds(r);
    // The rectangle is worked out once, when the focus changes, and in window pixels.
    textInputHook_(platform::PixelRect{int(w.x), int(w.y), int(w.width), int(w.height)});
}

void Stage::renderFrame() {
    if (!renderer_) return;
    renderer_->beginFrame(color_);
    batch_.reset();
    Matrix toWindow = stageToWindow();
    Container::render(batch_, toWindow, 1);
    // The overlay is not a child of the stage, so it needs its own call; coming second puts it on
    // top.
    overlay_->render(batch_, toWindow, 1);
    batch_.flush();
    drawCalls_ = batch_.drawCalls();
    renderer_->endFrame();
}

platform::Bitmap Stage::shot() {
    if (!renderer_) return {};
    // The capture is requested before the frame is drawn, and the pixels are read after it.
    renderer_->captureNextFrame();
    renderFrame();
    return renderer_->readPixels();
}

void Stage::forceContextLoss() {
    if (renderer_) renderer_->forceContextLoss();
}

}  // namespace display
