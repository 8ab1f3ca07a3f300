#pragma once
// Strings are UTF-8; lengths, cuts and format ranges count characters, through these helpers.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

size_t charCount(std::string_view text);
// Characters [start, start + count) of text; out-of-range parts are cut away.
std::string charSubstr(std::string_view text, size_t start, size_t count = std::string::npos);
std::vector<char32_t> toCodepoints(std::string_view text);
std::string fromCodepoints(const std::vector<char32_t>& codepoints);
// Invalid sequences are replaced, so that text from outside is always safe to cut and draw.
std::string sanitizeUtf8(std::string_view text);
