#pragma once
// Module 8's sample tasks of an account: the daily tasks and the seven-day plan, with their progress and claims.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sandbox {

class Sandbox;
class Session;

// The daily tasks that the sandbox counts: an arena challenge, a win on a normal stage, a recruitment, a gold trade
// and a sweep. Each is offered from the level that opens its feature, so a role finds one from the tasks' own level
// on.
constexpr int32_t DAILY_ARENA = 101, DAILY_NORMAL_CLEARS = 102, DAILY_RECRUIT = 104, DAILY_GOLD_TRADE = 105,
                  DAILY_SWEEP = 106;

struct DailyTaskState {
    int32_t id = 0;
    std::string name{}, descrip{}, mark{};
    int32_t goTo = -1;
    int32_t imageID = 1;
    int32_t type = 1;
    bool finished = false, claimed = false;
    int32_t money = 0, gold = 0;  // gold coins, diamonds
    // What the day has done of it and what it asks; 0 asked: nothing here counts it (the login is done at once).
    int32_t done = 0, need = 0;
    // The feature that opens the task where that is not its go-to's: a sweep leads to the stages, open from the
    // start, but sweeping opens later.
    int32_t opensWith = -1;
};

// The feature code of sweeping, as the game numbers it.
constexpr int32_t FEATURE_SWEEP = 29;

// What a seven-day task or an achievement measures in the account's books: a figure it holds (level, heroes, kinds
// of item, the tower's best floor, diamonds recharged) or a count of what it did (the COUNTED ones).
constexpr int32_t MEASURE_NONE = 0, MEASURE_LEVEL = 1, MEASURE_HEROES = 2, MEASURE_ITEM_KINDS = 3, MEASURE_TOWER = 4,
                  MEASURE_RECHARGED = 5, COUNT_NORMAL_CLEARS = 10, COUNT_HARD_CLEARS = 11, COUNT_ARENA_CHALLENGES = 12,
                  COUNT_ARENA_WINS = 13, COUNT_BOSS_CHALLENGES = 14;

struct SevenDayTaskState {
    int32_t id = 0;
    int32_t day = 1;
    int32_t type = 1;
    std::string content{}, progress{};
    bool finished = false, claimed = false;
    int32_t goTo = -1, stage = -1;
    int32_t money = 0, gold = 0;
    int32_t measure = MEASURE_NONE, need = 0;
};

struct AchievementState {
    int32_t id = 0;
    std::string name{}, content{}, progress{};
    bool finished = false, claimed = false;
    int32_t goTo = -1, stage = -1;
    int32_t money = 0, gold = 0;
    int32_t measure = MEASURE_NONE, need = 0;
};

struct TaskState {
    std::vector<AchievementState> personal;
    std::vector<DailyTaskState> daily;
    std::vector<SevenDayTaskState> sevenDay;
    int64_t activityEnds = 0, claimEnds = 0;  // seconds from now
    std::map<int32_t, int32_t> counts;        // by COUNT_ code, since the account began
};

// The account's tasks, made on first use.
TaskState& taskState(Sandbox& sandbox, const std::string& account);
// The daily tasks as a day starts them: the day's login done, the rest to do.
std::vector<DailyTaskState> newDayTasks();
// Kept daily tasks under the sandbox's present definitions: today's set, each with the progress and claim that the
// kept task of its id holds (books written before a task changed, was added or went).
std::vector<DailyTaskState> currentDailyTasks(const std::vector<DailyTaskState>& kept);
// The count of daily tasks ready to claim, for the task button's dot.
void pushDailyTaskCount(Sandbox& sandbox, Session& session);
// The daily tasks on offer that are done and not yet claimed: the dot's count, at login as after an action.
int32_t dailyTasksReady(Sandbox& sandbox, const std::string& account);
// One more of a daily task done today; the task button's dot follows when that finishes it. It counts toward the
// seven-day tasks and achievements of its kind too.
void countDailyTask(Sandbox& sandbox, Session& session, int32_t id);
// One more of a COUNT_ kind; the seven-day and achievement dots follow when that finishes a row.
void countTask(Sandbox& sandbox, Session& session, int32_t count);
// After the books changed: rows that their figures now finish light their dots.
void noteTaskProgress(Sandbox& sandbox, Session& session);
// Every account's tasks that this sandbox has made, for its books.
std::map<std::string, TaskState>& taskStates(const Sandbox& sandbox);

}  // namespace sandbox
