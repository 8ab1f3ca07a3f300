/*
 * Builds SDL events by hand and checks what platform::translateEvent makes of them, without
 * opening a window. Events the program has no use for must give an empty result, so each group
 * tests some that are dropped beside those that are kept. The helpers fill in only the fields that
 * their kind of event needs.
 */
#include "platform/window_events.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

using platform::InputEvent;
using K = InputEvent::Kind;

// SDL_Event is a union whose type tells the reader which member is valid, so the type passed in
// must be one of the mouse button events.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL sets repeat to a nonzero value for presses generated while a key is held down.
SDL_Event key(SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

// The meaning of a and b depends on the event: for a size change they are the new width and
// height.
SDL_Event windowEvent(Uint8 what, int a = 0, int b = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = a;
    e.window.data2 = b;
    return e;
}

TEST(WindowEvents, TheLeftButtonIsAFingerInWindowPixels) {
    auto down = platform::translateEvent(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 12, 34));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->kind, K::PointerDown);
    EXPECT_EQ(down->x, 12);
    EXPECT_EQ(down->y, 34);
    auto up = platform::translateEvent(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 5, 6));
    ASSERT_TRUE(up);
    EXPECT_EQ(up->kind, K::PointerUp);
    // Other buttons give no pointer event, even with a valid position.
    EXPECT_FALSE(platform::translateEvent(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1)));

    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 7;
    move.motion.y = 8;
    EXPECT_FALSE(platform::translateEvent(move)) << "hovering is not a finger";
    // state is a mask of the buttons held during the motion. It was zero above, so the same
    // movement counted as hovering; with the left button set it becomes a drag.
    move.motion.state = SDL_BUTTON_LMASK;
    auto dragged = platform::translateEvent(move);
    ASSERT_TRUE(dragged);
    EXPECT_EQ(dragged->kind, K::PointerMove);
    EXPECT_EQ(dragged->x, 7);
    EXPECT_EQ(dragged->y, 8);
}

TEST(WindowEvents, KeysThatMatterAndNoOthers) {
    // Two keys share Back, and both Enter keys become Return. Back carries no key code, so 0 is
    // expected there.
    struct Case {
        SDL_Keycode sym;
        K kind;
        int key;
    } cases[] = {
        {SDLK_ESCAPE, K::Back, 0},
        {SDLK_AC_BACK, K::Back, 0},
        {SDLK_BACKSPACE, K::KeyDown, platform::Key::Backspace},
        {SDLK_RETURN, K::KeyDown, platform::Key::Return},
        {SDLK_KP_ENTER, K::KeyDown, platform::Key::Return},
        {SDLK_LEFT, K::KeyDown, platform::Key::Left},
        {SDLK_RIGHT, K::KeyDown, platform::Key::Right},
        {SDLK_DELETE, K::KeyDown, platform::Key::Delete},
    };
    for (const Case& c : cases) {
        auto event = platform::translateEvent(key(c.sym));
        ASSERT_TRUE(event) << c.sym;
        EXPECT_EQ(event->kind, c.kind) << c.sym;
        EXPECT_EQ(event->key, c.key) << c.sym;
    }
    // A typed letter also reaches the program as SDL_TEXTINPUT, so passing on its key press would
    // report it twice.
    EXPECT_FALSE(platform::translateEvent(key(SDLK_a))) << "letters arrive as text input";
    // The repeat flag is ignored for some keys only: a held Escape must not go back through
    // several screens, so its repeats are dropped.
    EXPECT_FALSE(platform::translateEvent(key(SDLK_ESCAPE, 1))) << "a held Escape is one back press";
    // A held Backspace keeps deleting.
    EXPECT_TRUE(platform::translateEvent(key(SDLK_BACKSPACE, 1)));
}

TEST(WindowEvents, WindowStateBecomesActivationQuitAndResize) {
    struct Case {
        Uint8 what;
        K kind;
    } cases[] = {
        {SDL_WINDOWEVENT_FOCUS_GAINED, K::Activate},
        {SDL_WINDOWEVENT_FOCUS_LOST, K::Deactivate},
        {SDL_WINDOWEVENT_CLOSE, K::Quit},
    };
    for (const Case& c : cases) {
        auto event = platform::translateEvent(windowEvent(c.what));
        ASSERT_TRUE(event);
        EXPECT_EQ(event->kind, c.kind);
    }
    // Resize has no fields of its own here: x carries the new width and y the new height.
    auto resized = platform::translateEvent(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1136, 640));
    ASSERT_TRUE(resized);
    EXPECT_EQ(resized->kind, K::Resize);
    EXPECT_EQ(resized->x, 1136);
    EXPECT_EQ(resized->y, 640);
    // A move fills data1 and data2 as well, and its position must not be taken for a size.
    EXPECT_FALSE(platform::translateEvent(windowEvent(SDL_WINDOWEVENT_MOVED, 3, 4)));

    SDL_Event quit{};
    // Quit can arrive in two ways, from the window's close event above and from this
    // application-wide one; both must end in the same kind.
    quit.type = SDL_QUIT;
    ASSERT_TRUE(platform::translateEvent(quit));
    EXPECT_EQ(platform::translateEvent(quit)->kind, K::Quit);
}

TEST(WindowEvents, TextInputAndImeCompositionCarryUtf8) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The event holds its text in a small fixed array. These two characters take six bytes and a
    // NUL, so strcpy stays inside it.
    std::strcpy(text.text.text, "确定");
    auto committed = platform::translateEvent(text);
    ASSERT_TRUE(committed);
    EXPECT_EQ(committed->kind, K::TextInput);
    EXPECT_EQ(committed->text, "确定");

    SDL_Event edit{};
    edit.type = SDL_TEXTEDITING;
    std::strcpy(edit.edit.text, "que");
    auto composing = platform::translateEvent(edit);
    ASSERT_TRUE(composing);
    // Text still being composed has a kind of its own, so that it is not mistaken for committed
    // input.
    EXPECT_EQ(composing->kind, K::TextEditing);
    EXPECT_EQ(composing->text, "que");
}

}  // namespace
