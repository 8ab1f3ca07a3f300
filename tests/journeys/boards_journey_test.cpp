// Pop-up boards above a screen: a side panel slides in, a board pops over it, and a tap outside closes only the
// board; the common dialog's buttons close it and run their actions.
#include "display/image.h"
#include "display/text_field.h"
#include "framework/config/string_config.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/engine.h"
#include "framework/screens/move_board.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/top_ui.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/util.h"
#include "journeys/board_journey_support.h"
#include "support/journey.h"
#include "support/test_screens.h"

namespace {

// A board of its own content around its origin, at the centre of the design area.
struct NoticeBoard : BasePopBoard {
    void toInit() override {
        panel = makeRef<GBitmap>(Util::getTopBG(320, 180));
        panel->setPosition(-160, -90);
        addChild(panel);
        auto text = kit::text("F4", "今日体力已领取");
        text->setPosition(-text->width() / 2, -text->height() / 2);
        addChild(text);
        setPosition(480, 320);
        addMaskBG();
        addToLayer(3);
        show();
    }
    void showOverHandler() override { initLoadOver(); }
    Ref<GBitmap> panel;
    void onDispose() override {
        if (panel) std::exchange(panel, nullptr)->disposeTrue();
        BasePopBoard::onDispose();
    }
};

// A side panel that stands right of the screen and slides 327 to the left.
struct BagPanel : MoveBoard {
    void toInit() override {
        panel = makeRef<GBitmap>(Util::getTopBG1(320, 420));
        addChild(panel);
        auto text = kit::text("F35", "装备详情");
        text->setPosition((320 - text->width()) / 2, 30);
        addChild(text);
        setPosition(467, 110);
        addToLayer(3);
        show(true, L, 327);
    }
    void showOverHandler() override { initLoadOver(); }
    Ref<GBitmap> panel;
    void onDispose() override {
        if (panel) std::exchange(panel, nullptr)->disposeTrue();
        MoveBoard::onDispose();
    }
};

// A side panel with a close button, opened from a board; it closes by its button alone.
struct GoodsPanel : MoveBoard {
    void toInit() override {
        const kit::Frame frame = kit::boardFrame(*this, 300, 200, "", true);
        close = frame.closeBtn;
        auto text = kit::text("F4", "物品详情");
        text->setPosition((300 - text->width()) / 2, 80);
        addChild(text);
        // Above the board it opens from, so that neither covers the other's controls.
        setPosition(560, 16);
        addToLayer(3);
        show(true, L, 327);
    }
    void showOverHandler() override {
        kit::onTap(*close, [this] { hide(); });
        initLoadOver();
    }
    Ref<GBitmap> close;
    void onDispose() override {
        close = nullptr;
        MoveBoard::onDispose();
    }
};

Ref<GoodsPanel>& goods() {
    static Ref<GoodsPanel> board = makeRef<GoodsPanel>();
    return board;
}

// A board with no close of its own, whose one button opens the goods panel over it.
struct RewardBoard : BasePopBoard {
    void toInit() override {
        kit::boardFrame(*this, 320, 180, "", false);
        look = kit::button("看物品", "F8", 140, 50);
        look->setPosition(90, 100);
        addChild(look);
        setPosition(320, 230);
        addMaskBG();
        addToLayer(3);
        show();
    }
    void showOverHandler() override {
        kit::onTap(*look, [] { goods()->init(); });
        initLoadOver();
    }
    Ref<display::Container> look;
    void onDispose() override {
        look = nullptr;
        BasePopBoard::onDispose();
    }
};

Ref<RewardBoard>& reward() {
    static Ref<RewardBoard> board = makeRef<RewardBoard>();
    return board;
}

Ref<NoticeBoard>& notice() {
    static Ref<NoticeBoard> board = makeRef<NoticeBoard>();
    return board;
}
Ref<BagPanel>& panel() {
    static Ref<BagPanel> board = makeRef<BagPanel>();
    return board;
}
int confirmed = 0;

TestScreen& bagScreen() {
    static TestScreen* view = [] {
        auto* v = new TestScreen("背包", 0x35506e, {"txt/item.txb"});
        v->buttons = {{"看装备", [] { panel()->init(); }}, {"领体力", [] { notice()->init(); }}, {"领奖励", [] {
                                                                                                      reward()->init();
                                                                                                  }}};
        return v;
    }();
    return *view;
}

class Boards : public Journey {};

TEST_F(Boards, AnOutsideTapClosesTheBoardButNotTheSidePanel) {
    start({.firstScreen = [] {
        loadSharedLibrary();
        NavigateManager::getInstance().setCurrentView(&bagScreen());
    }});
    until([] { return bagScreen().initLoadFinished; }, "the bag screen is open");

    tapText("看装备");
    frames(3);
    shot("boards_panel_sliding");
    until([] { return panel()->showState == BasePopBoard::SHOWED; }, "the side panel is open");
    EXPECT_EQ(panel()->x(), 140);
    EXPECT_TRUE(shows("装备详情"));

    // The board opens above the panel, with its mask over the screen.
    tapText("领体力");
    until([] { return notice()->showState == BasePopBoard::SHOWED; }, "the board is open");
    shot("boards_board_over_panel");
    {
        const display::Rect box = notice()->boundsIn(Engine::getInstance().root().get());
        tapAt(box.x + box.width / 2, box.y + box.height / 2);
    }
    frames(20);
    EXPECT_EQ(notice()->showState, BasePopBoard::SHOWED) << "a tap on the board's own content closes nothing";

    tapOutsideBoards();
    until([] { return notice()->showState == BasePopBoard::SHOW_NO; }, "the board has closed");
    EXPECT_FALSE(shows("今日体力已领取"));
    tapOutsideBoards();
    frames(20);
    EXPECT_EQ(panel()->showState, BasePopBoard::SHOWED) << "a side panel never closes on an outside tap";
    shot("boards_panel_stays");

    panel()->hide();
    until([] { return panel()->showState == BasePopBoard::SHOW_NO; }, "the panel has slid out");
}

// The top board is the last opened, of either kind: a side panel opened over a board closes first, by its button,
// and only then does a tap beside the board below close it.
TEST_F(Boards, TheWayHomeClosesASidePanelOverABoardBeforeTheBoard) {
    start({.firstScreen = [] {
        loadSharedLibrary();
        NavigateManager::getInstance().setCurrentView(&bagScreen());
    }});
    until([] { return bagScreen().initLoadFinished; }, "the bag screen is open");
    tapText("领奖励");
    until([] { return reward()->showState == BasePopBoard::SHOWED; }, "the reward board is open");
    waitMs(300);
    tapText("看物品");
    until([] { return goods()->showState == BasePopBoard::SHOWED; }, "the goods panel is open over it");
    shot("boards_panel_over_board");
    closeBoards("the reward board");
    EXPECT_TRUE(BasePopBoard::openBoards().empty());
    EXPECT_TRUE(shows("背包")) << "the screen stays";
}

TEST_F(Boards, TheCommonDialogRunsTheActionOfItsButton) {
    start({.firstScreen = [] {
        loadSharedLibrary();
        NavigateManager::getInstance().setCurrentView(&bagScreen());
    }});
    until([] { return bagScreen().initLoadFinished; }, "the bag screen is open");
    showCommonPopBoard(TopUI::TYPE1, {.text = "确定花费50钻石重置挑战次数吗？",
                                      .leftLabel = "取消",
                                      .rightLabel = "确定",
                                      .rightHandler = [] { ++confirmed; },
                                      .title = "提示"});
    until([] { return !TopUI::openTops().empty() && TopUI::openTops()[0]->initLoadFinished; }, "the dialog is open");
    waitMs(300);  // a press within 300 ms of the opening is refused
    shot("boards_dialog");
    tapText("确定");
    until([] { return TopUI::openTops().empty(); }, "the dialog has closed");
    EXPECT_EQ(confirmed, 1);

    // The back key asks whether to leave; cancel closes the question and the game goes on.
    pressBack();
    pressBack();
    frames(20);
    EXPECT_EQ(TopUI::openTops().size(), 1u) << "one exit question, however often the key is pressed";
    const std::string* question = StringConfig::table().get("STR1130");
    ASSERT_TRUE(question);
    EXPECT_TRUE(shows(*question));
    shot("boards_exit_question");
    waitMs(300);
    tapText(*StringConfig::table().get("STR1014"));
    until([] { return TopUI::openTops().empty(); }, "the exit question has closed");
}

}  // namespace
