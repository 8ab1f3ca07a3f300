// The sandbox's day: what an account spent today stays spent until a request of a later local day, which starts every
// per-day counter afresh, also in the middle of a session.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/clock.h"
#include "sandbox/day_turn.h"
#include "sandbox/modules.h"
#include "sandbox/task_state.h"
#include "support/sandbox_replies.h"

namespace {

using sandbox::FieldReader;
using sandbox::FieldWriter;
namespace wire = sandbox::wire;

// 2026-08-01 10:00 at UTC+8, and the same day's last second.
constexpr int64_t MORNING = 1785549600;
constexpr int64_t LAST_SECOND = MORNING + 14 * 3600 - 1;
constexpr int64_t NEXT_MORNING = MORNING + 86400;

class DayTurn : public SandboxFrames {
  protected:
    void SetUp() override {
        platform::setLocalOffsetSeconds(8 * 3600);
        server.setClock(MORNING);
        look();  // the account's counters now belong to this morning's day
    }
    void TearDown() override { platform::setLocalOffsetSeconds(std::nullopt); }
    // A request that spends nothing: the sign-in board.
    void look() { request(session, wire::ACTION, wire::CMD_ACTION_VIEW_REGIST_AWARD, {}); }
    sandbox::PlayerState& player() { return server.account("veteran").player; }
    // The fields of the last frame of that module and command.
    FieldReader lastOf(int module, int command) {
        for (auto it = out.rbegin(); it != out.rend(); ++it) {
            if (it->module == module && it->command == command) return FieldReader(it->fields);
        }
        ADD_FAILURE() << "no reply " << module << "/" << command;
        static const std::vector<uint8_t> none;
        return FieldReader(none);
    }
    // The veteran's USER_CONNECT on a session of its own.
    void logIn(sandbox::Session& later) {
        later.account.clear();
        FieldWriter f;
        f.text("veteran").text("1").text("").text("0").text("").i32(1).i32(0).text("").i32(640).i32(960);
        f.text("").text("").text("").text("").i32(0);
        for (int i = 0; i < 5; ++i) f.text("");
        f.text("0").text("0").text("");
        request(later, wire::LOGIN, wire::USER_CONNECT, f);
    }
    bool signedOnBoard() {
        FieldReader in = lastOf(wire::ACTION, wire::CMD_ACTION_VIEW_REGIST_AWARD);
        in.i32();
        return in.flag();
    }
};

TEST(LocalDate, IsTheDateOfTheLocalClock) {
    platform::setLocalOffsetSeconds(8 * 3600);
    EXPECT_EQ(sandbox::localDate(MORNING), 20260801);
    EXPECT_EQ(sandbox::localDate(LAST_SECOND), 20260801);
    EXPECT_EQ(sandbox::localDate(LAST_SECOND + 1), 20260802) << "local midnight, 16:00 UTC";
    platform::setLocalOffsetSeconds(-5 * 3600);
    EXPECT_EQ(sandbox::localDate(MORNING), 20260731) << "the same moment west of UTC";
    platform::setLocalOffsetSeconds(std::nullopt);
}

TEST_F(DayTurn, EveryPerDayCounterStaysSpentAllDayAndStartsAfreshOnTheNext) {
    sandbox::Sandbox& s = server;
    const std::string me = "veteran";
    struct Counter {
        const char* what;
        std::function<void()> spend;
        std::function<bool()> fresh;
    };
    const Counter counters[] = {
        {"sign-in", [&] { sandbox::eventsState(me).signedToday = true; },
         [&] { return !sandbox::eventsState(me).signedToday; }},
        {"activity attempts", [&] { sandbox::eventsState(me).activities[0].left = 0; },
         [&] {
             const sandbox::ActivityState& a = sandbox::eventsState(me).activities[0];
             return a.left == a.perDay && a.perDay > 0;
         }},
        {"sweeps", [&] { player().sweepsToday = 7; }, [&] { return player().sweepsToday == 0; }},
        {"purchases", [&] { player().purchasesToday = 3; }, [&] { return player().purchasesToday == 0; }},
        {"hard-stage resets", [&] { player().resetsToday[1101] = 1; }, [&] { return player().resetsToday.empty(); }},
        {"hard-stage attempts", [&] { player().hard[0].stages[0].used = 3; },
         [&] { return player().hard[0].stages[0].used == 0; }},
        {"normal-stage attempts", [&] { player().normal[0].stages[0].used = 5; },
         [&] { return player().normal[0].stages[0].used == 0; }},
        {"shop purchases", [&] { s.shop.boughtToday[me][1] = 2; }, [&] { return s.shop.boughtToday[me][1] == 0; }},
        {"gold trades", [&] { s.shop.tradesToday[me] = 2; }, [&] { return s.shop.tradesToday[me] == 0; }},
        {"energy packs", [&] { s.home.energyPacksBought[me] = 4; }, [&] { return s.home.energyPacksBought[me] == 0; }},
        {"daily recharge",
         [&] {
             sandbox::promotionsState(me).rechargedToday = true;
             sandbox::promotionsState(me).dayClaimed = true;
             sandbox::promotionsState(me).cardClaimed = true;
         },
         [&] {
             const sandbox::PromotionsState& p = sandbox::promotionsState(me);
             return !p.rechargedToday && !p.dayClaimed && !p.cardClaimed;
         }},
        {"arena challenges",
         [&] {
             s.arena.players[me].attemptsLeft = 0;
             s.arena.players[me].resets = 1;
             s.arena.players[me].bought[1] = 2;
         },
         [&] {
             const sandbox::ArenaPlayer& a = s.arena.players[me];
             return a.attemptsLeft == s.arena.maxAttempts && a.resets == 0 && a.bought.empty();
         }},
        {"camp war points and goods",
         [&] {
             s.war.members[me].points = 0;
             s.war.members[me].bought = 3;
         },
         [&] {
             const sandbox::WarMember& m = s.war.members[me];
             return m.points == m.maxPoints && m.bought == 0;
         }},
        {"world boss challenges", [&] { sandbox::worldBossState().used[me] = 3; },
         [&] { return sandbox::worldBossState().used[me] == 0; }},
        {"tower resets", [&] { sandbox::towerState(me).resetsLeft = 0; },
         [&] { return sandbox::towerState(me).resetsLeft == sandbox::towerState(me).resetMax; }},
        {"friend gifts",
         [&] {
             sandbox::FriendsState& f = sandbox::friendsState(me);
             f.giveCur = f.giveMax;
             f.acceptCur = f.acceptMax;
             f.helperCollected = 1;
             f.friends.at(0).send = 1;
         },
         [&] {
             const sandbox::FriendsState& f = sandbox::friendsState(me);
             return f.giveCur == 0 && f.acceptCur == 0 && f.helperCollected == 0 && f.friends.at(0).send == 0;
         }},
        {"daily tasks", [&] { sandbox::taskState(s, me).daily.at(0).claimed = true; },
         [&] { return !sandbox::taskState(s, me).daily.at(0).claimed; }},
        {"free summons and the serum exchange",
         [&] {
             sandbox::recruitState(me).freeLeft = 0;
             sandbox::recruitState(me).bought.insert(1);
         },
         [&] { return sandbox::recruitState(me).freeLeft == 2 && sandbox::recruitState(me).bought.empty(); }},
        {"free world lines", [&] { sandbox::setChatCounts(s, me, 0, 5); },
         [&] {
             request(session, wire::CHAT, 1, {});
             FieldReader in = lastOf(wire::CHAT, 1);
             in.i32();
             return in.i32() == 3;
         }},
    };
    for (const Counter& c : counters) c.spend();

    server.setClock(LAST_SECOND);
    look();
    for (const Counter& c : counters) EXPECT_FALSE(c.fresh()) << c.what << " came back within the day";

    server.setClock(LAST_SECOND + 1);
    look();
    for (const Counter& c : counters) EXPECT_TRUE(c.fresh()) << c.what << " stayed spent on the next day";
    EXPECT_EQ(server.account("veteran").day, 20260802);

    // A clock set back to the day before changes nothing, and neither does the day's own next request.
    for (const Counter& c : counters) c.spend();
    server.setClock(MORNING);
    look();
    server.setClock(NEXT_MORNING);
    look();
    for (const Counter& c : counters) EXPECT_FALSE(c.fresh()) << c.what << " came back twice in one day";
}

// A new day's tasks start undone, but for the login, and the day's wins on normal stages count toward theirs: the
// third finishes it, and the task button's dot is told.
TEST_F(DayTurn, ANewDaysTasksStartUndoneAndTheDaysWinsCountTowardThem) {
    sandbox::taskState(server, "veteran");  // the sample's day, its stages cleared
    server.setClock(NEXT_MORNING);
    look();
    for (const sandbox::DailyTaskState& t : sandbox::taskState(server, "veteran").daily) {
        EXPECT_EQ(t.finished, t.need == 0) << t.name << ": only the login is done as the day starts";
        if (t.need > 0) {
            EXPECT_EQ(t.mark, "0/" + std::to_string(t.need)) << t.name;
        }
    }
    const auto clears = [&]() -> const sandbox::DailyTaskState& {
        for (const sandbox::DailyTaskState& t : sandbox::taskState(server, "veteran").daily) {
            if (t.id == sandbox::DAILY_NORMAL_CLEARS) return t;
        }
        throw std::runtime_error("no stage-clear task");
    };
    for (int win = 1; win <= 3; ++win) {
        player().normal[0].stages[0].used = 0;
        player().life = 100;
        out.clear();
        const int32_t stage = player().normal[0].stages[0].id;
        request(session, wire::PLAYER, wire::MAP_NPC_ENTER_FIGHT, FieldWriter().i32(stage));
        request(session, wire::PLAYER, wire::MAP_NPC_FIGHT_AWARD,
                FieldWriter().i32(stage).i8(3).i8(3).i32(0).i32(100).i32(30000));
        EXPECT_EQ(clears().mark, std::to_string(win) + "/3");
        EXPECT_EQ(clears().finished, win == 3) << "after win " << win;
        EXPECT_EQ(std::ranges::count(commands(), std::make_pair(wire::ACHIEVE, 14)), win == 3 ? 1 : 0)
            << "the dot is told when the task finishes, after win " << win;
    }
    EXPECT_EQ(lastOf(wire::ACHIEVE, 14).i32(), 2) << "the login and the clears to claim";

    out.clear();
    request(session, wire::PVP, wire::PVP_FIGHT, FieldWriter().i32(server.arena.bots.at(0).rank));
    EXPECT_EQ(lastOf(wire::ACHIEVE, 14).i32(), 3) << "an arena challenge finishes its task";
}

// The month and year cards count their days left down by the calendar: one a day, and the days away too.
TEST_F(DayTurn, TheCardsCountTheirDaysDownByTheCalendar) {
    EXPECT_EQ(sandbox::daysBetween(20260731, 20260801), 1) << "across a month's end";
    EXPECT_EQ(sandbox::daysBetween(20261231, 20270302), 61) << "across a year's end";
    server.shop.monthCard["veteran"] = 5;
    server.shop.yearCard["veteran"] = 365;
    server.shop.lifeCard["veteran"] = 1;
    server.setClock(LAST_SECOND);
    look();
    EXPECT_EQ(server.shop.monthCard["veteran"], 5) << "within the day";
    server.setClock(NEXT_MORNING);
    look();
    EXPECT_EQ(server.shop.monthCard["veteran"], 4);
    EXPECT_EQ(server.shop.yearCard["veteran"], 364);
    server.setClock(NEXT_MORNING + 3 * 86400);
    look();
    EXPECT_EQ(server.shop.monthCard["veteran"], 1) << "three days away";
    EXPECT_EQ(server.shop.yearCard["veteran"], 361);
    server.setClock(NEXT_MORNING + 10 * 86400);
    look();
    EXPECT_EQ(server.shop.monthCard["veteran"], 0) << "ran out, and no lower";
    EXPECT_EQ(server.shop.lifeCard["veteran"], 1) << "a lifetime card does not run out";
}

// An account with no day, as books written before the day was kept read: its first request takes today's as it
// stands, for nothing tells what day its counters were spent on.
TEST_F(DayTurn, AnAccountWithoutADayTakesTodaysAsItStands) {
    server.account("veteran").day = 0;
    player().sweepsToday = 6;
    server.setClock(NEXT_MORNING);
    look();
    EXPECT_EQ(player().sweepsToday, 6);
    EXPECT_EQ(server.account("veteran").day, 20260802);
    server.setClock(NEXT_MORNING + 86400);
    look();
    EXPECT_EQ(player().sweepsToday, 0);
}

// One session across midnight: signed in and refused a second sign-in before it, signed in again after it, with the
// next day's reward.
TEST_F(DayTurn, ADayTurnsInTheMiddleOfASession) {
    sandbox::taskState(server, "veteran");  // the sample's day, its stages cleared
    ASSERT_FALSE(signedOnBoard()) << "the veteran has not signed in today";
    const int32_t first = sandbox::eventsState("veteran").days.front().code;
    request(session, wire::ACTION, wire::CMD_ACTION_CHOOSE_REGIST_AWARD, FieldWriter().i32(first));
    look();
    EXPECT_TRUE(signedOnBoard());

    const int32_t diamondsBefore = player().gold;
    server.setClock(LAST_SECOND);
    out.clear();
    request(session, wire::ACTION, wire::CMD_ACTION_CHOOSE_REGIST_AWARD, FieldWriter().i32(first));
    EXPECT_EQ(player().gold, diamondsBefore) << "refused: signed in already";
    // (The evening's arena reward mail, whose time the clock passed, is told too.)
    EXPECT_EQ(std::ranges::count(commands(), std::make_pair(wire::TOP, wire::CMD_UISYSTEM)), 1)
        << "the refusal's dialog";

    server.setClock(LAST_SECOND + 60);
    out.clear();
    look();
    ASSERT_FALSE(commands().empty());
    EXPECT_EQ(commands().front(), std::make_pair(wire::ACTION, wire::CMD_ACTION_UPDATE_ACTION_NUM))
        << "the turn is told first: the sign-in's dot";
    EXPECT_EQ(lastOf(wire::ACTION, wire::CMD_ACTION_UPDATE_ACTION_NUM).i32(), 1);
    EXPECT_EQ(lastOf(wire::ACHIEVE, 14).i32(), 1) << "the task button's dot: the new day's login waits";
    EXPECT_FALSE(signedOnBoard()) << "the new day's board";
    out.clear();
    look();
    EXPECT_EQ(std::ranges::count(commands(), std::make_pair(wire::ACTION, wire::CMD_ACTION_UPDATE_ACTION_NUM)), 0)
        << "told once";
    const int32_t next = sandbox::eventsState("veteran").days.front().code;
    EXPECT_NE(next, first) << "the next day's reward comes first";
    out.clear();
    request(session, wire::ACTION, wire::CMD_ACTION_CHOOSE_REGIST_AWARD, FieldWriter().i32(next));
    EXPECT_EQ(lastOf(wire::ACTION, wire::CMD_ACTION_CHOOSE_REGIST_AWARD).i32(), next) << "taken";
    EXPECT_TRUE(sandbox::eventsState("veteran").signedToday);
}

// A connect on a later day turns the day before its post-login state is written, so that the home screen shows that
// day's counters.
TEST_F(DayTurn, AConnectOnALaterDayTurnsItBeforeThePostLoginState) {
    sandbox::eventsState("veteran").signedToday = true;
    player().sweepsToday = 4;
    server.setClock(NEXT_MORNING);
    sandbox::Session later = connect();
    out.clear();
    logIn(later);
    ASSERT_FALSE(commands().empty());
    EXPECT_EQ(commands().front(), std::make_pair(wire::PLAYER, wire::GO_HOME));
    const std::vector<std::pair<int, int>> all = commands();
    ASSERT_GE(all.size(), 3U);
    const std::vector<std::pair<int, int>> told(all.end() - 2, all.end());
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{wire::ACTION, wire::CMD_ACTION_UPDATE_ACTION_NUM},
                                                      {wire::ACHIEVE, 14}}))
        << "a reconnecting client keeps its dots: the turn is told after the post-login state";
    EXPECT_FALSE(sandbox::eventsState("veteran").signedToday);
    EXPECT_EQ(player().sweepsToday, 0);
    EXPECT_EQ(server.account("veteran").day, 20260802);
}

// A client that reconnects reads nothing of the post-login state: the top-bar refresh after it brings the energy
// that the night gave back, or the bar would count down a point the books already hold.
TEST_F(DayTurn, AReconnectOnALaterDayHearsTheEnergyTheNightGaveBack) {
    player().life = 59;
    request(session, wire::PLAYER, wire::ENERGY_RELIVE, {});  // the next point's clock starts this morning
    server.setClock(NEXT_MORNING);
    sandbox::Session later = connect();
    out.clear();
    logIn(later);
    const std::vector<std::pair<int, int>> all = commands();
    const auto goHome = std::ranges::find(all, std::make_pair(wire::PLAYER, wire::GO_HOME));
    const auto top = std::ranges::find(all, std::make_pair(wire::ACHIEVE, wire::C_UPDATE_TOP));
    ASSERT_NE(top, all.end()) << "the top bar is told";
    EXPECT_LT(goHome, top) << "after the post-login state";
    FieldReader in = lastOf(wire::ACHIEVE, wire::C_UPDATE_TOP);
    in.text();
    in.i16();
    in.i32();
    in.text();
    in.i16();
    in.i8();
    for (int i = 0; i < 6; ++i) in.i32();
    in.text();
    in.text();
    EXPECT_EQ(in.i32(), 60) << "full again";
    EXPECT_EQ(in.i32(), 60);
    EXPECT_EQ(in.i32(), 0) << "no countdown";
}

}  // namespace
