#pragma once
// The HTML subset of text fields: <font color size face>, <b>, <br>, and the usual entities.
#include <cstdint>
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

}  // namespace display
