/*
 * Moves a hand image between two points in a loop steered by initState. init places the image and
 * starts a move, update advances the controller, and the controller's callback puts the hand at
 * rest until a timer sends it back to the start. The single shared instance shows one hand at a
 * time, so init is ignored until the previous one has been disposed.
 */
#include "game/fight/effects/hand_guide_effect.h"

#include "framework/pool/core_pool.h"
#include "framework/screens/scene.h"
#include "framework/tween/move_controller.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_bitmap.h"
#include "game/fight/effects/effect.h"
#include "game/fight/engine/timer_back.h"

namespace {
constexpr int MOVE_MS = 1000;
constexpr int WAIT_MS = 300;
}  // namespace

HandGuideEffect& HandGuideEffect::getInstance() {
    static Ref<HandGuideEffect> instance(new HandGuideEffect());
    return *instance;
}

void HandGuideEffect::init(int fromX, int fromY, int endX, int endY, std::function<void()> callback,
                           bool stopAfterOne) {
    if (initState != 0) return;
    fromx = fromX;
    fromy = fromY;
    endx = endX;
    endy = endY;
    callBack = std::move(callback);
    isStopPlay = stopAfterOne;
    handImg = GBitmap::getGBitmap(Frames::getInstance().getHandImg());
    handImg->setPosition(fromx, fromy);
    Effect::addToLayer(5, handImg);
    startMove();
}

void HandGuideEffect::startMove() {
    controller = CorePool::getInstance().getInstanceFromPool<MoveController>();
    controller->isBuff = false;
    controller->isAlpha = false;
    controller->addMoveController(handImg, endx, endy, MOVE_MS,
                                  guarded(Handle<HandGuideEffect>(this), [](HandGuideEffect& h) { h.arrive(); }));
    initState = 2;
}

void HandGuideEffect::update() {
    if (initState == 2 && controller) controller->update();
}

void HandGuideEffect::arrive() {
    if (initState != 2) return;
    // Set before the callback runs, so that update leaves the move alone and the check after the
    // callback can tell whether the hand was ended or restarted.
    initState = 1;
    controller.reset();
    Handle<HandGuideEffect> self(this);
    if (callBack) {
        // The local copy keeps the function alive if it disposes this hand, which clears callBack.
        // The member itself stays set, so the callback runs at each arrival.
        std::function<void()> fn = callBack;
        fn();
    }
    // The callback may have ended this hand and started a new one: the new one's stop flag decides.
    if (initState != 1 || isStopPlay) return;
    TimerBack::startPooled(WAIT_MS, guarded(Handle<HandGuideEffect>(this), [](HandGuideEffect& h) { h.again(); }));
}

void HandGuideEffect::again() {
    // A timer left over from a hand that was ended, or that is moving again, finds another state
    // and does nothing.
    if (initState != 1) return;
    if (controller) controller->dispose();
    controller.reset();
    handImg->setPosition(fromx, fromy);
    startMove();
}

void HandGuideEffect::onDispose() {
    initState = 0;
    if (controller) controller->dispose();
    controller.reset();
    if (handImg) {
        handImg->removeFromParent();
        handImg->dispose();
        handImg.reset();
    }
    isStopPlay = false;
    fromx = fromy = endx = endy = 0;
    callBack = nullptr;
}
