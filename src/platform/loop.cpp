#include "platform/loop.h"

#include <chrono>

#include "platform/completions.h"
#include "platform/error.h"
#include "platform/http_client.h"
#include "platform/lifetime.h"
#include "platform/tcp_socket.h"
#include "platform/timers.h"

namespace platform {

namespace {
template <class F>
void reporting(F&& step) {
    try {
        step();
    } catch (const GError& e) {
        reportError(e.what());
    }
}
}  // namespace

Loop::Loop(Window* window, int framesPerSecond) : window_(window), pacer_(framesPerSecond) {}

void Loop::runFrame(bool pace) {
    const int64_t elapsed = pacer_.beginFrame();
    if (window_) {
        events_.clear();
        window_->pollEvents(events_);
        for (const InputEvent& event : events_) {
            if (onInput_) reporting([&] { onInput_(event); });
        }
    }
    reporting([] { timers::tick(); });
    // Sockets and HTTP queue their events as completions.
    reporting([] {
        pollSockets();
        pollHttp();
    });
    // A completion may post the next one (the loader reads a group's files one after another): those run in this
    // frame too while the budget lasts, so that a screen's files do not take a frame each.
    reporting([&] {
        const auto start = std::chrono::steady_clock::now();
        double left = budgetMs_;
        while (left > 0 && pumpCompletions(left) > 0) {
            left =
                budgetMs_ - std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
    });
    if (onFrame_) reporting([&] { onFrame_(elapsed); });
    releaseFrameKeeps();
    if (pace) pacer_.waitForNextFrame();
}

void Loop::run() {
    running_ = true;
    while (running_) runFrame();
}

}  // namespace platform
