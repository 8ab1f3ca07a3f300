// Knock-backs, leaps, throws and projectiles: how far and how fast they move, where they stop, whom they hit.
#include <gtest/gtest.h>

#include "effect_fixture.h"
#include "framework/widgets/g_frame_clip.h"
#include "game/fight/effects/far_effect.h"
#include "game/fight/engine/attack.h"
#include "game/fight/engine/fight_config.h"
#include "support/test_access.h"

namespace {
using effecttest::EffectScene;
using effecttest::holdSheet;

// The hero at 700 facing left is the usual source of the pushes; a test that needs another facing
// places him again.
class Moves : public EffectScene {
  protected:
    void SetUp() override {
        EffectScene::SetUp();
        fight(1, 3);
        stand(hero(0), 700, 400, Util::L);
    }
    double x(FighterState& f) { return f.intellPojo->posx; }
    // Frames until the slide ends, with the x after each.
    std::vector<double> slide(FighterState& f) {
        // The slide counts as over when no effect at all is live, so nothing else may be running.
        // The limit of 100 frames ends a slide that never stops, and the size of the result is the
        // number of frames it took.
        std::vector<double> xs;
        for (int i = 0; i < 100 && TestAccess::liveCount(effects) > 0; ++i) {
            frame();
            xs.push_back(x(f));
        }
        return xs;
    }
};

TEST_F(Moves, APushCoversFortyPercentOfTheWayLeftAndSnapsOnItsGoal) {
    stand(monster(0), 300, 400);
    effects.addMoveToEffect(&hero(0), &monster(0), Util::R, -100, 1);
    const std::vector<double> xs = slide(monster(0));
    // Each step takes 40% of what is left: 100 px to go gives 40, then 60 gives 24. From 202.79936
    // the next step would reach about 201.68, less than 2 px from the goal, so the fighter is set
    // on 200 exactly.
    const std::vector<double> expected = {260, 236, 221.6, 212.96, 207.776, 204.6656, 202.79936, 200};
    ASSERT_EQ(xs.size(), expected.size());
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-9) << i;
    EXPECT_EQ(fm.roleOf(monster(0))->getAction(), Role::ISATTACK) << "its skill broken, with the penalty";
}

TEST_F(Moves, TheGoalStaysInsideThePlayfield) {
    struct Case {
        double start;
        int hostFacing;
        double distance;
        int kind;
        double end;
        size_t frames;
    };
    // A negative distance pushes the way the host faces, left for L and right for R; the direction
    // argument is R in every row and doesn't decide it. The ends 60 and 880 are the bounds: 110 -
    // 100 would be 10 and 870 + 100 would be 970.
    const std::vector<Case> cases = {
        {110, Util::L, -100, 1, 60, 8},   // clamped at the left bound, ends once within 2 px of it
        {61, Util::R, -100, 1, 161, 1},   // starts at the bound: set on its goal at once
        {300, Util::L, 100, 1, 400, 8},   // a positive push always goes right
        {870, Util::R, -100, 1, 880, 5},  // against the right bound
    };
    for (const Case& c : cases) {
        stand(monster(0), c.start, 400);
        stand(hero(0), 700, 400, c.hostFacing);
        effects.addMoveToEffect(&hero(0), &monster(0), Util::R, c.distance, c.kind);
        const std::vector<double> xs = slide(monster(0));
        EXPECT_DOUBLE_EQ(x(monster(0)), c.end) << c.start;
        EXPECT_EQ(xs.size(), c.frames) << c.start;
    }
}

// Source and target are the same fighter here, with kind 0. The sign is then relative to the
// facing: 80 facing left goes from 300 to 220, whereas a positive push goes right whatever the
// facing.
TEST_F(Moves, AFighterLeapsWithItsFacingOrAgainstIt) {
    for (auto [facing, distance, end] : std::vector<std::tuple<int, double, double>>{
             {Util::R, 80, 380}, {Util::R, -80, 220}, {Util::L, 80, 220}, {Util::L, 0, 300}}) {
        stand(monster(1), 300, 400, facing);
        effects.addMoveToEffect(&monster(1), &monster(1), facing, distance, 0);
        slide(monster(1));
        EXPECT_DOUBLE_EQ(x(monster(1)), end) << facing << " " << distance;
    }
}

TEST_F(Moves, AThrowOfAFighterWithoutAFigureEndsAtOnceAndAllowsTheNext) {
    // No frame is run, so the flag and the effect must both be cleared within the call itself. A
    // flag left set would mark the fighter as still in the air.
    monster(0).isThrowFly(true, 200);
    EXPECT_FALSE(monster(0).isThrowfly);
    EXPECT_EQ(TestAccess::liveCount(effects), 0);
}

// The fixture owns the attack and the counter, while the effect gets a raw pointer and a lambda
// holding this. Both stay valid for the length of a test.
class Shots : public EffectScene {
  protected:
    Ref<SkillPojo> bow;
    Ref<Attack> attack = makeRef<Attack>();
    int ends = 0;

    void SetUp() override {
        EffectScene::SetUp();
        // The same number 21 is passed by shoot as the effect's picture, so the two must change
        // together.
        holdSheet(21);
        fight(2, 3);
        stand(hero(0), 700, 400, Util::L);
        stand(hero(1), 820, 400, Util::L);
        bow = skill(SkillPojo::SKILL_ISKILL, 1000, 900);
        for (const Ref<IntelligentRole>& r : fm.allRoles) {
            r->state->intellPojo->dodge = 0;
            r->state->intellPojo->Crit = 0;
        }
    }
    // The caller's direction is always R although the hero faces left, which lets a test see that
    // the shot finds its own direction. The cast at the end is unchecked and relies on FAR_ATTACK
    // making a FarEffect.
    Ref<FarEffect> shoot(FighterState& target, bool piercing = false, int speed = 20) {
        attack->createAttack(&hero(0), &target, bow);
        Ref<Effect> e = effects.addEffect(
            FightConfig::FAR_ATTACK, 21, &hero(0), Util::R, [this] { ++ends; }, attack.get(), piercing, false, speed);
        return std::static_pointer_cast<FarEffect>(e);
    }
    // Counts from the 5000 life the fighters start with.
    int lost(FighterState& f) { return 5000 - f.intellPojo->curLife(); }
};

// Hits need the figures' bodies: they are shown on the battlefield of the scene journey.
TEST_F(Shots, AShotAtAnotherLaneFliesToTheEdgeAndEndsThere) {
    stand(monster(0), 300, 560);
    stand(monster(1), 100, 300);
    stand(monster(2), 200, 560);
    Ref<FarEffect> e = shoot(monster(0));
    EXPECT_EQ(e->speed, -20);
    EXPECT_DOUBLE_EQ(e->clip->getRotation(), 270);
    EXPECT_LT(e->clip->scaleX(), 0) << "mirrored, whatever direction the caller gave";
    EXPECT_EQ(e->clip->y(), 400 - 40) << "the caster's middle";
    // From 700 at 20 px a frame, the shot is at 0 after 35 frames and at -20 after 36. Being
    // outside is acted on only in the following frame, so the callback comes in the 37th.
    frame(36);
    EXPECT_EQ(e->clip->x(), -20) << "the last step takes it past the edge";
    EXPECT_EQ(ends, 0);
    frame();
    EXPECT_EQ(ends, 1);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(lost(monster(i)), 0);
}

TEST_F(Shots, AShotWhoseCasterDiesEndsInTheNextFrameWithItsCallback) {
    stand(monster(0), 300, 560);
    Ref<FarEffect> e = shoot(monster(0));
    frame();
    // The state is set directly and nothing tells the shot, so it has to look at its caster each
    // frame. The callback still has to run, and not before that frame.
    hero(0).isDied = FighterState::IS_DIEING;
    EXPECT_EQ(ends, 0);
    frame();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(e->active);
}

}  // namespace
