/*
 * Sends touches into a small display tree and checks which listeners hear them and in what order.
 * The fixture puts a button in a panel on a stage, and tests attach listeners that write a name
 * and a phase to one shared log. A touch is hit-tested when it begins, and the chain of nodes
 * found then gets its later phases too, whatever happens to the tree meanwhile. Several tests
 * change listeners or nodes from inside a listener, so they also pin down what may be removed or
 * freed during dispatch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/container.h"
#include "display/image.h"
#include "display/stage.h"

using namespace display;

namespace {

class Touch : public ::testing::Test {
  protected:
    void SetUp() override {
        // The stage gets no renderer, as no test here renders a frame.
        stage = makeRef<Stage>(nullptr, 960, 640);
        panel = makeRef<Container>();
        button = makeRef<Quad>(100, 50);
        // With the panel at (100, 100) the button covers x 100 to 200 and y 100 to 150, so the
        // point (110, 120) used throughout hits it at its local (10, 20).
        panel->setPosition(100, 100);
        stage->addChild(panel);
        panel->addChild(button);
    }
    void TearDown() override { releaseFrameKeeps(); }

    void record(Node& node, const std::string& name) {
        // The name is captured by value because the listener outlives this call and its argument.
        node.addTouchListener([this, name](TouchEvent& e) {
            const char* phase = e.phase == TouchPhase::Began   ? "began"
                                : e.phase == TouchPhase::Moved ? "moved"
                                                               : "ended";
            log.push_back(name + " " + phase);
        });
    }

    Ref<Stage> stage;
    Ref<Container> panel;
    Ref<Quad> button;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(Touch, AllPhasesGoToTheNodeHitAtBeganAndBubbleToTheStage) {
    record(*button, "button");
    record(*panel, "panel");
    record(*stage, "stage");
    Point local{};
    // Each phase overwrites the local point, so it is checked before the touch moves on.
    button->addTouchListener([&](TouchEvent& e) {
        EXPECT_EQ(e.target, button.get());
        local = e.localPoint(*button);
    });
    stage->touch(TouchPhase::Began, {110, 120});
    EXPECT_DOUBLE_EQ(local.x, 10);
    EXPECT_DOUBLE_EQ(local.y, 20);
    stage->touch(TouchPhase::Moved, {500, 500});  // far off the button: still the button's touch
    stage->touch(TouchPhase::Ended, {500, 500});
    stage->touch(TouchPhase::Moved, {110, 120});  // no touch is down: nothing
    EXPECT_EQ(log,
              (std::vector<std::string>{"button began", "panel began", "stage began", "button moved", "panel moved",
                                        "stage moved", "button ended", "panel ended", "stage ended"}));
}

TEST_F(Touch, TheChainIsFixedWhenTheTouchBegins) {
    record(*button, "button");
    record(*panel, "panel");
    stage->touch(TouchPhase::Began, {110, 120});
    // The panel is no longer the button's parent when the touch ends, yet it hears the end, and
    // the new parent hears nothing.
    Ref<Node> keep = panel->removeChild(button.get());  // moved elsewhere mid-touch
    auto other = makeRef<Container>();
    record(*other, "other");
    stage->addChild(other);
    other->addChild(button);
    stage->touch(TouchPhase::Ended, {110, 120});
    EXPECT_EQ(log, (std::vector<std::string>{"button began", "panel began", "button ended", "panel ended"}));
}

TEST_F(Touch, ATouchOnNothingReachesTheStage) {
    record(*stage, "stage");
    stage->touch(TouchPhase::Began, {900, 600});
    stage->touch(TouchPhase::Ended, {900, 600});
    EXPECT_EQ(log, (std::vector<std::string>{"stage began", "stage ended"}));
}

TEST_F(Touch, ListenersStopRemoveThemselvesOrDisposeTheirNode) {
    ListenerId self = 0;
    int selfCalls = 0, laterOnButton = 0;
    // The id is captured by reference: it is assigned only when addTouchListener returns, before
    // the first touch.
    self = button->addTouchListener([&](TouchEvent&) {
        ++selfCalls;
        button->removeTouchListener(self);
    });
    button->addTouchListener([&](TouchEvent& e) {
        ++laterOnButton;
        e.stopPropagation();  // the panel never hears it; the button's other listeners still do
    });
    record(*panel, "panel");
    stage->touch(TouchPhase::Began, {110, 120});
    stage->touch(TouchPhase::Ended, {110, 120});
    EXPECT_EQ(selfCalls, 1);
    // Called for both phases, while the listener that removed itself ran for the first only.
    EXPECT_EQ(laterOnButton, 2);
    EXPECT_TRUE(log.empty());

    // A listener that disposes its node and drops the last owner: the node lives until the frame ends, its other
    // listeners do not run, and the rest of the chain still hears the touch.
    auto doomed = makeRef<Quad>(10, 10);
    doomed->setPosition(0, 300);
    stage->addChild(doomed);
    std::weak_ptr<Node> weak = doomed;
    int after = 0;
    doomed->addTouchListener([&](TouchEvent&) {
        doomed->removeFromParent();
        doomed->dispose();
        // Resets the test's own reference, the last owner; the weak pointer then shows how long
        // the node is still held.
        doomed.reset();
    });
    doomed->addTouchListener([&](TouchEvent&) { ++after; });
    record(*stage, "stage");
    stage->touch(TouchPhase::Began, {5, 305});
    EXPECT_EQ(after, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"stage began"}));
    // The end still travels the chain fixed at the beginning, but the disposed node's listeners
    // stay silent.
    stage->touch(TouchPhase::Ended, {5, 305});
    EXPECT_EQ(log, (std::vector<std::string>{"stage began", "stage ended"}));
    EXPECT_FALSE(weak.expired());
    releaseFrameKeeps();
    EXPECT_TRUE(weak.expired());
}

TEST_F(Touch, ARemovedListenerThatHasNotRunYetDoesNotRun) {
    ListenerId second = 0;
    int secondCalls = 0;
    button->addTouchListener([&](TouchEvent&) { button->removeTouchListener(second); });
    second = button->addTouchListener([&](TouchEvent&) { ++secondCalls; });
    // Traces one addition: the first event adds a listener and sets -1, and the new one does not
    // run yet. The second event adds nothing, as the value is no longer 0, and the new listener
    // raises it to 0.
    int added = 0;
    button->addTouchListener([&](TouchEvent&) {
        if (added == 0) button->addTouchListener([&](TouchEvent&) { ++added; });  // runs from the next event on
        if (added == 0) added = -1;
    });
    stage->touch(TouchPhase::Began, {110, 120});
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(added, -1);
    stage->touch(TouchPhase::Ended, {110, 120});
    EXPECT_EQ(added, 0);
}

TEST_F(Touch, GroupedContainersAreTheTargetAndTouchCanBeSwitchedOff) {
    // As a group the panel becomes the target itself, although the point lies on the button.
    panel->setTouchGroup(true);
    Node* target = nullptr;
    panel->addTouchListener([&](TouchEvent& e) { target = e.target; });
    stage->touch(TouchPhase::Began, {110, 120});
    stage->touch(TouchPhase::Ended, {110, 120});
    EXPECT_EQ(target, panel.get());

    target = nullptr;
    stage->setTouchEnabled(false);
    stage->touch(TouchPhase::Began, {110, 120});
    stage->touch(TouchPhase::Ended, {110, 120});
    EXPECT_EQ(target, nullptr);
}

TEST_F(Touch, TheOverlayIsHitFirstAndStillBubblesToTheStage) {
    // Covers the whole stage, so the button below it must hear nothing.
    auto native = makeRef<Quad>(960, 640);
    stage->overlay().addChild(native);
    record(*native, "overlay");
    record(*button, "button");
    record(*stage, "stage");
    stage->touch(TouchPhase::Began, {110, 120});
    EXPECT_EQ(log, (std::vector<std::string>{"overlay began", "stage began"}));
}

TEST_F(Touch, WindowPointsMapToTheStageWhenTheWindowIsScaled) {
    // The smaller ratio sets the scale: 1920 / 960 = 2 against 1400 / 640 = 2.19. The picture is
    // then 1280 high, which leaves (1400 - 1280) / 2 = 60 above and below.
    stage->setWindowSize(1920, 1400);  // scale 2, letterboxed 60 px top and bottom
    EXPECT_DOUBLE_EQ(stage->deviceScale(), 2);
    record(*button, "button");
    platform::InputEvent down, up;
    down.kind = platform::InputEvent::Kind::PointerDown;
    up.kind = platform::InputEvent::Kind::PointerUp;
    // Maps the button's usual point (110, 120) forward to window pixels: (220, 300).
    down.x = up.x = 2 * 110;
    down.y = up.y = 60 + 2 * 120;
    stage->handleInput(down);
    stage->handleInput(up);
    EXPECT_EQ(log, (std::vector<std::string>{"button began", "button ended"}));
}
