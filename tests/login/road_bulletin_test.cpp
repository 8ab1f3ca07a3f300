// The bulletin answer: which replies open the announcement board, and with or without its button.
#include <gtest/gtest.h>

#include "framework/net/send_net_loading_ui.h"
#include "framework/widgets/scroll_controller.h"
#include "game/login/announcement_tip.h"
#include "game/login/pre_to_net_manager.h"
#include "screens/board_fixture.h"
#include "support/test_access.h"

namespace {

// The tests hand reply bodies straight to the handlers of PreToNetManager, with no server
// involved, and then look at the board and the loading overlay. Both are singletons that outlive a
// test.
class Bulletin : public BoardStage {
  protected:
    // The overlay is hidden before the base class takes its stage down, so that a failed check in
    // the middle of a loop does not leave it showing for the next test.
    void TearDown() override {
        SendNetLoadingUI::getInstance().hide();
        BoardStage::TearDown();
    }
    AnnouncementTip& board = AnnouncementTip::getInstance();
};

// Two things are decided apart: a reply with cmdType "view" hides the overlay whatever maintain
// says, and the board opens when maintain is 1 as well. A body without cmdType, or one that is
// valid JSON but no object, such as 7, leaves the overlay up.
TEST_F(Bulletin, OnlyAViewReplyWithMaintainOneOpensTheBoard) {
    struct Case {
        const char* body;
        bool opens;
        bool overlayStays;
    } cases[] = {
        {R"({"cmdType":"view","maintain":0})", false, false},
        {R"({"maintain":1,"bullent":"x"})", false, true},
        {R"(7)", false, true},
        {R"({"cmdType":"view","maintain":1,"bullent":"维护$中","jump":0})", true, false},
    };
    for (const Case& c : cases) {
        // Shown afresh in each round, because the check is whether the handler took it away.
        SendNetLoadingUI::getInstance().show();
        TestAccess::onAnnouncement(PreToNetManager::getInstance(), c.body);
        EXPECT_EQ(board.isOpen(), c.opens) << c.body;
        EXPECT_EQ(SendNetLoadingUI::getInstance().overlayShown(), c.overlayStays) << c.body;
        SendNetLoadingUI::getInstance().hide();
    }
}

TEST_F(Bulletin, JumpDecidesTheButtonAndADisposeForgetsTextAndMode) {
    TestAccess::onAnnouncement(PreToNetManager::getInstance(),
                               R"({"cmdType":"view","maintain":1,"bullent":"停服","jump":1})");
    // Gives the board frames to build its parts; the button is looked up after that.
    frame(20);
    EXPECT_EQ(TestAccess::cancleBtn(board), nullptr);
    // Outside taps pass no mask and close nothing.
    tap(5, 5);
    frame(20);
    EXPECT_TRUE(board.isOpen());
    // A second answer while it stands changes nothing.
    TestAccess::onAnnouncement(PreToNetManager::getInstance(),
                               R"({"cmdType":"view","maintain":1,"bullent":"新","jump":0})");
    EXPECT_EQ(board.tipStr, "停服");
    board.dispose();
    EXPECT_EQ(board.tipStr, "");
    // Dispose puts the mode back to 1, the one without a button, and not to 0.
    EXPECT_EQ(board.isShowBtn, 1);

    // The mode stands at 1 from the dispose, so a button here shows that a reply without jump sets
    // it to 0 and does not leave the old value.
    TestAccess::onAnnouncement(PreToNetManager::getInstance(), R"({"cmdType":"view","maintain":1,"bullent":"公告"})");
    frame(20);
    ASSERT_NE(TestAccess::cancleBtn(board), nullptr);  // a missing jump counts as 0
    board.dispose();

    // 4294967296 is 2 to the 32nd; cut down to 32 bits it would become 0 and bring the button, so
    // the value has to be compared before any narrowing.
    TestAccess::onAnnouncement(PreToNetManager::getInstance(),
                               R"({"cmdType":"view","maintain":1,"bullent":"x","jump":4294967296})");
    frame(20);
    EXPECT_EQ(TestAccess::cancleBtn(board), nullptr) << "a jump beyond an int is still not 0";
}

// The overlay goes away for the bare number 0 and stays for the string "0", which differs by its
// quotes, for an object holding a zero code and for text that is no JSON.
TEST_F(Bulletin, OnlyTheNumberZeroAcceptsAFeedback) {
    for (const char* body : {"1", "\"0\"", "{\"code\":0}", "not json", "0"}) {
        SendNetLoadingUI::getInstance().show();
        TestAccess::onFeedBack(PreToNetManager::getInstance(), body);
        // The body is turned into a std::string so that the texts are compared and not the two
        // pointers.
        EXPECT_EQ(SendNetLoadingUI::getInstance().overlayShown(), std::string(body) != "0") << body;
        SendNetLoadingUI::getInstance().hide();
    }
}

// Forty lines overflow the area and keep the offset the finger gave them; two lines fit, so their
// offset returns to 0 after the finger lifts.
TEST_F(Bulletin, ALongTextIsDraggedAndAShortOneSpringsBack) {
    struct Case {
        int lines;
        bool stays;
    } cases[] = {{40, true}, {2, false}};
    // The area hears the lifted finger on the stage.
    Scene::getInstance().displayStage = &stage;
    for (const Case& c : cases) {
        std::string text;
        // The $ ends a line of the bulletin. The text goes into the JSON below unescaped, so it
        // must hold no quote or backslash.
        for (int i = 0; i < c.lines; ++i) text += "第" + std::to_string(i) + "行$";
        TestAccess::onAnnouncement(PreToNetManager::getInstance(),
                                   R"({"cmdType":"view","maintain":1,"jump":0,"bullent":")" + text + R"("})");
        frame(20);
        ASSERT_NE(TestAccess::scrollController(board), nullptr);
        ScrollController& area = *TestAccess::scrollController(board);
        const display::Point from = centreOf(area);
        stage.touch(display::TouchPhase::Began, from);
        // The finger travels upwards in two steps, 60 and then 150 in all, and the text must
        // follow while it is down, even the short one that will spring back.
        stage.touch(display::TouchPhase::Moved, {from.x, from.y - 60});
        stage.touch(display::TouchPhase::Moved, {from.x, from.y - 150});
        EXPECT_GT(area.offset(), 0) << c.lines;
        stage.touch(display::TouchPhase::Ended, {from.x, from.y - 150});
        // Leaves time for the spring to finish before the offset is judged.
        frame(60);
        EXPECT_EQ(area.offset() > 0, c.stays) << c.lines;
        // Needed before the next round, as an answer that arrives while the board stands is
        // ignored and the short text would never be shown.
        board.dispose();
    }
    // The stage belongs to the fixture and the scene is a singleton, so the pointer must not
    // outlive the test.
    Scene::getInstance().displayStage = nullptr;
}

}  // namespace
