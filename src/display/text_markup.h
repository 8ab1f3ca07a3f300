#pragma once
// The HTML subset of text fields: <font color size face>, <b>, <br>, and the usual entities; and the line-break rule
// that every wrapping layout shares.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace display {

struct StyledSpan {
    std::string text;
    std::optional<double> size;
    std::optional<uint32_t> color;
    std::optional<bool> bold;
};

// Unknown tags are dropped and their text kept; a tag left open runs to the end; stray closers are ignored.
std::vector<StyledSpan> parseMarkup(const std::string& html);

// A line may end between these two characters: not inside a run of digits, Latin letters and their signs ("VIP",
// "140%"), not between a number and the Chinese unit after it ("2秒") nor between "第" and its number ("第1层"), not
// before closing punctuation ("。", "）") and not after opening punctuation ("（", "“").
bool mayBreakBetween(char32_t before, char32_t after);
// A line of `count` characters has no room for the character after it: the index of the first character that goes
// to the next line (`count` when the line may end right there). A line that is one unbreakable run breaks at
// `count` all the same. `at(i)` gives the character i of the line, and `at(count)` the one that did not fit.
size_t lineBreakIndex(size_t count, const std::function<char32_t(size_t)>& at);
// A wrapped paragraph does not end on a line of one Chinese character and its punctuation ("…前往充" / "值？"), nor
// on one that starts with a clause's last character alone ("…挑战次" / "数？今日…"): for the line of `count`
// characters above such a `last` line, the index of its first character that moves down to join it, where the rule
// above lets the line end earlier; `count` when the lines stay as they are. The caller checks that the joined line
// fits.
size_t widowBreakIndex(size_t count, const std::function<char32_t(size_t)>& at, const std::u32string& last);

}  // namespace display
