#pragma once
// The reward toasts: queued ones show one per second.
#include <string>

class TaskRewardTips {
  public:
    static TaskRewardTips& getInstance();
    void addOneMessage(const std::string& text, double size, bool queued = true);
};
