#pragma once
// The built-in display texts of the two languages, under keys "STR" followed by a number.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

class StringTable {
  public:
    explicit StringTable(std::unordered_map<std::string, std::string> entries) : entries_(std::move(entries)) {}
    // The text of a key, or null when the table lacks it; the other language is never consulted.
    const std::string* get(std::string_view key) const;
    size_t size() const { return entries_.size(); }

  private:
    std::unordered_map<std::string, std::string> entries_;
};

// Chinese: the table that every read uses, since nothing changes the language index.
struct StringConfig {
    static const StringTable& table();
};

// English: a partial translation kept beside it.
struct StringConfigEN {
    static const StringTable& table();
};
