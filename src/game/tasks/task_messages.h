#pragma once
// Module 8: bytes to values for the daily tasks, the personal achievements, the seven-day plan and the game settings.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/net/g_bytes_array.h"

struct GameSettings {
    int32_t music = 0;
    int32_t effects = 0;
    int32_t chat = 0;
};
GameSettings readGameSettings(GBytesArray& in);
// CMD_SET_GAMESET.
void writeGameSettings(GBytesArray& out, const GameSettings& settings);

// A reward of an achievement or a seven-day task. Kind 1 an item, 2 a hero (named when judge is 1), else a count.
struct TaskAward {
    int32_t awardType = 0;
    int32_t imageId = -1;
    std::optional<int32_t> value;
    std::string name;
    int32_t quality = 0;  // kind 1 quality, kind 2 color
    int32_t code = 0;     // kind 1 item code, kind 2 hero id
    int32_t judge = 0;
};

struct Achievement {
    int32_t id = 0;
    bool isFinish = false;
    std::string progress;  // only while unfinished
    bool isGet = false;    // seven-day tasks: claimed (only when finished)
    int32_t imageId = 0;
    std::string name;
    std::string content;
    int32_t achSkipTask = -1;
    int32_t achSkipStage = -1;
    std::vector<TaskAward> Award;
    int32_t type = 0;  // seven-day tasks: 1, 2 or 3
};

// A reward of a daily task, in its own layout: each kind fills its own fields.
struct DailyReward {
    int32_t awardType = 0;
    int32_t gold = 0;    // kind 3
    int32_t diamon = 0;  // kind 4
    int32_t hp = 0;      // kind 5
    int32_t exp = 0;     // kind 6
    // Kind 1, an item.
    int32_t imageID = -1;
    std::string itemName;
    int32_t itemQa = 0;
    int32_t itemCode = 0;
    int32_t itemNum = 0;
    // Kind 2, a hero: the rest only when the mark is 1.
    int32_t heroMark = 0;
    int32_t heroID = -1;  // its icon id
    std::string heroName;
    int32_t heroQa = 0;
    int32_t heroNum = 0;

    // The count that the reward's kind carries; 0 for a kind the list never carries.
    int32_t count() const;
};

struct DailyTask {
    int32_t ID = 0;
    bool isFinish = false;
    int32_t goToID = -1;   // only while unfinished
    std::string taskMark;  // only while unfinished
    std::string name;
    std::string descrip;
    int32_t taskImageID = 0;
    int32_t type = 0;
    std::vector<DailyReward> reward;
};

struct SevenDayList {
    int32_t timer1 = 0;
    int32_t timer2 = 0;
    std::vector<Achievement> tasks;
};

// Command 1, finished ones first, each group in wire order.
std::vector<Achievement> readPlayerAchieve(GBytesArray& in);
// Command 13, in wire order.
std::vector<DailyTask> readEveryTask(GBytesArray& in);
// Command 15, every task with its type.
SevenDayList readQuestWindow(GBytesArray& in);
// Command 17: the days with something to claim.
std::vector<int32_t> readQuestTip(GBytesArray& in);
