#pragma once
// The one source of time and chance. Nothing else in the program asks the system; tests set these.
#include <cstdint>
#include <optional>

namespace platform {

namespace clock {
// Milliseconds that only go forward, for the frame loop and timers.
int64_t monotonicMs();
// Milliseconds and whole seconds since 1970 (UTC).
int64_t wallMs();
int64_t wallSeconds();

// Tests: the clock stands still at wallMs until advance() moves it; the monotonic clock moves with it.
void setManual(int64_t wallMs);
void advance(int64_t ms);
void useSystem();
bool isManual();
}  // namespace clock

struct LocalTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int weekday = 4;  // 0 Sunday .. 6 Saturday
};

// Offset of local time from UTC in seconds at that moment: the system's, unless tests fixed one.
int localOffsetSeconds(int64_t wallMs);
void setLocalOffsetSeconds(std::optional<int> secondsEastOfUtc);

LocalTime localTime(int64_t wallMs);
inline LocalTime localNow() {
    return localTime(clock::wallMs());
}
// The moment at which local time reads these fields (they may overflow: hour 25 is the next day, 1 am).
int64_t wallMsOfLocal(int year, int month, int day, int hour, int minute, int second);

// A uniform random source with a fixed algorithm, so that a seed gives the same run on every machine.
class Random {
  public:
    explicit Random(uint64_t seed = 0) { seed_(seed); }
    void seed(uint64_t seed) { seed_(seed); }
    uint64_t nextU64();
    double unit();                            // [0, 1)
    int64_t between(int64_t lo, int64_t hi);  // lo..hi, both included; lo when hi < lo

  private:
    void seed_(uint64_t seed);
    uint64_t s_[4] = {};
};

// The program's random source; seeded from the system once unless a test seeded it first. (Not random(): POSIX has
// one.)
Random& randomSource();
void seedRandom(uint64_t seed);

}  // namespace platform
