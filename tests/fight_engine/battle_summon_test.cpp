// The summon registry and summoning.
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "framework/pool/core_pool.h"

namespace {

// Adds two summon templates to a running fight of two heroes and two monsters. Both share code 900
// and differ in summonID, 0 and 1, so a lookup needs both values to match.
class Summons : public Battle {
  public:
    Ref<SkillPojo> call = skill(SkillPojo::SKILL_ISKILL, 0, 0);

    void SetUp() override {
        Battle::SetUp();
        // A life of 50000 on both sides keeps the fighters alive through the tests, so a death
        // seen there was caused by the test.
        setUpPve(6, 2, {2}, 50000, 50000);
        for (int n = 0; n < 2; ++n) {
            Ref<IntelligentPojo> t = fighter(900, 0, 1000, 10, dice, false);
            t->summonID = n;
            // Replaces the drawn reach with a fixed one, because the position test computes its
            // bounds from 80.
            t->attackDis = 80;
            fm.addSummonPojo(t);
        }
        fm.init();
        untilWaveRuns(2);
    }
    platform::Random dice{6};
};

TEST_F(Summons, ASummonStandsBetweenTargetAndSummonerOnItsSide) {
    IntelligentRole& hero = *fm.owners[0];
    IntelligentRole& target = *fm.monsters[0];
    size_t before = fm.owners.size();
    Ref<IntelligentRole> s = fm.bornSummonRole(0, 900, &hero, &target, *call);
    ASSERT_TRUE(s);
    EXPECT_GT(s->id, 10000);
    EXPECT_TRUE(s->state->isSummon);
    EXPECT_EQ(s->side(), FightConfig::GROUP_OWN);
    EXPECT_EQ(fm.owners.size(), before + 1);
    EXPECT_EQ(s->state->summonParent.get(), hero.state.get());
    EXPECT_EQ(s->state->targetRole.get(), target.state.get());
    // The hero stands to the right of the target, so the summon has to appear on the right too.
    // With the target at 200.7, cut to 200, its x must lie from 220 to 280.
    ASSERT_GT(hero.intellPojo().posx, target.intellPojo().posx);
    double tx = static_cast<int>(target.intellPojo().posx);
    EXPECT_GE(s->intellPojo().posx, tx + 80 - 60);
    EXPECT_LE(s->intellPojo().posx, tx + 80);
    // The ids count on across the run.
    Ref<IntelligentRole> next = fm.bornSummonRole(1, 900, &hero, &target, *call);
    EXPECT_EQ(next->id, s->id + 1);
}

TEST_F(Summons, UnknownTemplatesOrNoSummonerGiveNone) {
    // Each call breaks one condition: a code without a template, a summonID beyond 0 and 1, and no
    // summoner.
    EXPECT_FALSE(fm.bornSummonRole(0, 901, fm.owners[0].get(), fm.monsters[0].get(), *call));
    EXPECT_FALSE(fm.bornSummonRole(2, 900, fm.owners[0].get(), fm.monsters[0].get(), *call));
    EXPECT_FALSE(fm.bornSummonRole(0, 900, nullptr, fm.monsters[0].get(), *call));
}

TEST_F(Summons, ANewerSummonOfTheSameKindReplacesTheOlder) {
    IntelligentRole& hero = *fm.owners[0];
    Ref<IntelligentRole> first = fm.bornSummonRole(0, 900, &hero, fm.monsters[0].get(), *call);
    Ref<IntelligentRole> second = fm.bornSummonRole(0, 900, &hero, fm.monsters[0].get(), *call);
    ASSERT_EQ(hero.state->summonList.size(), 1u);
    EXPECT_EQ(hero.state->summonList[0].get(), second->state.get());
    // The replaced one plays its death, then fades.
    EXPECT_EQ(first->getAction(), Role::DIE);
    // The DIE action shows at once; the fighter's state is checked after one more step.
    fm.update();
    EXPECT_FALSE(first->state->isAlive());
}

TEST_F(Summons, SummonsDieWithTheirSummonerAndNothingStaysTakenAfterTheFight) {
    IntelligentRole& hero = *fm.owners[0];
    Ref<IntelligentRole> s = fm.bornSummonRole(0, 900, &hero, fm.monsters[0].get(), *call);
    hero.intellPojo().setCurLife(0);
    // Setting life to 0 is followed by an explicit death check, as no hit is involved here that
    // would lead to it.
    hero.state->checkDied();
    for (int i = 0; i < 40; ++i) fm.update();
    EXPECT_NE(s->state->isDied, FighterState::IS_LIFE);
    // The copied references keep the roles reachable after dispose() has emptied the manager. An
    // active role is one given back to the pool.
    std::vector<Ref<IntelligentRole>> all = fm.allRoles;
    fm.dispose();
    for (const Ref<IntelligentRole>& r : all) EXPECT_TRUE(r->active);
    EXPECT_TRUE(fm.getSummonPojos().empty());
    EXPECT_EQ(fm.findSummonPojo(900), nullptr);
}

}  // namespace
