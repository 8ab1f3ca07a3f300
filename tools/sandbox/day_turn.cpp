/*
 * Turns an account's daily counters when the local calendar date has moved on, and holds the date
 * and time helpers for it. keepDay() compares the account's stored day with today and calls
 * turnDay(), which resets each feature's share; pushDayTurn() then tells the client, reading state
 * that the turn has already changed. Days are plain numbers such as 20240305, so a later date is
 * always the larger number.
 */
#include "sandbox/day_turn.h"

#include <algorithm>
#include <chrono>

#include "platform/clock.h"
#include "sandbox/modules.h"
#include "sandbox/task_state.h"

namespace sandbox {

int32_t localDate(int64_t epochSeconds) {
    // The clock helper takes milliseconds, hence the factor.
    const platform::LocalTime t = platform::localTime(epochSeconds * 1000);
    return t.year * 10000 + t.month * 100 + t.day;
}

std::string localHourMinute(int64_t epochSeconds) {
    const platform::LocalTime t = platform::localTime(epochSeconds * 1000);
    const auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    return two(t.hour) + ":" + two(t.minute);
}

std::string localMonthDayTime(int64_t epochSeconds) {
    const platform::LocalTime t = platform::localTime(epochSeconds * 1000);
    const auto two = [](int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
    return two(t.month) + "-" + two(t.day) + " " + localHourMinute(epochSeconds);
}

// Gives the last moment, at or before the given one, when the local clock showed hhmm, where 2230
// means 22:30.
int64_t latestTimeOfDay(int64_t epochSeconds, int32_t hhmm) {
    constexpr int64_t DAY = 24 * 60 * 60;
    const platform::LocalTime t = platform::localTime(epochSeconds * 1000);
    const int64_t sinceMidnight = t.hour * 3600 + t.minute * 60 + t.second;
    const int64_t at = (hhmm / 100) * 3600 + (hhmm % 100) * 60;
    // The remainder is made positive for a time still to come today: at 01:00 with 2200, 3600 -
    // 79200 is -75600, which becomes 10800, so the answer lies three hours back, yesterday at
    // 22:00.
    return epochSeconds - (((sinceMidnight - at) % DAY + DAY) % DAY);
}

// Goes through calendar days, since the numbers cannot be subtracted: 20240228 to 20240301 is 2
// days, not 73.
int32_t daysBetween(int32_t from, int32_t to) {
    const auto days = [](int32_t date) {
        return std::chrono::sys_days(std::chrono::year_month_day(
            std::chrono::year(date / 10000), std::chrono::month(date / 100 % 100), std::chrono::day(date % 100)));
    };
    return static_cast<int32_t>((days(to) - days(from)).count());
}

bool keepDay(Sandbox& sandbox, const std::string& account) {
    if (account.empty() || !sandbox.hasAccount(account)) return false;
    Account& a = sandbox.account(account);
    const int32_t today = localDate(sandbox.now());
    // A clock set back leaves the counters where they are.
    const bool turns = a.day != 0 && a.day < today;
    // Runs before the new date is stored, because the days passed are counted from the old one.
    if (turns) turnDay(sandbox, account, daysBetween(a.day, today));
    if (a.day < today) a.day = today;
    return turns;
}

void pushDayTurn(Sandbox& sandbox, Session& session) {
    const EventsState& e = eventsState(session.account);
    // 1 while a sign-in waits, 0 once today is signed or when there are no days to sign.
    session.send(wire::ACTION, wire::CMD_ACTION_UPDATE_ACTION_NUM,
                 FieldWriter().i32(e.signedToday || e.days.empty() ? 0 : 1));
    // The new day's login task waits to be claimed.
    pushDailyTaskCount(sandbox, session);
}

namespace {
void turnPlayer(PlayerState& p) {
    p.purchasesToday = 0;
    p.sweepsToday = 0;
    p.resetsToday.clear();
    for (std::vector<ChapterState>* list : {&p.normal, &p.hard}) {
        for (ChapterState& c : *list) {
            // Only the day's used tries are cleared; the rest of the stage record stays.
            for (StageState& s : c.stages) s.used = 0;
        }
    }
}

void turnEvents(EventsState& e) {
    // A day signed is done: the next day's reward comes first. An unsigned day waits for its sign-in.
    if (e.signedToday && !e.days.empty()) std::rotate(e.days.begin(), e.days.begin() + 1, e.days.end());
    e.signedToday = false;
    for (ActivityState& a : e.activities) a.left = a.perDay;
}
}  // namespace

// However many days have passed, the counters are reset once; only the cards make use of the
// number.
void turnDay(Sandbox& sandbox, const std::string& account, int32_t days) {
    turnPlayer(sandbox.account(account).player);
    turnEvents(eventsState(account));

    PromotionsState& promotions = promotionsState(account);
    promotions.rechargedToday = false;
    promotions.dayClaimed = false;
    promotions.cardClaimed = false;

    // A card's days left are counted by the calendar, also the days the player stayed away.
    for (auto* cards : {&sandbox.shop.monthCard, &sandbox.shop.yearCard}) {
        // A card with 30 days left after 3 days away has 27, and one with 2 left after 5 stops at
        // 0. The lookup makes no entry for an account without a card.
        if (auto it = cards->find(account); it != cards->end()) it->second = std::max(it->second - days, 0);
    }
    sandbox.shop.boughtToday.erase(account);
    sandbox.shop.tradesToday.erase(account);
    sandbox.home.energyPacksBought.erase(account);

    // Looked up with find, here and for the features below, so that a turn makes no record for an
    // account that has none.
    if (auto it = sandbox.arena.players.find(account); it != sandbox.arena.players.end()) {
        it->second.attemptsLeft = sandbox.arena.maxAttempts;
        it->second.resets = 0;
        it->second.bought.clear();
    }
    if (auto it = sandbox.war.members.find(account); it != sandbox.war.members.end()) {
        it->second.points = it->second.maxPoints;
        it->second.bought = 0;
    }
    worldBossState().used.erase(account);
    if (auto it = towerStates().find(account); it != towerStates().end()) it->second.resetsLeft = it->second.resetMax;

    if (auto it = friendsStates().find(account); it != friendsStates().end()) {
        FriendsState& f = it->second;
        f.giveCur = 0;
        f.acceptCur = 0;
        f.helperCollected = 0;
        for (FriendLink& link : f.friends) link.send = 0;
    }
    // Only the daily tasks are replaced; the other task state of the account stays.
    if (auto it = taskStates(sandbox).find(account); it != taskStates(sandbox).end()) it->second.daily = newDayTasks();

    RecruitState& recruit = recruitState(account);
    // The free draws return to the default of a fresh record, and only they and the purchases are
    // reset here.
    recruit.freeLeft = RecruitState{}.freeLeft;
    recruit.bought.clear();
    newChatDay(account);
}

}  // namespace sandbox
