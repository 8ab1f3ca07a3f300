#pragma once
// What the benches that drive the whole client share. The journeys settle every load inside one frame; a bench
// instead runs frames as the program's loop does (input, timers, sockets, the completions that fit the budget, the
// frame handler, drawing), with the sandbox answering between frames, and counts them. Each reply is noted with the
// frame that handled it, so that a screen's opening can be counted from its reply.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/kavo_pro.h"
#include "display/stage.h"
#include "framework/net/g_bytes_array.h"
#include "framework/net/message_hanlder.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/net/socket_manager.h"
#include "framework/screens/base_pop_board.h"
#include "framework/screens/base_view.h"
#include "framework/screens/engine.h"
#include "framework/screens/navigate_manager.h"
#include "game/home/home_view.h"
#include "platform/clock.h"
#include "platform/loop.h"
#include "sandbox/sandbox.h"
#include "support/veteran_journey.h"

namespace bench {

// Peak resident memory of this process (VmHWM of /proc/self/status) in kB; -1 when it cannot be read.
inline long peakRssKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// The client starts once in a process, so a bench program with several tests runs each in a child of its own
// (itself, filtered to that test; the child knows itself by an environment variable, since the test framework takes
// its flags out of argv). Returns the number of children that failed.
inline int runEachTestAlone(int argc, char** argv) {
    constexpr const char* CHILD = "LASTLANE_BENCH_CHILD";
    if (const char* child = std::getenv(CHILD); child && *child) return RUN_ALL_TESTS() == 0 ? 0 : 1;
    ::setenv(CHILD, "1", 1);
    std::vector<std::string> names;
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            names.push_back(std::string(suite.name()) + "." + suite.GetTestInfo(t)->name());
        }
    }
    int failed = 0;
    for (const std::string& name : names) {
        std::fflush(stdout);
        const pid_t child = ::fork();
        if (child == 0) {
            const std::string filter = "--gtest_filter=" + name;
            const std::string brief = "--gtest_brief=1";
            ::execl("/proc/self/exe", argv[0], filter.c_str(), brief.c_str(), static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            fmt::print("{}: FAILED\n", name);
            ++failed;
        }
    }
    return failed;
}

// Stands between the connection and a module's handler, noting each reply with the frame that handles it.
class ReplySpy : public MessageHanlder {
  public:
    struct Reply {
        int frame = 0;
        int module = 0;
        int command = 0;
    };
    ReplySpy(int module, MessageHanlder* inner, const int& frameNo, std::vector<Reply>& log)
        : module_(module), inner_(inner), frameNo_(frameNo), log_(log) {}
    void receiveMessage(GBytesArray& in) override {
        const size_t at = in.position();
        const int command = in.bytesAvailable() >= 2 ? in.readShort() : -1;
        in.setPosition(at);
        log_.push_back({frameNo_, module_ & 0x7FFF, command});
        inner_->receiveMessage(in);
    }

  private:
    int module_;
    MessageHanlder* inner_;
    const int& frameNo_;
    std::vector<Reply>& log_;
};

// What began to show after an opening, and when.
struct Opening {
    std::string what;        // the view's or board's name; empty when nothing showed
    bool fromReply = false;  // counted from a reply; else from the first frame of the opening
    int module = 0, command = 0;
    int frames = -1;     // from the reply (or the opening) to the frame in which it began to show
    double pacedMs = 0;  // the same stretch at the program's pace: each frame at least its frame time
};

class Driver : public VeteranJourney {
  protected:
    void TearDown() override {
        // The spies go before the connection can hand them anything more.
        SocketManager& sockets = SocketManager::getInstance();
        for (const auto& [module, inner] : spied_) sockets.setModuleHandler(module, inner);
        VeteranJourney::TearDown();
    }

    // From now on every reply is noted with its frame, and frames hand over completions within the program's budget
    // (a journey runs them all).
    void spyOnReplies() {
        app().loop()->setCompletionBudgetMs(platform::Loop::COMPLETION_BUDGET_MS);
        SocketManager& sockets = SocketManager::getInstance();
        const auto handlers = sockets.moduleHandlers();
        for (const auto& [module, handler] : handlers) {
            if (!handler) continue;
            spies_.push_back(std::make_unique<ReplySpy>(module, handler, frameNo, replies));
            spied_.emplace_back(module, handler);
            sockets.setModuleHandler(module, spies_.back().get());
        }
    }

    // One frame as the program's loop runs it, drawn; then the sandbox answers what came, and the clock moves on by
    // one frame at the current rate.
    void paceFrame() {
        ++frameNo;
        const auto begin = std::chrono::steady_clock::now();
        app().frame(false, true);
        const double work = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        const double due = 1000.0 / std::max(1, Engine::getInstance().getFrameRate());
        paced.push_back(std::max(work, due));
        server().poll();
        carry_ += due;
        const auto step = static_cast<int64_t>(std::floor(carry_));
        carry_ -= static_cast<double>(step);
        platform::clock::advance(step);
        server().setClock(platform::clock::wallSeconds());
    }
    // The paced milliseconds of frames (from, to].
    double pacedBetween(int from, int to) const {
        double ms = 0;
        for (int f = from + 1; f <= to && f <= static_cast<int>(paced.size()); ++f)
            ms += paced[static_cast<size_t>(f - 1)];
        return ms;
    }

    // A tap as a finger makes it, over two paced frames.
    void paceTap(const display::Node& node) {
        tapFrames_ = 1;
        const display::Rect box = node.boundsIn(nullptr);
        const display::Point p{box.x + box.width / 2, box.y + box.height / 2};
        stage().touch(display::TouchPhase::Began, p);
        paceFrame();
        stage().touch(display::TouchPhase::Ended, p);
        paceFrame();
    }

    static bool isShowing(BaseView& view) {
        NavigateManager& nav = NavigateManager::getInstance();
        return nav.getCurrentView() == &view && (nav.isLocked() || view.moveController || view.initLoadFinished);
    }

    // Runs `open`, then paced frames until a view other than the current one or a board that was not open begins to
    // show; counts from the last reply handled up to the frame in which the screen became current (or was added).
    Opening measureOpening(const std::function<void()>& open, int maxFrames = 600) {
        NavigateManager& nav = NavigateManager::getInstance();
        BaseView* before = nav.getCurrentView();
        std::set<const BasePopBoard*> boardsBefore;
        for (const Ref<BasePopBoard>& board : BasePopBoard::openBoards()) boardsBefore.insert(board.get());
        const int start = frameNo;
        const size_t repliesBefore = replies.size();
        open();
        int registered = -1;
        const void* candidate = nullptr;
        Opening result;
        for (int i = 0; i < maxFrames; ++i) {
            BaseView* current = nav.getCurrentView();
            if (current && current != before) {
                if (candidate != current) {
                    candidate = current;
                    registered = frameNo;
                }
                if (isShowing(*current)) {
                    result.what = nameOf(*current);
                    break;
                }
            }
            bool found = false;
            for (const Ref<BasePopBoard>& board : BasePopBoard::openBoards()) {
                if (boardsBefore.count(board.get())) continue;
                if (candidate != board.get() && !(current && current != before)) {
                    candidate = board.get();
                    registered = frameNo;
                }
                if (board->showState != BasePopBoard::SHOW_NO) {
                    result.what = nameOf(*board);
                    found = true;
                    break;
                }
            }
            if (found) break;
            paceFrame();
        }
        if (result.what.empty()) return result;
        // A tap's release is handled after the first of its two frames.
        int from = start + tapFrames_;
        tapFrames_ = 0;
        // The reply is the last one handled up to the screen's first frame as current; of the replies of that
        // frame, the first (the pushes that follow a reply come after it).
        for (size_t r = replies.size(); r > repliesBefore; --r) {
            if (replies[r - 1].frame > registered) continue;
            size_t first = r - 1;
            while (first > repliesBefore && replies[first - 1].frame == replies[r - 1].frame) --first;
            from = replies[first].frame;
            result.fromReply = true;
            result.module = replies[first].module;
            result.command = replies[first].command;
            break;
        }
        result.frames = frameNo - from;
        // The reply's own frame counts: the screen may begin in it.
        result.pacedMs = pacedBetween(from - 1, frameNo);
        return result;
    }

    // Closes what is open and stands on a built home again, as a player would after closing a screen.
    void backHome() {
        HomeView& home = HomeView::getInstance();
        NavigateManager& nav = NavigateManager::getInstance();
        for (int i = 0; i < 1200; ++i) {
            BasePopBoard::disposeAllBoards();
            SendNetLoadingUI::getInstance().hide();
            if (nav.getCurrentView() != &home && !nav.isLocked()) nav.setCurrentView(&home, nullptr);
            if (nav.getCurrentView() == &home && home.initLoadFinished) break;
            paceFrame();
        }
        if (nav.getCurrentView() != &home || !home.initLoadFinished) stop("home did not come back");
        for (int i = 0; i < 30; ++i) paceFrame();
    }

    template <class T>
    static std::string nameOf(const T& object) {
        std::string name = typeid(object).name();
        // Itanium-mangled plain class names are the length and the name.
        size_t digits = 0;
        while (digits < name.size() && std::isdigit(static_cast<unsigned char>(name[digits]))) ++digits;
        return digits > 0 ? name.substr(digits) : name;
    }

    int frameNo = 0;
    std::vector<double> paced;  // each frame's paced milliseconds, frame n at n - 1
    std::vector<ReplySpy::Reply> replies;

  private:
    std::vector<std::unique_ptr<ReplySpy>> spies_;
    std::vector<std::pair<int, MessageHanlder*>> spied_;
    double carry_ = 0;
    int tapFrames_ = 0;
};

}  // namespace bench
