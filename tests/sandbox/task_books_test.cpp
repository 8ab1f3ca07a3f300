// The tasks keep the books of the account they belong to: a new role's lists start from what it has done, its
// actions move them, only features open at its level offer a daily task, and a claim pays only what is finished.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "sandbox/modules.h"
#include "sandbox/task_state.h"
#include "support/sandbox_replies.h"

namespace {

using sandbox::FieldReader;
using sandbox::FieldWriter;
namespace wire = sandbox::wire;

constexpr int C_VIEW_TASK = 1, C_VIEW_EVERY_TASK = 13, C_UPDATE_EVERY_DAY_TASK_NUM = 14, C_VIEW_TIMELIMIT_TASK = 15,
              C_GET_TIMELIMIT_TASK_AWARD = 16, C_GET_TIMELIMIT_TASK_TIP = 17;

struct Row {
    int32_t id = 0;
    bool finished = false;
    std::string progress;
};

class TaskBooks : public SandboxFrames {
  protected:
    void SetUp() override {
        sandbox::Account& a = server.account("rookie");
        a.hasRole = true;
        a.roleName = "新兵";
        a.player = sandbox::newPlayer("新兵");
        rookie.account = "rookie";
    }
    sandbox::PlayerState& player() { return server.account("rookie").player; }
    FieldReader lastOf(int module, int command) {
        for (auto it = out.rbegin(); it != out.rend(); ++it) {
            if (it->module == module && it->command == command) return FieldReader(it->fields);
        }
        ADD_FAILURE() << "no reply " << module << "/" << command;
        static const std::vector<uint8_t> none;
        return FieldReader(none);
    }
    static void skipAwards(FieldReader& in) {
        const int32_t n = in.i32();
        for (int32_t i = 0; i < n; ++i) {
            in.i32();
            in.i32();
        }
    }
    // The daily list as the board gets it.
    std::vector<Row> daily(sandbox::Session& s) {
        request(s, wire::ACHIEVE, C_VIEW_EVERY_TASK, {});
        FieldReader in = lastOf(wire::ACHIEVE, C_VIEW_EVERY_TASK);
        std::vector<Row> rows(static_cast<size_t>(in.i32()));
        for (Row& r : rows) {
            r.id = in.i32();
            r.finished = in.flag();
            if (!r.finished) {
                in.i32();
                r.progress = in.text();
            }
            in.text();
            in.text();
            in.i32();
            in.i32();
            skipAwards(in);
        }
        return rows;
    }
    // One day of the seven-day plan as the board gets it.
    std::vector<Row> planDay(sandbox::Session& s, int32_t day) {
        request(s, wire::ACHIEVE, C_VIEW_TIMELIMIT_TASK, FieldWriter().i32(day));
        FieldReader in = lastOf(wire::ACHIEVE, C_VIEW_TIMELIMIT_TASK);
        in.text();
        in.text();
        std::vector<Row> rows(static_cast<size_t>(in.i32()));
        for (Row& r : rows) {
            r.id = in.i32();
            r.finished = in.flag();
            if (r.finished) {
                in.flag();
            } else {
                r.progress = in.text();
            }
            in.i32();
            in.text();
            in.text();
            in.i32();
            in.i32();
            skipAwards(in);
            in.i32();
        }
        return rows;
    }
    std::vector<Row> plan(sandbox::Session& s) {
        std::vector<Row> all;
        for (int32_t day = 1; day <= 7; ++day) std::ranges::copy(planDay(s, day), std::back_inserter(all));
        return all;
    }
    std::vector<Row> achievements(sandbox::Session& s) {
        request(s, wire::ACHIEVE, C_VIEW_TASK, {});
        FieldReader in = lastOf(wire::ACHIEVE, C_VIEW_TASK);
        std::vector<Row> rows(static_cast<size_t>(in.i32()));
        for (Row& r : rows) {
            r.id = in.i32();
            r.finished = in.flag();
            if (!r.finished) r.progress = in.text();
            in.i32();
            in.text();
            in.text();
            in.i32();
            in.i32();
            skipAwards(in);
        }
        return rows;
    }
    static const Row& row(const std::vector<Row>& rows, int32_t id) {
        const auto it = std::ranges::find(rows, id, &Row::id);
        if (it == rows.end()) throw std::runtime_error("no row " + std::to_string(id));
        return *it;
    }
    static bool has(const std::vector<Row>& rows, int32_t id) {
        return std::ranges::find(rows, id, &Row::id) != rows.end();
    }
    void winFirstStage() {
        sandbox::StageState& stage = player().normal[0].stages[0];
        stage.used = 0;
        player().life = 100;
        request(rookie, wire::PLAYER, wire::MAP_NPC_ENTER_FIGHT, FieldWriter().i32(stage.id));
        request(rookie, wire::PLAYER, wire::MAP_NPC_FIGHT_AWARD,
                FieldWriter().i32(stage.id).i8(3).i8(3).i32(0).i32(100).i32(30000));
    }

    sandbox::Session rookie = connect();
};

TEST_F(TaskBooks, ANewRoleStartsWithNothingDoneButTodaysLogin) {
    const std::vector<Row> day = daily(rookie);
    EXPECT_TRUE(row(day, 103).finished) << "the login";
    EXPECT_EQ(row(day, sandbox::DAILY_NORMAL_CLEARS).progress, "0/3");
    for (const Row& r : plan(rookie)) EXPECT_FALSE(r.finished) << "seven-day task " << r.id;
    EXPECT_EQ(row(planDay(rookie, 1), 201).progress, "1/10") << "the level it has";
    for (const Row& r : achievements(rookie)) EXPECT_FALSE(r.finished) << "achievement " << r.id;
    EXPECT_EQ(row(achievements(rookie), 303).progress, "0/30") << "an empty bag";
}

// The veteran's sample has a past that agrees with its books: its level, heroes, wins and recharges.
TEST_F(TaskBooks, TheVeteransPlanAgreesWithItsBooks) {
    const std::vector<Row> all = plan(session);
    EXPECT_TRUE(row(all, 201).finished) << "level 35";
    EXPECT_EQ(row(all, 202).progress, "3/5");
    EXPECT_TRUE(row(all, 204).finished) << "five heroes";
    EXPECT_EQ(row(all, 208).progress, "5/8");
    EXPECT_EQ(row(all, 211).progress, "35/40");
    EXPECT_EQ(row(all, 209).progress, "4/5") << "the arena wins the achievements count";
    EXPECT_EQ(row(achievements(session), 302).progress, "4/10");
    EXPECT_TRUE(row(daily(session), sandbox::DAILY_NORMAL_CLEARS).finished) << "the sample's day cleared its stages";
}

// Wins move the plan, and a row they finish lights its day's dot at once.
TEST_F(TaskBooks, ARolesWinsMoveItsPlanAndLightTheDayTheyFinish) {
    for (int win = 1; win <= 4; ++win) winFirstStage();
    EXPECT_EQ(row(planDay(rookie, 1), 202).progress, "4/5");
    out.clear();
    winFirstStage();
    EXPECT_TRUE(row(planDay(rookie, 1), 202).finished);
    FieldReader tip = lastOf(wire::ACHIEVE, C_GET_TIMELIMIT_TASK_TIP);
    ASSERT_EQ(tip.i32(), 1);
    EXPECT_EQ(tip.i32(), 1) << "day one";
    // Each of the first clears is a level.
    EXPECT_EQ(row(planDay(rookie, 1), 201).progress, std::to_string(player().level) + "/10");
    EXPECT_EQ(row(daily(rookie), sandbox::DAILY_NORMAL_CLEARS).progress, "") << "the day's three, finished";
}

// The daily arena task waits for the arena: offered from the level that opens it, as the client's gate reads it.
TEST_F(TaskBooks, ADailyTaskIsOfferedOnlyOnceItsFeatureIsOpen) {
    int32_t arenaLevel = 0;
    for (auto [code, level] : player().unlocks)
        if (code == 4) arenaLevel = level;
    ASSERT_GT(arenaLevel, 5);
    player().level = arenaLevel - 1;
    EXPECT_FALSE(has(daily(rookie), sandbox::DAILY_ARENA)) << "the arena opens at " << arenaLevel;
    EXPECT_TRUE(has(daily(rookie), sandbox::DAILY_NORMAL_CLEARS));
    // Finished in the books (a test's shortcut), it is still neither counted for the dot nor paid.
    for (sandbox::DailyTaskState& t : sandbox::taskState(server, "rookie").daily) t.finished = t.id == 103;
    for (sandbox::DailyTaskState& t : sandbox::taskState(server, "rookie").daily)
        if (t.id == sandbox::DAILY_ARENA) t.finished = true;
    const int32_t coins = player().money;
    request(rookie, wire::ACHIEVE, 3, FieldWriter().i32(sandbox::DAILY_ARENA));
    EXPECT_EQ(player().money, coins) << "not offered, not paid";
    EXPECT_EQ(lastOf(wire::ACHIEVE, C_UPDATE_EVERY_DAY_TASK_NUM).i32(), 1) << "the login alone";
    player().level = arenaLevel;
    EXPECT_TRUE(has(daily(rookie), sandbox::DAILY_ARENA));
}

// From the level that opens the tasks on, the board always has a task to do, even once the day's login and clears
// are claimed: a recruitment from the tasks' own level, a gold trade from the level that opens the gold exchange, a
// sweep from the level that opens sweeping (not the stages', open from the start).
TEST_F(TaskBooks, EveryLevelFromTheTasksOwnOffersATaskToDo) {
    std::map<int32_t, int32_t> opens;
    for (auto [code, level] : player().unlocks) opens[code] = level;
    for (sandbox::DailyTaskState& t : sandbox::taskState(server, "rookie").daily)
        t.claimed = t.id == 103 || t.id == sandbox::DAILY_NORMAL_CLEARS;
    for (int32_t level = opens[1]; level <= 12; ++level) {
        player().level = level;
        const std::vector<Row> rows = daily(rookie);
        EXPECT_TRUE(std::ranges::any_of(rows, [](const Row& r) { return !r.finished; })) << "level " << level;
        EXPECT_EQ(has(rows, sandbox::DAILY_RECRUIT), level >= opens[2]) << "level " << level;
        EXPECT_EQ(has(rows, sandbox::DAILY_GOLD_TRADE), level >= opens[3]) << "level " << level;
        EXPECT_EQ(has(rows, sandbox::DAILY_SWEEP), level >= std::max(opens[13], opens[sandbox::FEATURE_SWEEP]))
            << "level " << level;
    }
    // A recruitment, a gold trade and a sweep finish their tasks, and the dot counts them.
    player().gold = 100;
    request(rookie, wire::HUANLING, 3, FieldWriter().i32(0));
    request(rookie, wire::VALUEADD, wire::CMD_GET_MONEY, {});
    sandbox::StageState& first = player().normal[0].stages[0];
    first.stars = 3;
    first.open = true;
    player().items.push_back({10020014, 1});  // a sweep ticket
    request(rookie, wire::PLAYER, 35, FieldWriter().i32(first.id).i32(1));
    EXPECT_EQ(lastOf(wire::ACHIEVE, C_UPDATE_EVERY_DAY_TASK_NUM).i32(), 3);
    for (const Row& r : daily(rookie)) {
        if (r.id == sandbox::DAILY_RECRUIT || r.id == sandbox::DAILY_GOLD_TRADE || r.id == sandbox::DAILY_SWEEP) {
            EXPECT_TRUE(r.finished) << r.id;
        }
    }
}

// The claim's answer marks the task claimed on the board, so only a finished task not claimed yet gets it.
TEST_F(TaskBooks, ASevenDayClaimPaysOnlyAFinishedTaskAndOnlyOnce) {
    const int32_t coins = server.account("veteran").player.money;
    const auto claim = [&](int32_t id) {
        out.clear();
        request(session, wire::ACHIEVE, C_GET_TIMELIMIT_TASK_AWARD, FieldWriter().i32(id));
        return std::ranges::count(commands(), std::make_pair(wire::ACHIEVE, C_GET_TIMELIMIT_TASK_AWARD)) == 1;
    };
    EXPECT_FALSE(claim(202)) << "3 of 5 clears";
    EXPECT_EQ(commands().front(), std::make_pair(wire::TOP, wire::CMD_UISYSTEM)) << "the refusal's dialog";
    EXPECT_FALSE(claim(999)) << "no such task";
    EXPECT_EQ(server.account("veteran").player.money, coins);
    EXPECT_TRUE(claim(201));
    EXPECT_EQ(server.account("veteran").player.money, coins + 8000);
    // The reward toasts hear what it gave: the claim's own answer carries no list.
    ASSERT_EQ(std::ranges::count(commands(), std::make_pair(wire::PACK, wire::CMD_MUCH_AWARD_NAME_NUM)), 1);
    for (const auto& frame : out) {
        if (frame.module != wire::PACK || frame.command != wire::CMD_MUCH_AWARD_NAME_NUM) continue;
        FieldReader names(frame.fields);
        EXPECT_EQ(names.i32(), 1);
        EXPECT_EQ(names.text(), "金币");
        EXPECT_EQ(names.i32(), 8000);
    }
    EXPECT_FALSE(claim(201)) << "claimed already";
    EXPECT_EQ(server.account("veteran").player.money, coins + 8000);
}

// An achievement's claim pays its row once, and the reward toasts hear what it gave.
TEST_F(TaskBooks, AnAchievementsClaimPaysOnceAndNamesWhatItGave) {
    constexpr int C_GET_TASK_AWARD = 2;
    const int32_t coins = server.account("veteran").player.money;
    const auto claim = [&](int32_t id) {
        out.clear();
        request(session, wire::ACHIEVE, C_GET_TASK_AWARD, FieldWriter().i32(id).i32(0));
    };
    claim(302);
    EXPECT_EQ(server.account("veteran").player.money, coins) << "4 of 10 wins";
    EXPECT_EQ(std::ranges::count(commands(), std::make_pair(wire::PACK, wire::CMD_MUCH_AWARD_NAME_NUM)), 0);
    claim(301);
    EXPECT_EQ(server.account("veteran").player.money, coins + 10000);
    FieldReader names = lastOf(wire::PACK, wire::CMD_MUCH_AWARD_NAME_NUM);
    EXPECT_EQ(names.i32(), 1);
    EXPECT_EQ(names.text(), "金币");
    EXPECT_EQ(names.i32(), 10000);
    claim(301);
    EXPECT_EQ(server.account("veteran").player.money, coins + 10000) << "claimed already";
    EXPECT_EQ(std::ranges::count(commands(), std::make_pair(wire::PACK, wire::CMD_MUCH_AWARD_NAME_NUM)), 0);
}

}  // namespace
