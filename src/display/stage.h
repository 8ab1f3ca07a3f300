#pragma once
// The root of the scene. Stage coordinates are fixed when it is made (the window's size at start); a window resized
// later shows the same picture scaled. Above the scene stands the overlay, a second tree drawn last that needs no
// texture of the scene. Touches go to the overlay first, then the scene.
#include <functional>
#include <optional>
#include <vector>

#include "display/container.h"
#include "display/render_batch.h"
#include "platform/renderer.h"
#include "platform/window.h"

namespace display {

class TextField;

class Stage : public Container {
  public:
    // The renderer may be null (logic tests): nothing is drawn, touches still work.
    Stage(platform::Renderer* renderer, int width, int height);
    ~Stage() override;

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    // The window's pixel size; stage coordinates are scaled to fill it, keeping the aspect and centring.
    void setWindowSize(int width, int height);
    // Window pixels per stage unit.
    double deviceScale() const { return deviceScale_; }
    Point windowToStage(Point window) const;

    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb) { color_ = rgb; }

    // The native layer above the scene; the owner gives it the scene root's transform, so that it is placed in
    // design coordinates.
    Container& overlay() { return *overlay_; }

    // Off: touches reach no listener (used while the game restores its textures).
    void setTouchEnabled(bool on) { touchEnabled_ = on; }
    bool touchEnabled() const { return touchEnabled_; }

    // Input from the window: pointer events in window pixels, text and keys for the focused input field. Returns
    // true when the event was used.
    bool handleInput(const platform::InputEvent& event);
    // A touch in stage coordinates (the journey driver taps through this, through the real hit test).
    void touch(TouchPhase phase, Point stagePoint, int touchId = 0);
    // The node a touch at this stage point would hit (overlay first).
    Node* hitAt(Point stagePoint);

    // Text input focus; the hook starts and stops the platform's text input (IME) over the field's window rect.
    void setFocus(TextField* field);
    TextField* focus() const;
    using TextInputHook = std::function<void(std::optional<platform::PixelRect>)>;
    void setTextInputHook(TextInputHook hook) { textInputHook_ = std::move(hook); }
    // The usual hook: the window's own text input, over the focused field.
    void useWindowTextInput(platform::Window& window);

    // Draws the scene and then the overlay, and presents.
    void renderFrame();
    int drawCallsLastFrame() const { return drawCalls_; }
    // Draws a frame and returns it as window pixels; empty without a renderer.
    platform::Bitmap shot();
    platform::Renderer* renderer() const { return renderer_; }
    // Benches: draw through another renderer that forwards to this one's (to record a frame's batches).
    void setRenderer(platform::Renderer* renderer) {
        renderer_ = renderer;
        batch_.setRenderer(renderer);
    }

    // Tests: the renderer's context loss and its recreation, as SDL reports it.
    void forceContextLoss();

  private:
    void dispatch(std::vector<Ref<Node>>& chain, TouchEvent& event);
    Matrix stageToWindow() const;
    struct ActiveTouch {
        int id;
        std::vector<Ref<Node>> chain;  // target first, stage last
        Node* target;
    };
    platform::Renderer* renderer_;
    int width_, height_;
    int windowW_, windowH_;
    double deviceScale_ = 1, offsetX_ = 0, offsetY_ = 0;
    uint32_t color_ = 0;
    Ref<Container> overlay_;
    bool touchEnabled_ = true;
    std::vector<ActiveTouch> touches_;
    Handle<TextField> focus_;
    TextInputHook textInputHook_;
    int drawCalls_ = 0;
    RenderBatch batch_;
};

// The stage of the program (the last one made), for nodes that must reach it without being on it.
Stage* currentStage();

}  // namespace display
