#pragma once
// A guard run before JSON from a peer is parsed; the parser itself stays out of our headers.
#include <string_view>

namespace platform {

// Whether the text nests arrays and objects deeper than any reader walks; such text from a peer is refused before it
// is parsed, since the values are converted, written and freed recursively.
bool jsonNestsTooDeep(std::string_view text);

}  // namespace platform
