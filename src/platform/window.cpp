/*
 * Opens an SDL window with its renderer and passes its input on as InputEvents. Construction takes
 * the video subsystem, the window and the renderer in that order, and the destructor gives them
 * back in reverse. After that the methods are thin calls into SDL; pollEvents() leaves the meaning
 * of an event to translateEvent().
 */
#include "platform/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include "platform/error.h"
#include "platform/sdl_renderer.h"
#include "platform/window_events.h"

namespace platform {

namespace {

class SdlWindow final : public Window {
  public:
    explicit SdlWindow(const WindowConfig& config) {
        // The mouse stands in for the finger; real touches are left to the mouse emulation, so each press comes once.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw GError(fmt::format("no display to open a window on: {}", SDL_GetError()));
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        flags |= config.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
        window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                   config.height, flags);
        if (!window_) {
            // The message is built before the clean-up, since further SDL calls may replace the
            // error text.
            std::string message = fmt::format("cannot open a window: {}", SDL_GetError());
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            throw GError(message);
        }
        // Text input starts only when a field takes focus.
        SDL_StopTextInput();
        // A constructor that throws gets no destructor call, so the window and the subsystems are
        // released here before the error goes on.
        try {
            renderer_ = makeSdlRenderer(window_);
        } catch (...) {
            SDL_DestroyWindow(window_);
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            throw;
        }
    }

    ~SdlWindow() override {
        // The renderer was made from the window and has to go first; left to the member's own
        // destructor, it would outlive the window.
        renderer_.reset();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    Renderer& renderer() override { return *renderer_; }

    int width() const override {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        return w;
    }
    int height() const override {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        return h;
    }

    // Empties the SDL queue, appending to out without clearing it; events that translateEvent()
    // does not map are dropped.
    void pollEvents(std::vector<InputEvent>& out) override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (auto event = translateEvent(e)) out.push_back(std::move(*event));
        }
    }

    void startTextInput(int x, int y, int w, int h) override {
        // Tells SDL where the field is, so that an IME can place its candidates near it.
        SDL_Rect rect{x, y, w, h};
        SDL_SetTextInputRect(&rect);
        SDL_StartTextInput();
    }
    void stopTextInput() override { SDL_StopTextInput(); }

    void setKeepAwake(bool on) override {
        if (on)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }

  private:
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace

std::unique_ptr<Window> Window::open(const WindowConfig& config) {
    return std::make_unique<SdlWindow>(config);
}

}  // namespace platform
