/*
 * Checks the tables for sacrifices, exploration layers, chapters and cities. The sacrifice tests
 * parse lines that name heroes and items, then run findIsCanSacrifice with made-up holdings; it
 * returns whether an entry can be done and also writes progress into the entries. The parser
 * updates entries by position, even if the list has been reordered meanwhile. Hero and item rows
 * are parsed first because the entries take their icons from them.
 */
#include <algorithm>
#include <map>

#include "store_fixture.h"

namespace {

// The six item pairs at the end are optional and hold "-1" when unused. The order must match what
// sacrificeLine builds.
const std::vector<std::string> SACRIFICE_HEADER = {
    "id",       "hero_goal",  "limit_level", "hero_im1", "hero1_star", "hero_im2", "hero2_star",
    "hero_im3", "hero3_star", "item_im1",    "im_num1",  "item_im2",   "im_num2",  "item_im3",
    "im_num3",  "item_im4",   "im_num4",     "item_im5", "im_num5",    "item_im6", "im_num6"};

// Builds a full line of 21 cells: nine fixed ones and twelve for the items. The fixed part sets
// level 10 and asks for heroes 1, 2 and 3 with 3, 3 and 5 stars.
std::vector<std::string> sacrificeLine(std::string id, std::string goal, std::vector<std::string> items) {
    std::vector<std::string> line = {id, goal, "10", "1", "3", "2", "3", "3", "5"};
    // Pads the unused item cells with "-1" so that the line has as many cells as the header. The
    // list was passed by value, so the caller's is untouched.
    items.resize(12, "-1");
    line.insert(line.end(), items.begin(), items.end());
    return line;
}

class Places : public DataStore {
  protected:
    void SetUp() override {
        DataStore::SetUp();
        // Hero 20 is the goal, and 1 to 3 are the heroes the lines ask for. Their pictures are 500
        // plus the id, which makes a wrong join easy to spot.
        DataConfig::parsePetDatas(table({{"id", "pic"}, {"1", "501"}, {"2", "502"}, {"3", "503"}, {"20", "520"}}));
        DataConfig::parseItemDatas(table({{"code", "pictureID"}, {"10020001", "61"}, {"10020002", "62"}}));
    }
};

// Stands in for the player's bag. The tests change the maps between calls, and the next walk sees
// the new state.
struct Holdings : SacrificeHoldings {
    std::map<int, int> stars;
    std::map<int, int> items;
    // No value means that the player lacks the hero, which is kept apart from owning one with few
    // stars.
    std::optional<int> heroStars(int code) const override {
        auto it = stars.find(code);
        return it == stars.end() ? std::nullopt : std::optional<int>(it->second);
    }
    int itemCount(int code) const override {
        auto it = items.find(code);
        return it == items.end() ? 0 : it->second;
    }
};

// The line has three item pairs and three unused ones, and only the used pairs become needs. An
// item without a row in the item table still counts as a need; it just has no picture.
TEST_F(Places, ASacrificeLineHoldsItsHeroesAndOnlyItsItems) {
    DataConfig::parseSacrificeDatas(
        table({SACRIFICE_HEADER, sacrificeLine("1", "20", {"10020001", "2", "10020002", "1", "10099999", "4"})}));
    ASSERT_EQ(DataConfig::SacrificeDatas.pets.size(), 1u);
    const SacrificePet& entry = *DataConfig::SacrificeDatas.pets[0];
    EXPECT_EQ(entry.code, 20);
    EXPECT_EQ(entry.imageID, 520);
    EXPECT_EQ(entry.level, 10);
    ASSERT_EQ(entry.needPets.size(), 3u);
    EXPECT_EQ(entry.needPets[2].code, 3);
    EXPECT_EQ(entry.needPets[2].star, 5);
    EXPECT_EQ(entry.needPets[2].imageID, 503);
    ASSERT_EQ(entry.needItems.size(), 3u) << "items after the third are \"-1\"";
    EXPECT_EQ(entry.needItems[0].imageID, 61);
    EXPECT_EQ(entry.needItems[1].numMax, 1);
    EXPECT_EQ(entry.needItems[2].imageID, 0) << "an item without a row gets no icon";
}

TEST_F(Places, ALaterParseIntoAReorderedListKeepsNoForeignItemNeeds) {
    DataConfig::parseSacrificeDatas(
        table({SACRIFICE_HEADER, sacrificeLine("1", "20", {"10020001", "2", "10020002", "1"}),
               sacrificeLine("2", "20", {})}));
    auto& pets = DataConfig::SacrificeDatas.pets;
    SacrificePet* first = pets[0].get();
    SacrificePet* second = pets[1].get();
    std::swap(pets[0], pets[1]);  // the sacrifice screen puts the able entries first

    DataConfig::parseSacrificeDatas(
        table({SACRIFICE_HEADER, sacrificeLine("1", "20", {"10020001", "2", "10020002", "1"}),
               sacrificeLine("2", "20", {})}));
    EXPECT_EQ(pets[0].get(), second) << "the parse writes by position into the list the screen holds";
    EXPECT_EQ(second->id, 1);
    EXPECT_EQ(second->needItems.size(), 2u);
    EXPECT_EQ(first->id, 2);
    EXPECT_TRUE(first->needItems.empty()) << "the entry of line 2 must not inherit the item needs of line 1";
}

// The star count in the row is not what decides: hero 1 has the 3 stars asked for and still fails,
// because five are needed. The item count must reach the need as well. Both entries ask for the
// same heroes, so one weak hero blocks both.
TEST_F(Places, SacrificeNeedsFiveStarsWhateverTheEntryAsks) {
    DataConfig::parseSacrificeDatas(
        table({SACRIFICE_HEADER, sacrificeLine("1", "20", {"10020001", "2"}), sacrificeLine("2", "20", {})}));
    SacrificePet& first = *DataConfig::SacrificeDatas.pets[0];
    SacrificePet& second = *DataConfig::SacrificeDatas.pets[1];

    Holdings holdings;
    holdings.stars = {{1, 3}, {2, 5}, {3, 5}};  // the rows ask 3, 3 and 5 stars
    holdings.items = {{10020001, 2}};
    EXPECT_FALSE(DataConfig::findIsCanSacrifice(holdings));
    EXPECT_FALSE(first.needPets[0].isCan);
    EXPECT_TRUE(first.needPets[1].isCan);
    // The walk stores the owned count in the entry even when the result is false, so a screen can
    // show it as progress.
    EXPECT_EQ(first.needItems[0].num, 2);

    holdings.stars[1] = 5;
    // Set by hand as a marker. Had the walk gone on to the second entry, it would have turned this
    // to true.
    second.needPets[0].isCan = false;
    EXPECT_TRUE(DataConfig::findIsCanSacrifice(holdings));
    EXPECT_TRUE(first.needPets[0].isCan);
    EXPECT_FALSE(second.needPets[0].isCan) << "the walk stops at the first able entry";

    // One item of the two needed makes the first entry fail, so the walk goes on to the second and
    // succeeds there.
    holdings.items[10020001] = 1;
    EXPECT_TRUE(DataConfig::findIsCanSacrifice(holdings)) << "the second entry needs no items";
    EXPECT_EQ(first.needItems[0].num, 1);

    holdings.stars.erase(3);
    EXPECT_FALSE(DataConfig::findIsCanSacrifice(holdings)) << "a hero the player lacks";
}

TEST_F(Places, NoSacrificesMeansNone) {
    Holdings holdings;
    EXPECT_FALSE(DataConfig::findIsCanSacrifice(holdings));
}

// The position in the list is the layer minus one, so the empty row for layer 2 has to stay as a
// null. Dropping it would move layer 3 to index 1.
TEST_F(Places, ExplorationTextsStandAtTheirLayer) {
    DataConfig::parseFarmsDatas(table({{"farm_num", "farm_desc"}, {"1", "废弃工厂"}, {}, {"3", "地下通道"}}));
    ASSERT_EQ(DataConfig::FarmsDatas.size(), 3u);
    EXPECT_EQ(DataConfig::FarmsDatas[0]->farm_desc, "废弃工厂");
    EXPECT_EQ(DataConfig::FarmsDatas[1], nullptr);
    EXPECT_EQ(DataConfig::FarmsDatas[2]->farm_desc, "地下通道");
}

// The "$" stays in the chapter text as parsed. An unknown chapter id gives null.
TEST_F(Places, ChaptersAndCities) {
    DataConfig::parseWorldmapDatas(table({{"map_id", "map_name1", "map_name2", "pic", "map_desc", "map_reward"},
                                          {"1", "第一章", "废城", "301", "街道$广场", "11030001"}}));
    const WorldmapData* chapter = DataConfig::getWorldMapDataByMapID(1);
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->name2, "废城");
    EXPECT_EQ(chapter->desp, "街道$广场") << "the screen breaks the line";
    EXPECT_EQ(chapter->rewardCode, 11030001);
    EXPECT_EQ(DataConfig::getWorldMapDataByMapID(2), nullptr);

    // near_city2 and near_city3 are left out of the header on purpose: a missing column reads as
    // 0, while the columns that are there still go to the right fields.
    DataConfig::parseCountryFightDatas(
        table({{"city_id", "city_name", "city_dis", "near_city1", "near_city4"}, {"5", "东港", "港口", "4", "6"}}));
    const CountryData* city = DataConfig::getCountryFDataById(5);
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->city_name, "东港");
    EXPECT_EQ(city->near_city4, 6);
    EXPECT_EQ(city->near_city2, 0);
}

}  // namespace
