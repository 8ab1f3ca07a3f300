// Toasts rise one after another and announcements scroll one after another; while the game is paused the toasts and
// a real-time countdown go on, and the marquee stands still.
#include <string>

#include "display/text_field.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/system_anouncement.h"
#include "framework/screens/system_prompt.h"
#include "framework/screens/time_trigger.h"
#include "journeys/board_journey_support.h"
#include "support/journey.h"
#include "support/test_access.h"
#include "support/test_screens.h"

namespace {

TestScreen& fightScreen() {
    // The lambda runs on the first call only, so the pause button is added once and each later
    // call returns the same view.
    static TestScreen* view = [] {
        auto* v = new TestScreen("战斗", 0x4a3b2c, {"txt/stage.txb"});
        v->buttons = {{"暂停", [] { Scene::getInstance().pauseGame(); }}};
        return v;
    }();
    return *view;
}

// tickCountdown takes no arguments, so the count and the field it writes to live at namespace
// scope, where the test reaches them too.
int secondsLeft = 30;
Ref<display::TextField> countdown;

// Each tick arms the next under the same trigger id, so the chain runs itself: the first call
// writes 29, and the one that reaches 0 arms nothing more.
void tickCountdown() {
    countdown->setText("剩余" + std::to_string(--secondsLeft) + "秒");
    if (secondsLeft > 0) TimeManager::armSeconds(TimeManager::TRIGGER_ID15, 1, tickCountdown);
}

class Prompts : public Journey {};

TEST_F(Prompts, ToastsAndAnnouncementsInOrderAndWhatGoesOnWhilePaused) {
    start({.firstScreen = [] {
        loadSharedLibrary();
        NavigateManager::getInstance().setCurrentView(&fightScreen());
    }});
    until([] { return fightScreen().initLoadFinished; }, "the screen is open");

    SystemPrompt& prompt = SystemPrompt::getInstance();
    prompt.addOneMessage("背包已满");
    prompt.addOneMessage("金币不足");
    EXPECT_TRUE(shows("背包已满"));
    EXPECT_FALSE(shows("金币不足"));
    waitMs(1520);
    EXPECT_TRUE(shows("金币不足")) << "the second toast follows 1500 ms after the first";

    SystemAnouncement& marquee = SystemAnouncement::getInstance();
    marquee.addOneMessage("恭喜玩家勇者无敌获得橙色装备");
    marquee.addOneMessage("服务器将于今晚维护");
    frames(100);
    shot("prompts_toast_and_marquee");
    EXPECT_EQ(marquee.textField()->text(), "恭喜玩家勇者无敌获得橙色装备");
    until([&] { return marquee.textField()->text() == "服务器将于今晚维护"; }, "the second line scrolls", 1200);

    // A countdown on the clock, shown on the screen.
    countdown = makeRef<display::TextField>(200, 40, "", "", 24, 0xFFFFFF);
    countdown->setPosition(380, 200);
    Scene::getInstance().layer[3]->addChild(countdown);
    // Armed only once the field exists, because the tick writes through countdown without a null
    // check.
    TimeManager::armSeconds(TimeManager::TRIGGER_ID15, 1, tickCountdown);

    tapText("暂停");
    ASSERT_TRUE(Scene::getInstance().getPauseGame());
    prompt.addOneMessage("游戏已暂停", 1, false);
    // Both values are taken after the pause has set in, so the marquee can be held to exactly the
    // same x a second later.
    double marqueeX = marquee.textField()->x();
    int secondsBefore = secondsLeft;
    waitMs(1000);
    EXPECT_EQ(marquee.textField()->x(), marqueeX) << "the marquee stands while paused";
    EXPECT_TRUE(shows("游戏已暂停"));
    EXPECT_LT(secondsLeft, secondsBefore) << "the countdown goes on while paused";
    EXPECT_LT(TestAccess::currentToast(prompt)->y(), 340) << "the toast rises while paused";
    shot("prompts_paused");

    Scene::getInstance().unPauseGame();
    frames(2);
    // The text scrolls leftwards, so moving again means an x below the one saved during the pause.
    EXPECT_LT(marquee.textField()->x(), marqueeX) << "and moves again";
    // The trigger goes before the reference: with seconds still left the chain is armed, and a
    // tick after the reset would call setText on null.
    TimeManager::removeTriggerByID(TimeManager::TRIGGER_ID15);
    countdown = nullptr;
}

}  // namespace
