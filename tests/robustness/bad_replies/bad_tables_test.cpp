// The game tables in bad copies. A patch can replace any file of the package, and the tables are the files whose
// cells the client reads one by one once the container is open (the container of every kind has its own cut and
// changed tests). Each table of the package is cut short, has bytes changed, gets extreme or junk cells and a flood
// of rows; the twelve game tables are then parsed as a login does and looked up by every id the good tables hold.
// Nothing may crash, throw or ask for a huge block, and the good tables parsed again give the good store.
//
// LASTLANE_BAD_REPLIES=N takes 4 x N bad copies of each table (default 8) and LASTLANE_BAD_REPLIES_SEED another seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "data/store_fixture.h"
#include "framework/resources/load_manager.h"
#include "framework/resources/resource_container.h"
#include "game/data/data_config.h"
#include "robustness/bad_replies/bad_reply_mutations.h"

namespace {

namespace fs = std::filesystem;

int envInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

std::string packedText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return readPackedText(bytes).value_or("");
}

// Every table of the package by its url.
std::map<std::string, std::string> packageTables() {
    const char* dir = std::getenv("LASTLANE_PACKAGE");
    if (!dir) throw std::runtime_error("LASTLANE_PACKAGE is not set: run through ./test");
    std::map<std::string, std::string> tables;
    for (const auto& entry : fs::directory_iterator(fs::path(dir) / "txt"))
        if (entry.path().extension() == ".txb") tables["txt/" + entry.path().filename().string()] = packedText(entry);
    return tables;
}

void parseStore(const std::map<std::string, std::string>& tables) {
    clearDataStore();
    DataConfig::parseAll([&](std::string_view url) -> std::optional<std::string> {
        auto it = tables.find(std::string(url));
        return it == tables.end() ? std::nullopt : std::optional(it->second);
    });
}

std::vector<size_t> storeSizes() {
    return {
        DataConfig::SkillDatas.size(),    DataConfig::SkillEffectDatas.size(), DataConfig::EquipDatas.size(),
        DataConfig::GiftDatas.size(),     DataConfig::ItemDatas.size(),        DataConfig::PetDatas.size(),
        DataConfig::MapPointDatas.size(), DataConfig::WorldmapDatas.size(),    DataConfig::SacrificeDatas.pets.size(),
        DataConfig::FarmsDatas.size(),    DataConfig::WBossDatas.size(),       DataConfig::CountryDatas.size()};
}

// A player who holds a little of everything, for the sacrifice check.
class Holdings : public SacrificeHoldings {
  public:
    std::optional<int> heroStars(int code) const override { return code % 2 ? std::optional(5) : std::nullopt; }
    int itemCount(int code) const override { return code % 7; }
};

// What the screens ask of the store, for every number a good table holds.
void lookUpEverything(const std::set<int>& ids) {
    const Holdings holdings;
    DataConfig::findIsCanSacrifice(holdings);
    for (int id : ids) {
        DataConfig::getSkillByID(id);
        DataConfig::getSkillBySkillID(id);
        DataConfig::getSkillEffectDataByID(id);
        DataConfig::getItemData(id);
        DataConfig::chooseItemDetail(id);
        DataConfig::skillInfoHero(id);
        if (PetData* hero = DataConfig::getPetByID(id)) DataConfig::setSkill(hero);
        DataConfig::getMapPointDataByID(id);
        DataConfig::getWorldMapDataByMapID(id);
        DataConfig::getCountryFDataById(id);
    }
}

std::set<int> numbersIn(const std::map<std::string, std::string>& tables) {
    std::set<int> ids{-1, 0, 1};
    for (const auto& [url, text] : tables)
        for (const auto& row : LoadManager::parseMapObject(text))
            for (const auto& [column, cell] : row)
                if (!cell.empty() && cell.size() < 10 && cell.find_first_not_of("0123456789") == std::string::npos)
                    ids.insert(std::stoi(cell));
    return ids;
}

// Cells that a table must survive: the ends of 32 bits, past 64 bits, reals, junk, markup and wide text.
const std::vector<std::string> BAD_CELLS = {"2147483647",
                                            "-2147483648",
                                            "4294967296",
                                            "99999999999999999999999",
                                            "-1",
                                            "1e308",
                                            "nan",
                                            "inf",
                                            "",
                                            " ",
                                            "abc",
                                            "0x10",
                                            "%s%n{}",
                                            "<b>",
                                            "\xE5\x8B",
                                            "\xFF\xFE",
                                            std::string(5000, '9'),
                                            std::string(3000, 'x')};

std::string badCopy(const std::string& good, int kind, std::mt19937& random) {
    std::string bad = good;
    auto pick = [&](size_t n) { return n ? std::uniform_int_distribution<size_t>(0, n - 1)(random) : 0; };
    switch (kind) {
        case 0:  // cut short
            bad.resize(pick(good.size()));
            break;
        case 1: {  // bytes changed, now and then into a cell or row separator
            const char palette[] = {'\t', '\r', '\n', '-', '9', '\xFF', '\xE4', '0'};
            for (int n = 1 + static_cast<int>(pick(4)); n > 0 && !bad.empty(); --n)
                bad[pick(bad.size())] = random() % 2 ? palette[pick(sizeof palette)] : static_cast<char>(random());
            break;
        }
        case 2: {  // one cell of a data row replaced
            std::vector<std::vector<std::string>> rows;
            size_t start = 0;
            while (start < bad.size()) {
                size_t end = bad.find("\r\n", start);
                if (end == std::string::npos) end = bad.size();
                std::vector<std::string> cells;
                size_t from = start;
                for (size_t tab; (tab = bad.find('\t', from)) != std::string::npos && tab < end; from = tab + 1)
                    cells.push_back(bad.substr(from, tab - from));
                cells.push_back(bad.substr(from, end - from));
                rows.push_back(cells);
                start = end + 2;
            }
            if (rows.size() < 2) break;
            auto& row = rows[1 + pick(rows.size() - 1)];
            const bool whole = random() % 8 == 0;
            for (size_t i = 0; i < row.size(); ++i)
                if (whole || i == pick(row.size())) row[i] = BAD_CELLS[pick(BAD_CELLS.size())];
            bad.clear();
            for (const auto& cells : rows) {
                for (size_t i = 0; i < cells.size(); ++i) bad += (i ? "\t" : "") + cells[i];
                bad += "\r\n";
            }
            break;
        }
        default: {  // a flood of copies of one data row
            const size_t first = good.find("\r\n");
            if (first == std::string::npos) break;
            const size_t second = good.find("\r\n", first + 2);
            const std::string row =
                good.substr(first + 2, second == std::string::npos ? std::string::npos : second - first);
            for (int i = 0; i < 20000; ++i) bad += row;
            break;
        }
    }
    return bad;
}

TEST(BadTables, NoTableOfAPatchBreaksTheStoreCutShortChangedOrFlooded) {
    const std::map<std::string, std::string> good = packageTables();
    ASSERT_GE(good.size(), DataConfig::TABLE_URLS.size());
    const std::set<int> ids = numbersIn(good);
    parseStore(good);
    const std::vector<size_t> goodSizes = storeSizes();

    const uint32_t seed = static_cast<uint32_t>(envInt("LASTLANE_BAD_REPLIES_SEED", 20261229));
    const int perTable = 4 * envInt("LASTLANE_BAD_REPLIES", 8);
    std::mt19937 random(seed);
    int cases = 0, changedStores = 0;
    for (const auto& [url, text] : good) {
        for (int i = 0; i < perTable; ++i) {
            const int kind = i == perTable - 1 ? 3 : i % 3;
            std::map<std::string, std::string> tables = good;
            tables[url] = badCopy(text, kind, random);
            SCOPED_TRACE(url + ", seed " + std::to_string(seed) + ", copy " + std::to_string(i));
            badreplies::hugeAsked = 0;
            badreplies::guardArmed = true;
            try {
                LoadManager::parseMapObject(tables[url]);
                parseStore(tables);
                if (storeSizes() != goodSizes) ++changedStores;
                lookUpEverything(ids);
            } catch (const std::bad_alloc&) {
                ADD_FAILURE() << "asked for " << badreplies::hugeAsked.load() << " bytes at once";
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what() << " escaped the parse";
            }
            badreplies::guardArmed = false;
            ++cases;
            if (HasFailure()) return;
        }
    }
    // The good tables read as before.
    parseStore(good);
    EXPECT_EQ(storeSizes(), goodSizes);
    EXPECT_GE(cases, static_cast<int>(good.size()) * perTable);
    EXPECT_GT(changedStores, 0) << "no bad copy reached the store";
}

}  // namespace
