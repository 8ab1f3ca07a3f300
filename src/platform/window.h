#pragma once
// The window and its input. The mouse is a finger, Escape the back key, focus is activation, closing is exit.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/renderer.h"

namespace platform {

struct InputEvent {
    enum class Kind : uint8_t {
        PointerDown,
        PointerMove,
        PointerUp,
        Back,
        Activate,
        Deactivate,
        Quit,
        TextInput,    // committed text (IME included)
        TextEditing,  // IME composition in progress
        KeyDown,      // keys that text fields use: Backspace, Return, arrows
        Resize,
    };
    Kind kind;
    float x = 0, y = 0;  // window pixels for pointer events
    std::string text;
    int key = 0;  // KeyDown: one of the Key constants
};

namespace Key {
constexpr int Backspace = 1, Return = 2, Left = 3, Right = 4, Delete = 5;
}

struct WindowConfig {
    std::string title = "Lastlane";
    int width = 960;
    int height = 640;
    bool hidden = false;  // tests: no window on screen, drawing still works
};

class Window {
  public:
    virtual ~Window() = default;
    // Creates the one window and its renderer; throws GError with a clear message when there is no display.
    static std::unique_ptr<Window> open(const WindowConfig& config);

    virtual Renderer& renderer() = 0;
    virtual int width() const = 0;  // window size in pixels; the picture is scaled to it
    virtual int height() const = 0;
    virtual void pollEvents(std::vector<InputEvent>& out) = 0;
    virtual void startTextInput(int x, int y, int w, int h) = 0;
    virtual void stopTextInput() = 0;
    virtual void setKeepAwake(bool on) = 0;
};

}  // namespace platform
