#include "framework/config/table_text.h"

#include "framework/resources/load_manager.h"
#include "platform/numbers.h"

namespace {
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
}  // namespace

int32_t cellInteger(std::string_view cell) {
    // Whole-number text first, so that big integers wrap exactly; otherwise the decimal number, truncated.
    if (int64_t whole = parseInt64(cell)) return static_cast<int32_t>(static_cast<uint32_t>(whole));
    return toInt32(parseDouble(cell));
}

double cellReal(std::string_view cell) {
    return parseDouble(cell);
}

std::string_view TableRecord::text(std::string_view column) const {
    auto it = cells_.find(column);
    return it == cells_.end() ? std::string_view() : std::string_view(it->second);
}

int32_t TableRecord::integer(std::string_view column) const {
    return cellInteger(text(column));
}

double TableRecord::real(std::string_view column) const {
    return cellReal(text(column));
}

TableRecords parseTableText(std::string_view text) {
    if (text.substr(0, BYTE_ORDER_MARK.size()) == BYTE_ORDER_MARK) text.remove_prefix(BYTE_ORDER_MARK.size());
    TableRecords records;
    for (auto& line : LoadManager::parseMapObject(std::string(text))) {
        // A line always has its first cell, so only an empty line gives an empty record.
        if (line.empty()) {
            records.emplace_back();
        } else {
            records.emplace_back(TableRecord(std::map<std::string, std::string, std::less<>>(
                std::make_move_iterator(line.begin()), std::make_move_iterator(line.end()))));
        }
    }
    return records;
}
