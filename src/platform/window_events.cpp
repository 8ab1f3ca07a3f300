/*
 * Maps one SDL event to at most one InputEvent, with no state kept between calls. The switch picks
 * the kind, and small helpers fill in the position, key or text; nullopt means that the event has
 * no counterpart and is to be ignored.
 */
#include "platform/window_events.h"

#include <SDL.h>

namespace platform {

namespace {
InputEvent at(InputEvent::Kind kind, float x = 0, float y = 0) {
    InputEvent event{kind, 0, 0, {}, 0};
    event.x = x;
    event.y = y;
    return event;
}
InputEvent withKey(int key) {
    InputEvent event{InputEvent::Kind::KeyDown, 0, 0, {}, 0};
    event.key = key;
    return event;
}
InputEvent withText(InputEvent::Kind kind, const char* text) {
    InputEvent event{kind, 0, 0, {}, 0};
    // Copies the characters, as SDL keeps them inside the event, which the caller reuses for the
    // next poll.
    event.text = text;
    return event;
}
}  // namespace

std::optional<InputEvent> translateEvent(const SDL_Event& e) {
    using K = InputEvent::Kind;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return at(K::PointerDown, float(e.button.x), float(e.button.y));
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return at(K::PointerUp, float(e.button.x), float(e.button.y));
        case SDL_MOUSEMOTION:
            // A finger only moves while it touches.
            if (!(e.motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
            return at(K::PointerMove, float(e.motion.x), float(e.motion.y));
        case SDL_KEYDOWN:
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    // A held key repeats, but one press must go back only once. The keys below let
                    // repeats through, so holding Backspace keeps sending it.
                    if (e.key.repeat) return std::nullopt;
                    return at(K::Back);
                case SDLK_BACKSPACE:
                    return withKey(Key::Backspace);
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    return withKey(Key::Return);
                case SDLK_LEFT:
                    return withKey(Key::Left);
                case SDLK_RIGHT:
                    return withKey(Key::Right);
                case SDLK_DELETE:
                    return withKey(Key::Delete);
                default:
                    return std::nullopt;
            }
        case SDL_TEXTINPUT:
            return withText(K::TextInput, e.text.text);
        case SDL_TEXTEDITING:
            return withText(K::TextEditing, e.edit.text);
        case SDL_QUIT:
            return at(K::Quit);
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    return at(K::Activate);
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    return at(K::Deactivate);
                case SDL_WINDOWEVENT_CLOSE:
                    // SDL usually follows the closing of the last window with SDL_QUIT, so one
                    // closing can give Quit twice.
                    return at(K::Quit);
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // x and y carry the new width and height here. SDL sends this for size changes
                    // by the user and by the program; SDL_WINDOWEVENT_RESIZED comes in addition to
                    // it and falls to the default, so a resize is reported once.
                    return at(K::Resize, float(e.window.data1), float(e.window.data2));
                default:
                    return std::nullopt;
            }
        default:
            return std::nullopt;
    }
}

}  // namespace platform
