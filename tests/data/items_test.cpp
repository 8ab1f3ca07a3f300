/*
 * Checks how the skill, equipment, drop, item and hero tables are parsed and joined, and how a
 * code finds its row. The joins are made while parsing, so the tests parse skills and drops before
 * the rows that refer to them. Where a key occurs twice, joins take the last row while the lookups
 * take the first, and the test data holds duplicates to tell the two apart. Parsing again writes
 * into the existing rows, so pointers taken earlier see the new values.
 */
#include "framework/config/game_config.h"
#include "store_fixture.h"

namespace {

using Items = DataStore;

const std::vector<std::string> SKILL_HEADER = {"id",          "skill_id",   "skill_name",
                                               "description", "skill_icon", "skill_type"};
// Cells are matched to these names by position, so a column added here needs a cell in the
// matching place of the rows below. Attributes come as pairs of type and value, and a type of -1
// means that the pair is unused.
const std::vector<std::string> EQUIP_HEADER = {"id",   "name", "color_type", "armor_type", "picture_index", "att1",
                                               "val1", "att2", "val2",       "att3",       "val3",          "att4",
                                               "val4", "att5", "val5",       "skill_id"};
// The meaning of value1 depends on the item: for a pack it is the drop group, for a hero card the
// id of the hero.
const std::vector<std::string> ITEM_HEADER = {"code",   "name",    "color_type", "pictureID",
                                              "value1", "useType", "ismodule"};
const std::vector<std::string> DROP_HEADER = {"drop_group", "drop_id", "drop_num"};
const std::vector<std::string> PET_HEADER = {"id",     "name",        "color",  "pic",        "career",
                                             "skill1", "skill1_name", "skill2", "skill2_name"};

// Skill 500 stands twice with different name, text and icon, so a test can see which of the two
// rows was used. Skill 600 is there once as a plain case.
void parseSkills() {
    DataConfig::parseSkillDatas(table({SKILL_HEADER,
                                       {"1", "500", "旧斩", "旧文", "11", "0"},
                                       {"2", "500", "新斩", "新文", "12", "1"},
                                       {"3", "600", "火球", "火文", "13", "0"}}));
}

// Unused pairs are skipped and the list closes up: att1 is 5, att2 is -1 and att3 is 7, so the
// third pair lands at index 1. A reader must go by valueType and not by the index.
TEST_F(Items, EquipmentKeepsTheAttributesItFinds) {
    parseSkills();
    DataConfig::parseEquipDatas(
        table({EQUIP_HEADER,
               {"20010001", "铁剑", "3", "1", "7", "5", "120", "-1", "0", "7", "300", "-1", "0", "-1", "0", "500"}}));
    EquipData* sword = DataConfig::findEquipRow(20010001);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->mainType, GameConfig::TYPE_ANTIQUE);
    ASSERT_EQ(sword->equip.size(), 2u);
    EXPECT_EQ(sword->equip[0].valueType, 5);
    EXPECT_EQ(sword->equip[0].value, 120);
    EXPECT_EQ(sword->equip[1].valueType, 7);
    EXPECT_EQ(sword->equip[1].value, 300);
    EXPECT_EQ(sword->skillName, "新斩") << "the join takes the last skill row of the id";
    EXPECT_EQ(DataConfig::getSkillBySkillID(500)->skillName, "旧斩") << "while the lookup takes the first";
    EXPECT_TRUE(sword->enableUse);

    // A later parse with one attribute cuts the list.
    DataConfig::parseEquipDatas(
        table({EQUIP_HEADER,
               {"20010001", "铁剑", "3", "1", "7", "-1", "0", "-1", "0", "2", "50", "-1", "0", "-1", "0", "-1"}}));
    // Read through the pointer from the first parse: the row was updated in place, and its list
    // went from two entries to one instead of keeping the old second one.
    ASSERT_EQ(sword->equip.size(), 1u);
    EXPECT_EQ(sword->equip[0].valueType, 2);
    EXPECT_EQ(sword->skillName, "") << "skill id -1 clears the skill texts";
    EXPECT_EQ(sword->skillDescrip, "");
}

// Skill 600 exists and would match if the cells were compared as numbers. The join compares them
// as written, so an id with leading zeros finds nothing and the skill texts stay empty.
TEST_F(Items, EquipmentJoinComparesTheCellTexts) {
    parseSkills();
    DataConfig::parseEquipDatas(
        table({EQUIP_HEADER,
               {"20010002", "铜盔", "2", "2", "8", "-1", "0", "-1", "0", "-1", "0", "-1", "0", "-1", "0", "0600"}}));
    EXPECT_EQ(DataConfig::findEquipRow(20010002)->skillName, "") << "\"0600\" is not the text \"600\"";
}

// The kind is the code divided by 10000000 and the prefix is the code divided by 10000, both cut
// toward zero. 11030001 gives 1 and 1103, 9999999 gives 0 and 999, and a negative code keeps its
// sign in both.
TEST_F(Items, CodesSayTheirKind) {
    struct Case {
        int code;
        int kind;
        int prefix;
    } cases[] = {{11030001, 1, 1103}, {10010012, 1, 1001},    {29000001, 2, 2900},
                 {9999999, 0, 999},   {-11030001, -1, -1103}, {30000000, 3, 3000}};
    for (const Case& c : cases) {
        EXPECT_EQ(DataConfig::getTypeByCode(c.code), c.kind) << c.code;
        EXPECT_EQ(DataConfig::getPrefixByCode(c.code), c.prefix) << c.code;
    }
}

// Fills linked tables for the lookup tests, with awkward rows mixed in: a repeated item code, a
// card whose hero is missing, a hero id out of range and one that is no number.
class ItemsWithRows : public DataStore {
  protected:
    void SetUp() override {
        DataStore::SetUp();
        // Skills, equipment and drops go in before the items and heroes below, which pick up their
        // texts and contents while they are parsed.
        parseSkills();
        DataConfig::parseEquipDatas(table(
            {EQUIP_HEADER,
             {"29000001", "红晶", "5", "21", "31", "-1", "0", "-1", "0", "-1", "0", "-1", "0", "-1", "0", "-1"}}));
        // The two rows of group 7 are not adjacent, so the pack has to gather its group from the
        // whole table. The row with a blank group must not end up in it.
        DataConfig::parseDropGiftDatas(table(
            {DROP_HEADER, {"7", "10020002", "3"}, {"8", "29000001", "1"}, {"7", "29000001", "2"}, {"", "1", "1"}}));
        // Code 10020002 stands twice, with different names and pictures, to show whether the first
        // or the last row is taken.
        DataConfig::parseItemDatas(table({ITEM_HEADER,
                                          {"11030001", "新手礼包", "4", "90", "7", "1", "0"},
                                          {"10020002", "体力药水", "2", "91", "0", "1", "34"},
                                          {"10010012", "阿强卡", "3", "92", "12", "0", "0"},
                                          {"10010013", "无主卡", "3", "93", "13", "0", "0"},
                                          {"10020002", "重复药水", "6", "99", "0", "0", "0"}}));
        DataConfig::parsePetDatas(table({PET_HEADER,
                                         {"12", "阿强", "4", "40", "2", "500", "斩击", "600", "火球"},
                                         {"150", "怪物", "2", "41", "1", "500", "", "", ""},
                                         {"13x", "坏码", "2", "42", "1", "", "", "", ""}}));
    }
};

// Pack 11030001 has 7 in value1, so it gets the drop rows of that group. Names, pictures and
// qualities are joined from the item and equipment tables alike: the first entry is a potion, the
// second a crystal.
TEST_F(ItemsWithRows, AGiftPackComesWithItsContentsFilled) {
    TemplateData* row = DataConfig::getItemData(11030001);
    ItemData* pack = asItemData(row);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->mainType, GameConfig::TYPE_ITEM) << "no row carries the gift kind";
    ASSERT_EQ(pack->LiBao.size(), 2u) << "two drop rows of the group, in table order";
    EXPECT_EQ(pack->LiBao[0].code, 10020002);
    EXPECT_EQ(pack->LiBao[0].counts, 3);
    // Differs from a direct lookup of the same code, which gives "体力药水" from the first row.
    EXPECT_EQ(pack->LiBao[0].name, "重复药水") << "the contents take the last row of a code";
    EXPECT_EQ(pack->LiBao[0].imageID, 99);
    EXPECT_EQ(pack->LiBao[1].code, 29000001);
    EXPECT_EQ(pack->LiBao[1].name, "红晶");
    EXPECT_EQ(pack->LiBao[1].quality, 5);
}

// The pack already holds two entries from the set-up. Parsing writes the contents by position and
// does not cut the list, so the single new row replaces index 0 and the size stays 2. Equipment
// attributes behave differently: their list is cut.
TEST_F(ItemsWithRows, AShorterGroupLeavesTheSurplusOfAnEarlierParse) {
    // Has to come before the items, since the pack reads its group while its own row is parsed.
    DataConfig::parseDropGiftDatas(table({DROP_HEADER, {"7", "10010012", "1"}, {"8", "29000001", "1"}}));
    DataConfig::parseItemDatas(table({ITEM_HEADER, {"11030001", "新手礼包", "4", "90", "7", "1", "0"}}));
    ItemData* pack = DataConfig::findItemRow(11030001);
    ASSERT_EQ(pack->LiBao.size(), 2u);
    EXPECT_EQ(pack->LiBao[0].code, 10010012);
    EXPECT_EQ(pack->LiBao[1].code, 29000001) << "kept from the first parse";
}

// The card has 12 in value1, so the lookup follows it and returns the hero's row with code 12. The
// result is the hero object itself, as the equal pointer from findTypeShop shows. For the other
// card value1 is 13, and the hero row "13x" does not count as 13.
TEST_F(ItemsWithRows, AHeroCardComesBackAsItsHero) {
    PetData* hero = asPetData(DataConfig::getItemData(10010012));
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->code, 12);
    EXPECT_EQ(hero->mainType, GameConfig::TYPE_PET);
    EXPECT_EQ(DataConfig::getItemData(10010013), nullptr) << "a card whose hero is missing";
    EXPECT_EQ(DataConfig::findTypeShop(10010012), hero);
}

// A lookup first goes by the kind in the code, then searches that table. The useType cell sets
// enableUse, 1 for the potion and 0 for the card, and findItemRow returns the card's own row where
// getItemData would give the hero.
TEST_F(ItemsWithRows, LookupsByCode) {
    ItemData* potion = asItemData(DataConfig::getItemData(10020002));
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(potion->name, "体力药水") << "the first row of a code";
    EXPECT_TRUE(potion->enableUse);
    EXPECT_EQ(potion->isUseModule, GameConfig::USE_OPEN_EXP);
    EXPECT_FALSE(DataConfig::findItemRow(10010012)->enableUse);
    EXPECT_NE(asEquipData(DataConfig::getItemData(29000001)), nullptr) << "a crystal is equipment";
    // Some of these have a kind without a table (0, -1, 3); 10019999 and 20019999 have a valid
    // kind but no row.
    for (int code : {0, 9999999, -10020002, 30000000, 10019999, 20019999})
        EXPECT_EQ(DataConfig::getItemData(code), nullptr) << code;
}

// Name and text of a hero skill come from different tables: the name from the hero row, text and
// icon from the last skill row with that id. For skill 500 that is "斩击" together with "新文" and
// icon 12.
TEST_F(ItemsWithRows, HeroesTakeTheirSkillTextsFromTheLastSkillRow) {
    ASSERT_EQ(DataConfig::PetDatas.size(), 3u);
    // A rejected row leaves a null at its position, so the list still has three entries and a walk
    // over it must expect gaps.
    EXPECT_EQ(DataConfig::PetDatas[1], nullptr) << "id 150 is not a hero";
    EXPECT_NE(DataConfig::PetDatas[2], nullptr) << "an id that is not a number reads as 0, below 100";
    const PetData* hero = DataConfig::getPetByID(12);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->career, GameConfig::CAREER2);
    EXPECT_EQ(hero->skill[0].id, 500);
    EXPECT_EQ(hero->skill[0].name, "斩击") << "the name the hero table gives";
    EXPECT_EQ(hero->skill[0].desp, "新文");
    EXPECT_EQ(hero->skill[0].imageID, 12);
    // The level becomes 1 only when a skill row was found, so 0 marks an unused entry, as for the
    // hero without skills below.
    EXPECT_EQ(hero->skill[0].level, 1);
    EXPECT_EQ(hero->skill[1].desp, "火文");
    const PetData* noSkills = DataConfig::PetDatas[2].get();
    EXPECT_EQ(noSkills->skill[0].level, 0) << "a skill cell without a row leaves the entry without level";
}

}  // namespace
