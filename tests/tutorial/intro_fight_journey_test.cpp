// Journey: a newcomer's first start plays the scripted fight under the tutorial's mask (dialogues, two skill taps on
// the hero bar, the move demonstration) and lands on role creation with the first section waiting.
#include <gtest/gtest.h>

#include "framework/net/command_config.h"
#include "framework/screens/scene.h"
#include "framework/widgets/g_simple_button.h"
#include "game/fight/effects/hand_guide_effect.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/screen/fight_view.h"
#include "game/home/home_view.h"
#include "game/login/create_role_ui_view.h"
#include "game/tutorial/guide_player.h"
#include "sandbox/sandbox.h"
#include "support/test_access.h"
#include "tutorial_journey.h"

namespace {

// Drives the real introductory fight through the fight view's singleton. Each stage waits for a
// tutorial step first and for the board or marker second, because the step can change before its
// picture is on screen.
class IntroFight : public TutorialJourney {
  protected:
    FightView& fight = FightView::getInstance();

    // The hand points at a hero icon; a touch where it points releases the skill.
    void tapIcon(int index) {
        // The position is optional: there may be no icon at this index, so it is checked before
        // use.
        std::optional<display::Point> at = fight.getRolePos(index);
        if (!at) stop("no hero icon " + std::to_string(index));
        tapAt(at->x + 10, at->y + 10);
    }

    // Runs the whole script at one screen width, from the fight to the recruitment frame on the
    // home screen. The order of the waits is the order of the script's steps.
    void playThrough(int width) {
        enterAsNewPlayer(width);
        const std::string size = sizeName();
        untilCurrent(fight, "the introductory fight");
        untilStep(Guide::G1001, "the opening dialogue", 2400);
        EXPECT_TRUE(fight.isGuide);
        EXPECT_TRUE(TestAccess::maskShown(guide()));
        EXPECT_FALSE(fight.pauseBtn->visible());
        // Two separate stops are at work: a dialogue pauses the scene, while a skill waiting for
        // its touch sets the fight's guideStop.
        EXPECT_TRUE(Scene::getInstance().getPauseGame()) << "a dialogue stops the whole game";
        until([&] { return TalkUI::getInstance().initLoadFinished; }, "the board");
        shot("tutorial_intro_opening_" + size);
        readTalk("尸王");

        untilStep(Guide::G1003, "the first skill is ready", 2400);
        readTalk("技能已经就绪");
        EXPECT_TRUE(fight.guideStop) << "the fight stands still until the icon is touched";
        frames(70);
        shot("tutorial_intro_first_skill_" + size);
        // A touch beside the icon does nothing.
        tapAt(480, 300);
        // Gives a wrongly accepted touch a few frames to show its effect before the step is
        // checked.
        frames(5);
        EXPECT_EQ(guide().guideID, Guide::G1003);
        tapIcon(1);
        EXPECT_FALSE(fight.guideStop);
        // Only leaving G1003 is required; the release may already have carried the script past the
        // next step.
        EXPECT_GT(guide().guideID, Guide::G1003) << "the skill's release moves the script on";

        untilStep(Guide::G1006, "the boss's rage", 4800);
        readTalk("尸王的怒火");
        // Waits for the board rather than a step, as this dialogue opens within G1007 and no
        // change of guideID announces it.
        until([&] { return TalkUI::getInstance().initLoadFinished; }, "the mover's dialogue", 2400);
        EXPECT_EQ(guide().guideID, Guide::G1007) << "the dialogue opens while the step stays";
        shot("tutorial_intro_mover_" + size);
        readTalk("技能马上", 2);

        untilStep(Guide::G1012, "the move order", 600);
        until([&] { return TestAccess::markerShown(GuidePlayer::getInstance()); }, "the tap marker");
        shot("tutorial_intro_move_" + size);
        untilStep(Guide::G1013, "the marker goes", 400);
        EXPECT_FALSE(TestAccess::markerShown(GuidePlayer::getInstance()));
        // The step is already G1013 when the marker goes, so guideStop is the sign that the skill
        // can be touched.
        until([&] { return fight.guideStop; }, "the second skill is ready", 2400);
        frames(70);
        shot("tutorial_intro_second_skill_" + size);
        tapIcon(3);
        // Checked without waiting a frame: the touch itself moves the step on.
        EXPECT_EQ(guide().guideID, Guide::G1014);
        EXPECT_EQ(HandGuideEffect::getInstance().initState, 0) << "the hand is gone";

        untilStep(Guide::G1015, "the farewell", 600);
        until([&] { return TalkUI::getInstance().initLoadFinished; }, "the farewell's board");
        shot("tutorial_intro_farewell_" + size);
        readTalk("今天算你们走运", 2);

        untilCurrent(CreateRoleUIView::getInstance(), "role creation");
        const GuideRecord* fightRecord = recordOf(Guide::STEP_NO_FIGHT);
        ASSERT_NE(fightRecord, nullptr);
        // The record is complete by the time role creation shows: 14 counted steps and step_type 1
        // for closed. The begin level is 0, as no role exists yet.
        EXPECT_EQ(fightRecord->tutorial_num, 14);
        EXPECT_EQ(fightRecord->step_type, 1);
        EXPECT_EQ(fightRecord->begin_role_level, 0);
        // The tutorial already holds its flag on G1 but draws no mask, so the button tapped below
        // stays reachable.
        EXPECT_EQ(guide().guideID, Guide::G1);
        EXPECT_TRUE(guide().isGuding);
        EXPECT_FALSE(TestAccess::maskShown(guide())) << "role creation stays usable";
        EXPECT_FALSE(Scene::getInstance().getPauseGame());
        // The name arrives some time after the screen does, so the button is tapped only once it
        // is filled in.
        until([&] { return !CreateRoleUIView::getInstance().name().empty(); }, "a random name");
        shot("tutorial_role_creation_" + size);
        tapText("进入游戏");
        until([] { return HomeView::getInstance().initLoadFinished; }, "the home screen", 1200);
        untilStep(Guide::G2, "the recruitment frame");
        EXPECT_TRUE(guide().frameShown());
    }

    // Waits up to 2400 for a view to become the current one, not merely to be loaded.
    void untilCurrent(const BaseView& view, const std::string& what) {
        until([&] { return current(view); }, what, 2400);
    }
};

TEST_F(IntroFight, ANewcomerPlaysTheScriptedFightAndCreatesARole) {
    playThrough(0);
    EXPECT_EQ(server().account("new").hasRole, true);
    // Leaving the game sends every record of the run: the fight's, closed, and the first section's, open.
    pressBack();
    waitMs(500);
    tapText("确定");
    // The server fills lastGuideRecords from this message, so the list is read only after it has
    // been sent.
    untilSent(CommandConfig::TYPE_LOGIN, CommandConfig::ROLE_GUIDE);
    const std::vector<sandbox::SeenGuideRecord>& records = server().account("new").lastGuideRecords;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].id, Guide::STEP_NO_FIGHT);
    EXPECT_EQ(records[0].name, "假战斗");
    EXPECT_EQ(records[0].num, 14);
    EXPECT_EQ(records[0].closed, 1);
    EXPECT_EQ(records[0].endLevel, 0) << "closed before the player record existed";
    EXPECT_EQ(records[1].id, Guide::STEP_1_CALL);
    // One step has been counted by the time the frame of G2 stands; the section is left there,
    // hence closed is 0.
    EXPECT_EQ(records[1].num, 1);
    EXPECT_EQ(records[1].closed, 0);
}

TEST_F(IntroFight, TheScriptedFightFitsAWideScreen) {
    // The same script at 1136 wide, where the icons are found through getRolePos and not at fixed
    // coordinates.
    playThrough(1136);
}

}  // namespace
