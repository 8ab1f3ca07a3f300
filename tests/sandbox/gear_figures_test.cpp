// What worn gear adds, as the sandbox sends it: each piece's bonuses from the equipment table the client's gear tip
// reads, and one power for a hero wherever a reply carries it. Read with the client's own readers.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "framework/net/g_bytes_array.h"
#include "game/arena/arena_messages.h"
#include "game/campaign/player_messages.h"
#include "game/items/pack_messages.h"
#include "sandbox/sandbox.h"
#include "support/sandbox_replies.h"

namespace {

using sandbox::FieldWriter;

// Attribute codes: physical attack, physical defence, life and its rate in ten-thousandths, magic attack.
constexpr int32_t ATTACK = 1, DEFENCE = 4, MAGIC_ATTACK = 10, LIFE = 26, LIFE_RATE = 29;
constexpr int32_t SWORD = 20010001, CAP = 20020001, ARMOUR = 20030002;

class GearFigures : public SandboxFrames {
  protected:
    sandbox::PlayerState& veteran() { return server.account("veteran").player; }
    void ask(int module, int command, const FieldWriter& fields = {}) {
        out.clear();
        request(session, module, command, fields);
    }
    // The hero push (4/4) of this action.
    HeroChange heroPush() const {
        return readHeroChange(*bodyOf(4, 4), [](int32_t) { return true; });
    }
    // The hero's heroes as the post-login state's pack carries them.
    std::vector<HeroWire> loginHeroes() {
        out.clear();
        sandbox::PlayerModule::sendGoHome(server, session);
        return readGoHome(*bodyOf(3, 1)).pack.heroes;
    }
};

std::vector<std::pair<int32_t, int32_t>> pairs(const std::vector<AttributeValue>& list) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const AttributeValue& a : list) out.push_back({a.Type, a.value});
    return out;
}

TEST_F(GearFigures, TheHeroPushCarriesEachWornPiecesBonusesFromTheEquipmentTable) {
    // Hero 1 wears the sword (+40 physical attack) and the cap (+15 physical defence).
    auto first = loginHeroes();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first[0].gameID, 1);
    EXPECT_EQ(pairs(first[0].block.attributes.Additional),
              (std::vector<std::pair<int32_t, int32_t>>{{ATTACK, 40}, {DEFENCE, 15}}))
        << "the sword's and the cap's rows, not a flat figure per piece";
    // The armour adds defence, life and a life rate, and no attack.
    ask(5, 1, FieldWriter().i32(1).i32(ARMOUR).i8(3));
    const HeroChange pushed = heroPush();
    EXPECT_EQ(pushed.gameID, 1);
    EXPECT_EQ(pairs(pushed.block.attributes.Additional),
              (std::vector<std::pair<int32_t, int32_t>>{{ATTACK, 40}, {DEFENCE, 65}, {LIFE, 300}, {LIFE_RATE, 500}}));
    // The attribute push after the reply says the same, with the same power as the hero push.
    Ref<GBytesArray> after = bodyOf(4, 21);
    EXPECT_EQ(after->readInt(), 1);
    EXPECT_EQ(after->readInt(), pushed.block.fightPower) << "one power in both pushes";
    const AttributeBlock block = readAttributeBlock(*after);
    EXPECT_EQ(pairs(block.Additional), pairs(pushed.block.attributes.Additional));
    EXPECT_EQ(pairs(block.Attribute), pairs(pushed.block.attributes.Attribute)) << "the own list does not move";
}

TEST_F(GearFigures, TakingAPieceOffPushesTheHeroWithoutItsBonuses) {
    // Off comes the sword: the hero push drops its attack, as the attribute list must.
    ask(5, 2, FieldWriter().i32(1).i8(1));
    const HeroChange pushed = heroPush();
    EXPECT_EQ(pushed.gameID, 1);
    EXPECT_EQ(pairs(pushed.block.attributes.Additional), (std::vector<std::pair<int32_t, int32_t>>{{DEFENCE, 15}}));
}

TEST_F(GearFigures, PowerFollowsTheTablesBonusesAndAgreesAcrossReplies) {
    // 律政佳人's row (strength 32, intelligence 10, physique 28, defences 40 and 20, life 1200) at level 32: each
    // figure times 51 / 20, truncated (81, 25, 71, 102, 51, 3060); the attacks 30 + 2 x strength and 30 + 2 x
    // intelligence (192, 80); three stars give the attacks and defences 12 / 10 (230, 96, 122, 61). Worn: sword
    // (attack +40) and cap (defence +15); both attacks and both defences count by their mean.
    // (270 + 96) / 2 * 3 + (137 + 61) / 2 * 2 + 3060 / 10 + 81 + 25 + 71 = 549 + 198 + 306 + 177
    const int32_t expected = 1230;
    const std::vector<HeroWire> heroes = loginHeroes();
    ASSERT_FALSE(heroes.empty());
    EXPECT_EQ(heroes[0].block.fightPower, expected);
    // The mage's staff adds magic attack only, and still counts.
    EXPECT_EQ(pairs(heroes[3].block.attributes.Additional),
              (std::vector<std::pair<int32_t, int32_t>>{{MAGIC_ATTACK, 45}}));
    // The line-up's power on the arena's own line is the sum of the four heroes' powers the pack holds.
    int32_t sum = 0;
    for (const HeroWire& h : heroes)
        if (h.block.isInTeam >= 0 && h.block.isInTeam < 4) sum += h.block.fightPower;
    ask(13, 1);
    EXPECT_EQ(readLadderState(*bodyOf(13, 1)).selfInfo.fightPower, sum);
    // Off comes the sword: the hero's power loses the sword's share, on every reply alike.
    ask(5, 2, FieldWriter().i32(1).i8(1));
    Ref<GBytesArray> after = bodyOf(4, 21);
    after->readInt();
    // (230 + 96) / 2 * 3 = 489
    EXPECT_EQ(after->readInt(), expected - 60);
    EXPECT_EQ(loginHeroes()[0].block.fightPower, expected - 60);
    ask(13, 1);
    EXPECT_EQ(readLadderState(*bodyOf(13, 1)).selfInfo.fightPower, sum - 60);
}

// Each hero's figures are its own row of the hero table, so two level-1 heroes of one star differ as their rows do.
TEST_F(GearFigures, AHerosOwnFiguresAndPowerComeFromItsRowOfTheHeroTable) {
    struct Case {
        size_t hero;
        int32_t strength, intelligence, physique, defence, magicDefence, life, power;
    };
    // 律政佳人: (94 + 50) / 2 * 3 + (40 + 20) / 2 * 2 + 1200 / 10 + 32 + 10 + 28 = 216 + 60 + 120 + 70.
    // 小恶魔: (82 + 54) / 2 * 3 + (20 + 15) / 2 * 2 + 800 / 10 + 26 + 12 + 18 = 204 + 35 + 80 + 56.
    // 火莲, a mage: (50 + 98) / 2 * 3 + (15 + 40) / 2 * 2 + 850 / 10 + 10 + 34 + 18 = 222 + 55 + 85 + 62.
    for (const Case& c : {Case{0, 32, 10, 28, 40, 20, 1200, 466}, Case{2, 26, 12, 18, 20, 15, 800, 375},
                          Case{3, 10, 34, 18, 15, 40, 850, 424}}) {
        sandbox::HeroState& h = veteran().heroes[c.hero];
        h.level = 1;
        h.stars = 1;
        h.gear.clear();
        const HeroWire shown = loginHeroes()[c.hero];
        std::map<int32_t, int32_t> own;
        for (auto [code, value] : pairs(shown.block.attributes.Attribute)) own[code] = value;
        EXPECT_EQ(own[7], c.strength) << h.name;
        EXPECT_EQ(own[16], c.intelligence) << h.name;
        EXPECT_EQ(own[21], c.physique) << h.name;
        EXPECT_EQ(own[DEFENCE], c.defence) << h.name;
        EXPECT_EQ(own[13], c.magicDefence) << h.name;
        EXPECT_EQ(own[LIFE], c.life) << h.name;
        EXPECT_EQ(own[ATTACK], 30 + 2 * c.strength) << h.name;
        EXPECT_EQ(own[MAGIC_ATTACK], 30 + 2 * c.intelligence) << h.name;
        EXPECT_EQ(shown.block.fightPower, c.power) << h.name;
    }
    // A level and a star each raise every figure, and so the power.
    sandbox::HeroState& first = veteran().heroes[0];
    first.level = 2;
    const int32_t levelled = loginHeroes()[0].block.fightPower;
    EXPECT_GT(levelled, 466);
    first.stars = 2;
    EXPECT_GT(loginHeroes()[0].block.fightPower, levelled);
}

TEST_F(GearFigures, ASweepThatRaisesAHerosLevelPushesItsNewPower) {
    sandbox::HeroState& h = veteran().heroes[0];
    ASSERT_GE(h.isInTeam, 0);
    ASSERT_LT(h.level, veteran().level);
    h.exp = sandbox::heroExpNeeded(h.level) - 1;  // one point short of the next level
    veteran().exp = "0";                          // and the player far from its own
    const int32_t level = h.level, before = sandbox::heroPower(server, h);
    ask(3, 35, FieldWriter().i32(3002).i32(1));
    ASSERT_EQ(h.level, level + 1);
    // The hero screen and the line-up read the record's power; the arena's line reads the books'.
    const HeroChange pushed = heroPush();
    EXPECT_EQ(pushed.gameID, h.code);
    EXPECT_EQ(pushed.block.level, level + 1);
    EXPECT_EQ(pushed.block.fightPower, sandbox::heroPower(server, h));
    EXPECT_GT(pushed.block.fightPower, before);
}

}  // namespace
