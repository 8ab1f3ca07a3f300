/*
 * Starts buffs on a hero and a monster in a simulated world, then checks the flags on the fighters
 * and what the world recorded of the calls made to it. Time moves when a test calls steps or
 * advance, and 40 steps are enough to end a buff of 1000 ms. Records such as tints, breaks and
 * heroBar keep their entries in call order, so one more or one fewer call early in a test changes
 * what is expected later. The last tests cover the ways a fighter goes: its clean-up, the death of
 * a summon and the release of the whole state.
 */
#include "fight_fixture.h"

#include <gtest/gtest.h>

namespace {
using C = FightConfig;

// The world is declared first because members are initialised in order and both fighters are made
// by it. GoogleTest builds a new fixture for each test, so no buff or record carries over.
struct Statuses : ::testing::Test {
    TestWorld w;
    Ref<FighterState> hero = w.fighter(C::GROUP_OWN, true);
    Ref<FighterState> monster = w.fighter(C::GROUP_OTHER, false);
    Ref<SkillPojo> from = skill(SkillPojo::SKILL_ISKILL);

    // Starts a buff of value 0 with the monster as caster, whoever the aim is. Tests that need two
    // buffs of one type side by side give them different groups, which become the addID.
    Ref<BuffEffect> on(FighterState& aim, int type, int lastTime, int group = 0) {
        auto e = effect(type, 0, lastTime);
        e->addID = group;
        return startBuff(*monster, aim, *e, from);
    }
};

// The charms last 2000 and 1000 ms, so the shorter one, started second, ends after 40 steps while
// the first still runs. That end already restores the side, and the later end of the first must
// not flip it again.
TEST_F(Statuses, CharmFlipsTheSideOnlyWhenItChanges) {
    auto first = on(*monster, C::ATT_HAVE, 2000, 1);
    auto second = on(*monster, C::ATT_HAVE, 1000, 2);
    EXPECT_EQ(monster->groupType(), C::GROUP_OWN);  // a second charm leaves it charmed on the other side
    EXPECT_TRUE(monster->intellPojo->isBetray);
    EXPECT_EQ(w.betrays, std::vector<FighterState*>{monster.get()});
    EXPECT_FALSE(monster->isOnlyFront);
    w.steps(40);  // the second ends: the charm is over, and the side comes back once
    EXPECT_EQ(monster->groupType(), C::GROUP_OTHER);
    EXPECT_FALSE(monster->intellPojo->isBetray);
    // The list of charmed fighters has to follow the side: an entry left here would still mark the
    // monster as charmed.
    EXPECT_TRUE(w.betrays.empty());
    EXPECT_TRUE(monster->isOnlyFront);
    w.steps(40);
    EXPECT_EQ(monster->groupType(), C::GROUP_OTHER);
    EXPECT_EQ(w.breaks, (std::vector<bool>{false, false, false, false}));  // no penalty
    EXPECT_EQ(w.orderClears, 4);
}

// The charm triggers each 1000 ms during its 3000 ms. If a trigger toggled the side, the monster
// would be back on its own side after 40 steps; it returns after 120, when the buff ends.
TEST_F(Statuses, CharmTicksDoNotFlipTheSideBack) {
    auto e = effect(C::ATT_HAVE, 0, 3000);
    e->intelvalTrigger = 1000;
    startBuff(*hero, *monster, *e, from);
    w.steps(40);
    EXPECT_EQ(monster->groupType(), C::GROUP_OWN);
    w.steps(80);
    EXPECT_EQ(monster->groupType(), C::GROUP_OTHER);
}

TEST_F(Statuses, VertigoIsAPlainFlagAndMarksOnlyTheHerosSkill) {
    on(*hero, C::ATT_VERTIGO, 1000, 1);
    on(*hero, C::ATT_VERTIGO, 2000, 2);
    EXPECT_TRUE(hero->isVertigo);
    EXPECT_TRUE(hero->getIsFobiddenSkillState());
    EXPECT_EQ(w.breaks, (std::vector<bool>{true, true}));  // the penalty break
    // The ban outlasts both stuns, so it alone can keep the skill state forbidden once the flag is
    // cleared at 1000 ms.
    on(*hero, C::ATT_BAN_SKILL, 3000, 3);
    w.steps(40);
    EXPECT_FALSE(hero->isVertigo);  // the first to end frees it, though the second runs
    EXPECT_TRUE(hero->getIsFobiddenSkillState());
    EXPECT_EQ(w.heroBar, (std::vector<bool>{true, true, true, false}));  // usable again despite the ban

    // The bar already holds four entries from the hero, so the monster's stun is checked against a
    // copy instead of an empty list.
    std::vector<bool> before = w.heroBar;
    on(*monster, C::ATT_VERTIGO, 1000);
    EXPECT_TRUE(monster->isVertigo);
    EXPECT_EQ(w.heroBar, before);  // a monster leaves the hero bar alone
}

// The flash shares BURN_EFFECT with the burn tint, so colorController alone does not tell them
// apart. A tint is taken off only by its own setter, which is why ending a burn leaves the poison.
TEST_F(Statuses, TintsAndTheRedFlash) {
    hero->setIsAttackEffect();
    EXPECT_EQ(hero->colorController, FighterState::BURN_EFFECT);
    hero->setPoisonEffect(true);  // poison replaces a running flash
    EXPECT_EQ(hero->colorController, FighterState::POISON_EFFECT);
    // Gives the replaced flash time to run out; its end must not wipe the poison that took its
    // place.
    w.advance(300);
    EXPECT_EQ(hero->colorController, FighterState::POISON_EFFECT);
    size_t painted = w.tints.size();
    hero->setIsAttackEffect();  // no flash over a tint
    EXPECT_EQ(w.tints.size(), painted);
    hero->setBurnEffect(false);
    EXPECT_EQ(hero->colorController, FighterState::POISON_EFFECT);
    hero->setPoisonEffect(false);
    EXPECT_EQ(hero->colorController, FighterState::NO_EFFECT);
    // The first 0xFFFFFF takes the flash off before the poison is painted, and the second takes
    // off the poison. The refused flash and the burn that was not showing add nothing.
    EXPECT_EQ(w.tints, (std::vector<uint32_t>{0xFF0000, 0xFFFFFF, 0x00FF00, 0xFFFFFF}));

    w.display = false;  // without a display no tint is set
    hero->setPoisonEffect(true);
    hero->setBurnEffect(true);
    EXPECT_EQ(hero->colorController, FighterState::NO_EFFECT);
}

// The third buff is there to show that the removal picks by type: both invisible buffs go long
// before their 5000 ms, and the attack buff stays.
TEST_F(Statuses, InvisibilityEndsOnEveryInvisibleBuffAtOnce) {
    on(*hero, C::ATT_INVISIBLE, 5000, 1);
    on(*hero, C::ATT_INVISIBLE, 5000, 2);
    on(*hero, C::ATT_PHYSICS_ATTACK_BASE, 5000, 3);
    EXPECT_TRUE(hero->isHideSelf);
    EXPECT_EQ(w.alphas.back(), 0.2);
    hero->removeHideBuff();
    EXPECT_FALSE(hero->isHideSelf);
    EXPECT_EQ(w.alphas.back(), 1);
    EXPECT_EQ(hero->buffEffect.size(), 1u);
}

// The two setters report with opposite sense: hiding passes false to the visibility, while
// freezing passes true to the action stop.
TEST_F(Statuses, HideAndFreezeReachTheDisplay) {
    hero->setIsHide(true);
    hero->setFreezeAction(true);
    hero->setIsHide(false);
    hero->setFreezeAction(false);
    EXPECT_EQ(w.visibles, (std::vector<bool>{false, true}));
    EXPECT_EQ(w.actionStops, (std::vector<bool>{true, false}));
}

// Values are grouped by id, in the order in which the ids first appear. Id 1 holds the first and
// third entries, since the fourth repeats the first and is dropped, and id 2 forms group 1.
// findSummonVal gives the group's index, or -1 for an unknown id.
TEST_F(Statuses, SummonValuesGroupBySkill) {
    hero->setSummonVal({.type = false, .id = 1, .skillType = 1, .buffType = 0.5});
    hero->setSummonVal({.type = true, .id = 2, .skillType = 1, .buffType = 5});
    hero->setSummonVal({.type = true, .id = 1, .skillType = 4, .buffType = 5});
    hero->setSummonVal({.type = false, .id = 1, .skillType = 1, .buffType = 0.5});
    ASSERT_EQ(hero->summonVul_A.size(), 2u);
    EXPECT_EQ(hero->summonVul_A[0].size(), 2u);
    EXPECT_EQ(hero->findSummonVal(2), 1);
    EXPECT_EQ(hero->findSummonVal(3), -1);
}

// Effects run by orderIndex, so the summon at 1 is made before the property at 2 is stored. The
// first summon therefore keeps the template's 10, and the second gets 10 + 40 = 50.
TEST_F(Statuses, PropertiesStoredAfterTheSummonDoNotReachIt) {
    from->id = 77;
    Ref<IntelligentPojo> t = makeRef<IntelligentPojo>();
    t->code = 9100;
    t->phyAttack = 10;
    w.summonTemplates[9100] = {t};
    hero->intellPojo->phyAttack = 100;
    auto summonEffect = effect(C::ATT_SUMMON, 9100);
    summonEffect->orderIndex = 1;
    summonEffect->attackTargetType = BuffEffect::B_SELF;
    auto property = effect(C::ATT_ADD_SUMMON_PROPERTY, 1, 0, 40);
    property->orderIndex = 2;
    property->attackTargetType = BuffEffect::B_SELF;
    from->effects = {summonEffect, property};
    Attack attack;
    attack.createAttack(hero.get(), monster.get(), from);
    monster->setIstoAtta(attack);
    ASSERT_EQ(hero->summonList.size(), 1u);
    EXPECT_EQ(hero->summonList[0]->intellPojo->phyAttack, 10);
    monster->setIstoAtta(attack);  // the next cast's summon gets it, and replaces the first
    ASSERT_EQ(hero->summonList.size(), 1u);
    EXPECT_EQ(hero->summonList[0]->intellPojo->phyAttack, 50);
    EXPECT_EQ(w.summonClips, 2);
}

TEST_F(Statuses, CleanUpEndsBuffsSummonsAndAuras) {
    Ref<IntelligentPojo> t = makeRef<IntelligentPojo>();
    t->code = 9100;
    t->setMaxLife(100);
    t->setCurLife(100);
    w.summonTemplates[9100] = {t};
    startBuff(*hero, *hero, *effect(C::ATT_SUMMON, 9100), from);
    // The reference keeps the summon readable after the clean-up has emptied the list.
    Ref<FighterState> summon = hero->summonList.at(0);
    on(*hero, C::ATT_PHYSICS_ATTACK_BASE, 5000, 1);
    on(*hero, C::ATT_VERTIGO, 5000, 2);
    // The hero is the caster here, so this aura sits on the monster but must end with the hero.
    startBuff(*hero, *monster, *effect(C::ATT_MAGIC_ATTACK_BASE, 5, 5000), skill(SkillPojo::SKILL_RING));
    hero->setIsForbidActiveSkill(true);
    hero->addTip("x", 0);
    hero->topShowQueue.push_back(5);
    hero->setSummonVal({.type = true, .id = 1, .skillType = 1, .buffType = 1});

    hero->removeSelfEffect();
    EXPECT_EQ(summon->intellPojo->curLife(), 0);
    EXPECT_TRUE(hero->summonList.empty());
    EXPECT_TRUE(hero->buffEffect.empty());
    EXPECT_EQ(hero->intellPojo->phyAttack, 0);
    EXPECT_FALSE(hero->isVertigo);
    EXPECT_FALSE(hero->isForbidActiveSkill);
    EXPECT_EQ(monster->intellPojo->magicAttack, 0);
    EXPECT_TRUE(hero->buffRingEffect.empty());
    EXPECT_TRUE(hero->topEffectShowQueue.empty());
    EXPECT_TRUE(hero->topShowQueue.empty());
    EXPECT_TRUE(hero->summonVul_A.empty());
    // The summon dies in the same call, yet the hero is the single fighter queued for removal.
    EXPECT_EQ(w.waitingForRemoval, std::vector<FighterState*>{hero.get()});
    EXPECT_EQ(w.displayReleases, 1);
}

// The reverse of the clean-up above: a summon that goes takes itself off its parent's list and
// leaves the parent alive.
TEST_F(Statuses, ASummonsDeathLeavesItsParent) {
    Ref<IntelligentPojo> t = makeRef<IntelligentPojo>();
    t->code = 9100;
    w.summonTemplates[9100] = {t};
    startBuff(*hero, *hero, *effect(C::ATT_SUMMON, 9100), from);
    Ref<FighterState> summon = hero->summonList.at(0);
    summon->removeSelfEffect();
    EXPECT_TRUE(hero->summonList.empty());
    EXPECT_TRUE(hero->isAlive());
}

TEST_F(Statuses, ReleaseEndsEveryTimedBuffOnceAndResets) {
    for (int type : {C::ATT_PHYSICS_ATTACK_BASE, C::ATT_SHIELD, C::ATT_VERTIGO}) {
        auto e = effect(type, 10, 5000);
        e->resID = 3;  // each buff loops a clip, so each end shows once
        startBuff(*monster, *hero, *e, from);
    }
    hero->setIsImmune(2);
    hero->isNoDie = true;
    // Held here because dispose clears the fighter's own reference to the record.
    Ref<IntelligentPojo> record = hero->intellPojo;
    EXPECT_EQ(record->phyAttack, 10);
    EXPECT_TRUE(hero->isVertigo);
    hero->dispose();
    EXPECT_EQ(w.loopsStopped, (std::vector<int>{3, 2, 1}));  // from the last to the first, once each
    // Nothing may stay queued, or a timed end could still reach a fighter that has been released.
    EXPECT_EQ(w.queue.size(), 0u);
    EXPECT_EQ(w.heroBar.back(), false);
    EXPECT_TRUE(record->active);  // the record went back with the fighter
    EXPECT_FALSE(hero->intellPojo);
    EXPECT_EQ(hero->isImmune, -1);
    EXPECT_FALSE(hero->isNoDie);
    EXPECT_TRUE(hero->buffEffect.empty());
    hero->dispose();  // a second dispose only resets
    EXPECT_EQ(w.displayReleases, 1);
    EXPECT_EQ(w.loopsStopped.size(), 3u);
}

}  // namespace
