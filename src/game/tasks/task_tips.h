#pragma once
// The daily task board.
#include <vector>

#include "framework/screens/base_pop_board.h"
#include "game/tasks/task_messages.h"
#include "platform/log.h"

class TaskTips : public BasePopBoard {
  public:
    static TaskTips& getInstance() {
        static Ref<TaskTips> instance = makeRef<TaskTips>();
        return *instance;
    }
    std::vector<DailyTask> tasks;
    void init() override { notBuiltYet("game/tasks"); }
    // Opens the board, or redraws its rows when it is built.
    void setData(std::vector<DailyTask> list) {
        tasks = std::move(list);
        notBuiltYet("game/tasks/daily task board");
    }
};
