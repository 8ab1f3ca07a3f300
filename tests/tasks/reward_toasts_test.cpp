// The reward toasts: one a second, highlighted after "获得", and beside the general prompt.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/screens/system_prompt.h"
#include "game/tasks/task_reward_tips.h"
#include "screens/board_fixture.h"
#include "support/test_access.h"

namespace {

// Reads toasts from the scene layer rather than from the queue, so the tests see what a player
// would. The general prompt puts its elements on the same layer, and onScreen() returns those too.
class RewardToasts : public BoardStage {
  protected:
    TaskRewardTips& tips = TaskRewardTips::getInstance();
    using Texts = std::vector<std::string>;

    // Both singletons outlive a test, so a queue left here would run on into the next one.
    void TearDown() override {
        tips.dispose();
        SystemPrompt::getInstance().dispose();
        BoardStage::TearDown();
    }
    static Texts onScreen() {
        Texts texts;
        // Texts come in child order, which puts the older toast first; children of other types are
        // skipped.
        for (const auto& child : BasePopBoard::sceneLayer(SystemElement::LAYER)->children())
            if (auto* toast = dynamic_cast<SystemElement*>(child.get())) texts.push_back(toast->textField()->text());
        return texts;
    }
    // The clock in 20 ms steps, so that every toast tick of 40 ms comes.
    void run(int ms) {
        // The last step is cut to what remains: run(999) makes 49 steps of 20 ms and one of 19, so
        // a following run(1) lands exactly on 1000.
        for (int t = 0; t < ms; t += 20) wait(std::min(20, ms - t));
    }
    static std::string reward(const std::string& name, int count) {
        return "获得 " + name + "X" + std::to_string(count) + " ";
    }
};

TEST_F(RewardToasts, ABatchShowsOneASecondAndAtMostTwoAtOnce) {
    for (auto [name, count] : std::vector<std::pair<std::string, int>>{{"钻石", 20}, {"金币", 500}, {"体力", 5}})
        tips.addOneMessage(reward(name, count));
    EXPECT_EQ(onScreen(), (Texts{reward("钻石", 20)}));
    run(999);
    EXPECT_EQ(onScreen().size(), 1u);
    run(1);
    EXPECT_EQ(onScreen(), (Texts{reward("钻石", 20), reward("金币", 500)}));
    run(1000);
    // At 2000 ms the first toast is past its 1640, the second, shown at 1000, stays until 2640,
    // and the third has just come.
    EXPECT_EQ(onScreen(), (Texts{reward("金币", 500), reward("体力", 5)})) << "the first has gone after 1640 ms";
    run(1000);
    // The run ends at 3000 ms although the third toast, shown at 2000, is still up until 3640.
    EXPECT_FALSE(tips.isShow) << "the tick that found the queue empty ended the run";
}

TEST_F(RewardToasts, ALaterBatchKeepsTheRhythmWhileTheRunLastsAndShowsAtOnceAfterIt) {
    tips.addOneMessage(reward("钻石", 20));
    run(500);
    tips.addOneMessage(reward("金币", 1));
    EXPECT_EQ(onScreen().size(), 1u);
    run(500);
    // back() is the newest toast; the first one is still on screen at 1000 ms.
    EXPECT_EQ(onScreen().back(), reward("金币", 1)) << "at the next tick of the run";
    run(1000);
    EXPECT_FALSE(tips.isShow);
    run(500);
    tips.addOneMessage(reward("体力", 2));
    EXPECT_EQ(onScreen().back(), reward("体力", 2)) << "after the run: at once";
}

TEST_F(RewardToasts, TheRewardIsHighlightedAfterItsFirstWordAndAnUnqueuedToastClearsTheQueue) {
    tips.addOneMessage(reward("钻石", 20));
    tips.addOneMessage(reward("金币", 1));
    auto* toast = dynamic_cast<SystemElement*>(BasePopBoard::sceneLayer(SystemElement::LAYER)->childAt(0));
    ASSERT_TRUE(toast);
    const auto& runs = toast->textField()->runs();
    ASSERT_FALSE(runs.empty());
    // Positions count characters, not UTF-8 bytes: 获得 takes 0 and 1, the space is 2, and the
    // closing space is 8, so the end, 9, is exclusive.
    EXPECT_EQ(runs.back().begin, 2);
    EXPECT_EQ(runs.back().end, 9) << "a space, 钻石X20 and a space";

    // With false as the third argument the message skips the queue, drops the waiting 金币 reward
    // and ends the run.
    tips.addOneMessage("获得 整套", 1, false);
    EXPECT_EQ(TestAccess::waiting(tips), 0u);
    EXPECT_FALSE(tips.isShow);
    EXPECT_EQ(onScreen(), (Texts{reward("钻石", 20), "获得 整套"})) << "the risen toast goes on";
    run(3000);
    EXPECT_TRUE(onScreen().empty());
}

TEST_F(RewardToasts, TheGeneralPromptRunsBesideIt) {
    SystemPrompt::getInstance().addOneMessage("背包已满");
    tips.addOneMessage(reward("钻石", 20));
    EXPECT_EQ(onScreen(), (Texts{"背包已满", reward("钻石", 20)}));
    // The prompt was added first, so it is child 0 and the toast child 1.
    auto* prompt = dynamic_cast<SystemElement*>(BasePopBoard::sceneLayer(SystemElement::LAYER)->childAt(0));
    auto* toast = dynamic_cast<SystemElement*>(BasePopBoard::sceneLayer(SystemElement::LAYER)->childAt(1));
    EXPECT_EQ(prompt->x(), toast->x());
    EXPECT_EQ(prompt->y(), toast->y()) << "both start at the same spot";
}

}  // namespace
