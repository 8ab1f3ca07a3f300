// The hero rules worked by hand: the attribute figures, the attribute lines, stars, skill texts, who may fill a slot,
// the line-up's drop boxes and the badge picker's list.
#include <gtest/gtest.h>

#include "game/fight/screen/fight_account_view.h"
#include "game/heroes/hero_figures.h"
#include "game/heroes/hero_rules.h"
#include "game/heroes/team_ui_view.h"
#include "game/heroes/value_name_config.h"
#include "game/home/title_ui.h"
#include "game/items/pack_ui_view.h"

namespace {

// Checks the hero rules against figures worked out by hand. The plain tests feed literal codes and
// values straight into the arithmetic and text functions, mostly from case tables. The Stores
// tests first fill the shared pack, player and badge singletons through the fixture's helpers,
// then call a rule that looks its heroes and items up there. Those singletons outlive a test, so
// the fixture resets them before each one.
HeroRecord heroWith(std::vector<AttributeValue> own, std::vector<AttributeValue> gear) {
    HeroRecord h;
    h.Attribute = std::move(own);
    h.Additional = std::move(gear);
    return h;
}

// The hero's own list ends up in attributePojo and the gear's list in additionalPojo. Within a
// triple of codes the first is an amount, the second a rate where 10000 is 100%, and the third a
// flat addition: own {1,100} and {2,1000} with gear {1,10} gives 10 * 1.1 = 11 as the bonus.
TEST(Figures, TriplesAndSinglesAsWorkedByHand) {
    struct Case {
        const char* what;
        std::vector<AttributeValue> own, gear;
        // A pointer to member lets each row name the one figure it checks, so a single loop serves
        // them all.
        double HeroFigures::*field;
        // The raw doubles come first; shownBase and shownBonus are the same figures cut to whole
        // numbers.
        double base, bonus;
        int shownBase, shownBonus;
    };
    // The second row traces as 100 * 1.15 = 115 for the hero alone and 50 * 1.15 = 57.5 for the
    // gear, because the hero's own rate also raises the gear's base. In the strength row the
    // second entry replaces the first, giving 9 and not 14.
    const std::vector<Case> cases = {
        {"life rate truncates to 114", {{26, 100}, {29, 1500}}, {}, &HeroFigures::hp, 114.99999999999999, 0, 114, 0},
        {"gear base life under the base rate",
         {{26, 100}, {29, 1500}},
         {{26, 50}},
         &HeroFigures::hp,
         114.99999999999999,
         57.500000000000014,
         114,
         57},
        {"a gear rate on the base", {{1, 200}}, {{2, 1000}}, &HeroFigures::phyAttack, 200, 20.00000000000003, 200, 20},
        {"a base rate on the gear base",
         {{1, 100}, {2, 1000}},
         {{1, 10}},
         &HeroFigures::phyAttack,
         110,
         11.000000000000014,
         110,
         11},
        {"codes 4-6 are the physical defence figure", {{4, 80}, {6, 5}}, {}, &HeroFigures::magicAttack, 85, 0, 85, 0},
        {"codes 10-12 are the magic attack figure", {{10, 70}}, {{12, 3}}, &HeroFigures::phyDefine, 70, 3, 70, 3},
        {"the later of two strengths", {{7, 5}, {7, 9}}, {}, &HeroFigures::strength, 9, 0, 9, 0},
        {"333 with 1.5% reads 337", {{1, 333}, {2, 150}}, {}, &HeroFigures::phyAttack, 337.995, 0, 337, 0},
    };
    for (const Case& c : cases) {
        HeroArithmetic a;
        a.compute(heroWith(c.own, c.gear));
        EXPECT_DOUBLE_EQ(a.attributePojo.*c.field, c.base) << c.what;
        // The bonus carries rounding error that is large next to its own size, such as
        // 20.00000000000003 for 20, so it gets an absolute tolerance.
        EXPECT_NEAR(a.additionalPojo.*c.field, c.bonus, 1e-9) << c.what;
        // The cast guards the truncation: the double comparison above would also accept exactly
        // 115, while only a value just below it shows as 114.
        EXPECT_EQ(static_cast<int>(a.attributePojo.*c.field), c.shownBase) << c.what;
        EXPECT_EQ(static_cast<int>(a.additionalPojo.*c.field), c.shownBonus) << c.what;
    }
}

TEST(Figures, CodesWithoutARowChangeNothingAndEachComputationStartsClean) {
    HeroArithmetic a;
    a.compute(heroWith({{7, 40}, {1, 90}}, {{7, 4}}));
    // The same object is used again on purpose: strength 40 and its gear bonus 4 from the first
    // call must be gone, although none of these codes touches strength.
    a.compute(heroWith({{9, 5}, {18, 5}, {19, 5}, {20, 5}, {25, 5}, {27, 5}, {28, 5}, {0, 5}, {35, 5}}, {}));
    for (const FigureRow& row : FIGURE_ROWS) {
        EXPECT_EQ(a.attributePojo.*row.figure, 0) << row.label;
        EXPECT_EQ(a.additionalPojo.*row.figure, 0) << row.label;
    }
    // A second argument of 2 selects neither table, so the strength entry must not land in the own
    // or the gear array, both indexed by code.
    a.Attribute({{7, 3}}, 2);
    EXPECT_EQ(a.attributePojo1[7], 0);
    EXPECT_EQ(a.additionalPojo1[7], 0);
}

TEST(Figures, RowTextsShowTheBonusUnlessItIsExactlyZero) {
    HeroArithmetic a;
    // The gear's life rate of 1 is 0.01%, so the bonus is 100 * 0.0001 = 0.01: not zero, yet cut
    // to 0 when shown. The strength bonus is exactly zero and drops its suffix.
    a.compute(heroWith({{7, 12}, {1, 333}, {2, 150}, {26, 100}}, {{7, 0}, {26, 0}, {29, 1}}));
    EXPECT_EQ(figureRowText(FIGURE_ROWS[0], a.attributePojo, a.additionalPojo).text, "力量 12");
    // A bonus under 1 is not 0: it reads " +0".
    const FigureRowText life = figureRowText(FIGURE_ROWS[3], a.attributePojo, a.additionalPojo);
    EXPECT_EQ(life.text, "生命 100 +0");
    // ownEnd is the offset in the text where the hero's own part stops and the bonus part starts.
    EXPECT_EQ(life.text.substr(life.ownEnd), " +0");
    EXPECT_EQ(figureRowText(FIGURE_ROWS[4], a.attributePojo, a.additionalPojo).text, "物理攻击 337");
    EXPECT_STREQ(FIGURE_ROWS[5].label, "魔法攻击");
    EXPECT_STREQ(FIGURE_ROWS[6].label, "物理防御");
}

TEST(AttributeLines, NamesAndPercentages) {
    struct Case {
        int code, value;
        bool plain;
        std::string line;
    };
    // Rate codes divide the value by 100 and drop trailing zeros, so 155 reads 1.55% and 250 reads
    // 2.5%. Amount codes print the number as it is, and the plain flag makes a rate code do the
    // same.
    const std::vector<Case> cases = {
        {2, 1500, false, "物理攻击 +15%"}, {2, 155, false, "物理攻击 +1.55%"}, {11, 155, false, "魔法攻击 +1.55%"},
        {29, 25, false, "生命 +0.25%"},    {29, 1500, false, "生命 +15%"},     {26, 1500, false, "生命 +1500"},
        {8, 300, false, "物理穿透 +300"},  {9, 500, false, "物伤减免 +500"},   {5, 250, false, "物理防御 +2.5%"},
        {14, 7, false, "魔法防御 +0.07%"}, {2, 500, true, "物理攻击 +500"},    {1, 25, false, "物理攻击 +25"},
    };
    for (const Case& c : cases) EXPECT_EQ(ValueNameConfig::attributeLine(c.code, c.value, c.plain).text(), c.line);
    // Code 0 has a name of its own, which differs from a code outside the table: that one yields
    // no value at all.
    EXPECT_EQ(ValueNameConfig::getTypeName(0), "无");
    EXPECT_EQ(ValueNameConfig::getTypeName(27), "残血血量");
    EXPECT_EQ(ValueNameConfig::getTypeName(35), std::nullopt);
    EXPECT_EQ(ValueNameConfig::getTypeName(-1), std::nullopt);
}

// Each entry is one star and true marks the higher kind. Past five the row stops growing and
// converts from the front: 7 stars give 7 - 5 = 2 true entries followed by three false.
TEST(Stars, FiveAtMostWithTheHigherKindFirst) {
    EXPECT_EQ(hero_rules::starRow(2), (std::vector<bool>{false, false}));
    EXPECT_EQ(hero_rules::starRow(5), std::vector<bool>(5, false));
    EXPECT_EQ(hero_rules::starRow(6), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(hero_rules::starRow(7), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(hero_rules::starRow(12), std::vector<bool>(5, true));
    EXPECT_TRUE(hero_rules::starRow(0).empty());
}

TEST(Skills, TheLimitLineTakesTheFirstCaseThatApplies) {
    struct Case {
        int level, levelMAX, starlevel, starLimit, heroLevel;
        std::string text;
    };
    // The rows follow the order of the checks: maximum level, then the star gate, then the hero's
    // level. In row two both gates apply at level 5 and the star text wins; in row four a
    // starLimit of 0 switches that gate off.
    const std::vector<Case> cases = {
        {10, 10, 20, 0, 30, "已达到最高等级"},
        {5, 10, 5, 3, 5, "需英雄达到3星"},
        {7, 10, 20, 0, 7, "需英雄达到8级"},
        {5, 10, 5, 0, 9, ""},
        {3, 10, 8, 2, 9, ""},
    };
    for (const Case& c : cases) {
        HeroSkillEntry s;
        s.level = c.level;
        s.levelMAX = c.levelMAX;
        s.starlevel = c.starlevel;
        s.starLimit = c.starLimit;
        EXPECT_EQ(hero_rules::skillLimitText(s, c.heroLevel), c.text) << c.level << "/" << c.heroLevel;
    }
}

TEST(Skills, GainTextsForEachPositiveGrow) {
    HeroSkillEntry s;
    s.x_desc = "攻击";
    s.xGrow = 250;
    s.y_desc = "治疗";
    s.yGrow = 0;
    s.z_desc = "时间";
    // Growth is in hundredths and is cut, not rounded: 199 gives +1 and 250 gives +2. The zero
    // growth above leaves no entry, so the result has two texts.
    s.zGrow = 199;
    EXPECT_EQ(hero_rules::skillGainTexts(s), (std::vector<std::string>{"攻击+2", "时间+1"}));
}

struct Stores : ::testing::Test {
    PackUIView& pack = PackUIView::getInstance();
    void SetUp() override {
        pack.updateData();
        // Both lists are optionals that the helpers dereference, so they must hold a value before
        // hero() or item() runs.
        pack.data.pets.emplace();
        pack.data.items.emplace();
        TitleUI::getInstance().data = PlayerRecord{};
        TeamUIView::getInstance().badgeData = HaloRecord{};
    }
    // The returned reference shares the record held by the pack, so a test can change the hero
    // after adding it and the rules see the change.
    Ref<HeroRecord> hero(int32_t id, int32_t career, int32_t level, int32_t petcode = 0) {
        auto h = makeRef<HeroRecord>();
        h->gameID = h->code = id;
        h->career = career;
        h->level = level;
        h->petcode = petcode;
        pack.data.pets->push_back(h);
        return h;
    }
    // For worn gear stuffType is the slot index plus one, so 1 belongs to slot 0; the badge test
    // uses 10.
    Ref<ItemRecord> item(int32_t code, int32_t stuffType, int32_t quality = 3, int32_t requireLevel = 1) {
        auto i = makeRef<ItemRecord>();
        i->gameID = i->code = code;
        i->mainType = 2;
        i->stuffType = stuffType;
        i->quality = quality;
        i->requireLevel = requireLevel;
        pack.data.items->push_back(i);
        return i;
    }
    // Replaces the whole line-up on the player record. It leaves the heroes' own isInTeam
    // untouched, which the gear dot test sets by itself.
    void inTeam(std::vector<int32_t> ids) {
        auto& team = TitleUI::getInstance().data.inTeamResIDS.emplace();
        for (int32_t id : ids) {
            TeamResEntry e;
            e.gameID = id;
            team.push_back(e);
        }
    }
};

TEST_F(Stores, TheChooserListsFreeHeroesByLevelThenPartners) {
    hero(1, 2, 30);
    hero(2, 4, 20);
    hero(3, 2, 40, 99);  // serves as a partner
    hero(4, 8, 50);      // back rank
    hero(5, 2, 60);      // in the line-up
    inTeam({5});
    std::vector<int32_t> ids;
    for (const Ref<HeroRecord>& h : hero_rules::heroCandidates(0, false, 0)) ids.push_back(h->gameID);
    // Free heroes come first by falling level, 30 then 20. Hero 3 serves as a partner and goes
    // last despite its level 40.
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3}));
    ids.clear();
    for (const Ref<HeroRecord>& h : hero_rules::heroCandidates(2, false, 0)) ids.push_back(h->gameID);
    EXPECT_EQ(ids, (std::vector<int32_t>{4}));
    // The "+" counts only free heroes of the rank.
    EXPECT_EQ(hero_rules::eligibleForSlot(1), 2);
    EXPECT_EQ(hero_rules::eligibleForSlot(3), 1);
}

TEST_F(Stores, PartnerModeLeavesOutTheMainHeroAndHeroesWithPartners) {
    hero(1, 2, 30);
    Ref<HeroRecord> withPartner = hero(2, 4, 20);
    withPartner->petothercode = {7, 0, 0, 0};
    hero(3, 2, 10);
    std::vector<int32_t> ids;
    for (const Ref<HeroRecord>& h : hero_rules::heroCandidates(1, true, 1)) ids.push_back(h->gameID);
    // Hero 1 is the main hero passed as the last argument and hero 2 already has a partner, so
    // only the lowest-level hero is left.
    EXPECT_EQ(ids, (std::vector<int32_t>{3}));
}

TEST_F(Stores, GearDotsOnlyForLineUpHeroes) {
    Ref<HeroRecord> h = hero(1, 2, 20);
    item(20010009, 1, 3, 25);  // a weapon the hero cannot wear yet
    h->equItemID[1] = EquipSlot{20020001, 1, 3};
    item(20020009, 2, 4, 30);  // better, but above the hero's level
    EXPECT_FALSE(hero_rules::gearSlotDot(*h, 0)) << "not in the line-up";
    // 0 is a valid line-up position, so membership must not be tested as true or false.
    h->isInTeam = 0;
    EXPECT_TRUE(hero_rules::gearSlotDot(*h, 0)) << "an empty slot is dotted whatever the level";
    EXPECT_FALSE(hero_rules::gearSlotDot(*h, 1));
    // Level 30 just meets the requirement of the quality 4 piece, which beats the worn quality 3.
    // Slot 2 stays without a dot because the pack holds no piece for it.
    h->level = 30;
    EXPECT_TRUE(hero_rules::gearSlotDot(*h, 1));
    EXPECT_FALSE(hero_rules::gearSlotDot(*h, 2));
}

TEST_F(Stores, OnlyAFilledHaloSlotKeepsItsBadgeOutOfThePicker) {
    item(30010001, 10);
    item(30010002, 10);
    item(30010003, 10);
    HaloRecord& halo = TeamUIView::getInstance().badgeData;
    halo.AllData.resize(3);
    halo.AllData[0].isHave = true;
    halo.AllData[0].code = 30010001;
    // This slot names a badge but isHave is not set, so the badge must still be offered.
    halo.AllData[1].code = 30010002;
    halo.AllData[2].code = -1;
    std::vector<int32_t> codes;
    for (const Ref<ItemRecord>& i : hero_rules::badgeCandidates()) codes.push_back(i->code);
    EXPECT_EQ(codes, (std::vector<int32_t>{30010002, 30010003}));
}

TEST_F(Stores, PartnerSlotsOpenByTheHerosOwnLevel) {
    // Entry i is the hero level at which partner slot i opens. At level 25 slots 0 and 1 are open,
    // so only a zero in one of those two counts as room.
    TitleUI::getInstance().data.petother = std::vector<int32_t>{10, 20, 30, 40};
    Ref<HeroRecord> h = hero(1, 2, 25);
    h->petothercode = {5, 6, 0, 0};
    EXPECT_FALSE(hero_rules::partnerSlotOpen(*h)) << "open slots full, empty slots closed";
    h->petothercode = {5, 0, 0, 0};
    EXPECT_TRUE(hero_rules::partnerSlotOpen(*h));
    EXPECT_FALSE(hero_rules::partnerDot(*h)) << "only a line-up hero carries the dot";
}

TEST_F(Stores, ALostFightAdvisesTheFirstLineUpHeroThatCanRiseElseTakeAPartner) {
    TitleUI::getInstance().data.petother = std::vector<int32_t>{10, 20, 30, 40};
    Ref<HeroRecord> first = hero(1, 2, 5);    // below every partner slot
    Ref<HeroRecord> second = hero(2, 8, 15);  // one open, empty partner slot
    Ref<HeroRecord> third = hero(3, 4, 5);
    for (const Ref<HeroRecord>& h : {first, second, third}) {
        // All three have stars left to gain but stand at evolution 1 of 5, which keeps star-up out
        // until the test raises one of them.
        h->starUP = 2;
        h->maxStar = 5;
        h->evolutionCurLV = 1;
        h->evolutionMaxLV = 5;
    }
    inTeam({1, 2, 3});
    int32_t shown = -1;
    // Hero 1 at level 5 has no open partner slot; hero 2 at level 15 has the one that opens at 10,
    // still empty.
    EXPECT_EQ(FightAccountView::rightAdvice(shown), FightAccountView::Advice::Partner);
    EXPECT_EQ(shown, 2);
    // Star-up is looked for across the whole line-up before partners, so the third hero wins over
    // the second.
    third->evolutionCurLV = 5;
    EXPECT_EQ(FightAccountView::rightAdvice(shown), FightAccountView::Advice::StarUp);
    EXPECT_EQ(shown, 3);
    RewardEntry material;
    material.code = 10060001;
    material.num = 2;
    third->star.push_back(material);
    // One piece is held where two are needed, which blocks the star-up and brings the partner
    // advice back.
    item(10060001, 0).get()->counts = 1;
    EXPECT_EQ(FightAccountView::rightAdvice(shown), FightAccountView::Advice::Partner) << "a material short";
    // Fills hero 2's only open slot, as the next one opens at 20. With neither advice left, the
    // skill advice remains.
    second->petothercode = {9, 0, 0, 0};
    EXPECT_EQ(FightAccountView::rightAdvice(shown), FightAccountView::Advice::Skill);
    EXPECT_EQ(shown, 1) << "the skill advice shows the first line-up hero";
}

// The boxes overlap, so the highest matching slot wins, the source is passed over, and -1 means no
// target.
TEST(LineUp, DropBoxesPickTheLastCandidateAndSkipTheSource) {
    struct Case {
        double x, y;
        int from, target;
    };
    const std::vector<Case> cases = {
        {560, 200, 1, 0},   // inside slot 0's box only
        {565, 265, 2, 1},   // inside the overlap of slots 0 and 1: the higher slot
        {565, 265, 1, 0},   // the source itself is never a target
        {548, 140, 1, 0},   // the box's corner counts
        {100, 100, 0, -1},  // outside every box
        {760, 300, 1, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(TeamUIView::dropTarget(c.x, c.y, c.from), c.target) << c.x << "," << c.y;
    // Rank is a separate question: the last case above returns slot 3 for a drag from slot 1,
    // although those two differ in rank.
    EXPECT_TRUE(TeamUIView::sameRank(0, 1));
    EXPECT_FALSE(TeamUIView::sameRank(1, 3));
}

// The attack codes 1 and 10 carry the growth suffix, while the defence codes 4 and 13 show the
// bare name.
TEST(StarUp, GrowthLabels) {
    EXPECT_EQ(hero_rules::growthLabel(1), "物攻成长");
    EXPECT_EQ(hero_rules::growthLabel(10), "魔攻成长");
    EXPECT_EQ(hero_rules::growthLabel(4), "物防");
    EXPECT_EQ(hero_rules::growthLabel(13), "魔防");
}

}  // namespace
