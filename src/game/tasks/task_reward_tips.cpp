/*
 * Shows toasts one after another from a queue, driven by a repeating timer that runs while a run
 * of toasts lasts. addOneMessage starts the timer and shows the first toast itself; later ticks
 * call show, which takes one record from the front. The waiting texts sit in pooled records,
 * disposed of once shown or dropped.
 */
#include "game/tasks/task_reward_tips.h"

#include "framework/pool/core_pool.h"
#include "framework/screens/system_prompt.h"

TaskRewardTips& TaskRewardTips::getInstance() {
    static Ref<TaskRewardTips> instance = makeRef<TaskRewardTips>();
    return *instance;
}

Ref<SystemElement> TaskRewardTips::startToast(const std::string& text, double size) {
    Ref<SystemElement> toast = CorePool::getInstance().getInstanceFromPool<SystemElement>();
    // Highlighted: "获得" keeps the base style, the rest takes the reward format.
    toast->addOneMessage(text, size, false);
    return toast;
}

void TaskRewardTips::addOneMessage(const std::string& text, double size, bool queued) {
    Ref<SystemStringElement> record = CorePool::getInstance().getInstanceFromPool<SystemStringElement>();
    record->mesg = text;
    record->size = size;
    if (queued) {
        queue_.push_back(record);
        // Three messages added together show at about 0, 1000 and 2000 ms.
        if (!isShow) {
            isShow = true;
            platform::timers::cancel(interval_);
            interval_ = platform::timers::every(QUEUE_MS, [] { TaskRewardTips::getInstance().show(); });
            show();
        }
        return;
    }
    stopQueue();
    if (Ref<SystemElement> old = immediate_.lock()) old->dispose();
    immediate_ = Handle<SystemElement>(startToast(record->mesg, record->size));
    record->dispose();
}

void TaskRewardTips::show() {
    // Reached one tick after the last toast. Until then isShow stays true, so a message added in
    // that gap waits its turn instead of starting a second timer.
    if (queue_.empty()) {
        platform::timers::cancel(interval_);
        interval_ = 0;
        isShow = false;
        return;
    }
    Ref<SystemStringElement> record = queue_.front();
    queue_.pop_front();
    startToast(record->mesg, record->size);
    record->dispose();
}

void TaskRewardTips::stopQueue() {
    platform::timers::cancel(interval_);
    interval_ = 0;
    for (Ref<SystemStringElement>& record : queue_) record->dispose();
    queue_.clear();
    isShow = false;
}

void TaskRewardTips::onDispose() {
    stopQueue();
    if (Ref<SystemElement> old = immediate_.lock()) old->dispose();
    immediate_.reset();
}
