/*
 * Turns doubles and text into numbers without throwing: junk becomes 0, and whole numbers too
 * large for 64 bits become the nearest limit. Both parsers trim blanks and drop a leading plus
 * before std::from_chars, which has to use up the whole remaining text, so "12a" gives 0.
 */
#include "platform/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

int32_t toInt32(double value) {
    if (!std::isfinite(value)) return 0;
    double t = std::trunc(value);
    double m = std::fmod(t, 4294967296.0);
    // fmod keeps the sign of its input, so negatives are lifted into the unsigned range before the
    // cast: -1.5 truncates to -1, becomes 4294967295 and comes back as -1.
    if (m < 0) m += 4294967296.0;
    auto bits = static_cast<uint32_t>(m);
    return static_cast<int32_t>(bits);
}

namespace {
std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}
}  // namespace

int64_t parseInt64(std::string_view text) {
    text = trimBlanks(text);
    // std::from_chars accepts a minus but no plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        return !text.empty() && text.front() == '-' ? std::numeric_limits<int64_t>::min()
                                                    : std::numeric_limits<int64_t>::max();
    }
    if (ec != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

double parseDouble(std::string_view text) {
    text = trimBlanks(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return 0;
    return value;
}
