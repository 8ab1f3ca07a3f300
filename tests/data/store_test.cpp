/*
 * Pins down how parsed tables are kept in the store: which list position a line gets, when a
 * position stays empty, which row a lookup returns and what a second parse does to rows that are
 * already there. Tables are built in memory and passed to the parsers directly, and the last test
 * goes through parseAll with a reader backed by a map. The store is static, so each test relies on
 * the fixture clearing it first.
 */
#include <map>

#include "store_fixture.h"

namespace {

using Store = DataStore;

const std::vector<std::string> STAGE_HEADER = {"stage_id", "stage_name", "limit_lv", "energy", "stage_desc"};

TEST_F(Store, PositionsFollowTheLinesAndEmptyLinesStayEmpty) {
    // The row without cells becomes a bare CR LF, which is an empty line between two filled ones.
    // It takes position 1, so 103 stays at position 2.
    DataConfig::parseMapPointDatas(
        table({STAGE_HEADER, {"101", "1-1", "1", "6", "a"}, {}, {"103", "1-3", "3", "6", "c"}}));
    ASSERT_EQ(DataConfig::MapPointDatas.size(), 3u) << "a final CR LF adds no row";
    EXPECT_EQ(DataConfig::MapPointDatas[1], nullptr);
    EXPECT_EQ(DataConfig::getMapPointDataByID(103), DataConfig::MapPointDatas[2].get());
    EXPECT_EQ(DataConfig::getMapPointDataByID(102), nullptr);
    EXPECT_EQ(DataConfig::getMapPointDataByID(0), nullptr) << "the empty position is passed over";
}

// For items the code is the guard: a line whose code cell is empty yields no row even though its
// name is filled, but it still uses up its position.
TEST_F(Store, AnEmptyGuardCellLeavesThePositionEmpty) {
    DataConfig::parseItemDatas(table({{"code", "name"}, {"10020001", "药水"}, {"", "无码"}, {"10020003", "卷轴"}}));
    ASSERT_EQ(DataConfig::ItemDatas.size(), 3u);
    EXPECT_EQ(DataConfig::ItemDatas[1], nullptr);
    EXPECT_EQ(DataConfig::findItemRow(10020003)->name, "卷轴");
}

// The same line without a code adds nothing at the end, because the list grows only as far as a
// line that yields a row.
TEST_F(Store, TheListEndsAtTheLastLineThatYieldsARow) {
    DataConfig::parseItemDatas(table({{"code", "name"}, {"10020001", "药水"}, {"", "无码"}}));
    EXPECT_EQ(DataConfig::ItemDatas.size(), 1u);
}

TEST_F(Store, TheFirstRowOfAKeyWinsAndNumbersCompareAsNumbers) {
    // Both keys read as 101, so the lookup stops at the first row. The second row is still stored;
    // it is just not reachable by id.
    DataConfig::parseMapPointDatas(table({STAGE_HEADER, {"0101", "甲", "1", "6", ""}, {"101", "乙", "1", "6", ""}}));
    EXPECT_EQ(DataConfig::getMapPointDataByID(101)->mapName, "甲");
    DataConfig::parseWBossDatas(table({{"boss_id", "boss_name"}, {"007", "尸王"}, {"7", "尸后"}}));
    ASSERT_EQ(DataConfig::WBossDatas.size(), 2u);
    EXPECT_EQ(DataConfig::WBossDatas[0]->boss_id, "007") << "the cell is stored as written";
}

TEST_F(Store, ALaterParseWritesOverTheSameRows) {
    DataConfig::parseMapPointDatas(table(
        {STAGE_HEADER, {"101", "1-1", "1", "6", "旧"}, {"102", "1-2", "2", "6", ""}, {"103", "1-3", "3", "6", ""}}));
    // These pointers are taken before the second parse to show that it fills the existing objects
    // and does not replace them, so code that holds a row sees the new values.
    MapPointData* held = DataConfig::getMapPointDataByID(101);
    MapPointData* beyond = DataConfig::getMapPointDataByID(103);

    // This text is shorter and narrower: it lacks the level and description columns, its second
    // line is empty and it has no third line. The first row loses the two values, while the other
    // two rows stay as they were.
    DataConfig::parseMapPointDatas(table({{"stage_id", "stage_name", "energy"}, {"101", "1-1", "8"}, {}}));
    EXPECT_EQ(DataConfig::getMapPointDataByID(101), held) << "a held row stays valid";
    EXPECT_EQ(held->consumeEnergy, 8);
    EXPECT_EQ(held->level, 0) << "every field is written; a column the text lacks reads as empty";
    EXPECT_EQ(held->desp, "");
    ASSERT_EQ(DataConfig::MapPointDatas.size(), 3u) << "the list never shrinks";
    EXPECT_EQ(DataConfig::getMapPointDataByID(103), beyond);
    EXPECT_EQ(DataConfig::getMapPointDataByID(102)->mapName, "1-2")
        << "a position the new text leaves empty keeps its row";
}

// Neither an empty text nor a header without lines clears the table, so a failed or empty load
// cannot remove rows.
TEST_F(Store, NoTextChangesNothing) {
    DataConfig::parseMapPointDatas(table({STAGE_HEADER, {"101", "1-1", "1", "6", ""}}));
    DataConfig::parseMapPointDatas("");
    DataConfig::parseMapPointDatas(table({STAGE_HEADER}));
    EXPECT_EQ(DataConfig::MapPointDatas.size(), 1u);
    EXPECT_NE(DataConfig::getMapPointDataByID(101), nullptr);
}

TEST_F(Store, ParseAllReadsTheTablesInOrderThroughTheReader) {
    std::map<std::string, std::string> files = {
        {"txt/skill.txb",
         table({{"id", "skill_id", "skill_name", "description"}, {"1", "500", "重击", "造成X点伤害"}})},
        {"txt/pet.txb", table({{"id", "name", "skill1", "skill2"}, {"3", "阿强", "500", "-1"}})},
        {"txt/war_city.txb", table({{"city_id", "city_name"}, {"9", "北城"}})},
    };
    std::vector<std::string> asked;
    DataConfig::parseAll([&](std::string_view url) -> std::optional<std::string> {
        asked.emplace_back(url);
        // The map is keyed by std::string, so the string_view needs a copy for the lookup.
        auto it = files.find(std::string(url));
        if (it == files.end()) return std::nullopt;
        return it->second;
    });
    EXPECT_EQ(asked, std::vector<std::string>(DataConfig::TABLE_URLS.begin(), DataConfig::TABLE_URLS.end()));
    EXPECT_EQ(asked.front(), "txt/skill.txb");
    EXPECT_EQ(asked.back(), "txt/war_city.txb");
    ASSERT_NE(DataConfig::getPetByID(3), nullptr);
    // The hero's text is copied from the skill table while heroes are parsed, so it would be
    // missing if skills came later in TABLE_URLS.
    EXPECT_EQ(DataConfig::getPetByID(3)->skill[0].desp, "造成X点伤害") << "skills were parsed before heroes";
    EXPECT_EQ(DataConfig::getCountryFDataById(9)->city_name, "北城");
    EXPECT_TRUE(DataConfig::ItemDatas.empty());
    // The result tells whether the URL belongs to a known table, not whether rows were read: an
    // empty text still gives true.
    for (std::string_view url : DataConfig::TABLE_URLS) EXPECT_TRUE(DataConfig::parseByUrl(url, "")) << url;
    EXPECT_FALSE(DataConfig::parseByUrl("txt/roleImgConfig.txb", ""));
}

}  // namespace
