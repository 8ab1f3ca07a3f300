/*
 * Checks which clients one frame of the Scene reaches, in what order and with how much time. Named
 * callbacks in the scene's slots and a logging view write to one shared log, while a manual clock
 * decides how long each frame lasted. Paused and unpaused frames take different sets of slots, and
 * time triggers run in both.
 */
#include "framework/screens/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/pool/core_pool.h"
#include "framework/screens/base_view.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/time_trigger.h"
#include "platform/clock.h"

namespace {

struct TickingView : BaseView {
    std::vector<std::string>* log;
    explicit TickingView(std::vector<std::string>* l) : log(l) {}
    void update() override {
        BaseView::update();
        log->push_back("view");
    }
};

// The frame handler under a manual clock, with every slot writing its name.
struct FrameOrder : ::testing::Test {
    std::vector<std::string> log;
    Scene& scene = Scene::getInstance();
    TickingView view{&log};

    void SetUp() override {
        platform::clock::setManual(1'000'000);
        auto note = [this](const char* name) { return [this, name] { log.push_back(name); }; };
        FrameSlots& s = scene.slots;
        s.updateBoards = note("boards");
        s.updateGuide = note("guide");
        s.restoreProgress = note("restoreProgress");
        s.updateEffects = note("effects");
        s.updateTitleBar = note("titleBar");
        s.updateLoading = note("loading");
        s.updateMarquee = note("marquee");
        s.updateOnlineTime = note("online");
        s.beginRestore = note("beginRestore");
        s.updateSendQueue = note("sendQueue");
        scene.init(nullptr);
        scene.enterFrameHandler();  // the first frame counts from the making of the scene
        log.clear();
        NavigateManager::getInstance().setCurrentView(&view);
    }
    void TearDown() override {
        scene.unPauseGame();
        NavigateManager::getInstance().disposeCurView();
        // The scene is a singleton and the callbacks capture this fixture, so slots left filled
        // would write to a destroyed log in a later frame.
        scene.slots = {};
    }
    void frameAfter(int ms) {
        platform::clock::advance(ms);
        scene.enterFrameHandler();
    }
};

TEST_F(FrameOrder, UnpausedFrameTicksEveryClientInOrderEndingWithTheSendQueue) {
    frameAfter(16);
    // restoreProgress is absent because it belongs to paused frames; beginRestore is its
    // counterpart in unpaused ones.
    EXPECT_EQ(log, (std::vector<std::string>{"boards", "guide", "view", "effects", "titleBar", "loading", "marquee",
                                             "online", "beginRestore", "sendQueue"}));
}

TEST_F(FrameOrder, PausedFrameMovesOnlyBoardsTutorialRestoreAndTriggers) {
    int fired = 0;
    auto t = CorePool::getInstance().getInstanceFromPool<TimeTrigger>();
    t->start(1500, [&] { ++fired; });
    scene.pauseGame();
    frameAfter(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"boards", "guide", "restoreProgress"}));
    frameAfter(500);
    EXPECT_EQ(fired, 1) << "triggers follow the clock while paused";
    log.clear();
    scene.unPauseGame();
    frameAfter(25);
    EXPECT_EQ(log.back(), "sendQueue");
}

TEST_F(FrameOrder, LogicalFramesAreAtLeast25msWhileTriggersSeeRealTime) {
    struct Case {
        int elapsed, passTime;
        double scale;
    };
    // The logical time is the elapsed time raised to at least 25 ms, and the scale is that time
    // over 25: 10 ms gives 25 and 1, 40 ms gives 40 and 1.6. The trigger still loses the real 10
    // ms and stands at 99990.
    for (Case c : {Case{10, 25, 1}, Case{100, 100, 4}, Case{25, 25, 1}, Case{40, 40, 1.6}}) {
        auto t = CorePool::getInstance().getInstanceFromPool<TimeTrigger>();
        t->start(100000, nullptr);
        frameAfter(c.elapsed);
        EXPECT_EQ(Scene::passTime, c.passTime) << c.elapsed;
        EXPECT_DOUBLE_EQ(Scene::passTimeScale, c.scale) << c.elapsed;
        EXPECT_EQ(t->lastTime, 100000 - c.elapsed);
        // Stopped so that the trigger does not go on counting through the next cases.
        t->stop();
    }
}

TEST(SceneSpeed, SkeletonStepFollowsTheFrameRate) {
    Scene& scene = Scene::getInstance();
    scene.resetTimeScale(40);
    EXPECT_DOUBLE_EQ(scene.skeletonStep(), 0.03);
    EXPECT_DOUBLE_EQ(scene.getSpeed(), 1);
    scene.resetTimeScale(60);
    // The step is not the speed times a constant: from 40 to 60 frames the speed grows 1.5 times,
    // but 0.03 becomes 0.05, not 0.045.
    EXPECT_DOUBLE_EQ(scene.skeletonStep(), 0.05);
    EXPECT_DOUBLE_EQ(scene.getSpeed(), 1.5);
}

}  // namespace
