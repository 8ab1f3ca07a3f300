// A fighter's own choices each step: a target on another lane, the edges of the playfield, the walk when its lane is
// empty, the taunt that turns a running enemy on a hero, and a line-up member without a general attack.
#include <gtest/gtest.h>

#include "framework/widgets/util.h"
#include "target_fixture.h"

namespace {

// Adds two helpers to the shared field. Tests place fighters with stand, set up just the state
// they need, and call update on one chosen fighter, so the others change only through what that
// fighter does.
class Decisions : public Field {
  protected:
    // A ready general attack on an enemy in reach 100.
    static void arm(IntelligentRole& r) {
        // The same skill object goes into the list and into curGeneralSkill, so a later change
        // through either one is seen by both.
        Ref<SkillPojo> g = makeRef<SkillPojo>();
        g->active = false;
        g->type = SkillPojo::SKILL_GENERAL;
        g->attackTargetType = SkillPojo::TARGET_TAR_OHTER;
        g->maxSkillCD = 1000;
        // Zero means ready at once; a test that wants the fighter to wait sets this again.
        g->curSkillCD = 0;
        r.intellPojo().skillList.push_back(g);
        r.intellPojo().curGeneralSkill = g;
        r.intellPojo().attackDis = 100;
    }
    static void steps(IntelligentRole& r, int n) {
        for (int i = 0; i < n; ++i) r.update();
    }
};

// The monster is 50 away in x, well inside the reach of 100, so the different lane (460 against
// 315) is the one reason to drop it.
TEST_F(Decisions, ATargetOnAnotherLaneIsDroppedWhenTheAttackIsReady) {
    IntelligentRole& hero = stand(true, 700, 315);
    IntelligentRole& monster = stand(false, 650, 460);
    arm(hero);
    hero.state->targetRole = Handle<FighterState>(monster.state);
    // Sets the hero walking, so that isArrived afterwards shows that the decision stopped it.
    hero.setTargetPos(650, 460);
    steps(hero, 1);
    EXPECT_FALSE(hero.state->targetRole.get());
    EXPECT_TRUE(hero.isArrived) << "it stops where it stands";
    EXPECT_FALSE(hero.state->curSkill) << "and attacks nothing";
}

// Both fighters have an enemy within reach 100 from the start, 60 away on the left and 80 on the
// right. What differs is the edge they stand beyond.
TEST_F(Decisions, OutsideThePlayfieldOnlyTheLeftEdgeWalksIn) {
    // Left of the playfield's edge the fighter walks in (following its target), then fights from just inside it.
    IntelligentRole& monster = stand(false, 40, 315);
    IntelligentRole& hero = stand(true, 100, 315);
    arm(monster);
    monster.state->targetRole = Handle<FighterState>(hero.state);
    steps(monster, 10);
    // Strictly greater: stopping exactly on the edge is not enough.
    EXPECT_GT(monster.intellPojo().posx, Grid::BOUND_OFFSETX);
    EXPECT_LE(monster.intellPojo().posx, Grid::BOUND_OFFSETX + 5) << "one step of move speed 50 inside";
    EXPECT_TRUE(monster.isArrived);

    // Beyond the right edge nothing moves it.
    IntelligentRole& far = stand(true, FightManager::OWNER_LINEX + 20, 315);
    IntelligentRole& enemy = stand(false, FightManager::OWNER_LINEX - 60, 315);
    arm(far);
    far.state->targetRole = Handle<FighterState>(enemy.state);
    steps(far, 10);
    EXPECT_EQ(far.intellPojo().posx, static_cast<double>(FightManager::OWNER_LINEX + 20));
    // The target is kept although the fighter does not move toward it.
    EXPECT_EQ(far.state->targetRole.get(), enemy.state.get());
}

// Melee fighters (careers 2 and 4) head for the enemy's own point. Ranged ones (1 and 8) keep
// their x and change lane. A hero beyond the right edge first returns to the inner line on its own
// lane, whatever its career, while a ranged monster left of the edge takes the edge as its x and
// changes lane in the same walk.
TEST_F(Decisions, WithItsLaneEmptyEachSideWalksTowardAnEnemyElsewhere) {
    struct Case {
        const char* what;
        bool own;
        int career;
        double x;
        double enemyX;  // the enemy stands on the bottom lane, the seeker on the top one
        bool enemy;
        double toX, toY;  // no target point: (-1, -1)
    };
    const double in = FightManager::OWNER_LINEX_INNER;
    const double edge = Grid::BOUND_OFFSETX;
    const std::vector<Case> cases = {
        {"ranged hero inside", true, 1, 700, 300, true, 700, 460},
        {"melee hero inside", true, 2, 700, 300, true, 300, 460},
        {"melee hero beyond the right edge", true, 2, 990, 300, true, in, 315},
        {"ranged hero beyond the right edge", true, 8, 990, 300, true, in, 315},
        {"hero with no enemy anywhere", true, 2, 700, 300, false, -1, -1},
        {"ranged monster inside", false, 8, 300, 700, true, 300, 460},
        {"ranged monster left of the edge", false, 1, 30, 700, true, edge, 460},
        {"melee monster left of the edge", false, 4, 30, 700, true, 700, 460},
        {"monster with no enemy anywhere", false, 4, 300, 700, false, -1, -1},
    };
    for (const Case& c : cases) {
        IntelligentRole& seeker = stand(c.own, c.x, 315, 0, c.career);
        if (c.enemy) stand(!c.own, c.enemyX, 460);
        steps(seeker, 1);
        // The intent is the same with or without an enemy; the target point alone tells the cases
        // apart.
        EXPECT_EQ(seeker.intent, IntelligentRole::INTENT2) << c.what;
        if (c.toX < 0) {
            EXPECT_FALSE(seeker.hasTargetPoint()) << c.what;
        } else {
            EXPECT_EQ(seeker.targetX, c.toX) << c.what;
            EXPECT_EQ(seeker.targetY, c.toY) << c.what;
            EXPECT_EQ(seeker.disOffset, 0) << c.what;
        }
        // Clears the field for the next row. A fighter left over would be a possible target and
        // would spoil the rows with no enemy. References returned by stand are not used past this
        // point.
        fm.dispose();
    }
}

// The distance of 80 is chosen to lie inside the hero's hateDis of 95 and outside the monster's
// attackDis of 70, so distance does not rule the taunt out in these rows.
TEST_F(Decisions, OnlyAnEnemyRunningAtAHeroInItsLaneIsTaunted) {
    struct Case {
        const char* what;
        bool running;
        int moving;
        double y;
        bool taunted;
    };
    const std::vector<Case> cases = {
        {"running at the hero", true, Util::R, 315, true},
        {"running away", true, Util::L, 315, false},
        {"standing", false, Util::R, 315, false},
        {"running on another lane", true, Util::R, 460, false},
    };
    for (const Case& c : cases) {
        IntelligentRole& hero = stand(true, 600, 315);
        hero.intellPojo().hateDis = 95;
        IntelligentRole& monster = stand(false, 520, c.y);
        monster.intellPojo().attackDis = 70;
        if (c.running) monster.setTargetPos(900, c.y);
        // Set by hand after the target point, because the second row needs a monster that faces
        // left although its point lies to the right.
        monster.moveVector = c.moving;
        monster.intent = IntelligentRole::INTENT2;
        // Just the hero is stepped, so a change on the monster is the hero's doing.
        steps(hero, 1);
        EXPECT_EQ(monster.state->targetRole.get() == hero.state.get(), c.taunted) << c.what;
        if (c.taunted) {
            EXPECT_TRUE(monster.isArrived) << c.what;
            EXPECT_EQ(monster.intent, IntelligentRole::INTENT0) << c.what;
            // The monster takes its own reach as the distance to keep from its new target.
            EXPECT_EQ(monster.disOffset, 70) << c.what;
            EXPECT_EQ(monster.getDirect(), Util::R) << c.what;
        }
        fm.dispose();
    }
}

// The hero is not given arm, so curGeneralSkill stays unset through 80 updates with an enemy 40
// away. The monster is not stepped, so the test is about the hero's own decisions and not about
// surviving attacks.
TEST_F(Decisions, AFighterWithoutAGeneralAttackStaysInTheFightAndNeverAttacks) {
    IntelligentRole& hero = stand(true, 600, 315);
    hero.intellPojo().attackDis = 0;
    IntelligentRole& monster = stand(false, 560, 315);
    arm(monster);
    const int life = monster.intellPojo().curLife();
    steps(hero, 80);
    EXPECT_TRUE(hero.isInFight);
    EXPECT_EQ(hero.lifeState(), FighterState::IS_LIFE);
    EXPECT_FALSE(hero.state->curSkill);
    EXPECT_EQ(monster.intellPojo().curLife(), life);
}

// The ally stands 50 away, inside the reach of 100, so the correct result is no movement at all: x
// stays 700.
TEST_F(Decisions, AnAllyPickedForTheGeneralAttackIsFollowedOnlyToItsReach) {
    // A healer whose lane holds no enemy picks an ally; while its attack cools down it keeps its reach from it
    // instead of walking onto it.
    IntelligentRole& healer = stand(true, 700, 315);
    arm(healer);
    healer.intellPojo().curGeneralSkill->attackTargetType = SkillPojo::TARGET_TAR_OWNER;
    // Keeps the attack waiting, so that following is tested and not the attack itself.
    healer.intellPojo().curGeneralSkill->curSkillCD = 1000;
    IntelligentRole& ally = stand(true, 650, 315);
    // An enemy on the other lane keeps the battle going but leaves the healer's lane without one.
    stand(false, 300, 460);
    steps(healer, 20);
    EXPECT_EQ(healer.state->targetRole.get(), ally.state.get());
    EXPECT_EQ(healer.disOffset, 100);
    EXPECT_EQ(healer.intellPojo().posx, 700);
    EXPECT_TRUE(healer.isArrived);
}

TEST_F(Decisions, TheTutorialsHooksFindAHeroByCode) {
    EXPECT_FALSE(fm.chickBoss()) << "no monsters";
    IntelligentRole& hero = stand(true, 700, 315, 1001);
    hero.intellPojo().width = 60;
    hero.intellPojo().height = 120;
    double x = 0, y = 0;
    // The position is the top left corner of the figure, not its centre: 700 - 60 / 2 = 670 and
    // 315 - 120 / 2 = 255.
    ASSERT_TRUE(fm.getRolePos(1001, x, y));
    EXPECT_EQ(x, 670);
    EXPECT_EQ(y, 255);
    EXPECT_FALSE(fm.getRolePos(1002, x, y));
    // An unknown code is refused, and the refused order must leave the existing hero's intent as
    // it was.
    EXPECT_FALSE(fm.gotoRole(500, 460, 1002));
    EXPECT_EQ(hero.intent, IntelligentRole::INTENT0);
    // A stunned hero still obeys a move order.
    hero.state->isVertigo = true;
    ASSERT_TRUE(fm.gotoRole(500, 460, 1001));
    EXPECT_EQ(hero.intent, IntelligentRole::INTENT10);
    EXPECT_EQ(hero.targetX, 500);
    EXPECT_EQ(hero.targetY, 460);
}

}  // namespace
