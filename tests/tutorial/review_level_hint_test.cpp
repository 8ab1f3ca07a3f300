// Journey: a level-up hint holds the screen only while the level-up board shows its frame; the board's own button
// takes the frame and the hold away, so the server's next section starts. A logout takes the bubble and the armed
// board with it.
#include <gtest/gtest.h>

#include "framework/config/game_config.h"
#include "framework/net/command_config.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/campaign/up_level_ui.h"
#include "game/login/login_platform_ui_view.h"
#include "game/tutorial/guide.h"
#include "game/tutorial/guide_player.h"
#include "sandbox/sandbox.h"
#include "support/test_access.h"
#include "support/veteran_journey.h"

namespace {

class LevelHint : public VeteranJourney {
  protected:
    Guide& guide = Guide::getInstance();
    UpLevelUI& board = UpLevelUI::getInstance();

    // Brings the board up as play does: the server pushes the level change, then opening the world
    // map lets the board appear. Returns once the board has loaded, so callers can read the
    // guide's state at once.
    void openBoardAt(int level) {
        sandbox::FieldWriter w;
        // The old level goes before the new one, so openBoardAt(7) sends 6 and then 7. The fields
        // are written in sequence without names, so their order and widths must stay as they are.
        w.i32(level - 1).i32(level).i32(50).i32(62).i8(4).i32(20).i32(3000).i8(GameConfig::FUN_NO).i32(0);
        server().pushToAll(CommandConfig::TYPE_PLAYER, CommandConfig::UPDATE_LIFEXP_LEVELUP, w);
        // Gives the client frames to take in the push before the map opens.
        frames(2);
        FightWorldMapView::getInstance().open(nullptr);
        until([&] { return board.initLoadFinished; }, "the level-up board");
    }
    // The guide is a singleton, so its step is ended before the base fixture takes the rest down.
    void TearDown() override {
        guide.end();
        VeteranJourney::TearDown();
    }
};

TEST_F(LevelHint, TheBoardsButtonTakesTheHintAndItsHoldAwaySoTheNextSectionStarts) {
    enterAsVeteran();
    openBoardAt(7);
    EXPECT_EQ(guide.guideID, Guide::G100002);
    EXPECT_TRUE(guide.isGuding);
    EXPECT_TRUE(guide.frameShown());
    EXPECT_FALSE(TestAccess::maskShown(guide)) << "a hint leaves the board usable";
    frames(10);
    shot("tutorial_review_level7_hint");

    waitMs(300);
    tapText("确定");
    until([&] { return board.initState == BasePopBoard::NO_INIT; }, "the board closes");
    EXPECT_FALSE(guide.isGuding);
    EXPECT_EQ(guide.guideID, -1);
    EXPECT_FALSE(guide.frameShown());

    // The guide is idle at -1 here, so reaching G9 shows that the closed hint no longer blocks a
    // pushed section.
    server().pushToAll(CommandConfig::TYPE_LOGIN, CommandConfig::STORY_EVENT,
                       sandbox::FieldWriter().i32(1).i32(Guide::STEP_1_TEAM));
    until([&] { return guide.guideID == Guide::G9; }, "the pushed section starts");
    EXPECT_TRUE(guide.isGuding);
}

TEST_F(LevelHint, ALogoutTakesTheBubbleAndTheArmedBoardAndKeepsTheRecords) {
    enterAsVeteran();
    // The record, the armed gate and the bubble are set up by hand, so the logout meets all three
    // at once without a played section.
    guide.setBeginRecord(Guide::STEP_1_LEVELUP, "抽卡完成&11级升级弹板", 2);
    board.addGuideEvent(Guide::G39);
    guide.showBubble("点这里");
    until([] { return TestAccess::bubbleShown(GuidePlayer::getInstance()); }, "the bubble");
    // The bubble must hang on a layer first, or the null parent after the logout would prove
    // nothing.
    ASSERT_NE(GuidePlayer::getInstance().parent(), nullptr);
    // Counted before the logout: the overlays go, but the records must stay.
    const size_t records = guide.guideRecords.size();

    LoginPlatformUIView::getInstance().resetForNewLogin();
    frames(2);
    EXPECT_EQ(GuidePlayer::getInstance().state, GuidePlayer::FREE);
    EXPECT_EQ(GuidePlayer::getInstance().parent(), nullptr) << "the bubble has left its layer";
    EXPECT_EQ(board.getGuideID(), -1) << "the next account's level-up is its own";
    EXPECT_EQ(guide.guideRecords.size(), records);
}

}  // namespace
