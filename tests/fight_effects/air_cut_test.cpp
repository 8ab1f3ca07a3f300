// The air-cut: damage split over the caster's key times, the launch and landing, rebound and life steal, death at
// 10 life or less, the immediate road with skill animations off, and every end putting thrown targets back.
#include <gtest/gtest.h>

#include "effect_fixture.h"
#include "game/fight/effects/air_cut_effect.h"
#include "game/fight/effects/buff_tip_effect.h"
#include "game/fight/engine/attack.h"
#include "game/fight/engine/fight_config.h"

namespace {
using effecttest::EffectScene;

// The caster stands at x 600 facing left with two monsters ahead of it. The third stands apart and
// shows that a hit follows the target list handed to start().
class AirCut : public EffectScene {
  protected:
    Ref<SkillPojo> cut;
    // The effect is handed only a raw pointer to this attack, so the fixture holds it for the
    // whole test and each start() fills it anew.
    Ref<Attack> attack = makeRef<Attack>();
    // Counts runs of the end callback and is not reset between starts in one test.
    int ends = 0;

    void SetUp() override {
        EffectScene::SetUp();
        fight(1, 3);
        // Must follow fight(), because it walks the fighters that the fight has created.
        plainNumbers();
        stand(hero(0), 600, 400, Util::L);
        stand(monster(0), 500, 400);
        stand(monster(1), 450, 400);
        stand(monster(2), 200, 560);
        IntelligentRole& caster = *fm.owners[0];
        // Key times are in ms from the start of the effect. vajj lists the indices of the key
        // times that throw, so {1} makes the second of three hits the launch.
        caster.vatt = {200, 500, 900};
        caster.vajj = {1};
        cut = skillOf(SkillPojo::SKILL_PERFORM_AIR_CUT, SkillPojo::TARGET_NO_TAR,
                      {effectOf(FightConfig::ATT_PHYSICS_SKILL_A, BuffEffect::B_ENEMY, 300, 100)});
    }
    // Starts the effect on exactly the given targets, the first being the attack's main one. The
    // result is null when the effect is already over inside its start, so a test that goes on to
    // use it needs an effect that lasts.
    Ref<AirCutEffect> start(std::vector<FighterState*> targets) {
        std::vector<Handle<FighterState>> list;
        for (FighterState* t : targets) list.emplace_back(handleOf(t));
        attack->createAttack(&hero(0), targets.empty() ? nullptr : targets[0], cut, list);
        return std::static_pointer_cast<AirCutEffect>(effects.addAirCut(
            -1, &hero(0), [this] { ++ends; }, Util::L, attack.get()));
    }
    // Reads the height of the drawn figure, not the fighter's posy, because a throw lifts only the
    // figure.
    double shownY(FighterState& f) { return fm.roleOf(f)->y(); }
};

TEST_F(AirCut, EachKeyTimeDealsAThirdAndTheSecondHitThrowsTheTargetsUp) {
    hero(0).intellPojo->PhysicsHP = 20;
    monster(0).intellPojo->Physics_R = 50;
    Ref<AirCutEffect> e = start({&monster(0), &monster(1)});
    ASSERT_TRUE(e);
    // One share per target, not per hit: 100 / 3 is cut to 33, so three hits take 99 and the odd
    // point is lost.
    EXPECT_EQ(e->valueList, (std::vector<int>{33, 33})) << "100 over three hits";
    EXPECT_EQ(e->aniEffects, (std::vector<bool>{false, true, false}));
    // A frame is 25 ms, so 200 ms are eight frames. The trigger is armed during the first one,
    // which puts the hit in frame 9.
    frame(8);
    EXPECT_EQ(life(monster(0)), 5000);
    frame();
    EXPECT_EQ(life(monster(0)), 5000 - 33) << "200 ms: the trigger armed in the first frame";
    // The gap from 200 to 500 ms is twelve frames. Eleven of them lead to frame 20, one short of
    // the second hit.
    frame(11);
    EXPECT_EQ(life(monster(0)), 5000 - 33);
    EXPECT_EQ(shownY(monster(0)), 400);
    frame();
    EXPECT_EQ(life(monster(0)), 5000 - 66) << "300 ms more, armed in the frame of the first hit";
    EXPECT_EQ(shownY(monster(0)), 390) << "thrown up: 10 px in its first frame";
    EXPECT_EQ(monster(0).intellPojo->posy, 400) << "only the figure moves";
    frame(10);
    EXPECT_EQ(shownY(monster(0)), 400 - 220) << "eleven frames overshoot to 220";
    // The third hit comes 400 ms after the second, which is sixteen frames: 21 + 16 = 37.
    frame(6);
    EXPECT_EQ(life(monster(0)), 5000 - 99);
    EXPECT_EQ(shownY(monster(0)), 400 - 200) << "held at 200";
    EXPECT_EQ(ends, 0);
    // 37 frames have run so far (8 + 1 + 11 + 1 + 10 + 6), so this stops at frame 60, the last one
    // before the landing.
    frame(60 - 37);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(shownY(monster(0)), 410) << "the last fall step passes its feet";
    frame();
    EXPECT_EQ(ends, 1) << "the end comes at the landing";
    EXPECT_EQ(shownY(monster(0)), 400);
    EXPECT_EQ(life(monster(1)), 5000 - 99);
    EXPECT_EQ(life(monster(2)), 5000) << "not on the list";
    // Rebound 99 x 50% = 49 off the caster, then steal 99 x 20% = 19 from each target.
    EXPECT_EQ(life(hero(0)), 5000 - 49 + 19 + 19);
    // A true active marks an effect that is finished, not one that is running.
    EXPECT_TRUE(e->active);
}

TEST_F(AirCut, TheEndKillsAtTenLifeOrLessAndReboundsNeverTakeTheLastLife) {
    struct Case {
        int targetLife, shield, casterLife, casterMax, rebound;
        int targetAfter, shieldAfter, casterAfter;
        bool dies;
    };
    // One hit of 99 (key time 0): shields take their share first and never raise the life.
    const std::vector<Case> cases = {
        {5, 100, 5000, 5000, 0, 0, 1, 5000, true},    // 5 life behind a shield of 100: 99 off the shield, dies
        {109, 0, 5000, 5000, 0, 0, 0, 5000, true},    // 10 left dies
        {110, 0, 5000, 5000, 0, 11, 0, 5000, false},  // 11 lives
        {5000, 0, 40, 5000, 50, 4901, 0, 40, false},  // 49 back on 40 life: raised to 89 first, so 40 stays
        {5000, 0, 100, 100, 200, 4901, 0, 1, false},  // 198 back on a full 100: never the last life
        {5000, 0, 0, 100, 50, 4901, 0, 0, false},     // a caster at 0 stays at 0
    };
    // A single key time without a throw leaves no flight to wait for, so four frames cover the hit
    // and the end.
    fm.owners[0]->vatt = {0};
    fm.owners[0]->vajj = {};
    // Takes one percent off the hit of 100, which gives the 99 that the table is worked out with.
    cut->effects[0]->parame0 = -0.01;
    for (const Case& c : cases) {
        monster(0).intellPojo->setCurLife(c.targetLife);
        monster(0).intellPojo->setExtraLife(c.shield);
        monster(0).intellPojo->Physics_R = c.rebound;
        hero(0).intellPojo->setMaxLife(c.casterMax);
        hero(0).intellPojo->setCurLife(c.casterLife);
        Ref<AirCutEffect> e = start({&monster(0)});
        ASSERT_EQ(e->valueList, (std::vector<int>{99}));
        frame(4);
        EXPECT_TRUE(e->active) << c.targetLife;
        EXPECT_EQ(life(monster(0)), c.targetAfter) << c.targetLife;
        EXPECT_EQ(monster(0).intellPojo->extraLife(), c.shieldAfter) << c.targetLife;
        EXPECT_EQ(life(hero(0)), c.casterAfter) << c.targetLife;
        EXPECT_EQ(fm.roleOf(monster(0))->getAction() == Role::DIE, c.dies) << c.targetLife;
        // A case that kills leaves the figure in DIE, and the next case would then read that old
        // action as its own result.
        fm.roleOf(monster(0))->action = Role::STAND;
    }
}

TEST_F(AirCut, WithSkillAnimationsOffTheBuffEngineDealsTheDamageAtOnce) {
    // The third switch is the one for skill animations; the fixture turns all five on.
    PauseBoard::getInstance().setArr = {1, 1, 0, 1, 1};
    hero(0).intellPojo->PhysicsHP = 20;
    Ref<AirCutEffect> e = start({&monster(0), &monster(1)});
    EXPECT_EQ(e, nullptr) << "over inside its start";
    EXPECT_EQ(ends, 1);
    // The full 100 lands in one piece, so nothing is lost to rounding as in the split of 3 x 33.
    EXPECT_EQ(life(monster(0)), 5000 - 100);
    EXPECT_EQ(life(monster(1)), 5000 - 100);
    EXPECT_EQ(life(hero(0)), 5000) << "no steal on this road";
}

TEST_F(AirCut, ABreakOrTheCastersDeathPutsThrownTargetsBackWithoutTheCallback) {
    // The first hit already throws, so four frames later the target is still in the air when it is
    // broken off.
    fm.owners[0]->vatt = {0, 0};
    fm.owners[0]->vajj = {0};
    // The order of the two roads matters because ends keeps its count: the direct dispose must
    // leave it at 0, then the death raises it to 1.
    for (int road = 0; road < 2; ++road) {
        Ref<AirCutEffect> e = start({&monster(0)});
        frame(4);
        ASSERT_LT(shownY(monster(0)), 400);
        const int lifeNow = life(monster(0));
        if (road == 0) {
            e->doAirDispose();
            EXPECT_EQ(ends, 0);
        } else {
            hero(0).isDied = FighterState::IS_DIEING;
            frame();
            EXPECT_EQ(ends, 1) << "the caster's death ends it through its end step";
            hero(0).isDied = FighterState::IS_LIFE;
        }
        EXPECT_TRUE(e->active);
        EXPECT_EQ(shownY(monster(0)), 400);
        // Ending early only puts the figure back on its feet and costs the target no more life.
        EXPECT_EQ(life(monster(0)), lifeNow);
    }
}

// The check for ten life or less belongs to the end and not to a hit: 8 life falls to 0 though no
// damage was dealt, while the full target keeps its 5000.
TEST_F(AirCut, ACasterWithoutKeyTimesEndsAtOnceAndStillLetsTheWeakDie) {
    fm.owners[0]->vatt = {};
    monster(0).intellPojo->setCurLife(8);
    Ref<AirCutEffect> e = start({&monster(0), &monster(1)});
    frame();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(life(monster(0)), 0);
    EXPECT_EQ(life(monster(1)), 5000);
    EXPECT_EQ(life(hero(0)), 5000);
}

TEST_F(AirCut, ATargetImmuneToTheDamageShowsItsTextAtEveryHitAndStillFlies) {
    fm.owners[0]->vatt = {0, 0};
    fm.owners[0]->vajj = {0};
    // Immunity stops the damage only; the throw of the first key time still takes place.
    monster(0).isImmune = 1;
    start({&monster(0)});
    frame(3);
    EXPECT_EQ(life(monster(0)), 5000);
    EXPECT_LT(shownY(monster(0)), 400);
    int texts = 0;
    // The manager's list can hold empty slots and effects of other kinds, so each slot is tested
    // before the cast and only the tips are counted.
    for (const Ref<Effect>& slot : effects.effects) texts += slot && dynamic_cast<BuffTipEffect*>(slot.get()) ? 1 : 0;
    EXPECT_EQ(texts, 2);
}

}  // namespace
