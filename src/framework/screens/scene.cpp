/*
 * Drives each frame from one handler: it measures the elapsed time, feeds the timers and the tween
 * clock, then updates the parts of the game. A pause cuts the frame short after boards, guide and
 * restore progress. Frames before init are ignored.
 */
#include "framework/screens/scene.h"

#include "display/skeleton/armature.h"
#include "framework/screens/base_view.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/shock_screen.h"
#include "framework/screens/time_trigger.h"
#include "framework/tween/base_controller.h"
#include "platform/clock.h"

namespace {
void run(const std::function<void()>& slot) {
    if (slot) slot();
}
}  // namespace

Scene& Scene::getInstance() {
    static Scene instance;
    return instance;
}

Scene::Scene() : _time(platform::clock::monotonicMs()), skeletonTime_(_time) {}

void Scene::init(display::Stage* stage) {
    displayStage = stage;
    started_ = true;
}

void Scene::resetTimeScale(int rate) {
    passTimeSecond = rate == 40 ? F_RATE_40_S : F_RATE_60_S;
}

void Scene::enterFrameHandler() {
    if (!started_) return;
    int64_t now = platform::clock::monotonicMs();
    int64_t elapsed = now - _time;
    _time = now;
    // Runs before the pause check and gets the raw time, so it goes on during a pause.
    TimeManager::update(static_cast<int>(elapsed));

    // A frame counts as at least 25 ms: 16 ms gives passTime 25 and scale 1, 50 ms gives 50 and
    // scale 2.
    passTime = elapsed < 25 ? 25 : static_cast<int>(elapsed);
    passTimeScale = passTime / 25.0;
    TweenClock::setPassTime(passTime);

    if (isPause) {
        run(slots.updateBoards);
        run(slots.updateGuide);
        run(slots.restoreProgress);
        // Paused time is skipped: the skeletons go on from where they stood.
        skeletonTime_ = now;
        return;
    }

    auto& skeletons = skeleton::WorldClock::clock();
    if (forcePart40S) {
        skeletons.advanceTime(static_cast<double>(now - skeletonTime_) / 1000.0);
    } else {
        // A scaled step instead of real time: at the default 0.05, a 50 ms frame advances the
        // skeletons by 0.1 s.
        skeletons.advanceTime(passTimeSecond * passTimeScale);
    }
    // Kept current in both modes, so a switch of forcePart40S causes no jump.
    skeletonTime_ = now;

    run(slots.updateBoards);
    run(slots.updateGuide);
    if (BaseView* view = NavigateManager::getInstance().getCurrentView()) view->update();
    run(slots.updateEffects);
    ShockScreen::getInstance().update();
    run(slots.updateTitleBar);
    run(slots.updateLoading);
    run(slots.updateMarquee);
    run(slots.updateOnlineTime);
    run(slots.beginRestore);
    run(slots.updateSendQueue);
}

void Scene::activeGame() {
    run(slots.activeFight);
}

void Scene::deactiveGame() {
    run(slots.deactiveFight);
}

void Scene::exitApp() {
    run(slots.queueGuideRecords);
}
