#pragma once
// The seven-day training board: its three lists of the shown day, its two countdowns and the days with something to
// claim (the post-login state and command 17 give them).
#include <cstdint>
#include <vector>

#include "game/tasks/task_messages.h"

class NewTask {
  public:
    static NewTask& getInstance();

    std::vector<Achievement> typeArr0;
    std::vector<Achievement> typeArr1;
    std::vector<Achievement> typeArr2;
    int32_t timer1 = 0;
    int32_t timer2 = 0;
    std::vector<int32_t> redArr;
    bool initLoadFinished = false;

    // A day's list: each task to the list of its type (1 to 3; others are dropped), then the board opens or redraws.
    void setDay(const SevenDayList& day);
    // Every task with the id is claimed.
    void markClaimed(int32_t id);
    void setRedDays(std::vector<int32_t> days);

    void init();
    void setRight();
    void setRedBit();
    void selRed();
};
