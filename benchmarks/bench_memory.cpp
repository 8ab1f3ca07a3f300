// Peak memory stays within 150 MB of an empty SDL window's. Both are measured the same way, as the peak resident set
// (VmHWM) of a child process of this program: one opens an empty window and draws a few frames; the other plays as
// the veteran (home, a campaign fight, then every screen of the tour, the heaviest among them) with the sandbox in
// its process, so the window is measured with the sandbox beside it too. Prints all three.
#include <fmt/core.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench_screens.h"
#include "game/campaign/my_home_handler.h"
#include "game/fight/screen/fight_view.h"
#include "platform/renderer.h"
#include "platform/window.h"

namespace {
constexpr long LIMIT_KB = 150 * 1024;

class Play : public bench::ScreenTour {};

TEST_F(Play, HomeACampaignFightAndEveryScreen) {
    enterHomePaced();
    MyHomeHandler::getInstance().sendEnterFight(1001);
    FightView& fight = FightView::getInstance();
    for (int i = 0; i < 1200 && !fight.initLoadFinished; ++i) paceFrame();
    if (!fight.initLoadFinished) stop("the campaign fight did not start");
    for (int i = 0; i < 40 * 20; ++i) paceFrame();  // twenty seconds of it
    fight.exitFight();
    backHomeWithMenu();
    for (const bench::ScreenOpener& opener : screenOpeners()) {
        opener.open(*this);
        for (int i = 0; i < 120; ++i) paceFrame();
        backHomeWithMenu();
    }
    fmt::print("VmHWM {}\n", bench::peakRssKb());
}

// An empty window with its renderer, drawn a few times; with the sandbox beside it, as the play child has it.
int emptyWindow(bool withSandbox) {
    std::unique_ptr<sandbox::Sandbox> server;
    if (withSandbox) {
        const char* package = std::getenv("LASTLANE_PACKAGE");
        sandbox::Options options;
        options.packageDir = package ? package : "";
        options.cipher = {.name = "aes-128-cbc", .key = std::vector<uint8_t>(16, 1), .iv = std::vector<uint8_t>(16, 2)};
        server = std::make_unique<sandbox::Sandbox>(options);
        server->start();
    }
    platform::WindowConfig config;
    config.hidden = true;
    auto window = platform::Window::open(config);
    for (int i = 0; i < 30; ++i) {
        if (server) server->poll();
        window->renderer().beginFrame(0x000000);
        window->renderer().endFrame();
    }
    fmt::print("VmHWM {}\n", bench::peakRssKb());
    if (server) server->stop();
    return 0;
}

// Runs this program with the argument and reads the VmHWM line it prints; -1 when none came.
long childPeak(const std::string& self, const std::string& argument) {
    const std::string command = "'" + self + "' " + argument;
    FILE* out = ::popen(command.c_str(), "r");
    if (!out) return -1;
    long peak = -1;
    char line[512];
    while (std::fgets(line, sizeof line, out)) {
        if (std::strncmp(line, "VmHWM ", 6) == 0) peak = std::strtol(line + 6, nullptr, 10);
    }
    return ::pclose(out) == 0 ? peak : -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--empty-window") return emptyWindow(false);
    if (argc > 1 && std::string(argv[1]) == "--window-and-sandbox") return emptyWindow(true);
    ::testing::InitGoogleTest(&argc, argv);
    if (argc > 1 && std::string(argv[1]) == "--play") return RUN_ALL_TESTS() == 0 ? 0 : 1;

    char self[PATH_MAX] = {};
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return 1;
    const long empty = childPeak(self, "--empty-window");
    const long withSandbox = childPeak(self, "--window-and-sandbox");
    const long played = childPeak(self, "--play --gtest_brief=1");
    if (empty < 0 || withSandbox < 0 || played < 0) {
        fmt::print("bench-memory: a child failed (window {} kB, with the sandbox {} kB, play {} kB)\n", empty,
                   withSandbox, played);
        return 1;
    }
    // The play child runs the sandbox in its process: the limit is taken against the window with the sandbox.
    const long extra = played - withSandbox;
    fmt::print("{:<44} {:>10.1f}\n", "bench-memory: empty SDL window, peak MB", empty / 1024.0);
    fmt::print("{:<44} {:>10.1f}\n", "the same with the sandbox beside it, peak MB", withSandbox / 1024.0);
    fmt::print("{:<44} {:>10.1f}\n", "home, a fight and every screen, peak MB", played / 1024.0);
    fmt::print("{:<44} {:>10.1f}\n", "play above the bare window, MB", (played - empty) / 1024.0);
    const bool pass = extra <= LIMIT_KB;
    fmt::print("{:<44} {:>10.1f}   limit {:<8} {}\n", "play above the window with the sandbox, MB", extra / 1024.0,
               "150", pass ? "ok" : "MISSED");
    return pass ? 0 : 1;
}
