#pragma once
// Module 8: tasks, achievements, the seven-day plan, the game settings and the top-bar refresh. It keeps nothing of
// its own: each reply goes to the records of the screen it serves.
#include <cstdint>

#include "framework/net/message_hanlder.h"

class TaskHandler : public MessageHanlder {
  public:
    // reward kinds of the module
    static constexpr int32_t ITEM = 1;
    static constexpr int32_t PET = 2;
    static constexpr int32_t YIN = 3;
    static constexpr int32_t VCOIN = 4;
    static constexpr int32_t ENERGY = 5;
    static constexpr int32_t EXP = 6;

    static TaskHandler& getInstance();

    void sendPlayerAchieve();
    void sendJuQingFinish(int32_t id);
    void sendRiChangFinish(int32_t id);
    // The three switches as the server keeps them, 1 on and 0 off.
    void sendOption(int32_t music, int32_t effects, int32_t chat);
    // The daily tasks; both names send the same request.
    void sendOpen();
    void sendEveryTaskOpen() { sendOpen(); }
    // The seven-day window of a day, 1 to 7, and the claim of one of its tasks.
    void sendQuestWindow(int32_t day);
    void sendGetQuestWindow(int32_t id);

    void receiveMessage(GBytesArray& in) override;
    // The top-bar refresh: the player base block again, then the bar.
    void updateTop(GBytesArray& in);

  private:
    void sendCommand(int32_t command, std::initializer_list<int32_t> fields);
};
