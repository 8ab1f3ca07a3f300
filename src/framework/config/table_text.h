#pragma once
// Lines of a data table (the loader's table text) with the cell readers that every table uses.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One line of a table: column name to cell text. A column the line lacks reads as the empty text.
class TableRecord {
  public:
    explicit TableRecord(std::map<std::string, std::string, std::less<>> cells) : cells_(std::move(cells)) {}

    bool has(std::string_view column) const { return cells_.find(column) != cells_.end(); }
    std::string_view text(std::string_view column) const;
    // Whole numbers drop their fraction toward zero; an empty or non-numeric cell is 0.
    int32_t integer(std::string_view column) const;
    double real(std::string_view column) const;
    // True when the cell reads as a non-zero integer.
    bool flag(std::string_view column) const { return integer(column) != 0; }

  private:
    std::map<std::string, std::string, std::less<>> cells_;
};

// The line of row k stands at position k - 1; an empty line leaves its position without a record.
using TableRecords = std::vector<std::optional<TableRecord>>;

// Parses with the loader's table reader; a leading byte-order mark is not part of the first column's name.
TableRecords parseTableText(std::string_view text);

int32_t cellInteger(std::string_view cell);
double cellReal(std::string_view cell);
