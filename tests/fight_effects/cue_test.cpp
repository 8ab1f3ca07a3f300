// The fight cues: the enemy area warning and its lock, the pop of a chanting figure, and the tutorial's hand.
#include <gtest/gtest.h>

#include "effect_fixture.h"
#include "framework/widgets/g_bitmap.h"
#include "game/fight/effects/active_effect_show_scale.h"
#include "game/fight/effects/hand_guide_effect.h"
#include "game/fight/engine/fight_config.h"

namespace {
using effecttest::EffectScene;

// The cues are singletons that outlive a test, so every test here has to begin with none of them
// showing.
class Cues : public EffectScene {
  protected:
    // The damage effect comes second on purpose: the warning must take its size from the 150 x 60
    // of that effect and not from the 10 x 10 of the push before it.
    Ref<SkillPojo> cut = skillOf(SkillPojo::SKILL_PERFORM_AIR_CUT, SkillPojo::TARGET_NO_TAR,
                                 {effectOf(FightConfig::ATT_BEAT_BACK, BuffEffect::B_ENEMY, 10, 10),
                                  effectOf(FightConfig::ATT_PHYSICS_SKILL_A, BuffEffect::B_ENEMY, 150, 60)});
    void SetUp() override {
        EffectScene::SetUp();
        fight(1, 2);
        stand(monster(0), 200, 400, Util::R);
        monster(0).intellPojo->width = 80;
        // The area's show() gets only the fighter and finds the skill through it.
        monster(0).curSkill = cut;
    }
    void TearDown() override {
        // The cues go before the base class drops the scene's layers. An area left up would also
        // refuse the next test's show().
        EffectAreaShow::getInstance().dispose();
        HandGuideEffect::getInstance().dispose();
        ActiveEffectShowScale::getInstance().dispose();
        EffectScene::TearDown();
    }
    // Valid only while an area is up, since it reads the image without checking that there is one.
    display::Rect areaBox() {
        const Ref<GBitmap>& image = EffectAreaShow::getInstance().areaImage;
        return {image->x(), image->y(), image->width(), image->height()};
    }
};

TEST_F(Cues, AnAreaAheadOfTheCasterStretchesFromItsBackEdgeAndLocksOutASecondOne) {
    EffectAreaShow& area = EffectAreaShow::getInstance();
    area.show(monster(0));
    ASSERT_EQ(area.initState, 1);
    EXPECT_EQ(area.type, 1);
    const display::Rect box = areaBox();
    // The caster is 80 wide at x 200, so its back edge is 160. The areas are half sizes: 2 x 150
    // reaches 460, and 60 lies on either side of its y.
    EXPECT_EQ(box.x, 160);
    EXPECT_EQ(box.right(), 460);
    EXPECT_EQ(box.y, 400 - 60);
    EXPECT_EQ(box.bottom(), 400 + 60);
    EXPECT_EQ(area.areaImage->parent(), Scene::getInstance().layer[0].get());

    stand(monster(1), 600, 400, Util::L);
    monster(1).curSkill = cut;
    area.show(monster(1));
    EXPECT_EQ(area.hostTar.get(), &monster(0)) << "one area at a time";
    area.dispose();
    EXPECT_FALSE(area.isShow);
    EXPECT_EQ(Scene::getInstance().layer[0]->numChildren(), 0);

    area.show(monster(1));
    // This caster is 40 wide, so its back edge is 600 + 20 = 620 and the box runs leftwards from
    // there.
    EXPECT_EQ(areaBox().right(), 620) << "facing left it ends at the caster's back edge";
    EXPECT_EQ(area.direct, Util::L);
}

TEST_F(Cues, AnAreaAimedAtATargetIsCentredOnItAndNeedsOne) {
    EffectAreaShow& area = EffectAreaShow::getInstance();
    cut->attackTargetType = SkillPojo::TARGET_TAR_OHTER;
    // Clears whatever target the fight may have given the monster, so that the first show() really
    // has none.
    monster(0).targetRole.reset();
    area.show(monster(0));
    EXPECT_FALSE(area.isShow) << "no target";
    stand(hero(0), 640, 400, Util::L);
    monster(0).targetRole = handleOf(&hero(0));
    area.show(monster(0));
    ASSERT_TRUE(area.isShow);
    EXPECT_EQ(area.type, 0);
    // The target moves after the area is up, and the box has to stay where the target stood at
    // that moment.
    stand(hero(0), 700, 300);
    const display::Rect box = areaBox();
    EXPECT_EQ(box.x + box.width / 2, 640) << "it does not follow the target";
    EXPECT_EQ(box.y + box.height / 2, 400);
    // Takes away the damage effect and leaves the push, which is aimed at enemies too but does not
    // call for a warning.
    cut->effects.pop_back();
    // Without this the area still up would refuse the call by itself, and the check would prove
    // nothing about the skill.
    area.dispose();
    area.show(monster(0));
    EXPECT_FALSE(area.isShow) << "without a damage effect on enemies nothing shows";
}

TEST_F(Cues, OnePopAtATimeEndingAtTheNextFightTick) {
    ActiveEffectShowScale& pop = ActiveEffectShowScale::getInstance();
    pop.init(hero(0));
    EXPECT_EQ(pop.initState, 2);
    // While a pop is running a second init() is ignored and the first target stays.
    pop.init(monster(0));
    EXPECT_EQ(pop.target.get(), &hero(0));
    TimerBack::updateTimers();
    EXPECT_EQ(pop.initState, 0);
    pop.init(monster(0));
    EXPECT_EQ(pop.target.get(), &monster(0));
}

TEST_F(Cues, TheHandSlidesForOneSecondWaitsAndStartsAgainUnlessToldToStay) {
    HandGuideEffect& hand = HandGuideEffect::getInstance();
    int arrivals = 0;
    hand.init(500, 400, 400, 300, [&] { ++arrivals; });
    ASSERT_TRUE(hand.handImg);
    EXPECT_EQ(hand.handImg->parent(), Scene::getInstance().layer[5].get());
    // The update goes before the timers, so a wait armed on arrival already counts the tick of
    // that same step.
    auto step = [&](int n) {
        for (int i = 0; i < n; ++i) {
            hand.update();
            TimerBack::updateTimers();
        }
    };
    // Forty equal steps of a 25 ms frame, then the arrival.
    step(40);
    EXPECT_EQ(arrivals, 0);
    // Each step covers 100 / 40 = 2.5 px on both axes, and the arrival is reported by the call
    // after the fortieth.
    step(1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(hand.handImg->x(), 400);
    EXPECT_EQ(hand.handImg->y(), 300);
    // The wait of 300 ms is twelve ticks. The arrival step used the first, so ten more make eleven
    // and the next one restarts the slide.
    step(10);
    EXPECT_EQ(hand.initState, 1);
    step(1);
    EXPECT_EQ(hand.initState, 2);
    EXPECT_EQ(hand.handImg->x(), 500) << "back at its start after 300 ms";
    step(41);
    EXPECT_EQ(arrivals, 2);

    hand.dispose();
    hand.init(500, 400, 400, 300, nullptr, true);
    // Without the stay flag the hand would have started again after 52 steps and would be on its
    // way by now.
    step(80);
    EXPECT_EQ(hand.initState, 1);
    EXPECT_EQ(hand.handImg->x(), 400);
}

}  // namespace

namespace {

TEST_F(Cues, ASecondEnemyChantingAnAirCutIsRefusedWithAFourSecondCoolDown) {
    // Each call builds a skill of its own, because the cool-down is kept on the skill and a shared
    // one would hide who was refused.
    auto airCut = [&] {
        Ref<SkillPojo> s = skillOf(SkillPojo::SKILL_PERFORM_AIR_CUT, SkillPojo::TARGET_NO_TAR,
                                   {effectOf(FightConfig::ATT_PHYSICS_SKILL_A, BuffEffect::B_ENEMY, 400, 200)});
        s->chantTime = 500;
        s->maxSkillCD = 9000;
        return s;
    };
    stand(hero(0), 420, 400, Util::L);
    stand(monster(1), 260, 400, Util::R);
    Ref<SkillPojo> first = airCut();
    Ref<SkillPojo> second = airCut();
    monster(0).intellPojo->curIsKillSkill = first;
    monster(1).intellPojo->curIsKillSkill = second;
    fm.roleOf(monster(0))->startAttack(*first);
    EffectAreaShow& area = EffectAreaShow::getInstance();
    ASSERT_TRUE(area.isShow);
    EXPECT_EQ(area.hostTar.get(), &monster(0));
    EXPECT_TRUE(monster(0).isTriggerActiveSkill);

    // The flag is down before the second try, so the refusal does not hang on it.
    fm.isReleaseSkill = false;
    fm.roleOf(monster(1))->startAttack(*second);
    EXPECT_FALSE(monster(1).isTriggerActiveSkill);
    EXPECT_EQ(fm.roleOf(monster(1))->getChant(), SkillPojo::CHANT_NO);
    // The refusal sets its own 4000 ms and not the skill's full 9000, so the enemy may try again
    // sooner.
    EXPECT_EQ(second->curSkillCD, 4000);
    EXPECT_EQ(area.hostTar.get(), &monster(0));

    // A caster that dies while chanting has to free the area, or no later chant could show one.
    fm.roleOf(monster(0))->setDie();
    EXPECT_FALSE(area.isShow) << "its caster's death takes the area away";
}

}  // namespace
