// Random play: taps, double taps, drags and typing on whatever is shown, mixed with late replies, silence, dropped
// connections, deactivation, context loss and logout. Seeded and bounded; the journey fixture fails on any unhandled
// error, sandbox problem or missing file, and the driver on a state the player cannot leave.
//
// A short run by default. LASTLANE_RANDOM_PLAY_STEPS sets the number of actions, LASTLANE_RANDOM_PLAY_SEED the seed.
#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "display/stage.h"
#include "display/text_field.h"
#include "framework/net/platform_core.h"
#include "framework/resources/restore_texture_manager.h"
#include "framework/screens/base_view.h"
#include "framework/screens/engine.h"
#include "framework/screens/navigate_manager.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/fight/screen/talk_ui.h"
#include "game/home/home_view.h"
#include "game/items/pack_ui_view.h"
#include "game/login/create_role_ui_view.h"
#include "game/login/select_server_ui_view.h"
#include "game/tutorial/guide.h"
#include "platform/clock.h"
#include "platform/native/native_services.h"
#include "platform/window.h"
#include "sandbox/sandbox.h"
#include "support/veteran_journey.h"

namespace {

// Actions in a row with nothing to tap, and with the screen unchanged whatever was done, before the driver calls the
// state one that the player cannot leave.
constexpr int MAX_EMPTY_STEPS = 40;
constexpr int MAX_SAME_STEPS = 250;
constexpr int SHORT_RUN_STEPS = 120;

int envInt(const char* name, int fallback) {
    const char* value = std::getenv(name);
    if (!value || !*value) return fallback;
    char* end = nullptr;
    const long n = std::strtol(value, &end, 10);
    return end && *end == '\0' && n > 0 ? static_cast<int>(n) : fallback;
}

std::string demangled(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}

const std::string TUTORIAL_FRAME = "the tutorial's frame";

// Texts typed into a focused field: plain, wide, emoji, long, and the control keys.
const std::vector<std::string> TYPED = {"a", "勇者",  "😀", "0123456789abcdefghijklmnopqrstuvwxyz勇者勇者勇者勇者",
                                        " ", "%s%n{}"};

class RandomPlay : public VeteranJourney {
  protected:
    // The road of the account "new" on a second start: the server selection, the introductory fight left as a lost
    // context leaves it (the fight is the tutorial's own journey), role creation with the drawn name, and home with
    // the tutorial's first section waiting.
    void enterAsNew() {
        storeText("txt/proto.cok", "have");
        storeText("txt/cookiesinstall.cok", "1785549000");
        {
            std::lock_guard guard(server().lock());
            server().http().bulletinShown = false;
        }
        platform::native::kit().account = "new";
        start();
        until([] { return NavigateManager::getInstance().getCurrentView() == &SelectServerUIView::getInstance(); },
              "the server selection");
        until([&] { return shows("进入游戏"); }, "its enter button");
        tapText("进入游戏");
        until([] { return Guide::getInstance().guideID == Guide::G1001; }, "the introductory fight's dialogue", 2400);
        TalkUI::getInstance().dispose();
        Guide::getInstance().retGuide();
        until([] { return !CreateRoleUIView::getInstance().name().empty(); }, "a drawn name");
        tapText("进入游戏");
        until([&] { return server().account("new").hasRole; }, "the role");
        until([] { return HomeView::getInstance().initLoadFinished; }, "the home screen", 1200);
        frames(30);
    }

    void play(int steps) {
        const auto seed = static_cast<uint32_t>(envInt("LASTLANE_RANDOM_PLAY_SEED", static_cast<int>(SEED % 100000)));
        rng_.seed(seed);
        const int64_t startMs = platform::clock::monotonicMs();
        for (int i = 0; i < steps; ++i) {
            const std::string screen = screenName();
            screens_[screen]++;
            // A failure names the action and the screen it began on.
            SCOPED_TRACE("action " + std::to_string(i) + " on " + screen);
            act();
            checkLeavable();
        }
        // Whatever was held or silenced comes back, and the client settles on it.
        server().fallSilent(false);
        server().releaseReplies();
        frames(60);
        std::cout << "random play, seed " << seed << ", " << steps << " actions over "
                  << (platform::clock::monotonicMs() - startMs) / 1000 << " s of game time\n  actions:";
        for (const auto& [name, count] : actions_) std::cout << " " << name << " " << count;
        std::cout << "\n  screens:";
        for (const auto& [name, count] : screens_) std::cout << " " << name << " (" << count << ")";
        std::cout << "\n";
    }

    const std::map<std::string, int>& screensReached() const { return screens_; }
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  private:
    struct Target {
        display::Point at;
        std::string what;
    };

    void act() {
        // Weights: mostly taps on what is shown, now and then one of the runtime's or the network's troubles.
        static const std::vector<std::pair<const char*, int>> WEIGHTS = {
            {"tap", 50},  {"double tap", 8}, {"drag", 8},   {"tap anywhere", 6}, {"type", 6},
            {"back", 5},  {"wait", 4},       {"late", 4},   {"silence", 2},      {"drop", 2},
            {"pause", 2}, {"context", 1},    {"logout", 1},
        };
        int total = 0;
        for (const auto& [name, weight] : WEIGHTS) total += weight;
        int pick = uniform(0, total - 1);
        std::string action;
        for (const auto& [name, weight] : WEIGHTS) {
            if (pick < weight) {
                action = name;
                break;
            }
            pick -= weight;
        }
        actions_[action]++;
        lastAction_ = action;
        if (action == "tap" || action == "double tap" || action == "drag") {
            const std::vector<Target> shown = targets();
            if (shown.empty()) return frames(2);
            const Target& target = shown[static_cast<size_t>(uniform(0, static_cast<int>(shown.size()) - 1))];
            lastAction_ += " " + target.what;
            SCOPED_TRACE(lastAction_);
            if (action == "tap") return tapStage(target.at);
            if (action == "double tap") return doubleTapStage(target.at);
            return dragStage(target.at);
        }
        SCOPED_TRACE(lastAction_);
        if (action == "tap anywhere") return tapStage(anyPoint());
        if (action == "type") return type();
        if (action == "back") return pressBack();
        if (action == "wait") return waitMs(uniform(100, 3000));
        if (action == "late") return lateReplies();
        if (action == "silence") return silence();
        if (action == "drop") return dropConnection();
        if (action == "pause") return pause();
        if (action == "context") return loseContext();
        logout();
    }

    // Centres of the texts, pictures and input fields that a touch there would reach.
    std::vector<Target> targets() {
        std::vector<Target> found;
        display::Stage& s = stage();
        if (!s.touchEnabled()) return found;
        auto look = [&](display::Node& node) {
            std::string what = textOf(node);
            if (what.empty()) what = pictureFileOf(node);
            auto* field = dynamic_cast<display::TextField*>(&node);
            if (what.empty() && field && field->isInput()) what = "an input field";
            if (what.empty()) return;
            const display::Rect b = node.boundsIn(nullptr);
            const display::Point centre{b.x + b.width / 2, b.y + b.height / 2};
            if (centre.x < 0 || centre.y < 0 || centre.x >= s.stageWidth() || centre.y >= s.stageHeight()) return;
            if (!s.hitAt(centre)) return;
            found.push_back({centre, what});
        };
        forEachShown(s, look);
        forEachShown(s.overlay(), look);
        // The tutorial's frame is what its mask leaves a player to tap.
        const Guide& guide = Guide::getInstance();
        if (guide.frameShown()) {
            const display::Rect& r = guide.targetRect;
            Target frameTarget;
            frameTarget.at = toStage(r.x + r.width / 2, r.y + r.height / 2);
            frameTarget.what = TUTORIAL_FRAME;
            found.push_back(std::move(frameTarget));
        }
        return found;
    }

    display::Point anyPoint() {
        display::Stage& s = stage();
        return {static_cast<double>(uniform(0, s.stageWidth() - 1)),
                static_cast<double>(uniform(0, s.stageHeight() - 1))};
    }

    void tapStage(display::Point at) {
        stage().touch(display::TouchPhase::Began, at);
        frame();
        stage().touch(display::TouchPhase::Ended, at);
        frame();
    }

    void doubleTapStage(display::Point at) {
        for (int i = 0; i < 2; ++i) {
            stage().touch(display::TouchPhase::Began, at);
            stage().touch(display::TouchPhase::Ended, at);
        }
        frame();
    }

    void dragStage(display::Point from) {
        const double dx = uniform(-300, 300), dy = uniform(-200, 200);
        const int steps = uniform(2, 8);
        stage().touch(display::TouchPhase::Began, from);
        frame();
        for (int i = 1; i <= steps; ++i) {
            stage().touch(display::TouchPhase::Moved, {from.x + dx * i / steps, from.y + dy * i / steps});
            frame();
        }
        stage().touch(display::TouchPhase::Ended, {from.x + dx, from.y + dy});
        frame();
    }

    void type() {
        if (!stage().focus()) {
            // Look for a field to type into first.
            for (const Target& target : targets()) {
                if (target.what == "an input field") {
                    tapStage(target.at);
                    break;
                }
            }
        }
        for (int i = uniform(1, 4); i > 0; --i) {
            platform::InputEvent event;
            if (uniform(0, 3) == 0) {
                event.kind = platform::InputEvent::Kind::KeyDown;
                const int keys[] = {platform::Key::Backspace, platform::Key::Return, platform::Key::Left,
                                    platform::Key::Right, platform::Key::Delete};
                event.key = keys[uniform(0, 4)];
            } else {
                event.kind = platform::InputEvent::Kind::TextInput;
                event.text = TYPED[static_cast<size_t>(uniform(0, static_cast<int>(TYPED.size()) - 1))];
            }
            Engine::getInstance().onInput(event);
            frame();
        }
    }

    // Replies wait while the player goes on tapping, then all arrive at once.
    void lateReplies() {
        server().holdReplies(true);
        for (int i = uniform(1, 4); i > 0; --i) {
            const std::vector<Target> shown = targets();
            if (!shown.empty()) tapStage(shown[static_cast<size_t>(uniform(0, static_cast<int>(shown.size()) - 1))].at);
            waitMs(uniform(50, 1500));
        }
        server().releaseReplies();
        frames(3);
    }

    // No reply at all for a while: long enough, now and then, for the client's time-out.
    void silence() {
        server().fallSilent(true);
        const std::vector<Target> shown = targets();
        if (!shown.empty()) tapStage(shown[static_cast<size_t>(uniform(0, static_cast<int>(shown.size()) - 1))].at);
        waitMs(uniform(500, 20000));
        server().fallSilent(false);
        frames(3);
    }

    void dropConnection() {
        server().dropConnections();
        frames(uniform(1, 30));
    }

    void pause() {
        deactivate();
        waitMs(uniform(100, 5000));
        activate();
    }

    void loseContext() {
        stage().forceContextLoss();
        frame();
        waitMs(RestoreTextureManager::WAIT_MS);
        until([] { return !RestoreTextureManager::isReStoring; }, "the restore after a lost context", 1800);
    }

    void logout() { PlatformCore::getInstance().loginout(), frames(5); }

    std::string screenName() {
        BaseView* view = NavigateManager::getInstance().getCurrentView();
        return view ? demangled(typeid(*view)) : "(none)";
    }

    // What the player sees: the current screen and the texts and pictures on it.
    std::string signature() {
        std::set<std::string> parts;
        auto look = [&](display::Node& node) {
            std::string shown = textOf(node);
            if (shown.empty()) shown = pictureFileOf(node);
            if (!shown.empty()) parts.insert(shown);
        };
        forEachShown(stage(), look);
        forEachShown(stage().overlay(), look);
        std::string out = screenName();
        for (const std::string& part : parts) out += "|" + part;
        return out;
    }

    void checkLeavable() {
        if (RestoreTextureManager::isReStoring) return;
        emptySteps_ = targets().empty() ? emptySteps_ + 1 : 0;
        if (emptySteps_ >= MAX_EMPTY_STEPS)
            stop("for " + std::to_string(emptySteps_) + " actions nothing could be tapped on " + screenName() +
                 " (touch " + (stage().touchEnabled() ? "on" : "off") + "), last action: " + lastAction_);
        const std::string now = signature();
        sameSteps_ = now == lastSignature_ ? sameSteps_ + 1 : 0;
        lastSignature_ = now;
        if (sameSteps_ >= MAX_SAME_STEPS)
            stop("for " + std::to_string(sameSteps_) + " actions the screen did not change: " + now.substr(0, 400));
    }

    std::mt19937 rng_;
    std::map<std::string, int> screens_;
    std::map<std::string, int> actions_;
    int emptySteps_ = 0;
    int sameSteps_ = 0;
    std::string lastSignature_;
    std::string lastAction_;
};

TEST_F(RandomPlay, AsTheVeteranNothingBreaksAndEveryStateCanBeLeft) {
    enterAsVeteran();
    play(envInt("LASTLANE_RANDOM_PLAY_STEPS", SHORT_RUN_STEPS));
    EXPECT_GT(screensReached().size(), 1U) << "random play stayed on one screen";
}

TEST_F(RandomPlay, AsANewPlayerNothingBreaksAndEveryStateCanBeLeft) {
    enterAsNew();
    play(envInt("LASTLANE_RANDOM_PLAY_STEPS", SHORT_RUN_STEPS));
    EXPECT_GT(screensReached().size(), 1U) << "random play stayed on one screen";
}

}  // namespace
