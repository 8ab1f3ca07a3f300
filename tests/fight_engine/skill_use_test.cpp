// Active skills: the checks and their messages, the release, its end and its interruption.
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "framework/net/socket_manager.h"
#include "framework/screens/shock_screen.h"
#include "framework/widgets/util.h"
#include "game/fight/effects/effect_area_show.h"
#include "game/fight/engine/timer_back.h"
#include "game/fight/screen/pause_board.h"

namespace {

// One hero against one monster, each with 50000 life, so the few hits of a test do not end the
// fight. The cooldown of the hero's active skill is 3000, and it starts with three releases.
class SkillUse : public Battle {
  public:
    IntelligentRole* hero = nullptr;
    IntelligentRole* monster = nullptr;

    void SetUp() override {
        Battle::SetUp();
        host.handMode = true;
        setUpPve(4, 1, {1}, 50000, 50000);
        // The skill goes into the hero's data before init, which sets up the fight from that data.
        fm.playerPojos[0]->curIsKillSkill = skill(SkillPojo::SKILL_ISKILL, 3000, 2000);
        fm.init();
        untilWaveRuns(1);
        hero = fm.owners[0].get();
        monster = fm.monsters[0].get();
        // Given by hand, so a tap has a target at once and the test need not wait for the hero to
        // find one.
        hero->state->targetRole = Handle<FighterState>(monster->state);
    }
    // Returns the hero's own skill and not a copy, so a test that changes it changes what the next
    // cast reads.
    SkillPojo& active() { return *hero->intellPojo().curIsKillSkill; }
};

TEST_F(SkillUse, ATapShowsWhyTheSkillCannotGo) {
    struct Case {
        std::function<void(SkillUse&)> arrange;
        std::string message;
    };
    std::vector<Case> cases = {
        {[](SkillUse& t) { t.active().curSkillCD = 1000; }, "技能冷却中"},
        {[](SkillUse& t) {
             // Cooldown and empty count hold at the same time here, and the count's message must
             // be the one shown. This fixes the order of the two checks.
             t.active().curSkillCD = 1000;
             t.active().setReleaseCounts(0);
         },
         "次数不足"},
        {[](SkillUse& t) { t.hero->state->isVertigo = true; }, "无法使用技能状态"},
        {[](SkillUse& t) { t.hero->state->isForbidActiveSkill = true; }, "禁魔状态中"},
        {[](SkillUse& t) { t.hero->state->isTriggerActiveSkill = true; }, "技能释放中"},
    };
    for (const Case& c : cases) {
        // Undoes what the row before arranged. Otherwise two reasons could hold at once and the
        // message would depend on which is checked first.
        active().curSkillCD = 0;
        active().backCounts();
        hero->state->isVertigo = hero->state->isForbidActiveSkill = hero->state->isTriggerActiveSkill = false;
        c.arrange(*this);
        host.messages.clear();
        hero->isDefined = true;
        EXPECT_FALSE(hero->clickCheckActiveSkill());
        EXPECT_FALSE(hero->isDefined) << "a tap lets go of a held place";
        EXPECT_EQ(host.messages, (std::vector<std::string>{c.message}));
    }
}

TEST_F(SkillUse, AReleaseUsesOneCountAndFreesTheLockOneSecondAfterItsEnd) {
    active().curSkillCD = 0;
    int counts = active().releaseCounts();
    int life = monster->intellPojo().curLife();
    ASSERT_TRUE(hero->clickCheckActiveSkill());
    EXPECT_TRUE(hero->getIsTriggerActiveSkill());
    EXPECT_TRUE(fm.isReleaseSkill);
    // At 25 ms an update, 12 make the 300 ms and 8 the 200 ms; the one extra lets the end itself
    // be handled.
    for (int i = 0; i < 12 + 8 + 1; ++i) fm.update();  // 300 ms chant, 200 ms to the end
    EXPECT_EQ(active().releaseCounts(), counts - 1);
    // The full cooldown is 3000, and the 21 updates could take off at most 21 * 25 = 525, so a
    // value above 2000 shows that it was started.
    EXPECT_GT(active().curSkillCD, 2000);
    EXPECT_LT(monster->intellPojo().curLife(), life);
    EXPECT_FALSE(hero->getIsTriggerActiveSkill());
    // The hero is done, but the fight-wide lock is still held. It waits for a timer of the host,
    // which the test fires by hand instead of waiting a real second.
    EXPECT_TRUE(fm.isReleaseSkill);
    host.fireReleaseTimers();
    EXPECT_FALSE(fm.isReleaseSkill);
}

TEST_F(SkillUse, TheEndOfAShakingSkillShakesTheScreenOnlyWithTheSettingOn) {
    struct Case {
        int skillShock;
        bool setting;
        bool shakes;
    };
    // Both the skill's own mark and the player's setting are needed: the second and third rows
    // take away one of them each.
    const Case cases[] = {{1, true, true}, {1, false, false}, {0, true, false}};
    ShockScreen& screen = ShockScreen::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "skillShock " << c.skillShock << ", setting " << c.setting);
        active().skillShock = c.skillShock;
        active().curSkillCD = 0;
        active().backCounts();
        host.shake = c.setting;
        // Frees the lock that the row before left waiting for its second, so that this row starts
        // with no release held.
        host.fireReleaseTimers();
        // The screen is a shared singleton, so a shake from the row before would otherwise still
        // be seen here.
        screen.isActive = false;
        ASSERT_TRUE(hero->clickCheckActiveSkill());
        EXPECT_FALSE(screen.isActive) << "not before the release ends";
        for (int i = 0; i < 12 + 8 + 1; ++i) fm.update();
        ASSERT_FALSE(hero->getIsTriggerActiveSkill());
        EXPECT_EQ(screen.isActive, c.shakes);
    }
    // A fighter that is not releasing ends nothing and shakes nothing.
    screen.isActive = false;
    active().skillShock = 1;
    hero->overLastActiveSkill();
    EXPECT_FALSE(screen.isActive);
}

TEST_F(SkillUse, ABreakInTheChantCancelsTheHitWithAPenaltyCappedAtTheMaximum) {
    active().curSkillCD = 0;
    int life = monster->intellPojo().curLife();
    ASSERT_TRUE(hero->clickCheckActiveSkill());
    hero->breakActiveSkill(true);
    // Stunned by hand so that the hero starts no other attack. A plain hit in the 30 updates below
    // would lower the monster's life and hide whether the cancelled one landed.
    hero->state->isVertigo = true;
    EXPECT_EQ(hero->chantState, SkillPojo::CHANT_NO);
    // Equal to the skill's full cooldown, which is where the penalty stops.
    EXPECT_EQ(active().curSkillCD, 3000);
    EXPECT_EQ(active().releaseCounts(), 3);
    // 30 updates are 750 ms, well past the 300 ms chant, so a hit still pending would have landed
    // by then.
    for (int i = 0; i < 30; ++i) fm.update();
    EXPECT_EQ(monster->intellPojo().curLife(), life);
}

TEST_F(SkillUse, AnAirCutWithNoTargetsLeavesTheChant) {
    active().specialType = SkillPojo::SKILL_PERFORM_AIR_CUT;
    active().attackTargetType = SkillPojo::TARGET_NO_TAR;
    // Both reach values are cut to 10, so the monster lies outside the area and the cut finds
    // nobody. The cast must then undo the chant it began and leave neither the fight's lock nor
    // the hero's flag set.
    active().effects[0]->skillAttackArea = 10;
    active().effects[0]->skillAttackArea1 = 10;
    host.messages.clear();
    hero->startAttack(active());
    EXPECT_EQ(host.messages, (std::vector<std::string>{"够不着目标，再等等吧！"}));
    EXPECT_EQ(hero->chantState, SkillPojo::CHANT_NO);
    EXPECT_FALSE(fm.isReleaseSkill);
    EXPECT_FALSE(hero->getIsTriggerActiveSkill());
}

TEST_F(SkillUse, NoFighterCastsByItselfWhileTheHeroesRegroup) {
    // A monster of the next wave can stand in the field before the regroup's end.
    monster->intellPojo().curIsKillSkill = skill(SkillPojo::SKILL_ISKILL, 5000, 400);
    // Close to the hero and on the same row, so distance is no reason to hold back. The two
    // updates below differ in the regroup flag, and that alone must decide whether the monster
    // casts.
    monster->setPos(hero->intellPojo().posx - 150, hero->intellPojo().posy);
    fm.isFightBack = true;
    monster->update();
    EXPECT_FALSE(monster->getIsTriggerActiveSkill());
    fm.isFightBack = false;
    monster->update();
    EXPECT_TRUE(monster->getIsTriggerActiveSkill());
}

TEST_F(SkillUse, AReleaseWhoseTargetDiedUsesNothing) {
    active().curSkillCD = 0;
    ASSERT_TRUE(hero->clickCheckActiveSkill());
    // The target falls after the tap but before the chant is over, so the release is already under
    // way when it loses its target.
    monster->state->isDied = FighterState::IS_DIED;
    // 12 updates finish the 300 ms chant and one more handles its end.
    for (int i = 0; i < 13; ++i) fm.update();
    EXPECT_EQ(active().releaseCounts(), 3);
    EXPECT_EQ(active().curSkillCD, 0);
    // No timer was fired here: a release that hit nothing gives the lock back at once, unlike a
    // completed one, which holds it for a second.
    EXPECT_FALSE(fm.isReleaseSkill);
}

TEST_F(SkillUse, ANearSkillWithACastClipEndsWhenItsBuffActionCannotFinish) {
    // The buff action ends the release only when it plays once; looping, or not played at all, the timer ends it.
    struct Case {
        bool loop;
        bool animations;
        bool playsBuffAction;
    };
    // In the first row the buff action plays but loops, so it has no last frame to end the
    // release. In the second the animations are switched off and the action is never played.
    const Case cases[] = {{true, true, true}, {false, false, false}};
    PauseBoard& board = PauseBoard::getInstance();
    // The pause board is shared by the whole program, so its settings are kept here and put back
    // at the end.
    std::vector<int32_t> kept = board.setArr;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "loop " << c.loop << ", animations " << c.animations);
        board.setArr = {1, 1, c.animations ? 1 : 0, 1, 1};
        active().attackEffID = 12;
        active().attackAction = Role::RELEASE_BUFF;
        active().actionLoop = c.loop;
        active().curSkillCD = 0;
        active().backCounts();
        // The looping buff action of the first row may still be on, and would make the second row
        // look as if it had played one.
        hero->setAction(Role::STAND, true);
        host.fireReleaseTimers();
        ASSERT_TRUE(hero->clickCheckActiveSkill());
        for (int i = 0; i < 12; ++i) fm.update();
        EXPECT_EQ(hero->getAction() == Role::RELEASE_BUFF, c.playsBuffAction);
        // The 200 ms after the chant and one update for the end. The release and its mask must be
        // gone now, although no buff action has finished.
        for (int i = 0; i < 8 + 1; ++i) fm.update();
        EXPECT_FALSE(hero->getIsTriggerActiveSkill());
        EXPECT_FALSE(fm.isMaskShow());
    }
    board.setArr = kept;
}

TEST_F(SkillUse, ASecondAirCutWarningIsRefusedAndHoldsTheReleasesOneSecond) {
    host.handMode = false;
    Ref<SkillPojo> cut = skill(SkillPojo::SKILL_ISKILL, 6000, 2000);
    cut->specialType = SkillPojo::SKILL_PERFORM_AIR_CUT;
    monster->intellPojo().curIsKillSkill = cut;
    monster->state->targetRole = Handle<FighterState>(hero->state);
    EffectAreaShow& area = EffectAreaShow::getInstance();
    area.isShow = true;  // another caster's warning
    fm.isReleaseSkill = false;
    // startAttack is called directly, past the step in which the fighter picks a skill, so the
    // current skill is set by hand.
    monster->state->curSkill = cut;
    monster->startAttack(*cut);
    // The warning area is a singleton; the flag is taken back at once so that no later update or
    // test sees a warning that nobody cast.
    area.isShow = false;
    EXPECT_EQ(monster->chantState, SkillPojo::CHANT_NO);
    // Less than this skill's full cooldown of 6000: a refused cast costs a shorter wait than a
    // completed one.
    EXPECT_EQ(cut->curSkillCD, 4000);
    EXPECT_FALSE(monster->getIsTriggerActiveSkill());
    EXPECT_TRUE(fm.isReleaseSkill) << "the refused release ends as any release: the lock holds one real second";
    host.fireReleaseTimers();
    EXPECT_FALSE(fm.isReleaseSkill);
}

TEST_F(SkillUse, EachReleaseKeepsItsOwnSecondBesideTheReconnectCheck) {
    // Two releases ending together, then a reconnect try: neither clock timer replaces another.
    IntelligentRole* second = fm.owners.size() > 1 ? fm.owners[1].get() : nullptr;
    for (IntelligentRole* caster : {hero, second}) {
        if (!caster) continue;
        // Ending a release does nothing for a fighter that is not in one, so the flag is set by
        // hand to let the end start its timer.
        caster->state->isTriggerActiveSkill = true;
        caster->overLastActiveSkill();
    }
    fm.isReleaseSkill = true;
    host.socket = SocketManager::NET_CLOSED;
    fm.closeSocketTip();
    host.buttons[1]();  // "尝试重连"
    // The reconnect check waits on the host's real timer, apart from the list of release timers,
    // so firing the releases must leave it in place.
    ASSERT_TRUE(host.realTimer);
    host.fireReleaseTimers();
    EXPECT_FALSE(fm.isReleaseSkill);
    EXPECT_TRUE(host.realTimer) << "the reconnect check still waits";
    // Each fighter may start its second again: none was left waiting for a timer that was replaced.
    fm.isReleaseSkill = true;
    hero->state->isTriggerActiveSkill = true;
    hero->overLastActiveSkill();
    // The earlier timers have been fired and are gone, so the one found here is the new one of
    // this hero.
    ASSERT_EQ(host.releaseTimers.size(), 1u);
    host.fireReleaseTimers();
    EXPECT_FALSE(fm.isReleaseSkill);
}

TEST_F(SkillUse, AnAttackStartTurnsTheFighterToItsTarget) {
    // A passive fired by a hit starts while the fighter may face away.
    ASSERT_GT(hero->intellPojo().posx, monster->intellPojo().posx);
    // Turned away on purpose: the monster stands to the left, so the attack itself has to bring
    // the hero round.
    hero->setDirect(Util::R);
    hero->startAttack(*hero->intellPojo().curGeneralSkill);
    EXPECT_EQ(hero->getDirect(), Util::L);
    EXPECT_EQ(hero->chantState, SkillPojo::CHANT_ING);
}

}  // namespace
