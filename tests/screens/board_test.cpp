/*
 * Drives pop-up boards through a staged clock and checks how they open, close, stack, take outside
 * taps and give up what they hold. The board types near the top add counters to the real boards,
 * so a test advances time with frame or wait and then reads which hooks ran and with which codes.
 * Boards::open goes through the usual order: set the id, init to build, show to start the opening.
 * The last two tests leave the boards aside and check a BuildScope and the kit's buttons on their
 * own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_fixture.h"
#include "display/image.h"
#include "framework/config/app_config.h"
#include "framework/screens/base_pop_board.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/move_board.h"

namespace {

struct Shown {
    std::string text;
};

// A board of 200 x 100 around its origin at the centre of the design area, with a mask.
template <class Base>
struct TestBoardOf : Base {
    // The counters are not reset by a disposal, so a board that is built again goes on counting
    // from its earlier use.
    int builds = 0, showOvers = 0;
    // The codes of the finished closings in order. An empty list means that no closing has run to
    // its end.
    std::vector<int> hideOvers;
    bool tween = true;
    bool withMask = true;
    int layer = 3;
    // Copied into id by toInit, so it has to be set before the board is built; a later change has
    // no effect until the next building.
    int boardId = -1;
    void toInit() override {
        ++builds;
        auto panel = makeRef<display::Quad>(200, 100, 0x334455);
        // With the board at (480, 320) the panel covers x 380 to 580 and y 270 to 370. The taps at
        // (20, 20) and (20, 600) therefore fall outside it, and one at (480, 320) falls on it.
        panel->setPosition(-100, -50);
        this->addChild(panel);
        this->id = boardId;
        this->setPosition(480, 320);
        if (withMask) this->addMaskBG(layer);
        this->addToLayer(layer);
    }
    void showOverHandler() override {
        // There is nothing to load here, so the board reports its load as over as soon as it is
        // shown.
        ++showOvers;
        this->initLoadOver();
    }
    void hideOverHandler(int code) override { hideOvers.push_back(code); }
};
using TestBoard = TestBoardOf<DataBoard<Shown>>;

struct StoryBoard : TestBoard {
    // An outside tap then closes the board with code 0, where a plain board reports -1.
    int outsideTapCode() const override { return 0; }
};
struct ChallengeBoard : TestBoard {
    bool closesOnOutsideTap() const override { return false; }
};

struct SidePanel : TestBoardOf<MoveBoard> {
    void toInit() override {
        // Must come before the base's toInit, which reads the flag to decide on the mask.
        withMask = false;
        TestBoardOf<MoveBoard>::toInit();
        // Must come after the base's toInit, which puts every board at (480, 320).
        this->setPosition(467, 200);
    }
};

// A part that writes its name down when it is disposed.
struct Part : BaseObject {
    // A list owned by the test or the board, which the part only points to; with null the disposal
    // is not recorded.
    std::vector<std::string>* ended = nullptr;
    std::string name;
    void onDispose() override {
        if (ended) ended->push_back(name);
    }
};

// A board that keeps two parts in its build scope at each build, and a part that did not come (a picture missing
// from the package), which the scope passes over.
struct KeepingBoard : TestBoard {
    std::vector<std::string> ended;
    void toInit() override {
        TestBoard::toInit();
        EXPECT_EQ(keep(Ref<Part>()), nullptr);
        for (const char* name : {"first", "second"}) {
            // keep hands back the part it was given, so the part can be filled in after the scope
            // has taken it.
            Ref<Part> part = keep(makeRef<Part>());
            part->ended = &ended;
            part->name = name;
        }
    }
};

class Boards : public BoardStage {
  protected:
    // With tween the board comes back still opening and needs 15 frames; without it the opening
    // has ended before open returns.
    template <class B = TestBoard>
    Ref<B> open(bool tween = true, int boardId = -1) {
        auto board = makeRef<B>();
        board->boardId = boardId;
        board->init();
        board->show(tween);
        return board;
    }
};

TEST_F(Boards, OpensInFifteenFramesAndClosesInFourteenThenDisposes) {
    auto board = open();
    EXPECT_EQ(board->showState, BasePopBoard::SHOW_ING);
    EXPECT_EQ(board->scaleX(), 0);
    EXPECT_TRUE(isOpen(*board));
    frame(14);
    EXPECT_EQ(board->showState, BasePopBoard::SHOW_ING);
    frame();
    EXPECT_EQ(board->showState, BasePopBoard::SHOWED);
    EXPECT_EQ(board->showOvers, 1);
    EXPECT_TRUE(board->initLoadFinished);
    EXPECT_EQ(board->scaleX(), 1);

    // The code travels with the closing and reaches hideOverHandler only in the fourteenth frame.
    board->hide(5);
    EXPECT_EQ(board->showState, BasePopBoard::SHOW_NOING);
    frame(13);
    EXPECT_TRUE(board->hideOvers.empty());
    frame();
    EXPECT_EQ(board->hideOvers, std::vector<int>{5});
    EXPECT_EQ(board->showState, BasePopBoard::SHOW_NO);
    // A finished closing disposes the board too: it is unbuilt, off the stack, out of its layer
    // and without its mask.
    EXPECT_EQ(board->initState, BasePopBoard::NO_INIT);
    EXPECT_FALSE(isOpen(*board));
    EXPECT_EQ(board->parent(), nullptr);
    EXPECT_EQ(board->mask, nullptr);
}

TEST_F(Boards, HideIsRefusedWhileOpeningAndForThreeHundredMsAfterShow) {
    auto board = open();
    board->hide();
    EXPECT_EQ(board->showState, BasePopBoard::SHOW_ING) << "during the opening";

    auto quick = open(false);
    EXPECT_EQ(quick->showState, BasePopBoard::SHOWED);
    EXPECT_EQ(quick->showOvers, 1) << "show(false) ends the opening inside show";
    // Three attempts at 0, 299 and 300 ms after show: the first two are dropped and only the third
    // closes the board.
    quick->hide();
    wait(299);
    quick->hide();
    EXPECT_EQ(quick->showState, BasePopBoard::SHOWED) << "refused, and not remembered";
    EXPECT_TRUE(quick->hideOvers.empty());
    wait(1);
    quick->hide(2);
    EXPECT_EQ(quick->hideOvers, std::vector<int>{2}) << "without tween the closing ends inside hide";
    EXPECT_EQ(quick->initState, BasePopBoard::NO_INIT);
}

// initData builds the board by itself, as the last building here shows, which has no call to init.
// While the board is built, further data and a further init are ignored, so "first" stays.
TEST_F(Boards, BuildsOnceUntilDisposedThenAgain) {
    auto board = makeRef<TestBoard>();
    board->initData(Shown{"first"});
    board->initData(Shown{"second"});
    board->init();
    EXPECT_EQ(board->builds, 1);
    EXPECT_EQ(board->data->text, "first");
    board->dispose();
    // A second disposal in a row must do no harm to the building that follows.
    board->dispose();
    board->initData(Shown{"again"});
    EXPECT_EQ(board->builds, 2);
    EXPECT_EQ(board->data->text, "again");

    board->dispose();
    board->updateData();
    EXPECT_FALSE(board->data) << "updateData clears the data of a closed board";
}

TEST_F(Boards, OutsideTapRules) {
    struct Case {
        const char* name;
        // A function rather than a finished board, because otherwise all the boards would be open
        // at once and lie over each other.
        std::function<Ref<TestBoard>()> make;
        bool guiding;
        // Empty means that the tap must leave the board open.
        std::vector<int> closedWith;
    };
    std::vector<Case> cases = {
        {"plain board", [&] { return open(); }, false, {-1}},
        {"exempt id", [&] { return open(true, BasePopBoard::MAIL_ID); }, false, {}},
        {"agreement id", [&] { return open(true, BasePopBoard::PROTOTIP_ID); }, false, {}},
        {"camp choice id is not exempt", [&] { return open(true, BasePopBoard::COUNTRY_ID); }, false, {-1}},
        {"stage challenge board", [&] { return open<ChallengeBoard>(); }, false, {}},
        {"story dialogue ends with 0", [&] { return open<StoryBoard>(); }, false, {0}},
        {"tutorial holds the screen", [&] { return open(); }, true, {}},
    };
    for (const Case& c : cases) {
        // The flag is copied into the hook, which therefore does not depend on the table entry.
        BasePopBoard::isGuding = [g = c.guiding] { return g; };
        Ref<TestBoard> board = c.make();
        frame(15);
        ASSERT_EQ(board->showState, BasePopBoard::SHOWED) << c.name;
        tap(20, 20);
        frame(15);
        EXPECT_EQ(board->hideOvers, c.closedWith) << c.name;
        // The boards that refused the tap are still open and would lie on the stage during the
        // next case.
        BasePopBoard::disposeAllBoards();
    }
}

TEST_F(Boards, OutsideTapClosesOnlyTheTopBoardAndNotOnItsContent) {
    auto lower = open();
    auto upper = open();
    frame(15);
    tap(480, 320);  // on the upper board's panel
    frame(15);
    EXPECT_TRUE(upper->hideOvers.empty());
    tap(20, 600);
    frame(15);
    EXPECT_EQ(upper->hideOvers, std::vector<int>{-1});
    EXPECT_TRUE(lower->hideOvers.empty());
    EXPECT_TRUE(isOpen(*lower));
    // The same spot as before now reaches the lower board, because the upper one has left the
    // stack.
    tap(20, 600);
    frame(15);
    EXPECT_EQ(lower->hideOvers, std::vector<int>{-1});
}

TEST_F(Boards, MaskIsAddedOnceAndLiesUnderTheBoard) {
    auto board = open();
    // toInit has already added a mask, so this second call must change nothing: the layer holds
    // two children, not three.
    board->addMaskBG(3);
    display::Container* layer = BasePopBoard::sceneLayer(3);
    ASSERT_EQ(layer->numChildren(), 2);
    EXPECT_EQ(layer->childIndex(board->mask.get()), 0);
    EXPECT_EQ(layer->childIndex(board.get()), 1);
    EXPECT_EQ(board->mask->quadWidth(), AppConfig::AppMAXW);
    board->dispose();
    EXPECT_EQ(layer->numChildren(), 0) << "dispose takes the mask away";
}

TEST_F(Boards, DisposeAllBoardsEmptiesTheStack) {
    std::vector<Ref<TestBoard>> boards;
    // Boards 0 and 2 are still opening and boards 1 and 3 are fully shown, so the clearing is
    // tried in both states.
    for (int i = 0; i < 4; ++i) boards.push_back(open(i % 2 == 0));
    BasePopBoard::disposeAllBoards();
    EXPECT_TRUE(BasePopBoard::openBoards().empty());
    for (auto& b : boards) {
        EXPECT_EQ(b->initState, BasePopBoard::NO_INIT);
        EXPECT_TRUE(b->hideOvers.empty()) << "a direct dispose runs no hideOverHandler";
    }
}

TEST_F(Boards, DisposeReleasesTheNavigationLock) {
    auto board = open();
    // The lock is taken by the test and not by the board, yet the board's disposal lifts it.
    NavigateManager::getInstance().lockView();
    board->dispose();
    EXPECT_FALSE(NavigateManager::getInstance().isLocked());
}

TEST_F(Boards, SidePanelSlidesInFadingAndIgnoresOutsideTaps) {
    auto panel = makeRef<SidePanel>();
    panel->init();
    // The panel starts at x 467 and slides 327 to the left, so it comes to rest at 467 - 327 =
    // 140.
    panel->show(true, MoveBoard::L, 327);
    EXPECT_EQ(panel->stype, BasePopBoard::TYPE_1);
    EXPECT_DOUBLE_EQ(panel->alpha(), 0.2);
    // After eight frames the panel is already at its place within rounding, but the state changes
    // only in the ninth, which also sets x to exactly 140.
    frame(8);
    EXPECT_EQ(panel->showState, BasePopBoard::SHOW_ING);
    EXPECT_NEAR(panel->x(), 140, 1e-9);
    frame();
    EXPECT_EQ(panel->showState, BasePopBoard::SHOWED);
    EXPECT_EQ(panel->x(), 140);
    EXPECT_NEAR(panel->alpha(), 1, 1e-9);
    EXPECT_EQ(panel->moveController, nullptr);

    tap(900, 600);
    // Longer than the nine frames of a slide, so a closing started by the tap would have ended by
    // now.
    frame(20);
    EXPECT_EQ(panel->showState, BasePopBoard::SHOWED) << "a side panel never closes on an outside tap";

    panel->hide(3);
    frame(9);
    EXPECT_EQ(panel->hideOvers, std::vector<int>{3});
    EXPECT_FALSE(isOpen(*panel));
}

// The first tap closes the board above the panel, the second finds only the panel, which ignores
// it.
TEST_F(Boards, SidePanelAndBoardTogether) {
    auto panel = makeRef<SidePanel>();
    panel->init();
    panel->show(true, MoveBoard::R, 249);
    auto board = open();
    frame(15);
    tap(20, 20);
    frame(15);
    EXPECT_EQ(board->hideOvers, std::vector<int>{-1});
    tap(20, 20);
    frame(15);
    EXPECT_TRUE(panel->hideOvers.empty());
    EXPECT_TRUE(isOpen(*panel));
}

TEST_F(Boards, TheCloseDisposesWhatTheBuildKeptNewestFirstAndARebuildKeepsAfresh) {
    auto board = open<KeepingBoard>(false);
    EXPECT_TRUE(board->ended.empty());
    wait(300);
    board->hide();
    EXPECT_EQ(board->ended, (std::vector<std::string>{"second", "first"}));

    // Emptied so that the list below records the second building alone.
    board->ended.clear();
    board->init();
    board->dispose();
    EXPECT_EQ(board->ended, (std::vector<std::string>{"second", "first"})) << "the first showing's parts are gone";
}

TEST(BuildScopeParts, OnePartEndedEarlyIsNotEndedAgainWithTheRest) {
    std::vector<std::string> ended;
    BuildScope scope;
    // These references keep the parts alive after their disposal, so the pointer given to
    // disposeOne twice stays valid.
    std::vector<Ref<Part>> parts;
    for (const char* name : {"first", "second", "third"}) {
        parts.push_back(scope.keep(makeRef<Part>()));
        parts.back()->ended = &ended;
        parts.back()->name = name;
    }
    scope.disposeOne(parts[1].get());
    scope.disposeOne(parts[1].get());
    EXPECT_EQ(ended, (std::vector<std::string>{"second"}));
    scope.dispose();
    // The remaining two end newest first, the third before the first, and the second is not
    // recorded again.
    EXPECT_EQ(ended, (std::vector<std::string>{"second", "third", "first"}));
}

// The kit's buttons keep a long label inside their faces with the margin on each side; a short one keeps its size.
TEST_F(Boards, TheKitsButtonsKeepALongLabelInsideTheirMargins) {
    const std::string label = "再次购买英雄卡片";
    Ref<GSprite> onFace = kit::labelButton(GTexture::create(display::Texture::blank(120, 50)), label, "F8");
    Ref<display::Container> amber = kit::button(label, "F8", 120, 50);
    Ref<GSprite> shortOne = kit::labelButton(GTexture::create(display::Texture::blank(120, 50)), "确定", "F8");
    // The two buttons have different types, and a braced list needs one common type for its
    // elements.
    for (display::Container* button : {static_cast<display::Container*>(onFace.get()), amber.get()}) {
        ASSERT_EQ(button->numChildren(), 2);
        // Measured in the button's own coordinates, so any scaling of the caption is included. One
        // unit of tolerance is left on each side.
        const display::Rect caption = button->childAt(1)->boundsIn(button);
        EXPECT_GE(caption.x, kit::LABEL_MARGIN - 1) << (button == amber.get() ? "the amber button" : "a face");
        EXPECT_LE(caption.right(), 120 - kit::LABEL_MARGIN + 1)
            << (button == amber.get() ? "the amber button" : "a face");
    }
    EXPECT_EQ(shortOne->childAt(1)->scaleX(), 1);
}

}  // namespace
