#pragma once
// The parse and lookup procedures that the twelve tables share.
#include <string_view>

#include "framework/config/table_text.h"
#include "game/data/data_rows.h"

namespace table_rows {

// Writes each line that yields a row over the row at its position, making the row when the position is empty.
// Lines without text, lines whose guard cell is empty and lines that accept() refuses leave their position as it
// was. The list grows to the last line that yields a row and never shrinks.
template <class Row, class Fill, class Accept>
void parseInto(RowList<Row>& list, std::string_view text, std::string_view guard, Fill fill, Accept accept) {
    TableRecords lines = parseTableText(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i]) continue;
        const TableRecord& line = *lines[i];
        if (!guard.empty() && line.text(guard).empty()) continue;
        if (!accept(line)) continue;
        if (list.size() <= i) list.resize(i + 1);
        if (!list[i]) list[i] = std::make_unique<Row>();
        fill(*list[i], line);
    }
}

template <class Row, class Fill>
void parseInto(RowList<Row>& list, std::string_view text, std::string_view guard, Fill fill) {
    parseInto(list, text, guard, fill, [](const TableRecord&) { return true; });
}

// The first row, from position 0 up, that matches; null when none does.
template <class Row, class Match>
Row* findFirst(const RowList<Row>& list, Match match) {
    for (const auto& row : list) {
        if (row && match(*row)) return row.get();
    }
    return nullptr;
}

}  // namespace table_rows
