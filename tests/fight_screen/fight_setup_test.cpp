// The fight set-up and result readers that every fight kind shares, on hand-written bytes.
#include <gtest/gtest.h>

#include <tuple>

#include "framework/net/command_config.h"
#include "framework/net/message_hanlder.h"
#include "game/arena/pvp_extrareward.h"
#include "game/campaign/fight_result_messages.h"
#include "game/campaign/fight_setup_messages.h"
#include "game/campaign/my_home_handler.h"
#include "game/data/data_config.h"
#include "game/fight/engine/drop_item.h"
#include "game/fight/engine/fight_counts_manager.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/screen/fight_account_view.h"
#include "game/fight/screen/fight_view.h"
#include "game/home/title_ui.h"
#include "support/wire_bytes.h"

namespace {

// Builds the text form that the table parsers read: cells parted by tabs, each row closed by a
// carriage return and a line feed. The first row names the columns, so a test may leave out
// columns it does not need.
std::string table(const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (const auto& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) text += (i ? "\t" : "") + row[i];
        text += "\r\n";
    }
    return text;
}

constexpr int GENERAL = 9001;  // general attack, range 420
constexpr int GROWING = 500;   // one effect that grows with the level
constexpr int SUMMONER = 600;  // one summoning effect
constexpr int GROW_EFFECT = 5001;
// The effects table gives it type 67, after which the wire carries a summon code and, if that is
// not 0, a whole fighter record.
constexpr int SUMMON_EFFECT = 6001;
// The one item the table holds. Any other code in a drop list counts as unknown.
constexpr int KNOWN_ITEM = 10020001;

// The tables are global, and one test below puts its own effects in place of these. Clearing and
// refilling them before each test keeps such a change from reaching the next one.
void loadTables() {
    DataConfig::SkillDatas.clear();
    DataConfig::SkillEffectDatas.clear();
    DataConfig::ItemDatas.clear();
    // The skill's wire body carries neither range nor cooldown, so these cells are where the
    // fighter test finds its 420, 8000, 3 and 1500.
    DataConfig::parseSkillDatas(
        table({{"id", "skill_id", "skill_name", "skill_type", "distance", "cool_time", "limit_num", "wait_time"},
               {"9001", "9001", "射击", "3", "420", "1200", "0", "0"},
               {"500", "500", "重击", "0", "90", "8000", "3", "1500"},
               {"600", "600", "召唤", "1", "0", "0", "0", "0"}}));
    // Values and growth are in ten-thousandths: 10000 reads as 1 and 25000 as 2.5. The growth
    // columns are added once for each level above the first.
    DataConfig::parseSkillEffectDatas(
        table({{"id", "skill_id", "effect_type", "effect_value1", "effect_value2", "value1_grow", "value2_grow"},
               {"5001", "500", "10", "10000", "2000", "500", "1000"},
               {"6001", "600", "67", "0", "25000", "0", "0"}}));
    DataConfig::parseItemDatas(table({{"code", "name", "color_type", "pictureID"}, {"10020001", "扫荡券", "2", "77"}}));
}

// Writes set-up bytes field by field in the order the readers take them. The writers return the
// object itself, so that a record can be chained in one line; a change in a reader's order has to
// be matched here.
struct Bytes : WireBytes<Bytes> {
    // A dialogue block: NPC id, a short and the number of lines, then for each line its text, a
    // short and a second text. With no lines it ends after the count.
    Bytes& talk(int npc, const std::vector<std::string>& lines) {
        i32(npc).i16(3).i8(static_cast<int>(lines.size()));
        for (const std::string& l : lines) text(l).i16(11).text("老兵");
        return *this;
    }
    // A skill body after its id: level, then its effects (each its id and level, and a summon for type 67).
    Bytes& skill(int level, const std::vector<int>& effects, int summonCode = 0) {
        i32(level).i8(static_cast<int>(effects.size()));
        for (int e : effects) {
            i32(e).i32(1);
            if (e == SUMMON_EFFECT) {
                i32(summonCode);
                // The summoned fighter sits inside the effect that calls it, so this goes back
                // into fighter. It is given no skills of its own, which ends the nesting after one
                // step.
                if (summonCode != 0) fighter(summonCode, true, 0, 10000, {});
            }
        }
        return *this;
    }
    // A fighter record after its code; skills are (id, level) with the general attack always first.
    Bytes& fighter(int code, bool monster, int boss = 0, int scale = 10000,
                   const std::vector<std::pair<int, int>>& skills = {}, const std::string& traits = "3,7") {
        text("名" + std::to_string(code)).i16(5).i16(1).i8(2);
        // The 34 attributes hold their own number, apart from three the tests look at: 26 is the
        // full life (1000), 27 the present life (800) and 2 a ratio of 5000, read as 0.5.
        // Attribute 25 thus holds 25, which the move speed of 60 written below must replace.
        for (int a = 1; a <= 34; ++a) i32(a == 26 ? 1000 : (a == 27 ? 800 : (a == 2 ? 5000 : a)));
        // The figure's number: code 301 gives 1, and so the file role/c1.fca.
        i16(code % 100);
        // A scale of 15000 is read as 1.5. The hero's icon id comes from the last digit, so 102
        // gives 42.
        monster ? i32(scale) : i16(40 + code % 10);
        i32(60).text(traits);
        if (monster) i8(boss);
        // The general attack takes the first slot, which is why the count of slots starts at 1.
        i32(GENERAL).skill(1, {});
        int slots = 1;
        for (auto [id, level] : skills) {
            i32(id);
            // Only these two skills get a body. Another id passed in would be written without one,
            // and the reader would take the next slots for its level and effects.
            if (id == GROWING) skill(level, {GROW_EFFECT});
            if (id == SUMMONER) skill(level, {SUMMON_EFFECT}, 901);
            ++slots;
        }
        // The number of slots is fixed, so the free ones are filled with id 0, which has no body.
        for (; slots < MyHomeHandler::skillNum; ++slots) i32(0);
        return *this;
    }
};

// The managers are singletons and keep what an earlier test put there, so the lists that the tests
// count are emptied before each one.
struct SetUpReaders : ::testing::Test {
    FightManager& fight = FightManager::getInstance();
    FightCountsManager& waves = FightCountsManager::getInstance();
    void SetUp() override {
        loadTables();
        fight.playerPojos.clear();
        fight.BadgeList.clear();
        fight.M_BadgeList.clear();
        fight.summonPojos.clear();
        waves.dispose();
        // A fixed seed makes the random share of the drops fall the same way on each run.
        fight.random.seed(7);
    }
    // A stage set-up body with the given heroes and waves (monster codes; 0 an empty place) and drops.
    Bytes stage(const std::vector<int>& heroes, const std::vector<std::vector<int>>& monsterWaves,
                const std::vector<std::pair<int, int>>& drops, const std::vector<int>& bosses = {}) {
        Bytes m;
        // One dialogue with two lines and one without any, so that both forms are read in each
        // set-up.
        m.talk(7, {"出发！", "小心"}).talk(8, {});
        // The number of waves, stage 1001, map 4, a limit of 90 seconds, the side 1 and the
        // level-gap factor 3. The header test looks for these same numbers.
        m.i32(static_cast<int>(monsterWaves.size())).i32(1001).i16(4).i32(90).i32(1).i32(3);
        m.i8(1).i32(GROWING).skill(2, {GROW_EFFECT});  // one badge
        m.i8(static_cast<int>(heroes.size()));
        // An empty place is the code 0 alone, with no record after it. The monsters' places below
        // follow the same rule.
        for (int h : heroes) h == 0 ? m.i32(0) : m.i32(h).fighter(h, false);
        for (const auto& wave : monsterWaves) {
            m.i8(static_cast<int>(wave.size()));
            for (int code : wave) {
                if (code == 0) {
                    m.i32(0);
                    continue;
                }
                // A monster is a boss if its code is in the list, so a code used twice would give
                // two bosses.
                const bool boss = std::find(bosses.begin(), bosses.end(), code) != bosses.end();
                m.i32(code).fighter(code, true, boss ? 1 : 0);
            }
        }
        m.i8(static_cast<int>(drops.size()));
        // A drop of code 0 has no count after it, whereas an unknown code does have one.
        for (auto [code, count] : drops) code == 0 ? m.i32(0) : m.i32(code).i32(count);
        return m;
    }
    int markers(const IntelligentPojo& p) { return static_cast<int>(p.dropItems.size()); }
};

TEST_F(SetUpReaders, HeroesWavesAndHeaderGoWhereTheFightTakesThem) {
    // The empty place between two heroes and the empty wave between two full ones show that the
    // reader steps over them without losing its position.
    Bytes m = stage({101, 0, 102}, {{201, 202, 203}, {}, {204, 205}}, {});
    MyHomeHandler::getInstance().reciveFightData(m.in());
    EXPECT_EQ(m.b->bytesAvailable(), 0u) << "nothing is read for an empty place";
    // Only the heroes present are kept, so 102 moves up from the third place to index 1.
    ASSERT_EQ(fight.playerPojos.size(), 2u);
    EXPECT_EQ(fight.playerPojos[0]->code, 101);
    EXPECT_EQ(fight.playerPojos[1]->code, 102);
    // Running totals and not the size of each wave: 3, then 3 + 0 = 3, then 3 + 2 = 5. The empty
    // wave repeats the total before it.
    EXPECT_EQ(waves.everyCountsIndex, (std::vector<int>{3, 3, 5}));
    EXPECT_EQ(waves.getPojos().size(), 5u);
    FightView& view = FightView::getInstance();
    EXPECT_EQ(view.allFCounts, 3);
    EXPECT_EQ(view.curPointID, 1001);
    EXPECT_EQ(view.curMapUrlIndex, 4);
    EXPECT_EQ(view.fightPlayerRate, 3);
    EXPECT_EQ(fight.allFTime, 90);
    EXPECT_EQ(fight.copyAllFTime, 90);
    EXPECT_EQ(fight.limitT, 1);
    ASSERT_TRUE(view.talkRecord1);
    EXPECT_EQ(view.talkRecord1->NPC_ID, 7);
    EXPECT_EQ(view.talkData1, (std::vector<std::string>{"出发！", "小心"}));
    EXPECT_TRUE(view.talkData2.empty()) << "a block without lines shows no dialogue";
    ASSERT_EQ(fight.BadgeList.size(), 1u);
    EXPECT_EQ(fight.BadgeList[0]->type, SkillPojo::SKILL_BADGE);
}

TEST_F(SetUpReaders, WhatASetUpLeavesUnnamedKeepsTheValueOfTheFightBefore) {
    // A full stage set-up comes first, to give the later ones values that they can keep or
    // replace.
    Bytes m = stage({101}, {{201}}, {});
    MyHomeHandler::getInstance().reciveFightData(m.in());
    FightView& view = FightView::getInstance();
    // Wave, waves, stage, map, limit, the limit a regroup restores, the side that wins at it, the level-gap factor.
    auto header = [&] {
        // The tuple holds copies, so each call shows the values of that moment.
        return std::tuple{view.curFCounts, view.allFCounts,    view.curPointID, view.curMapUrlIndex,
                          fight.allFTime,  fight.copyAllFTime, fight.limitT,    view.fightPlayerRate};
    };
    // An arena wave without its own side names no stage, map or limits, and no dialogue.
    view.setUp(
        {.isDuplicate = FightConfig::PVP, .duplicateModel = FightConfig::TRAIN, .curFCounts = 2, .allFCounts = 3});
    // Only the two counters differ from the stage before. Stage 1001, map 4, both limits of 90,
    // side 1 and factor 3 are the values read above.
    EXPECT_EQ(header(), std::tuple(2, 3, 1001, 4, 90, 90, 1, 3));
    EXPECT_EQ(std::pair(view.isDuplicate, view.duplicateModel), std::pair(FightConfig::PVP, FightConfig::TRAIN));
    EXPECT_FALSE(view.talkRecord1);
    EXPECT_TRUE(view.talkData1.empty()) << "an earlier stage's dialogue must not play";
    // A later team wave brings its counters and limits; the limit a regroup restores and the kind stay.
    view.takeWave(
        {.curFCounts = 3, .allFCounts = 3, .limits = FightLimits{.timeLimit = 30, .limitT = 0, .fightPlayerRate = 9}});
    // The running limit falls to 30 while the one kept for a regroup stays at 90. Stage and map
    // are again untouched.
    EXPECT_EQ(header(), std::tuple(3, 3, 1001, 4, 30, 90, 0, 9));
    EXPECT_EQ(view.duplicateModel, FightConfig::TRAIN);
}

TEST_F(SetUpReaders, AFighterRecordFillsThePojo) {
    Bytes m;
    m.fighter(301, true, 1, 15000, {{GROWING, 3}});
    // The code is handed over apart from the bytes, because the caller has already read it when
    // the record begins.
    Ref<IntelligentPojo> p = MyHomeHandler::getInstance().getMonsterData(m.in(), 301);
    EXPECT_EQ(m.b->bytesAvailable(), 0u);
    EXPECT_DOUBLE_EQ(p->scaleRate, 1.5);
    EXPECT_EQ(p->isBoss, 1);
    EXPECT_EQ(p->res_url, "role/c1.fca");
    EXPECT_EQ(p->moveSpeed(), 60) << "the move speed replaces attribute 25";
    EXPECT_EQ(p->maxLife(), 1000);
    EXPECT_EQ(p->curLife(), 800);
    EXPECT_DOUBLE_EQ(p->phyAttackMu, 0.5) << "ratios travel as ten-thousandths";
    EXPECT_EQ(p->CharacteristicMarkS, (std::vector<std::string>{"3", "7"}));
    EXPECT_EQ(p->attackDis, 420) << "the general attack's range";
    EXPECT_EQ(p->hateDis, 95);
    ASSERT_TRUE(p->curIsKillSkill);
    const SkillPojo& active = *p->curIsKillSkill;
    // The two threes have different sources: the level comes from the wire and the number of
    // releases from the table's limit_num.
    EXPECT_EQ(active.curLevel, 3);
    EXPECT_EQ(active.releaseCounts(), 3);
    EXPECT_EQ(active.fixedSkillCD, 8000);
    // The first cooldown is the table's wait_time, not the full 8000 that the skill has after its
    // use.
    EXPECT_EQ(active.curSkillCD, 1500);
    ASSERT_EQ(active.effects.size(), 1u);
    // Level 3 adds twice the growth before the scaling: (10000 + 2 x 500) / 10000, (2000 + 2 x 1000) / 10000.
    EXPECT_DOUBLE_EQ(active.effects[0]->parame0, 1.1);
    EXPECT_DOUBLE_EQ(active.effects[0]->parame1, 0.4);

    Bytes hero;
    hero.fighter(102, false, 0, 0, {}, "");
    Ref<IntelligentPojo> h = MyHomeHandler::getInstance().getPlayerData(hero.in(), 102);
    EXPECT_EQ(h->urlIconID, 42);
    EXPECT_EQ(h->CharacteristicMarkS, (std::vector<std::string>{""})) << "an empty text is one empty trait";
}

TEST_F(SetUpReaders, UnknownSkillsAndEffectsKeepOnlyTheirWireFields) {
    Bytes m;
    // Skill level 3 and one effect, 777 at level 2. Neither this effect nor skill 4242 is in the
    // tables, and the reader must still get through the body without an error.
    m.i32(3).i8(1).i32(777).i32(2);
    FightSkillWire wire = getSkillData(m.in(), 4242);
    EXPECT_EQ(m.b->bytesAvailable(), 0u) << "an effect the table lacks reads no summon";
    ASSERT_EQ(wire.effects.size(), 1u);
    EXPECT_EQ(wire.effects[0].orderId, 777);
    EXPECT_EQ(wire.effects[0].level, 2);
}

TEST_F(SetUpReaders, SummonsAreCountedByTheGrownSecondValue) {
    // parame1 25000 / 10000 = 2.5 gives copies 0, 1 and 2.
    Bytes m;
    m.fighter(401, true, 0, 10000, {{SUMMONER, 1}});
    Ref<IntelligentPojo> p = MyHomeHandler::getInstance().getMonsterData(m.in(), 401);
    EXPECT_EQ(m.b->bytesAvailable(), 0u);
    // The wire holds a single record of fighter 901, yet three are registered, told apart by their
    // summonID. A value of 2.5 is rounded up, since copy 2 is still below it.
    ASSERT_EQ(fight.summonPojos.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fight.summonPojos[static_cast<size_t>(i)]->code, 901);
        EXPECT_EQ(fight.summonPojos[static_cast<size_t>(i)]->summonID, i);
    }
}

TEST_F(SetUpReaders, ASummonOfNoCopiesIsReadButNotRegistered) {
    // Takes the place of the shared effects table, with a second value of 0, so that no copy falls
    // below it. The next SetUp brings the shared table back.
    DataConfig::SkillEffectDatas.clear();
    DataConfig::parseSkillEffectDatas(
        table({{"id", "skill_id", "effect_type", "effect_value1", "effect_value2"}, {"6001", "600", "67", "0", "0"}}));
    Bytes m;
    m.fighter(402, true, 0, 10000, {{SUMMONER, 1}});
    MyHomeHandler::getInstance().getMonsterData(m.in(), 402);
    EXPECT_EQ(m.b->bytesAvailable(), 0u) << "the summoned record is read all the same";
    EXPECT_TRUE(fight.summonPojos.empty());

    Bytes none;
    // Skill level 1 and one summoning effect at level 1, then the summon code 0 as the last field.
    none.i32(1).i8(1).i32(SUMMON_EFFECT).i32(1).i32(0);
    getSkillData(none.in(), SUMMONER);
    EXPECT_EQ(none.b->bytesAvailable(), 0u) << "summon code 0 is followed by nothing";
}

TEST_F(SetUpReaders, DropsGoToBossesFirstThenAtRandom) {
    // An item of count 7 that the table holds gives 5 markers; an unknown item's count is read and skipped.
    Bytes m = stage({101}, {{201, 202}, {203, 204, 205}}, {{KNOWN_ITEM, 7}, {0, 0}, {99999999, 2}}, {203, 205});
    MyHomeHandler::getInstance().reciveFightData(m.in());
    EXPECT_EQ(m.b->bytesAvailable(), 0u);
    const auto& monsters = waves.getPojos();
    int total = 0;
    for (const auto& p : monsters) total += markers(*p);
    EXPECT_EQ(total, 5);
    // At least one and not exactly one: after the bosses have had theirs, the other three markers
    // fall at random and may land on a boss too.
    EXPECT_GE(markers(*monsters[2]), 1) << "the first boss in wave order";
    EXPECT_GE(markers(*monsters[4]), 1) << "the second boss";
    // The list holds its items under a base type, so the cast is needed to reach the picture and
    // the count.
    auto first = std::dynamic_pointer_cast<DropItem>(monsters[2]->dropItems.front());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->imageID, 77);
    EXPECT_EQ(first->num, 1);
}

TEST_F(SetUpReaders, AShortSetUpChangesNothing) {
    Bytes m = stage({101, 102}, {{201}}, {});
    m.b->setPosition(0);
    // From position 0 the available bytes are the whole body. Leaving out the last three takes
    // away the drop count and the end of the last monster's record, so the heroes can still be
    // read in full before the reader fails.
    std::vector<uint8_t> bytes = m.b->readBytes(m.b->bytesAvailable() - 3);
    Bytes cut;
    cut.b->writeBytes(bytes);
    EXPECT_ANY_THROW(MyHomeHandler::getInstance().reciveFightData(cut.in()));
    // The heroes had been read by then, so empty lists show that nothing is handed to the fight
    // until the whole set-up has been read.
    EXPECT_TRUE(fight.playerPojos.empty());
    EXPECT_TRUE(waves.getPojos().empty());
}

// ---- results

Bytes& playerBase(Bytes& m) {
    // The player block that a stage win and a world boss answer have in common. The first short is
    // the level, and the win test expects its 12 on the title bar.
    m.text("p1").i16(12).i32(0).text("甲").i16(1).i8(4);
    m.i32(50).i32(900).i32(0).i32(0).i32(0).i32(0).text("120").text("500");
    return m.i32(30).i32(60).i32(0);
}

Bytes winAnswer(const std::vector<int>& dropIDs) {
    Bytes m;
    m.flag(true).i8(3);
    playerBase(m);
    // A team of one: the 150 is the experience gained and the 101 the hero's code, which a loss
    // does not carry.
    m.i8(1).i16(40).i8(3).i32(150).i32(101).i16(4).i16(5);
    m.i8(static_cast<int>(dropIDs.size()));
    // An empty drop is the id 0 alone. Otherwise the count is made from the id, so 502 gives 502 %
    // 7 = 5.
    for (int id : dropIDs)
        id == 0 ? m.i32(0) : m.i32(id).text("物" + std::to_string(id)).i16(id % 100).i8(2).i32(id % 7);
    return m.i32(300).i32(45);
}

TEST_F(SetUpReaders, AWinFillsTheResultRecordAndThePlayer) {
    Bytes m = winAnswer({0, 501, 0, 502});
    // Reading and applying are two steps: the first only turns bytes into a record, and the second
    // puts it into the result screen's data and the player's.
    MyHomeHandler::applyFightResult(reciveResultData(m.in()));
    EXPECT_EQ(m.b->bytesAvailable(), 0u);
    const FightAccountData& d = FightAccountView::getInstance().data;
    EXPECT_TRUE(d.isSuccess);
    EXPECT_EQ(d.completeStar, 3);
    // Four places were sent and two were empty. The others keep their order and close up.
    ASSERT_EQ(d.drops.size(), 2u);
    EXPECT_EQ(d.drops[0].id, 501);
    EXPECT_EQ(d.drops[0].name, "物501");
    EXPECT_EQ(d.drops[1].id, 502);
    EXPECT_EQ(d.drops[1].counts, 502 % 7);
    EXPECT_EQ(d.dropMoney, 300);
    EXPECT_EQ(d.dropExp, 45);
    ASSERT_EQ(d.team.size(), 1u);
    EXPECT_EQ(d.team[0].code, 101);
    EXPECT_EQ(TitleUI::getInstance().getMyPlayerLevel(), 12);
}

TEST_F(SetUpReaders, ALossRewritesOnlyTheTeamAndTheFlag) {
    // A win goes first, so that there is money in the record for the loss to leave alone.
    Bytes win = winAnswer({501});
    MyHomeHandler::applyFightResult(reciveResultData(win.in()));
    Bytes loss;
    // After the flag comes the team at once, with no stars, player block or drops. Each of the two
    // members is one field shorter than in a win, as the hero's code is left out.
    loss.flag(false).i8(2).i16(40).i8(3).i32(10).i16(4).i16(4).i16(41).i8(2).i32(11).i16(6).i16(6);
    MyHomeHandler::applyFightResult(reciveResultData(loss.in()));
    EXPECT_EQ(loss.b->bytesAvailable(), 0u) << "no hero codes in a loss";
    const FightAccountData& d = FightAccountView::getInstance().data;
    EXPECT_FALSE(d.isSuccess);
    ASSERT_EQ(d.team.size(), 2u);
    EXPECT_EQ(d.team[1].obtainExp, 11);
    EXPECT_EQ(d.dropMoney, 300) << "the win's keys stay for the record";
}

TEST_F(SetUpReaders, AWorldBossAnswerAlwaysCarriesTheWinLayout) {
    Bytes m;
    m.flag(false).i8(-1);
    playerBase(m);
    // An empty team, no drops, no money and no experience, then the damage done to the boss, which
    // only this answer has at its end.
    m.i8(0).i8(0).i32(0).i32(0).i32(123456);
    const WorldBossResultWire r = readWorldBossResult(m.in());
    EXPECT_EQ(m.b->bytesAvailable(), 0u);
    EXPECT_FALSE(r.isSuccess);
    EXPECT_EQ(r.attackBossValue, 123456);
}

TEST_F(SetUpReaders, AnArenaExtraBlockOfFalseIsTheFlagAlone) {
    Bytes m;
    m.flag(false);
    const ArenaExtraRewardWire a = readArenaExtraReward(m.in());
    EXPECT_EQ(m.b->bytesAvailable(), 0u);
    EXPECT_FALSE(a.isExtraTIP);
    Bytes full;
    // With the flag set, three numbers follow. The first is the best rank and the last the coins.
    full.flag(true).i32(3).i32(5).i32(20);
    const ArenaExtraRewardWire b = readArenaExtraReward(full.in());
    EXPECT_EQ(b.maxRank, 3);
    EXPECT_EQ(b.coin, 20);
}

TEST_F(SetUpReaders, TheStageResultRequestCarriesTheRecords) {
    AttackRecord r;
    r.code = 101;
    r.SurplusOutput = 77;
    Ref<GBytesArray> out = takeBytesArray();
    writeStageAward(*out, 1001, 2, 3, {r, r}, 250, 41000);
    // Writing leaves the position at the end, so it goes back to the start before the bytes are
    // read.
    out->setPosition(0);
    EXPECT_EQ(out->readShort(), CommandConfig::MAP_NPC_FIGHT_AWARD);
    EXPECT_EQ(out->readInt(), 1001);
    EXPECT_EQ(out->readByte(), 2);
    EXPECT_EQ(out->readByte(), 3);
    EXPECT_EQ(out->readInt(), 2);
    EXPECT_EQ(out->readInt(), 101);
    // Steps over the nine numbers between the code and SurplusOutput. A record is thus 1 + 9 + 1 =
    // 11 numbers of four bytes, the 44 bytes skipped below for the second one.
    for (int i = 0; i < 9; ++i) out->readInt();
    EXPECT_EQ(out->readInt(), 77);
    out->readBytes(44);
    EXPECT_EQ(out->readInt(), 250);
    EXPECT_EQ(out->readInt(), 41000);
    EXPECT_EQ(out->bytesAvailable(), 0u);
}

}  // namespace
