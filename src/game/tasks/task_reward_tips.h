#pragma once
// TaskRewardTips: the rewards just received, one highlighted toast each, one a second. A queue of its own beside the
// general toast prompt; both can show at once.
#include <deque>
#include <string>

#include "platform/lifetime.h"
#include "platform/timers.h"

class SystemElement;
class SystemStringElement;

class TaskRewardTips : public BaseObject {
  public:
    static constexpr int QUEUE_MS = 1000;

    static TaskRewardTips& getInstance();

    // Queued toasts show in turn; an unqueued one clears the queue and shows at once.
    void addOneMessage(const std::string& text, double size = 1, bool queued = true);
    // The next queued toast, or the end of the run.
    void show();

    bool isShow = false;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;
    void stopQueue();
    Ref<SystemElement> startToast(const std::string& text, double size);

    std::deque<Ref<SystemStringElement>> queue_;
    platform::TimerId interval_ = 0;
    Handle<SystemElement> immediate_;
};
