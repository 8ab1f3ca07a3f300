/*
 * Pins down the arithmetic and bookkeeping of the fight's plain records, without a world or a
 * running fight. The earlier tests set a few fields, call a method and check numbers chosen to
 * show how it rounds, clamps or falls back. The last ones follow a record through its life: copied
 * for a summon, disposed together with its skills and effects, then taken from the pool again.
 * Each test builds its own records, but takeRecord draws on a pool that keeps objects after the
 * test's references are gone.
 */
#include "game/fight/engine/fight_records.h"
#include "game/fight/engine/attack_record.h"
#include "game/fight/engine/buff_records.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/skill_pojo.h"

#include <gtest/gtest.h>

namespace {

TEST(FightRecords, LifeAccessorsKeepTheirClamps) {
    IntelligentPojo p;
    p.setMaxLife(500);
    p.setCurLife(900);
    EXPECT_EQ(p.curLife(), 500);
    p.setCurLife(-5);
    EXPECT_EQ(p.curLife(), 0);
    // Life is raised to 300 first, so the next call shows two things: a maximum below 1 becomes 1,
    // and current life is pulled down with it.
    p.setCurLife(300);
    p.setMaxLife(0);
    EXPECT_EQ(p.maxLife(), 1);
    EXPECT_EQ(p.curLife(), 1);
    p.setExtraLife(-3);
    EXPECT_EQ(p.extraLife(), 0);
}

TEST(FightRecords, LifeChangesTakeTheShieldFirst) {
    // Damage eats the shield and only the rest reaches life: 100 shield against -150 leaves 50, so
    // 500 becomes 450. Healing does not refill the shield, hence 100 stays 100 while 400 becomes
    // 430. Life stops at 0 and at the maximum of 1000.
    struct Case {
        int shield, life, delta, shieldAfter, lifeAfter;
    } cases[] = {
        {100, 500, -150, 0, 450}, {100, 500, -50, 50, 500}, {100, 400, 30, 100, 430},
        {0, 500, -600, 0, 0},     {0, 990, 30, 0, 1000},
    };
    for (const Case& c : cases) {
        IntelligentPojo p;
        p.setMaxLife(1000);
        p.setCurLife(c.life);
        p.setExtraLife(c.shield);
        p.addCurLife(c.delta);
        EXPECT_EQ(p.extraLife(), c.shieldAfter) << c.delta;
        EXPECT_EQ(p.curLife(), c.lifeAfter) << c.delta;
    }
    IntelligentPojo p;
    // The odd maximum makes a tenth of it a fraction, so the result reveals the rounding.
    p.setMaxLife(999);
    p.setCurLife(999);
    p.addPerMaxLife(-0.1);
    EXPECT_EQ(p.curLife(), 900);  // -99.9 truncates to -99
}

TEST(FightRecords, AttackSpeedAndCoolDown) {
    // The expected values fit 400000 / speed - 400: 200 gives 2000 - 400 = 1600, and 2000 gives
    // 200 - 400 = -200. The static function returns the negative value unclamped; clamping is left
    // to setCDTime. Speed 0 has no quotient and must give 0.
    EXPECT_EQ(SkillPojo::setMSpeed(200, 0), 1600);
    EXPECT_EQ(SkillPojo::setMSpeed(400, 0), 600);
    EXPECT_EQ(SkillPojo::setMSpeed(800, 0), 100);
    EXPECT_EQ(SkillPojo::setMSpeed(1000, 0), 0);
    EXPECT_EQ(SkillPojo::setMSpeed(0, 0), 0);
    EXPECT_EQ(SkillPojo::setMSpeed(2000, 0), -200);

    SkillPojo s;
    s.maxSkillCD = 3000;
    // A request above the maximum is cut to it, 4000 to 3000. The second call replaces the running
    // value with 10, and one update brings it to exactly 0, not below.
    s.backCD(4000);
    EXPECT_EQ(s.curSkillCD, 3000);
    s.backCD(10);
    s.update();
    EXPECT_EQ(s.curSkillCD, 0);
    s.setCurCD(-50);
    EXPECT_EQ(s.curSkillCD, 0);

    // A start delay longer than the cool-down shrinks to it at the first step.
    SkillPojo active;
    active.maxSkillCD = 2000;
    active.curSkillCD = 5000;
    active.update();
    EXPECT_EQ(active.curSkillCD, 2000);

    SkillPojo general;
    // The last argument chooses the source. With true the cool-down comes from the speed; with
    // false the fixed 1200 is used, where speed 400 would have given 600.
    general.fixedSkillCD = 1200;
    general.setCDTime(2000, 0, true);  // -200 clamps to 0
    EXPECT_EQ(general.maxSkillCD, 0);
    general.setCDTime(400, 0, false);
    EXPECT_EQ(general.maxSkillCD, 1200);
    EXPECT_EQ(general.curSkillCD, 1200);

    IntelligentPojo p;
    // Speed 0 leads to a cool-down of 0. A new skill starts at -1, so the 0 checked below proves
    // that setCurSkill wrote it.
    p.MSpeed = 0;
    Ref<SkillPojo> g = makeRef<SkillPojo>();
    g->type = SkillPojo::SKILL_GENERAL;
    p.skillList.push_back(g);
    p.setCurSkill();
    EXPECT_EQ(p.curGeneralSkill, g);
    EXPECT_EQ(g->maxSkillCD, 0);
}

TEST(FightRecords, MoveSpeedFallsBackBelowOne) {
    BehaviorPojo b;
    // Values below 1 are replaced by copyMoveSpeed, which starts at 50. Changing it to 80 shows
    // that the fallback is read from the field and is not a constant.
    b.setMoveSpeed(0);
    EXPECT_EQ(b.moveSpeed(), 50);
    b.copyMoveSpeed = 80;
    b.setMoveSpeed(-4);
    EXPECT_EQ(b.moveSpeed(), 80);
    b.setMoveSpeed(7);
    EXPECT_EQ(b.moveSpeed(), 7);
}

TEST(FightRecords, EffectsGrowToTheSkillLevel) {
    EffectPojo e;
    e.parame0 = 15000;
    e.grow0 = 500;
    // Level 1 adds no growth, so level 3 adds two steps: 15000 + 2 * 500 = 16000. The sum is then
    // divided by 10000, giving 1.6.
    e.growToLevel(3);
    EXPECT_DOUBLE_EQ(e.parame0, 1.6);
}

TEST(FightRecords, ChangingASkillsEffects) {
    SkillPojo s;
    auto add = [&](int type, double p0, int rate) {
        Ref<EffectPojo> e = makeRef<EffectPojo>();
        e->type = type;
        e->parame0 = p0;
        e->attackRate = rate;
        s.effects.push_back(e);
        return e;
    };
    auto damage = add(10, 0.3, 333);
    auto attack = add(1, 10, 100);
    // For type 10 the first value replaces parame0, 0.3 becoming 1.5, while the rate is scaled:
    // 333 * 1.5 = 499.5, cut to 499.
    s.find_ID_Parame(10, 1.5, 0.5);
    EXPECT_DOUBLE_EQ(damage->parame0, 1.5);
    EXPECT_EQ(damage->attackRate, 499);
    // For type 1 the value is a share to add: 10 * 1.2 = 12. A rate of -1 means leave it alone, so
    // 100 stays; it also shows that the earlier call for type 10 did not touch this effect.
    s.find_ID_Parame(1, 0.2, -1);
    EXPECT_DOUBLE_EQ(attack->parame0, 12);
    EXPECT_EQ(attack->attackRate, 100);
}

TEST(FightRecords, ConditionalTargetsDecode) {
    // 20005 splits into 2 and 5: the group is one less than the multiplier and the remainder is
    // the id. In 123 the last digit is the id. The three values ending in 0 name no id and come
    // back as an object with -1 in each field, not as null.
    struct Case {
        int value, group, id, kind;
    } cases[] = {
        {2 * 10000 + 5, 1, 5, 10000}, {123, 2, 3, 110}, {150, -1, -1, -1}, {10000, -1, -1, -1}, {110, -1, -1, -1},
    };
    for (const Case& c : cases) {
        Ref<BuffConditionPojo> d = FighterState::getConditionTarData(c.value);
        EXPECT_EQ(d->attackTargetType, c.group) << c.value;
        EXPECT_EQ(d->buffID, c.id) << c.value;
        EXPECT_EQ(d->pType, c.kind) << c.value;
    }
}

TEST(FightRecords, SummonModifiers) {
    IntelligentPojo summoner;
    // An odd attack value makes the half-share a fraction, so the first case can show truncation.
    summoner.phyAttack = 301;
    summoner.phyAttackMu = 0.4;
    summoner.setMaxLife(2000);
    summoner.setCurLife(2000);
    // A share is taken from the summoner and added to the summon's own value: 0.4 * 0.5 = 0.2 for
    // code 2, and 500 + 2000 * 0.1 = 700 for code 26. A flat value ignores the summoner: 100 + 7.9
    // is cut to 107. Codes 0 and 35 change none of the checked fields.
    struct Case {
        bool flat;
        int code;
        double value;
        int phyAttack;
        double phyAttackMu;
        int maxLife, curLife;
    } cases[] = {
        {false, 1, 0.5, 250, 0, 500, 500},  // 100 + 150.5 truncated
        {true, 1, 7.9, 107, 0, 500, 500},   {false, 2, 0.5, 100, 0.2, 500, 500},
        {false, 26, 0.1, 100, 0, 700, 700},  // life follows the new maximum
        {true, 27, 100, 100, 0, 500, 600},   // past the maximum until the next change
        {true, 0, 100, 100, 0, 500, 500},   {true, 35, 100, 100, 0, 500, 500},
    };
    for (const Case& c : cases) {
        IntelligentPojo summon;
        summon.phyAttack = 100;
        summon.setMaxLife(500);
        summon.setCurLife(500);
        // The field names mislead here: type says whether the value is flat, skillType carries the
        // code of the property and buffType the amount.
        SummonVul v{.type = c.flat, .id = 1, .skillType = c.code, .buffType = c.value};
        summon.makeProperty(summoner, v);
        EXPECT_EQ(summon.phyAttack, c.phyAttack) << c.code;
        EXPECT_DOUBLE_EQ(summon.phyAttackMu, c.phyAttackMu) << c.code;
        EXPECT_EQ(summon.maxLife(), c.maxLife) << c.code;
        EXPECT_EQ(summon.curLife(), c.curLife) << c.code;
    }
}

TEST(FightRecords, StatisticsBlockIsFortyFourBigEndianBytes) {
    AttackRecord r{.code = 1001};
    std::vector<uint8_t> out;
    r.sendRecordBytes(out);
    // Eleven fields of four bytes each. The code comes first with the high byte leading: 1001 is
    // 0x03E9. This check must stop the test on failure, since the lines below index up to byte 43.
    ASSERT_EQ(out.size(), 44u);
    EXPECT_EQ(out[0], 0x00);
    EXPECT_EQ(out[1], 0x00);
    EXPECT_EQ(out[2], 0x03);
    EXPECT_EQ(out[3], 0xE9);
    for (size_t i = 4; i < out.size(); ++i) EXPECT_EQ(out[i], 0) << i;

    r.SurplusOutput = -2;
    // Emptied so that offset 40 counts from the start of the new block. SurplusOutput is the last
    // field, and -2 is written in two's complement as FF FF FF FE.
    out.clear();
    r.sendRecordBytes(out);
    EXPECT_EQ(out[40], 0xFF);
    EXPECT_EQ(out[43], 0xFE);
}

TEST(FightRecords, StatisticsSumsByCodeAndSkillKind) {
    std::vector<AttackRecord> list{{.code = 7}, {.code = 8}};
    // Amounts are stored without their sign, and RecordMax feeds the sum as well as the maximum:
    // 300 here plus 40 from RecordSum makes 340. The 900 of the third kind lands in neither pair.
    RecordMax(list, -500, 7, SkillPojo::SKILL_GENERAL);
    RecordMax(list, 300, 7, SkillPojo::SKILL_ISKILL);
    RecordMax(list, 900, 7, SkillPojo::SKILL_DEACTIVE);
    RecordSum(list, -40, 7, SkillPojo::SKILL_ISKILL);
    RecordGetHurtNum(list, -60, 7);
    // A hit of 0 still counts as a hit, so the number reaches 2. GetHurtMax is a running total in
    // spite of its name: 60 + 0 + 15 = 75, and RecordGetHurtMax adds to it without counting a hit.
    RecordGetHurtNum(list, 0, 7);
    RecordGetHurtMax(list, -15, 7);
    RecordRecoveryOutput(list, 25, 7);
    const AttackRecord& r = list[0];
    EXPECT_EQ(r.GeneralSkillMax, 500);
    EXPECT_EQ(r.GeneralSkillSum, 500);
    EXPECT_EQ(r.IsKillSkillMax, 300);
    EXPECT_EQ(r.IsKillSkillSum, 340);
    EXPECT_EQ(r.GetHurtNum, 2);
    EXPECT_EQ(r.GetHurtMax, 75);
    EXPECT_EQ(r.RecoveryOutputMax, 25);
    EXPECT_EQ(list[1].GetHurtNum, 0);
}

TEST(FightRecords, ASummonCopyCarriesOnlyItsListedFields) {
    IntelligentPojo t;
    t.code = 5001;
    // The copy leaves out this field and the next two, which fall back to 0. A field that summons
    // need has to be added to the copy explicitly, or it is lost without any error.
    t.MSpeed = 300;
    t.hateDis = 95;
    t.PhysicsHP = 10;
    t.phyAttack = 70;
    t.cureRate2 = 0.3;
    t.setMaxLife(800);
    t.setCurLife(600);
    Ref<SkillPojo> s = makeRef<SkillPojo>();
    s->type = SkillPojo::SKILL_GENERAL;
    s->skillAttackDis = 140;
    s->releaseCountsMax = 3;
    // The copied skill starts with its uses refilled from the maximum, so a template whose uses
    // are spent still yields 3.
    s->setReleaseCounts(0);
    s->skillShock = 1;
    s->effects.push_back(makeRef<EffectPojo>());
    t.skillList.push_back(s);

    Ref<IntelligentPojo> copy = t.getDuplicate();
    copy->resetCurSkill();
    EXPECT_FALSE(copy->active);
    EXPECT_EQ(copy->code, 5001);
    EXPECT_EQ(copy->MSpeed, 0);
    EXPECT_EQ(copy->hateDis, 0);
    EXPECT_EQ(copy->PhysicsHP, 0);
    EXPECT_EQ(copy->phyAttack, 70);
    EXPECT_DOUBLE_EQ(copy->cureRate2, 0.3);
    EXPECT_EQ(copy->maxLife(), 800);
    EXPECT_EQ(copy->curLife(), 600);
    ASSERT_EQ(copy->skillList.size(), 1u);
    // The skill is a new object, so the cool-down and uses of a summon do not run on the
    // template's skill.
    EXPECT_NE(copy->skillList[0], s);
    EXPECT_EQ(copy->skillList[0]->releaseCounts(), 3);
    EXPECT_EQ(copy->skillList[0]->skillShock, 0);
    EXPECT_EQ(copy->skillList[0]->effects.size(), 1u);
    EXPECT_EQ(copy->attackDis, 140);
}

// A record that comes back from the pool must not carry a former fighter's values.
TEST(FightRecords, DisposeRestoresEveryInitialValue) {
    IntelligentPojo fresh;
    IntelligentPojo used;
    // Each value differs from the initial one, otherwise the comparison with fresh would prove
    // nothing. A field added to the record needs a line here and a check below.
    used.active = false;
    used.code = 9;
    used.cureRate2 = 0.7;
    used.summonID = 2;
    used.relHP = 5;
    used.addHP = 6;
    used.critMul = 7;
    used.isBoss = 1;
    used.CharacteristicMarkS = {"5"};
    used.copyMoveSpeed = 90;
    used.setMoveSpeed(120);
    used.setMaxLife(700);
    used.setCurLife(700);
    used.setExtraLife(30);
    used.posx = 40;
    Ref<SkillPojo> s = makeRef<SkillPojo>();
    s->skillShock = 1;
    s->maxSkillCD = 900;
    Ref<EffectPojo> e = makeRef<EffectPojo>();
    e->resID = 33;
    s->effects.push_back(e);
    used.skillList.push_back(s);
    used.curGeneralSkill = s;
    // Disposing reaches down through the skills to their effects. The test's own s and e keep
    // those objects reachable once the lists are emptied.
    used.dispose();

    EXPECT_TRUE(used.active);
    EXPECT_EQ(used.code, fresh.code);
    EXPECT_EQ(used.cureRate2, fresh.cureRate2);
    EXPECT_EQ(used.summonID, fresh.summonID);
    EXPECT_EQ(used.relHP, fresh.relHP);
    EXPECT_EQ(used.addHP, fresh.addHP);
    EXPECT_EQ(used.critMul, fresh.critMul);
    EXPECT_EQ(used.isBoss, fresh.isBoss);
    EXPECT_TRUE(used.CharacteristicMarkS.empty());
    EXPECT_EQ(used.copyMoveSpeed, 50);
    EXPECT_EQ(used.moveSpeed(), fresh.moveSpeed());
    EXPECT_EQ(used.maxLife(), 1);
    // Initial life is 0 although the maximum is 1, so a record taken from the pool is not alive
    // until its life is set.
    EXPECT_EQ(used.curLife(), 0);
    EXPECT_EQ(used.extraLife(), 0);
    EXPECT_EQ(used.posx, -1);
    EXPECT_TRUE(used.skillList.empty());
    EXPECT_FALSE(used.curGeneralSkill);
    // The skill and its effects went back too, every field initial.
    EXPECT_TRUE(s->active);
    EXPECT_EQ(s->skillShock, 0);
    EXPECT_EQ(s->maxSkillCD, -1);
    EXPECT_TRUE(s->effects.empty());
    EXPECT_EQ(e->resID, -1);
    EXPECT_TRUE(e->active);
}

TEST(FightRecords, ARecordTakenAgainFromThePoolStartsFresh) {
    Ref<IntelligentPojo> first = takeRecord<IntelligentPojo>();
    EXPECT_FALSE(first->active);
    first->cureRate2 = 0.5;
    first->isBoss = 1;
    first->summonID = 3;
    first->CharacteristicMarkS = {"2"};
    // Kept only to compare addresses. Without proof that the same object came back, the checks
    // below would also pass on a newly made one.
    IntelligentPojo* raw = first.get();
    first->dispose();
    // The test gives up its own reference before asking again, so that nobody else holds the
    // record when it is handed out.
    first.reset();
    Ref<IntelligentPojo> again = takeRecord<IntelligentPojo>();
    ASSERT_EQ(again.get(), raw);
    EXPECT_EQ(again->cureRate2, 0);
    EXPECT_EQ(again->isBoss, 0);
    EXPECT_EQ(again->summonID, 0);
    EXPECT_TRUE(again->CharacteristicMarkS.empty());

    Ref<SkillPojo> skill = takeRecord<SkillPojo>();
    skill->skillShock = 1;
    SkillPojo* rawSkill = skill.get();
    skill->dispose();
    skill.reset();
    Ref<SkillPojo> skillAgain = takeRecord<SkillPojo>();
    ASSERT_EQ(skillAgain.get(), rawSkill);
    EXPECT_EQ(skillAgain->skillShock, 0);
}

}  // namespace
