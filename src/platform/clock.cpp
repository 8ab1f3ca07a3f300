/*
 * Supplies wall and monotonic time, converts between UTC milliseconds and local calendar fields,
 * and produces seeded random numbers. The clock mode, the fixed offset and the shared generator
 * live in function-local statics, so a change to one of them affects later callers throughout the
 * program. Going to local time adds the offset and then splits days from time of day;
 * wallMsOfLocal goes the other way and has to find the offset by trial.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <random>

namespace platform {

namespace {
// The two manual values count only while manual is true.
struct ClockState {
    bool manual = false;
    int64_t manualWall = 0;
    int64_t manualMono = 0;
};
ClockState& state() {
    static ClockState s;
    return s;
}
int64_t systemMono() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
int64_t systemWall() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
// Empty means that the system's time zone decides.
std::optional<int>& fixedOffset() {
    static std::optional<int> offset;
    return offset;
}

// Rounds down where C++ division rounds towards zero, so moments before 1970 land in the right
// second or day: floorDiv(-1, 1000) is -1, not 0.
int64_t floorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    const int64_t era = floorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    // Day of the year counted from 1 March, which is 0; 1 January is 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years hold 146097 days. For 1970-01-01, era is 4 and doe 135080, so 584388 + 135080 -
    // 719468 gives 0.
    return era * 146097 + doe - 719468;
}
void civilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = floorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. For day 0, doe is 135080 and (135080 - 92 +
    // 3 - 0) / 365 gives 369; doy is then 306 and mp 10, which lead back to 1 January 1970.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(yoe + era * 400 + (month <= 2));
}
}  // namespace

namespace clock {
int64_t monotonicMs() {
    return state().manual ? state().manualMono : systemMono();
}
int64_t wallMs() {
    return state().manual ? state().manualWall : systemWall();
}
int64_t wallSeconds() {
    return floorDiv(wallMs(), 1000);
}
void setManual(int64_t wall) {
    ClockState& s = state();
    // Monotonic time carries on from the system's value when manual mode begins. A second call
    // moves only the wall clock.
    if (!s.manual) s.manualMono = systemMono();
    s.manual = true;
    s.manualWall = wall;
}
void advance(int64_t ms) {
    // Does nothing on the system clock, and refuses to move time backwards.
    if (ms <= 0 || !state().manual) return;
    state().manualWall += ms;
    state().manualMono += ms;
}
void useSystem() {
    state().manual = false;
}
bool isManual() {
    return state().manual;
}
}  // namespace clock

// A fixed offset wins over the system. If the system cannot convert the moment, the result is 0,
// which is UTC.
int localOffsetSeconds(int64_t wallMs) {
    if (fixedOffset()) return *fixedOffset();
    std::time_t t = floorDiv(wallMs, 1000);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return 0;
    return int(tm.tm_gmtoff);
}

void setLocalOffsetSeconds(std::optional<int> secondsEast) {
    fixedOffset() = secondsEast;
}

LocalTime localTime(int64_t wallMs) {
    const int64_t local = wallMs + int64_t(localOffsetSeconds(wallMs)) * 1000;
    const int64_t days = floorDiv(local, 86400000);
    // Never negative, thanks to floorDiv: -1 ms at offset 0 is day -1 with 86399999 ms, or
    // 23:59:59.999 on 31 December 1969.
    const int64_t inDay = local - days * 86400000;
    LocalTime t;
    civilFromDays(days, t.year, t.month, t.day);
    t.hour = int(inDay / 3600000);
    t.minute = int(inDay / 60000 % 60);
    t.second = int(inDay / 1000 % 60);
    t.millisecond = int(inDay % 1000);
    t.weekday = int(days + 4 - floorDiv(days + 4, 7) * 7);  // 1970-01-01 was a Thursday
    return t;
}

int64_t wallMsOfLocal(int year, int month, int day, int hour, int minute, int second) {
    // Month overflow first, so that month 13 is January of the next year.
    int64_t y = year + floorDiv(month - 1, 12);
    // Brings the month into 1..12: month 0 becomes 12, while y above drops by one.
    int64_t m = month - 1 - floorDiv(month - 1, 12) * 12 + 1;
    const int64_t local =
        ((daysFromCivil(y, m, 1) + day - 1) * 86400 + int64_t(hour) * 3600 + int64_t(minute) * 60 + second) * 1000;
    // The offset belongs to the moment itself; one correction step settles it except inside a DST jump.
    int64_t guess = local - int64_t(localOffsetSeconds(local)) * 1000;
    // In a zone going from UTC-5 to UTC-4 at 07:00 UTC, local 03:30 that day is first tried with
    // -5, giving 08:30 UTC. The offset there is -4, so the result is 07:30 UTC.
    return local - int64_t(localOffsetSeconds(guess)) * 1000;
}

// xoshiro256**, seeded through splitmix64.
void Random::seed_(uint64_t seed) {
    // The four words come out different from each other, so even seed 0 avoids the all-zero state,
    // in which xoshiro would stay for ever.
    for (uint64_t& word : s_) {
        seed += 0x9E3779B97F4A7C15ull;
        uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        word = z ^ (z >> 31);
    }
}

uint64_t Random::nextU64() {
    auto rotl = [](uint64_t x, int k) { return (x << k) | (x >> (64 - k)); };
    const uint64_t result = rotl(s_[1] * 5, 7) * 9;
    // Saved before s_[1] changes. The order of the steps below is part of the algorithm; another
    // order gives other numbers for the same seed.
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

double Random::unit() {
    // Keeps the top 53 bits, as many as a double holds exactly, so rounding cannot produce 1.0.
    return double(nextU64() >> 11) * 0x1.0p-53;
}

int64_t Random::between(int64_t lo, int64_t hi) {
    if (hi <= lo) return lo;
    // Unsigned arithmetic, since hi - lo may not fit in int64_t. The full range wraps to 0 and is
    // handled before it could be a divisor.
    const uint64_t span = uint64_t(hi) - uint64_t(lo) + 1;
    if (span == 0) return int64_t(nextU64());  // the whole 64-bit range
    // Rejection keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // For 1..6, span is 6 and limit is 2^64 - 4, so the top 4 values are drawn again; they would
    // favour the low results.
    uint64_t x;
    do x = nextU64();
    while (x >= limit);
    return int64_t(uint64_t(lo) + x % span);
}

namespace {
bool& seeded() {
    static bool s = false;
    return s;
}
}  // namespace

Random& randomSource() {
    static Random r;
    if (!seeded()) {
        std::random_device device;
        r.seed((uint64_t(device()) << 32) ^ device());
        seeded() = true;
    }
    return r;
}

void seedRandom(uint64_t seed) {
    // Set first, so that randomSource does not seed from the system as well.
    seeded() = true;
    randomSource().seed(seed);
}

}  // namespace platform
