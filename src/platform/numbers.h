#pragma once
// The one conversion from doubles and the one parser of numbers in text.
#include <cstdint>
#include <string_view>

// Truncates toward zero and wraps to 32 bits; NaN and infinities give 0.
int32_t toInt32(double value);
// Whole numbers in text: optional sign, then digits; junk (or an empty text) is 0. Leading and trailing blanks are
// allowed. Values beyond 64 bits saturate.
int64_t parseInt64(std::string_view text);
// Decimal numbers in text ("1.5", "-2", "3e2"); junk is 0.
double parseDouble(std::string_view text);
