#pragma once
// Module 8: tasks, achievements, the seven-day plan, the game settings and the top-bar refresh.
#include <cstdint>

#include "framework/net/message_hanlder.h"

class TaskHandler : public MessageHanlder {
  public:
    static TaskHandler& getInstance();

    // The three switches as the server keeps them, 1 on and 0 off.
    void sendOption(int32_t music, int32_t effects, int32_t chat);

    void receiveMessage(GBytesArray& in) override;
};
