// Journey: a role past stage 1-4 rises through the level-up boards of levels 11, 12, 13, 14 and 17 and is led into
// the arena, sacrifice, friends, a hard stage and exploration, tapping only inside the frames; the fights between
// them are the player's own. The last tap sends every record of the run. Every frame is shot at the journey's size.
#include <gtest/gtest.h>

#include "framework/widgets/g_simple_button.h"

#include <algorithm>
#include <mutex>

#include "framework/config/game_config.h"
#include "framework/net/command_config.h"
#include "game/arena/hight_ladder_ui_view.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/campaign/map_point.h"
#include "game/campaign/talk_ui2.h"
#include "game/campaign/up_level_ui.h"
#include "game/explore/explore_default_view.h"
#include "game/explore/explore_pet_tip.h"
#include "game/fight/screen/fight_account_view.h"
#include "game/fight/screen/fight_view.h"
#include "game/fight/screen/talk_ui.h"
#include "game/friends/friend_ui_view.h"
#include "game/items/pet_pack_ui_view.h"
#include "game/items/sacrifice_ui_view.h"
#include "game/items/shows_tip.h"
#include "game/tutorial/guide.h"
#include "game/tutorial/guide_record.h"
#include "sandbox/modules.h"
#include "support/test_access.h"
#include "tutorial_journey.h"

namespace {

class LaterRoad : public TutorialJourney {
  protected:
    LaterRoad() { shotPrefix = "tutorial_later_"; }

    // A role that has won stage 1-4 and stands at level 10, one clear short of 11; its login resumes at the gate.
    void enterAtLevelTen(int width) {
        enterAt(width, 10, 4);
        until([] { return UpLevelUI::getInstance().getGuideID() == Guide::G39; }, "the level-11 gate armed");
        EXPECT_FALSE(guide().isGuding) << "the road rests at a gate";
    }

    // The same role at another level, with as many heroes; a width of 0 takes the fixture's screen.
    void enterAt(int width, int32_t level, size_t heroes,
                 const std::function<void(sandbox::PlayerState&)>& change = nullptr) {
        sandbox::PlayerState p = roadPlayer();
        // Fewer heroes: the starting one goes, the road's stay, so the road reads as walked.
        if (heroes < p.heroes.size()) p.heroes.erase(p.heroes.begin(), p.heroes.begin() + (p.heroes.size() - heroes));
        p.level = level;
        p.exp = "0";
        if (change) change(p);
        loginAsRoadRole(p, width);
    }

    // Pages through the fight's dialogues until a result screen or the world map is back.
    void fightToTheEnd() {
        until([] { return FightView::getInstance().initLoadFinished; }, "the fight", 2400);
        until(
            [&] {
                TalkUI& talk = TalkUI::getInstance();
                if (talk.initLoadFinished && talk.showState == BasePopBoard::SHOWED) talk.toEnd();
                return FightAccountView::getInstance().initLoadFinished;
            },
            "the end of the fight", 20000);
    }

    // A stage the player fights on the way to the next level: world map, its first tile, the fight, the result.
    void freeStage() {
        if (!current(FightWorldMapView::getInstance())) {
            closeToHome("the later road");
            until([] { return HomeView::getInstance().initLoadFinished; }, "home");
            waitMs(1500);
            Journey::tapNode(*bar().button(TitleUI::Button::WorldMap), "the world map button");
        }
        FightWorldMapView& map = FightWorldMapView::getInstance();
        until([&] { return map.initLoadFinished && !TestAccess::stageTiles(map).empty(); }, "the world map", 1200);
        waitMs(500);
        Journey::tapNode(*TestAccess::stageTiles(map).front(), "the first stage tile");
        TalkUI2& board = TalkUI2::getInstance();
        until([&] { return board.initLoadFinished; }, "the stage board");
        waitMs(500);
        tapNode(TestAccess::fightButton(board).get(), "the stage board's fight button");
        fightToTheEnd();
        untilTheBoard();
    }

    // A won stage's result confirmed, its closing dialogue read, the level-up board that the world map then shows.
    void untilTheBoard() {
        FightAccountView& result = FightAccountView::getInstance();
        ASSERT_TRUE(result.data.isSuccess) << "a stage is lost";
        waitMs(1500);
        tapNode(TestAccess::okButton(result).get(), "the result's confirm button");
        until(
            [] {
                TalkUI& talk = TalkUI::getInstance();
                if (talk.initLoadFinished && talk.showState == BasePopBoard::SHOWED) talk.toEnd();
                return UpLevelUI::getInstance().initLoadFinished;
            },
            "the level-up board", 2400);
    }

    void road() {
        // Level 11: the board opens the arena, whose first challenge is framed.
        freeStage();
        EXPECT_EQ(TestAccess::builtFeature(UpLevelUI::getInstance()), GameConfig::FUN_PVP);
        tapFramed(Guide::G40, "level11_board");
        EXPECT_EQ(guide().guideID, Guide::G41);
        EXPECT_FALSE(guide().frameShown() || TestAccess::maskShown(guide())) << "nothing drawn while the arena builds";
        until([] { return HightLadderUIView::getInstance().initLoadFinished; }, "the arena", 2400);
        waitMs(500);
        {
            const auto& rows = HightLadderUIView::getInstance().rows();
            tapFramed(Guide::G42, "arena_challenge", rows.empty() ? nullptr : rows.front().button.get());
        }
        EXPECT_EQ(guide().guideID, Guide::G86);
        EXPECT_FALSE(guide().isGuding);
        fightToTheEnd();
        waitMs(1500);
        tapNode(TestAccess::okButton(FightAccountView::getInstance()).get(), "the arena result's confirm button");
        // A new best rank is rewarded on a board of its own.
        until([this] { return shows("历史最高"); }, "the best-rank board");
        waitMs(500);
        tapText("确定");
        frames(30);

        // Level 12: home, the hero pack, the sacrifice button, the first hero.
        freeStage();
        EXPECT_EQ(TestAccess::builtFeature(UpLevelUI::getInstance()), GameConfig::FUN_OFFER);
        tapFramed(Guide::G87, "level12_board");
        waitMs(1500);
        tapFramed(Guide::G72, "sacrifice_heroes", bar().button(TitleUI::Button::Heroes));
        tapFramed(Guide::G74, "sacrifice_button", TestAccess::sacrificeButton(PetPackUIView::getInstance()).get());
        {
            // The screen's three lines of help stand clear of the empty target's placeholder.
            const display::Node* placeholder = picture("icon2_sacrifice.png");
            ASSERT_NE(placeholder, nullptr);
            EXPECT_EQ(textsOver(*placeholder), std::vector<std::string>{});
        }
        tapFramed(Guide::G76, "sacrifice_first");
        EXPECT_EQ(guide().guideID, Guide::G123);

        // Level 13: the board opens the friends screen; the helper robot is befriended and gives its vitality.
        freeStage();
        EXPECT_EQ(TestAccess::builtFeature(UpLevelUI::getInstance()), GameConfig::FUN_FRIEND);
        tapFramed(Guide::G124, "level13_board");
        tapFramed(Guide::G89, "friend_robot");
        tapFramed(Guide::G90, "friend_robot_vitality");
        tapFramed(Guide::G95, "friend_received_ok");
        // A new role's day: the robot's gift is the only one accepted.
        EXPECT_TRUE(shows("20/100"));
        tapFramed(Guide::G91, "friend_close", TestAccess::closeButton(FriendUIView::getInstance()));
        EXPECT_EQ(guide().guideID, Guide::G125);
        EXPECT_TRUE(server().account("new").player.life > 0);

        // Level 14: home, the world map, the hard stages, their first tile and its fight.
        freeStage();
        EXPECT_EQ(TestAccess::builtFeature(UpLevelUI::getInstance()), GameConfig::FUN_HARD);
        tapFramed(Guide::G126, "level14_board");
        waitMs(1500);
        tapFramed(Guide::G80, "hard_world", bar().button(TitleUI::Button::WorldMap));
        // The world map fixes the hard tab at (757, 76), and the section its frame at (765, 80): the frame rings the
        // tab's middle.
        tapFramed(Guide::G82, "hard_tab");
        // The tab is taken, not refused: the hard stages show and the framed tile is a hard one.
        until([] { return FightWorldMapView::getInstance().initLoadFinished; }, "the hard map");
        EXPECT_EQ(FightWorldMapView::getInstance().curSelectType, 1) << "the hard tab was refused";
        EXPECT_FALSE(shows("通关德玛城邦后开启"));
        {
            const auto& tiles = TestAccess::stageTiles(FightWorldMapView::getInstance());
            tapFramed(Guide::G83, "hard_tile", tiles.empty() ? nullptr : tiles.front().get());
        }
        tapFramed(Guide::G85, "hard_fight", TestAccess::fightButton(TalkUI2::getInstance()).get());
        EXPECT_EQ(guide().guideID, Guide::G60);
        EXPECT_FALSE(guide().isGuding) << "the hard stage's fight is the player's";
        fightToTheEnd();
        untilTheBoard();
        // Level 15 opens nothing of the road: the board closes as its button does, and the gate stays armed.
        EXPECT_EQ(guide().guideID, Guide::G60);
        waitMs(500);
        tapNode(*TestAccess::confirmButton(UpLevelUI::getInstance()), "the level-up board's button");
        frames(30);

        // Level 17: home, where exploration begins.
        {
            std::lock_guard guard(server().lock());
            server().account("new").player.level = 16;
        }
        freeStage();
        EXPECT_EQ(TestAccess::builtFeature(UpLevelUI::getInstance()), GameConfig::FUN_DESCOVER);
        tapFramed(Guide::G61, "level17_board");
        waitMs(1500);
        explore();
    }

    void explore();

    void expectRecords() {
        struct Count {
            int id, num;
        };
        for (const Count& c :
             {Count{Guide::STEP_1_LEVELUP, 2}, Count{Guide::STEP_1_PVP, 2}, Count{Guide::STEP_1_LEVELUP19, 2},
              Count{Guide::STEP_1_XJ, 6}, Count{Guide::STEP_1_LEVELUP12, 8}, Count{Guide::STEP_1_LEVELUP21, 2},
              Count{Guide::STEP_1_HARDSTAGE, 7}, Count{Guide::STEP_1_LEVELUP17, 2}}) {
            const GuideRecord* found = nullptr;
            for (const Ref<GuideRecord>& r : guide().guideRecords)
                if (r->tutorial_id == c.id) found = r.get();
            ASSERT_NE(found, nullptr) << c.id;
            EXPECT_EQ(found->tutorial_num, c.num) << found->tutorial_name;
            EXPECT_EQ(found->step_type, 1) << found->tutorial_name;
        }
    }
};

void LaterRoad::explore() {
    const int before = sent(CommandConfig::TYPE_LOGIN, CommandConfig::ROLE_GUIDE);
    tapFramed(Guide::G63, "explore_entry");
    ExploreDefaultView& regions = ExploreDefaultView::getInstance();
    until([&] { return regions.initLoadFinished; }, "the exploration screen", 2400);
    tapFramed(Guide::G65, "explore_dispatch");
    ExplorePetTip& picker = ExplorePetTip::getInstance();
    until([&] { return picker.initLoadFinished; }, "the hero picker", 2400);
    // In the tutorial's hands the picker ticks the first four heroes by itself.
    const std::vector<bool> ticked = TestAccess::selected(picker);
    EXPECT_EQ(std::count(ticked.begin(), ticked.end(), true), 4);
    tapFramed(Guide::G67, "explore_start", TestAccess::startButton(picker));
    EXPECT_EQ(guide().guideID, -1);
    EXPECT_FALSE(guide().isGuding);
    EXPECT_FALSE(guide().frameShown());
    EXPECT_EQ(regions.saveCode[0].size(), 4u) << "four heroes in region 0";
    // The last tap sends every record of the run at once, and the list stays.
    untilSent(CommandConfig::TYPE_LOGIN, CommandConfig::ROLE_GUIDE);
    EXPECT_EQ(sent(CommandConfig::TYPE_LOGIN, CommandConfig::ROLE_GUIDE), before + 1);
    const auto& seen = server().account("new").lastGuideRecords;
    ASSERT_EQ(seen.size(), guide().guideRecords.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].id, guide().guideRecords[i]->tutorial_id);
        EXPECT_EQ(seen[i].num, guide().guideRecords[i]->tutorial_num);
        EXPECT_EQ(seen[i].closed, guide().guideRecords[i]->step_type);
    }
    EXPECT_FALSE(server().account("new").player.tutorialRoad) << "no later login resumes a section";
}

TEST_F(LaterRoad, LevelsElevenToSeventeenLeadThroughArenaSacrificeFriendsAHardStageAndExploration) {
    enterAtLevelTen(0);
    road();
    expectRecords();
}

TEST_F(LaterRoad, TheFramesFitAWideScreen) {
    enterAtLevelTen(1136);
    road();
    expectRecords();
}

// A login at level 12 resumes the sacrifice section. While sacrifice is still locked its button only toasts; the
// masked wait that follows gives up after 25 seconds and leaves the screen to the player.
TEST_F(LaterRoad, ALockedSacrificeEndsTheSectionsMaskedWaitAfterTwentyFiveSeconds) {
    enterAt(0, 12, 4, [](sandbox::PlayerState& p) {
        for (auto& [code, level] : p.unlocks)
            if (code == GameConfig::FUN_OFFER) level = 20;
    });
    tapFramed(Guide::G72, "locked_sacrifice_heroes", bar().button(TitleUI::Button::Heroes));
    tapFramed(Guide::G74, "locked_sacrifice_button");
    EXPECT_EQ(guide().guideID, Guide::G75);
    EXPECT_TRUE(TestAccess::maskShown(guide()));
    EXPECT_TRUE(current(PetPackUIView::getInstance())) << "the locked feature opened nothing";
    waitMs(Guide::MASKED_WAIT_MS - 1000);
    EXPECT_EQ(guide().guideID, Guide::G75) << "still waiting";
    waitMs(1500);
    EXPECT_EQ(guide().guideID, -1);
    EXPECT_FALSE(guide().isGuding);
    EXPECT_FALSE(TestAccess::maskShown(guide()));
    shot("tutorial_later_locked_sacrifice_given_up");
}

// A login at level 13 resumes the friend section from the home screen, with a record "好友" of its own that every
// friend step closes again.
TEST_F(LaterRoad, ALoginAtThirteenRunsTheFriendSectionFromHomeIntoARecordOfItsOwn) {
    enterAt(1136, 13, 4);
    tapFramed(Guide::G93, "resumed_friends_button", bar().button(TitleUI::Button::Friends));
    tapFramed(Guide::G89, "resumed_friend_robot");
    tapFramed(Guide::G90, "resumed_friend_vitality");
    tapFramed(Guide::G95, "resumed_friend_received_ok");
    tapFramed(Guide::G91, "resumed_friend_close", TestAccess::closeButton(FriendUIView::getInstance()));
    EXPECT_EQ(guide().guideID, Guide::G125);
    EXPECT_FALSE(guide().isGuding);
    const GuideRecord* friends = nullptr;
    for (const Ref<GuideRecord>& r : guide().guideRecords)
        if (r->tutorial_id == Guide::STEP_1_FRIEND) friends = r.get();
    ASSERT_NE(friends, nullptr);
    EXPECT_EQ(friends->tutorial_name, "好友");
    EXPECT_EQ(friends->tutorial_num, 8);
    EXPECT_EQ(friends->step_type, 1);
    EXPECT_EQ(guide().openRecord()->tutorial_id, Guide::STEP_1_LEVELUP21) << "the gate opens the next record";
    EXPECT_EQ(server().account("new").player.life, 80) << "the robot's 20 vitality";
}

// A login at level 17 resumes exploration from the home screen. With three heroes the picker ticks none by itself,
// so the last tap starts nothing and the picker stays, but the tutorial ends and the records go out all the same.
TEST_F(LaterRoad, ALoginAtSeventeenResumesExplorationAndThreeHeroesStillEndTheTutorial) {
    enterAt(0, 17, 3);
    untilStep(Guide::G63, "the radar's frame");
    EXPECT_TRUE(guide().isGuding);
    waitMs(1000);
    tapFramed(Guide::G63, "resumed_explore_entry");
    until([] { return ExploreDefaultView::getInstance().initLoadFinished; }, "the exploration screen", 2400);
    tapFramed(Guide::G65, "resumed_explore_dispatch");
    ExplorePetTip& picker = ExplorePetTip::getInstance();
    until([&] { return picker.initLoadFinished; }, "the hero picker", 2400);
    const std::vector<bool> ticked = TestAccess::selected(picker);
    EXPECT_EQ(ticked.size(), 3u);
    EXPECT_EQ(std::count(ticked.begin(), ticked.end(), true), 0);
    tapFramed(Guide::G67, "resumed_explore_start");
    untilSent(CommandConfig::TYPE_LOGIN, CommandConfig::ROLE_GUIDE);
    EXPECT_EQ(guide().guideID, -1);
    EXPECT_FALSE(guide().isGuding);
    EXPECT_TRUE(picker.initLoadFinished) << "nothing confirmed, the picker stays";
    EXPECT_TRUE(ExploreDefaultView::getInstance().saveCode[0].empty());
    const auto& seen = server().account("new").lastGuideRecords;
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().id, Guide::STEP_1_FARM);
    EXPECT_EQ(seen.back().num, 6);
    EXPECT_EQ(seen.back().closed, 1);
}

}  // namespace
