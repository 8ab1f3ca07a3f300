// Journey: a new role's road from the home screen to stage 1-4, tapping only inside the tutorial's frames: recruit,
// line-up, 1-1, level 2, gear, 1-2, level 3, line-up, 1-3, level 4, recruit, line-up, 1-4. A tap beside a frame does
// nothing, and a lost stage is framed again. Every frame is shot at the journey's screen size.
#include <algorithm>

#include <gtest/gtest.h>

#include "framework/net/command_config.h"
#include "framework/widgets/g_simple_button.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/campaign/up_level_ui.h"
#include "game/fight/screen/fight_account_view.h"
#include "game/fight/screen/fight_view.h"
#include "game/home/home_view.h"
#include "game/login/create_role_ui_view.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/layout_checks.h"
#include "support/test_access.h"
#include "tutorial_journey.h"

namespace {

class FirstRoad : public TutorialJourney {
  protected:
    // A new role that has played its first fight: role creation, then home with the first section waiting.
    void enterHome(int width) {
        enterAsNewPlayer(width);
        until([&] { return current(FightView::getInstance()); }, "the introductory fight", 2400);
        // The fight itself is the other journey's: leave it as a lost context does.
        untilStep(Guide::G1001, "the fight's first dialogue", 2400);
        TalkUI::getInstance().dispose();
        guide().retGuide();
        until([&] { return !CreateRoleUIView::getInstance().name().empty(); }, "a random name");
        tapText("进入游戏");
        until([] { return HomeView::getInstance().initLoadFinished; }, "the home screen", 1200);
    }

    // Pages through the dialogues of a stage fight until the result screen of a win or the world map is back.
    void fightStage() {
        until([] { return FightView::getInstance().initLoadFinished; }, "the stage fight", 2400);
        until(
            [&] {
                TalkUI& talk = TalkUI::getInstance();
                if (talk.initLoadFinished && talk.showState == BasePopBoard::SHOWED) {
                    talk.toEnd();
                }
                return FightAccountView::getInstance().initLoadFinished ||
                       FightWorldMapView::getInstance().initLoadFinished;
            },
            "the end of the stage fight", 20000);
    }

    // A stage section's frames from the world-map button to the board's fight button, then the fight.
    void stage(int first, const std::string& name) {
        tapFramed(first + 1, name + "_world");
        tapFramed(first + 3, name + "_tile");
        tapFramed(first + 5, name + "_fight");
        fightStage();
    }
    // A won stage's result confirmed, its closing dialogue read and the level-up board's button that follows.
    void wonStage(int ok, const std::string& name, int boardStep, const std::string& board) {
        tapFramed(ok, name + "_ok");
        readTalk("干得漂亮");
        tapFramed(boardStep, board);
    }
    // A recruitment section after its first dialogue: the button, the summon, the hero's OK and the close.
    void call(int first, const std::string& name) {
        for (auto [row, what] : {std::pair{1, "_button"}, {3, "_summon"}, {5, "_ok"}, {7, "_close"}})
            tapFramed(first + row, name + what);
    }
    // A line-up section: the button, the slot's "+", the chooser's first hero and the close.
    void team(int first, const std::string& name) {
        for (auto [row, what] : {std::pair{1, "_button"}, {3, "_plus"}, {5, "_pick"}, {6, "_close"}})
            tapFramed(first + row, name + what);
    }

    void road() {
        // Recruitment.
        untilStep(Guide::G2, "the first section");
        // A tap beside the frame is swallowed.
        tapAt(480, 320);
        frames(5);
        EXPECT_EQ(guide().guideID, Guide::G2);
        EXPECT_TRUE(current(HomeView::getInstance()));
        tapFramed(Guide::G2, "call_button", bar().button(TitleUI::Button::Supply));
        tapFramed(Guide::G4, "call_summon");
        untilStep(Guide::G6, "the hero board");
        readTalk("招募到我");
        expectCoversTheScreen(picture("map/map002.jpg"), "the hero board's backdrop");
        // The bubble that asks for the new hero's line-up leaves the buy-again strip under it in view.
        until([&] { return TestAccess::bubbleShown(GuidePlayer::getInstance()); }, "the hero board's bubble");
        frames(20);
        ASSERT_NE(picture("ui/game/icons/icon471.png"), nullptr) << "the buy-again strip";
        EXPECT_TRUE(layout::apart(GuidePlayer::getInstance(), *picture("ui/game/icons/icon471.png"),
                                  "the bubble and the buy-again strip"));
        tapFramed(Guide::G6, "call_ok");
        tapFramed(Guide::G8, "call_close");
        // Line-up.
        tapFramed(Guide::G10, "team_button", bar().button(TitleUI::Button::Team));
        untilStep(Guide::G12, "the line-up");
        readTalk("一个人可打不过");
        tapFramed(Guide::G12, "team_plus");
        tapFramed(Guide::G14, "team_pick");
        tapFramed(Guide::G15, "team_close");
        EXPECT_EQ(recordOf(Guide::STEP_1_CALL)->tutorial_num, 8);
        EXPECT_EQ(recordOf(Guide::STEP_1_TEAM)->tutorial_num, 7);
        // Stage 1-1, lost once: the world map comes back and the tile is framed again.
        sandbox::stageTimeLimit = 2;
        stage(Guide::G16, "stage11");
        FightAccountView& result = FightAccountView::getInstance();
        ASSERT_FALSE(result.data.isSuccess);
        EXPECT_FALSE(guide().frameShown()) << "a lost fight's result is the player's own";
        waitMs(1500);
        shot("tutorial_stage11_lost_" + sizeName());
        Journey::tapNode(*TestAccess::okButton(result), "the result's confirm button");
        untilStep(Guide::G19, "the tile framed again", 4800);
        sandbox::stageTimeLimit = 90;
        tapFramed(Guide::G19, "stage11_again");
        tapFramed(Guide::G21, "stage11_fight_again");
        fightStage();
        wonStage(Guide::G23, "stage11", Guide::G10004, "level2_board");
        EXPECT_EQ(recordOf(Guide::STEP_1_FIGHT)->tutorial_num, 16);
        EXPECT_EQ(recordOf(Guide::STEP_1_FIGHT)->step_type, 1);
        // Gear.
        tapFramed(Guide::G25, "gear_hero", TestAccess::figure(home(), 0));
        tapFramed(Guide::G27, "gear_slot");
        tapFramed(Guide::G29, "gear_item");
        // The worn piece's power shows on the hero screen before it closes.
        until(
            [&] {
                for (const sandbox::HeroState& h : server().account("new").player.heroes)
                    if (std::ranges::any_of(h.gear, [](int32_t piece) { return piece != 0; }))
                        return shows("战力" + std::to_string(sandbox::heroPower(server(), h)));
                return false;
            },
            "the power with the piece worn");
        tapFramed(Guide::G30, "gear_close");
        // Stage 1-2, level 3; line-up 2, stage 1-3, level 4.
        stage(Guide::G96, "stage12");
        wonStage(Guide::G104, "stage12", Guide::G52, "level3_board");
        team(Guide::G44, "team2");
        stage(Guide::G105, "stage13");
        wonStage(Guide::G113, "stage13", Guide::G10003, "level4_board");
        // Recruitment 2, line-up 3, stage 1-4.
        call(Guide::G31, "call2");
        team(Guide::G53, "team3");
        stage(Guide::G114, "stage14");
        // Once the bars have run, each stands at its hero's experience within its level, as the pushed record and the
        // books hold it: the hero recruited just before (火莲, still level 1) from empty to its 140 of 150.
        until(
            [&] {
                const auto bars = TestAccess::resultBars(result);
                return result.centerMove && !bars.empty() &&
                       std::ranges::none_of(bars, [](const auto& b) { return b.moving; });
            },
            "the result's bars at rest", 400);
        for (const TestAccess::ResultBar& bar : TestAccess::resultBars(result)) {
            const auto books =
                std::ranges::find(server().account("new").player.heroes, bar.code, &sandbox::HeroState::code);
            ASSERT_NE(books, server().account("new").player.heroes.end()) << bar.code;
            EXPECT_EQ(bar.value, books->exp) << books->name;
            EXPECT_EQ(bar.max, sandbox::heroExpNeeded(books->level)) << books->name;
            EXPECT_GT(bar.value, 0) << books->name << " took experience";
        }
        until([&] { return TestAccess::dropsRevealed(result); }, "the drops", 200);
        waitMs(800);  // their pop-in ends
        shot("tutorial_stage14_bars_" + sizeName());
        tapFramed(Guide::G122, "stage14_ok");

        struct Count {
            int id, num;
        };
        for (const Count& c :
             {Count{Guide::STEP_1_EQUIP, 7}, Count{Guide::STEP_1_FIGHT2, 9}, Count{Guide::STEP_1_LEVELUP3, 2},
              Count{Guide::STEP_1_TEAM2, 7}, Count{Guide::STEP_1_FIGHT3, 9}, Count{Guide::STEP_1_LEVELUP5, 2},
              Count{Guide::STEP_1_CALL2, 8}, Count{Guide::STEP_1_TEAM3, 7}, Count{Guide::STEP_1_FIGHT4, 9}}) {
            const GuideRecord* r = recordOf(c.id);
            ASSERT_NE(r, nullptr) << c.id;
            EXPECT_EQ(r->tutorial_num, c.num) << r->tutorial_name;
            EXPECT_EQ(r->step_type, 1) << r->tutorial_name;
        }
        EXPECT_EQ(server().account("new").player.level, 5);
        // The heroes the road handed out start their skills at level 1, as a new hero's stand.
        for (const sandbox::HeroState& h : server().account("new").player.heroes)
            for (int32_t level : h.skillLevels) EXPECT_LE(level, h.level) << h.name;
    }
};

// At the fixture's screen: 960 x 640, or $LASTLANE_SIZE.
TEST_F(FirstRoad, TappingOnlyInsideTheFramesLeadsFromRecruitmentToStageOneFour) {
    enterHome(0);
    road();
}

TEST_F(FirstRoad, TheFramesFitAWideScreen) {
    enterHome(1136);
    road();
}

}  // namespace
