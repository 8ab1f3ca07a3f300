/*
 * Drives single actors from the pool without a figure, calling update() as the fight loop would
 * and reading position, facing, action and fading back. The walk cases set a target and count
 * steps to arrival; the action cases end animations by hand with stepFigureless(), since no figure
 * is there to finish them. Actors go back to the pool through dispose(), so state left on one
 * could show up in a later test.
 */
#include "framework/pool/core_pool.h"
#include "framework/widgets/util.h"
#include "game/fight/engine/behavior_role.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "target_fixture.h"

namespace {

// A walking actor with no figure, at (x, y).
Ref<BehaviorRole> walker(double x, double y, int speed) {
    // The actor holds its record twice: pojo keeps the reference that owns it, behavPojo is the
    // bare typed pointer to the same object. Both have to be set together.
    Ref<BehaviorRole> role = CorePool::getInstance().getInstanceFromPool<BehaviorRole>();
    Ref<BehaviorPojo> p = CorePool::getInstance().getInstanceFromPool<BehaviorPojo>();
    p->posx = x;
    p->posy = y;
    p->setMoveSpeed(speed);
    role->pojo = p;
    role->behavPojo = p.get();
    role->setLifeState(BehaviorRole::IS_LIFE);
    role->standWithoutFigure();
    return role;
}

TEST(Walk, FiveAPointStepsThenArrivalOrASnapOntoThePoint) {
    const struct {
        double distance;
        int arrivedAfter;
    } cases[] = {{100, 21}, {98, 20}};
    // Speed 50 moves 5 points a step. For 100 points, 20 steps cover the way and the 21st reports
    // arrival; for 98, 19 steps cover 95 and the 20th closes the last 3 by landing on the point.
    for (const auto& c : cases) {
        Ref<BehaviorRole> r = walker(300, 300, 50);
        r->setDirect(Util::L);
        r->setTargetPos(300 + c.distance, 300, 0);
        int steps = 0;
        while (!r->isArrived && steps < 100) {
            r->update();
            ++steps;
        }
        EXPECT_EQ(steps, c.arrivedAfter) << c.distance;
        EXPECT_EQ(r->pojo->posx, 300 + c.distance);
        EXPECT_EQ(r->getDirect(), Util::R);
        EXPECT_EQ(r->getAction(), Role::STAND);
        r->dispose();
    }
}

TEST(Walk, TheMoveDirectionOfTheLastStep) {
    Ref<BehaviorRole> r = walker(300, 300, 30);
    r->setTargetPos(200, 300, 0);
    r->update();
    EXPECT_EQ(r->getMoveVector(), Util::L);
    EXPECT_DOUBLE_EQ(r->pojo->posx, 297);
    r->setTargetPos(297, 400, 0);
    r->update();
    EXPECT_EQ(r->getMoveVector(), Util::R);  // cos of a right angle is a hair above zero
    r->dispose();
}

TEST(Walk, ATargetThatDiesIsNoLongerFollowed) {
    Ref<BehaviorRole> hunter = walker(100, 300, 50);
    Ref<BehaviorRole> prey = walker(400, 300, 50);
    hunter->setTargetRole(prey.get());
    hunter->setTargetPos(400, 300, 10);
    hunter->update();
    prey->setPos(500, 300);
    hunter->update();
    EXPECT_EQ(hunter->targetX, 500);  // re-aimed at the moved target
    prey->setLifeState(BehaviorRole::IS_DIEING);
    prey->setPos(600, 300);
    // The prey stands at 600 now, so a hunter still following it would show 600 instead of 500.
    hunter->update();
    EXPECT_EQ(hunter->targetX, 500);
    hunter->dispose();
    prey->dispose();
}

TEST(Actions, ADyingActorPlaysNothingElseAndFadesAfterTwoSeconds) {
    Ref<BehaviorRole> r = walker(300, 300, 50);
    r->setDie();
    r->setStand();
    r->setIsAtt(true);
    EXPECT_EQ(r->getAction(), Role::DIE);
    r->stepFigureless();  // the death animation ends
    EXPECT_EQ(r->lifeState(), BehaviorRole::IS_DIEING);
    // At 25 ms a step these are 1975 ms, one step short of the two seconds. The fade then takes
    // about a tenth of alpha a step, and rounding decides between 10 and 11.
    for (int i = 0; i < 79; ++i) r->update();
    EXPECT_DOUBLE_EQ(r->alpha(), 1);
    int steps = 0;
    while (r->lifeState() != BehaviorRole::IS_DIED && steps < 50) {
        r->update();
        ++steps;
    }
    EXPECT_GE(steps, 10);
    EXPECT_LE(steps, 11);
    EXPECT_LE(r->alpha(), 0);
    r->dispose();
}

TEST(Actions, AForcedHitReactionKeepsTheRecordedAction) {
    Ref<BehaviorRole> r = walker(300, 300, 50);
    int ends = 0;
    r->setGenerateActionBack([&ends] { ++ends; });
    r->setIsAtt(true);
    EXPECT_EQ(r->getAction(), Role::STAND);
    // Ends the hit reaction, which must not call the end callback; only the end of a recorded
    // action such as the attack below does.
    r->stepFigureless();
    EXPECT_EQ(ends, 0);
    r->setGAttack1();
    r->setGAttack1();  // the same action again does not replay it
    r->stepFigureless();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(r->getAction(), Role::STAND);
    r->dispose();
}

TEST(Actions, AReleasedActorComesBackClean) {
    Ref<BehaviorRole> r = walker(300, 300, 50);
    r->setDirect(Util::L);
    r->stopAction(true);
    r->setRun();
    r->dispose();
    r = nullptr;
    // The oldest free actor, this one or another that was released before.
    Ref<BehaviorRole> again = CorePool::getInstance().getInstanceFromPool<BehaviorRole>();
    EXPECT_EQ(again->getAction(), Role::STAND);
    EXPECT_EQ(again->getDirect(), Util::R);
    EXPECT_FALSE(again->actionStop);
    EXPECT_EQ(again->lifeState(), BehaviorRole::IS_NO);
    EXPECT_FALSE(again->isContainerMe(300, 290));  // no figure
    again->dispose();
}

}  // namespace
