/*
 * Converts between UTF-8 and code points, passing text through sanitizeUtf8() first because the
 * unchecked utf8 calls do no validation of their own.
 */
#include "platform/utf8_text.h"

#include <utf8.h>

size_t charCount(std::string_view text) {
    std::string clean = sanitizeUtf8(text);
    return static_cast<size_t>(utf8::unchecked::distance(clean.begin(), clean.end()));
}

std::vector<char32_t> toCodepoints(std::string_view text) {
    std::string clean = sanitizeUtf8(text);
    std::vector<char32_t> out;
    out.reserve(clean.size());
    utf8::unchecked::utf8to32(clean.begin(), clean.end(), std::back_inserter(out));
    return out;
}

std::string fromCodepoints(const std::vector<char32_t>& codepoints) {
    std::string out;
    for (char32_t c : codepoints) {
        // Surrogates and values past the Unicode range have no valid UTF-8 form, so U+FFFD takes
        // their place.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        utf8::unchecked::append(static_cast<uint32_t>(c), std::back_inserter(out));
    }
    return out;
}

std::string charSubstr(std::string_view text, size_t start, size_t count) {
    std::vector<char32_t> cps = toCodepoints(text);
    if (start >= cps.size()) return {};
    // Compared by subtraction because start + count could overflow: with 5 characters, start 3 and
    // count 10 give 10 > 2, so end is 5.
    size_t end = count == std::string::npos || count > cps.size() - start ? cps.size() : start + count;
    return fromCodepoints(
        std::vector<char32_t>(cps.begin() + static_cast<ptrdiff_t>(start), cps.begin() + static_cast<ptrdiff_t>(end)));
}

std::string sanitizeUtf8(std::string_view text) {
    std::string out;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(out));
    return out;
}
