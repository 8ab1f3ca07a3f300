/*
 * Runs the client against a sandbox server inside one test process and drives it by frames, taps
 * and waits. SetUp fixes the clock, the random seed and the sandbox; start() then has to come
 * before anything that needs a frame or the stage. A frame runs the client once, lets both sides
 * exchange all they have to say, checks that controls can be touched, and then moves the shared
 * manual clock. Taps look up a node, prove that a touch at its centre would reach it, and send the
 * two touch phases. A step that cannot go on ends in stop(), which records a failure and throws.
 */
#include "support/journey.h"

#include <cxxabi.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "app/kavo_pro.h"
#include "display/container.h"
#include "display/stage.h"
#include "display/text_field.h"
#include "framework/net/socket_manager.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_files_group.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/base_pop_board.h"
#include "framework/screens/engine.h"
#include "framework/screens/navigate_manager.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_bitmap_text_field.h"
#include "framework/widgets/g_texture.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/login/pre_load_ui.h"
#include "platform/bitmap.h"
#include "platform/clock.h"
#include "platform/completions.h"
#include "platform/error.h"
#include "platform/http_client.h"
#include "platform/settings.h"
#include "platform/tcp_socket.h"
#include "platform/window.h"
#include "sandbox/sandbox.h"
#include "support/shot_checks.h"

namespace fs = std::filesystem;

namespace {

// A key for the journeys alone; the program has no built-in one.
const std::vector<uint8_t> KEY = {0x4c, 0x61, 0x73, 0x74, 0x6c, 0x61, 0x6e, 0x65,
                                  0x4a, 0x6f, 0x75, 0x72, 0x6e, 0x65, 0x79, 0x31};
const std::vector<uint8_t> IV = {0x10, 0x32, 0x54, 0x76, 0x98, 0xba, 0xdc, 0xfe,
                                 0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef};

// Writes two lower-case digits for a byte, the high half first: 0xdc gives 13 and 12, so "dc".
// Leading zeros are kept, so the text is exactly twice as long as the bytes.
std::string hex(const std::vector<uint8_t>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

std::string packageDir() {
    const char* dir = std::getenv("LASTLANE_PACKAGE");
    return dir && *dir ? dir : "";
}

// How long the two sides may take to settle after a frame, in real time.
constexpr auto SETTLE_LIMIT = std::chrono::seconds(10);
// A connection that is not up on both sides may leave bytes that never arrive; after this long they are lost.
constexpr auto LOST_AFTER = std::chrono::milliseconds(50);

// Sends a GError from a step to the error handler, which SetUp points at reportProblem(), so that
// settle() can go on with its loop. Exceptions of other types pass through.
template <class F>
void reporting(F&& step) {
    try {
        step();
    } catch (const GError& e) {
        reportError(e.what());
    }
}

// A node does not count as its own ancestor, and a null node has none.
bool isAncestor(const display::Node* ancestor, const display::Node* node) {
    for (const display::Node* n = node ? node->parent() : nullptr; n; n = n->parent()) {
        if (n == ancestor) return true;
    }
    return false;
}

// Visits a parent before its children, and the children in their order. With shownOnly, a hidden
// or fully transparent node cuts off its whole subtree, so what lies below it is not visited even
// if it is visible itself.
void walk(display::Node& node, bool shownOnly, const std::function<void(display::Node&)>& visit) {
    if (shownOnly && (!node.visible() || node.alpha() <= 0)) return;
    visit(node);
    if (auto* container = dynamic_cast<display::Container*>(&node)) {
        // A copy: a visitor may not change the tree, but stay safe.
        std::vector<Ref<display::Node>> children = container->children();
        for (const Ref<display::Node>& child : children) walk(*child, shownOnly, visit);
    }
}

// On the stage, or in the overlay above it (a tree of its own that the stage draws last).
bool isShown(const display::Node& node) {
    if (node.worldAlpha() <= 0) return false;
    if (node.onStageAndVisible()) return true;
    const display::Node* n = &node;
    // The loop stops at the topmost node without testing its visibility, which is why the return
    // below asks for it again.
    for (; n->parent(); n = n->parent()) {
        if (!n->visible()) return false;
    }
    display::Stage* stage = display::currentStage();
    return stage && n == static_cast<const display::Node*>(&stage->overlay()) && n->visible();
}

template <typename T>
std::string typeName(const T& object) {
    int status = 0;
    // The demangled name is allocated with malloc, hence std::free as the deleter. If demangling
    // fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : typeid(object).name();
}

// A short name for a node in a failure: its class, what it or its first part shows, and where it stands.
std::string describe(display::Node& node) {
    std::string shows;
    // Hidden parts are searched too, since a name for the failure message matters more here than
    // what is visible. The first part with a text or a picture wins, and on one node the text goes
    // before the picture.
    walk(node, false, [&](display::Node& n) {
        if (!shows.empty()) return;
        if (std::string text = textOf(n); !text.empty()) shows = "\"" + text + "\"";
        if (std::string file = pictureFileOf(n); shows.empty() && !file.empty()) shows = file;
    });
    const display::Rect b = node.boundsIn(nullptr);
    char at[96];
    std::snprintf(at, sizeof at, " at (%.0f, %.0f) %.0f x %.0f", b.x, b.y, b.width, b.height);
    return typeName(node) + (shows.empty() ? "" : " " + shows) + at;
}

// A visible node with an area of its own under (or at) this one, which the hit test can stop at: a touchable one,
// or any inside a touch group.
bool hasHittablePart(const display::Node& node, bool inGroup = false) {
    // Inside a touch group a child's own touchable flag does not matter, because the group takes
    // the touch for it. Outside one, a node that is not touchable rules out everything below it.
    if (!node.visible() || (!inGroup && !node.touchable())) return false;
    if (auto* container = dynamic_cast<const display::Container*>(&node)) {
        for (const Ref<display::Node>& child : container->children()) {
            if (hasHittablePart(*child, inGroup || container->touchGroup())) return true;
        }
        // A container counts through its children alone, so an empty one cannot be hit.
        return false;
    }
    const display::Rect b = node.localBounds();
    return b.width != 0 && b.height != 0;
}

// A layer of the scene (a child of its root): a screen that switches a whole layer off, as the fight does while it
// takes no orders, disables what stands on it on purpose.
bool isSceneLayer(const display::Node& node) {
    // The parent must have a parent of its own but no grandparent: stage, then root, then layer.
    const display::Container* root = node.parent();
    return root && root->parent() && !root->parent()->parent();
}

// Why no touch can reach this node's listeners, or "" when one can.
std::string whyUnreachable(display::Node& node) {
    // Switched off by its owner, as a greyed button is from the start: on purpose.
    if (!node.touchable() && node.touchChosen()) return "";
    // Climbs from the nearest parent up and stops before the topmost node, so the stage itself is
    // not examined. The first obstacle found is the one reported.
    for (display::Node* n = node.parent(); n && n->parent(); n = n->parent()) {
        if (!n->touchable()) return isSceneLayer(*n) ? "" : "its parent " + describe(*n) + " takes no touches";
        auto* group = dynamic_cast<display::Container*>(n);
        if (group && group->touchGroup())
            return "its parent " + describe(*n) + " groups the touches of its children, so they reach only it";
    }
    // Reached when the flag is off without the owner having chosen it, since the chosen case has
    // returned at the top.
    if (!node.touchable()) return "it takes no touches";
    if (!hasHittablePart(node)) return "nothing in it takes touches";
    return "";
}

}  // namespace

void forEachShown(display::Node& root, const std::function<void(display::Node&)>& visit) {
    walk(root, true, visit);
}

std::string textOf(const display::Node& node) {
    if (auto* field = dynamic_cast<const display::TextField*>(&node)) return field->text();
    return "";
}

std::string pictureFileOf(const display::Node& node) {
    auto* bitmap = dynamic_cast<const GBitmap*>(&node);
    if (!bitmap) return "";
    // A frame of an atlas is known by its file name, a picture of its own by its url.
    if (const Ref<GTexture>& texture = bitmap->getGTextrue()) {
        // An atlas frame shares its url with the other frames of the atlas, so its name has to be
        // tried first to tell them apart.
        if (!texture->name.empty()) return texture->name;
        if (texture->url != GTexture::NO_URL) return texture->url;
    }
    return bitmap->url;
}

// Reads texts that are drawn as a row of glyph pictures. Neighbouring children whose textures are
// glyphs are joined into one string with their common bounds: children showing "1", "2" and "0"
// give "120". Child order decides the reading order, not the place on screen.
std::vector<std::pair<std::string, display::Rect>> bitmapTextsIn(const display::Container& container) {
    std::map<const GTexture*, std::string> glyphs;
    for (const auto& [character, texture] : GBitmapTextField::subTextures) glyphs[texture.get()] = character;
    std::vector<std::pair<std::string, display::Rect>> texts;
    std::string run;
    display::Rect bounds;
    auto endRun = [&] {
        if (!run.empty()) texts.emplace_back(std::move(run), bounds);
        run.clear();
    };
    for (const Ref<display::Node>& child : container.children()) {
        auto* bitmap = dynamic_cast<const GBitmap*>(child.get());
        auto found = bitmap && bitmap->visible() && bitmap->alpha() > 0 ? glyphs.find(bitmap->getGTextrue().get())
                                                                        : glyphs.end();
        // Any child that is not a visible glyph ends the current run, so two numbers with an icon
        // between them stay two texts.
        if (found == glyphs.end()) {
            endRun();
            continue;
        }
        const display::Rect b = child->boundsIn(nullptr);
        if (run.empty()) {
            bounds = b;
        } else {
            // The far edges are worked out before x and y change, because they depend on the old
            // ones. With bounds at x 10, width 8 and a glyph at x 19, width 8, the right edge is
            // 27, so the width becomes 17.
            const double right = std::max(bounds.x + bounds.width, b.x + b.width);
            const double bottom = std::max(bounds.y + bounds.height, b.y + b.height);
            bounds.x = std::min(bounds.x, b.x);
            bounds.y = std::min(bounds.y, b.y);
            bounds.width = right - bounds.x;
            bounds.height = bottom - bounds.y;
        }
        run += found->second;
    }
    // A run that reaches the last child has nothing after it to end it.
    endRun();
    return texts;
}

Journey::Journey() = default;
Journey::~Journey() = default;

void Journey::SetUp() {
    // Installed first, so that an error raised during the rest of the set-up already fails the
    // test.
    setErrorHandler([this](const std::string& message) { reportProblem("unhandled error", message); });
    // The manual clock has to be set before the sandbox takes its time from it further down, so
    // that both sides start at the same moment.
    platform::clock::setManual(START_WALL_MS);
    platform::setLocalOffsetSeconds(LOCAL_OFFSET_SECONDS);
    platform::seedRandom(SEED);

    if (packageDir().empty()) stop("LASTLANE_PACKAGE names no content package (./test packs one and sets it)");
    sandbox::Options options;
    options.packageDir = packageDir();
    options.cipher = {.name = "aes-128-cbc", .key = KEY, .iv = IV};
    options.seed = static_cast<uint32_t>(SEED);
    sandbox_ = std::make_unique<sandbox::Sandbox>(options);
    sandbox_->onProblem = [this](const std::string& what) { reportProblem("sandbox", what); };
    sandbox_->setClock(platform::clock::wallSeconds());
    sandbox_->start();

    storageDir_ = (fs::temp_directory_path() / ("lastlane-journey-" + std::to_string(::getpid()))).string();
    // Process ids are used again, so a folder left by an earlier process could otherwise give this
    // journey old saved data.
    fs::remove_all(storageDir_);
}

// Also runs when SetUp or start() has thrown, hence the two checks. The client shuts down while
// the sandbox is still there to talk to, and the error handler goes last, so problems during the
// shutdown still count.
void Journey::TearDown() {
    if (started_) app().shutdown();
    if (sandbox_) sandbox_->stop();
    std::error_code ec;
    // This overload reports through ec instead of throwing, so a failed clean-up does not fail the
    // journey.
    fs::remove_all(storageDir_, ec);
    setErrorHandler(nullptr);
}

// The window size of journeys that set none: $LASTLANE_SIZE as WIDTHxHEIGHT, so that a label can be looked at on
// another screen; 960 x 640 when unset.
static bool journeySize(int& width, int& height) {
    width = 960;
    height = 640;
    const char* env = std::getenv("LASTLANE_SIZE");
    if (!env || !*env) return true;
    char tail = 0;
    // The third conversion catches anything after the height: "1136x640" fills two values and
    // passes, while "1136x640p" fills three and "1136" one, and both are refused.
    return std::sscanf(env, "%dx%d%c", &width, &height, &tail) == 2 && width >= 320 && height >= 200 && width <= 4096 &&
           height <= 4096;
}

void Journey::start(const JourneyStart& how) {
    // The client's singletons live for the process, as they do in the program.
    static bool startedInThisProcess = false;
    if (startedInThisProcess) stop("the client starts once in a process: run one journey at a time (ctest does)");
    startedInThisProcess = true;
    // Set before init() is tried, so TearDown shuts the client down even if it failed halfway.
    started_ = true;
    int width = how.width, height = how.height;
    // One missing dimension is enough to replace both, so a journey has to give width and height
    // together.
    if (width <= 0 || height <= 0) {
        if (!journeySize(width, height)) stop("LASTLANE_SIZE must be WIDTHxHEIGHT, such as 1136x640");
    }
    // The settings go through the same parser as text arguments do, with the ports the sandbox is
    // listening on, so start() has to follow the sandbox's start in SetUp.
    std::vector<std::string> args = {
        "--login-host",  "127.0.0.1",
        "--login-port",  std::to_string(sandbox_->loginPort()),
        "--update-host", "127.0.0.1",
        "--update-port", std::to_string(sandbox_->updatePort()),
        "--cipher-key",  hex(KEY),
        "--cipher-iv",   hex(IV),
        "--package",     packageDir(),
        "--storage",     storageDir_,
        "--size",        std::to_string(width) + "x" + std::to_string(height),
        "--os",          how.os,
    };
    platform::SettingsOutcome outcome = platform::parseSettings(args);
    if (!outcome.settings) stop("the journey's settings are refused: " + outcome.message);

    StartOptions options;
    options.settings = *outcome.settings;
    options.applicationId = how.applicationId;
    options.hidden = true;
    options.firstScreen = how.firstScreen;
    try {
        app().init(options);
    } catch (const GError& e) {
        stop(std::string("the client did not start: ") + e.what());
    }
    // Wall time decides how much of a chain of completions fits a frame's budget, and so what runs before the frame
    // handler: a journey's frame runs its chain to the end, so that no step depends on the machine's speed.
    app().loop()->setCompletionBudgetMs(1000);
    // What init() has set going is answered before the first frame runs.
    settle();
}

KAVOPro& Journey::app() {
    return KAVOPro::getInstance();
}

sandbox::Sandbox& Journey::server() {
    return *sandbox_;
}

display::Stage& Journey::stage() {
    display::Stage* s = Engine::getInstance().displayCore();
    if (!s) stop("the client has not started");
    return *s;
}

// Records the failure before throwing, so it stands even if something further out catches the
// exception. Callers rely on this not returning, as several use the value they have just checked
// right after it.
void Journey::stop(const std::string& why) {
    ADD_FAILURE() << why;
    throw JourneyStop(why);
}

// Matches any later message that contains this text. Problems reported before the call have
// already failed the test.
void Journey::allowError(const std::string& part) {
    allowed_.push_back(part);
}

void Journey::reportProblem(const std::string& kind, const std::string& message) {
    // Allowed messages are recorded too, so errors_ holds all that was reported and not just the
    // failures.
    errors_.push_back(message);
    for (const std::string& part : allowed_) {
        if (message.find(part) != std::string::npos) return;
    }
    ADD_FAILURE() << kind << ": " << message;
}

// ---- frames and settling

void Journey::checkListenersReachable() {
    // A second of frames: long enough for a board's opening and a screen's slide-in.
    constexpr int GRACE_FRAMES = 60;
    std::set<NodeUse> seen;
    auto look = [&](display::Node& node) {
        // The stage and the scene's root hear every touch that bubbles up, whatever lies under them.
        if (!node.parent() || dynamic_cast<display::Stage*>(node.parent()) || !node.hasTouchListeners() ||
            !isShown(node))
            return;
        // The use number is part of the key, so a node object that returns with another number is
        // judged afresh and does not inherit the earlier result.
        const NodeUse use{&node, node.useNumber()};
        seen.insert(use);
        // A control that was reachable once is not examined again in the same use, so being
        // blocked later, for instance by a layer switched off, raises nothing. A reported one is
        // not reported twice.
        if (reachedOnce_.count(use) || reportedUnreachable_.count(use)) return;
        const std::string why = whyUnreachable(node);
        if (why.empty()) {
            reachedOnce_.insert(use);
            unreachableFor_.erase(use);
            return;
        }
        // The count goes up by one a frame and the report comes on the 60th. A frame in which the
        // control is reachable or off the screen drops the count.
        if (++unreachableFor_[use] < GRACE_FRAMES) return;
        reportedUnreachable_.insert(use);
        reportProblem("a control no touch can reach", describe(node) + " listens for touches, but " + why);
    };
    walk(stage(), true, look);
    walk(stage().overlay(), true, look);
    // Counting starts again for nodes that left the screen.
    std::erase_if(unreachableFor_, [&](const auto& entry) { return !seen.count(entry.first); });
}

// The order matters: the client's work and its traffic are finished at the current time, and the
// clock moves only after that, for both sides together. No network reply can therefore arrive at a
// later manual time than the frame that caused it.
void Journey::frame() {
    if (!started_) stop("frame() before start()");
    app().frame(false, false);
    settle();
    checkListenersReachable();
    // Frame lengths are rarely whole milliseconds, so the rest is carried over. At 60 frames a
    // second a frame is 16.67 ms: the clock moves by 16, the next time by 17, and it does not
    // drift. The lower limit of 1 keeps a frame rate of zero from dividing by zero.
    clockCarry_ += 1000.0 / std::max(1, Engine::getInstance().getFrameRate());
    const auto step = static_cast<int64_t>(std::floor(clockCarry_));
    clockCarry_ -= static_cast<double>(step);
    platform::clock::advance(step);
    sandbox_->setClock(platform::clock::wallSeconds());
}

void Journey::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

void Journey::waitMs(int64_t ms) {
    // Measured on the manual clock, which moves in frame(), so the wait ends on the first frame at
    // or past the target and costs little real time.
    const int64_t until = platform::clock::monotonicMs() + ms;
    while (platform::clock::monotonicMs() < until) frame();
}

// The condition is tested before the first frame and once more after the last, so one that already
// holds costs no frame and one met by the final frame still counts.
void Journey::until(const std::function<bool()>& condition, const std::string& what, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return;
        frame();
    }
    if (!condition()) stop("after " + std::to_string(maxFrames) + " frames still not: " + what);
}

void Journey::loadLibraryAsPreloaded() {
    Ref<LoadFilesGroup> library = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
    bool loaded = false;
    PreLoadUI::getInstance().loadResource(*library, [&](const Ref<LoadFile>& result) {
        // As the preload ends, the application background included: screens without art of their own stand on it.
        PreLoadUI::getInstance().installLibrary(result);
        result->dispose();
        loaded = true;
    });
    library->startLoad();
    until([&] { return loaded; }, "the shared library");
    library->dispose();
}

void Journey::loadIconAtlases() {
    Ref<LoadFilesGroup> icons = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
    bool loaded = false;
    const std::string atlases[] = {"icon/icon_p" + LoadFile::FILE_ATLAS_PNG_JPG_UBYTES,
                                   "icon/icon2_p" + LoadFile::FILE_ATLAS_PNG_JPG_UBYTES};
    for (const std::string& url : atlases) {
        icons->addOneLoadFile(url, [&](const Ref<LoadFile>& result) {
            result->dispose();
            loaded = true;
        });
    }
    icons->startLoad();
    until([&] { return loaded; }, "the icon atlases");
    icons->dispose();
    TitleUI::ICON_ATLAS = LoadManager::getInstance().getObjectByUrlAs<GAtlass>(atlases[0]);
    TitleUI::ICON_ATLAS2 = LoadManager::getInstance().getObjectByUrlAs<GAtlass>(atlases[1]);
}

// True when nothing is left to happen on either side without a new frame. When it returns false,
// busy holds the first reason found, which settle() puts into its failure.
bool Journey::quiet(std::string& busy) {
    if (pendingCompletions() > 0) {
        busy = "completions are waiting";
        return false;
    }
    if (platform::httpRunning() > 0) {
        busy = "an HTTP request is running";
        return false;
    }
    LoadManager& loader = LoadManager::getInstance();
    if (loader.isloading || !loader.loadQueue.empty()) {
        busy = "the loader is busy with " + loader.curUrl;
        return false;
    }
    const platform::TcpTraffic client = platform::tcpTraffic();
    // Compares running totals from both ends: 500 bytes sent and 480 received leave 20 on the way.
    // Bytes already written off as lost are taken out. The totals are made signed first, since a
    // difference below zero would wrap around in an unsigned type.
    const int64_t up = int64_t(client.sent) - int64_t(sandbox_->bytesReceived()) - lostUp_;
    const int64_t down = int64_t(sandbox_->bytesSent()) - int64_t(client.received) - lostDown_;
    if (up != 0 || down != 0) {
        busy = "bytes in flight: " + std::to_string(up) + " to the sandbox, " + std::to_string(down) + " back";
        return false;
    }
    return true;
}

void Journey::settle() {
    using Clock = std::chrono::steady_clock;
    // Real time is used here because the manual clock stands still while the two sides settle.
    const auto deadline = Clock::now() + SETTLE_LIMIT;
    auto lastProgress = Clock::now();
    int quietRounds = 0;
    std::string busy;
    while (Clock::now() < deadline) {
        const platform::TcpTraffic before = platform::tcpTraffic();
        const uint64_t serverBefore = sandbox_->bytesReceived() + sandbox_->bytesSent();
        int ran = 0;
        reporting([] {
            platform::pollSockets();
            platform::pollHttp();
        });
        // The sandbox is polled between the client's sockets and its completions, so a request can
        // be taken in and answered within a few rounds of this loop.
        sandbox_->poll();
        reporting([&] { ran = pumpCompletions(1000); });
        const platform::TcpTraffic after = platform::tcpTraffic();
        const bool progressed = ran > 0 || after.sent != before.sent || after.received != before.received ||
                                sandbox_->bytesReceived() + sandbox_->bytesSent() != serverBefore;
        if (progressed) lastProgress = Clock::now();
        if (!progressed && quiet(busy)) {
            // A few empty rounds in a row: a connect or a reply on its way would have shown by then.
            if (++quietRounds >= 3) return;
        } else {
            // Progress or pending work starts the count again, so the three quiet rounds have to
            // follow one another.
            quietRounds = 0;
        }
        if (!progressed) {
            const bool bothUp = sandbox_->sessionCount() > 0 && SocketManager::getInstance().isNetConnected();
            if (!bothUp && Clock::now() - lastProgress > LOST_AFTER) {
                // What a dropped connection held never arrives.
                const platform::TcpTraffic client = platform::tcpTraffic();
                // Assigned and not added, because the totals cover the whole journey: with 500
                // sent and 470 received the loss is 30 in all, and quiet() then sees 0 in flight.
                lostUp_ = int64_t(client.sent) - int64_t(sandbox_->bytesReceived());
                lostDown_ = int64_t(sandbox_->bytesSent()) - int64_t(client.received);
            }
            // Gives the system a moment to deliver what is under way instead of spinning.
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }
    stop("the client and the sandbox did not settle: " + busy);
}

// ---- the runtime's events

void Journey::pressBack() {
    platform::InputEvent event;
    event.kind = platform::InputEvent::Kind::Back;
    // The event goes straight to the engine without passing through a window, and the frame after
    // it lets the client act on it.
    Engine::getInstance().onInput(event);
    frame();
}

void Journey::deactivate() {
    platform::InputEvent event;
    event.kind = platform::InputEvent::Kind::Deactivate;
    Engine::getInstance().onInput(event);
    frame();
}

void Journey::activate() {
    platform::InputEvent event;
    event.kind = platform::InputEvent::Kind::Activate;
    Engine::getInstance().onInput(event);
    frame();
}

// ---- taps and what is on screen

display::Point Journey::toStage(double x, double y) {
    const Ref<display::Container>& root = Engine::getInstance().root();
    if (!root) stop("the client has no root");
    // Tap coordinates are given in the root's own space, so they keep their meaning when the root
    // is scaled or moved within the window.
    return root->localToGlobal({x, y});
}

// Touches a bare point without asking what is there, unlike tapNode(). The frame between the two
// phases lets the client react to the press before the release.
void Journey::tapAt(double x, double y) {
    const display::Point p = toStage(x, y);
    stage().touch(display::TouchPhase::Began, p);
    frame();
    stage().touch(display::TouchPhase::Ended, p);
    frame();
}

// Proves that a tap would work before it is made, so that a hidden, off-screen or covered control
// fails with its cause instead of as a later timeout.
display::Point Journey::tapPointOf(const display::Node& node, const std::string& what) {
    if (!isShown(node)) stop(what + " is hidden");
    const display::Rect bounds = node.boundsIn(nullptr);
    const display::Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    display::Stage& s = stage();
    if (centre.x < 0 || centre.y < 0 || centre.x >= s.stageWidth() || centre.y >= s.stageHeight())
        stop(what + " is off screen, its centre at (" + std::to_string(centre.x) + ", " + std::to_string(centre.y) +
             ")");
    const display::Node* hit = s.hitAt(centre);
    // The tap reaches the node, the container that groups its touches, a part of it, or a sibling under a label.
    const bool reaches = hit && (hit == &node || isAncestor(hit, &node) || isAncestor(&node, hit) ||
                                 (hit->parent() && hit->parent() == node.parent()));
    if (!reaches) {
        std::string by = hit ? textOf(*hit) : "";
        stop(what + " is covered" +
             (hit ? (by.empty() ? " by another node" : " by \"" + by + "\"") : " (nothing there takes touches)"));
    }
    return centre;
}

display::Node* Journey::findToTap(const std::function<int(const display::Node&)>& match, const std::string& what) {
    // The best match wins (an exact text before a part of one), then the one drawn on top. Hidden nodes are looked
    // at too, so that the failure can say so.
    display::Node* best = nullptr;
    int bestScore = 0;
    bool hiddenOne = false;
    auto look = [&](display::Node& node) {
        const int score = match(node);
        if (score == 0) return;
        if (!isShown(node)) {
            hiddenOne = true;
            return;
        }
        // With equal scores the later node wins, and later nodes are drawn above earlier ones. The
        // overlay is walked second, so it beats the stage on a tie.
        if (score >= bestScore) best = &node, bestScore = score;
    };
    walk(stage(), false, look);
    walk(stage().overlay(), false, look);
    if (!best) stop(hiddenOne ? what + " is hidden" : "no " + what + " on screen");
    return best;
}

void Journey::tapNode(const display::Node& node, const std::string& what) {
    // The point is taken once for both phases, so the release lands where the press did even if
    // the node moves in the frame between.
    const display::Point p = tapPointOf(node, what);
    stage().touch(display::TouchPhase::Began, p);
    frame();
    stage().touch(display::TouchPhase::Ended, p);
    frame();
}

namespace {
// The board on top as the outside-tap rule sees it: the last one opened, of either kind.
Ref<BasePopBoard> boardOnTop() {
    const auto& open = BasePopBoard::openBoards();
    return open.empty() ? Ref<BasePopBoard>() : open.back();
}

bool isClosePicture(const std::string& file) {
    const std::string name = std::filesystem::path(file).filename().string();
    // Whole names: icon308 is the arena ranking's first-place badge, not a close.
    return name == "icon30.png" || name.starts_with("icon30_") || name.starts_with("icon458") ||
           name == "icon14_explore.png";
}
}  // namespace

void Journey::closeBoards(const std::string& from) {
    // A side panel left with no board under it goes with its screen.
    auto boardLeft = [] {
        const auto& open = BasePopBoard::openBoards();
        return std::any_of(open.begin(), open.end(),
                           [](const Ref<BasePopBoard>& b) { return b->stype == BasePopBoard::TYPE_0; });
    };
    // Closes from the top down until no board of TYPE_0 is left. The limit of eight turns a board
    // that keeps opening again into a failure instead of an endless loop.
    for (int boards = 0; boardLeft(); ++boards) {
        if (boards == 8) stop("still a board open after eight closed on the way home from " + from);
        // Holding a reference keeps this board alive after it closes, so the search for it in the
        // list of open boards cannot match another object at the same address.
        Ref<BasePopBoard> top = boardOnTop();
        until([&] { return top->initLoadFinished && top->showState == BasePopBoard::SHOWED; },
              "the top board in place on the way home from " + from, 1200);
        waitMs(300);
        display::Node* close = nullptr;
        forEachShown(*top, [&](display::Node& node) {
            if (!close && isClosePicture(pictureFileOf(node))) close = &node;
        });
        if (close) {
            tapNode(*close, "the close button of " + typeName(*top));
        } else if (top->stype != BasePopBoard::TYPE_0) {
            // Tapping outside would close nothing here and the wait below would merely time out,
            // so the journey ends with the real cause.
            stop(typeName(*top) +
                 ", a side panel over a board, shows no close, and a tap beside a side panel closes "
                 "nothing; on the way home from " +
                 from);
        } else {
            tapOutsideBoards();
        }
        until(
            [&] {
                const auto& open = BasePopBoard::openBoards();
                return std::find(open.begin(), open.end(), top) == open.end();
            },
            "the close of " + typeName(*top), 1200);
    }
}

void Journey::closeToHome(const std::string& from) {
    NavigateManager& navigator = NavigateManager::getInstance();
    HomeView& home = HomeView::getInstance();
    // Boards have to go first, because they lie over the screen whose close button is tapped next.
    closeBoards(from);
    for (int screens = 0; screens < 8; ++screens) {
        until(
            [&] {
                BaseView* view = navigator.getCurrentView();
                return view && view->initLoadFinished && !navigator.isLocked();
            },
            "a screen in place on the way home from " + from, 1200);
        BaseView* view = navigator.getCurrentView();
        if (view == &home) {
            // Home is reached only with nothing of the way left over it.
            if (!BasePopBoard::openBoards().empty())
                stop(typeName(*BasePopBoard::openBoards().back()) + " still open at home, on the way from " + from);
            return;
        }
        const display::Node* close = nullptr;
        const double w = stage().stageWidth(), h = stage().stageHeight();
        if (view->container) {
            forEachShown(*view->container, [&](display::Node& node) {
                if (!close && isClosePicture(pictureFileOf(node))) close = &node;
            });
        }
        if (!close && view->container) {
            // The control nearest the top right corner, within its last eighth across and fifth down.
            double nearest = w * w + h * h;
            forEachShown(*view->container, [&](display::Node& node) {
                if (!node.hasTouchListeners()) return;
                const display::Rect at = node.boundsIn(nullptr);
                const double x = at.x + at.width / 2, y = at.y + at.height / 2;
                const double away = (w - x) * (w - x) + y * y;
                // Distances are squared, which keeps their order without a root. On a 960 x 640
                // stage the centre has to lie right of 844.8 and above 128, and the one nearest to
                // (960, 0) is taken.
                if (x > w * 0.88 && y < h * 0.2 && away < nearest) close = &node, nearest = away;
            });
        }
        if (!close) stop("no close button on " + typeName(*view) + " on the way home from " + from);
        // A screen takes no tap in the moment it has slid in; and a close may lock the navigator for a slide.
        waitMs(300);
        tapNode(*close, "the close button of " + typeName(*view));
        // A locked navigator counts as an answer to the tap, and the next round waits until it is
        // unlocked.
        until([&] { return navigator.getCurrentView() != view || navigator.isLocked(); },
              "the close of " + typeName(*view));
    }
    stop("still not home after eight screens from " + from);
}

void Journey::tapOutsideBoards() {
    display::Stage& s = stage();
    const Ref<BasePopBoard> top = boardOnTop();
    const display::Rect board = top ? top->boundsIn(nullptr) : display::Rect{};
    const double w = s.stageWidth(), h = s.stageHeight(), in = 16;
    // Tried in this order: the bottom corners, the top corners, then the middle of the sides, the
    // bottom and the top, all 16 units in from the edge.
    const display::Point spots[] = {{in, h - in}, {w - in, h - in}, {in, in},        {w - in, in},
                                    {in, h / 2},  {w - in, h / 2},  {w / 2, h - in}, {w / 2, in}};
    for (const display::Point& p : spots) {
        if (top && board.contains(p)) continue;
        // Only what stands under every screen may hear it: the stage and the scene's root.
        bool control = false;
        // Climbs from the node hit and stops short of the stage and its direct children, whose
        // listeners do not count as controls. Where nothing is hit, the spot is free.
        for (display::Node* n = s.hitAt(p); n && n->parent() && !dynamic_cast<display::Stage*>(n->parent());
             n = n->parent()) {
            control = control || n->hasTouchListeners();
        }
        if (control) continue;
        s.touch(display::TouchPhase::Began, p);
        frame();
        s.touch(display::TouchPhase::Ended, p);
        frame();
        return;
    }
    stop("no spot beside the top board where no control listens");
}

void Journey::tapText(const std::string& text) {
    const std::string what = "text \"" + text + "\"";
    display::Node* node = findToTap(
        [&](const display::Node& n) {
            const std::string shown = textOf(n);
            // An exact text scores 2 and a part 1, so asking for "Go" picks a label "Go" even when
            // "Gold" is drawn above it.
            if (shown == text) return 2;
            return !shown.empty() && shown.find(text) != std::string::npos ? 1 : 0;
        },
        what);
    tapNode(*node, what);
}

void Journey::tapPicture(const std::string& file) {
    const std::string what = "picture " + file;
    display::Node* node = findToTap([&](const display::Node& n) { return pictureFileOf(n) == file ? 1 : 0; }, what);
    tapNode(*node, what);
}

bool Journey::shows(const std::string& text) {
    display::Stage& s = stage();
    bool found = false;
    // Somewhere on the screen, not wholly outside it.
    auto onScreen = [&](const display::Rect& b) {
        // Touching the screen's edge from outside is not enough, but a text that is partly cut off
        // still counts.
        return b.x + b.width > 0 && b.y + b.height > 0 && b.x < s.stageWidth() && b.y < s.stageHeight();
    };
    auto look = [&](display::Node& node) {
        if (found) return;
        const std::string shown = textOf(node);
        if (!shown.empty() && shown.find(text) != std::string::npos && onScreen(node.boundsIn(nullptr))) found = true;
        if (auto* container = dynamic_cast<display::Container*>(&node)) {
            // Figures drawn as glyph pictures have no text of their own, so they are read from the
            // container that holds them.
            for (const auto& [glyphs, bounds] : bitmapTextsIn(*container)) {
                if (glyphs.find(text) != std::string::npos && onScreen(bounds)) found = true;
            }
        }
    };
    forEachShown(s, look);
    forEachShown(s.overlay(), look);
    return found;
}

// ---- the wire

const sandbox::Request& Journey::untilSent(int module, int command, int maxFrames) {
    for (int i = 0; i <= maxFrames; ++i) {
        const auto& requests = sandbox_->requests();
        // The search starts after the request found last, so two calls for the same command need
        // two requests. Requests that arrived before a match are passed over as well: with A then
        // B received, waiting for B first means a later wait for A will not find that one.
        for (size_t at = requestCursor_; at < requests.size(); ++at) {
            if (requests[at].module == module && requests[at].command == command) {
                requestCursor_ = at + 1;
                return requests[at];
            }
        }
        // The final pass looks without running another frame, so maxFrames is exact and zero means
        // looking just once.
        if (i < maxFrames) frame();
    }
    stop("the sandbox received no request " + std::to_string(module) + "/" + std::to_string(command) + " in " +
         std::to_string(maxFrames) + " frames");
}

int Journey::sent(int module, int command) const {
    int n = 0;
    // Counts over the whole journey and neither reads nor moves the cursor of untilSent().
    for (const sandbox::Request& r : sandbox_->requests()) n += r.module == module && r.command == command;
    return n;
}

// ---- pictures

void Journey::shot(const std::string& name) {
    platform::Bitmap picture = stage().shot();
    if (picture.empty()) stop("shot " + name + ": nothing was drawn (no renderer)");
    const char* dir = std::getenv("LASTLANE_SHOTS");
    if (dir && *dir) {
        fs::create_directories(dir);
        const std::vector<uint8_t> png = platform::encodePng(picture);
        const fs::path file = fs::path(dir) / (name + ".png");
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out) stop("cannot write " + file.string());
    }
    // Runs whether or not pictures are kept, and after the file is written, so a picture that
    // fails the checks can still be looked at.
    lookAtShot(name, picture);
}
