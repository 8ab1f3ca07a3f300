// Journeys of a returning player: the server resumes a section from the role's state, and at level 6 the hint on
// the task button leaves the screen usable until the task board sends the followed flag back.
#include <gtest/gtest.h>

#include "framework/net/command_config.h"
#include "game/arena/hight_ladder_ui_view.h"
#include "game/heroes/team_ui_view.h"
#include "game/items/pet_pack_ui_view.h"
#include "game/items/sacrifice_ui_view.h"
#include "game/tasks/task_tips.h"
#include "game/tutorial/guide.h"
#include "game/tutorial/guide_player.h"
#include "sandbox/modules.h"
#include "support/test_access.h"
#include "tutorial_journey.h"

namespace {

class Resume : public TutorialJourney {
  protected:
    // The tutorial's mask lies over the whole screen: a tap on a bar button under it lands on the button's rectangle.
    void tapOverMask(TitleUI::Button which) {
        const display::Rect box = TitleUI::getInstance().button(which)->boundsIn(Engine::getInstance().root().get());
        tapAt(box.x + box.width / 2, box.y + box.height / 2);
    }
};

TEST_F(Resume, ARoleWithAnUnplacedRecruitIsLedToTheLineUp) {
    server().account("new").hasRole = true;
    server().account("new").roleName = "新人";
    loginAs("new", [](sandbox::PlayerState& p) {
        p = sandbox::newPlayer("新人");
        sandbox::HeroState recruit;
        recruit.code = 1;
        recruit.quality = 3;
        recruit.resID = recruit.iconID = 101;
        recruit.name = "律政佳人";
        p.heroes.push_back(recruit);
    });
    EXPECT_EQ(sandbox::tutorialSectionOf(server().account("new").player), Guide::STEP_1_TEAM);
    until([] { return Guide::getInstance().guideID == Guide::G10; }, "the line-up button's frame");
    EXPECT_TRUE(guide().isGuding);
    frames(20);
    shot("tutorial_resume_team");
    // The mask swallows a tap on the recruitment button beside the frame.
    tapOverMask(TitleUI::Button::Supply);
    frames(5);
    EXPECT_EQ(guide().guideID, Guide::G10);
    EXPECT_FALSE(current(TeamUIView::getInstance()));
    // Inside the frame the tutorial takes the tap and passes it on.
    tapOverMask(TitleUI::Button::Team);
    until([] { return TeamUIView::getInstance().initLoadFinished; }, "the line-up");
    until([] { return Guide::getInstance().guideID == Guide::G12; }, "the slot's frame");
}

TEST_F(Resume, TheTaskHintAtLevelSixLeavesTheScreenUsableAndOpeningTasksClearsIt) {
    loginAs("veteran", [](sandbox::PlayerState& p) {
        p.level = 6;
        p.hintFlags = "10";
    });
    until([] { return Guide::getInstance().guideID == Guide::G100001; }, "the task hint");
    EXPECT_FALSE(guide().isGuding) << "a hint holds nothing";
    EXPECT_TRUE(guide().frameShown());
    EXPECT_FALSE(TestAccess::maskShown(guide()));
    frames(20);
    shot("tutorial_task_hint");
    // The framed control is the task button.
    expectFramed(bar().button(TitleUI::Button::Tasks), "the task button");
    tapButton(TitleUI::Button::Tasks, "the task button");
    const sandbox::Request& flags = untilSent(CommandConfig::TYPE_LOGIN, CommandConfig::STORY_EVENT_UPDATE);
    (void)flags;
    EXPECT_EQ(server().account("veteran").player.hintFlags, "00");
    EXPECT_FALSE(guide().frameShown());
    EXPECT_TRUE(TaskTips::getInstance().initLoadFinished);
}

}  // namespace

namespace {

// The top bar's controls that the tutorial frames lie under their rectangles at every screen shape: the bar's rows
// keep to the screen's edges, and the frames with them.
class FramedBar : public TutorialJourney {
  protected:
    void expectBarFramed(const JourneyStart& how) {
        loginAs("veteran", nullptr, how);
        // The bottom menu unfolds after the build.
        waitMs(1500);
        // Each tap step of the sections that frame a bar button, entered as the tutorial enters it, draws its
        // frame from its own row; the level-six hint frames the task button.
        using B = TitleUI::Button;
        struct Case {
            B button;
            int step;
            const char* name;
        };
        for (const Case& c :
             {Case{B::Supply, Guide::G2, "recruitment"}, Case{B::Team, Guide::G10, "line-up"},
              Case{B::WorldMap, Guide::G17, "world map"}, Case{B::Heroes, Guide::G72, "heroes"},
              Case{B::Friends, Guide::G93, "friends"}, Case{B::WorldMap, Guide::G80, "world map for the hard stages"},
              Case{B::Tasks, Guide::G100001, "tasks"}}) {
            guide().hideFrame();
            guide().advance(c.step, false);
            ASSERT_TRUE(guide().frameShown()) << c.name << ": step " << c.step << " drew no frame";
            expectFramed(bar().button(c.button), c.name);
        }
        guide().hideFrame();
        guide().advance(-1, false);
    }
};

TEST_F(FramedBar, TheBarsFramedButtonsFitTheDesignWidth) {
    expectBarFramed(screen(0));
}

TEST_F(FramedBar, TheBarsFramedButtonsFitAWideScreen) {
    expectBarFramed(screen(1136));
}

// On a screen taller than the design's ratio the home screen's picture reaches the top and the bottom edge, and the
// framed buttons, at the screen's top and bottom edges, still lie under their rectangles.
TEST_F(FramedBar, TheHomeScreenFillsATallScreen) {
    expectBarFramed(screen(1024, 768));
    expectCoversTheScreen(picture("map/map20.jpg"), "the home screen's picture");
    shot("tutorial_home_tall_" + sizeName());
}

}  // namespace

namespace {

// The later sections' frames drawn over the veteran's screens, for a look at what each one covers.
class FramedScreens : public FramedBar {
  protected:
    void frameShot(const GuideRect& rect, const std::string& name) {
        Guide& guide = Guide::getInstance();
        guide.hideFrame();
        guide.targetRect = rect.resolve();
        guide.showHintFrame();
        frames(10);
        shot("tutorial_later_" + name + "_" + sizeName());
        guide.hideFrame();
    }
    void look(int width) {
        loginAs("veteran", nullptr, screen(width));
        waitMs(1500);
        frameShot({GuideRect::DESIGN, 100, 130, 130, 140}, "explore_entry");
        frameShot(Guide::TASK_BUTTON, "tasks");
        tapButton(TitleUI::Button::Heroes, "the heroes button");
        until([] { return PetPackUIView::getInstance().initLoadFinished; }, "the hero pack");
        frameShot({GuideRect::LEFT, 10, 100, 100, 100}, "sacrifice_button");
        waitMs(300);
        tapNode(*TestAccess::sacrificeButton(PetPackUIView::getInstance()), "the sacrifice button");
        until([] { return SacrificeUIView::getInstance().initLoadFinished; }, "the sacrifice screen");
        frameShot({GuideRect::DESIGN, 490, 125, 90, 90}, "sacrifice_first");
        const display::Node* first = TestAccess::firstTargetIcon(SacrificeUIView::getInstance());
        if (!first) stop("no first hero on the sacrifice screen");
        tapNode(*first, "the first hero");
        frames(20);
        closeToHome("the sacrifice screen");
        tapButton(TitleUI::Button::Arena, "the arena button");
        until([] { return HightLadderUIView::getInstance().initLoadFinished; }, "the arena", 1200);
        waitMs(500);
        frameShot({GuideRect::DESIGN, 750, 178, 115, 52}, "arena_challenge");
    }
};

TEST_F(FramedScreens, LaterFramesOverTheirScreens) {
    look(0);
}

TEST_F(FramedScreens, LaterFramesOverTheirScreensOnAWideScreen) {
    look(1136);
}

}  // namespace
