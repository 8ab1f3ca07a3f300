#pragma once
// The daily task board.
#include "framework/screens/base_pop_board.h"
#include "platform/log.h"
class TaskTips : public BasePopBoard {
  public:
    static TaskTips& getInstance() {
        static Ref<TaskTips> instance = makeRef<TaskTips>();
        return *instance;
    }
    void init() override { notBuiltYet("game/tasks"); }
};
