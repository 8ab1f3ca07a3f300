/*
 * Checks how buffs start, tick, stack, get refused and end, on fighters in a TestWorld that
 * replaces screen and dice. An effect record is turned into a buff by startBuff(), directly
 * through run() or by way of an attack through strike(); the buff changes its target at once and
 * joins w.queue. w.steps() then moves the queue on by 25 ms a step, and an ending buff takes its
 * change back. Most tests read phyAttack or magicAttack as a counter of what is applied at that
 * moment.
 */
#include "fight_fixture.h"

#include <gtest/gtest.h>

namespace {
using C = FightConfig;

struct BuffEngine : ::testing::Test {
    // The world comes first because the fighters below are created from it, and members are
    // initialised in the order they are declared.
    TestWorld w;
    Ref<FighterState> s = w.fighter(C::GROUP_OWN, true, 1000);
    Ref<FighterState> t = w.fighter(C::GROUP_OTHER, false, 1000);
    Ref<SkillPojo> from = skill(SkillPojo::SKILL_ISKILL);

    Ref<BuffEffect> run(const Ref<EffectPojo>& e) { return startBuff(*s, *t, *e, from); }

    // The effects of a skill reaching the fighter it struck.
    void strike(FighterState& struck, const Ref<SkillPojo>& with, FighterState* aimed) {
        Attack attack;
        attack.createAttack(s.get(), aimed, with);
        struck.setIstoAtta(attack);
    }
};

TEST_F(BuffEngine, DurationsCountWholeSteps) {
    struct Case {
        int lastTime, stepsToEnd;
    } cases[] = {{1000, 40}, {1010, 41}, {25, 1}, {0, 1}};
    for (const Case& c : cases) {
        TestWorld world;
        auto src = world.fighter(C::GROUP_OWN, true);
        auto aim = world.fighter(C::GROUP_OTHER, false);
        // Durations round up to whole steps of 25 ms: 1000 gives 40, and 1010 gives 40.4, so 41. A
        // duration of 0 still lasts until the first step.
        startBuff(*src, *aim, *effect(C::ATT_PHYSICS_ATTACK_BASE, 10, c.lastTime), skill(SkillPojo::SKILL_ISKILL));
        EXPECT_EQ(aim->intellPojo->phyAttack, 10);
        world.steps(c.stepsToEnd - 1);
        EXPECT_EQ(aim->intellPojo->phyAttack, 10) << c.lastTime;
        world.steps(1);
        EXPECT_EQ(aim->intellPojo->phyAttack, 0) << c.lastTime;
    }
}

TEST_F(BuffEngine, DamageOverTimeHitsAtStartAndEachInterval) {
    s->intellPojo->phyAttack = 100;
    w.defaultRoll = 999;
    auto e = effect(C::ATT_PHYSICS_SKILL_A, 0, 3000);
    e->intelvalTrigger = 1000;
    run(e);
    // 120 steps are exactly 3000 ms. Hits fall at 0, 1000 and 2000 ms; at 3000 the buff ends
    // instead of hitting, leaving 1000 - 300 = 700.
    w.steps(120);
    EXPECT_EQ(t->intellPojo->curLife(), 700);  // three hits of 100, none at 3000 ms
}

TEST_F(BuffEngine, HitRollByRateAndConstitution) {
    struct Case {
        int rate, param, lead, roll;
        bool hits;
    } cases[] = {
        {500, 0, 0, 499, true},       {500, 0, 0, 500, false},      {500, 200, 1000, 699, true},
        {500, 200, 1000, 700, false}, {500, 1000, -1000, 0, false}, {2000, 0, 0, 999, true},
    };
    // A hit needs a roll below rate + param * lead / 1000. With 500, 200 and 1000 that is 700, so
    // 699 hits and 700 misses; with 1000 and -1000 it is -500, and even 0 misses.
    for (const Case& c : cases) {
        TestWorld world;
        auto src = world.fighter(C::GROUP_OWN, true);
        auto aim = world.fighter(C::GROUP_OTHER, false);
        src->intellPojo->physical = c.lead;
        auto e = effect(C::ATT_PHYSICS_ATTACK_BASE, 10, 1000);
        e->attackRate = c.rate;
        e->attackParam = c.param;
        world.rolls = {c.roll};
        auto buff = startBuff(*src, *aim, *e, skill(SkillPojo::SKILL_ISKILL));
        EXPECT_EQ(aim->intellPojo->phyAttack, c.hits ? 10 : 0) << c.rate << " " << c.param << " " << c.roll;
        EXPECT_EQ(world.queue.size(), c.hits ? 1u : 0u);
        // A buff that missed is released at once, which sets active, and never enters the queue.
        EXPECT_EQ(buff->active, !c.hits);
    }
    // Aura buffs always hit, and enter the source's aura list.
    auto e = effect(C::ATT_PHYSICS_ATTACK_BASE, 10, 1000);
    e->attackRate = 0;
    auto aura = startBuff(*s, *t, *e, skill(SkillPojo::SKILL_RING));
    EXPECT_EQ(t->intellPojo->phyAttack, 10);
    ASSERT_EQ(s->buffRingEffect.size(), 1u);
    // The source's list is what lets it end its aura on other fighters, so the target loses the 10
    // points without any step being run.
    s->removeRingSkill();
    EXPECT_EQ(t->intellPojo->phyAttack, 0);
    EXPECT_TRUE(s->buffRingEffect.empty());
}

TEST_F(BuffEngine, StartAndEndTextsClipsAndLoop) {
    auto e = effect(C::ATT_PHYSICS_ATTACK_BASE, 10, 100);
    e->effectType = 1;
    e->isEffectDesp = "攻击提升";
    e->endEffectDesp = "攻击恢复";
    e->isEffectID = 7;
    e->resID = 8;
    // The two pictures differ in lifetime: the clip of isEffectID is started once, while the loop
    // of resID runs until the buff ends and must be stopped by the number it was started under.
    run(e);
    ASSERT_EQ(t->topEffectShowQueue.size(), 1u);
    EXPECT_EQ(t->topEffectShowQueue[0]->tip, "攻击提升");
    EXPECT_EQ(t->topEffectShowQueue[0]->effectType, 1);
    EXPECT_EQ(w.clips, (std::vector<std::pair<int, int>>{{7, 0}}));  // the source's facing
    EXPECT_EQ(w.loopsStarted, 1);
    // 100 ms are four steps, so the buff ends here, adding its end text behind the start text and
    // stopping loop 1.
    w.steps(4);
    ASSERT_EQ(t->topEffectShowQueue.size(), 2u);
    EXPECT_EQ(t->topEffectShowQueue[1]->tip, "攻击恢复");
    EXPECT_EQ(w.loopsStopped, std::vector<int>{1});

    // No texts when the style is -1; no loop for an instant buff.
    auto quiet = effect(C::ATT_PHYSICS_ATTACK_BASE, 10);
    quiet->isEffectDesp = "x";
    quiet->resID = 8;
    run(quiet);
    EXPECT_EQ(t->topEffectShowQueue.size(), 2u);
    EXPECT_EQ(w.loopsStarted, 1);
}

TEST_F(BuffEngine, ABuffOnAFighterThatIsNotAliveChangesNothing) {
    t->isDied = FighterState::IS_DIEING;
    run(effect(C::ATT_PHYSICS_ATTACK_BASE, 10, 100));
    EXPECT_EQ(t->intellPojo->phyAttack, 0);
    // Alive again before the 100 ms are over, so a wrong revert would be visible as -10.
    t->isDied = FighterState::IS_LIFE;
    w.steps(4);
    EXPECT_EQ(t->intellPojo->phyAttack, 0);  // no revert of what never applied
}

// A timed effect is refused while a running buff shares its addID, or its buffID. checkAddGroup()
// only answers the question and starts nothing.
TEST_F(BuffEngine, StackingByGroupOrBuffId) {
    auto first = effect(C::ATT_PHYSICS_ATTACK_BASE, 10, 1000);
    first->addID = 4;
    auto sameGroup = effect(C::ATT_PHYSICS_ATTACK_BASE, 99, 1000);
    sameGroup->addID = 4;
    auto sameId = effect(C::ATT_PHYSICS_ATTACK_BASE, 99, 1000);
    sameId->buffID = 6;
    auto instant = effect(C::ATT_PHYSICS_ATTACK_BASE, 5, 0);
    instant->addID = 4;
    EXPECT_TRUE(t->checkAddGroup(*first));
    run(first);
    EXPECT_FALSE(t->checkAddGroup(*sameGroup));
    // Accepted at this point because no buff with id 6 runs yet; the same record is refused once
    // other has started.
    EXPECT_TRUE(t->checkAddGroup(*sameId));
    EXPECT_TRUE(t->checkAddGroup(*instant));  // instant effects are never refused
    auto other = effect(C::ATT_PHYSICS_ATTACK_BASE, 1, 1000);
    other->buffID = 6;
    run(other);
    EXPECT_FALSE(t->checkAddGroup(*sameId));
    EXPECT_TRUE(t->hasBuffByID(6));
    // The running buff carries 4 as its addID, which is a separate number from buffID.
    EXPECT_FALSE(t->hasBuffByID(4));
}

TEST_F(BuffEngine, RefusalByTypeAndImmunity) {
    struct Case {
        int immune, type;
        bool refused;
        const char* tip;
    } cases[] = {
        {-1, 10, false, nullptr},  {1, 10, true, "物理免疫"}, {1, 20, false, nullptr}, {2, 20, true, "魔法免疫"},
        {0, 10, true, "物理免疫"}, {0, 20, true, "魔法免疫"}, {0, 25, false, nullptr},
    };
    for (const Case& c : cases) {
        TestWorld world;
        auto f = world.fighter(C::GROUP_OTHER, false);
        // -1 refuses nothing, 1 refuses type 10, 2 refuses type 20, and 0 refuses both. Type 25
        // passes even at 0, so that setting does not cover every type.
        f->setIsImmune(c.immune);
        EXPECT_EQ(f->getLostBuffByID(c.type), c.refused) << c.immune << " " << c.type;
        if (c.refused) {
            FighterState::lostTip(*f, *effect(c.type));
            ASSERT_EQ(f->topEffectShowQueue.size(), 1u);
            EXPECT_EQ(f->topEffectShowQueue[0]->tip, c.tip);
            EXPECT_EQ(f->topEffectShowQueue[0]->effectType, 1);
        }
    }
    // A timed type-62 buff refuses its type silently; an instant one never enters the list.
    run(effect(C::ATT_LOSTBUFF, 10, 0));
    EXPECT_FALSE(t->getLostBuffByID(10));
    run(effect(C::ATT_LOSTBUFF, 10, 1000));
    EXPECT_TRUE(t->getLostBuffByID(10));
    EXPECT_FALSE(t->getLostBuffByID(20));
}

TEST_F(BuffEngine, AGeneralHitRollsPassivesThenAppliesEffectsInOrder) {
    Ref<SkillPojo> passive = skill(SkillPojo::SKILL_DEACTIVE);
    passive->triggerType = SkillPojo::TRIGGER2;
    // Rate 100 and one available release make the passive start when the general attack lands on
    // its owner.
    passive->skillRate = 100;
    passive->setReleaseCounts(1);
    t->intellPojo->curDeactiveSkill = {passive};

    auto late = effect(C::ATT_PHYSICS_ATTACK_BASE, 100);
    late->orderIndex = 2;
    late->attackTargetType = BuffEffect::B_ENEMY;
    auto early = effect(C::ATT_PHYSICS_ATTACK_BASE, 1);
    early->orderIndex = 1;
    early->attackTargetType = BuffEffect::B_ENEMY;
    auto self = effect(C::ATT_MAGIC_ATTACK_BASE, 5);
    self->orderIndex = 3;
    self->attackTargetType = BuffEffect::B_SELF;
    // The list is given out of order on purpose. The sum of 101 comes out the same in either
    // order, so the sorting is proven by early standing first in the skill's own list.
    auto general = skill(SkillPojo::SKILL_GENERAL, {late, early, self});
    strike(*t, general, t.get());
    EXPECT_EQ(w.attacksStarted, 1);
    EXPECT_EQ(t->curSkill, passive);
    EXPECT_EQ(general->effects[0], early);  // sorted in place
    EXPECT_EQ(t->intellPojo->phyAttack, 101);
    // The self effect returns to the attacker although the strike was applied to t.
    EXPECT_EQ(s->intellPojo->magicAttack, 5);

    // While the struck fighter releases its active skill, no passive is rolled.
    t->isTriggerActiveSkill = true;
    strike(*t, general, t.get());
    EXPECT_EQ(w.attacksStarted, 1);
}

TEST_F(BuffEngine, TargetCodesAndConditions) {
    auto ally = w.fighter(C::GROUP_OWN, true);
    auto otherEnemy = w.fighter(C::GROUP_OTHER, false);
    // The mark "5" is what the conditions below look for; the second entry is not a number and
    // must not disturb the match.
    otherEnemy->intellPojo->CharacteristicMarkS = {"5", "x"};
    // Each call builds a fresh one-point effect. No step is run in this test, so no point is taken
    // back and phyAttack counts how often a fighter was reached.
    auto skillWith = [&](int target, int area = 0) {
        auto e = effect(C::ATT_PHYSICS_ATTACK_BASE, 1);
        e->attackTargetType = target;
        e->skillAttackArea = area;
        auto sk = skill(SkillPojo::SKILL_ISKILL, {e});
        sk->attackTargetType = SkillPojo::TARGET_TAR_OHTER;
        return sk;
    };
    auto attackOf = [](FighterState& f) { return f.intellPojo->phyAttack; };

    strike(*t, skillWith(BuffEffect::B_OWNER), t.get());  // source's side, source included
    EXPECT_EQ(attackOf(*s), 1);
    EXPECT_EQ(attackOf(*ally), 1);
    strike(*t, skillWith(BuffEffect::B_OWNER_NO_SELF), t.get());
    EXPECT_EQ(attackOf(*s), 1);
    EXPECT_EQ(attackOf(*ally), 2);
    strike(*t, skillWith(BuffEffect::B_ENEMY, 100), t.get());  // an area around the target
    EXPECT_EQ(attackOf(*t), 1);
    EXPECT_EQ(attackOf(*otherEnemy), 1);
    // A code from 10000 up combines a target kind with a mark: 20005 is kind 2, enemies, with mark
    // 5. Only otherEnemy carries it, so t stays at 1.
    strike(*t, skillWith(2 * 10000 + 5, 100), t.get());  // enemies that carry mark 5
    EXPECT_EQ(attackOf(*t), 1);
    EXPECT_EQ(attackOf(*otherEnemy), 2);
    strike(*t, skillWith(121), t.get());  // 121: own side without the source, no condition
    EXPECT_EQ(attackOf(*ally), 3);
    EXPECT_EQ(attackOf(*s), 1);
    strike(*t, skillWith(150), t.get());  // reaches nobody
    strike(*t, skillWith(7), t.get());
    // One for t, two for otherEnemy, one for s and three for ally make 7; a point given by either
    // of the last two strikes would raise the sum.
    EXPECT_EQ(attackOf(*t) + attackOf(*otherEnemy) + attackOf(*s) + attackOf(*ally), 7);

    // A self effect with a mark condition looks at the fighter hit, not at the source.
    strike(*otherEnemy, skillWith(1 * 10000 + 5), otherEnemy.get());
    EXPECT_EQ(attackOf(*s), 2);
    strike(*t, skillWith(1 * 10000 + 5), t.get());
    EXPECT_EQ(attackOf(*s), 2);

    // Invisible or off-screen fighters are left out, the source of a self effect too.
    s->isHideSelf = true;
    strike(*t, skillWith(BuffEffect::B_SELF), t.get());
    EXPECT_EQ(attackOf(*s), 2);
    s->isHideSelf = false;
    w.offScreen = {s.get()};
    strike(*t, skillWith(BuffEffect::B_SELF), t.get());
    EXPECT_EQ(attackOf(*s), 2);
}

TEST_F(BuffEngine, EnemyEffectsOfAnAttackOnAnAllyGoToTheHitFightersTarget) {
    auto ally = w.fighter(C::GROUP_OWN, true);
    ally->targetRole = handleOf(t.get());
    auto e = effect(C::ATT_PHYSICS_ATTACK_BASE, 1);
    e->attackTargetType = BuffEffect::B_ENEMY;
    auto general = skill(SkillPojo::SKILL_GENERAL, {e});
    // The attack lands on the source's own side, so "enemy" is resolved through the target of the
    // ally that was hit. The ally itself gains nothing.
    strike(*ally, general, ally.get());
    EXPECT_EQ(t->intellPojo->phyAttack, 1);
    EXPECT_EQ(ally->intellPojo->phyAttack, 0);
    ally->targetRole.reset();
    strike(*ally, general, ally.get());  // no target: nobody
    EXPECT_EQ(t->intellPojo->phyAttack, 1);
}

TEST_F(BuffEngine, EnemyAreaCentreFollowsTheSkillsTargetKind) {
    s->intellPojo->posx = 300;
    s->intellPojo->posy = 400;
    s->intellPojo->height = 101;
    t->intellPojo->posx = 100;
    t->intellPojo->posy = 250;
    t->intellPojo->height = 60;
    auto e = effect(C::ATT_PHYSICS_ATTACK_BASE, 1);
    e->attackTargetType = BuffEffect::B_ENEMY;
    e->skillAttackArea = 50;
    auto sk = skill(SkillPojo::SKILL_ISKILL, {e});
    sk->attackTargetType = SkillPojo::TARGET_NO_TAR;
    strike(*t, sk, t.get());
    // Without a target the area lies around the source, half its height above its position: 400 -
    // 50.5 = 349.5, cut to 349. The odd height of 101 shows that the cut comes after the
    // subtraction; halving in whole numbers would give 350.
    EXPECT_EQ(w.lastAreaCentre, std::make_pair(300, 349));
    sk->attackTargetType = SkillPojo::TARGET_TAR_OHTER;
    strike(*t, sk, t.get());
    // With a target the centre moves to it: 250 - 30 = 220.
    EXPECT_EQ(w.lastAreaCentre, std::make_pair(100, 220));
    // A value no real centre here has, so that an area query made by the next strike would be
    // noticed.
    w.lastAreaCentre = {-1, -1};
    sk->attackTargetType = SkillPojo::TARGET_SELF;  // other kinds collect nobody
    strike(*t, sk, t.get());
    EXPECT_EQ(w.lastAreaCentre, std::make_pair(-1, -1));
    EXPECT_EQ(t->intellPojo->phyAttack, 2);
}

TEST_F(BuffEngine, AQueuePassToleratesBuffsEndingAndStarting) {
    // Buff a ends buff b (its clear row) during the pass; c still gets its step, and nothing runs twice.
    auto b = effect(C::ATT_PHYSICS_ATTACK_BASE, 10, 100);
    b->buffID = 9;
    auto c = effect(C::ATT_MAGIC_ATTACK_BASE, 10, 50);
    auto a = effect(C::ATT_CLEAR_BUFF, 9, 50);
    a->intelvalTrigger = 25;
    // a starts first, when there is no buff 9 to clear yet, and so stands ahead of b and c in the
    // queue. Its 25 ms interval makes it clear b on the first step.
    run(a);
    run(b);
    run(c);
    EXPECT_EQ(w.queue.size(), 3u);
    w.steps(1);
    EXPECT_EQ(t->intellPojo->phyAttack, 0);
    // a and c are left. Had c been stepped twice in this pass, its 50 ms would be used up and it
    // would be gone already.
    EXPECT_EQ(w.queue.size(), 2u);
    // Both end at 50 ms. If the removal of b had made the first pass skip c, it would still be
    // running now.
    w.steps(1);
    EXPECT_EQ(t->intellPojo->magicAttack, 0);  // c ended on its second step
    EXPECT_EQ(w.queue.size(), 0u);
}

// A world whose life bar starts a buff: a way to start one in the middle of a queue pass.
struct StartingWorld : TestWorld {
    std::function<void()> onRedraw;
    void redrawLifeBar(FighterState&) override {
        // The callback is taken out before it is called, so it runs once, even if starting the
        // buff redraws the life bar again.
        if (auto fn = std::exchange(onRedraw, nullptr)) fn();
    }
};

TEST(BuffQueuePass, ABuffStartedDuringThePassGetsItsFirstStepInIt) {
    StartingWorld w;
    auto s = w.fighter(C::GROUP_OWN, true);
    auto t = w.fighter(C::GROUP_OTHER, false);
    auto from = skill(SkillPojo::SKILL_ISKILL);
    auto heal = effect(C::ATT_HP_CUR, 1, 50);
    heal->intelvalTrigger = 25;
    startBuff(*s, *t, *heal, from);
    // Set after the heal has started, so that a redraw at its start cannot use up the callback;
    // the first tick at 25 ms triggers it.
    w.onRedraw = [&] { startBuff(*s, *t, *effect(C::ATT_PHYSICS_ATTACK_BASE, 10), from); };
    w.steps(1);  // the tick starts an instant buff, whose first step in this pass reverts it
    EXPECT_EQ(t->intellPojo->phyAttack, 0);
    // Only the heal remains, with 25 ms to go. A pass limited to the buffs present at its
    // beginning would leave the instant one queued and phyAttack at 10.
    EXPECT_EQ(w.queue.size(), 1u);
}

TEST_F(BuffEngine, ClearingTheQueueRevertsEverything) {
    // Three kinds of change are running: a number, the side the fighter belongs to and a state
    // flag. Clearing has to undo each, along with the target's own buff list and the world's list
    // of fighters that changed sides.
    run(effect(C::ATT_PHYSICS_ATTACK_BASE, 10, 5000));
    run(effect(C::ATT_HAVE, 0, 5000));
    run(effect(C::ATT_VERTIGO, 0, 5000));
    EXPECT_EQ(t->groupType(), C::GROUP_OWN);
    w.queue.removeAllEffect();
    EXPECT_EQ(w.queue.size(), 0u);
    EXPECT_EQ(t->intellPojo->phyAttack, 0);
    EXPECT_EQ(t->groupType(), C::GROUP_OTHER);
    EXPECT_FALSE(t->isVertigo);
    EXPECT_TRUE(t->buffEffect.empty());
    EXPECT_TRUE(w.betrays.empty());
}

TEST_F(BuffEngine, ABuffOutlivesItsSource) {
    run(effect(C::ATT_PHYSICS_ATTACK_BASE, 10, 100));
    s->dispose();
    s.reset();
    // s was the first fighter created, so this drops the world's reference after the fixture's
    // own. The buff must then end on its fourth step without needing its source.
    w.fighters.erase(w.fighters.begin());
    w.steps(4);
    EXPECT_EQ(t->intellPojo->phyAttack, 0);
    EXPECT_EQ(w.queue.size(), 0u);
}

}  // namespace
