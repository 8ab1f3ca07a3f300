// The story dialogue board on a running client: paging, the closing lock of its first 300 ms, the end callback, an
// outside tap, and a second dialogue offered while one is open.
#include <gtest/gtest.h>

#include "display/stage.h"
#include "framework/config/format_config.h"
#include "framework/config/game_config.h"
#include "framework/screens/base_pop_board.h"
#include "game/fight/screen/fight_account_view.h"
#include "game/fight/screen/talk_ui.h"
#include "platform/bitmap.h"
#include "support/journey.h"
#include "support/test_access.h"

namespace {

class TalkBoard : public Journey {
  protected:
    TalkUI& talk = TalkUI::getInstance();
    std::vector<int32_t> ended;

    void open(std::vector<std::string> pages, int npc = 42) {
        // The portrait's offset, which the data load at login brings: it lifts the face above the panel.
        GameConfig::parseRoleImgConfig("id\tx\ty\r\n3003\t0\t250\r\n");
        TalkRecord record{.NPC_ID = npc, .NPC_url = 1, .talk = {}};
        for (std::string& p : pages) record.talk.push_back({.desp = p, .imageID = 3003, .npcName = "队长"});
        talk.jumpBackCall = [this](int32_t id) { ended.push_back(id); };
        talk.initData(record);
    }
    void untilOpen() {
        until([&] { return talk.initLoadFinished; }, "the dialogue board");
    }
    void untilClosed() {
        until([&] { return talk.initState == BasePopBoard::NO_INIT; }, "the board closes");
    }
};

TEST_F(TalkBoard, PagesTurnAndTheLastClosesWithTheSpeakersID) {
    start({.firstScreen = [] {}});
    open({"第一页", "第二页"});
    untilOpen();
    waitMs(350);
    EXPECT_TRUE(shows("第一页"));
    // The name and the line are drawn in F4, near black: the panel under them must be light.
    const display::Point clear = toStage(480 + 200, 450 + 40);  // inside the panel, right of the text
    const uint32_t under = stage().shot().at(static_cast<int>(clear.x), static_cast<int>(clear.y));
    const uint32_t ink = FormatConfig::table().get("F4")->color;
    const auto luma = [](int r, int g, int b) { return 0.299 * r + 0.587 * g + 0.114 * b; };
    EXPECT_GT(luma(platform::red(under), platform::green(under), platform::blue(under)) -
                  luma(ink >> 16 & 0xFF, ink >> 8 & 0xFF, ink & 0xFF),
              120)
        << "dark text on a dark panel";
    shot("talk_board");
    tapText("第一页");
    EXPECT_TRUE(shows("第二页"));
    EXPECT_EQ(talk.pageIndex, 1);
    tapText("第二页");
    untilClosed();
    EXPECT_EQ(ended, (std::vector<int32_t>{42}));
}

TEST_F(TalkBoard, ATapInTheFirst300MsOnTheLastPageDoesNotCloseButTheNextDoes) {
    start({.firstScreen = [] {}});
    open({"只有一页"});
    untilOpen();
    tapText("只有一页");
    frames(10);
    EXPECT_TRUE(talk.initLoadFinished) << "closing is refused for 300 ms after the opening";
    EXPECT_TRUE(ended.empty());
    waitMs(350);
    tapText("只有一页");
    untilClosed();
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(TalkBoard, ASecondDialogueWhileOneIsOpenIsNotShownAndAnOutsideTapEndsIt) {
    start({.firstScreen = [] {}});
    open({"原来的话"});
    untilOpen();
    open({"新的话"}, 7);
    EXPECT_EQ(TestAccess::shownPages(talk).talk.front().desp, "原来的话");
    waitMs(350);
    tapOutsideBoards();
    untilClosed();
    EXPECT_EQ(ended, (std::vector<int32_t>{42})) << "the open dialogue's callback, once";
    EXPECT_FALSE(shows("新的话"));
}

TEST(ResultReveal, TheDropsComeOnTheirFrame) {
    struct Case {
        int star;
        bool lastLevelled;
        int frame;
    } cases[] = {{3, false, 76}, {3, true, 40}, {-1, false, 16}, {-1, true, -20}};
    FightAccountView& view = FightAccountView::getInstance();
    for (const Case& c : cases) {
        view.data.completeStar = c.star;
        view.data.drops = {FightDrop{.id = 501, .name = "", .urlID = 1, .quality = 2, .counts = 1}};
        view.data.team = {FightTeamExp{.oldLevel = 3, .curLevel = c.lastLevelled ? 4 : 3}};
        EXPECT_EQ(view.revealFrame(), c.frame) << c.star << " " << c.lastLevelled;
    }
    view.data.drops.clear();
    EXPECT_LT(view.revealFrame(), -100) << "no drops, no reveal";
}

}  // namespace
