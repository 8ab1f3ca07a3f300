// The charge, the clones and the blizzard: where they go, when they strike, whom each effect reaches and when they
// end. Plain numbers: every physical hit here is 100.
#include <gtest/gtest.h>

#include "effect_fixture.h"
#include "game/fight/effects/blizzard_effect.h"
#include "game/fight/effects/forward_effect.h"
#include "game/fight/effects/seperate_effect.h"
#include "game/fight/engine/attack.h"
#include "game/fight/engine/fight_config.h"
#include "support/test_access.h"

namespace {
using effecttest::EffectScene;
constexpr int PHY = FightConfig::ATT_PHYSICS_SKILL_A;

// The hero faces left with two monsters ahead in his own lane, at 600 and 500, and a third in
// another lane at 560. Each performance reports its end through the counter, which a test must set
// back to 0 before a second cast.
class Performances : public EffectScene {
  protected:
    Ref<Attack> attack = makeRef<Attack>();
    int ends = 0;
    std::function<void()> counted() {
        return [this] { ++ends; };
    }

    void SetUp() override {
        EffectScene::SetUp();
        fight(1, 3);
        plainNumbers();
        stand(hero(0), 700, 400, Util::L);
        stand(monster(0), 600, 400);
        stand(monster(1), 500, 400);
        stand(monster(2), 300, 560);
    }
    // Frames until the performance's callback, at most n.
    int untilEnd(int n) {
        for (int f = 1; f <= n; ++f) {
            frame();
            if (ends > 0) return f;
        }
        return -1;
    }
};

class Charge : public Performances {
  protected:
    // The two effects have different moments: the first is given on contact and only by a piercing
    // skill, the second at the end of the dash. Each takes 100, so the life left tells which were
    // given.
    Ref<SkillPojo> dash = skillOf(SkillPojo::SKILL_PERFORM_CHARGE, SkillPojo::TARGET_TAR_OHTER,
                                  {effectOf(PHY, BuffEffect::B_ENEMY, 0, 300), effectOf(PHY, BuffEffect::B_ENEMY)});
    void go(int facing) {
        attack->createAttack(&hero(0), &monster(0), dash);
        effects.addForward(&hero(0), counted(), facing, attack.get());
    }
};

TEST_F(Charge, TheCasterDashesATenthOfTheWayAFrameAndStopsWhenTheLastCopyArrives) {
    // With both monsters out of the lane nobody is hit and nothing can stop the dash, which leaves
    // the bare movement to measure.
    stand(monster(0), 300, 560);
    stand(monster(1), 300, 560);
    go(Util::L);
    std::vector<double> xs;
    for (int f = 0; f < 3; ++f) {
        frame();
        xs.push_back(hero(0).intellPojo->posx);
    }
    // The way is 300 px, from 700 to 400, and each frame takes a tenth of the rest: 30, then 27,
    // then 24.3.
    EXPECT_NEAR(xs[0], 670, 1e-9);
    EXPECT_NEAR(xs[1], 643, 1e-9);
    EXPECT_NEAR(xs[2], 618.7, 1e-9);
    // The fourth copy is born 300 ms in, at 700, and needs 35 frames to come within 8 px of 400.
    EXPECT_EQ(untilEnd(100) + 3, 12 + 35);
    EXPECT_NEAR(hero(0).intellPojo->posx, 400, 3) << "the caster arrived well before";
}

TEST_F(Charge, FightersRunIntoTakeTheEndEffectsAndWithAPiercingSkillTheFirstAtOnce) {
    go(Util::L);
    frame(10);
    EXPECT_EQ(life(monster(0)), 5000);
    untilEnd(100);
    EXPECT_EQ(life(monster(0)), 4900);
    EXPECT_EQ(life(monster(1)), 4900);
    EXPECT_EQ(life(monster(2)), 5000) << "another lane";

    // Everything the first dash changed is put back: a counter left at 1 would make untilEnd stop
    // after a single frame.
    ends = 0;
    for (size_t i : {0, 1}) monster(i).intellPojo->setCurLife(5000);
    stand(hero(0), 700, 400, Util::L);
    monster(1).isImmune = 1;
    dash->isPiercing = true;
    go(Util::L);
    frame(3);
    EXPECT_EQ(life(monster(0)), 4900) << "the first effect at once";
    untilEnd(100);
    // Both effects have landed now, 100 on contact and 100 at the end.
    EXPECT_EQ(life(monster(0)), 4800);
    EXPECT_EQ(life(monster(1)), 5000);
    ASSERT_FALSE(monster(1).topEffectShowQueue.empty());
    EXPECT_EQ(monster(1).topEffectShowQueue.size(), 1u) << "the end step skips the immune without a text";
    EXPECT_EQ(monster(1).topEffectShowQueue.back()->tip, "物理免疫");
}

// A free dash takes 47 frames; here it ends in under 10 at the monster at 600, so the one behind
// it at 500 is never reached.
TEST_F(Charge, ARangedFighterStopsTheDashThere) {
    monster(0).intellPojo->career = 1;
    go(Util::L);
    const int frames = untilEnd(100);
    EXPECT_LT(frames, 10);
    EXPECT_EQ(life(monster(0)), 4900);
    EXPECT_EQ(life(monster(1)), 5000);
}

TEST_F(Charge, AnUnmetConditionReachesNobodyAndTheNextEffectChoosesAfresh) {
    // The conditional effect goes between the two others, and the order indexes are then set to
    // match the new places. Its target code asks for a mark the caster lacks. The effect after it
    // must still find its own enemies, hence exactly one hit of 100 on the monster.
    dash->effects.insert(dash->effects.begin() + 1, effectOf(PHY, 10007));
    dash->effects[1]->orderIndex = 1;
    dash->effects[2]->orderIndex = 2;
    go(Util::L);
    untilEnd(100);
    EXPECT_EQ(life(hero(0)), 5000) << "the caster bears no mark 7";
    EXPECT_EQ(life(monster(0)), 4900);
}

TEST_F(Charge, ADashToTheRightEndsAtThePlayfieldsEdgeAndOneWithoutEffectsEndsAtOnce) {
    stand(hero(0), 800, 400, Util::R);
    go(Util::R);
    untilEnd(100);
    // Arrival counts from 8 px off, so the end may differ from the bound by that much.
    EXPECT_NEAR(hero(0).intellPojo->posx, FightManager::OWNER_LINEX_INNER, 8);

    ends = 0;
    dash->effects.clear();
    go(Util::R);
    // No frame is run after the cast: without effects the callback comes from within the call, and
    // no effect stays behind.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(TestAccess::liveCount(effects), 0);
}

class Clones : public Performances {
  protected:
    // Two equal effects make the life left show how many were given: 4900 means one of them, 4800
    // would mean both.
    Ref<SkillPojo> split =
        skillOf(SkillPojo::SKILL_PERFORM_SPARE, SkillPojo::TARGET_TAR_OHTER,
                {effectOf(PHY, BuffEffect::B_ENEMY, 300, 200), effectOf(PHY, BuffEffect::B_ENEMY, 300, 200)});
    Ref<SeperateEffect> go() {
        // The flag has to be up before the cast, because the flight ends without a strike as soon
        // as it is down.
        hero(0).isTriggerActiveSkill = true;
        attack->createAttack(&hero(0), &monster(0), split);
        effects.addSeperate(&hero(0), counted(), attack.get());
        for (const Ref<Effect>& e : effects.effects)
            if (auto s = std::dynamic_pointer_cast<SeperateEffect>(e)) return s;
        return nullptr;
    }
};

TEST_F(Clones, OneCopyFliesAtEachTargetAndTheStrikeGivesTheEffectsFromTheSecondOn) {
    stand(monster(2), 100, 560);
    Ref<SeperateEffect> e = go();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->counts, 2);
    ASSERT_EQ(e->toPosxs.size(), 2u);
    // The strike waits until every copy is within 150 px of its target. The one for 600 has only
    // 100 px to go from the start, so the one for 500 decides.
    frame();
    EXPECT_EQ(e->state, 2) << "the copy for 500 is still 160 px off";
    frame();
    EXPECT_EQ(e->state, 4) << "both within 150 px: the strike; a copy without the strike action ends it at once";
    EXPECT_EQ(life(monster(0)), 4900);
    EXPECT_EQ(life(monster(1)), 4900);
    EXPECT_EQ(untilEnd(100) + 2, 41) << "1000 ms of fight time after the strike";
    EXPECT_EQ(life(monster(0)), 4900) << "the first effect is never given";
}

TEST_F(Clones, ABrokenSkillEndsTheFlightWithNoStrikeAndASkillOfOneEffectGivesNothing) {
    go();
    frame();
    hero(0).isTriggerActiveSkill = false;
    frame();
    EXPECT_EQ(ends, 1);
    // Further frames must not run the callback a second time.
    frame(5);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(life(monster(0)), 5000);

    ends = 0;
    // The strike starts from the second effect, so a skill left with one has nothing to give, yet
    // it must still report its end.
    split->effects.pop_back();
    go();
    untilEnd(100);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(life(monster(0)), 5000);
    EXPECT_EQ(life(monster(1)), 5000);
}

// Both monsters start inside the box around the target, while the third, at y 560, is below its
// lower edge at 500.
class Blizzard : public Performances {
  protected:
    Ref<SkillPojo> storm = skillOf(SkillPojo::SKILL_PERFORM_BLIZZARD, SkillPojo::TARGET_TAR_OHTER,
                                   {effectOf(PHY, BuffEffect::B_ENEMY, 150, 100)});
    void SetUp() override {
        Performances::SetUp();
        storm->lastReleaseCounts = 3;
        storm->lastReleaseEveryTime = 1000;
        stand(monster(0), 300, 400);
        stand(monster(1), 330, 410);
        hero(0).isTriggerActiveSkill = true;
    }
    Ref<BlizzardEffect> go(FighterState& target) {
        attack->createAttack(&hero(0), &target, storm);
        effects.addBlizzard(-1, &hero(0), counted(), Util::L, attack.get());
        for (const Ref<Effect>& e : effects.effects)
            if (auto b = std::dynamic_pointer_cast<BlizzardEffect>(e)) return b;
        return nullptr;
    }
};

TEST_F(Blizzard, ThreeWavesAnIntervalApartEachHurtingWhoeverStandsInTheBoxThen) {
    Ref<BlizzardEffect> e = go(monster(0));
    ASSERT_TRUE(e);
    // The two areas are half sizes around the target at (300, 400): 150 each way gives x 150 and
    // width 300, and 100 each way gives y 300 and height 200.
    EXPECT_EQ(std::vector<int>({e->px, e->py, e->pw, e->ph}), std::vector<int>({150, 300, 300, 200}));
    EXPECT_EQ(e->columns, 3);
    std::vector<int> hurt;
    for (int f = 1; f <= 130 && ends == 0; ++f) {
        const int before = life(monster(0));
        // The move falls between the hits of frames 44 and 84, so the third wave misses this
        // monster: victims are chosen when a wave lands, not at the cast.
        if (f == 50) stand(monster(1), 700, 560);
        frame();
        if (life(monster(0)) < before) hurt.push_back(f);
        if (ends) {
            EXPECT_EQ(f, 120) << "one interval after the third wave";
        }
    }
    // At 25 ms a frame, 1000 ms are 40 frames and the 100 ms until a wave lands are 4.
    EXPECT_EQ(hurt, (std::vector<int>{4, 44, 84})) << "100 ms after waves at 0, 1000 and 2000 ms";
    EXPECT_EQ(life(monster(0)), 4700);
    EXPECT_EQ(life(monster(1)), 4800) << "it left the box after the second wave";
}

TEST_F(Blizzard, AMoveOrderStopsFurtherWavesButTheReleasedOneStillLands) {
    go(monster(0));
    frame();
    hero(0).isTriggerActiveSkill = false;
    // With the frame already run that makes 40, the moment the second wave would have been due.
    // The first wave was out before the order and lands in between.
    EXPECT_EQ(untilEnd(100), 39);
    EXPECT_EQ(life(monster(0)), 4900);
}

TEST_F(Blizzard, TheBoxKeepsToTheLanesAndACastWithoutWavesOrEffectsEndsAtOnce) {
    stand(monster(0), 300, 260);
    storm->effects[0]->skillAttackArea = 125;
    storm->effects[0]->skillAttackArea1 = 400;
    Ref<BlizzardEffect> e = go(monster(0));
    // The height would run from 260 - 400 = -140 to 660, but it is cut to the lanes, 230 to 533,
    // which leaves 303. The width isn't cut: 125 each side of 300.
    EXPECT_EQ(std::vector<int>({e->px, e->py, e->pw, e->ph}), std::vector<int>({175, 230, 250, 303}));
    EXPECT_EQ(e->columns, 3);
    // The storm is removed before the next cast. The count of 1 expected below holds only because
    // disposing doesn't run the callback.
    e->dispose();

    storm->lastReleaseCounts = 0;
    go(monster(0));
    // A cast without waves needs one frame to end, unlike the cast without effects below, which
    // ends within the call.
    frame();
    EXPECT_EQ(ends, 1);

    ends = 0;
    storm->effects.clear();
    go(monster(0));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(TestAccess::liveCount(effects), 0);
}

}  // namespace
