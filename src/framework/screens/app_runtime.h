#pragma once
// What the application runtime tells and offers the start-up: given by the entry class.
#include <functional>
#include <string>

namespace platform {
class Window;
class Loop;
}  // namespace platform

struct AppRuntime {
    platform::Window* window = nullptr;  // null: nothing is drawn (logic tests)
    platform::Loop* loop = nullptr;      // null: the frame rate is only recorded
    std::string osString = "Linux";      // the operating-system string, e.g. "iPhone OS 8.0"
    int screenWidth = 960;               // the screen's resolution in pixels
    int screenHeight = 640;
    std::string applicationId = "lastlane";
    std::string version = "1.0.0";  // from the package's descriptor
    std::function<void()> exit;     // ends the application
};
