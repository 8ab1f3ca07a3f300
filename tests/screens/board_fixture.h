#pragma once
// A stage with the eight scene layers, a manual clock and frames of 25 ms, for the boards, dialogs and prompts.
#include <gtest/gtest.h>

#include "display/stage.h"
#include "framework/net/message_hanlder.h"
#include "framework/screens/base_pop_board.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/top_ui.h"
#include "framework/tween/base_controller.h"
#include "platform/clock.h"
#include "platform/timers.h"

class BoardStage : public ::testing::Test {
  protected:
    display::Stage stage{nullptr, 960, 640};
    Ref<display::Container> root = makeRef<display::Container>();

    void SetUp() override {
        platform::clock::setManual(1'000'000);
        platform::timers::cancelAll();
        TweenClock::setPassTime(25);
        stage.addChild(root);
        root->addTouchListener([](display::TouchEvent& touch) {
            if (touch.phase == display::TouchPhase::Ended) BasePopBoard::dispatchCEventBoards(touch);
        });
        for (auto& layer : Scene::getInstance().layer) {
            layer = makeRef<display::Container>();
            root->addChild(layer);
        }
        BasePopBoard::isGuding = nullptr;
    }
    void TearDown() override {
        BasePopBoard::disposeAllBoards();
        TopUI::removeAllTop();
        MessageHanlder::clearQueue();
        NavigateManager::getInstance().unLockView();
        platform::timers::cancelAll();
        releaseFrameKeeps();
        for (auto& layer : Scene::getInstance().layer) layer = nullptr;
    }

    // One 25 ms frame: the clock, the timers, the boards, then the frame's keeps.
    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            platform::clock::advance(25);
            platform::timers::tick();
            BasePopBoard::updateBoards();
            releaseFrameKeeps();
        }
    }
    // Lets time pass without board updates (timers only).
    void wait(int ms) {
        platform::clock::advance(ms);
        platform::timers::tick();
    }
    void tap(double x, double y) {
        stage.touch(display::TouchPhase::Began, {x, y});
        stage.touch(display::TouchPhase::Ended, {x, y});
    }
    // The centre of a node on the stage.
    static display::Point centreOf(const display::Node& node) {
        display::Rect r = node.boundsIn(nullptr);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    static bool isOpen(const BasePopBoard& board) {
        for (const auto& b : BasePopBoard::openBoards()) {
            if (b.get() == &board) return true;
        }
        return false;
    }
};
