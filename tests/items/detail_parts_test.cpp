// The rules of the item screens that need no screen: the description run's layout, attribute and growth texts,
// the pack tabs and the hero pack's upgrade hint.
#include <gtest/gtest.h>

#include "framework/pool/core_pool.h"
#include "game/items/descrip_control.h"
#include "game/items/exp_tip.h"
#include "game/items/item_parts.h"
#include "game/items/item_tip.h"
#include "game/items/pack_element_p.h"
#include "game/items/pack_tip.h"
#include "game/items/pack_ui_view.h"
#include "game/items/pet_pack_ui_view.h"
#include "game/items/shows_tip.h"
#include "game/items/skill_info_tips.h"

namespace {

// Every character advances 10; the layout reads as "char@x,y" with a * for a highlighted one.
std::string laidOut(std::string_view text, double limit = 1000) {
    std::string out;
    for (const DescripControl::Glyph& g :
         DescripControl::layout(text, 20, 5, 20, limit, [](const std::string&, double, double) { return 10.0; })) {
        out += g.character + (g.highlighted ? "*" : "") + "@" + std::to_string(int(g.x)) + "," +
               std::to_string(int(g.y)) + " ";
    }
    return out;
}

// Gives one mark per glyph laid out, "^" for highlighted and "." for plain. A brace yields no
// glyph and so no mark, and a Chinese character counts once however many bytes it takes.
std::string highlights(std::string_view text) {
    std::string out;
    for (const DescripControl::Glyph& g :
         DescripControl::layout(text, 0, 0, 20, 1000, [](const std::string&, double, double) { return 10.0; })) {
        out += g.highlighted ? "^" : ".";
    }
    return out;
}

TEST(DescripRun, BracesHighlightFromTheLastOpeningAndAreNeverShown) {
    // A closing brace highlights back to the latest opening one, or to the start of the text if
    // there is none: "ab}c" marks a and b, "{a{b}" just b. The opening stays in force after a
    // close, so the second "}" of "a{b}c}" marks c as well. A "+" is highlighted without braces,
    // but what follows it is not.
    struct Case {
        const char* text;
        const char* marks;
    } cases[] = {
        {"a{bc}d+e", ".^^.^."}, {"", ""},       {"{}", ""},      {"{ab}c", "^^."},  {"}ab", ".."},
        {"ab}c", "^^."},        {"a{}b", ".."}, {"{a{b}", ".^"}, {"a{b}c}", ".^^"}, {"血{清}+1", ".^^."},
    };
    for (const Case& c : cases) EXPECT_EQ(highlights(c.text), c.marks) << c.text;
}

TEST(DescripRun, ALineEndsAfterTheCharacterThatCrossesTheLimit) {
    // Starts at 20: "a" ends at 30, "b" at 40 (on the limit, stays), "c" ends at 50, past it, and is the last.
    EXPECT_EQ(laidOut("abcd", 40), "a@20,5 b@30,5 c@40,5 d@20,25 ");
    // A brace moves nothing but may end a line that already crossed.
    EXPECT_EQ(laidOut("ab{c", 30), "a@20,5 b@30,5 c@20,25 ");
}

TEST(DescripRun, ALineEndsNeitherInsideANumberNorBeforeClosingPunctuationNorStandsAlone) {
    // With 10 per character from x 20, a limit of 40 fits three characters and 50 fits four, since
    // the one that crosses the limit still stays on its line. The cases show what overrides that
    // plain rule.
    struct Case {
        const char* text;
        double limit;
        const char* layout;
    } cases[] = {
        // "1" crosses the limit, but "140%" is one run: it moves down whole, and is cut only where it must be.
        {"伤害140%", 40, "伤@20,5 害@30,5 1@20,25 4@30,25 0@40,25 %@20,45 "},
        // "。" may not start a line: the character before it goes down with it.
        {"伤害了。", 40, "伤@20,5 害@30,5 了@20,25 。@30,25 "},
        // The last line does not hold "戊。" alone: "丁" comes down to it; a short line above keeps its two.
        {"甲乙丙丁戊。", 50, "甲@20,5 乙@30,5 丙@40,5 丁@20,25 戊@30,25 。@40,25 "},
        // "$" is the tables' line break, as "\n" is.
        {"甲$乙\n丙", 1000, "甲@20,5 乙@20,25 丙@20,45 "},
    };
    for (const Case& c : cases) EXPECT_EQ(laidOut(c.text, c.limit), c.layout) << c.text;
}

TEST(ItemTexts, AttributeAmountsAndGrowthLines) {
    // Types 2, 5 and 29 are held in hundredths of a percent, so 350 reads 3.5%, and trailing zeros
    // are dropped: 300 reads 3%. Type 1 is a plain amount and prints unchanged.
    EXPECT_EQ(item_parts::attributeLine(2, 350).rest, " +3.5%");
    EXPECT_EQ(item_parts::attributeLine(5, 1250).rest, " +12.5%");
    EXPECT_EQ(item_parts::attributeLine(2, 300).rest, " +3%");
    EXPECT_EQ(item_parts::attributeLine(1, 350).rest, " +350");
    EXPECT_EQ(item_parts::attributeLine(29, 7).rest, " +0.07%");
    HeroSkill skill;
    // A skill with no growth set gives an empty line.
    EXPECT_EQ(SkillInfoTips::growthLine(skill), "");
    skill.y_desc = "伤害";
    skill.yGrow = 250;
    skill.z_desc = "范围";
    skill.zGrow = 100;
    // One growth is shown at a time: y hides z here, and x hides both once it is set below.
    // Amounts are hundredths, so 250 reads +2.5.
    EXPECT_EQ(SkillInfoTips::growthLine(skill), "伤害+2.5");
    skill.x_desc = "攻击";
    skill.xGrow = 200;
    EXPECT_EQ(SkillInfoTips::growthLine(skill), "攻击+2");
}

TEST(ItemTexts, DescriptionsSplitAtEveryDollar) {
    EXPECT_EQ(item_parts::splitDollar("ab$cd"), (std::vector<std::string>{"ab", "cd"}));
    EXPECT_EQ(item_parts::splitDollar("ab"), (std::vector<std::string>{"ab"}));
    // A trailing "$" leaves an empty last piece. parseStr differs in that it ends each piece with
    // a line break, the last one included.
    EXPECT_EQ(item_parts::splitDollar("ab$"), (std::vector<std::string>{"ab", ""}));
    EXPECT_EQ(item_parts::parseStr("a$b"), "a\nb\n");
}

TEST(ItemTexts, RewardRowsAndCareerNames) {
    // Type 1 puts the count in the second text; type 2 joins it to the name and leaves the second
    // text empty.
    EXPECT_EQ(ShowsTip::rowTexts({.type = 1, .imageID = 0, .name = "铁剑", .Quality = 2, .code = 1, .num = 5}),
              (std::pair<std::string, std::string>{"铁剑", "数量  5"}));
    EXPECT_EQ(ShowsTip::rowTexts({.type = 2, .imageID = 0, .name = "钻石", .Quality = 0, .code = 0, .num = 300}),
              (std::pair<std::string, std::string>{"钻石 300", ""}));
    EXPECT_EQ(PackTip::getCareerLogoIndex(3), "全职业通用");
}

// The stack id and the table code get the same number, so a record can be looked up by either.
ItemRecord item(int32_t code, int32_t mainType, int32_t stuffType = 0) {
    ItemRecord r;
    r.gameID = r.code = code;
    r.mainType = mainType;
    r.stuffType = stuffType;
    return r;
}

TEST(PackTabs, BadgesAndCrystalsStandWithThePropsAndHeroCardsNowhere) {
    // Main type 2 alone does not decide the tab: stuff type 1 is gear, while 10 and 21 go with the
    // props.
    struct Case {
        ItemRecord record;
        bool props, gear;
        int kind;
    } cases[] = {
        {item(10020001, 1), true, false, PackTip::TYPE2},     {item(20010001, 2, 1), false, true, PackTip::TYPE1},
        {item(20100001, 2, 10), true, false, PackTip::TYPE1}, {item(29000001, 2, 21), true, false, PackTip::TYPE1},
        {item(10010005, 99), false, false, PackTip::TYPE1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PackUIView::inTab(c.record, PackUIView::TYPE_DJ), c.props) << c.record.code;
        EXPECT_EQ(PackUIView::inTab(c.record, PackUIView::TYPE_ZB), c.gear) << c.record.code;
        // The last row belongs to neither tab, so its kind is a filler that is not compared.
        if (c.props || c.gear) {
            EXPECT_EQ(PackUIView::panelKind(c.record), c.kind) << c.record.code;
        }
    }
    EXPECT_FALSE(ItemTip::showsScore(item(20100001, 2, 10)));
    EXPECT_FALSE(ItemTip::showsScore(item(29000001, 2, 21)));
    EXPECT_TRUE(ItemTip::showsScore(item(20010001, 2, 1)));
}

TEST(HeroPack, TheUpgradeHintLooksAtGearSlotsThenPartnerSlots) {
    HeroRecord hero;
    hero.level = 20;
    // The base hero leaves nothing to improve: six gear slots filled at quality 3 and four partner
    // slots taken. Each case below then changes one thing.
    for (int s = 0; s < 6; ++s) hero.equItemID[s] = {.code = 20000000 + s, .imageID = 0, .quality = 3};
    hero.petothercode = {5, 6, 7, 8};
    // The hero level at which each partner slot opens, by slot index.
    const std::vector<int32_t> petother = {10, 20, 30, 40};
    auto piece = [](int slot, int quality, int level) {
        // The stuff type of a piece is its slot index plus one, which is how the hint matches it
        // to a slot.
        auto r = makeRef<ItemRecord>(item(20090000 + slot, 2, slot + 1));
        r->quality = quality;
        r->requireLevel = level;
        return r;
    };
    EXPECT_FALSE(PetPackUIView::upgradeHint(hero, {}, petother)) << "all filled, nothing better";
    EXPECT_FALSE(PetPackUIView::upgradeHint(hero, {piece(0, 3, 1), piece(1, 5, 30)}, petother))
        << "same quality, or better but above the hero's level";
    // Quality 4 beats 3, and a required level equal to the hero's own 20 is enough.
    EXPECT_TRUE(PetPackUIView::upgradeHint(hero, {piece(2, 4, 20)}, petother));
    HeroRecord empty = hero;
    // Code 0 marks a slot as empty. The piece offered is worse than the other gear and needs level
    // 99, yet it still counts.
    empty.equItemID[4].code = 0;
    EXPECT_TRUE(PetPackUIView::upgradeHint(empty, {piece(4, 2, 99)}, petother)) << "an empty slot takes any level";
    // Copied from the full hero again, so that only the free partner slot can raise the hint.
    HeroRecord partnerFree = hero;
    partnerFree.petothercode[1] = 0;
    EXPECT_TRUE(PetPackUIView::upgradeHint(partnerFree, {}, petother));
    partnerFree.level = 19;
    EXPECT_FALSE(PetPackUIView::upgradeHint(partnerFree, {}, petother)) << "slot 1 opens at 20";
}

TEST(Potions, TheBoardListsLineUpPartnersFirstAndCutsLongNames) {
    auto hero = [](int32_t code, int32_t level, int32_t team, int32_t partnerOf) {
        auto h = makeRef<HeroRecord>();
        h->gameID = h->code = code;
        h->level = level;
        h->isInTeam = team;
        h->petcode = partnerOf;
        return h;
    };
    // Team -1 means outside the line-up. Line-up heroes come first, then partners before others,
    // then the higher level: 4 leads 5 despite level 20 against 40, and 5 leads 2 by level
    // although 2 has the lower team number.
    const std::vector<Ref<HeroRecord>> pets = {hero(1, 30, -1, 0), hero(2, 10, 0, 0), hero(3, 50, -1, 9),
                                               hero(4, 20, 1, 7), hero(5, 40, 2, 0)};
    std::vector<int32_t> codes;
    for (const Ref<HeroRecord>& h : ExpTip::ordered(pets)) codes.push_back(h->code);
    EXPECT_EQ(codes, (std::vector<int32_t>{4, 5, 2, 3, 1}));
    // Length counts characters, not bytes: six fit whole, and a seventh cuts the name to five plus
    // dots.
    EXPECT_EQ(ExpTip::shortName("一二三四五六"), "一二三四五六");
    EXPECT_EQ(ExpTip::shortName("一二三四五六七"), "一二三四五...");
}

TEST(PackCell, ACellWithoutAToggleGoesBackToThePoolAlone) {
    Ref<PackElementP> cell = CorePool::getInstance().getInstanceFromPool<PackElementP>();
    // The flag reads opposite to its name: false while the cell is in use, true once dispose has
    // given it back.
    EXPECT_FALSE(cell->active);
    cell->dispose();
    EXPECT_TRUE(cell->active);
    EXPECT_EQ(cell->selectBtn, nullptr);
    EXPECT_EQ(cell->numChildren(), 0);
}

}  // namespace
