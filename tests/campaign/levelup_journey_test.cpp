// The level-up board: a pushed level-up waits until the world map has been built, its go-to leads to the feature that
// the board names even when a later level-up arrives while it is open, and a run of level-ups shows every board.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "framework/widgets/g_simple_button.h"

#include "framework/config/game_config.h"
#include "framework/net/command_config.h"
#include "framework/screens/navigate_manager.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/campaign/up_level_ui.h"
#include "game/home/title_ui.h"
#include "game/login/select_server_ui_view.h"
#include "game/tutorial/guide.h"
#include "platform/native/native_services.h"
#include "sandbox/sandbox.h"
#include "support/scene_texts.h"
#include "support/test_access.h"
#include "support/veteran_journey.h"

namespace {

class LevelUp : public VeteranJourney {
  protected:
    FightWorldMapView& map = FightWorldMapView::getInstance();
    UpLevelUI& board = UpLevelUI::getInstance();

    void pushLevelUp(int before, int after, int feature, int rewards) {
        sandbox::FieldWriter w;
        w.i32(before).i32(after).i32(50).i32(62).i8(4).i32(20).i32(3000).i8(feature).i32(rewards);
        for (int i = 0; i < rewards; ++i) w.i32(10020001).text("经验药水").i16(211).i8(2).i32(2);
        server().pushToAll(CommandConfig::TYPE_PLAYER, CommandConfig::UPDATE_LIFEXP_LEVELUP, w);
        frames(2);
    }

    // A way off the board that goes nowhere: its confirm button, or a tap beside a board that offers a go-to.
    void tapConfirmOrClose() {
        if (TestAccess::confirmShown(board)) {
            tapNode(*TestAccess::confirmButton(board), "the confirm button");
        } else {
            tapOutsideBoards();
        }
    }
};

TEST_F(LevelUp, APendingLevelUpShowsOverTheMapAndItsGoToKeepsTheFeatureItNamed) {
    enterAsVeteran();
    pushLevelUp(35, 36, GameConfig::FUN_CLEAN, 4);
    EXPECT_TRUE(board.hasUp);
    EXPECT_FALSE(board.initLoadFinished) << "it waits for a screen that may be covered";
    map.open(nullptr);
    until([&] { return board.initLoadFinished; }, "the level-up board over the map");
    EXPECT_TRUE(shows("开启新系统"));
    EXPECT_TRUE(shows("净化系统开启"));
    EXPECT_TRUE(shows("LV36"));
    EXPECT_TRUE(TestAccess::goButtonShown(board));
    EXPECT_FALSE(TestAccess::confirmShown(board));
    // Four rewards: a row of three and one below; the area scrolls over two rows.
    ASSERT_EQ(TestAccess::rewardIcons(board), 4u);
    EXPECT_DOUBLE_EQ(TestAccess::rewardX(board, 0), 7 - 15);
    EXPECT_TRUE(TestAccess::firstRewardWhole(board)) << "the area's clip cuts the first reward";
    EXPECT_DOUBLE_EQ(TestAccess::rewardY(board, 3), 90);
    EXPECT_DOUBLE_EQ(TestAccess::rewardExtent(board), 160);
    frames(10);
    EXPECT_GE(contrastOf("LV36"), 3) << "the pulsing new level stays readable on its row";
    // The light burst turns behind the board clear of the top bar's figures at any angle: it reaches as far as its
    // corners from its centre.
    ASSERT_TRUE(TestAccess::lightBurst(board) && TitleUI::getInstance().container);
    const display::Rect own = TestAccess::lightBurst(board)->localBounds();
    const display::Point centre =
        TestAccess::lightBurst(board)->localToGlobal({own.x + own.width / 2, own.y + own.height / 2});
    const display::Point corner = TestAccess::lightBurst(board)->localToGlobal({own.x, own.y});
    const double reach = std::hypot(corner.x - centre.x, corner.y - centre.y);
    double barBottom = 0;
    forEachShown(*TitleUI::getInstance().container, [&](display::Node& node) {
        if (textOf(node).empty()) return;
        const display::Rect r = node.boundsIn(nullptr);
        barBottom = std::max(barBottom, r.y + r.height);
    });
    ASSERT_GT(barBottom, 0) << "the top bar shows its figures";
    EXPECT_GE(centre.y - reach, barBottom) << "the burst reaches over the top bar's figures";
    {
        // The level row's values end well inside their light strip, which stands 24 points inside the page.
        const display::Rect page = pageUnder(board);
        double right = 0;
        forEachShown(board, [&](display::Node& node) {
            if (textOf(node).starts_with("LV")) right = std::max(right, node.boundsIn(&board).right());
        });
        EXPECT_GE(page.right() - right, 24 + 10) << "the new level runs to the end of its row";
    }
    shot("levelup_board");

    // A level-up pushed while the board is open changes neither the board nor where its go-to leads; it waits for
    // the next map, since the go-to leaves for its feature.
    pushLevelUp(36, 37, GameConfig::FUN_FRIEND, 0);
    EXPECT_EQ(TestAccess::builtFeature(board), GameConfig::FUN_CLEAN);
    tapNode(*TestAccess::goButton(board), "the go-to button");
    until([&] { return board.initState == BasePopBoard::NO_INIT; }, "the board closes");
    EXPECT_EQ(TitleUI::getInstance().isTipMark, 1) << "the purification go-to ran";
    frames(20);
    EXPECT_EQ(board.initState, BasePopBoard::NO_INIT) << "the next board does not cover the feature gone to";
    EXPECT_TRUE(board.hasUp) << "the level-up pushed while the board was open is lost";
    map.open(nullptr);
    until([&] { return board.initLoadFinished; }, "the waiting level-up over the next map");
    EXPECT_TRUE(shows("LV37"));
    EXPECT_EQ(TestAccess::builtFeature(board), GameConfig::FUN_FRIEND);
}

TEST_F(LevelUp, ARunOfLevelUpsShowsEveryBoardInTurn) {
    enterAsVeteran();
    // Three wins away from the map, each a level: every board shows, in order, each with its own feature.
    pushLevelUp(35, 36, GameConfig::FUN_PVP, 0);
    pushLevelUp(36, 37, GameConfig::FUN_NO, 0);
    pushLevelUp(37, 38, GameConfig::FUN_HARD, 0);
    map.open(nullptr);
    const struct {
        const char* level;
        int32_t feature;
        const char* caption;
    } expected[] = {{"LV36", GameConfig::FUN_PVP, "天梯系统开启"},
                    {"LV37", GameConfig::FUN_NO, "恭喜等级提升"},
                    {"LV38", GameConfig::FUN_HARD, "困难关卡开启"}};
    for (const auto& e : expected) {
        until([&] { return board.initLoadFinished; }, e.level);
        EXPECT_TRUE(shows(e.level)) << e.level;
        EXPECT_TRUE(shows(e.caption)) << e.level;
        EXPECT_EQ(TestAccess::builtFeature(board), e.feature) << e.level;
        waitMs(300);
        // Leaving it for nowhere, the player sees the next board open over the same map.
        tapConfirmOrClose();
        until([&] { return !board.initLoadFinished; }, "the board closes");
    }
    until([&] { return board.initState == BasePopBoard::NO_INIT; }, "the last board closes");
    frames(20);
    EXPECT_FALSE(board.hasUp);
    EXPECT_EQ(board.initState, BasePopBoard::NO_INIT) << "a fourth board";
}

// The board names the gold exchange, whose go-to it does not lead to: its button closes the board and asks for
// nothing, and the player, still on the map, sees the next board at once.
TEST_F(LevelUp, AGoToThatLeadsNowhereClosesTheBoardAndTheNextShowsOnTheSameMap) {
    enterAsVeteran();
    pushLevelUp(7, 8, GameConfig::FUN_GOLD, 0);
    pushLevelUp(8, 9, GameConfig::FUN_NO, 0);
    map.open(nullptr);
    until([&] { return board.initLoadFinished; }, "the level-8 board");
    EXPECT_TRUE(shows("点金手开启"));
    EXPECT_TRUE(TestAccess::goButtonShown(board));
    shot("levelup_gold_exchange");
    waitMs(300);
    const size_t asked = server().requests().size();
    tapNode(*TestAccess::goButton(board), "the go-to button");
    until([&] { return !board.initLoadFinished; }, "the board closes");
    until([&] { return board.initLoadFinished; }, "the next board over the same map", 120);
    EXPECT_TRUE(shows("LV9"));
    EXPECT_EQ(NavigateManager::getInstance().getCurrentView(), &map);
    EXPECT_EQ(server().requests().size(), asked) << "the go-to asked for nothing";
}

// The trial's go-to asks for the trial's record, whose reply opens no screen: the player, still on the map, sees the
// next board (here the world boss's) at once, not only when the map is opened again.
TEST_F(LevelUp, TheTrialsGoToOpensNoScreenSoTheNextBoardShowsOnTheSameMap) {
    enterAsVeteran();
    pushLevelUp(18, 19, GameConfig::FUN_TRIAL, 0);
    pushLevelUp(19, 20, GameConfig::FUN_WORLDBOSS, 0);
    map.open(nullptr);
    until([&] { return board.initLoadFinished; }, "the level-19 board");
    EXPECT_TRUE(shows("开启新系统"));
    EXPECT_TRUE(TestAccess::goButtonShown(board));
    waitMs(300);
    tapNode(*TestAccess::goButton(board), "the go-to button");
    until([&] { return !board.initLoadFinished; }, "the board closes");
    until([&] { return board.initLoadFinished; }, "the next board over the same map", 120);
    EXPECT_TRUE(shows("世界BOSS系统开启"));
    EXPECT_TRUE(shows("LV20"));
    EXPECT_EQ(NavigateManager::getInstance().getCurrentView(), &map);
    EXPECT_EQ(sent(CommandConfig::TYPE_PVP, CommandConfig::TRIAL_VIEW), 1) << "the go-to asked for the trial";
}

TEST_F(LevelUp, ALevelUpOpeningNoFeatureOnlyCongratulates) {
    enterAsVeteran();
    pushLevelUp(35, 36, GameConfig::FUN_NO, 0);
    map.open(nullptr);
    until([&] { return board.initLoadFinished; }, "the level-up board");
    EXPECT_TRUE(shows("恭喜等级提升"));
    EXPECT_FALSE(shows("开启新系统"));
    EXPECT_TRUE(TestAccess::confirmShown(board));
    EXPECT_FALSE(TestAccess::goButtonShown(board));
    EXPECT_EQ(TestAccess::rewardIcons(board), 0u);
    EXPECT_TRUE(shows("3000"));
    waitMs(300);
    tapText("确定");
    until([&] { return board.initState == BasePopBoard::NO_INIT; }, "the board closes");
    // The map asks again when it is built next, and nothing is pending.
    map.reloadView();
    frames(5);
    EXPECT_FALSE(board.initLoadFinished);
}

TEST_F(LevelUp, ALevelHintHoldsTheScreenOnlyWhileItsFrameStands) {
    enterAsVeteran();
    // Level 6 frames the board's button as a hint; until the board takes the frame away, the tutorial runs.
    pushLevelUp(5, 6, GameConfig::FUN_NO, 0);
    map.open(nullptr);
    until([&] { return board.initLoadFinished; }, "the level-up board at level 6");
    EXPECT_TRUE(Guide::getInstance().isGuding);
    EXPECT_TRUE(Guide::getInstance().frameShown());
    waitMs(300);
    tapText("确定");
    until([&] { return board.initState == BasePopBoard::NO_INIT; }, "the board closes");
    EXPECT_FALSE(Guide::getInstance().isGuding);
    EXPECT_FALSE(Guide::getInstance().frameShown());

    // So the next board, at a level without a hint, still closes on a tap beside it.
    pushLevelUp(7, 8, GameConfig::FUN_NO, 0);
    map.reloadView();
    until([&] { return board.initLoadFinished; }, "the level-up board at level 8");
    waitMs(300);
    tapOutsideBoards();
    until([&] { return board.initState == BasePopBoard::NO_INIT; }, "an outside tap closes the board");
}

}  // namespace
