/*
 * Turns table descriptions into display text: fillFigures puts a level's figures in place of the
 * marks, and its result passes through lineBreaks.
 */
#include "game/data/description_text.h"

#include "game/data/data_rows.h"
#include "platform/numbers.h"

namespace description_text {

std::string fillFigures(std::string text, double xInitial, double xGrow, double yInitial, double yGrow, double zInitial,
                        double zGrow, int32_t level) {
    // Replaces one mark, and leaves the text alone when the mark is missing. With initial 1000,
    // grow 250 and level 3 the figure is 10 + 2 * 2 = 14, not 15, because 2.5 is cut to 2 before
    // multiplying.
    auto fill = [&](char mark, double initial, double grow) {
        const size_t at = text.find(mark);
        if (at == std::string::npos) return;
        // The level is the server's: worked out in 64 bits and wrapped, never overflowed.
        const auto value =
            static_cast<int32_t>(int64_t{toInt32(initial / 100)} + (int64_t{level} - 1) * int64_t{toInt32(grow / 100)});
        text.replace(at, 1, std::to_string(value));
    };
    fill('X', xInitial, xGrow);
    fill('Y', yInitial, yGrow);
    fill('Z', zInitial, zGrow);
    return lineBreaks(text);
}

std::string skill(const SkillData& row, int32_t level) {
    return fillFigures(row.skillDescrip, row.xInitial, row.xGrow, row.yInitial, row.yGrow, row.zInitial, row.zGrow,
                       level);
}

std::string lineBreaks(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c == '$') c = '\n';
    }
    return out;
}

}  // namespace description_text
