// Module 8: the game settings the server keeps for an account, its daily tasks and its seven-day plan.
#include <map>
#include <utility>

#include "sandbox/changes.h"
#include "sandbox/modules.h"
#include "sandbox/task_state.h"

namespace sandbox {

namespace {

constexpr int C_VIEW_TASK = 1, C_GET_TASK_AWARD = 2, C_UPDATE_ACHIEVE_NUM = 7, C_GET_EVERY_TASK_AWARD = 3,
              C_VIEW_EVERY_TASK = 13, C_UPDATE_EVERY_DAY_TASK_NUM = 14, C_VIEW_TIMELIMIT_TASK = 15,
              C_GET_TIMELIMIT_TASK_AWARD = 16, C_GET_TIMELIMIT_TASK_TIP = 17;
constexpr int32_t YIN = 3, VCOIN = 4;

TaskState sampleTasks() {
    TaskState s;
    s.daily = {
        {.id = 101,
         .name = "挑战竞技场",
         .descrip = "在竞技场挑战1次",
         .mark = "0/1",
         .goTo = 4,
         .imageID = 2,
         .type = 1,
         .money = 2000},
        {.id = 102,
         .name = "通关普通关卡",
         .descrip = "通关任意普通关卡3次",
         .type = 1,
         .finished = true,
         .money = 5000,
         .gold = 10},
        // Made at the first look after a login: that login is done.
        {.id = 103,
         .name = "每日登录",
         .descrip = "登录游戏即可领取",
         .imageID = 1,
         .type = 14,
         .finished = true,
         .gold = 20},
    };
    s.sevenDay = {
        {.id = 201, .day = 1, .type = 1, .content = "战队等级达到10级", .finished = true, .money = 8000},
        {.id = 202, .day = 1, .type = 1, .content = "通关普通关卡5次", .progress = "3/5", .goTo = 13, .money = 3000},
        {.id = 203, .day = 1, .type = 2, .content = "竞技场挑战3次", .progress = "0/3", .goTo = 4, .gold = 30},
        {.id = 204, .day = 2, .type = 1, .content = "拥有5名英雄", .finished = true, .goTo = 2, .gold = 50},
        {.id = 205, .day = 2, .type = 3, .content = "累计充值60钻石", .finished = true, .claimed = true, .gold = 60},
        // A line for each later day, so that no day of the plan stands empty.
        {.id = 206, .day = 3, .type = 1, .content = "通关困难关卡3次", .progress = "1/3", .goTo = 14, .gold = 40},
        {.id = 207, .day = 3, .type = 2, .content = "世界BOSS挑战2次", .progress = "0/2", .money = 6000},
        {.id = 208, .day = 4, .type = 1, .content = "拥有8名英雄", .progress = "5/8", .goTo = 2, .gold = 60},
        {.id = 209, .day = 5, .type = 1, .content = "竞技场胜利5次", .progress = "0/5", .goTo = 4, .money = 10000},
        {.id = 210, .day = 6, .type = 2, .content = "净化塔通关10层", .progress = "1/10", .gold = 80},
        {.id = 211, .day = 7, .type = 1, .content = "战队等级达到40级", .progress = "35/40", .money = 20000},
    };
    s.personal = {
        {.id = 301, .name = "初出茅庐", .content = "战队等级达到20级", .finished = true, .money = 10000},
        {.id = 302, .name = "竞技新星", .content = "竞技场胜利10次", .progress = "4/10", .goTo = 4, .gold = 40},
        {.id = 303, .name = "收藏家", .content = "拥有30种道具", .progress = "12/30", .money = 3000, .gold = 5},
    };
    s.activityEnds = 6 * 86400 + 3600;
    s.claimEnds = 7 * 86400;
    return s;
}

void writeAmounts(FieldWriter& w, int32_t money, int32_t gold) {
    w.i32((money > 0 ? 1 : 0) + (gold > 0 ? 1 : 0));
    if (money > 0) w.i32(YIN).i32(money);
    if (gold > 0) w.i32(VCOIN).i32(gold);
}

void pushDailyTasks(Sandbox& sandbox, Session& session) {
    TaskState& s = taskState(sandbox, session.account);
    FieldWriter w;
    int32_t shown = 0;
    for (const DailyTaskState& t : s.daily) shown += t.claimed ? 0 : 1;
    w.i32(shown);
    for (const DailyTaskState& t : s.daily) {
        if (t.claimed) continue;
        w.i32(t.id).flag(t.finished);
        if (!t.finished) w.i32(t.goTo).text(t.mark);
        w.text(t.name).text(t.descrip).i32(t.imageID).i32(t.type);
        writeAmounts(w, t.money, t.gold);
    }
    session.push(wire::ACHIEVE, C_VIEW_EVERY_TASK, w);
}

void pushDailyCount(Sandbox& sandbox, Session& session) {
    int32_t claimable = 0;
    for (const DailyTaskState& t : taskState(sandbox, session.account).daily)
        claimable += t.finished && !t.claimed ? 1 : 0;
    session.push(wire::ACHIEVE, C_UPDATE_EVERY_DAY_TASK_NUM, FieldWriter().i32(claimable));
}

void pushPersonal(Sandbox& sandbox, Session& session) {
    const TaskState& s = taskState(sandbox, session.account);
    FieldWriter w;
    int32_t shown = 0;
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
    TaskState& s = taskState(sandbox, session.account);
    FieldWriter w;
    w.text(std::to_string(s.activityEnds)).text(std::to_string(s.claimEnds));
    int32_t n = 0;
    for (const SevenDayTaskState& t : s.sevenDay) n += t.day == day ? 1 : 0;
    w.i32(n);
    for (const SevenDayTaskState& t : s.sevenDay) {
        if (t.day != day) continue;
        w.i32(t.id).flag(t.finished);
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
    for (const SevenDayTaskState& t : taskState(sandbox, session.account).sevenDay)
        if (t.finished && !t.claimed && (days.empty() || days.back() != t.day)) days.push_back(t.day);
    FieldWriter w;
    w.i32(static_cast<int32_t>(days.size()));
    for (int32_t day : days) w.i32(day);
    session.push(wire::ACHIEVE, C_GET_TIMELIMIT_TASK_TIP, w);
}

}  // namespace

void pushAchieveCounts(Sandbox& sandbox, Session& session) {
    int32_t personal = 0;
    for (const AchievementState& a : taskState(sandbox, session.account).personal)
        personal += a.finished && !a.claimed ? 1 : 0;
    session.push(wire::ACHIEVE, C_UPDATE_ACHIEVE_NUM,
                 FieldWriter().i32(personal).i32(allServerClaimable(sandbox, session.account)));
}

std::map<std::string, TaskState>& taskStates(const Sandbox& sandbox) {
    static std::map<const Sandbox*, std::map<std::string, TaskState>> states;
    return states[&sandbox];
}

std::vector<DailyTaskState> newDayTasks() {
    return sampleTasks().daily;
}

TaskState& taskState(Sandbox& sandbox, const std::string& account) {
    auto [at, made] = taskStates(sandbox).try_emplace(account);
    if (made) at->second = sampleTasks();
    return at->second;
}

bool handleAchieveModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    PlayerState& p = sandbox.account(session.account).player;
    switch (command) {
        case wire::CMD_VIEW_GAMESET:
            in.end();
            session.send(wire::ACHIEVE, command,
                         FieldWriter().i32(p.music ? 1 : 0).i32(p.effects ? 1 : 0).i32(p.chat ? 1 : 0));
            return true;
        case wire::CMD_SET_GAMESET: {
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
            in.i32();
            in.end();
            Changes changes(sandbox, session);
            for (AchievementState& a : taskState(sandbox, session.account).personal) {
                if (a.id != id || !a.finished || a.claimed) continue;
                a.claimed = true;
                changes.gold(a.money);
                changes.diamonds(a.gold);
            }
            changes.push();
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
            FieldWriter names;
            Changes changes(sandbox, session);
            for (DailyTaskState& t : taskState(sandbox, session.account).daily) {
                if (t.id != id || !t.finished || t.claimed) continue;
                t.claimed = true;
                changes.gold(t.money);
                changes.diamonds(t.gold);
                names.i32((t.money > 0 ? 1 : 0) + (t.gold > 0 ? 1 : 0));
                if (t.money > 0) names.text("金币").i32(t.money);
                if (t.gold > 0) names.text("钻石").i32(t.gold);
            }
            changes.push();
            // What was received, for the reward toasts.
            if (!names.bytes().empty()) session.push(wire::PACK, wire::CMD_MUCH_AWARD_NAME_NUM, names);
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
            Changes changes(sandbox, session);
            for (SevenDayTaskState& t : taskState(sandbox, session.account).sevenDay) {
                if (t.id != id || !t.finished || t.claimed) continue;
                t.claimed = true;
                changes.gold(t.money);
                changes.diamonds(t.gold);
            }
            changes.push();
            session.push(wire::ACHIEVE, C_GET_TIMELIMIT_TASK_AWARD, FieldWriter().i32(id));
            pushSevenDayTip(sandbox, session);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace sandbox
