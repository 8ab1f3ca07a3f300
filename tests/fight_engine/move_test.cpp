/*
 * Checks how a tap or a hand-given order becomes movement or an attack. A tap enters through the
 * handler, asks the host for the pause board and the selected hero, and may show the marker and
 * set the hero's intent and target; arrival or the end of the fight takes the marker away. The
 * marker and the handler are singletons, so the fixture disposes both after each test to keep one
 * test's marker out of the next.
 */
#include "display/container.h"
#include "framework/widgets/g_bitmap.h"
#include "game/fight/engine/move_sign.h"

#include <algorithm>
#include "support/test_access.h"
#include "target_fixture.h"

namespace {

struct TapHost : FightHost {
    // Not owned; null stands for no hero selected.
    IntelligentRole* selected = nullptr;
    bool pauseBoard = false;
    IntelligentRole* getCurSelectRole() const override { return selected; }
    bool isPauseBtn() const override { return pauseBoard; }
    void sendFightResult(const FightResultReport&) override {}
};

class Taps : public Field {
  protected:
    TapHost host;
    void SetUp() override {
        Field::SetUp();
        fm.host = &host;
    }
    void TearDown() override {
        MoveSign::getInstance().dispose();
        MoveSignHandler::getInstance().dispose();
        Field::TearDown();
        // Cleared last, after the base teardown, and before the host member itself is destroyed.
        fm.host = nullptr;
    }
};

TEST_F(Taps, GroundTapsInsideTheBandMoveTheSelectedHero) {
    IntelligentRole& hero = stand(true, 700, 315);
    host.selected = &hero;
    // The band includes both its limits, 200 and 480; the cases sit on each limit and one outside
    // it.
    const struct {
        double y;
        bool order;
    } cases[] = {{199, false}, {200, true}, {480, true}, {481, false}};
    for (const auto& c : cases) {
        // Drops the previous case's walk, intent and marker, so a tap that should do nothing
        // cannot pass or fail on leftovers.
        hero.stopMoveTo();
        hero.intent = 0;
        MoveSign::getInstance().dispose();
        MoveSignHandler::getInstance().init(500, c.y);
        EXPECT_EQ(hero.intent == IntelligentRole::INTENT10, c.order) << c.y;
        EXPECT_EQ(TestAccess::isBuilt(MoveSign::getInstance()), c.order) << c.y;
        if (c.order) {
            EXPECT_EQ(hero.targetX, 500);
            EXPECT_EQ(hero.targetY, c.y);
            EXPECT_EQ(MoveSign::getInstance().x(), 500);
        }
    }
}

TEST_F(Taps, WithNoHeroTheMarkerShowsAndNothingIsOrdered) {
    IntelligentRole& hero = stand(true, 700, 315);
    MoveSignHandler::getInstance().init(500, 300);
    EXPECT_TRUE(TestAccess::isBuilt(MoveSign::getInstance()));
    EXPECT_EQ(hero.intent, 0);
}

TEST_F(Taps, ThePauseBoardSwallowsTaps) {
    IntelligentRole& hero = stand(true, 700, 315);
    host.selected = &hero;
    host.pauseBoard = true;
    MoveSignHandler::getInstance().init(500, 300);
    EXPECT_FALSE(TestAccess::isBuilt(MoveSign::getInstance()));
    EXPECT_EQ(hero.intent, 0);
}

TEST_F(Taps, ArrivalTakesTheMarkerAway) {
    IntelligentRole& hero = stand(true, 700, 315);
    host.selected = &hero;
    hero.intellPojo().setMoveSpeed(100);
    MoveSignHandler::getInstance().init(680, 315);
    ASSERT_TRUE(TestAccess::isBuilt(MoveSign::getInstance()));
    // Ten steps are a bound; the loop stops at arrival, and the assertion after it catches a hero
    // who never gets there.
    for (int i = 0; i < 10 && !hero.isArrived; ++i) hero.update();
    EXPECT_TRUE(hero.isArrived);
    EXPECT_FALSE(TestAccess::isBuilt(MoveSign::getInstance()));
    EXPECT_EQ(hero.intent, 0);
}

TEST_F(Taps, TheOrderGateLetsOnlyABlizzardReleaseTakeOrders) {
    IntelligentRole& hero = stand(true, 700, 315);
    EXPECT_TRUE(MoveSignHandler::orderGate(hero));
    Ref<SkillPojo> skill = makeRef<SkillPojo>();
    hero.state->curSkill = skill;
    // With the release flag set, the gate depends on the skill kind; without a skill it was open
    // above.
    hero.state->isTriggerActiveSkill = true;
    for (int kind : {SkillPojo::SKILL_PERFORM_G, SkillPojo::SKILL_PERFORM_AIR_CUT, SkillPojo::SKILL_PERFORM_BLIZZARD}) {
        skill->specialType = kind;
        EXPECT_EQ(MoveSignHandler::orderGate(hero), kind == SkillPojo::SKILL_PERFORM_BLIZZARD);
    }
    hero.state->isTriggerActiveSkill = false;
}

TEST_F(Taps, HandAttackOrders) {
    IntelligentRole& hero = stand(true, 700, 315);
    // Same lane, in range: the order ends at once and the loop attacks from the next step.
    IntelligentRole& near = stand(false, 650, 315);
    hero.setDragTargetAttack(&near);
    EXPECT_EQ(hero.intent, 0);
    EXPECT_EQ(hero.state->targetRole.get(), near.state.get());
    // Same lane, out of range: walk to 2 inside the attack range.
    IntelligentRole& far = stand(false, 300, 315);
    hero.setDragTargetAttack(&far);
    EXPECT_EQ(hero.intent, IntelligentRole::INTENT10);
    // 98 is the attack range of 100 less the 2.
    EXPECT_EQ(hero.disOffset, 98);
    // Another lane: to the facing edge of the target's cell (lane 2 top at 432, target at 460: 28).
    IntelligentRole& below = stand(false, 600, 460);
    hero.setDragTargetAttack(&below);
    EXPECT_EQ(hero.intent, IntelligentRole::INTENT10);
    // 28 to the cell's edge, less the same 2.
    EXPECT_EQ(hero.disOffset, 26);
    // Outside every cell: the order lapses.
    IntelligentRole& outside = stand(false, 600, 560);
    hero.setDragTargetAttack(&outside);
    EXPECT_EQ(hero.intent, 0);
    // The target of the earlier orders is dropped too, not just the intent.
    EXPECT_EQ(hero.state->targetRole.get(), nullptr);
    // Stunned: refused; a move order is still obeyed.
    hero.state->isVertigo = true;
    hero.setDragTargetAttack(&far);
    EXPECT_EQ(hero.intent, 0);
    hero.setDragTargetDefine(650, 300);
    EXPECT_EQ(hero.intent, IntelligentRole::INTENT10);
    hero.state->isVertigo = false;
}

TEST_F(Taps, TheMarkerBreathesAndLeavesWithTheFight) {
    Ref<display::Container> ground = makeRef<display::Container>();
    MoveSign& sign = MoveSign::getInstance();
    sign.init();
    // Given a parent so that the removal can be seen in its child count.
    ground->addChild(selfRef(&sign));
    // Both start outside the expected range on the wrong sides, so the first sample replaces them.
    double low = 2;
    double high = 0;
    for (int i = 0; i < 40; ++i) {
        sign.update();
        low = std::min(low, sign.signBit->scaleX());
        high = std::max(high, sign.signBit->scaleX());
    }
    EXPECT_NEAR(low, 0.9, 0.01);
    EXPECT_NEAR(high, 1.1, 0.01);
    // Disposing a marker that is not built changes nothing; the fight's end takes a shown one away.
    fm.dispose();
    EXPECT_FALSE(TestAccess::isBuilt(sign));
    EXPECT_EQ(ground->numChildren(), 0);
    sign.dispose();
    EXPECT_FALSE(TestAccess::isBuilt(sign));
}

}  // namespace
