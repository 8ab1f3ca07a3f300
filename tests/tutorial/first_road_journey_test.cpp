// Journey: a new role's road from the home screen to stage 1-4, tapping only inside the tutorial's frames: recruit,
// line-up, 1-1, level 2, gear, 1-2, level 3, line-up, 1-3, level 4, recruit, line-up, 1-4. A tap beside a frame does
// nothing, and a lost stage is framed again. Every frame is shot at the journey's screen size.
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
#include "tutorial_journey.h"

namespace {

class FirstRoad : public TutorialJourney {
  protected:
    std::string size;
    int shots = 0;

    // A new role that has played its first fight: role creation, then home with the first section waiting.
    void enterHome(int width) {
        size = std::to_string(width);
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

    // Waits for the tap step's frame, shoots it, and taps in its middle.
    void tapFramed(int step, const std::string& name) {
        untilStep(step, "step " + std::to_string(step), 2400);
        until([&] { return guide().frameShown() && !TalkUI::getInstance().initLoadFinished; }, "the frame of " + name,
              2400);
        frames(20);
        shot("tutorial_" + std::to_string(++shots) + "_" + name + "_" + size);
        tapFrame();
        frames(2);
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

    void stage(int first, int tile, const std::string& name) {
        tapFramed(first + 1, name + "_world");
        tapFramed(first + 3, name + "_tile");
        tapFramed(first + 5, name + "_fight");
        fightStage();
    }

    void readPlainTalk(const std::string& firstWords) { readTalk(firstWords); }

    void road() {
        // Recruitment.
        untilStep(Guide::G2, "the first section");
        // A tap beside the frame is swallowed.
        tapAt(480, 320);
        frames(5);
        EXPECT_EQ(guide().guideID, Guide::G2);
        EXPECT_TRUE(current(HomeView::getInstance()));
        tapFramed(Guide::G2, "call_button");
        tapFramed(Guide::G4, "call_summon");
        untilStep(Guide::G6, "the hero board");
        readPlainTalk("招募到我");
        tapFramed(Guide::G6, "call_ok");
        tapFramed(Guide::G8, "call_close");
        // Line-up.
        tapFramed(Guide::G10, "team_button");
        untilStep(Guide::G12, "the line-up");
        readPlainTalk("一个人可打不过");
        tapFramed(Guide::G12, "team_plus");
        tapFramed(Guide::G14, "team_pick");
        tapFramed(Guide::G15, "team_close");
        EXPECT_EQ(recordOf(Guide::STEP_1_CALL)->tutorial_num, 8);
        EXPECT_EQ(recordOf(Guide::STEP_1_TEAM)->tutorial_num, 7);
        // Stage 1-1, lost once: the world map comes back and the tile is framed again.
        sandbox::stageTimeLimit = 2;
        stage(Guide::G16, 0, "stage11");
        FightAccountView& result = FightAccountView::getInstance();
        ASSERT_FALSE(result.data.isSuccess);
        EXPECT_FALSE(guide().frameShown()) << "a lost fight's result is the player's own";
        waitMs(1500);
        shot("tutorial_stage11_lost_" + size);
        tapNode(*result.okButton(), "the result's confirm button");
        untilStep(Guide::G19, "the tile framed again", 4800);
        sandbox::stageTimeLimit = 90;
        tapFramed(Guide::G19, "stage11_again");
        tapFramed(Guide::G21, "stage11_fight_again");
        fightStage();
        tapFramed(Guide::G23, "stage11_ok");
        readTalk("干得漂亮");
        // Level 2.
        tapFramed(Guide::G10004, "level2_board");
        EXPECT_EQ(recordOf(Guide::STEP_1_FIGHT)->tutorial_num, 16);
        EXPECT_EQ(recordOf(Guide::STEP_1_FIGHT)->step_type, 1);
        // Gear.
        tapFramed(Guide::G25, "gear_hero");
        tapFramed(Guide::G27, "gear_slot");
        tapFramed(Guide::G29, "gear_item");
        tapFramed(Guide::G30, "gear_close");
        // Stage 1-2, level 3.
        stage(Guide::G96, 1, "stage12");
        tapFramed(Guide::G104, "stage12_ok");
        readTalk("干得漂亮");
        tapFramed(Guide::G52, "level3_board");
        // Line-up 2, stage 1-3, level 4.
        tapFramed(Guide::G45, "team2_button");
        tapFramed(Guide::G47, "team2_plus");
        tapFramed(Guide::G49, "team2_pick");
        tapFramed(Guide::G50, "team2_close");
        stage(Guide::G105, 2, "stage13");
        tapFramed(Guide::G113, "stage13_ok");
        readTalk("干得漂亮");
        tapFramed(Guide::G10003, "level4_board");
        // Recruitment 2, line-up 3, stage 1-4.
        tapFramed(Guide::G32, "call2_button");
        tapFramed(Guide::G34, "call2_summon");
        tapFramed(Guide::G36, "call2_ok");
        tapFramed(Guide::G38, "call2_close");
        tapFramed(Guide::G54, "team3_button");
        tapFramed(Guide::G56, "team3_plus");
        tapFramed(Guide::G58, "team3_pick");
        tapFramed(Guide::G59, "team3_close");
        stage(Guide::G114, 3, "stage14");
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
    }
};

TEST_F(FirstRoad, TappingOnlyInsideTheFramesLeadsFromRecruitmentToStageOneFour) {
    enterHome(960);
    road();
}

TEST_F(FirstRoad, TheFramesFitAWideScreen) {
    enterHome(1136);
    road();
}

}  // namespace
