/*
 * Reveals a list of nodes one by one, each with its own scale-and-bounce, spreading the starts
 * over a total time. startShow hides all the nodes and starts the first at once; update steps the
 * tweens, runs the clock down and starts the next when the delay has passed. Nodes should be added
 * before that call, since the timing is divided by their number.
 */
#include "framework/tween/scale_center_show_controller.h"

#include <algorithm>

#include "framework/pool/core_pool.h"

void ScaleCenterShowController::addDisplay(const Ref<display::Node>& node) {
    bool known = std::any_of(elements.begin(), elements.end(),
                             [&](const Handle<display::Node>& h) { return h.get() == node.get(); });
    if (!known) elements.emplace_back(node);
}

void ScaleCenterShowController::startShow(double f, double t, int total, TweenCallback done, bool first,
                                          TweenCallback each) {
    from = f;
    to = t;
    allDone = std::move(done);
    eachStart = std::move(each);
    scaleFirst = first;
    timeLast = total;
    lastStartTime = total;
    const int n = static_cast<int>(elements.size());
    // 500 ms over 4 elements gives a delay of 125 and tweens of 162 ms, so neighbours overlap.
    delay = n > 0 ? total / n : 0;
    elementDuration = n > 0 ? static_cast<int>(total / static_cast<double>(n) * 1.3) : 0;
    nextIndex = 0;
    for (const Handle<display::Node>& h : elements)
        if (display::Node* node = h.get()) node->setVisible(false);
    // With no elements this ends the show immediately, and allDone runs inside startShow.
    start();
}

void ScaleCenterShowController::start() {
    BaseController::start();
    startNext();
}

void ScaleCenterShowController::startNext() {
    if (nextIndex >= elements.size()) {
        end();
        return;
    }
    Ref<ScaleCenterBuffController> tween;
    if (nextIndex < tweens.size()) {
        tween = tweens[nextIndex];
        // A tween left from an earlier show is reused, so its old parts go first.
        tween->toBackInit();
    } else {
        tween = CorePool::getInstance().getInstanceFromPool<ScaleCenterBuffController>();
        tweens.push_back(tween);
    }
    Ref<display::Node> node = elements[nextIndex].lock();
    // Advanced before the callback below; an element whose node is gone still uses up its turn.
    ++nextIndex;
    if (node) {
        tween->addController(node);
        node->setVisible(true);
        tween->setOrigitalScale(from, to, elementDuration, nullptr, scaleFirst);
    }
    callBack(eachStart);
}

void ScaleCenterShowController::update() {
    // The element tweens carry no callbacks, so nothing can change the list while it is walked.
    for (const Ref<ScaleCenterBuffController>& tween : tweens) tween->update();
    // Tested after the tweens are stepped, so the last ones play on once the show has ended.
    if (aniState != ANI_START) return;
    if (timeLast > 0) timeLast -= TweenClock::CUR_MILL_TIME;
    if (lastStartTime - timeLast >= delay) {
        lastStartTime = timeLast;
        startNext();
    }
    if (timeLast <= 0) {
        // Elements still waiting when the clock runs out start now, in order, so that none stays hidden.
        while (aniState == ANI_START && nextIndex < elements.size()) startNext();
        end();
    }
}

void ScaleCenterShowController::end() {
    // The end can be reached from startNext and again from update as the clock runs out; this
    // keeps allDone to one call.
    if (aniState == ANI_END) return;
    aniState = ANI_END;
    callBack(allDone);
}

void ScaleCenterShowController::onDispose() {
    allDone = nullptr;
    eachStart = nullptr;
    elements.clear();
    from = to = 1;
    delay = 200;
    elementDuration = 200;
    nextIndex = 0;
    scaleFirst = true;
    lastStartTime = 0;
    std::vector<Ref<ScaleCenterBuffController>> old;
    // Emptied before the tweens are disposed, so the member never lists a disposed one.
    old.swap(tweens);
    for (const Ref<ScaleCenterBuffController>& tween : old) tween->dispose();
    BaseController::onDispose();
}
