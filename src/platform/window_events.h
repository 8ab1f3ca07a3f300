#pragma once
// Private to platform/ and its tests: one SDL event as our input event.
#include <optional>

#include "platform/window.h"

union SDL_Event;

namespace platform {
std::optional<InputEvent> translateEvent(const SDL_Event& event);
}
