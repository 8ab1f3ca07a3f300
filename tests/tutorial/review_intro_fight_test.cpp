// Journey: the scripted fight left early, by a lost graphics context while the fight stands frozen for a skill tap,
// and by a set-up that lacks the hero the move demonstration needs. Either way role creation comes up usable and
// nothing of the script holds the next fight.
#include <gtest/gtest.h>

#include <mutex>

#include "display/stage.h"
#include "framework/resources/restore_texture_manager.h"
#include "framework/screens/scene.h"
#include "game/fight/effects/hand_guide_effect.h"
#include "game/fight/screen/fight_view.h"
#include "game/login/create_role_ui_view.h"
#include "game/tutorial/guide_player.h"
#include "sandbox/sandbox.h"
#include "support/test_access.h"
#include "tutorial_journey.h"

namespace {

class IntroFightLeft : public TutorialJourney {
  protected:
    FightView& fight = FightView::getInstance();

    void untilFight() {
        until([&] { return current(fight); }, "the introductory fight", 2400);
    }
    // Up to the first skill tap: the fight frozen, the root listened to, the hand on icon 1.
    void untilFirstSkillTap() {
        untilFight();
        untilStep(Guide::G1001, "the opening dialogue", 2400);
        readTalk("尸王");
        untilStep(Guide::G1003, "the first skill is ready", 2400);
        readTalk("技能已经就绪");
    }
    void tapIcon(int index) {
        std::optional<display::Point> at = fight.getRolePos(index);
        if (!at) stop("no hero icon " + std::to_string(index));
        tapAt(at->x + 10, at->y + 10);
    }
    // What nothing of the script may leave behind once role creation is up.
    void expectScriptGone() {
        EXPECT_FALSE(fight.guideStop) << "a frozen loop would stop every later fight";
        EXPECT_FALSE(TestAccess::rootListening(guide()));
        EXPECT_EQ(HandGuideEffect::getInstance().initState, 0) << "the hand is gone";
        EXPECT_EQ(GuidePlayer::getInstance().state, GuidePlayer::FREE);
        EXPECT_EQ(guide().fightTimer, nullptr);
        EXPECT_EQ(guide().checkIndex, 0);
        EXPECT_FALSE(TestAccess::maskShown(guide())) << "role creation stays usable";
        EXPECT_FALSE(Scene::getInstance().getPauseGame());
        EXPECT_EQ(guide().guideID, Guide::G1);
        EXPECT_TRUE(guide().isGuding);
    }
};

TEST_F(IntroFightLeft, ALostContextWhileTheFightIsFrozenLeavesForRoleCreationWithNothingHeld) {
    enterAsNewPlayer();
    untilFirstSkillTap();
    ASSERT_TRUE(fight.guideStop);
    ASSERT_TRUE(TestAccess::rootListening(guide()));
    ASSERT_NE(HandGuideEffect::getInstance().initState, 0);

    stage().forceContextLoss();
    frame();
    ASSERT_TRUE(RestoreTextureManager::isReStoring);
    waitMs(RestoreTextureManager::WAIT_MS);
    until([] { return !RestoreTextureManager::isReStoring; }, "the restore", 2400);
    until([&] { return current(CreateRoleUIView::getInstance()); }, "role creation", 2400);
    frames(5);
    expectScriptGone();
    const GuideRecord* fightRecord = recordOf(Guide::STEP_NO_FIGHT);
    ASSERT_NE(fightRecord, nullptr);
    EXPECT_EQ(fightRecord->tutorial_num, 3) << "left without the closing count";
    EXPECT_EQ(fightRecord->step_type, 1);

    until([&] { return !CreateRoleUIView::getInstance().name().empty(); }, "a random name");
    shot("tutorial_review_role_after_restore");
    tapText("进入游戏");
    until([&] { return server().account("new").hasRole; }, "the role", 1200);
}

TEST_F(IntroFightLeft, ASetUpWithoutTheMovingHeroLeavesAtTheDemonstration) {
    {
        std::lock_guard guard(server().lock());
        server().account("new").introMover = 4005;
    }
    enterAsNewPlayer();
    untilFirstSkillTap();
    tapIcon(1);
    untilStep(Guide::G1006, "the boss's rage", 4800);
    readTalk("尸王的怒火");
    until([&] { return TalkUI::getInstance().initLoadFinished; }, "the mover's dialogue", 2400);
    readTalk("技能马上", 2);

    until([&] { return current(CreateRoleUIView::getInstance()); }, "role creation", 600);
    frames(5);
    expectScriptGone();
    const GuideRecord* fightRecord = recordOf(Guide::STEP_NO_FIGHT);
    ASSERT_NE(fightRecord, nullptr);
    EXPECT_EQ(fightRecord->tutorial_num, 10) << "counted up to the demonstration's entry";
    EXPECT_EQ(fightRecord->step_type, 1);
}

}  // namespace

namespace {

// Signing in again from the fight (the connection road) while the script waits for a skill tap: the next fight
// of whichever account comes must run.
TEST_F(IntroFightLeft, SigningInAgainFromTheFrozenFightLeavesNothingHeld) {
    enterAsNewPlayer();
    untilFirstSkillTap();
    ASSERT_TRUE(fight.guideStop);
    fight.showLoginView();
    frames(5);
    EXPECT_FALSE(fight.guideStop);
    EXPECT_FALSE(TestAccess::rootListening(guide()));
    EXPECT_EQ(HandGuideEffect::getInstance().initState, 0);
    EXPECT_EQ(guide().guideID, -1);
    EXPECT_FALSE(guide().isGuding);
}

}  // namespace
