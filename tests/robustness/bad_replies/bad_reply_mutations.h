#pragma once
// Bad copies of good reply frames, drawn from a seeded source: cut short, bytes changed, extreme integers (huge and
// negative counts, unknown ids) laid over the fields, an unknown command. Layouts are not known here, so every
// offset of the fields is a candidate for every width.
#include <atomic>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace badreplies {

// While armed, an allocation of 256 MB or more at once is refused with bad_alloc and its size kept (the guard lives
// in bad_replies_test.cpp, for every test of this program).
extern std::atomic<bool> guardArmed;
extern std::atomic<size_t> hugeAsked;

// A whole incoming frame: i32 length, two spare bytes, u16 module (top bit set), u16 command, fields.
struct Reply {
    int module = 0;
    int command = 0;
    std::vector<uint8_t> frame;
};

constexpr size_t HEADER = 10;

inline std::vector<uint8_t> frameOf(int module, int command, const std::vector<uint8_t>& fields) {
    std::vector<uint8_t> out(HEADER);
    const auto length = static_cast<uint32_t>(HEADER + fields.size());
    for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(length >> (24 - 8 * i));
    out[6] = static_cast<uint8_t>(module >> 8);
    out[7] = static_cast<uint8_t>(module);
    out[8] = static_cast<uint8_t>(command >> 8);
    out[9] = static_cast<uint8_t>(command);
    out.insert(out.end(), fields.begin(), fields.end());
    return out;
}

inline Reply replyOf(const std::vector<uint8_t>& frame) {
    Reply r{.frame = frame};
    if (frame.size() >= HEADER) {
        r.module = frame[6] << 8 | frame[7];
        r.command = static_cast<int16_t>(frame[8] << 8 | frame[9]);
    }
    return r;
}

// Writes the frame's own size into its length word.
inline void fixLength(std::vector<uint8_t>& frame) {
    const auto length = static_cast<uint32_t>(frame.size());
    for (int i = 0; i < 4; ++i) frame[i] = static_cast<uint8_t>(length >> (24 - 8 * i));
}

enum class Kind { Cut, Changed, Extreme, UnknownCommand };

struct Mutation {
    Kind kind;
    std::vector<uint8_t> frame;
    std::string what;  // enough to find the case again
};

// Values laid over a field: the ends of each signed and unsigned width, and ids no table has.
struct Extreme {
    int width;
    uint32_t value;
};
inline constexpr Extreme EXTREMES[] = {
    {1, 0x7F},   {1, 0x80},       {1, 0xFF},       {2, 0x7FFF},     {2, 0x8000},     {2, 0xFFFF},
    {2, 0x7A69}, {4, 0x7FFFFFFF}, {4, 0x80000000}, {4, 0xFFFFFFFF}, {4, 0x0001E240}, {4, 0x00100000},
};

inline Mutation mutate(const Reply& good, Kind kind, std::mt19937& random) {
    const size_t fields = good.frame.size() - HEADER;
    std::vector<uint8_t> frame = good.frame;
    auto at = [&](size_t span) {  // a random offset in the fields with room for span bytes
        return HEADER + (fields > span ? std::uniform_int_distribution<size_t>(0, fields - span)(random) : 0);
    };
    std::string what;
    switch (kind) {
        case Kind::Cut: {
            const size_t keep = fields ? std::uniform_int_distribution<size_t>(0, fields - 1)(random) : 0;
            frame.resize(HEADER + keep);
            what = fmt::format("cut to {} of {} field bytes", keep, fields);
            break;
        }
        case Kind::Changed: {
            if (!fields) {
                frame.push_back(static_cast<uint8_t>(random()));
                what = "one byte added";
                break;
            }
            const int count = std::uniform_int_distribution<int>(1, 4)(random);
            for (int i = 0; i < count; ++i) {
                const size_t pos = at(1);
                frame[pos] = static_cast<uint8_t>(random());
                what += fmt::format("{}byte {} = {:#04x}", what.empty() ? "" : ", ", pos - HEADER, frame[pos]);
            }
            break;
        }
        case Kind::Extreme: {
            const Extreme e = EXTREMES[random() % std::size(EXTREMES)];
            if (fields < static_cast<size_t>(e.width)) frame.resize(HEADER + e.width);
            const size_t pos = at(e.width);
            for (int i = 0; i < e.width; ++i) frame[pos + i] = static_cast<uint8_t>(e.value >> (8 * (e.width - 1 - i)));
            what = fmt::format("{}-byte {:#x} at {}", e.width, e.value, pos - HEADER);
            break;
        }
        case Kind::UnknownCommand: {
            const uint16_t command = random() % 2 ? static_cast<uint16_t>(0x7F00 | (random() & 0xFF)) : 0xFFFF;
            frame[8] = static_cast<uint8_t>(command >> 8);
            frame[9] = static_cast<uint8_t>(command);
            what = fmt::format("command {:#x}", command);
            break;
        }
    }
    fixLength(frame);
    return {kind, std::move(frame), fmt::format("{}/{} {}", good.module & 0x7FFF, good.command, what)};
}

// count bad copies of one reply, the kinds taken in turn; cuts come most often, as they reach every field end.
inline std::vector<Mutation> mutationsOf(const Reply& good, std::mt19937& random, int count) {
    static constexpr Kind ORDER[] = {Kind::Cut,     Kind::Extreme, Kind::Cut,     Kind::Changed,
                                     Kind::Extreme, Kind::Cut,     Kind::Changed, Kind::UnknownCommand};
    std::vector<Mutation> out;
    for (int i = 0; i < count; ++i) out.push_back(mutate(good, ORDER[i % std::size(ORDER)], random));
    return out;
}

// Fields made of plausible pieces: small counts of each width, short texts, ids near the tables' ranges, booleans.
inline std::vector<uint8_t> plausibleFields(std::mt19937& random) {
    std::vector<uint8_t> out;
    const int pieces = std::uniform_int_distribution<int>(1, 24)(random);
    for (int i = 0; i < pieces; ++i) {
        const uint32_t small = random() % 4;
        switch (random() % 6) {
            case 0:
                out.push_back(static_cast<uint8_t>(small));
                break;
            case 1:
                out.insert(out.end(), {0, static_cast<uint8_t>(small)});
                break;
            case 2:
                out.insert(out.end(), {0, 0, 0, static_cast<uint8_t>(small)});
                break;
            case 3:
                out.insert(out.end(), {0, 2, 'i', 'd'});
                break;
            case 4: {
                const uint32_t id = 1000 + random() % 3000;
                out.insert(out.end(), {0, 0, static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id)});
                break;
            }
            default:
                out.push_back(static_cast<uint8_t>(random() % 2));
                break;
        }
    }
    return out;
}

// Field bytes with no good reply behind them, for commands no session brought; extra adds plausible ones.
inline std::vector<std::vector<uint8_t>> syntheticFields(std::mt19937& random, int extra = 0) {
    std::vector<uint8_t> noise(48);
    for (uint8_t& b : noise) b = static_cast<uint8_t>(random());
    std::vector<std::vector<uint8_t>> out = {
        {}, std::vector<uint8_t>(48, 0), std::vector<uint8_t>(48, 0xFF), {0, 0, 0, 1, 0, 0, 0, 1}, noise};
    for (int i = 0; i < extra; ++i) out.push_back(plausibleFields(random));
    return out;
}

}  // namespace badreplies
