#include "game/tasks/task_reward_tips.h"

#include "platform/log.h"

TaskRewardTips& TaskRewardTips::getInstance() {
    static TaskRewardTips instance;
    return instance;
}

void TaskRewardTips::addOneMessage(const std::string&, double, bool) {
    notBuiltYet("game/tasks/reward toasts");
}
