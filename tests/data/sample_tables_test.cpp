/*
 * Checks that the packed sample tables form one consistent data set. The fixture clears the store
 * and fills it from the package directory before each test, and the tests then follow references
 * between rows, such as from a hero to its skills or from a chapter to its reward. The column
 * check goes back to the raw text, because a parsed row reads a missing column as empty and cannot
 * show that it was absent. The package directory comes from an environment variable; without it
 * SetUp throws and no test body runs.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "framework/config/game_config.h"
#include "framework/config/table_text.h"
#include "framework/resources/resource_container.h"
#include "store_fixture.h"

namespace {

namespace fs = std::filesystem;

fs::path package() {
    const char* dir = std::getenv("LASTLANE_PACKAGE");
    // getenv gives null for an unset variable, and a path must not be built from null. A variable
    // that is set but empty passes, and the paths are then relative to the working directory.
    if (!dir) throw std::runtime_error("LASTLANE_PACKAGE is not set: run through ./test");
    return dir;
}

// A table as the client reads it: the packed file of content/tables/NAME.tsv.
std::string tableText(const std::string& name) {
    // Binary mode keeps line-end translation away from the packed bytes. A file that cannot be
    // opened raises nothing here: the stream yields zero bytes, and the result depends on what
    // readPackedText makes of them.
    std::ifstream in(package() / "txt" / (name + ".txb"), std::ios::binary);
    // The extra parentheses around the first iterator stop the line from being read as a function
    // declaration. The stream buffer iterators also keep whitespace bytes, which formatted reading
    // would skip.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::optional<std::string> text = readPackedText(bytes);
    if (!text) throw std::runtime_error("unreadable table " + name);
    return *text;
}

// The column names of the first line as a set, so their order is lost and a repeated name counts
// once. A first line of id TAB x TAB y gives those three names.
std::set<std::string> header(const std::string& text) {
    // Cutting before CR LF keeps the CR out of the last name. With no CR LF, find gives npos and
    // the whole text is taken.
    std::string first = text.substr(0, text.find("\r\n"));
    std::set<std::string> names;
    std::stringstream cells(first);
    for (std::string cell; std::getline(cells, cell, '\t');) names.insert(cell);
    return names;
}

class SampleTables : public DataStore {
  protected:
    // The base clears the store first. Parsing alone would not do that: it writes over rows by
    // position and never shortens a list, so rows of an earlier test could remain.
    void SetUp() override {
        DataStore::SetUp();
        DataConfig::parseAll([](std::string_view url) -> std::optional<std::string> {
            // The two fixed parts take 8 characters, so "txt/pet.txb" with its 11 leaves 3 from
            // position 4, which is "pet". A URL must have at least those 8 characters, or the
            // unsigned subtraction wraps.
            std::string name(url.substr(4, url.size() - 8));  // "txt/" and ".txb"
            // A table that cannot be read throws here and fails the test. Returning nullopt
            // instead would let parseAll go on and leave that table empty.
            return tableText(name);
        });
    }
};

// The presence checks and the equal count together make the two sets the same: once no listed
// column is missing, an extra column is what can still make the counts differ. This relies on a
// list naming no column twice.
TEST_F(SampleTables, EveryTableHasTheColumnsItIsReadBy) {
    struct Table {
        const char* name;
        // The short-line check below looks at the final entry of this list alone, so it covers a
        // whole line when that entry is the rightmost column of the file.
        std::vector<std::string> columns;
    } tables[] = {
        {"skill", {"id",           "skill_id",      "skill_name",      "description",  "skill_icon", "skill_type",
                   "trigger_type", "trigger_rate",  "find_target",     "distance",     "limit_num",  "wait_time",
                   "cool_time",    "person_action", "person_zel",      "fly_zel",      "skill_time", "effect_range",
                   "effect_num",   "puncture",      "special_type",    "action_cycle", "frequency",  "zel_cycle",
                   "interrupt",    "priority_type", "priority_target", "fly_speed",    "x_initial",  "x_grow",
                   "x_desc",       "y_initial",     "y_grow",          "y_desc",       "z_initial",  "z_grow",
                   "z_desc",       "skill_shock"}},
        {"skilleffect", {"id",          "skill_id",      "skill_name",    "description",   "target",
                         "effect_type", "effect_value1", "effect_value2", "value1_grow",   "value2_grow",
                         "effect_time", "target_round",  "target_round2", "target_num",    "effect_rate",
                         "order_id",    "follow_order",  "group_id",      "add_rate",      "buff_zel",
                         "getbuff_zel", "getbuff_word",  "overbuff_zel",  "overbuff_word", "into_queue",
                         "target_zel",  "time_lag",      "buff_id"}},
        {"equip", {"id",           "name",         "equip_gs",      "color_type", "armor_type",
                   "badge_type",   "armor_person", "picture_index", "sellprice",  "description",
                   "requireLevel", "up_skill",     "up_level",      "com_level",  "att1",
                   "val1",         "att2",         "val2",          "att3",       "val3",
                   "att4",         "val4",         "att5",          "val5",       "skill_id"}},
        {"dropgift", {"drop_group", "drop_id", "drop_num"}},
        {"item",
         {"code", "name", "color_type", "pictureID", "description", "item_order", "ismodule", "islabel", "value1",
          "sell_price", "much_use", "useType"}},
        {"pet", {"id",       "name",      "color",   "avatar", "background",  "pic",    "career",
                 "strength", "mentality", "body",    "story",  "def",         "Mdef",   "life",
                 "wu_vam",   "mo_vam",    "body_gr", "skill1", "skill1_name", "skill2", "skill2_name"}},
        {"stage",
         {"stage_id", "stage_name", "limit_lv", "stage_type", "reset_limit", "auto_fight", "kill_num", "energy", "pic",
          "fight_pic", "map_id", "money", "stage_desc", "boss_warning"}},
        {"worldmap",
         {"map_id", "map_name1", "map_name2", "map_type", "need_map", "after_map", "pic", "map_desc", "map_reward"}},
        {"hero_immolation",
         {"id",       "hero_goal",  "limit_level", "hero_im1", "hero1_star", "hero_im2", "hero2_star",
          "hero_im3", "hero3_star", "item_im1",    "im_num1",  "item_im2",   "im_num2",  "item_im3",
          "im_num3",  "item_im4",   "im_num4",     "item_im5", "im_num5",    "item_im6", "im_num6"}},
        {"farm", {"farm_num", "farm_desc"}},
        {"wboos",
         {"boss_id", "boss_name", "boss_pic", "boss_avater", "boss_stage", "boss_desc", "drop_money", "drop_gift",
          "kill_gift"}},
        {"war_city",
         {"city_id", "city_name", "city_position", "city_camp", "camp1_skill", "camp2_skill", "camp1_item", "city_dis",
          "camp2_item", "near_city1", "near_city2", "near_city3", "near_city4"}},
        {"roleImgConfig", {"id", "x", "y"}},
    };
    for (const Table& t : tables) {
        std::string text = tableText(t.name);
        std::set<std::string> names = header(text);
        for (const std::string& column : t.columns) EXPECT_TRUE(names.count(column)) << t.name << ": " << column;
        EXPECT_EQ(names.size(), t.columns.size()) << t.name << " has columns nothing reads";
        // Every line has a cell for every column, and no line is empty.
        TableRecords rows = parseTableText(text);
        EXPECT_FALSE(rows.empty()) << t.name;
        for (size_t i = 0; i < rows.size(); ++i) {
            // Row 0 is the second line of the file, because the header takes the first, hence i +
            // 2. This is an ASSERT since the next line dereferences the row; a failure ends the
            // test and leaves the later tables unchecked.
            ASSERT_TRUE(rows[i]) << t.name << " line " << i + 2;
            EXPECT_TRUE(rows[i]->has(t.columns.back())) << t.name << " line " << i + 2 << " is short";
        }
    }
}

TEST_F(SampleTables, HeroesCoverEveryCareerAndTheirSkillsExist) {
    std::set<int> careers;
    size_t heroes = 0;
    for (const auto& hero : DataConfig::PetDatas) {
        ASSERT_TRUE(hero);
        ++heroes;
        careers.insert(hero->career);
        EXPECT_GE(hero->quality, GameConfig::GREEN_COLOR);
        EXPECT_LE(hero->quality, GameConfig::RED_COLOR);
        // Each skill is followed both ways: its skill id must lead to a row, and the id of that
        // row must lead to a row again. The ASSERT guards the use of row->id.
        for (const HeroSkill& skill : hero->skill) {
            const SkillData* row = DataConfig::getSkillBySkillID(skill.id);
            ASSERT_NE(row, nullptr) << hero->name << " " << skill.id;
            EXPECT_EQ(skill.level, 1);
            EXPECT_NE(DataConfig::getSkillByID(row->id), nullptr);
        }
        // Parsing has already filled in the texts, and a second run gives the same result. An X
        // that is still there means no value took its place; since setSkill replaces only the
        // first X, a description with two of them fails as well.
        DataConfig::setSkill(hero.get());
        EXPECT_EQ(hero->skill[0].desp.find('X'), std::string::npos) << hero->name << ": " << hero->skill[0].desp;
    }
    EXPECT_GE(heroes, 12u);
    // Set equality works in both directions: a career without a hero fails, and so does a career
    // value outside these four.
    EXPECT_EQ(careers, (std::set<int>{1, 2, 4, 8}));

    for (const auto& skill : DataConfig::SkillDatas) {
        ASSERT_TRUE(skill);
        bool hasEffect = false;
        // The null test comes first so that an empty position is never dereferenced. The effect's
        // id is compared with skillID, not with the row id of the skill.
        for (const auto& effect : DataConfig::SkillEffectDatas) hasEffect |= effect && effect->id == skill->skillID;
        EXPECT_TRUE(hasEffect) << skill->skillName;
    }
}

TEST_F(SampleTables, GearBadgesCrystalsAndItemsOfEveryKind) {
    std::set<int> slots;
    bool crystal = false;
    for (const auto& equip : DataConfig::EquipDatas) {
        ASSERT_TRUE(equip);
        slots.insert(equip->stuffType);
        crystal |= DataConfig::getPrefixByCode(equip->code) == DataConfig::CRYSTAL_PREFIX;
        EXPECT_EQ(DataConfig::getTypeByCode(equip->code), GameConfig::TYPE_ANTIQUE) << equip->code;
        EXPECT_FALSE(equip->equip.empty()) << equip->name;
    }
    // Each of these kinds must occur at least once. Other values are not rejected, so a new kind
    // needs an entry here to be required.
    for (int slot : {1, 2, 3, 4, 5, 6, 10}) EXPECT_TRUE(slots.count(slot)) << "slot kind " << slot;
    EXPECT_TRUE(crystal);

    // These flags are checked after the loop, because a loop over an empty list, or one without a
    // certain kind, would otherwise pass without testing anything.
    bool gift = false, card = false, potion = false;
    for (const auto& item : DataConfig::ItemDatas) {
        ASSERT_TRUE(item);
        EXPECT_EQ(DataConfig::getTypeByCode(item->code), GameConfig::TYPE_ITEM) << item->code;
        int prefix = DataConfig::getPrefixByCode(item->code);
        if (prefix == DataConfig::GIFT_PREFIX) {
            gift = true;
            // What getItemData returns depends on the prefix of the code: a gift must resolve to
            // item data with its contents filled in, a hero card to a hero, and other items to
            // their own row.
            ItemData* pack = asItemData(DataConfig::getItemData(item->code));
            ASSERT_NE(pack, nullptr);
            EXPECT_FALSE(pack->LiBao.empty()) << pack->name;
            for (const GiftContent& content : pack->LiBao) {
                EXPECT_NE(DataConfig::getItemData(content.code), nullptr) << pack->name << " " << content.code;
                EXPECT_FALSE(content.name.empty());
            }
        } else if (prefix == DataConfig::PET_CARD_PREFIX) {
            card = true;
            EXPECT_NE(asPetData(DataConfig::getItemData(item->code)), nullptr) << item->name;
        } else {
            potion |= item->isUseModule == GameConfig::USE_OPEN_EXP;
            // Comparing addresses also catches duplicates: if two rows shared a code, the lookup
            // could return just one of them and the check would fail for the other.
            EXPECT_EQ(DataConfig::getItemData(item->code), item.get());
        }
    }
    EXPECT_TRUE(gift);
    EXPECT_TRUE(card);
    EXPECT_TRUE(potion);
}

TEST_F(SampleTables, ChaptersHaveNormalAndHardStagesAndTheirRewardsExist) {
    size_t chapters = 0;
    for (const auto& chapter : DataConfig::WorldmapDatas) {
        ASSERT_TRUE(chapter);
        ++chapters;
        EXPECT_NE(DataConfig::getItemData(chapter->rewardCode), nullptr) << chapter->name;
        int normal = 0, hard = 0;
        for (const auto& stage : DataConfig::MapPointDatas) {
            ASSERT_TRUE(stage);
            // Stages are matched to the chapter by map id. Type 1 counts as hard and every other
            // type as normal, and a chapter needs at least one of both.
            if (stage->map_id != chapter->mapID) continue;
            (stage->type == 1 ? hard : normal) += 1;
        }
        EXPECT_GT(normal, 0) << chapter->name;
        EXPECT_GT(hard, 0) << chapter->name;
    }
    // The count is exact, so adding a chapter to the sample tables means changing this number.
    EXPECT_EQ(chapters, 3u);
}

TEST_F(SampleTables, SacrificesCitiesAndOffsetsReferToRowsThatExist) {
    // Without this check an empty list would skip the loop below and pass.
    ASSERT_FALSE(DataConfig::SacrificeDatas.pets.empty());
    for (const auto& entry : DataConfig::SacrificeDatas.pets) {
        ASSERT_TRUE(entry);
        EXPECT_NE(DataConfig::getPetByID(entry->code), nullptr);
        for (const SacrificeNeedPet& need : entry->needPets) EXPECT_NE(DataConfig::getPetByID(need.code), nullptr);
        for (const SacrificeNeedItem& need : entry->needItems) EXPECT_NE(DataConfig::getItemData(need.code), nullptr);
    }
    for (const auto& city : DataConfig::CountryDatas) {
        ASSERT_TRUE(city);
        for (int near : {city->near_city1, city->near_city2, city->near_city3, city->near_city4}) {
            // A neighbour of 0 stands for none and is skipped; any other number must be the id of
            // a city row.
            if (near) {
                EXPECT_NE(DataConfig::getCountryFDataById(near), nullptr) << city->city_name;
            }
        }
    }
    EXPECT_FALSE(DataConfig::FarmsDatas.empty());
    EXPECT_FALSE(DataConfig::WBossDatas.empty());

    // parseAll does not ask for this table, and parseByUrl refuses its URL, so its text is read
    // and handed to its own parser here.
    GameConfig::parseRoleImgConfig(tableText("roleImgConfig"));
    EXPECT_FALSE(GameConfig::ROLE_IMG_CONFIG.empty());
}

}  // namespace
