/*
 * Drives the skill mask, which holds the field still while a fighter casts, together with two
 * rules for where fighters stand: depth order and the nudge that parts close ones. The fixture
 * gives fighters a layer whose child order serves as the evidence for what is drawn in front. Mask
 * tests give the caster a skill, raise the mask, step or lift it and read the freeze flags. The
 * table tests clear both the manager and the layer after each case, because fighters left over
 * would take part in the next one.
 */
#include "display/container.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/util.h"
#include "game/fight/effects/effect.h"
#include "game/fight/engine/timer_back.h"
#include "target_fixture.h"

namespace {

// Fighters on a layer of their own, as the fight screen puts them.
class Mask : public Field {
  protected:
    Ref<display::Container> layer = makeRef<display::Container>();
    void SetUp() override {
        Field::SetUp();
        fm.host = nullptr;
    }

    // Takes a fighter from stand and gives it a parent; the tests that need a fighter with no
    // layer call stand directly.
    IntelligentRole& onLayer(bool own, double x, double y, int code = 0) {
        IntelligentRole& r = stand(own, x, y, code);
        layer->addChild(selfRef(&r));
        return r;
    }
    // The performance kind decides what the mask does: SKILL_PERFORM_G gets a dark layer, an air
    // cut without targets does not.
    static Ref<SkillPojo> activeSkill(int performance) {
        Ref<SkillPojo> s = makeRef<SkillPojo>();
        s->active = false;
        s->type = SkillPojo::SKILL_ISKILL;
        s->specialType = performance;
        return s;
    }
    std::vector<const display::Node*> order() const {
        std::vector<const display::Node*> out;
        for (int i = 0; i < layer->numChildren(); ++i) out.push_back(layer->childAt(i));
        return out;
    }
};

TEST_F(Mask, RaisingFreezesAllButTheCasterAndPutsTheDarkLayerBetween) {
    IntelligentRole& a = onLayer(false, 300, 315);
    IntelligentRole& hero = onLayer(true, 700, 315);
    IntelligentRole& b = onLayer(false, 400, 460);
    hero.state->curSkill = activeSkill(SkillPojo::SKILL_PERFORM_G);
    // The caster is recorded before the raise, and lifting has to clear this handle again.
    fm.tempIntelligentRole = Handle<IntelligentRole>(&hero);
    fm.addPauseMask(hero);

    ASSERT_TRUE(fm.isMaskShow());
    ASSERT_TRUE(fm.hasPauseQueue());
    EXPECT_EQ(hero.skillMaskIndex, 1);
    EXPECT_EQ(a.skillMaskIndex, 0);
    EXPECT_TRUE(a.actionStop);
    EXPECT_TRUE(b.actionStop);
    EXPECT_FALSE(hero.actionStop);
    // Bottom to top: the unlit fighters, the dark layer, the caster.
    ASSERT_TRUE(fm.tempMask);
    std::vector<const display::Node*> got = order();
    // Three fighters plus the dark layer; asserted because the lines below index 2 and 3.
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[2], static_cast<const display::Node*>(fm.tempMask.get()));
    EXPECT_EQ(got[3], &hero);

    // A second raise, and a lift by a fighter of another code, change nothing.
    IntelligentRole& other = onLayer(true, 800, 460);
    other.state->curSkill = activeSkill(SkillPojo::SKILL_PERFORM_G);
    fm.addPauseMask(other);
    // The queue still holds the first caster alone, so the second was neither added nor raised.
    EXPECT_EQ(fm.noPauseQueues.size(), 1u);
    EXPECT_EQ(other.skillMaskIndex, 0);
    fm.removePauseMaskByRole(other.state.get());
    EXPECT_TRUE(fm.isMaskShow());

    // Lifting with none: everything animates and every chant timer runs again.
    a.chantTimer->setRun(false);
    fm.removePauseMaskByRole(nullptr);
    EXPECT_FALSE(fm.isMaskShow());
    EXPECT_FALSE(fm.hasPauseQueue());
    EXPECT_FALSE(fm.tempMask);
    EXPECT_FALSE(fm.tempIntelligentRole.get());
    for (IntelligentRole* r : {&a, &b, &hero, &other}) EXPECT_FALSE(r->actionStop);
    EXPECT_TRUE(a.chantTimer->isRun);
}

TEST_F(Mask, TheCasterOfRecordLiftsItByCode) {
    IntelligentRole& hero = onLayer(true, 700, 315, 42);
    // A different fighter with the same code 42: the lift matches codes and not objects.
    IntelligentRole& twin = onLayer(true, 800, 315, 42);
    hero.state->curSkill = activeSkill(SkillPojo::SKILL_PERFORM_G);
    fm.tempIntelligentRole = Handle<IntelligentRole>(&hero);
    fm.addPauseMask(hero);
    fm.removePauseMaskByRole(twin.state.get());
    EXPECT_FALSE(fm.isMaskShow());
}

TEST_F(Mask, ACasterOffTheLayersRaisesNothing) {
    // stand leaves the hero without a parent, so there is no layer in which to place the mask, and
    // the raise has no effect.
    IntelligentRole& hero = stand(true, 700, 315);
    hero.state->curSkill = activeSkill(SkillPojo::SKILL_PERFORM_G);
    fm.addPauseMask(hero);
    EXPECT_FALSE(fm.isMaskShow());
}

TEST_F(Mask, AnAirCutWithoutTargetsHoldsTheFieldWithNoDarkLayer) {
    IntelligentRole& hero = onLayer(true, 700, 315);
    IntelligentRole& enemy = onLayer(false, 400, 315);
    hero.state->curSkill = activeSkill(SkillPojo::SKILL_PERFORM_AIR_CUT);
    fm.addPauseMask(hero);
    // The mask state and the dark layer are separate: here the field is held and tempMask stays
    // empty.
    EXPECT_TRUE(fm.isMaskShow());
    EXPECT_FALSE(fm.tempMask);
    EXPECT_TRUE(enemy.actionStop);
    EXPECT_FALSE(hero.actionStop);
}

TEST_F(Mask, AGeneralSkillOrNoneGetsNeitherDarkLayerNorSort) {
    IntelligentRole& hero = onLayer(true, 700, 315);
    IntelligentRole& enemy = onLayer(false, 400, 315);
    fm.addPauseMask(hero);
    EXPECT_FALSE(fm.tempMask);
    // The hero was added first and is still at the bottom; a raise with sorting would have put him
    // above the enemy.
    EXPECT_EQ(order()[0], &hero);
    EXPECT_TRUE(enemy.actionStop);
}

// Counts its updates, so a test can tell how many times the manager stepped it.
struct CountingEffect : Effect {
    int steps = 0;
    void update() override { ++steps; }
};

TEST_F(Mask, UnderTheMaskTheStepRunsTimersTheCasterAndTheCastVisualOnly) {
    fm.fightState = FightConfig::F_START_ONE;
    IntelligentRole& hero = onLayer(true, 700, 315);
    IntelligentRole& enemy = onLayer(false, 300, 380);
    enemy.intellPojo().setMoveSpeed(100);
    // Both fighters get somewhere to walk, so the enemy's unchanged x is due to the freeze and not
    // to a lack of orders.
    enemy.setTargetPos(100, 380);
    hero.intellPojo().setMoveSpeed(100);
    hero.intent = IntelligentRole::INTENT10;
    hero.setTargetPos(900, 315);
    hero.state->curSkill = activeSkill(SkillPojo::SKILL_PERFORM_G);
    fm.addPauseMask(hero);
    Ref<CountingEffect> cast = makeRef<CountingEffect>();
    fm.setTempEffect(cast);
    int fired = 0;
    fm.addFightTimer(25, [&] { ++fired; });

    fm.update();
    EXPECT_EQ(cast->steps, 1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(enemy.intellPojo().posx, 300);
    EXPECT_GT(hero.intellPojo().posx, 700);

    // Once lifted the visual is the effect manager's alone again.
    fm.removePauseMaskByRole(nullptr);
    fm.update();
    // Still 1: after the lift the manager no longer steps the cast visual itself, while the enemy
    // takes up its walk to the target set before the freeze.
    EXPECT_EQ(cast->steps, 1);
    EXPECT_NE(enemy.intellPojo().posx, 300);
}

TEST_F(Mask, TheDepthSortDrawsLowerFightersInFront) {
    struct Case {
        const char* name;
        std::vector<double> ys;
        std::vector<int> expected;  // indices into ys, bottom to top of the layer
    };
    // With ys 460, 300, 315 the greatest y must be on top, so the layer reads 300, 315, 460, which
    // are indices 1, 2, 0.
    const Case cases[] = {
        {"three lanes", {460, 300, 315}, {1, 2, 0}},
        {"already sorted", {300, 400, 500}, {0, 1, 2}},
        {"reversed", {500, 400, 300}, {2, 1, 0}},
    };
    for (const Case& c : cases) {
        std::vector<IntelligentRole*> roles;
        for (double y : c.ys) roles.push_back(&onLayer(true, 700, y));
        fm.sortAllRoles();
        std::vector<const display::Node*> got = order();
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], roles[c.expected[i]]) << c.name << " " << i;
        fm.dispose();
        layer->removeChildren();
    }
}

TEST_F(Mask, TheDepthSortSkipsTheDeadAndThoseOffTheLayers) {
    IntelligentRole& low = onLayer(true, 700, 460);
    IntelligentRole& dead = onLayer(true, 700, 300);
    IntelligentRole& loose = stand(true, 700, 200);
    IntelligentRole& high = onLayer(true, 700, 315);
    // At y 300 the dead fighter would come before both live ones if he were sorted; instead he
    // ends at index 2.
    dead.state->isDied = FighterState::IS_DIED;
    fm.sortAllRoles();
    // The dead fighter keeps whatever index is left to it; the two live ones sort among themselves from the bottom.
    std::vector<const display::Node*> got = order();
    EXPECT_EQ(got[0], &high);
    EXPECT_EQ(got[1], &low);
    EXPECT_EQ(got[2], &dead);
    EXPECT_FALSE(loose.parent());
}

TEST_F(Mask, TheNudgeStepsApartFightersCloserThanTen) {
    // Two fighters on one lane; what each one is doing decides which, if any, walks off.
    struct Case {
        const char* name;
        double apart;
        std::function<void(IntelligentRole&)> first;
        bool firstMoves;
        bool secondMoves;
    };
    const auto none = [](IntelligentRole&) {};
    const Case cases[] = {
        {"9 apart: the earlier one moves", 9, none, true, false},
        {"10 apart: left alone", 10, none, false, false},
        {"a stunned one stays, the other moves", 9, [](IntelligentRole& r) { r.state->isVertigo = true; }, false, true},
        {"a runner blocks both", 9, [](IntelligentRole& r) { r.setRun(); }, false, false},
        {"one walking to a nudge point blocks both", 9, [](IntelligentRole& r) { r.isToM = true; }, false, false},
        {"intent 202 stays", 9, [](IntelligentRole& r) { r.intent = IntelligentRole::INTENT202; }, false, true},
        {"intent 203 stays", 9, [](IntelligentRole& r) { r.intent = IntelligentRole::INTENT203; }, false, true},
    };
    for (const Case& c : cases) {
        IntelligentRole& first = onLayer(true, 700, 380);
        IntelligentRole& second = onLayer(false, 700 + c.apart, 380);
        c.first(first);
        // One case sets isToM itself; remembering it keeps that preset from counting as a nudge.
        const bool firstWasToM = first.isToM;
        fm.checkAddIn();
        auto moved = [](const IntelligentRole& r) { return r.intent == IntelligentRole::INTENT201 && r.isToM; };
        EXPECT_EQ(moved(first) && !firstWasToM, c.firstMoves) << c.name;
        EXPECT_EQ(moved(second), c.secondMoves) << c.name;
        fm.dispose();
        layer->removeChildren();
    }
}

TEST_F(Mask, TheNudgePointStaysInTheLaneAndALeftFacerNeverStepsRight) {
    IntelligentRole& left = stand(true, 500, 380);
    left.setDirect(Util::L);
    // The point is random, so the bounds are checked over 200 draws; each must lie 20 from the
    // fighter.
    for (int i = 0; i < 200; ++i) {
        const GridPoint& p = fm.getRandomPos(left);
        EXPECT_LE(p.x, 500);
        EXPECT_TRUE(Grid::checkIsSameLine(p.y, 380));
        EXPECT_NEAR(std::hypot(p.x - 500, p.y - 380), 20, 1e-9);
    }
    // At the playfield's left edge no step to the left fits: the fallback point.
    IntelligentRole& edge = stand(true, Grid::BOUND_OFFSETX, 380);
    edge.setDirect(Util::L);
    const GridPoint& p = fm.getRandomPos(edge);
    // The fallback is 10 to the right and 10 down, so at this edge even a left facer is sent
    // right.
    EXPECT_EQ(p.x, Grid::BOUND_OFFSETX + 10);
    EXPECT_EQ(p.y, 390);
}

}  // namespace
