/*
 * Checks the toasts of SystemPrompt and the scrolling line of SystemAnouncement by moving time by
 * hand and reading back what stands on the scene layers. A toast goes from SystemPrompt, which
 * queues it or shows it at once, to a pooled SystemElement that rises, fades and returns to the
 * pool. The marquee moves when its update is called, directly or through a slot of the scene's
 * frame handler. Both are singletons, so the fixture disposes them after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/base_view.h"
#include "framework/screens/system_anouncement.h"
#include "framework/screens/system_prompt.h"
#include "support/test_access.h"

namespace {

class Prompts : public BoardStage {
  protected:
    SystemPrompt& prompt = SystemPrompt::getInstance();

    void TearDown() override {
        prompt.dispose();
        SystemAnouncement::getInstance().dispose();
        BoardStage::TearDown();
    }
    static display::Container& toastLayer() { return *BasePopBoard::sceneLayer(SystemElement::LAYER); }
    // The texts of the toasts on the screen, oldest first.
    static std::vector<std::string> onScreen() {
        std::vector<std::string> texts;
        for (const auto& child : toastLayer().children()) {
            if (auto* toast = dynamic_cast<SystemElement*>(child.get())) texts.push_back(toast->textField()->text());
        }
        return texts;
    }
    using Texts = std::vector<std::string>;
};

// The interval counts from the start of the run, not from each call: toasts start at 0, 1500 and
// 3000 ms, and one added at 3100 ms waits 1400 ms, until 4500. The timer must expire once more on
// an empty queue, at 6000 ms, before the run is over.
TEST_F(Prompts, QueuedToastsStartOneEveryFifteenHundredMs) {
    prompt.addOneMessage("一");
    prompt.addOneMessage("二");
    prompt.addOneMessage("三");
    EXPECT_EQ(onScreen(), (Texts{"一"}));
    wait(1499);
    EXPECT_EQ(onScreen(), (Texts{"一"}));
    wait(1);
    EXPECT_EQ(onScreen(), (Texts{"一", "二"}));
    wait(1500);
    EXPECT_EQ(onScreen().back(), "三");
    wait(100);
    prompt.addOneMessage("四");
    EXPECT_EQ(onScreen().back(), "三") << "the run is still on: the fourth waits its turn";
    wait(1399);
    EXPECT_EQ(onScreen().back(), "三");
    wait(1);
    EXPECT_EQ(onScreen().back(), "四");
    wait(1500);
    EXPECT_FALSE(TestAccess::queueRunning(prompt)) << "the timer found the queue empty";
    prompt.addOneMessage("五");
    EXPECT_EQ(onScreen().back(), "五") << "after the run a queued toast starts at once";
}

// An unqueued toast empties the queue but leaves a queued toast that has already started, so 一
// stays beside the new one while 二 and 三 are lost.
TEST_F(Prompts, UnqueuedToastDropsTheWaitingOnesButNotTheRisingOnes) {
    prompt.addOneMessage("一");
    prompt.addOneMessage("二");
    prompt.addOneMessage("三");
    prompt.addOneMessage("自动战斗时无法手动操作", 1, false);
    EXPECT_EQ(onScreen(), (Texts{"一", "自动战斗时无法手动操作"}));
    EXPECT_EQ(TestAccess::waiting(prompt), 0u);
    // A long wait does not step the toasts through its whole length: both are still there after
    // 3000 ms, though a toast moved 40 ms at a time is gone on the 41st tick. The count would
    // therefore change if a waiting toast showed.
    wait(1500);
    wait(1500);
    EXPECT_EQ(onScreen().size(), 2u) << "the waiting toasts never show";
}

TEST_F(Prompts, UnqueuedToastReplacesTheCurrentOneOnly) {
    prompt.addOneMessage("甲", 1, false);
    wait(200);
    prompt.addOneMessage("乙", 1, false);
    EXPECT_EQ(onScreen(), (Texts{"乙"})) << "the first goes at once";

    for (int t = 0; t < 2000; t += 40) wait(40);
    EXPECT_TRUE(onScreen().empty());
    EXPECT_EQ(TestAccess::currentToast(prompt), nullptr) << "held only while on the screen";
    // Another holder takes the same element from the pool meanwhile.
    Ref<SystemElement> other = CorePool::getInstance().getInstanceFromPool<SystemElement>();
    other->addOneMessage("别人的", 1);
    // Had the prompt kept its pointer to the finished toast, this call would take the other
    // holder's text off the screen.
    prompt.addOneMessage("丙", 1, false);
    EXPECT_EQ(onScreen(), (Texts{"别人的", "丙"}));
}

TEST_F(Prompts, AToastRisesFadesAndGivesItselfBack) {
    prompt.addOneMessage("升起");
    auto* toast = dynamic_cast<SystemElement*>(toastLayer().childAt(0));
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->x(), 480);
    EXPECT_EQ(toast->y(), 340);
    std::vector<double> alphas;
    // The toast climbs 2 points a tick, which makes 80 in 40 ticks. It is opaque through tick 30,
    // then loses 0.2 a tick: 0.8 after tick 31, 0 after tick 35.
    for (int tick = 1; tick <= 40; ++tick) {
        wait(40);
        if (tick == 30) {
            EXPECT_EQ(toast->alpha(), 1);
        }
        if (tick > 30 && tick <= 35) alphas.push_back(toast->alpha());
    }
    EXPECT_EQ(toast->y(), 340 - 80);
    ASSERT_EQ(alphas.size(), 5u);
    EXPECT_NEAR(alphas[0], 0.8, 1e-9);
    EXPECT_NEAR(alphas[4], 0, 1e-9);
    EXPECT_EQ(toast->parent(), &toastLayer());
    wait(40);
    EXPECT_TRUE(onScreen().empty()) << "removed on the 41st tick";
    // The raw pointer is still readable after the removal because the pool keeps the element. The
    // flag is true for an element that is free, not for one in use.
    EXPECT_TRUE(toast->active) << "back in the pool";
}

TEST_F(Prompts, EmptyToastHasANinetyPointStrip) {
    prompt.addOneMessage("");
    auto* toast = dynamic_cast<SystemElement*>(toastLayer().childAt(0));
    ASSERT_TRUE(toast);
    EXPECT_EQ(TestAccess::backgroundWidth(*toast), 90);
}

TEST_F(Prompts, RewardToastSetsItsTailInTheRewardFormat) {
    Ref<SystemElement> toast = CorePool::getInstance().getInstanceFromPool<SystemElement>();
    toast->addOneMessage("获得 金币x100", 1, false);
    const auto& runs = toast->textField()->runs();
    ASSERT_FALSE(runs.empty());
    // Run positions count characters, not UTF-8 bytes: 获得 takes 0 and 1, the space is 2, and the
    // text ends at 9, where its bytes would end at 17.
    EXPECT_EQ(runs.back().begin, 2);
    EXPECT_EQ(runs.back().end, 9);
    EXPECT_EQ(runs.back().format.color, 0xFFFC00u) << "the reward format from the third character on";
    EXPECT_EQ(toast->textField()->baseFormat().color, 0xFFFFFEu) << "the toast format before it";
}

TEST_F(Prompts, MarqueeLinesFollowEachOtherThenTheWindowGoes) {
    SystemAnouncement& marquee = SystemAnouncement::getInstance();
    marquee.addOneMessage("第一条公告");
    marquee.addOneMessage("第二条");
    ASSERT_TRUE(marquee.window());
    EXPECT_EQ(marquee.window()->x(), 442);
    EXPECT_EQ(marquee.window()->parent(), BasePopBoard::sceneLayer(6));
    EXPECT_EQ(marquee.textField()->x(), 354) << "the first line enters from the window's right edge";
    EXPECT_EQ(marquee.textField()->text(), "第一条公告");
    EXPECT_EQ(TestAccess::waiting(marquee), 1u);

    double firstWidth = marquee.textField()->width();
    int steps = 0;
    while (marquee.textField()->text() == "第一条公告" && steps < 2000) {
        marquee.update();
        ++steps;
    }
    // The line moves 2 points an update from 354 until its right end has passed the window's left
    // edge. A width of 101 would take 455 / 2, rounded up to 228 updates. The update that finishes
    // it also puts up the next line.
    EXPECT_EQ(steps, static_cast<int>(std::ceil((354 + firstWidth) / 2)));
    EXPECT_EQ(marquee.textField()->text(), "第二条");
    EXPECT_EQ(marquee.textField()->x(), 0) << "a line from the queue starts at the window's left edge";
    marquee.update();
    EXPECT_EQ(marquee.textField()->x(), -2);

    while (marquee.window() && steps < 4000) {
        marquee.update();
        ++steps;
    }
    EXPECT_FALSE(marquee.window()) << "after the last line the marquee removes itself";
    EXPECT_EQ(BasePopBoard::sceneLayer(6)->numChildren(), 0);
    EXPECT_EQ(marquee.runState, 0);

    marquee.addOneMessage("又一条");
    EXPECT_EQ(marquee.textField()->x(), 354) << "built again for the next announcement";
}

TEST_F(Prompts, WhilePausedToastsRiseAndTheMarqueeStands) {
    Scene& scene = Scene::getInstance();
    // The marquee is driven by the frame handler here, which passes over this slot while the game
    // is paused; the toasts take no part in that pause.
    scene.slots.updateMarquee = [] { SystemAnouncement::getInstance().update(); };
    scene.init(&stage);
    scene.enterFrameHandler();
    SystemAnouncement::getInstance().addOneMessage("停服公告");
    prompt.addOneMessage("暂停中");
    auto* toast = dynamic_cast<SystemElement*>(toastLayer().childAt(0));
    ASSERT_TRUE(toast);

    scene.pauseGame();
    for (int i = 0; i < 8; ++i) {
        wait(40);
        scene.enterFrameHandler();
    }
    EXPECT_EQ(SystemAnouncement::getInstance().textField()->x(), 354);
    EXPECT_EQ(toast->y(), 340 - 16);

    scene.unPauseGame();
    wait(40);
    scene.enterFrameHandler();
    EXPECT_EQ(SystemAnouncement::getInstance().textField()->x(), 352);
    scene.slots = {};
}

// A view and a board that show at once, with nothing to load.
struct PlainView : BaseView {
    void toInit() override {}
};
struct PlainBoard : BasePopBoard {
    void toInit() override {
        addChild(makeRef<display::Quad>(200, 100, 0x334455));
        addToLayer(3);
        show(false);
    }
};

TEST_F(Prompts, ToastsOfAScreenEndWhenAnotherScreenOrBoardComesUp) {
    PlainView next;
    prompt.addOneMessage("暂无比赛记录", 1, false);
    prompt.addOneMessage("排队的");
    wait(SystemElement::TICK_MS);
    // This replaces the first unqueued toast by itself. The queued one would stay beside it, so
    // the change of view is what removes that one.
    prompt.addOneMessage("同一步的", 1, false);  // raised in the step that opens the newcomer: it is the newcomer's
    NavigateManager::getInstance().setCurrentView(&next);
    EXPECT_EQ(onScreen(), (Texts{"同一步的"}));

    // One step later 同一步的 no longer counts as raised together with a newcomer, so the board's
    // opening ends it.
    wait(SystemElement::TICK_MS);
    PlainBoard board;
    board.init();
    EXPECT_TRUE(onScreen().empty()) << "the board covers the screen whose toast it was";
    prompt.addOneMessage("板上的", 1, false);
    wait(SystemElement::TICK_MS * 10);
    EXPECT_EQ(onScreen(), (Texts{"板上的"})) << "a toast of the board lives its time over it";
    // The board and the view are locals, so both are put away before the scope destroys them.
    board.dispose();
    NavigateManager::getInstance().disposeCurView();
}

}  // namespace
