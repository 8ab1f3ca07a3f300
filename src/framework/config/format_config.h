#pragma once
// The built-in text styles of the two languages, under keys "F" followed by a number.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

struct TextFormat {
    std::string font;
    int size = 0;                // points of the 960 x 640 design area
    uint32_t color = 0;          // 0xRRGGBB
    std::optional<int> leading;  // unset in the tables; a text maker may write it into the shared entry
    // Unset in the tables: extra pixels after each character of a run (a gap that holds a picture).
    std::optional<double> letterSpacing = std::nullopt;
};

class FormatTable {
  public:
    explicit FormatTable(std::unordered_map<std::string, TextFormat> entries) : entries_(std::move(entries)) {}
    // The shared entry of a key, or null when the table lacks it. The same object is given for a key every time.
    TextFormat* get(std::string_view key);
    size_t size() const { return entries_.size(); }

  private:
    std::unordered_map<std::string, TextFormat> entries_;
};

// Chinese, in the embedded font; the table every read uses.
struct FormatConfig {
    static constexpr std::string_view FONT = "ChinaGBK";
    static constexpr std::string_view SECOND_FONT = "GblankFont";
    static FormatTable& table();
};

// English: a partial set kept beside it.
struct FormatConfigEN {
    static constexpr std::string_view FONT = "HanBold";
    static FormatTable& table();
};
