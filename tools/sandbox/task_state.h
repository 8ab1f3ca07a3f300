#pragma once
// Module 8's sample tasks of an account: the daily tasks and the seven-day plan, with their progress and claims.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sandbox {

class Sandbox;

struct DailyTaskState {
    int32_t id = 0;
    std::string name{}, descrip{}, mark{};
    int32_t goTo = -1;
    int32_t imageID = 1;
    int32_t type = 1;
    bool finished = false, claimed = false;
    int32_t money = 0, gold = 0;  // gold coins, diamonds
};

struct SevenDayTaskState {
    int32_t id = 0;
    int32_t day = 1;
    int32_t type = 1;
    std::string content{}, progress{};
    bool finished = false, claimed = false;
    int32_t goTo = -1, stage = -1;
    int32_t money = 0, gold = 0;
};

struct AchievementState {
    int32_t id = 0;
    std::string name{}, content{}, progress{};
    bool finished = false, claimed = false;
    int32_t goTo = -1, stage = -1;
    int32_t money = 0, gold = 0;
};

struct TaskState {
    std::vector<AchievementState> personal;
    std::vector<DailyTaskState> daily;
    std::vector<SevenDayTaskState> sevenDay;
    int64_t activityEnds = 0, claimEnds = 0;  // seconds from now
};

// The account's tasks, made on first use.
TaskState& taskState(Sandbox& sandbox, const std::string& account);
// The daily tasks as a day starts them: the day's login done, the rest to do.
std::vector<DailyTaskState> newDayTasks();
// Every account's tasks that this sandbox has made, for its books.
std::map<std::string, TaskState>& taskStates(const Sandbox& sandbox);

}  // namespace sandbox
