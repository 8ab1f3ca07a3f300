#pragma once
// Module 8: tasks, achievements, the seven-day plan, the game settings and the top-bar refresh.
#include <cstdint>

#include "framework/net/message_hanlder.h"
#include "platform/log.h"

class TaskHandler : public MessageHanlder {
  public:
    static TaskHandler& getInstance();

    // The three switches as the server keeps them, 1 on and 0 off.
    void sendOption(int32_t music, int32_t effects, int32_t chat);
    // The daily tasks and the seven-day window of a day; their replies open the boards.
    void sendOpen() { notBuiltYet("game/tasks"); }
    void sendQuestWindow(int32_t) { notBuiltYet("game/tasks"); }

    void receiveMessage(GBytesArray& in) override;
};
