// Bad replies: what the sandbox sends in a session of play as the veteran, and what it answers to every request the
// client can send, is recorded, then fed back to the client in bad copies through the real frame reader, each
// followed by a good reply whose effect is checked. No copy may crash, hang, escape the dispatcher with anything but
// a reported error, or ask for a huge block of memory.
//
// Seeded and bounded. LASTLANE_BAD_REPLIES=N takes N bad copies of each recorded reply (default 8; above 8, also N / 2
// made-up ones of each command) and LASTLANE_BAD_REPLIES_SEED another seed, for the long run.

// The guard below replaces the global allocation functions with malloc and free; GCC misreads the pairs it inlines.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <new>
#include <random>
#include <set>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "framework/net/command_config.h"
#include "framework/net/socket_manager.h"
#include "framework/screens/base_pop_board.h"
#include "framework/widgets/g_simple_button.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/campaign/map_point.h"
#include "game/campaign/talk_ui2.h"
#include "game/events/activities_ui_view.h"
#include "game/fight/screen/fight_view.h"
#include "game/world_boss/world_boss_view.h"
#include "home/home_journey.h"
#include "robustness/bad_replies/bad_reply_mutations.h"
#include "sandbox/request_table.h"
#include "support/test_access.h"

// ---- one block larger than any file or texture of the game, while armed, is refused and recorded
namespace badreplies {
std::atomic<bool> guardArmed{false};
std::atomic<size_t> hugeAsked{0};
}  // namespace badreplies
namespace {
constexpr size_t HUGE_BLOCK = size_t{256} << 20;
using badreplies::guardArmed;
using badreplies::hugeAsked;
}  // namespace

void* operator new(size_t size) {
    if (size >= HUGE_BLOCK && guardArmed.load(std::memory_order_relaxed)) {
        hugeAsked = size;
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size) {
    return ::operator new(size);
}
// The nothrow forms too, since whatever they hand out comes back through the plain deletes.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return ::operator new(size, std::nothrow);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}

namespace {

using namespace badreplies;
using C = CommandConfig;

int envInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

// Aborts the run, naming the case, when one case takes longer than any sound reader could.
class Watchdog {
  public:
    Watchdog() : thread_([this] { watch(); }) {}
    ~Watchdog() {
        done_ = true;
        thread_.join();
    }
    void beat(const std::string& what) {
        std::lock_guard guard(lock_);
        what_ = what;
        last_ = std::chrono::steady_clock::now();
    }

  private:
    void watch() {
        while (!done_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            std::lock_guard guard(lock_);
            if (std::chrono::steady_clock::now() - last_ > std::chrono::seconds(60)) {
                std::fprintf(stderr, "bad replies: hung on %s\n", what_.c_str());
                std::abort();
            }
        }
    }
    std::mutex lock_;
    std::string what_ = "the start";
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
    std::atomic<bool> done_{false};
    std::thread thread_;
};

struct BytesSource : FrameReader::Source {
    std::deque<uint8_t> bytes;
    size_t available() const override { return bytes.size(); }
    size_t read(std::span<uint8_t> dst) override {
        const size_t n = std::min(dst.size(), bytes.size());
        std::copy_n(bytes.begin(), n, dst.begin());
        bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        return n;
    }
};

class BadReplies : public HomeJourney {
  protected:
    // Logs in as the veteran and opens what the bar offers, keeping every reply frame the sandbox writes.
    std::vector<Reply> recordSession() {
        std::vector<Reply> all;
        server().onSend = [&all](const std::vector<uint8_t>& frame) { all.push_back(replyOf(frame)); };
        loginAs("veteran");
        frames(30);
        using B = TitleUI::Button;
        for (B which : {B::Mail,    B::SignIn, B::Friends, B::Chat,  B::WorldMap,     B::Activities, B::Arena,
                        B::CampWar, B::Supply, B::Shop,    B::Life,  B::Money,        B::Gold,       B::PlayerBlock,
                        B::Heroes,  B::Items,  B::Team,    B::Tasks, B::Achievements, B::Announce}) {
            tapButton(which, "a bar button");
            frames(40);
            backToHome();
        }
        // The world boss through the activity screen, with its rewards and ranking; the tower and exploration from
        // home.
        tapButton(B::Activities, "the activity button");
        ActivitiesUIView& activities = ActivitiesUIView::getInstance();
        until([&] { return current(activities) && activities.initLoadFinished; }, "the activity screen");
        tapNode(TestAccess::cardFrame(activities, 0), "the world boss card");
        until([] { return WorldBossView::getInstance().initLoadFinished; }, "the world boss screen");
        waitMs(300);
        for (const char* picture : {"icon2_worldBoss.png", "icon4_worldBoss.png"}) {
            tapPicture(picture);
            frames(40);
            for (const auto& board : std::vector(BasePopBoard::openBoards())) board->hide();
            frames(15);
        }
        tapPicture("ui/game/icons/icon30.png");  // the screen's close button
        until([] { return home().initLoadFinished; }, "the home screen");
        Journey::tapNode(*home().clearBtn, "the purification button");
        frames(40);
        backToHome();
        until([] { return home().initLoadFinished; }, "the home screen");
        if (bar().menuState() != 3) tapButton(B::Toggle, "the menu toggle");
        until([] { return bar().menuState() == 3; }, "home with the menu open");
        tapNode(home().exploreBtn.get(), "the exploration entry");
        frames(40);
        backToHome();

        // A campaign stage up to its fight screen: the set-up is the longest reply the client reads.
        FightWorldMapView& map = FightWorldMapView::getInstance();
        map.open(nullptr);
        until([&] { return map.initLoadFinished; }, "the world map");
        frames(20);
        until([&] { return !TestAccess::stageTiles(map).empty(); }, "the stage tiles");
        tapNode(*TestAccess::stageTiles(map).front(), "the first stage tile");
        until([] { return TalkUI2::getInstance().initLoadFinished; }, "the stage board");
        waitMs(300);
        tapNode(*TestAccess::fightButton(TalkUI2::getInstance()), "the board's fight button");
        until([] { return FightView::getInstance().initLoadFinished; }, "the fight screen");
        frames(40);
        server().onSend = nullptr;
        return all;
    }

    // Logs in as the veteran and sends every request the client can send (request_table.h), keeping every reply; the
    // client handles each on whatever screen the one before left. A login or a role would start the session again.
    std::vector<Reply> recordEveryRequest() {
        std::vector<Reply> all;
        server().onSend = [&all](const std::vector<uint8_t>& frame) { all.push_back(replyOf(frame)); };
        loginAs("veteran");
        frames(30);
        {
            std::lock_guard guard(server().lock());
            requesttable::prepareVeteran(server());
        }
        for (const requesttable::Case& c : requesttable::everyRequest(server())) {
            if (c.module == C::TYPE_LOGIN || c.module == C::TYPE_REGISTER) continue;
            c.send();
            frames(20);
        }
        server().onSend = nullptr;
        return all;
    }

    // Closes the open boards, top first, and goes back from a feature's screen.
    void backToHome() {
        for (int round = 0; round < 6; ++round) {
            std::vector<Ref<BasePopBoard>> open = BasePopBoard::openBoards();
            for (auto it = open.rbegin(); it != open.rend(); ++it) (*it)->hide();
            frames(15);
            if (BasePopBoard::openBoards().empty() && current(home())) return;
            if (BasePopBoard::openBoards().empty() && !NavigateManager::getInstance().closeCurModel())
                NavigateManager::getInstance().back();
            frames(15);
        }
    }

    // Feeds the frame and then the good energy reply through the reader; true when the good one took effect.
    bool feedThenGood(const std::vector<uint8_t>& bytes, const std::string& what) {
        const int32_t marker = 1000000 + ++cases_;
        std::vector<uint8_t> good = frameOf(C::TYPE_PLAYEROUT, C::ENERGY_RELIVE,
                                            {uint8_t(marker >> 24), uint8_t(marker >> 16), uint8_t(marker >> 8),
                                             uint8_t(marker), 0, 0, 0, 100, 0, 0, 0, 0});
        BytesSource source;
        source.bytes.assign(bytes.begin(), bytes.end());
        source.bytes.insert(source.bytes.end(), good.begin(), good.end());
        watchdog_.beat(what);
        hugeAsked = 0;
        bool handled = false;
        guardArmed = true;
        try {
            // A reply that replaces the connection ends the pass; what is left is read in the next one.
            for (int pass = 0; pass < 3 && source.available(); ++pass) SocketManager::getInstance().readFrames(source);
            // Looked at before the frame, in which the sandbox's own energy replies may land.
            const auto& life = TitleUI::getInstance().data.cur_life;
            handled = life && *life == marker;
            frame();
        } catch (const std::bad_alloc&) {
            guardArmed = false;
            ADD_FAILURE() << what << ": asked for " << hugeAsked.load() << " bytes at once";
            return true;
        } catch (const std::exception& error) {
            guardArmed = false;
            ADD_FAILURE() << what << ": " << error.what() << " escaped the dispatcher";
            return true;
        }
        guardArmed = false;
        if (SocketManager::getInstance().frameReader().readFlag != 0) {
            ADD_FAILURE() << what << ": the reader is left inside a frame";
            SocketManager::getInstance().frameReader().reset();
        }
        EXPECT_TRUE(handled) << what << ": the good reply behind it was not handled";
        return handled;
    }

    void feedBadCopiesOf(const std::vector<Reply>& session, bool madeUp);

    Watchdog watchdog_;
    int cases_ = 0;
};

// Feeds every recorded reply again out of turn, then bad copies of each kind, then, with madeUp, made-up fields under
// every command of every module that the recording did not bring.
void BadReplies::feedBadCopiesOf(const std::vector<Reply>& session, bool madeUp) {
    const uint32_t seed = static_cast<uint32_t>(envInt("LASTLANE_BAD_REPLIES_SEED", 20261229));
    const int perReply = envInt("LASTLANE_BAD_REPLIES", 8);
    std::mt19937 random(seed);

    // Each kind of reply by module and command: the first and the longest sample.
    std::map<std::pair<int, int>, std::vector<Reply>> kinds;
    for (const Reply& r : session) {
        auto& samples = kinds[{r.module, r.command}];
        if (samples.empty()) {
            samples.push_back(r);
        } else if (samples.size() == 1 && r.frame.size() > samples[0].frame.size()) {
            samples.push_back(r);
        } else if (samples.size() == 2 && r.frame.size() > samples[1].frame.size()) {
            samples[1] = r;
        }
    }
    std::string seen;
    for (const auto& [kind, samples] : kinds) seen += fmt::format(" {}/{}", kind.first & 0x7FFF, kind.second);
    std::printf("bad replies: %zu replies of %zu kinds:%s\n", session.size(), kinds.size(), seen.c_str());

    // Past here errors are the expected answer to a bad reply: reported, and the client goes on.
    allowError("");

    // Every good reply again, in another order, on whatever screen the session left.
    std::vector<Reply> shuffled = session;
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    for (const Reply& r : shuffled)
        feedThenGood(r.frame, fmt::format("{}/{} good, out of turn", r.module & 0x7FFF, r.command));

    int bad = 0;
    for (const auto& [kind, samples] : kinds) {
        for (const Reply& sample : samples) {
            for (const Mutation& m : mutationsOf(sample, random, perReply)) {
                ++bad;
                if (!feedThenGood(m.frame, m.what)) break;
            }
        }
    }

    // Commands no session brought, under every registered module: empty, zeros, ones, small counts, noise.
    int synthetic = 0;
    const auto& modules = SocketManager::getInstance().moduleHandlers();
    for (auto it = modules.begin(); madeUp && it != modules.end(); ++it) {
        const int module = it->first;
        for (int command = 0; command <= 60; ++command) {
            if (kinds.contains({module, command})) continue;
            for (const auto& fields : syntheticFields(random, perReply > 8 ? perReply / 2 : 0)) {
                ++synthetic;
                if (!feedThenGood(frameOf(module, command, fields),
                                  fmt::format("{}/{} made up, {} bytes", module & 0x7FFF, command, fields.size())))
                    break;
            }
        }
    }
    std::printf("bad replies: seed %u, %d bad copies, %d made-up replies, %zu errors reported\n", seed, bad, synthetic,
                errors().size());
}

TEST_F(BadReplies, NoReplyOfASessionBreaksTheClientCutShortChangedOrOnTheWrongScreen) {
    const std::vector<Reply> session = recordSession();
    ASSERT_GT(session.size(), 20u) << "the session should bring replies of many kinds";
    ASSERT_TRUE(std::any_of(session.begin(), session.end(), [](const Reply& r) {
        return r.module == C::TYPE_PLAYEROUT && r.command == C::MAP_NPC_ENTER_FIGHT;
    })) << "the fight's set-up";
    feedBadCopiesOf(session, true);
}

// The replies of every request the client can send: many kinds that no session of play brings.
TEST_F(BadReplies, NoReplyToAnyRequestBreaksTheClientCutShortChangedOrOnTheWrongScreen) {
    const std::vector<Reply> session = recordEveryRequest();
    ASSERT_GT(session.size(), 150u) << "every request should bring its reply";
    feedBadCopiesOf(session, false);
}

}  // namespace
