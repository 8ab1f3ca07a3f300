// Module 8: the game settings the server keeps for an account, its daily tasks and its seven-day plan.
#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "sandbox/changes.h"
#include "sandbox/modules.h"
#include "sandbox/task_state.h"

namespace sandbox {

namespace {

// Command numbers within this module. Several serve both ways, as the request handled below and as
// the push that answers it. C_UPDATE_ACHIEVE_NUM, C_UPDATE_EVERY_DAY_TASK_NUM and
// C_GET_TIMELIMIT_TASK_TIP are only pushed: handleAchieveModule has no case for them and returns
// false if one comes in.
constexpr int C_VIEW_TASK = 1, C_GET_TASK_AWARD = 2, C_UPDATE_ACHIEVE_NUM = 7, C_GET_EVERY_TASK_AWARD = 3,
              C_VIEW_EVERY_TASK = 13, C_UPDATE_EVERY_DAY_TASK_NUM = 14, C_VIEW_TIMELIMIT_TASK = 15,
              C_GET_TIMELIMIT_TASK_AWARD = 16, C_GET_TIMELIMIT_TASK_TIP = 17;
// Kind tags that writeAmounts puts before each amount: YIN for a row's money field, VCOIN for its
// gold field.
constexpr int32_t YIN = 3, VCOIN = 4;

// The day's tasks as they start: only the login is done.
std::vector<DailyTaskState> dailyTasks() {
    // The opening mark is written by hand and has to agree with need, because progressMark
    // rewrites it only once something is counted or carried over. A row without need, like the
    // login's, is never counted: countDailyTask and currentDailyTasks both pass over need 0.
    return {
        {.id = DAILY_ARENA,
         .name = "挑战竞技场",
         .descrip = "在竞技场挑战1次",
         .mark = "0/1",
         .goTo = 4,
         .imageID = 2,
         .type = 1,
         .money = 2000,
         .need = 1},
        {.id = DAILY_NORMAL_CLEARS,
         .name = "通关普通关卡",
         .descrip = "通关任意普通关卡3次",
         .mark = "0/3",
         .goTo = 13,
         .type = 1,
         .money = 5000,
         .gold = 10,
         .need = 3},
        // Made at the first look after a login: that login is done.
        {.id = 103,
         .name = "每日登录",
         .descrip = "登录游戏即可领取",
         .imageID = 1,
         .type = 14,
         .finished = true,
         .gold = 20},
        {.id = DAILY_RECRUIT,
         .name = "招募英雄",
         .descrip = "进行1次招募",
         .mark = "0/1",
         .goTo = 2,
         .imageID = 214,  // the recruitment voucher
         .type = 1,
         .money = 3000,
         .need = 1},
        {.id = DAILY_GOLD_TRADE,
         .name = "点金手",
         .descrip = "使用1次点金手",
         .mark = "0/1",
         .goTo = 3,
         .imageID = 114,  // a gold coin
         .type = 1,
         .gold = 10,
         .need = 1},
        {.id = DAILY_SWEEP,
         .name = "扫荡关卡",
         .descrip = "扫荡任意关卡1次",
         .mark = "0/1",
         .goTo = 13,
         .imageID = 219,  // the sweep ticket
         .type = 1,
         .money = 2000,
         .need = 1,
         .opensWith = FEATURE_SWEEP},
    };
}

// Every account's plan and achievements: what each measures, and what it asks. Progress comes from the books.
TaskState plannedTasks() {
    // Rows carry only a measure and a need; finished and progress are filled in by settleRow. A
    // new row therefore needs no further code if its measure is one that measured() knows or a
    // counter that countTask raises.
    TaskState s;
    s.daily = dailyTasks();
    // One task a line: the plan and the achievements read as the tables they are.
    // clang-format off
    s.sevenDay = {
        {.id = 201, .day = 1, .type = 1, .content = "战队等级达到10级", .money = 8000, .measure = MEASURE_LEVEL, .need = 10},
        {.id = 202, .day = 1, .type = 1, .content = "通关普通关卡5次", .goTo = 13, .money = 3000, .measure = COUNT_NORMAL_CLEARS, .need = 5},
        {.id = 203, .day = 1, .type = 2, .content = "竞技场挑战3次", .goTo = 4, .gold = 30, .measure = COUNT_ARENA_CHALLENGES, .need = 3},
        {.id = 204, .day = 2, .type = 1, .content = "拥有5名英雄", .goTo = 2, .gold = 50, .measure = MEASURE_HEROES, .need = 5},
        {.id = 205, .day = 2, .type = 3, .content = "累计充值60钻石", .gold = 60, .measure = MEASURE_RECHARGED, .need = 60},
        // A line for each later day, so that no day of the plan stands empty.
        {.id = 206, .day = 3, .type = 1, .content = "通关困难关卡3次", .goTo = 14, .gold = 40, .measure = COUNT_HARD_CLEARS, .need = 3},
        {.id = 207, .day = 3, .type = 2, .content = "世界BOSS挑战2次", .money = 6000, .measure = COUNT_BOSS_CHALLENGES, .need = 2},
        {.id = 208, .day = 4, .type = 1, .content = "拥有8名英雄", .goTo = 2, .gold = 60, .measure = MEASURE_HEROES, .need = 8},
        {.id = 209, .day = 5, .type = 1, .content = "竞技场胜利5次", .goTo = 4, .money = 10000, .measure = COUNT_ARENA_WINS, .need = 5},
        {.id = 210, .day = 6, .type = 2, .content = "净化塔通关10层", .gold = 80, .measure = MEASURE_TOWER, .need = 10},
        {.id = 211, .day = 7, .type = 1, .content = "战队等级达到40级", .money = 20000, .measure = MEASURE_LEVEL, .need = 40},
    };
    // Unlike the plan's rows these belong to no day, and a claimed one drops out of the list that
    // pushPersonal sends.
    s.personal = {
        {.id = 301, .name = "初出茅庐", .content = "战队等级达到20级", .money = 10000, .measure = MEASURE_LEVEL, .need = 20},
        {.id = 302, .name = "竞技新星", .content = "竞技场胜利10次", .goTo = 4, .gold = 40, .measure = COUNT_ARENA_WINS, .need = 10},
        {.id = 303, .name = "收藏家", .content = "拥有30种道具", .money = 3000, .gold = 5, .measure = MEASURE_ITEM_KINDS, .need = 30},
    };
    // clang-format on
    s.activityEnds = 6 * 86400 + 3600;
    // Both are in seconds: 522000 for the activity and 604800 for claiming, so claiming runs 23
    // hours longer. pushSevenDay sends them as decimal text.
    s.claimEnds = 7 * 86400;
    return s;
}

// The veteran's sample: a day that has cleared its stages and has recruited, traded gold and swept (those claimed),
// and a past of wins and a claimed recharge reward.
TaskState veteranTasks() {
    TaskState s = plannedTasks();
    for (DailyTaskState& t : s.daily) {
        // The arena task stays at 0/1 so that there is one left to play, and the login's row is
        // finished already.
        if (t.id == DAILY_ARENA || t.id == 103) continue;
        t.done = t.need;
        t.finished = true;
        t.mark = std::to_string(t.need) + "/" + std::to_string(t.need);
        // Of the rows filled here, only the normal clears stay unclaimed. With the login's that
        // makes two rewards waiting at level 35, where both rows are offered.
        t.claimed = t.id != DAILY_NORMAL_CLEARS;
    }
    // These feed the rows that measure them: normal clears read 3/5, hard clears 1/3, and the four
    // arena wins show as 4/5 in the plan and 4/10 among the achievements.
    s.counts = {{COUNT_NORMAL_CLEARS, 3}, {COUNT_HARD_CLEARS, 1}, {COUNT_ARENA_WINS, 4}};
    // Sets only the claim. Whether the recharge row counts as finished still comes from settleRow,
    // which compares rechargedOf with its need of 60.
    for (SevenDayTaskState& t : s.sevenDay) t.claimed = t.id == 205;
    return s;
}

// The figure a row is judged by. Level, heroes, item kinds, tower and recharge are read from live
// state at each call, so nothing has to report a change in them; any other measure is a key into
// the counters that countTask raises.
int32_t measured(Sandbox& sandbox, const std::string& account, const TaskState& s, int32_t measure) {
    const PlayerState& p = sandbox.account(account).player;
    switch (measure) {
        case MEASURE_LEVEL:
            return p.level;
        case MEASURE_HEROES:
            return static_cast<int32_t>(p.heroes.size());
        case MEASURE_ITEM_KINDS: {
            // A set, so two entries of one code count once, and entries used up to zero do not
            // count. The thirteen different codes that veteranPlayer gives out read as 13/30 on
            // the collector's row.
            std::set<int32_t> kinds;
            for (const ItemState& item : p.items)
                if (item.counts > 0) kinds.insert(item.code);
            return static_cast<int32_t>(kinds.size());
        }
        case MEASURE_TOWER:
            return towerState(account).bestLayer;
        case MEASURE_RECHARGED:
            return rechargedOf(sandbox, account);
        default: {
            // A lookup with find, since s is const here: a counter never raised reads as 0 and no
            // entry is made for it.
            auto it = s.counts.find(measure);
            return it != s.counts.end() ? it->second : 0;
        }
    }
}

// A row's progress from its figure; a row once finished stays so. Says whether it finished now.
template <class Row>
bool settleRow(Sandbox& sandbox, const std::string& account, const TaskState& s, Row& row) {
    // Rows without a measure keep whatever finished and progress they have.
    if (row.measure == MEASURE_NONE) return false;
    const int32_t value = measured(sandbox, account, s, row.measure);
    // True only on the pass in which the row crosses its need, which is what lets noteTaskProgress
    // announce it once. The next line keeps finished set even if the figure falls later, as when
    // the item kinds go from 30 back to 29.
    const bool now = !row.finished && value >= row.need;
    row.finished = row.finished || now;
    // Finished rows carry no progress text, and the push functions write it only for unfinished
    // ones.
    row.progress = row.finished ? "" : std::to_string(value) + "/" + std::to_string(row.need);
    return now;
}

// Which of the two lists had a row finish in one pass, so that only the notice concerned is
// pushed.
struct Settled {
    bool sevenDay = false, personal = false;
};

Settled settleRows(Sandbox& sandbox, const std::string& account, TaskState& s) {
    Settled settled;
    // settleRow has to stand to the left of the ||. The other way round, the first row to finish
    // would short-circuit the rest, and they would keep stale progress.
    for (SevenDayTaskState& t : s.sevenDay) settled.sevenDay = settleRow(sandbox, account, s, t) || settled.sevenDay;
    for (AchievementState& a : s.personal) settled.personal = settleRow(sandbox, account, s, a) || settled.personal;
    return settled;
}

// The task list of an account as it stands now.
TaskState& settledTasks(Sandbox& sandbox, const std::string& account) {
    // Settling again on every look picks up figures that changed without a countTask, such as a
    // new level or hero. The reference points into the stored state, so a claim made through it
    // lasts.
    TaskState& s = taskState(sandbox, account);
    settleRows(sandbox, account, s);
    return s;
}

void writeAmounts(FieldWriter& w, int32_t money, int32_t gold) {
    // The number of pairs goes first and has to match the pairs written after it. Money 5000 with
    // gold 10 gives 2, 3, 5000, 4, 10; money 2000 alone gives 1, 3, 2000; neither gives a lone 0.
    w.i32((money > 0 ? 1 : 0) + (gold > 0 ? 1 : 0));
    if (money > 0) w.i32(YIN).i32(money);
    if (gold > 0) w.i32(VCOIN).i32(gold);
}

// What a claim gave, by name and count, for the reward toasts: the claims' own answers carry no list.
void pushRewardNames(Session& session, int32_t money, int32_t gold) {
    // A claim that matched no row arrives with both sums at zero and brings no toast.
    if (money <= 0 && gold <= 0) return;
    FieldWriter names;
    names.i32((money > 0 ? 1 : 0) + (gold > 0 ? 1 : 0));
    if (money > 0) names.text("金币").i32(money);
    if (gold > 0) names.text("钻石").i32(gold);
    session.push(wire::PACK, wire::CMD_MUCH_AWARD_NAME_NUM, names);
}

// A feature is open as the client's gate reads the unlock list: every entry of its code at or below the level.
bool featureOpen(const PlayerState& p, int32_t code) {
    // One entry above the level is enough to close the feature, and a code with no entry at all
    // counts as open. On a new role's list code 14 stands at level 14, so it is closed at 13.
    for (auto [entry, level] : p.unlocks)
        if (entry == code && level > p.level) return false;
    return true;
}

// A daily task is offered while the feature it leads to is open (the login's leads nowhere), and the one that opens it.
bool offered(const PlayerState& p, const DailyTaskState& t) {
    // A value of -1 means no gate on that side. The sweep task has both: the stages it leads to
    // and FEATURE_SWEEP must each be open.
    return (t.goTo == -1 || featureOpen(p, t.goTo)) && (t.opensWith == -1 || featureOpen(p, t.opensWith));
}

PlayerState& playerOf(Sandbox& sandbox, Session& session) {
    return sandbox.account(session.account).player;
}

void pushDailyTasks(Sandbox& sandbox, Session& session) {
    // taskState is enough here, without settling: daily rows advance through countDailyTask and
    // have no measure.
    TaskState& s = taskState(sandbox, session.account);
    const PlayerState& p = playerOf(sandbox, session);
    FieldWriter w;
    int32_t shown = 0;
    // The row count precedes the rows, so this condition must stay the exact opposite of the skip
    // in the loop below. Changing one alone would put the reader out of step with the message.
    for (const DailyTaskState& t : s.daily) shown += !t.claimed && offered(p, t) ? 1 : 0;
    w.i32(shown);
    for (const DailyTaskState& t : s.daily) {
        if (t.claimed || !offered(p, t)) continue;
        w.i32(t.id).flag(t.finished);
        // The layout depends on the flag just written: a finished row leaves out its target and
        // mark.
        if (!t.finished) w.i32(t.goTo).text(t.mark);
        w.text(t.name).text(t.descrip).i32(t.imageID).i32(t.type);
        writeAmounts(w, t.money, t.gold);
    }
    session.push(wire::ACHIEVE, C_VIEW_EVERY_TASK, w);
}

void pushDailyCount(Sandbox& sandbox, Session& session) {
    session.push(wire::ACHIEVE, C_UPDATE_EVERY_DAY_TASK_NUM,
                 FieldWriter().i32(dailyTasksReady(sandbox, session.account)));
}

void pushPersonal(Sandbox& sandbox, Session& session) {
    const TaskState& s = settledTasks(sandbox, session.account);
    FieldWriter w;
    int32_t shown = 0;
    // Counts the same rows that the loop below writes; both leave out the claimed ones.
    for (const AchievementState& a : s.personal) shown += a.claimed ? 0 : 1;
    w.i32(shown);
    for (const AchievementState& a : s.personal) {
        if (a.claimed) continue;
        w.i32(a.id).flag(a.finished);
        if (!a.finished) w.text(a.progress);
        w.i32(1).text(a.name).text(a.content).i32(a.goTo).i32(a.stage);
        writeAmounts(w, a.money, a.gold);
    }
    session.push(wire::ACHIEVE, C_VIEW_TASK, w);
}

void pushSevenDay(Sandbox& sandbox, Session& session, int32_t day) {
    TaskState& s = settledTasks(sandbox, session.account);
    FieldWriter w;
    w.text(std::to_string(s.activityEnds)).text(std::to_string(s.claimEnds));
    int32_t n = 0;
    // A day that the plan does not have yields a count of 0 and no rows. Claimed rows are counted
    // too, because this board keeps showing them.
    for (const SevenDayTaskState& t : s.sevenDay) n += t.day == day ? 1 : 0;
    w.i32(n);
    for (const SevenDayTaskState& t : s.sevenDay) {
        if (t.day != day) continue;
        w.i32(t.id).flag(t.finished);
        // After the finished flag comes either the claimed flag or the progress text, never both.
        if (t.finished) {
            w.flag(t.claimed);
        } else {
            w.text(t.progress);
        }
        w.i32(-1).text(t.content).text(t.content).i32(t.goTo).i32(t.stage);
        writeAmounts(w, t.money, t.gold);
        w.i32(t.type);
    }
    session.push(wire::ACHIEVE, C_VIEW_TIMELIMIT_TASK, w);
}

void pushSevenDayTip(Sandbox& sandbox, Session& session) {
    std::vector<int32_t> days;
    // Comparing with the last day alone is enough only while the plan lists its rows grouped by
    // day. With 201 and 202 both waiting, day 1 is sent once; a day 1 row added after day 2 would
    // send it twice.
    for (const SevenDayTaskState& t : settledTasks(sandbox, session.account).sevenDay)
        if (t.finished && !t.claimed && (days.empty() || days.back() != t.day)) days.push_back(t.day);
    FieldWriter w;
    // An empty list is pushed as well, so claiming the last waiting reward sends a 0.
    w.i32(static_cast<int32_t>(days.size()));
    for (int32_t day : days) w.i32(day);
    session.push(wire::ACHIEVE, C_GET_TIMELIMIT_TASK_TIP, w);
}

}  // namespace

// Two figures in a fixed order: the account's own achievements finished but not claimed, then the
// all-server ones from allServerClaimable.
void pushAchieveCounts(Sandbox& sandbox, Session& session) {
    int32_t personal = 0;
    for (const AchievementState& a : settledTasks(sandbox, session.account).personal)
        personal += a.finished && !a.claimed ? 1 : 0;
    session.push(wire::ACHIEVE, C_UPDATE_ACHIEVE_NUM,
                 FieldWriter().i32(personal).i32(allServerClaimable(sandbox, session.account)));
}

// Keyed by the sandbox's address, so several sandboxes in one process keep separate books. Both
// levels are std::map, so a reference to one account's state stays valid when other accounts are
// added.
std::map<std::string, TaskState>& taskStates(const Sandbox& sandbox) {
    static std::map<const Sandbox*, std::map<std::string, TaskState>> states;
    return states[&sandbox];
}

std::string progressMark(const DailyTaskState& t) {
    return std::to_string(t.done) + "/" + std::to_string(t.need);
}

std::vector<DailyTaskState> newDayTasks() {
    return dailyTasks();
}

// Takes the rows from today's definitions and only done, finished and claimed from the kept ones.
// Changed texts and rewards therefore apply at once, an id no longer defined disappears, and an id
// not among the kept rows starts fresh.
std::vector<DailyTaskState> currentDailyTasks(const std::vector<DailyTaskState>& kept) {
    std::vector<DailyTaskState> tasks = dailyTasks();
    for (DailyTaskState& t : tasks) {
        const auto old = std::ranges::find_if(kept, [&t](const DailyTaskState& k) { return k.id == t.id; });
        if (old == kept.end()) continue;
        t.claimed = old->claimed;
        if (t.need == 0) continue;  // the login's: done whenever it is made
        // Capped in case need has shrunk: 3 done against a need of 2 becomes 2/2 and finished. If
        // need has grown, a row already finished stays so. done must be set before finished and
        // mark, which are both derived from it.
        t.done = std::min(old->done, t.need);
        t.finished = old->finished || t.done >= t.need;
        t.mark = progressMark(t);
    }
    return tasks;
}

int32_t dailyTasksReady(Sandbox& sandbox, const std::string& account) {
    const PlayerState& p = sandbox.account(account).player;
    int32_t ready = 0;
    // Uses the same offered() gate as the list, so the count never includes a reward that the list
    // does not show.
    for (const DailyTaskState& t : taskState(sandbox, account).daily)
        ready += t.finished && !t.claimed && offered(p, t) ? 1 : 0;
    return ready;
}

void pushDailyTaskCount(Sandbox& sandbox, Session& session) {
    pushDailyCount(sandbox, session);
}

void countDailyTask(Sandbox& sandbox, Session& session, int32_t id) {
    // These two events also raise the long-running counters, and do so even when the day's row is
    // already finished. A caller must not add its own countTask for them, or the plan would count
    // the event twice.
    if (id == DAILY_ARENA) countTask(sandbox, session, COUNT_ARENA_CHALLENGES);
    if (id == DAILY_NORMAL_CLEARS) countTask(sandbox, session, COUNT_NORMAL_CLEARS);
    for (DailyTaskState& t : taskState(sandbox, session.account).daily) {
        // The need test keeps the login's row out, and the finished test stops the mark at its
        // goal.
        if (t.id != id || t.need == 0 || t.finished) continue;
        ++t.done;
        t.mark = progressMark(t);
        // The count of rewards changes only when a row finishes. For the normal clears, 1/3 and
        // 2/3 push nothing, and the third clear pushes the new count.
        if (t.done < t.need) continue;
        t.finished = true;
        pushDailyCount(sandbox, session);
    }
}

void countTask(Sandbox& sandbox, Session& session, int32_t count) {
    // A counter seen for the first time is created at 0 by the index and becomes 1. It has to be
    // raised before noteTaskProgress, which compares the new figure with the needs.
    ++taskState(sandbox, session.account).counts[count];
    noteTaskProgress(sandbox, session);
}

void noteTaskProgress(Sandbox& sandbox, Session& session) {
    // Returns before any state is made, so this may be called for a session that has not logged in
    // or whose account the sandbox does not hold.
    if (session.account.empty() || !sandbox.hasAccount(session.account)) return;
    // Each notice goes out only if a row of its list finished in this very pass; mere progress
    // pushes nothing.
    const Settled settled = settleRows(sandbox, session.account, taskState(sandbox, session.account));
    if (settled.sevenDay) pushSevenDayTip(sandbox, session);
    if (settled.personal) pushAchieveCounts(sandbox, session);
}

TaskState& taskState(Sandbox& sandbox, const std::string& account) {
    // try_emplace puts in an empty state only for a new account, and made tells which case it was.
    // A known account is returned as it stands, without settling.
    auto [at, made] = taskStates(sandbox).try_emplace(account);
    if (!made) return at->second;
    // The veteran has a past; any other account starts from its own books, with nothing done but today's login.
    at->second = account == "veteran" ? veteranTasks() : plannedTasks();
    // Settled as it is made, so rows whose need is already met start out finished and are not
    // announced later as news.
    settleRows(sandbox, account, at->second);
    return at->second;
}

// True means that the command belonged here, even if the request was refused or claimed nothing;
// false leaves it unhandled. The player is looked up before the command is examined, so the
// session needs its account by then.
bool handleAchieveModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    PlayerState& p = sandbox.account(session.account).player;
    switch (command) {
        case wire::CMD_VIEW_GAMESET:
            in.end();
            session.send(wire::ACHIEVE, command,
                         FieldWriter().i32(p.music ? 1 : 0).i32(p.effects ? 1 : 0).i32(p.chat ? 1 : 0));
            return true;
        case wire::CMD_SET_GAMESET: {
            // The three switches are read in the order in which the view writes them: music,
            // effects, chat. Any nonzero value means on.
            p.music = in.i32() != 0;
            p.effects = in.i32() != 0;
            p.chat = in.i32() != 0;
            in.end();
            // The stored values come back, which also ends the client's wait.
            pushGameSettings(sandbox, session);
            return true;
        }
        case C_VIEW_TASK:
            in.end();
            pushPersonal(sandbox, session);
            return true;
        case C_GET_TASK_AWARD: {
            const int32_t id = in.i32();
            // A second field comes with the request and is not used; it still has to be read to
            // reach the end of the message.
            in.i32();
            in.end();
            Changes changes(sandbox, session);
            int32_t money = 0, gold = 0;
            for (AchievementState& a : taskState(sandbox, session.account).personal) {
                // An unknown id, an unfinished row or a repeated claim gives nothing, and the sums
                // stay 0. The list and the counts are pushed all the same, so the client sees the
                // current state.
                if (a.id != id || !a.finished || a.claimed) continue;
                a.claimed = true;
                // The names cross over here: a row's money goes to gold(), the coins, and its gold
                // goes to diamonds(). pushRewardNames labels them in the same way.
                changes.gold(a.money);
                changes.diamonds(a.gold);
                money += a.money;
                gold += a.gold;
            }
            changes.push();
            pushRewardNames(session, money, gold);
            pushPersonal(sandbox, session);
            pushAchieveCounts(sandbox, session);
            return true;
        }
        case C_VIEW_EVERY_TASK:
            in.end();
            pushDailyTasks(sandbox, session);
            return true;
        case C_GET_EVERY_TASK_AWARD: {
            const int32_t id = in.i32();
            in.end();
            Changes changes(sandbox, session);
            int32_t money = 0, gold = 0;
            for (DailyTaskState& t : taskState(sandbox, session.account).daily) {
                // The offered() test matches the list's, so a finished task whose feature is still
                // closed cannot be claimed by its id.
                if (t.id != id || !t.finished || t.claimed || !offered(p, t)) continue;
                t.claimed = true;
                changes.gold(t.money);
                changes.diamonds(t.gold);
                money += t.money;
                gold += t.gold;
            }
            changes.push();
            pushRewardNames(session, money, gold);
            // This answer carries no fields and goes out whether or not a row was claimed; the
            // list and the count that follow show the result.
            session.push(wire::ACHIEVE, C_GET_EVERY_TASK_AWARD);
            pushDailyTasks(sandbox, session);
            pushDailyCount(sandbox, session);
            return true;
        }
        case C_VIEW_TIMELIMIT_TASK: {
            const int32_t day = in.i32();
            in.end();
            pushSevenDay(sandbox, session, day);
            return true;
        }
        case C_GET_TIMELIMIT_TASK_AWARD: {
            const int32_t id = in.i32();
            in.end();
            // Settled first, so a need met since the last pass can be claimed at once. The plan is
            // held by reference, because the claim is written into the stored row.
            auto& plan = settledTasks(sandbox, session.account).sevenDay;
            const auto t = std::ranges::find_if(plan, [id](const SevenDayTaskState& x) { return x.id == id; });
            // The answer marks the task claimed on the board: a task not finished, or claimed already, is refused.
            if (t == plan.end() || !t->finished || t->claimed) {
                // An id that is not in the plan gets the same text as an unfinished task.
                refuseAction(sandbox, session, t != plan.end() && t->claimed ? "奖励已领取" : "尚未完成该任务");
                return true;
            }
            // Marked before the tip is built, since the tip lists days with unclaimed rewards. If
            // 201 and 202 are both finished, claiming 201 leaves day 1 in the tip until 202 is
            // claimed too.
            t->claimed = true;
            Changes changes(sandbox, session);
            changes.gold(t->money);
            changes.diamonds(t->gold);
            changes.push();
            pushRewardNames(session, t->money, t->gold);
            session.push(wire::ACHIEVE, C_GET_TIMELIMIT_TASK_AWARD, FieldWriter().i32(id));
            pushSevenDayTip(sandbox, session);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace sandbox
