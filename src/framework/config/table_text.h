#pragma once
// Data table text: rows end with CR LF only, cells are split at TAB, row 0 names the columns.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// One line of a table: column name to cell text. A column the line lacks reads as the empty text.
class TableRecord {
  public:
    using Columns = std::unordered_map<std::string, size_t>;

    TableRecord(std::shared_ptr<const Columns> columns, std::vector<std::string> cells)
        : columns_(std::move(columns)), cells_(std::move(cells)) {}

    bool has(std::string_view column) const;
    std::string_view text(std::string_view column) const;
    // Whole numbers drop their fraction toward zero; an empty or non-numeric cell is 0.
    int32_t integer(std::string_view column) const;
    double real(std::string_view column) const;
    // True when the cell reads as a non-zero integer.
    bool flag(std::string_view column) const { return integer(column) != 0; }

  private:
    std::shared_ptr<const Columns> columns_;
    std::vector<std::string> cells_;
};

// A position without a line (an empty line) is std::nullopt; the line of row k stands at position k - 1.
using TableRecords = std::vector<std::optional<TableRecord>>;

TableRecords parseTableText(std::string_view text);

// The cell readers on their own, for texts kept from a line.
int32_t cellInteger(std::string_view cell);
double cellReal(std::string_view cell);
