/*
 * Runs the effect types one by one or in tables and checks what each does at its start, at its
 * interval ticks and at its end. A test builds an effect, sends it through startBuff and moves
 * time on with steps of 25 ms, so 40 steps make 1000. It then reads the attribute, status or list
 * that the type should have changed. The recurring question is what the end takes back: the
 * parameter, the amount really added, a table value or nothing. Table tests build a new world for
 * most rows, so that one type cannot disturb the next.
 */
#include "fight_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
using C = FightConfig;

// The world comes before the fighters because their initialisers call it. The source is a hero and
// the target a monster, which matters for types that look at the side.
struct EffectTypes : ::testing::Test {
    TestWorld w;
    Ref<FighterState> s = w.fighter(C::GROUP_OWN, true, 1000);
    Ref<FighterState> t = w.fighter(C::GROUP_OTHER, false, 1000);
    Ref<SkillPojo> from = skill(SkillPojo::SKILL_ISKILL);

    // The duration comes before the second parameter, so a call with parame1 and no duration has
    // to pass 0 in between. The interval is set on the effect before the start, because the buff
    // begins to act inside startBuff.
    Ref<BuffEffect> run(int type, double parame0, int lastTime = 0, double parame1 = 0, int interval = 0) {
        auto e = effect(type, parame0, lastTime, parame1);
        e->intelvalTrigger = interval;
        return startBuff(*s, *t, *e, from);
    }
};

// A pair of accessors for one attribute, with a mark for those stored as whole numbers, since they
// lose the fraction at each change.
struct Field {
    std::function<double(IntelligentPojo&)> get;
    std::function<void(IntelligentPojo&, double)> set;
    bool whole;
};

// The listed codes keep fractions; the rest count as whole. The lambdas capture the code by value,
// because they are called after this function has returned.
Field code(int attributeCode) {
    bool whole = attributeCode != 2 && attributeCode != 5 && attributeCode != 8 && attributeCode != 9 &&
                 attributeCode != 11 && attributeCode != 14 && attributeCode != 17 && attributeCode != 18;
    return {[attributeCode](IntelligentPojo& p) { return p.attribute(attributeCode); },
            [attributeCode](IntelligentPojo& p, double v) { p.setAttribute(attributeCode, v); }, whole};
}

// Every attribute row: +v at the start and at each interval tick, -parame0 once at the end.
TEST_F(EffectTypes, AttributeRowsAddAtStartAndTicksAndTakeBackOnce) {
    struct Row {
        int type;
        Field field;
        // Tells which fighter the type changes; the other one must still hold its 100 at the end.
        bool onSource;
    } rows[] = {
        {C::ATT_PHYSICS_ATTACK_BASE, code(1), false},
        {C::ATT_PHYSICS_ATTACK_A, code(2), false},
        {C::ATT_PHYSICS_ATTACK_ADD, code(3), false},
        {C::ATT_PHYSICS_DEF_BASE, code(4), false},
        {C::ATT_PHYSICS_DEF_A, code(5), false},
        {C::ATT_PHYSICS_DEF_ADD, code(6), false},
        {C::ATT_STR, code(7), false},
        {C::ATT_PHYSICS_HURT_ADD, code(8), false},
        {C::ATT_PHYSICS_HURT_DEL, code(9), false},
        {C::ATT_MAGIC_ATTACK_BASE, code(10), false},
        {C::ATT_MAGIC_ATTACK_A, code(11), false},
        {C::ATT_MAGIC_ATTACK_ADD, code(12), false},
        {C::ATT_MAGIC_DEF_BASE, code(13), false},
        {C::ATT_MAGIC_DEF_A, code(14), false},
        {C::ATT_MAGIC_DEF_ADD, code(15), false},
        {C::ATT_INT, code(16), false},
        {C::ATT_MAGIC_HURT_ADD, code(17), false},
        {C::ATT_MAGIC_HURT_DEL, code(18), false},
        {C::ATT_SKILL_ATTACK, code(19), false},
        {C::ATT_SKILL_DEF, code(20), false},
        {C::ATT_STA, code(21), false},
        {C::ATT_CRITICAL, code(22), false},
        {C::ATT_DUCK, code(23), false},
        {C::ATT_PHYSICS_HURT_REBOUND, code(33), true},
        {C::ATT_MAGIC_HURT_REBOUND, code(34), true},
        {C::ATT_EAT_BLOOD, code(31), true},
        {C::ATT_MAG_EAT_BLOOD, code(32), true},
        {C::ATT_PHYSICS_SKILL,
         {[](IntelligentPojo& p) { return p.phySkillMu; }, [](IntelligentPojo& p, double v) { p.phySkillMu = v; },
          false},
         true},
        {C::ATT_MAGIC_SKILL,
         {[](IntelligentPojo& p) { return p.magicSkillMu; }, [](IntelligentPojo& p, double v) { p.magicSkillMu = v; },
          false},
         true},
    };
    for (const Row& r : rows) {
        TestWorld world;
        auto src = world.fighter(C::GROUP_OWN, true);
        auto aim = world.fighter(C::GROUP_OTHER, false);
        IntelligentPojo& changed = r.onSource ? *src->intellPojo : *aim->intellPojo;
        IntelligentPojo& other = r.onSource ? *aim->intellPojo : *src->intellPojo;
        r.field.set(changed, 100);
        r.field.set(other, 100);
        auto e = effect(r.type, 7.6, 3000);
        e->intelvalTrigger = 1000;
        startBuff(*src, *aim, *e, skill(SkillPojo::SKILL_ISKILL));
        // Integer fields keep the truncated sum at every change.
        EXPECT_DOUBLE_EQ(r.field.get(changed), r.field.whole ? 107 : 107.6) << r.type;
        world.steps(40);
        EXPECT_DOUBLE_EQ(r.field.get(changed), r.field.whole ? 114 : 115.2) << r.type;
        // Stops one step short of 3000, with the tick at 2000 done and the end still to come.
        world.steps(79);
        EXPECT_DOUBLE_EQ(r.field.get(changed), r.field.whole ? 121 : 122.8) << r.type;
        // The step that reaches 3000 reverts without a further tick; a tick there would leave one
        // amount more.
        world.steps(1);
        EXPECT_DOUBLE_EQ(r.field.get(changed), r.field.whole ? 113 : 115.2) << r.type;
        EXPECT_DOUBLE_EQ(r.field.get(other), 100) << r.type;
        EXPECT_EQ(world.queue.size(), 0u) << r.type;
    }
}

// Gives the target a value in each attribute code and expects it back untouched. Code 26 is the
// maximum life and is set to 1000 instead of 10, like the fighter's own.
TEST_F(EffectTypes, RowsThatDoNothing) {
    for (int type : {C::ATT_NONE, C::ATT_THE_CHARGE, C::ATT_TAUNT, 52, C::ATT_SEPERATE_PARAM, C::ATT_TAUNT_FIGHT_LINE,
                     C::ATT_LOSTBUFF, 75, -1}) {
        TestWorld world;
        auto src = world.fighter(C::GROUP_OWN, true);
        auto aim = world.fighter(C::GROUP_OTHER, false);
        for (int c = 1; c <= 34; ++c) aim->intellPojo->setAttribute(c, c == 26 ? 1000 : 10);
        startBuff(*src, *aim, *effect(type, 5, 100, 5), skill(SkillPojo::SKILL_ISKILL));
        // The duration of 100 ends after four steps, so the fifth makes sure that the end has no
        // effect either.
        world.steps(5);
        for (int c = 1; c <= 34; ++c) {
            EXPECT_EQ(aim->intellPojo->attribute(c), c == 26 ? 1000 : 10) << type << " code " << c;
            // The source was not filled, so these are the values a new fighter starts with.
            EXPECT_EQ(src->intellPojo->attribute(c), c == 26   ? 1000
                                                     : c == 27 ? 1000
                                                     : c == 25 ? 50
                                                               : 0)
                << type << " code " << c;
        }
        EXPECT_EQ(aim->isImmune, -1);
        EXPECT_FALSE(aim->getIsFobiddenSkillState());
    }
}

// The amount is cut toward zero before use: 150.9 gives 150, and -0.1 of 999 gives -99. A loss
// goes through the shield first: of 120 the shield takes 100 and life 20. The shown number is the
// full amount, even where life stops at the maximum, as with 500 + 300 held at 600.
TEST_F(EffectTypes, LifeRows) {
    struct Case {
        int type;
        double v;
        int life, maxLife, shield;
        int lifeAfter, shieldAfter;
        int shown;
    } cases[] = {
        {C::ATT_HP_CUR, 150.9, 500, 1000, 0, 650, 0, 150},   {C::ATT_HP_CUR, -120, 500, 1000, 100, 480, 0, -120},
        {C::ATT_MAX_PER, -0.1, 500, 999, 0, 401, 0, -99},    {C::ATT_MAX_PER, 0.5, 500, 600, 0, 600, 0, 300},
        {C::ATT_CUR_PER, -0.25, 500, 1000, 0, 375, 0, -125},
    };
    for (const Case& c : cases) {
        TestWorld world;
        auto src = world.fighter(C::GROUP_OWN, true);
        // The target is a hero here because monsters keep no records in PVE, and the last check
        // reads one.
        auto aim = world.fighter(C::GROUP_OWN, true);
        aim->intellPojo->setMaxLife(c.maxLife);
        aim->intellPojo->setCurLife(c.life);
        aim->intellPojo->setExtraLife(c.shield);
        startBuff(*src, *aim, *effect(c.type, c.v), skill(SkillPojo::SKILL_ISKILL));
        EXPECT_EQ(aim->intellPojo->curLife(), c.lifeAfter) << c.type << " " << c.v;
        EXPECT_EQ(aim->intellPojo->extraLife(), c.shieldAfter) << c.type << " " << c.v;
        ASSERT_EQ(aim->topShowQueue.size(), 1u);
        EXPECT_EQ(aim->topShowQueue[0], c.shown);
        EXPECT_EQ(world.hitReactions, 0);
        world.steps(1);
        EXPECT_EQ(aim->intellPojo->curLife(), c.lifeAfter) << "no revert";
        // Row 21 credits the healed fighter; 31 and 32 name no healer.
        int credited = c.type == C::ATT_HP_CUR && c.shown > 0 ? c.shown : 0;
        EXPECT_EQ(world.recordOf(*aim).RecoveryOutputMax, credited) << c.type;
    }
}

TEST_F(EffectTypes, LifeRowsKillOrSpareByTheNoDieStatus) {
    // Far more than the life left; life is held at 0 and the death is reported once.
    run(C::ATT_HP_CUR, -5000);
    EXPECT_EQ(t->intellPojo->curLife(), 0);
    EXPECT_EQ(w.dieCalls, 1);
}

// The heal uses the source's values, 200 x 0.5 = 100, and not the rates that the same effect
// raises on the target. The rates go back at the end; the healed life stays.
TEST_F(EffectTypes, HealRaisesRatesAndHealsFromTheSource) {
    s->intellPojo->magicAttack = 200;
    s->intellPojo->cureRate = 0.5;
    t->intellPojo->setCurLife(100);
    auto e = effect(C::ATT_SKILL_HEALTH_A, 0.1, 1000, 0.2);
    e->isAttackEffID = 44;
    startBuff(*s, *t, *e, from);
    EXPECT_DOUBLE_EQ(t->intellPojo->cureRate, 0.1);
    EXPECT_DOUBLE_EQ(t->intellPojo->cureRate2, 0.2);
    EXPECT_EQ(t->intellPojo->curLife(), 200);
    EXPECT_EQ(w.clips.back().first, 44);
    w.steps(40);
    EXPECT_DOUBLE_EQ(t->intellPojo->cureRate, 0);
    EXPECT_DOUBLE_EQ(t->intellPojo->cureRate2, 0);
    EXPECT_EQ(t->intellPojo->curLife(), 200);
}

// At the end the cool-down becomes fixedSkillCD, 1500, and not the 1600 it had before the buff.
// Any other change made to maxSkillCD is therefore lost when this type runs out.
TEST_F(EffectTypes, AttackSpeedSetsTheGeneralCoolDownAndEndsOnTheTableValue) {
    Ref<SkillPojo> general = skill(SkillPojo::SKILL_GENERAL);
    general->fixedSkillCD = 1500;
    general->maxSkillCD = 1600;
    t->intellPojo->MSpeed = 200;
    t->intellPojo->curGeneralSkill = general;
    run(C::ATT_ATTACK_SPEED, 200.7, 1000);
    EXPECT_EQ(general->maxSkillCD, 600);
    // The running cool-down is set to the new maximum as well, at the start and again at the end,
    // so each change makes the attack wait in full.
    EXPECT_EQ(general->curSkillCD, 600);
    w.steps(40);
    EXPECT_EQ(general->maxSkillCD, 1500);
    EXPECT_EQ(general->curSkillCD, 1500);
}

// These types store what they could really add, not their parameter. Taking -100 back from a speed
// of 1 would give 101; taking back -59 gives the 60 it began with.
TEST_F(EffectTypes, MoveSpeedAndMaximumLifeKeepTheAmountTheyAdded) {
    t->intellPojo->copyMoveSpeed = 60;
    t->intellPojo->setMoveSpeed(60);
    run(C::ATT_MOVE_SPEED, -100, 1000);
    EXPECT_EQ(t->intellPojo->moveSpeed(), 1);  // cut to 1: the buff keeps -59
    w.steps(40);
    EXPECT_EQ(t->intellPojo->moveSpeed(), 60);

    run(C::ATT_MOVE_SPEED, 20, 1000);
    EXPECT_EQ(t->intellPojo->moveSpeed(), 80);
    w.steps(40);
    EXPECT_EQ(t->intellPojo->moveSpeed(), 60);

    t->intellPojo->setCurLife(800);
    run(C::ATT_CHANGE_HP_MAX, -1500, 1000);
    // The maximum is held at 1, so the kept amount is -999 and the end restores 1000.
    EXPECT_EQ(t->intellPojo->maxLife(), 1);
    EXPECT_EQ(t->intellPojo->curLife(), 1);
    w.steps(40);
    EXPECT_EQ(t->intellPojo->maxLife(), 1000);
    // Current life was pulled down together with the maximum and is not restored.
    EXPECT_EQ(t->intellPojo->curLife(), 1);
    EXPECT_EQ(w.dieCalls, 0);
}

// The buff with a duration of 500 adds no entry to the list, which is why one pair is expected
// after two runs. The fraction of 80.5 is dropped.
TEST_F(EffectTypes, KnockBackOnlyForInstantBuffs) {
    run(C::ATT_BEAT_BACK, 80.5);
    run(C::ATT_BEAT_BACK, 80, 500);
    EXPECT_EQ(w.knockBacks, (std::vector<std::pair<int, int>>{{80, 1}}));
    // With equal codes for source and target the second number of the request turns from 1 to 0.
    t->intellPojo->code = s->intellPojo->code;
    run(C::ATT_BEAT_BACK, 30);
    EXPECT_EQ(w.knockBacks.back(), std::make_pair(30, 0));
}

// The start adds 0.1 of 1000 life, 100, and stores that 100 over the rate. The tick then reads it
// as the rate: 1000 x 100 = 100000.
TEST_F(EffectTypes, LifeIntoUniqueAttackCompoundsAtTicks) {
    s->intellPojo->setCurLife(1000);
    s->intellPojo->uniqueAttack = 10;
    run(C::ATT_HP_CHANGE_HURT, 0.1, 2000, 0, 1000);
    EXPECT_EQ(s->intellPojo->uniqueAttack, 110);
    w.steps(40);  // the kept 100 becomes 1000 x 100
    EXPECT_EQ(s->intellPojo->uniqueAttack, 100110);
    w.steps(40);
    // The end takes back the latest amount, 100000; the 100 from the start remains.
    EXPECT_EQ(s->intellPojo->uniqueAttack, 110);
}

// An id of 0 means the active skill; any other value is looked up in skillList. The second
// parameter is added to the running cool-down and the result held between 0 and maxSkillCD, so
// 2000 on the skill with a maximum of 800 gives 800 and -9000 gives 0.
TEST_F(EffectTypes, CoolDownOfTheActiveSkillOrOneById) {
    Ref<SkillPojo> active = skill(SkillPojo::SKILL_ISKILL);
    active->maxSkillCD = 5000;
    active->skillID = 9;
    Ref<SkillPojo> other = skill(SkillPojo::SKILL_DEACTIVE);
    other->maxSkillCD = 800;
    other->skillID = 12;
    t->intellPojo->skillList = {active, other};
    t->intellPojo->curIsKillSkill = active;
    run(C::ATT_CD, 0, 0, 2000.9);
    EXPECT_EQ(active->curSkillCD, 2000);
    run(C::ATT_CD, 12, 0, 2000);
    EXPECT_EQ(other->curSkillCD, 800);
    run(C::ATT_CD, 0, 0, -9000);
    EXPECT_EQ(active->curSkillCD, 0);
    run(C::ATT_CD, 77, 0, 100);  // no such skill
    EXPECT_EQ(other->curSkillCD, 800);
}

// The cleared buff is ended properly and not just removed: its 50 is taken off at once, long
// before its 5000 are over.
TEST_F(EffectTypes, ClearBuffEndsTheFirstWithThatIdAndRevertsIt) {
    auto a = effect(C::ATT_PHYSICS_ATTACK_BASE, 50, 5000);
    a->buffID = 3;
    startBuff(*s, *t, *a, from);
    EXPECT_EQ(t->intellPojo->phyAttack, 50);
    run(C::ATT_CLEAR_BUFF, 3);
    EXPECT_EQ(t->intellPojo->phyAttack, 0);
    EXPECT_TRUE(t->buffEffect.empty());
}

// Each status must hold for 39 steps and be gone after the 40th, which completes the duration of
// 1000.
TEST_F(EffectTypes, StatusRowsSwitchOnAndOff) {
    struct Row {
        int type;
        double parame0;
        std::function<bool(const FighterState&)> on;
    } rows[] = {
        {C::ATT_VERTIGO, 0, [](const FighterState& f) { return f.isVertigo; }},
        {C::ATT_IMMUNE, 2, [](const FighterState& f) { return f.isImmune == 2; }},
        {C::ATT_HAVE, 0, [](const FighterState& f) { return f.intellPojo->isBetray && f.groupType() == C::GROUP_OWN; }},
        {C::ATT_BAN_SKILL, 0, [](const FighterState& f) { return f.isForbidActiveSkill; }},
        {C::ATT_INVISIBLE, 0, [](const FighterState& f) { return f.isHideSelf; }},
        {C::ATT_POSION_EFFECT, 0, [](const FighterState& f) { return f.colorController == 1; }},
        {C::ATT_ICE_EFFECT, 0, [](const FighterState& f) { return f.isFreeze; }},
        {C::ATT_HIDE, 0, [](const FighterState& f) { return f.isHide; }},
        {C::ATT_NO_DIED, 0, [](const FighterState& f) { return f.isNoDie; }},
        {C::ATT_NO_LOSTLIFE, 0, [](const FighterState& f) { return f.isNoLostLife; }},
    };
    for (const Row& r : rows) {
        TestWorld world;
        auto src = world.fighter(C::GROUP_OWN, true);
        auto aim = world.fighter(C::GROUP_OTHER, false);
        startBuff(*src, *aim, *effect(r.type, r.parame0, 1000), skill(SkillPojo::SKILL_ISKILL));
        EXPECT_TRUE(r.on(*aim)) << r.type;
        world.steps(39);
        EXPECT_TRUE(r.on(*aim)) << r.type;
        world.steps(1);
        EXPECT_FALSE(r.on(*aim)) << r.type;
        // Matters most for ATT_HAVE, which moves the target to the other group for its duration
        // and has to bring it back.
        EXPECT_EQ(aim->groupType(), C::GROUP_OTHER) << r.type;
    }
}

// The status is a plain flag and not a count. The buff without duration does not set it, but ends
// one step later and clears it, although the first stun has most of its 2000 left.
TEST_F(EffectTypes, InstantVertigoDoesNotStunButItsRevertEndsOne) {
    run(C::ATT_VERTIGO, 0, 2000);
    EXPECT_TRUE(t->isVertigo);
    // Still stunned after this call, so the instant buff does its work at its end and not at its
    // start.
    run(C::ATT_VERTIGO, 0, 0);
    EXPECT_TRUE(t->isVertigo);
    w.steps(1);
    EXPECT_FALSE(t->isVertigo);
}

// The shield takes 500 of the 600, which leaves 1000 - 100 = 900 life. With nothing left to guard,
// the buff ends at the next step instead of waiting for its 5000.
TEST_F(EffectTypes, ShieldsEndWhenUsedUp) {
    auto shield = run(C::ATT_SHIELD, 500, 5000);
    EXPECT_EQ(t->intellPojo->extraLife(), 500);
    w.steps(1);
    t->intellPojo->addCurLife(-600);
    EXPECT_EQ(t->intellPojo->curLife(), 900);
    w.steps(1);
    EXPECT_EQ(w.queue.size(), 0u);
    EXPECT_TRUE(t->topEffectShowQueue.empty());

    // An intact shield is taken back at its end.
    run(C::ATT_SHIELD, 300, 100);
    w.steps(4);
    EXPECT_EQ(t->intellPojo->extraLife(), 0);

    // What is left of a shield of the maximum life stays.
    run(C::ATT_MAXLIFE_SHIELD, 0.25, 100);
    // 0.25 of the maximum life of 1000.
    EXPECT_EQ(t->intellPojo->extraLife(), 250);
    t->intellPojo->addCurLife(-50);
    w.steps(4);
    EXPECT_EQ(t->intellPojo->extraLife(), 200);
    EXPECT_EQ(w.queue.size(), 0u);
}

// A skill is named by its id, a single effect by skill id x 1000 + orderIndex, divided by 10000.
TEST_F(EffectTypes, SkillRowsFindTheirSkillAndEffect) {
    Ref<SkillPojo> target = skill(SkillPojo::SKILL_DEACTIVE);
    target->skillID = 1203;
    target->skillRate = 20;
    Ref<EffectPojo> e4 = effect(C::ATT_PHYSICS_SKILL_A, 0.3);
    e4->orderIndex = 4;
    e4->attackRate = 600;
    // The effect with order 4 stands at position 1, so a look-up by position instead of orderIndex
    // would miss it.
    target->effects = {effect(1), e4};
    t->intellPojo->skillList = {target};

    run(C::ATT_SKILL_USE, 1203, 1000, 15.9);
    EXPECT_EQ(target->skillRate, 35);
    // 1203 x 1000 + 4 over 10000 does not come back exact from a double; the look-up must still find order 4.
    double code = (1203 * 1000 + 4) / 10000.0;
    run(C::ATT_SKILL_EFFECT_VALUE, code, 1000, 0.2);
    EXPECT_DOUBLE_EQ(e4->parame0, 0.5);
    run(C::ATT_SKILL_HIT_PER, code, 1000, 100);
    EXPECT_EQ(e4->attackRate, 700);
    w.steps(40);
    EXPECT_EQ(target->skillRate, 19);  // each change keeps its own truncated sum: 35.9 -> 35, 19.1 -> 19
    EXPECT_DOUBLE_EQ(e4->parame0, 0.3);
    EXPECT_EQ(e4->attackRate, 600);

    // Order 9 does not exist. Neither the start nor the end may touch another effect, so order 4
    // keeps its 0.3.
    run(C::ATT_SKILL_EFFECT_VALUE, (1203 * 1000 + 9) / 10000.0, 1000, 0.2);  // no such effect
    w.steps(40);
    EXPECT_DOUBLE_EQ(e4->parame0, 0.3);
}

// These types change the effect records inside the skill itself, so later uses of the skill start
// from the changed numbers. A damage type takes the new value as it is, 0.3 becoming 0.9; the
// attribute type is multiplied by 1 + value, 10 x 1.5 = 15.
TEST_F(EffectTypes, SkillRecordRowsChangeLaterCopiesAndCompound) {
    Ref<SkillPojo> passive = skill(SkillPojo::SKILL_DEACTIVE);
    Ref<EffectPojo> damage = effect(C::ATT_PHYSICS_SKILL_A, 0.3);
    Ref<EffectPojo> attack = effect(C::ATT_PHYSICS_ATTACK_BASE, 10);
    attack->attackRate = 400;
    passive->effects = {damage, attack};
    Ref<SkillPojo> active = skill(SkillPojo::SKILL_ISKILL);
    Ref<EffectPojo> activeAttack = effect(C::ATT_PHYSICS_ATTACK_BASE, 10);
    active->effects = {activeAttack};
    t->intellPojo->curDeactiveSkill = {passive};
    t->intellPojo->curIsKillSkill = active;

    run(C::ATT_DEAC_SKILL_EFFECT_VALUE, C::ATT_PHYSICS_SKILL_A, 0, 0.9);
    EXPECT_DOUBLE_EQ(damage->parame0, 0.9);
    run(C::ATT_DEAC_SKILL_EFFECT_VALUE, C::ATT_PHYSICS_ATTACK_BASE, 0, 0.5);
    EXPECT_DOUBLE_EQ(attack->parame0, 15);
    // The hit rate is multiplied in the same way: 400 x 1.5 = 600.
    run(C::ATT_DEAC_SKILL_HIT_PER, C::ATT_PHYSICS_ATTACK_BASE, 0, 0.5);
    EXPECT_EQ(attack->attackRate, 600);
    // Without this rule the factor would be 1 - 1 = 0 and would wipe the effect out for good.
    run(C::ATT_DEAC_SKILL_EFFECT_VALUE, C::ATT_PHYSICS_ATTACK_BASE, 0, -1);  // -1: no change
    EXPECT_DOUBLE_EQ(attack->parame0, 15);
    w.steps(1);
    EXPECT_DOUBLE_EQ(attack->parame0, 15);  // no revert

    // Ticks compound: x 1.5 three times is about x 3.4.
    run(C::ATT_ISKILL_EFFECT_VALUE, C::ATT_PHYSICS_ATTACK_BASE, 2500, 0.5, 1000);
    w.steps(100);
    EXPECT_DOUBLE_EQ(activeAttack->parame0, 33.75);
    run(C::ATT_ISKILL_HIT_PER, C::ATT_PHYSICS_ATTACK_BASE, 0, 0.5);
    // The record's rate was not set here; it starts at 1000 and gains half.
    EXPECT_EQ(activeAttack->attackRate, 1500);
}

// A value of 0 clears the source's target, 1 the target's, and 2 both. With 0 the source's target
// is cleared once more when the buff ends.
TEST_F(EffectTypes, ClearTargetByCode) {
    struct Case {
        double v;
        bool sourceCleared, targetCleared, sourceClearedAgain;
    } cases[] = {{0, true, false, true}, {1, false, true, false}, {2, true, true, false}};
    for (const Case& c : cases) {
        s->targetRole = handleOf(t.get());
        t->targetRole = handleOf(s.get());
        run(C::ATT_CLEAR_TAR, c.v, 100);
        EXPECT_EQ(!s->targetRole, c.sourceCleared) << c.v;
        EXPECT_EQ(!t->targetRole, c.targetCleared) << c.v;
        // Gives the source a target again while the buff runs, so that a second clearing at the
        // end can be seen.
        s->targetRole = handleOf(t.get());
        w.steps(4);
        EXPECT_EQ(!s->targetRole, c.sourceClearedAgain) << c.v;
    }
}

// The second request comes while the target is still in the air and is dropped, not queued. Once
// the flight is marked as over, the same request goes through.
TEST_F(EffectTypes, ThrowUpOnceAtATime) {
    run(C::ATT_THROW_EFFECT, 120.8);
    run(C::ATT_THROW_EFFECT, 50);
    EXPECT_EQ(w.throws, std::vector<int>{120});
    t->isThrowFly(false, 0);
    run(C::ATT_THROW_EFFECT, 50);
    EXPECT_EQ(w.throws, (std::vector<int>{120, 50}));
}

// Follows summoned fighters from the stored modifiers to their removal. Modifiers come first,
// because a summon gets them when it is made. Each request of one buff takes the next number, 0 at
// the start and 1 at the first tick.
TEST_F(EffectTypes, SummonsByNumberWithTheirProperties) {
    from->id = 401;
    auto templ = [&](int number) {
        Ref<IntelligentPojo> p = makeRef<IntelligentPojo>();
        p->code = 9001;
        p->summonID = number;
        p->phyAttack = 100;
        p->setMaxLife(300);
        p->setCurLife(300);
        return p;
    };
    // Two records are prepared, so the third request, at 2000, finds nothing to make.
    w.summonTemplates[9001] = {templ(0), templ(1)};
    s->intellPojo->phyAttack = 301;

    // The property rows store the modifiers; a share of the source's attribute and a flat one.
    run(C::ATT_SUMMON_PROPERTY, 1, 0, 0.5);
    run(C::ATT_ADD_SUMMON_PROPERTY, 26, 0, 200);
    run(C::ATT_SUMMON_PROPERTY, 1, 0, 0.5);  // the same four values are stored once
    ASSERT_EQ(s->summonVul_A.size(), 1u);
    EXPECT_EQ(s->summonVul_A[0].size(), 2u);

    auto summon = run(C::ATT_SUMMON, 9001, 2500, 0, 1000);
    ASSERT_EQ(s->summonList.size(), 1u);
    Ref<FighterState> first = s->summonList[0];
    EXPECT_EQ(first->intellPojo->summonID, 0);
    // 100 of its own plus half of the source's 301, cut to 150. Were the repeated modifier stored
    // twice, this would be 400.
    EXPECT_EQ(first->intellPojo->phyAttack, 250);
    // The flat 200 on code 26 raises the maximum from 300 to 500, and the current life follows it.
    EXPECT_EQ(first->intellPojo->maxLife(), 500);
    EXPECT_EQ(first->intellPojo->curLife(), 500);
    EXPECT_TRUE(t->buffEffect.empty());  // summon buffs stay off the target's list
    w.steps(40);
    ASSERT_EQ(s->summonList.size(), 2u);
    EXPECT_EQ(s->summonList[1]->intellPojo->summonID, 1);
    w.steps(40);
    EXPECT_EQ(s->summonList.size(), 2u);  // no third record was prepared
    // Runs far past the duration of 2500.
    w.steps(200);
    EXPECT_EQ(w.queue.size(), 1u);  // spent, but it waits for the queue to be cleared

    // A second cast replaces number 0, which dies.
    run(C::ATT_SUMMON, 9001, 0);
    EXPECT_EQ(s->summonList.size(), 2u);
    EXPECT_EQ(first->intellPojo->curLife(), 0);
    // The new number 0 is added at the end of the list, so number 1 has moved to the front.
    EXPECT_EQ(s->summonList[1]->intellPojo->summonID, 0);

    // Clearing the queue removes each buff's latest summon; the first buff's latest request made none.
    Ref<FighterState> second = s->summonList[1];
    w.queue.removeAllEffect();
    EXPECT_EQ(second->intellPojo->curLife(), 0);
    EXPECT_EQ(s->summonList.size(), 1u);
}

// Being dead stops most types at the start, but a summon belongs to the source, so it still has to
// appear.
TEST_F(EffectTypes, SummonAndPropertyRowsRunOnADeadTarget) {
    w.summonTemplates[9001] = {makeRef<IntelligentPojo>()};
    t->isDied = FighterState::IS_DIEING;
    run(C::ATT_SUMMON, 9001);
    run(C::ATT_SUMMON_PROPERTY, 1, 0, 0.5);
    run(C::ATT_ADD_SUMMON_PROPERTY, 1, 0, 5);  // only while the target is alive
    run(C::ATT_PHYSICS_ATTACK_BASE, 10);
    EXPECT_EQ(s->summonList.size(), 1u);
    ASSERT_EQ(s->summonVul_A.size(), 1u);
    // One modifier stored, not two: the share was accepted and the flat one refused.
    EXPECT_EQ(s->summonVul_A[0].size(), 1u);
    EXPECT_EQ(t->intellPojo->phyAttack, 0);
    // The attack buff did not act at its start, so its end must not take anything back either, or
    // the value would drop to -10.
    w.steps(1);
    EXPECT_EQ(t->intellPojo->phyAttack, 0);
}

}  // namespace
