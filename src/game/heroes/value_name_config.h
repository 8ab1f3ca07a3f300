#pragma once
// The one numbering of combat attributes, 0 to 34, and how a single attribute value is written on screen.
#include <cstdint>
#include <string>

class ValueNameConfig {
  public:
    // One attribute line: the name, then the part after it.
    struct Line {
        std::string name;
        std::string rest;
        std::string text() const { return name + rest; }
    };
    static Line attributeLine(int32_t code, int32_t value, bool plain = false);
};
