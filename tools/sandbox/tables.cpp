/*
 * Unpacks the package's data tables and serves lookups by id or code from ordered maps. Loading
 * takes each table through the same path: the file is inflated, its text cut out of the container,
 * split into rows keyed by column name, and the wanted columns converted into typed rows. Items
 * and equipment share one map, so their load order matters. Lookups change nothing and answer an
 * unknown key with null, a default row, a fallback, zero or an empty list.
 */
#include "sandbox/tables.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/codecs.h"
#include "platform/numbers.h"

namespace sandbox {

namespace {
constexpr size_t MAX_TABLE = 16u << 20;
constexpr int EQUIP_ATTRIBUTES = 5;

// Reads four bytes, highest first: 00 00 01 02 gives 258. The bytes are widened before shifting
// because a plain int could overflow on a high first byte.
uint32_t be32(const platform::Bytes& b, size_t at) {
    if (at + 4 > b.size()) throw std::runtime_error("cut");
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | uint32_t(b[at + 3]);
}

// A packed table: zlib over a container of a compressed header and the TSV text.
std::string tableText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    const platform::Bytes packed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto body = platform::inflateBytes(packed, MAX_TABLE);
    try {
        // Thrown inside the try so that the handler below turns it, like a failed length check,
        // into a message naming the file. A file that cannot be opened keeps its own message from
        // above.
        if (!body) throw std::runtime_error("not zlib");
        const size_t header = be32(*body, 0);
        // With a header of 10 bytes, the text's length sits at offset 14 and the text starts at
        // 18. A text of 100 bytes then needs a body of exactly 118; a longer or shorter one is
        // refused.
        const size_t at = 4 + header;
        const size_t length = be32(*body, at);
        if (at + 4 + length != body->size()) throw std::runtime_error("cut");
        return std::string(body->begin() + static_cast<long>(at + 4), body->end());
    } catch (const std::runtime_error&) {
        throw std::runtime_error(path + " is not a packed table");
    }
}

// Rows of named cells; the first row names the columns.
std::vector<std::map<std::string, std::string>> rowsOf(const std::string& text) {
    std::vector<std::map<std::string, std::string>> rows;
    std::istringstream lines(text);
    std::string line;
    std::vector<std::string> names;
    while (std::getline(lines, line)) {
        // getline leaves the carriage return of a CRLF ending, which would otherwise stick to the
        // last column's name or value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> cells;
        std::istringstream cut(line);
        // An empty cell between two tabs is kept, so later cells stay under their columns; an
        // empty one after the last tab yields no cell.
        for (std::string cell; std::getline(cut, cell, '\t');) cells.push_back(cell);
        if (names.empty()) {
            names = cells;
            continue;
        }
        std::map<std::string, std::string> row;
        // A short row simply lacks its last columns, which the two readers below treat as 0 or
        // empty text. Cells beyond the named columns are dropped.
        for (size_t i = 0; i < names.size() && i < cells.size(); ++i) row[names[i]] = cells[i];
        rows.push_back(std::move(row));
    }
    return rows;
}

int32_t number(const std::map<std::string, std::string>& row, const std::string& column) {
    auto it = row.find(column);
    return it == row.end() ? 0 : static_cast<int32_t>(parseInt64(it->second));
}

std::string cell(const std::map<std::string, std::string>& row, const std::string& column) {
    auto it = row.find(column);
    return it == row.end() ? std::string() : it->second;
}
}  // namespace

void Tables::load(const std::string& packageDir) {
    const std::string dir = packageDir + "/txt/";
    for (const auto& row : rowsOf(tableText(dir + "stage.txb"))) {
        const StageRow s{.id = number(row, "stage_id"),
                         .type = number(row, "stage_type"),
                         .energy = number(row, "energy"),
                         .money = number(row, "money"),
                         .limit = number(row, "kill_num")};
        stages_[s.id] = s;
    }
    for (const auto& row : rowsOf(tableText(dir + "item.txb"))) {
        // Assigning by key means that a code listed twice keeps its last row.
        items_[number(row, "code")] = {.name = cell(row, "name"),
                                       .icon = number(row, "pictureID"),
                                       .quality = number(row, "color_type"),
                                       .price = number(row, "sell_price"),
                                       .value1 = number(row, "value1")};
    }
    for (const auto& row : rowsOf(tableText(dir + "equip.txb"))) {
        // Equipment comes after the items, so an id already used there has its whole row replaced.
        // The value1 of a piece stays 0, since it is not set here.
        ItemRow& piece = items_[number(row, "id")];
        piece = {.name = cell(row, "name"),
                 .icon = number(row, "picture_index"),
                 .quality = number(row, "color_type"),
                 .price = number(row, "sellprice")};
        // Five attribute columns; -1 leaves one empty, as the client's gear tip reads them.
        for (int n = 1; n <= EQUIP_ATTRIBUTES; ++n) {
            const int32_t code = number(row, "att" + std::to_string(n));
            if (code != -1) piece.attributes.push_back({code, number(row, "val" + std::to_string(n))});
        }
    }
    for (const auto& row : rowsOf(tableText(dir + "dropgift.txb"))) {
        // Rows of one group append to each other, so a group spread over several rows keeps them
        // all, repeats included, in file order.
        drops_[number(row, "drop_group")].push_back({number(row, "drop_id"), number(row, "drop_num")});
    }
    for (const auto& row : rowsOf(tableText(dir + "worldmap.txb"))) {
        chapterRewards_[number(row, "map_id")] = number(row, "map_reward");
    }
    for (const auto& row : rowsOf(tableText(dir + "pet.txb"))) {
        // A column absent from the row gives 0 here, not the default that HeroRow declares,
        // because each field is set explicitly. The skills list therefore has two entries in every
        // loaded row.
        heroes_[number(row, "id")] = {.name = cell(row, "name"),
                                      .quality = number(row, "color"),
                                      .resID = number(row, "pic"),
                                      .career = number(row, "career"),
                                      .skills = {number(row, "skill1"), number(row, "skill2")},
                                      .strength = number(row, "strength"),
                                      .intellect = number(row, "mentality"),
                                      .physique = number(row, "body"),
                                      .defence = number(row, "def"),
                                      .magicDefence = number(row, "Mdef"),
                                      .life = number(row, "life")};
    }
    // A stage table with only its heading row unpacks without error, so it is refused here;
    // loaded() also judges by the stages alone.
    if (stages_.empty()) throw std::runtime_error(dir + "stage.txb holds no stage");
}

// The pointer leads into the map and lasts only as long as that entry does.
const StageRow* Tables::stage(int32_t id) const {
    auto it = stages_.find(id);
    return it == stages_.end() ? nullptr : &it->second;
}

ItemRow Tables::item(int32_t code) const {
    auto it = items_.find(code);
    return it == items_.end() ? ItemRow{} : it->second;
}

// The fallback also covers a row that is known but has picture 0.
int32_t Tables::icon(int32_t code, int32_t fallback) const {
    auto it = items_.find(code);
    return it == items_.end() || it->second.icon == 0 ? fallback : it->second.icon;
}

std::vector<std::pair<int32_t, int32_t>> Tables::dropGroup(int32_t group) const {
    auto it = drops_.find(group);
    return it == drops_.end() ? std::vector<std::pair<int32_t, int32_t>>{} : it->second;
}

int32_t Tables::chapterReward(int32_t chapter) const {
    auto it = chapterRewards_.find(chapter);
    return it == chapterRewards_.end() ? 0 : it->second;
}

const HeroRow* Tables::hero(int32_t code) const {
    auto it = heroes_.find(code);
    return it == heroes_.end() ? nullptr : &it->second;
}

const HeroRow* Tables::heroOfFigure(int32_t resID) const {
    // The map runs in ascending code order, so among heroes sharing a figure the lowest code wins.
    for (const auto& [code, row] : heroes_) {
        if (row.resID == resID) return &row;
    }
    return nullptr;
}

}  // namespace sandbox
