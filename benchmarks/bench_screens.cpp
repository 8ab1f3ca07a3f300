// From its reply, every screen begins to show within 6 frames: the veteran's home from the login answer, then every
// screen that the bar, the home entries and the feature handlers open, each from home, on the real client against
// the in-process sandbox, at the program's pace. A screen opened by a tap with no request is counted from the tap.
// Prints every opening, the worst few again, and fails when one takes longer.
#include "bench_screens.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr int LIMIT_FRAMES = 6;
bool g_ok = false;

class ScreensSlideIn : public bench::ScreenTour {};

TEST_F(ScreensSlideIn, EveryScreenFromItsReply) {
    std::vector<std::pair<std::string, bench::Opening>> openings;
    openings.emplace_back("login answer", enterHomePaced());
    for (const bench::ScreenOpener& opener : screenOpeners()) {
        bench::Opening opening = measureOpening([&] { opener.open(*this); });
        openings.emplace_back(opener.name, opening);
        backHomeWithMenu();
    }

    fmt::print("bench-screens: {} openings, frames from the reply (or the tap) to the first frame of showing\n",
               openings.size());
    bool pass = true;
    for (const auto& [name, o] : openings) {
        const bool ok = !o.what.empty() && o.frames <= LIMIT_FRAMES;
        pass = pass && ok;
        const std::string from = o.what.empty() ? "nothing showed"
                                 : o.fromReply  ? fmt::format("reply {}/{}", o.module, o.command)
                                                : std::string("tap");
        fmt::print("  {:<34} {:<26} {:<14} {:>3} frames {:>7.1f} ms{}\n", name, o.what, from, o.frames, o.pacedMs,
                   ok ? "" : "   MISSED");
    }
    std::vector<std::pair<std::string, bench::Opening>> worst = openings;
    std::stable_sort(worst.begin(), worst.end(),
                     [](const auto& a, const auto& b) { return a.second.frames > b.second.frames; });
    worst.resize(std::min<size_t>(worst.size(), 5));
    fmt::print("the worst openings:\n");
    for (const auto& [name, o] : worst) fmt::print("  {:<34} {:<26} {:>3} frames\n", name, o.what, o.frames);
    fmt::print("{:<44} {:>10.0f} ms (through the loading screen)\n", "login answer to home", homeAfterLoginMs);
    const int most = worst.empty() ? 0 : worst.front().second.frames;
    fmt::print("{:<44} {:>10}   limit {:<8} {}\n", "slowest screen, frames from its reply", most, LIMIT_FRAMES,
               pass ? "ok" : "MISSED");
    g_ok = pass;
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    return failed == 0 && g_ok ? 0 : 1;
}
