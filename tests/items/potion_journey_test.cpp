// Experience potions against the sandbox: a tap sends one, a held press one at 1000 ms and one after each reply,
// and the release one more.
#include <gtest/gtest.h>

#include "display/stage.h"
#include "framework/widgets/g_progress_bar.h"
#include "game/home/home_view.h"
#include "game/items/exp_tip.h"
#include "game/items/pack_tip.h"
#include "items/items_journey.h"
#include "support/test_access.h"

namespace {

class PotionJourney : public ItemsJourney {};

TEST_F(PotionJourney, ATapSendsOneAndAHoldFollowsTheRepliesUntilRelease) {
    enterAs("veteran");
    PackUIView& pack = PackUIView::getInstance();
    pack.open(&HomeView::getInstance());
    until([&] { return pack.initLoadFinished; }, "the item pack");
    tapPicture("211.png");  // the experience potion's cell
    PackTip& panel = PackTip::getInstance();
    until([&] { return panel.initLoadFinished && panel.data.item; }, "the potion's panel");
    tapText("使用");
    ExpTip& board = ExpTip::getInstance();
    until([&] { return board.isActive; }, "the potion board");
    ASSERT_FALSE(board.heroes.empty());
    EXPECT_NE(board.heroes.front()->isInTeam, -1) << "line-up heroes first";
    EXPECT_TRUE(shows("经验药水"));
    shot("items_potions");
    // Each bar's digits stand inside its trough, on the bar's middle line, and the trough shows for an empty bar too.
    for (size_t i = 0; i < board.heroes.size(); ++i) {
        ASSERT_TRUE(TestAccess::rowBar(board, i) && TestAccess::rowTrough(board, i)) << i;
        const display::Rect digits = TestAccess::rowBar(board, i)->barTextSp->boundsIn(nullptr);
        const display::Rect trough = TestAccess::rowTrough(board, i)->boundsIn(nullptr);
        EXPECT_TRUE(trough.x <= digits.x && digits.x + digits.width <= trough.x + trough.width) << i;
        EXPECT_TRUE(trough.y <= digits.y && digits.y + digits.height <= trough.y + trough.height) << i;
        const display::Rect onBar = TestAccess::rowBar(board, i)->barTextSp->boundsIn(TestAccess::rowBar(board, i));
        EXPECT_NEAR(onBar.y + onBar.height / 2, TestAccess::rowBar(board, i)->barH() / 2.0, 1) << i;
    }
    tapNode(*TestAccess::rowNode(board, 0), "the first hero's row");
    untilSent(CommandConfig::TYPE_PET, CommandConfig::PET_USE_EXP_CARD);
    frames(5);
    EXPECT_EQ(sent(CommandConfig::TYPE_PET, CommandConfig::PET_USE_EXP_CARD), 1) << "a short tap: one, at the release";
    EXPECT_EQ(TestAccess::gainText(board, 0), "+50");
    // A press held on that row, through the stage's touches.
    const display::Rect row = TestAccess::rowNode(board, 0)->boundsIn(nullptr);
    const display::Point finger{row.x + row.width / 2, row.y + row.height / 2};
    stage().touch(display::TouchPhase::Began, finger);
    waitMs(999);
    EXPECT_EQ(sent(CommandConfig::TYPE_PET, CommandConfig::PET_USE_EXP_CARD), 1);
    waitMs(200);
    const int held = sent(CommandConfig::TYPE_PET, CommandConfig::PET_USE_EXP_CARD);
    EXPECT_GE(held, 3) << "one at 1000 ms, then one after each reply";
    stage().touch(display::TouchPhase::Ended, finger);
    frames(10);
    const int after = sent(CommandConfig::TYPE_PET, CommandConfig::PET_USE_EXP_CARD);
    EXPECT_GE(after, held + 1);
    frames(10);
    EXPECT_EQ(sent(CommandConfig::TYPE_PET, CommandConfig::PET_USE_EXP_CARD), after) << "nothing after the release";
}

}  // namespace
