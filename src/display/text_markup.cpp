/*
 * Turns the HTML subset into a flat list of styled spans, and decides where a wrapped line of text
 * may end. The parser walks the string once and gathers characters in a pending buffer, which
 * becomes a span with the style on top of a stack whenever a font or b tag changes that style. The
 * line-break functions read characters through a callback and keep no state; the ordinary break
 * and the widow correction both search backwards with the same pair rule.
 */
#include "display/text_markup.h"

#include <cctype>
#include <string_view>

#include "platform/numbers.h"

namespace display {
namespace {

// An unset member means that no enclosing tag chose a value. The tag name is what a closing tag is
// matched against; it is empty in the bottom entry of the stack.
struct Style {
    std::optional<double> size;
    std::optional<uint32_t> color;
    std::optional<bool> bold;
    std::string tag;
};

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Attributes of a tag body such as `font color="#ff0000" size='20'`.
std::vector<std::pair<std::string, std::string>> attributes(const std::string& body, size_t from) {
    std::vector<std::pair<std::string, std::string>> out;
    size_t i = from;
    while (i < body.size()) {
        while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
        size_t nameStart = i;
        while (i < body.size() && body[i] != '=' && !std::isspace(static_cast<unsigned char>(body[i]))) ++i;
        std::string name = lower(body.substr(nameStart, i - nameStart));
        while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
        std::string value;
        if (i < body.size() && body[i] == '=') {
            ++i;
            while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
            if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
                char q = body[i++];
                size_t end = body.find(q, i);
                if (end == std::string::npos) end = body.size();
                value = body.substr(i, end - i);
                // Without a closing quote the value runs to the end of the body and i lands one
                // past its size, which the bounds tests accept.
                i = end + 1;
            } else {
                size_t start = i;
                while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i]))) ++i;
                value = body.substr(start, i - start);
            }
        }
        if (!name.empty()) out.emplace_back(name, value);
        if (i == nameStart) ++i;
    }
    return out;
}

std::optional<uint32_t> parseColor(std::string v) {
    if (!v.empty() && v[0] == '#') v.erase(0, 1);
    // A bare "0x" keeps its prefix and is then refused at the "x", which is no hex digit.
    if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) v.erase(0, 2);
    if (v.empty() || v.size() > 6) return std::nullopt;
    uint32_t c = 0;
    for (char ch : v) {
        int d = std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0'
                : (ch >= 'a' && ch <= 'f')                   ? ch - 'a' + 10
                : (ch >= 'A' && ch <= 'F')                   ? ch - 'A' + 10
                                                             : -1;
        if (d < 0) return std::nullopt;
        // "1A" gives 1, then 1 * 16 + 10 = 26. The limit of six digits keeps the result within
        // 0xRRGGBB.
        c = c * 16 + static_cast<uint32_t>(d);
    }
    return c;
}

// Expects i at an "&" and moves it past what was consumed. An unknown entity yields only the "&",
// and its remaining letters follow as plain text. The replacement is not read again, so "&amp;lt;"
// comes out as "&lt;".
void appendEntity(const std::string& html, size_t& i, std::string& out) {
    static const std::pair<const char*, const char*> ENTITIES[] = {{"&lt;", "<"},    {"&gt;", ">"},   {"&amp;", "&"},
                                                                   {"&quot;", "\""}, {"&apos;", "'"}, {"&nbsp;", " "}};
    for (auto [name, text] : ENTITIES) {
        size_t n = std::char_traits<char>::length(name);
        if (html.compare(i, n, name) == 0) {
            out += text;
            i += n;
            return;
        }
    }
    out += '&';
    ++i;
}

}  // namespace

std::vector<StyledSpan> parseMarkup(const std::string& html) {
    std::vector<StyledSpan> spans;
    // The bottom entry is never popped, so stack.back() is valid even after stray closers.
    std::vector<Style> stack{Style{}};
    std::string pending;
    // Must run before the stack changes, so that the text gets the style it was written under.
    auto flush = [&] {
        if (pending.empty()) return;
        const Style& s = stack.back();
        spans.push_back({pending, s.size, s.color, s.bold});
        pending.clear();
    };
    size_t i = 0;
    while (i < html.size()) {
        char ch = html[i];
        if (ch == '&') {
            appendEntity(html, i, pending);
            continue;
        }
        if (ch != '<') {
            pending += ch;
            ++i;
            continue;
        }
        size_t close = html.find('>', i);
        if (close == std::string::npos) {  // a lone "<" is text
            pending += ch;
            ++i;
            continue;
        }
        std::string body = html.substr(i + 1, close - i - 1);
        i = close + 1;
        bool closing = !body.empty() && body[0] == '/';
        size_t nameStart = closing ? 1 : 0;
        size_t nameEnd = nameStart;
        while (nameEnd < body.size() && std::isalnum(static_cast<unsigned char>(body[nameEnd]))) ++nameEnd;
        std::string name = lower(body.substr(nameStart, nameEnd - nameStart));
        if (name == "br") {
            // A break does not end the span: "a<br>b" is one span holding a newline.
            pending += '\n';
            continue;
        }
        if (name == "p" && closing) {
            pending += '\n';
            continue;
        }
        if (name != "font" && name != "b") continue;
        flush();
        if (closing) {
            // Closes the innermost tag of this name and everything opened inside it: at "</b>" in
            // "<b><font>x</b>" the stack goes from three entries to one. With no match it stays as
            // it is.
            for (size_t k = stack.size(); k > 1; --k) {
                if (stack[k - 1].tag == name) {
                    stack.resize(k - 1);
                    break;
                }
            }
            continue;
        }
        // Starting from a copy of the enclosing style lets a nested tag override one member and
        // inherit the rest.
        Style s = stack.back();
        s.tag = name;
        if (name == "b") s.bold = true;
        for (auto& [key, value] : attributes(body, nameEnd)) {
            if (key == "color") {
                // An unreadable colour leaves the inherited one in force.
                if (auto c = parseColor(value)) s.color = c;
            } else if (key == "size") {
                double size = parseDouble(value);
                if (size > 0) s.size = size;
            }
        }
        // A tag that closes itself encloses no text, so its style is not pushed.
        bool selfClosing = !body.empty() && body.back() == '/';
        if (!selfClosing) stack.push_back(s);
    }
    flush();
    return spans;
}

namespace {

bool inWordRun(char32_t c) {
    return c > U' ' && c < 0x7F;  // ASCII letters, digits and signs; a blank ends a run
}

bool isClosing(char32_t c) {
    // The ASCII signs count only beside a character outside a run: inside one, the run already holds.
    static constexpr std::u32string_view closing = U"。，、；：？！）】」』》〉”’…·％～),.;:?!%]}";
    return closing.find(c) != std::u32string_view::npos;
}

bool isOpening(char32_t c) {
    static constexpr std::u32string_view opening = U"（【「『《〈“‘([{";
    return opening.find(c) != std::u32string_view::npos;
}

bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool isHan(char32_t c) {
    // The main block of CJK ideographs and Extension A; Chinese punctuation lies outside both.
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF);
}

bool unitAfterNumber(char32_t before, char32_t after) {
    // "2秒", "10次", "3星": a Chinese unit or measure word stays on the line of its number.
    return isDigit(before) && isHan(after);
}

bool ordinalBeforeNumber(char32_t before, char32_t after) {
    // "第1层": the ordinal prefix is one word with its number.
    return before == U'第' && isDigit(after);
}

}  // namespace

bool mayBreakBetween(char32_t before, char32_t after) {
    // A blank belongs to no run, so this test never forbids a break beside one; the punctuation
    // tests below still may.
    if (inWordRun(before) && inWordRun(after)) return false;
    if (unitAfterNumber(before, after) || ordinalBeforeNumber(before, after)) return false;
    return !isClosing(after) && !isOpening(before);
}

// Walks back from the full line to the nearest allowed break. For "今日VIP" with "8" not fitting,
// count is 5; the breaks at 5, 4 and 3 would cut the run, so the result is 2 and "VIP8" moves down
// whole.
size_t lineBreakIndex(size_t count, const std::function<char32_t(size_t)>& at) {
    size_t k = count;
    while (k > 0 && !mayBreakBetween(at(k - 1), at(k))) --k;
    // Index 0 would leave the line empty, so an unbreakable run is cut at count instead.
    return k == 0 ? count : k;
}

// The last character of a clause, before its stop, ends a word with the one before it ("次数？"); a particle
// ("了。", "吗？") is a word of its own.
bool endsClauseInWord(char32_t c, char32_t stop) {
    static constexpr std::u32string_view stops = U"，。、；：？！", particles = U"了的吗呢吧啊呀哦啦么";
    return isHan(c) && stops.find(stop) != std::u32string_view::npos && particles.find(c) == std::u32string_view::npos;
}

// One Chinese character parted from its word: a line of it and its punctuation alone, or a line that starts with
// the last character of a clause ("数？今日…" under "…重置挑战次").
bool isWidow(const std::u32string& line) {
    if (line.size() >= 2 && endsClauseInWord(line[0], line[1])) return true;
    size_t body = 0;
    bool han = false;
    for (char32_t c : line) {
        if (c == U' ' || c == 0x3000 || isClosing(c) || isOpening(c)) continue;
        ++body;
        // Holds the kind of the last counted character, which is enough because the result uses it
        // only when there is exactly one.
        han = isHan(c);
    }
    return body == 1 && han;
}

size_t widowBreakIndex(size_t count, const std::function<char32_t(size_t)>& at, const std::u32string& last) {
    // Below three characters, moving even one down would leave fewer than two above.
    if (count < 3 || !isWidow(last)) return count;
    // Starts one before the end so that at least one character moves, and at(count) is never asked
    // for. For "立即前往充" above "值？", k is 4 and "充" joins the last line. The loop can also stop at 1
    // without an allowed break, hence the second check below.
    size_t k = count - 1;
    while (k > 1 && !mayBreakBetween(at(k - 1), at(k))) --k;
    // The line above keeps two characters at least, and a run that may not be cut stays whole.
    return k >= 2 && mayBreakBetween(at(k - 1), at(k)) ? k : count;
}

}  // namespace display
