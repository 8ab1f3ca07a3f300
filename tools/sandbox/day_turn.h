#pragma once
// The game server's day: each account's per-day counters belong to a local date, and the first request of a later
// day starts them afresh (sign-in, tasks, attempts, sweeps, purchases, resets, gifts) and counts the cards down.
#include <cstdint>
#include <string>

namespace sandbox {

class Sandbox;
class Session;

// The local date of a moment of the sandbox's clock, as YYYYMMDD.
int32_t localDate(int64_t epochSeconds);
// Its local hour and minute as the server writes a time of day, "hh:mm".
std::string localHourMinute(int64_t epochSeconds);
// Its local month, day, hour and minute as the server writes a date, "MM-dd hh:mm".
std::string localMonthDayTime(int64_t epochSeconds);
// The clock's second of the latest time of day (local hhmm) at or before the given one.
int64_t latestTimeOfDay(int64_t epochSeconds, int32_t hhmm);
// Called before each request of an account (and at its connect): on a later day than its counters', they turn.
// An account with no day yet (new, or from books written before the day was kept) takes today's as it stands.
// Says whether the day turned.
bool keepDay(Sandbox& sandbox, const std::string& account);
// What the server tells a player online when the day turns: the sign-in is open again, and the day's tasks (their
// dots).
void pushDayTurn(Sandbox& sandbox, Session& session);
// The calendar days from one local date to a later one.
int32_t daysBetween(int32_t from, int32_t to);
// Every per-day counter of the account back to its day's figure, `days` days after the last.
void turnDay(Sandbox& sandbox, const std::string& account, int32_t days = 1);

}  // namespace sandbox
