/*
 * Builds small skill and effect tables in memory and checks how the rows are looked up and how
 * setSkill writes a skill's values into its text. The store starts empty for each test, a table is
 * parsed into it, and a hero that refers to the skill by skill id is then passed to setSkill,
 * which changes the hero in place. Table values are in hundredths, and the level decides how often
 * the growth is added.
 */
#include "store_fixture.h"

namespace {

using Skills = DataStore;

const std::vector<std::string> SKILL_HEADER = {"id",         "skill_id",  "skill_name", "description", "skill_icon",
                                               "skill_type", "x_initial", "x_grow",     "x_desc",      "y_initial",
                                               "y_grow",     "z_initial", "z_grow",     "puncture",    "action_cycle"};

// The second skill refers to a missing row on purpose and carries a text of its own, so a test can
// see whether setSkill leaves such an entry alone.
PetData heroWith(int skillID, int level) {
    PetData hero;
    hero.skill[0].id = skillID;
    hero.skill[0].level = level;
    hero.skill[1].id = 999;  // no row
    hero.skill[1].desp = "不变";
    return hero;
}

TEST_F(Skills, SetSkillPutsTheValuesOfTheLevelIntoTheText) {
    struct Case {
        const char* description;
        const char* xInitial;
        const char* xGrow;
        int level;
        const char* expected;
    } cases[] = {
        {"造成X点伤害", "250", "150", 3, "造成4点伤害"},
        {"造成X点伤害", "199", "99", 5, "造成1点伤害"},  // initial and growth are truncated apart
        {"造成X点伤害", "-150", "0", 1, "造成-1点伤害"},
        {"X与X", "300", "0", 1, "3与X"},  // only the first X
        {"无数值", "300", "100", 2, "无数值"},
        {"造成X点伤害", "", "", 4, "造成0点伤害"},
    };
    // The value is initial / 100 plus (level - 1) times growth / 100, with both quotients cut to
    // whole numbers first. For 250, 150 and level 3 that is 2 + 2 * 1 = 4, where cutting only at
    // the end would give 5. Empty cells count as 0.
    for (const Case& c : cases) {
        // Called by hand so that each case parses into an empty store, not over the row of the
        // case before.
        SetUp();
        DataConfig::parseSkillDatas(table(
            {SKILL_HEADER,
             {"1", "500", "重击", c.description, "12", "0", c.xInitial, c.xGrow, "伤害", "", "", "", "", "0", "1"}}));
        PetData hero = heroWith(500, c.level);
        EXPECT_EQ(DataConfig::setSkill(&hero), &hero);
        EXPECT_EQ(hero.skill[0].desp, c.expected) << c.description << " " << c.xInitial << " " << c.level;
        EXPECT_EQ(hero.skill[0].name, "重击");
        EXPECT_EQ(hero.skill[0].imageID, 12);
        EXPECT_EQ(hero.skill[0].x_desc, "伤害");
        EXPECT_EQ(hero.skill[1].desp, "不变") << "an entry without a skill row stays";
        DataConfig::setSkill(&hero);
        EXPECT_EQ(hero.skill[0].desp, c.expected) << "running twice gives the same text";
    }
}

// At level 2 the growth is added once: X is 2 + 1 = 3, Y is 3 + 0 = 3 because a growth of 50 is
// cut to 0, and Z is 10 + 2 = 12.
TEST_F(Skills, XYAndZFillInTurn) {
    DataConfig::parseSkillDatas(
        table({SKILL_HEADER,
               {"1", "500", "连击", "X次Y秒Z%", "1", "0", "200", "100", "", "350", "50", "1000", "250", "1", "0"}}));
    PetData hero = heroWith(500, 2);
    DataConfig::setSkill(&hero);
    EXPECT_EQ(hero.skill[0].desp, "3次3秒12%");
    const SkillData* row = DataConfig::getSkillByID(1);
    EXPECT_TRUE(row->isPiercing);
    EXPECT_FALSE(row->actionLoop);
    // The row keeps the raw cell value; the division by 100 belongs to setSkill.
    EXPECT_DOUBLE_EQ(row->yInitial, 350);
}

// The cell "0500" reads as the number 500, so three rows share that skill id and the first one is
// returned.
TEST_F(Skills, LookupsByRowIdAndBySkillIdTakeTheFirstRow) {
    DataConfig::parseSkillDatas(
        table({SKILL_HEADER, {"1", "500", "前", "", "1"}, {"2", "500", "后", "", "2"}, {"3", "0500", "零", "", "3"}}));
    EXPECT_EQ(DataConfig::getSkillBySkillID(500)->skillName, "前");
    EXPECT_EQ(DataConfig::getSkillByID(2)->skillName, "后");
    EXPECT_EQ(DataConfig::getSkillByID(4), nullptr);
}

TEST_F(Skills, EffectRowsReadTheFloatingWordTwice) {
    const std::vector<std::string> header = {"id",          "skill_id",   "getbuff_word", "effect_value1",
                                             "value1_grow", "effect_rate"};
    DataConfig::parseSkillEffectDatas(table({header,
                                             {"71", "500", "眩晕", "1500", "100.5", "800"},
                                             {"72", "500", "-1", "", "", ""},
                                             {"", "", "", "", "", "9"}}));
    // The getbuff_word cell fills two fields: isEffectDesp takes the text and effectType takes the
    // same cell as a number, so "-1" becomes -1 while a word becomes 0.
    const SkillEffectData* words = DataConfig::getSkillEffectDataByID(71);
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->isEffectDesp, "眩晕");
    EXPECT_EQ(words->effectType, 0) << "a word reads as 0, so it is shown";
    EXPECT_DOUBLE_EQ(words->parame0, 1500);
    EXPECT_DOUBLE_EQ(words->grow0, 100.5);
    EXPECT_EQ(words->attackRate, 800);
    EXPECT_EQ(DataConfig::getSkillEffectDataByID(72)->effectType, -1);
    ASSERT_EQ(DataConfig::SkillEffectDatas.size(), 3u) << "the effect table has no guard column";
    // The row with an empty id is kept, its id reads as 0, and so a lookup of 0 finds it.
    EXPECT_EQ(DataConfig::getSkillEffectDataByID(0), DataConfig::SkillEffectDatas[2].get());
}

}  // namespace
