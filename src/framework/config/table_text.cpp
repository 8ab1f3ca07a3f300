#include "framework/config/table_text.h"

#include "platform/numbers.h"

namespace {

// Splits at every occurrence of sep; n separators give n + 1 pieces.
std::vector<std::string_view> splitAt(std::string_view text, std::string_view sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(sep, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + sep.size();
    }
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

int32_t cellInteger(std::string_view cell) {
    // Whole-number text first, so that big integers wrap exactly; otherwise the decimal number, truncated.
    if (int64_t whole = parseInt64(cell)) return static_cast<int32_t>(static_cast<uint32_t>(whole));
    return toInt32(parseDouble(cell));
}

double cellReal(std::string_view cell) {
    return parseDouble(cell);
}

bool TableRecord::has(std::string_view column) const {
    auto it = columns_->find(std::string(column));
    return it != columns_->end() && it->second < cells_.size();
}

std::string_view TableRecord::text(std::string_view column) const {
    auto it = columns_->find(std::string(column));
    if (it == columns_->end() || it->second >= cells_.size()) return {};
    return cells_[it->second];
}

int32_t TableRecord::integer(std::string_view column) const {
    return cellInteger(text(column));
}

double TableRecord::real(std::string_view column) const {
    return cellReal(text(column));
}

TableRecords parseTableText(std::string_view text) {
    TableRecords records;
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    if (text.empty()) return records;

    std::vector<std::string_view> rows = splitAt(text, "\r\n");
    auto columns = std::make_shared<TableRecord::Columns>();
    std::vector<std::string_view> names = splitAt(rows[0], "\t");
    for (size_t j = 0; j < names.size(); ++j) (*columns)[std::string(names[j])] = j;

    size_t length = 0;
    for (size_t k = 1; k < rows.size(); ++k) {
        if (!rows[k].empty()) length = k;
    }
    records.resize(length);
    for (size_t k = 1; k <= length; ++k) {
        if (rows[k].empty()) continue;
        std::vector<std::string> cells;
        for (std::string_view cell : splitAt(rows[k], "\t")) {
            if (cells.size() == names.size()) break;  // cells without a column name are dropped
            cells.emplace_back(cell);
        }
        records[k - 1].emplace(columns, std::move(cells));
    }
    return records;
}
