/*
 * Checks how a hit turns into lost life, from the bare formulas up to a series of hits with seeded
 * dice. The first tests call the Attack functions on hand-filled IntelligentPojo records, so the
 * expected numbers can be worked out on paper. The DamageStep tests send a buff from one fighter
 * to another through startBuff, then read life, statistics, shown numbers and deaths. TestWorld
 * supplies the surroundings: w.rolls scripts the dice in the order the engine asks for them, and w
 * keeps lists of what was requested or shown. The last tests cover passive skills, seeded dice and
 * the hit reaction.
 */
#include "fight_fixture.h"
#include "game/fight/engine/fight_dice.h"

#include <gtest/gtest.h>

namespace {

// Fills both halves of the physical formula on one fighter. Attack counts as attack x (1 + mu) +
// add and defence as define x (1 + defMu) + defAdd, so 1000, 0.2, 50 gives 1250 and 300, 0.1, 20
// gives 350.
void physicalSide(IntelligentPojo& p, int attack, double mu, int add, int define, double defMu, int defAdd) {
    p.phyAttack = attack;
    p.phyAttackMu = mu;
    p.phyAttackAdd = add;
    p.phyDefine = define;
    p.phyDefineMu = defMu;
    p.phyDefineAdd = defAdd;
}

// The base result is attack x 100 / (defence + 100), rounded up: 1250 x 100 / 450 = 277.78 becomes
// 278. With a factor of 1, a lead of five levels adds 0.3 x rate to that side's multiplier, which
// turns 1250 into 1000 x 1.5 + 50 = 1550.
TEST(DamageFormulas, PhysicalAndMagicInTheWrittenOrder) {
    struct Case {
        const char* what;
        int attack, add, aLevel, dLevel, aFactor, dFactor, rate;
        // Penetration is subtracted from the whole denominator, 450 - 410 = 40. The skill rate
        // multiplies by 1 + skillMu, so 0.5 gives 277.78 x 1.5 = 416.67, and -0.9 is held at a
        // factor of 0.5. Rounding comes last; rounding 277.78 before the cap of 3 would give 834
        // as well, but x 1.2 shows 333.3 as 334.
        double penetration, skillMu;
        int strengthLead;
        int expected;
    } cases[] = {
        {"plain", 1000, 50, 1, 1, 0, 0, 1, 0, 0, 0, 278},                   // 1250 x 100 / 450
        {"monster five levels up", 1000, 50, 6, 1, 1, 0, 1, 0, 0, 0, 345},  // 1550 x 100 / 450
        {"hero five levels up", 1000, 50, 6, 1, 0, 0, 1, 0, 0, 0, 278},
        {"defender's level bonus", 1000, 50, 1, 6, 0, 1, 1, 0, 0, 0, 232},    // 1250 x 100 / (440 + 100)
        {"rate 2 doubles the bonus", 1000, 50, 6, 1, 1, 0, 2, 0, 0, 0, 412},  // A = 1000 x 1.8 + 50
        {"penetration floors the denominator at 40", 1000, 50, 1, 1, 0, 0, 1, 410, 0, 0, 3125},
        {"attack below 1 enters as 1", -5000, 0, 1, 1, 0, 0, 1, 0, 0, 0, 1},
        {"skill rate", 1000, 50, 1, 1, 0, 0, 1, 0, 0.5, 0, 417},
        {"skill rate never below half", 1000, 50, 1, 1, 0, 0, 1, 0, -0.9, 0, 139},
        {"strength lead", 1000, 50, 1, 1, 0, 0, 1, 0, 0, 100, 334},    // x 1.2
        {"strength cap 3", 1000, 50, 1, 1, 0, 0, 1, 0, 0, 5000, 834},  // 277.78 x 3
        {"strength floor 0.1", 1000, 50, 1, 1, 0, 0, 1, 0, 0, -5000, 28},
    };
    for (const Case& c : cases) {
        IntelligentPojo a;
        IntelligentPojo d;
        physicalSide(a, c.attack, 0.2, c.add, 0, 0, 0);
        physicalSide(d, 0, 0, 0, 300, 0.1, 20);
        a.level = c.aLevel;
        d.level = c.dLevel;
        // Despite the "Per" in its name, this value enters as a flat amount and not as a share.
        a.phyAttackAddPer = c.penetration;
        a.phySkillMu = c.skillMu;
        // The defender's strength is left alone, so the attacker's own value acts as the lead.
        a.strength = c.strengthLead;
        EXPECT_EQ(Attack::getPhyAttackValue(a, c.aFactor, d, c.dFactor, c.rate), c.expected) << c.what;

        // The magic formula has the same shape over the magic fields.
        IntelligentPojo ma;
        IntelligentPojo md;
        ma.magicAttack = c.attack;
        ma.magicAttackMu = 0.2;
        ma.magicAttackAdd = c.add;
        md.magicDefine = 300;
        md.magicDefineMu = 0.1;
        md.magicDefineAdd = 20;
        ma.level = c.aLevel;
        md.level = c.dLevel;
        ma.magicAttackAddPer = c.penetration;
        ma.magicSkillMu = c.skillMu;
        // Intelligence takes the place that strength has in the physical formula, with the same
        // cap and floor.
        ma.intelligence = c.strengthLead;
        EXPECT_EQ(Attack::getMagicAttackValue(ma, c.aFactor, md, c.dFactor, c.rate), c.expected) << c.what;
    }
    // A critical multiplies by 1.5, and 278 x 1.5 is exactly 417.
    EXPECT_EQ(Attack::getCritValue(278), 417);
}

// The overload that takes two fighters gets its level factors from getPlayerType instead of from
// the caller. A monster counts as 1 in PVE, so its five levels over the hero give the 345 of the
// table above.
TEST(DamageFormulas, LevelBonusOnlyForMonstersAgainstMonsters) {
    TestWorld w;
    auto hero = w.fighter(FightConfig::GROUP_OWN, true);
    auto monster = w.fighter(FightConfig::GROUP_OTHER, false);
    physicalSide(*monster->intellPojo, 1000, 0.2, 50, 300, 0.1, 20);
    physicalSide(*hero->intellPojo, 1000, 0.2, 50, 300, 0.1, 20);
    monster->intellPojo->level = 6;
    EXPECT_EQ(Attack::getPlayerType(*monster), 1);
    EXPECT_EQ(Attack::getPlayerType(*hero), 0);
    EXPECT_EQ(Attack::getPhyAttackValue(*monster, *hero), 345);
    // Outside PVE the same monster counts as 0, and its level lead no longer matters: back to 278.
    w.pve = false;
    EXPECT_EQ(Attack::getPlayerType(*monster), 0);
    EXPECT_EQ(Attack::getPhyAttackValue(*monster, *hero), 278);
}

// Unique damage is attack minus defence, at least 1, times a factor of 1 + lead / 500. A lead of
// 200 gives 300 x 1.4 = 420, and a lead of -450 lands exactly on the floor: 300 x 0.1 = 30.
TEST(DamageFormulas, UniqueDamageAndCure) {
    struct Case {
        int attack, define, lead, expected;
    } cases[] = {
        {500, 200, 200, 420},   {500, 200, 2000, 1500},  // factor capped at 5
        {500, 200, 5000, 1500}, {500, 200, -450, 30},    // factor floored at 0.1
        {100, 400, 0, 1},                                // at least 1 before the factor
    };
    for (const Case& c : cases) {
        IntelligentPojo a;
        IntelligentPojo d;
        a.uniqueAttack = c.attack;
        d.uniqueDefine = c.define;
        a.physical = c.lead;
        EXPECT_EQ(Attack::getUniqueAttackValue(a, d), c.expected) << c.lead;
    }
    // The cure has two parts that are added up: magic attack 400 x 1.5 + 40 = 640 times cureRate,
    // and intelligence 300 times cureRate2 = 75.
    IntelligentPojo h;
    h.magicAttack = 400;
    h.magicAttackMu = 0.5;
    h.magicAttackAdd = 40;
    h.cureRate = 0.5;
    h.intelligence = 300;
    h.cureRate2 = 0.25;
    EXPECT_EQ(Attack::getCureValue(h), 395);  // 640 x 0.5 + 75
}

// The two chances work against each other. Dodge is the target's dodge minus the attacker's Crit,
// and critical is the reverse, both per mille. With 300 against 500 the dodge chance is 200, so a
// roll of 199 dodges and 200 does not, while the critical chance is below zero. Equal values leave
// both at 0, where even a roll of 0 fails.
TEST(DamageFormulas, DodgeAndCriticalRolls) {
    struct Case {
        int crit, dodge, roll;
        bool dodged, critical;
    } cases[] = {
        {0, 1200, 899, true, false},  // capped at 900 per mille
        {0, 1200, 900, false, false}, {300, 500, 199, true, false},  {300, 500, 200, false, false},
        {500, 300, 199, false, true}, {500, 300, 200, false, false}, {300, 300, 0, false, false},
        {5000, 0, 999, false, true},  // no cap for criticals
    };
    for (const Case& c : cases) {
        TestWorld w;
        IntelligentPojo a;
        IntelligentPojo d;
        a.Crit = c.crit;
        d.dodge = c.dodge;
        // One roll for each call below, so both see the same number.
        w.rolls = {c.roll, c.roll};
        EXPECT_EQ(Attack::getIsDodge(w, a, d), c.dodged) << c.crit << " " << c.dodge << " " << c.roll;
        EXPECT_EQ(Attack::getIsCrit(w, a, d), c.critical) << c.crit << " " << c.dodge << " " << c.roll;
        // Both functions roll even when their chance is zero or less. Skipping such a roll would
        // shift the later numbers of a scripted or seeded fight.
        EXPECT_EQ(w.rollRanges, (std::vector<double>{1000, 1000}));
    }
}

// A type-10 or type-20 hit: the physical formula gives 100 against these fighters.
struct DamageStep : ::testing::Test {
    // The world has to be declared first: members are initialised in declaration order, and s and
    // t are made by w.
    TestWorld w;
    Ref<FighterState> s = w.fighter(FightConfig::GROUP_OWN, true, 500);
    Ref<FighterState> t = w.fighter(FightConfig::GROUP_OTHER, false, 1000);
    Ref<SkillPojo> general = skill(SkillPojo::SKILL_GENERAL);

    void SetUp() override {
        s->intellPojo->phyAttack = 100;
        s->intellPojo->magicAttack = 100;
        // 999 misses the dodge chance, which is capped at 900, and a critical chance of anything
        // below 1000.
        w.defaultRoll = 999;  // no dodge, no critical
    }
    // Uses a general skill, so the damage is counted in the GeneralSkill records. A non-zero
    // parame0 raises the value that physical hits report, as the next test shows.
    Ref<BuffEffect> hit(int type, double parame0 = 0) { return startBuff(*s, *t, *effect(type, parame0), general); }
};

// The target loses the plain 100, while the bonus of 0.5 raises the value used afterwards to 150.
// Statistics store 150, Physics_R of 20 per cent sends back 30 and PhysicsHP of 10 per cent
// returns 15.
TEST_F(DamageStep, PhysicalHitRaisesWhatStatisticsStealAndReflectSee) {
    // Starts below the maximum of 500, so the steal has room to show in the life total.
    s->intellPojo->setCurLife(300);
    s->intellPojo->PhysicsHP = 10;
    t->intellPojo->Physics_R = 20;
    hit(FightConfig::ATT_PHYSICS_SKILL_A, 0.5);
    EXPECT_EQ(t->intellPojo->curLife(), 900);
    EXPECT_EQ(w.recordOf(*s).GeneralSkillMax, 150);
    EXPECT_EQ(w.recordOf(*s).GeneralSkillSum, 150);
    // Reflection of 30 and lifesteal of 15, both from 150.
    EXPECT_EQ(s->intellPojo->curLife(), 300 - 30 + 15);
    EXPECT_EQ(w.missEffects, (std::vector<std::pair<int, int>>{{-30, 1}}));
    EXPECT_EQ(w.recordOf(*s).RecoveryOutputMax, 15);
    EXPECT_EQ(s->topShowQueue.back(), 15);
    EXPECT_EQ(t->topShowQueue.back(), -100);
}

// The counterpart of the physical case: with the same parame0 of 0.5 the statistics and the steal
// work from 100, not 150.
TEST_F(DamageStep, MagicHitKeepsTheYieldedValue) {
    s->intellPojo->MagicHP = 10;
    hit(FightConfig::ATT_MAGIC_SKILL_A, 0.5);
    EXPECT_EQ(t->intellPojo->curLife(), 900);
    EXPECT_EQ(w.recordOf(*s).GeneralSkillSum, 100);
    EXPECT_EQ(s->intellPojo->curLife(), 500);  // full life: the steal of 10 is held at the maximum
    // The recovery record takes the full steal of 10, although no life was gained.
    EXPECT_EQ(w.recordOf(*s).RecoveryOutputMax, 10);
}

// Before a reflection is taken off, the source's life is raised by the same amount, held at the
// maximum. The source can therefore lose life only as far as the maximum cuts the raise short. The
// hit deals 100, so the rebound percentage equals the reflected amount in these rows.
TEST_F(DamageStep, ReflectionNeverKillsNorHeals) {
    struct Case {
        int life, maxLife, shield, rebound, after;
    } cases[] = {
        {30, 50, 0, 40, 10},     // 30 + 40 held at 50, minus 40
        {30, 100, 0, 40, 30},    // 70 minus 40
        {30, 50, 0, 100, 1},     // a reflection as large as the maximum life leaves 1, not 0
        {30, 100, 100, 40, 30},  // the shield takes it, and the raise does not stay
        {0, 100, 0, 40, 0},
    };
    for (const Case& c : cases) {
        TestWorld world;
        auto src = world.fighter(FightConfig::GROUP_OWN, true, c.maxLife);
        auto aim = world.fighter(FightConfig::GROUP_OTHER, false, 1000);
        src->intellPojo->phyAttack = 100;
        src->intellPojo->setCurLife(c.life);
        // The shield is set after the life, and it absorbs the reflected 40 in the fourth row.
        src->intellPojo->setExtraLife(c.shield);
        aim->intellPojo->Physics_R = c.rebound;
        world.defaultRoll = 999;
        startBuff(*src, *aim, *effect(FightConfig::ATT_PHYSICS_SKILL_A), skill(SkillPojo::SKILL_GENERAL));
        EXPECT_EQ(src->intellPojo->curLife(), c.after) << c.life << "/" << c.maxLife << " shield " << c.shield;
        EXPECT_EQ(world.dieCalls, 0);
    }
}

// A dodge takes no life and gives no steal, yet the rest of the hit still happens: the effect
// clip, the colour flash and the monster's change of target.
TEST_F(DamageStep, ADodgedHitStillCountsAndFlashes) {
    t->intellPojo->dodge = 500;
    s->intellPojo->PhysicsHP = 50;
    t->intellPojo->isBoss = 0;
    // Cleared first, so that the check further down can only pass if the hit itself sets the
    // target.
    t->targetRole.reset();
    w.rolls = {0};  // dodged
    auto e = effect(FightConfig::ATT_PHYSICS_SKILL_A);
    // This id is what the queued clip carries in its isEffInQueue field; the 1 set on the effect
    // is replaced by 12.
    e->isAttackEffID = 12;
    e->isEffInQueue = 1;
    startBuff(*s, *t, *e, general);
    EXPECT_EQ(t->intellPojo->curLife(), 1000);
    EXPECT_EQ(w.missEffects, (std::vector<std::pair<int, int>>{{0, 2}}));
    ASSERT_EQ(t->inEffectQueue.size(), 1u);
    EXPECT_EQ(t->inEffectQueue[0]->isEffInQueue, 12);
    EXPECT_EQ(t->inEffectQueue[0]->effDir, -1);  // both stand at x -1
    EXPECT_EQ(t->colorController, FighterState::BURN_EFFECT);
    EXPECT_EQ(t->targetRole.get(), s.get());  // a monster turns on its attacker
    EXPECT_EQ(w.recordOf(*t).GetHurtNum, 0);  // monsters have no records in PVE
    EXPECT_EQ(s->intellPojo->curLife(), 500);
    // Life at its maximum would hide a steal, since a steal at full life is still recorded. The
    // empty record is the real proof that none took place.
    EXPECT_EQ(w.recordOf(*s).RecoveryOutputMax, 0);
    // The flash ends by time; after 300 the colour is back to none.
    w.advance(300);
    EXPECT_EQ(t->colorController, FighterState::NO_EFFECT);
}

// A critical turns 100 into 150 and shows it through the critical effect, so the ordinary number
// queue stays empty. The screen shakes when the own side lands the critical.
TEST_F(DamageStep, CriticalHitsShakeForTheOtherSideOnly) {
    s->intellPojo->Crit = 1000;
    // The order matters: the first roll decides the dodge, the second the critical.
    w.rolls = {999, 0};  // no dodge, critical
    hit(FightConfig::ATT_PHYSICS_SKILL_A);
    EXPECT_EQ(t->intellPojo->curLife(), 850);
    EXPECT_EQ(w.critEffects, (std::vector<std::pair<int, int>>{{-150, 0}}));
    EXPECT_EQ(w.shocks, 1);
    EXPECT_TRUE(t->topShowQueue.empty());

    t->intellPojo->Crit = 1000;
    w.rolls = {999, 0};
    startBuff(*t, *s, *effect(FightConfig::ATT_PHYSICS_SKILL_A), general);
    // Still the one shake from the first hit, although this hit is critical too.
    EXPECT_EQ(w.shocks, 1);
    EXPECT_EQ(w.recordOf(*s).GetHurtNum, 1);
    // The monster has no attack set, so it enters the formula as 1. Critical makes that 1.5, which
    // is rounded up to 2.
    EXPECT_EQ(w.recordOf(*s).GetHurtMax, 2);  // a hit of 1 made critical
}

// Two protections that work at different points. Immunity stops the hit before the dice; the
// no-lost-life status lets the whole calculation run and holds back just the loss of life.
TEST_F(DamageStep, ImmunityAndNoLostLife) {
    t->setIsImmune(1);
    auto buff = hit(FightConfig::ATT_PHYSICS_SKILL_A);
    EXPECT_EQ(t->intellPojo->curLife(), 1000);
    EXPECT_TRUE(w.rollRanges.empty());  // nothing rolled

    // -1 stands for no immunity. It has to be lifted here, or the second hit would stop before it
    // reaches the status under test.
    t->setIsImmune(-1);
    t->setIsNoLostLife(true);
    s->intellPojo->PhysicsHP = 10;
    s->intellPojo->setCurLife(100);
    hit(FightConfig::ATT_PHYSICS_SKILL_A);
    EXPECT_EQ(t->intellPojo->curLife(), 1000);
    ASSERT_FALSE(t->topEffectShowQueue.empty());
    EXPECT_EQ(t->topEffectShowQueue.back()->tip, "伤害免疫");
    EXPECT_EQ(t->topEffectShowQueue.back()->effectType, 0);
    EXPECT_EQ(s->intellPojo->curLife(), 110);  // the steal is worked out from the computed damage
    // One hit of 100: the immune hit before it added nothing.
    EXPECT_EQ(w.recordOf(*s).GeneralSkillSum, 100);
}

// The same overwhelming hit is sent twice. With the status on, life stops at 1 and no death is
// reported; with it off, life reaches 0 and the death is reported once.
TEST_F(DamageStep, DeathAndTheNoDieStatus) {
    s->intellPojo->phyAttack = 100000;
    t->setIsNoDie(true);
    hit(FightConfig::ATT_PHYSICS_SKILL_A);
    EXPECT_EQ(t->intellPojo->curLife(), 1);
    EXPECT_EQ(w.dieCalls, 0);
    t->setIsNoDie(false);
    w.pve = false;
    // Gives the victim a target, so that the last check can see death clear it.
    t->targetRole = handleOf(s.get());
    hit(FightConfig::ATT_PHYSICS_SKILL_A);
    EXPECT_EQ(t->intellPojo->curLife(), 0);
    EXPECT_EQ(w.dieCalls, 1);
    EXPECT_FALSE(t->targetRole);
}

// The base is 500 - 200 = 300, and parame0 is added as a flat amount: 320. Steal and reflection
// are both set to 50 to show that this type ignores them.
TEST_F(DamageStep, UniqueDamageAddsItsValueAfterTheCritical) {
    s->intellPojo->uniqueAttack = 500;
    t->intellPojo->uniqueDefine = 200;
    s->intellPojo->PhysicsHP = 50;
    t->intellPojo->Physics_R = 50;
    hit(FightConfig::ATT_SKILL_HURT, 20);
    EXPECT_EQ(t->intellPojo->curLife(), 1000 - 320);
    EXPECT_EQ(s->intellPojo->curLife(), 500);  // no steal, no reflection
    EXPECT_EQ(w.recordOf(*s).GeneralSkillSum, 320);

    // 300 - 400 = -100, and a negative total is given back as life instead of being held at 1.
    hit(FightConfig::ATT_SKILL_HURT, -400);  // a negative value larger than the damage heals
    EXPECT_EQ(t->intellPojo->curLife(), 680 + 100);
}

// The effect's own 300 takes the place of the source's uniqueAttack, so each tick costs 300 - 100
// = 200. The amount is worked out once and kept for the ticks after it.
TEST_F(DamageStep, PoisonFixesItsTickOnTheFirstStep) {
    s->intellPojo->uniqueAttack = 999;
    t->intellPojo->uniqueDefine = 100;
    auto e = effect(FightConfig::ATT_POSION_PARAM, 300, 3000);
    e->intelvalTrigger = 1000;
    auto poison = startBuff(*s, *t, *e, skill(SkillPojo::SKILL_ISKILL));
    EXPECT_EQ(t->intellPojo->curLife(), 800);
    // The source's own value must be unchanged after the calculation.
    EXPECT_EQ(s->intellPojo->uniqueAttack, 999);
    EXPECT_EQ(w.recordOf(*s).IsKillSkillSum, 200);
    EXPECT_EQ(w.hitReactions, 0);
    s->intellPojo->uniqueAttack = 5000;  // later ticks keep the first amount
    // A step lasts 25 ms, so 40 steps reach the tick at 1000.
    w.steps(40);
    EXPECT_EQ(t->intellPojo->curLife(), 600);
    s->isDied = FighterState::IS_DIEING;  // a poison whose source is gone does nothing
    w.steps(40);
    EXPECT_EQ(t->intellPojo->curLife(), 600);
}

// Passive skills share a budget of 100. The first rolls below 100, and each miss takes its rate
// off the range for the next: after a miss at 30 the second rolls below 70. With 80 and 50 the
// second range is 20, and any roll below 20 is also below 50.
TEST(HitIntake, PassiveTriggerRollSpendsABudget) {
    struct Case {
        int rateA, rateB;
        int roll1, roll2;
        int picked;  // 0 none, 1 first, 2 second
        double secondRange;
    } cases[] = {
        {30, 20, 29, 0, 1, 0},   {30, 20, 30, 19, 2, 70},
        {30, 20, 30, 20, 0, 70}, {80, 50, 80, 19, 2, 20},  // the second fires in every roll the first misses
        {80, 50, 80, 0, 2, 20},
    };
    for (const Case& c : cases) {
        TestWorld w;
        auto f = w.fighter(FightConfig::GROUP_OWN, true);
        auto passive = [&](int rate) {
            Ref<SkillPojo> s = skill(SkillPojo::SKILL_DEACTIVE);
            s->triggerType = SkillPojo::TRIGGER2;
            s->skillRate = rate;
            // Without a use left the skill would not be eligible and no dice would be rolled.
            s->releaseCountsMax = 1;
            s->setReleaseCounts(1);
            f->intellPojo->curDeactiveSkill.push_back(s);
            return s;
        };
        auto a = passive(c.rateA);
        auto b = passive(c.rateB);
        w.rolls = {c.roll1, c.roll2};
        Ref<SkillPojo> picked = f->getRateDeActiveSkill(false);
        EXPECT_EQ(picked, c.picked == 1 ? a : c.picked == 2 ? b : nullptr) << c.rateA << "/" << c.rateB;
        // A secondRange of 0 marks the row where the first skill fires, so there is no second
        // range to compare.
        if (c.secondRange > 0) {
            EXPECT_EQ(w.rollRanges.at(1), c.secondRange);
        }
        // Wrong trigger, cool-down or no uses left: not eligible, no roll.
        TestWorld w2;
        auto g = w2.fighter(FightConfig::GROUP_OWN, true);
        Ref<SkillPojo> cooling = skill(SkillPojo::SKILL_DEACTIVE);
        cooling->triggerType = SkillPojo::TRIGGER2;
        // A rate of 100 would fire on any roll, so a null result must come from the eligibility
        // checks.
        cooling->skillRate = 100;
        cooling->setReleaseCounts(1);
        cooling->maxSkillCD = 100;
        cooling->curSkillCD = 25;
        g->intellPojo->curDeactiveSkill.push_back(cooling);
        EXPECT_FALSE(g->getRateDeActiveSkill(false));
        EXPECT_FALSE(g->getRateDeActiveSkill(true));
        EXPECT_TRUE(w2.rollRanges.empty());
    }
}

// Dice from a seeded source: the same seed gives the same fight.
struct SeededWorld : TestWorld {
    // Seeds the source that the override below draws from. Two worlds with the same seed return
    // the same numbers as long as the engine asks for the same ranges in the same order.
    explicit SeededWorld(uint64_t seed) : dice(seed) {}
    platform::Random dice;
    int getRandomValue(double n) override { return rollBelow(dice, n); }
};

// Records the target's life after each of 60 hits. Crit 300 against dodge 200 leaves no dodge
// chance and a critical chance of 100 per mille, so two runs differ in which hits cost 150 instead
// of 100.
std::vector<int> lifeAfterHits(uint64_t seed) {
    SeededWorld w(seed);
    auto s = w.fighter(FightConfig::GROUP_OWN, true, 1000);
    // 60 hits cost at most 9000, so the target outlives the loop.
    auto t = w.fighter(FightConfig::GROUP_OTHER, false, 100000);
    s->intellPojo->phyAttack = 100;
    s->intellPojo->Crit = 300;
    t->intellPojo->dodge = 200;
    std::vector<int> lives;
    for (int i = 0; i < 60; ++i) {
        startBuff(*s, *t, *effect(FightConfig::ATT_PHYSICS_SKILL_A), skill(SkillPojo::SKILL_GENERAL));
        lives.push_back(t->intellPojo->curLife());
    }
    return lives;
}

TEST(HitIntake, SeededDiceRepeatAFight) {
    EXPECT_EQ(lifeAfterHits(7), lifeAfterHits(7));
    // Compares the whole course of life, not just the final value, which two seeds could share by
    // having equally many criticals.
    EXPECT_NE(lifeAfterHits(7), lifeAfterHits(8));
    platform::Random dice(3);
    for (int i = 0; i < 1000; ++i) {
        int r = rollBelow(dice, 7);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 7);
    }
    // An empty range must still give an answer: 0 for 0, and nothing above 0 for a negative range.
    EXPECT_EQ(rollBelow(dice, 0), 0);
    EXPECT_LE(rollBelow(dice, -20), 0);
}

// Three calls in one fighter's life: from standing it reacts, in the middle of a reaction it does
// not, and while running with guding set it does not either.
TEST(HitIntake, HitReactionOnlyFromStandOrRun) {
    TestWorld w;
    auto f = w.fighter(FightConfig::GROUP_OWN, true);
    f->playIsAttackAction();
    EXPECT_EQ(w.hitReactions, 1);
    f->playIsAttackAction();  // already in its hit reaction
    EXPECT_EQ(w.hitReactions, 1);
    w.actions[f.get()] = FighterState::RUN;
    w.guding = true;
    f->playIsAttackAction();
    EXPECT_EQ(w.hitReactions, 1);
    // Stopping the walk is counted apart from the reaction: one reaction, but two stops over the
    // three calls.
    EXPECT_EQ(w.moveStops, 2);
}

}  // namespace
