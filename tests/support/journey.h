#pragma once
// The journey driver: the real client (KAVOPro, in this process, in a hidden window) against the sandbox on real
// loopback sockets, with a set clock and seed. After each frame both sides are pumped until every written byte is
// read and no load is pending; then the clock moves on by one frame. Taps go through the real hit test; nothing is
// drawn except for shot(). Any unhandled error, any problem of the sandbox and any missing file fails the test
// unless the test allowed it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "display/geometry.h"

namespace display {
class Container;
class Node;
class Stage;
class TextField;
}  // namespace display
namespace platform {
struct Bitmap;
}
class BaseView;

namespace sandbox {
class Sandbox;
struct Request;
}  // namespace sandbox
class KAVOPro;

struct JourneyStart {
    // The screen in pixels; 0 takes the fixture's size: $LASTLANE_SIZE (such as 1136x640), else 960 x 640.
    int width = 0;
    int height = 0;
    std::string os = "Linux";
    std::string applicationId = "lastlane";
    // A screen of the test's own, in place of the road to the login.
    std::function<void()> firstScreen;
};

// Thrown after a failure has been recorded, so that the journey stops at the step that went wrong.
struct JourneyStop : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Journey : public ::testing::Test {
  public:
    // Saturday 1 August 2026, 10:00 in UTC+8, the clock every journey starts at.
    static constexpr int64_t START_WALL_MS = 1785549600000;
    static constexpr int LOCAL_OFFSET_SECONDS = 8 * 3600;
    static constexpr uint64_t SEED = 20260801;

    Journey();
    ~Journey() override;

  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the client once; the sandbox is already listening.
    void start(const JourneyStart& how = {});

    // One frame, then both sides settle, then the clock moves on by one frame at the current frame rate.
    void frame();
    void frames(int count);
    // Frames until the clock has moved on by at least ms.
    void waitMs(int64_t ms);
    // Frames until the condition holds; fails the journey after maxFrames.
    void until(const std::function<bool()>& condition, const std::string& what, int maxFrames = 600);

    // For journeys that begin on a screen of their own: what the login road would have loaded by then. The shared
    // library with its bitmap font, as the preload installs them, and the two icon atlases the top bar loads.
    void loadLibraryAsPreloaded();
    void loadIconAtlases();

    // Taps at a point of the design area (960 x 640, as GameRoot's children see it): press, a frame, release, a
    // frame. The point is mapped to the screen through the layout.
    void tapAt(double x, double y);
    // Taps the centre of the text field that shows this text; fails when none does, or it is hidden, covered or off
    // screen.
    void tapText(const std::string& text);
    // Taps the centre of the picture drawn from this file (a frame's file name in its atlas, or a picture's url).
    void tapPicture(const std::string& file);
    // Taps the centre of this node, with the checks of tapText.
    void tapNode(const display::Node& node, const std::string& what);
    // Taps a spot beside the top board (the last opened, of either kind, as the outside-tap rule sees it), as a
    // player taps to close one: a point near the screen's edges that the board does not cover and where no control
    // listens; fails when there is none.
    void tapOutsideBoards();
    // Closes every board top down, the same top board as above: each by its close button, or else a board by a tap
    // beside it; a side panel over a board must show a close. A side panel left with no board under it stays.
    void closeBoards(const std::string& from);
    // Goes home as a player does: closes the open boards (closeBoards), then taps the current screen's own close
    // button, screen after screen, until home is current and built. A close is the picture drawn from one of the close
    // files (icon30*, icon458*, the exploration's icon14_explore); fails when a screen on the way shows none. A side
    // panel goes with its screen. A screen whose close is cut from a strip shows no file: its close is the control in
    // its top right corner.
    void closeToHome(const std::string& from);
    // A visible text field on screen shows this text (a part of its text is enough).
    bool shows(const std::string& text);

    // The runtime's events.
    void pressBack();
    void deactivate();
    void activate();

    // Frames until the sandbox receives this request (after those an earlier untilSent took); returns it.
    const sandbox::Request& untilSent(int module, int command, int maxFrames = 600);
    // How many such requests the sandbox has received so far.
    int sent(int module, int command) const;

    // Draws one frame, writes it as $LASTLANE_SHOTS/<name>.png and runs the look checks of shot_checks.h on it.
    void shot(const std::string& name);
    // Draws one frame: the contrast of the text that reads so against the pixels behind it (3 or more is readable).
    double contrastOf(const std::string& text);

    // Lets errors whose message contains this text pass; they are still recorded in errors().
    void allowError(const std::string& part);
    const std::vector<std::string>& errors() const { return errors_; }

    sandbox::Sandbox& server();
    KAVOPro& app();
    display::Stage& stage();
    // Design coordinates to stage coordinates.
    display::Point toStage(double x, double y);

    // Records a failure and stops the journey.
    [[noreturn]] void stop(const std::string& why);

  private:
    void settle();
    bool quiet(std::string& busy);
    // The node that a tap at its centre reaches, checked for being shown and not covered; stops when it is not.
    display::Point tapPointOf(const display::Node& node, const std::string& what);
    display::Node* findToTap(const std::function<int(const display::Node&)>& match, const std::string& what);
    void reportProblem(const std::string& kind, const std::string& message);
    void lookAtShot(const std::string& name, const platform::Bitmap& picture);
    // After every frame: a shown node that listens for touches and that no touch can reach fails the journey once it
    // has stayed so for a second from the start of its use. A control switched off after it has been reachable
    // (a button that waits out a countdown) is not one of them.
    void checkListenersReachable();
    using NodeUse = std::pair<const display::Node*, uint32_t>;
    std::set<NodeUse> reachedOnce_;
    std::map<NodeUse, int> unreachableFor_;
    std::set<NodeUse> reportedUnreachable_;

    std::unique_ptr<sandbox::Sandbox> sandbox_;
    std::string storageDir_;
    std::vector<std::string> allowed_;
    std::vector<std::string> errors_;
    size_t requestCursor_ = 0;
    double clockCarry_ = 0;
    bool started_ = false;
    // Traffic lost with a dropped connection, so that it is not waited for.
    int64_t lostUp_ = 0, lostDown_ = 0;
};

// The texts and pictures under a node, for shows() and the taps.
void forEachShown(display::Node& root, const std::function<void(display::Node&)>& visit);
// The file a picture node shows, or "" for a node that shows no file.
std::string pictureFileOf(const display::Node& node);
// The text a node shows, or "" for a node that shows no text.
std::string textOf(const display::Node& node);
// The bitmap-font texts among a container's children, with their bounds on the stage: such a text is no node of its
// own but a run of glyph images, read back through the shared glyph cache.
std::vector<std::pair<std::string, display::Rect>> bitmapTextsIn(const display::Container& container);
