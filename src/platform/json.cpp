#include "platform/json.h"

namespace platform {

namespace {
// Values are converted and freed recursively: deeper text from a peer must not run the stack out.
constexpr int MAX_JSON_DEPTH = 256;
}  // namespace

bool jsonNestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MAX_JSON_DEPTH) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace platform
