/*
 * Opens real SDL windows, hidden ones, and checks failure reporting, event delivery and the
 * switching of text input. The first test changes the process environment and has to restore it,
 * because the later ones need a working video driver. The last test joins a window, a stage and a
 * text field to show that focus alone drives text input.
 */
#include "platform/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "display/stage.h"
#include "display/text_field.h"
#include "platform/error.h"

namespace {

using platform::InputEvent;

TEST(Window, NoDisplayIsOnePlainLine) {
    const char* old = std::getenv("SDL_VIDEODRIVER");
    // Copied because setenv may invalidate the pointer from getenv; afterwards old only tells
    // whether the variable was set.
    std::string saved = old ? old : "";
    // A driver name that does not exist makes opening fail even on a machine that has a display.
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    try {
        platform::Window::open({.hidden = true});
        // Records the failure without leaving the test, so the environment is still restored
        // below.
        ADD_FAILURE() << "opened a window without a display";
    } catch (const GError& e) {
        std::string message = e.what();
        EXPECT_FALSE(message.empty());
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
    if (old)
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
}

TEST(Window, AHiddenWindowDeliversInputInOrder) {
    auto window = platform::Window::open({.width = 320, .height = 200, .hidden = true});
    EXPECT_EQ(window->width(), 320);
    EXPECT_EQ(window->height(), 200);
    std::vector<InputEvent> drained;
    window->pollEvents(drained);  // whatever the driver says on opening

    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 10;
    press.button.y = 20;
    SDL_PushEvent(&press);
    SDL_Event back{};
    back.type = SDL_KEYDOWN;
    back.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&back);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);

    std::vector<InputEvent> events;
    window->pollEvents(events);
    // The count is exact: nothing from the opening may remain, and no pushed event may be lost or
    // doubled. The checks by index then fix the order.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::PointerDown);
    EXPECT_EQ(events[0].x, 10);
    EXPECT_EQ(events[1].kind, InputEvent::Kind::Back);
    EXPECT_EQ(events[2].kind, InputEvent::Kind::Quit);

    window->setKeepAwake(true);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    window->startTextInput(0, 0, 100, 20);
    EXPECT_TRUE(SDL_IsTextInputActive());
    window->stopTextInput();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST(Window, AFocusedFieldTurnsTheWindowsTextInputOnAndOff) {
    auto window = platform::Window::open({.width = 320, .height = 200, .hidden = true});
    // Uses the window's renderer, so the stage is declared after the window and is destroyed
    // before it.
    display::Stage stage(&window->renderer(), 320, 200);
    stage.useWindowTextInput(*window);
    auto field = makeRef<display::TextField>(100, 20);
    field->setInput(true);
    stage.addChild(field);
    // Fixes the starting state; otherwise the check after setFocus could pass without focus having
    // done anything.
    ASSERT_FALSE(SDL_IsTextInputActive());  // the window opens with it off
    stage.setFocus(field.get());
    EXPECT_TRUE(SDL_IsTextInputActive());
    // Clearing the focus must switch text input off again, with no call to the window from the
    // test.
    stage.setFocus(nullptr);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

}  // namespace
