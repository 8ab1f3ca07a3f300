// Views slide in from the screen's right edge, the navigator drops requests while one does, back returns to the
// opener, and a view disposed while its files load builds nothing.
#include "display/image.h"
#include "display/text_field.h"
#include "framework/config/app_config.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "support/journey.h"
#include "support/test_screens.h"

namespace {

TestScreen& screenA();
TestScreen& screenB();

NavigateManager& navigator() {
    return NavigateManager::getInstance();
}

// Views are singletons that live for the run.
TestScreen& screenA() {
    static TestScreen* view = [] {
        auto* v = new TestScreen("第一屏", 0x35506e, {"txt/stage.txb"});
        v->buttons = {{"打开第二屏", [] { navigator().setCurrentView(&screenB(), &screenA()); }}};
        return v;
    }();
    return *view;
}

TestScreen& screenB() {
    static TestScreen* view = [] {
        auto* v = new TestScreen("第二屏", 0x5a3f66, {"txt/worldmap.txb", "txt/farm.txb"});
        v->buttons = {{"返回", [] { navigator().back(); }}};
        return v;
    }();
    return *view;
}

// A button that stays on screen above every view, as the top bar's do: it asks for the first screen.
int homeTaps = 0;
void addHomeButton() {
    auto plate = makeRef<display::Container>();
    plate->setPosition(AppConfig::App_LEFT + 16, 16);
    plate->addChild(makeRef<display::Quad>(120, 48, 0x2f7d5b));
    auto text = makeRef<display::TextField>(120, 32, "主页", "", 24, 0xFFFFFF);
    display::TextFormat centred;
    centred.align = display::TextAlign::Center;
    text->setBaseFormat(centred);
    text->setTouchable(false);
    text->setPosition(0, 8);
    plate->addChild(text);
    plate->addTouchListener([](display::TouchEvent& touch) {
        if (touch.phase != display::TouchPhase::Ended) return;
        ++homeTaps;
        navigator().setCurrentView(&screenA());
    });
    Scene::getInstance().layer[3]->addChild(plate);
}

void openFirst() {
    addHomeButton();
    navigator().setCurrentView(&screenA());
}

class Screens : public Journey {};

TEST_F(Screens, SlideInDropRequestsMeanwhileAndGoBack) {
    start({.firstScreen = openFirst});
    TestScreen& a = screenA();
    TestScreen& b = screenB();

    // A slides in from the right edge of the screen to x 0.
    std::vector<double> xs;
    until([&] { return a.container != nullptr; }, "the first screen is built");
    while (!a.initLoadFinished && xs.size() < 60) {
        xs.push_back(a.container->x());
        if (xs.size() == 3) shot("screens_a_sliding");
        frame();
    }
    ASSERT_TRUE(a.initLoadFinished);
    ASSERT_GE(xs.size(), 4u);
    EXPECT_GT(xs.front(), AppConfig::App_RIGHT * 0.6);
    EXPECT_LT(xs.back(), xs.front());
    EXPECT_EQ(a.container->x(), 0);
    EXPECT_FALSE(navigator().isLocked());
    EXPECT_TRUE(shows("第一屏"));
    shot("screens_a");

    tapText("打开第二屏");
    until([&] { return b.container != nullptr; }, "the second screen is built");
    EXPECT_EQ(navigator().getCurrentView(), &b);
    EXPECT_EQ(a.initState, BaseSimpleInit::NO_INIT);
    EXPECT_EQ(a.container, nullptr);
    EXPECT_TRUE(navigator().isLocked());

    // While B slides in, the request of the always-shown button is dropped, not queued.
    const int aBuilds = a.builds;
    tapText("主页");
    EXPECT_EQ(homeTaps, 1);
    EXPECT_FALSE(b.initLoadFinished) << "the tap should have landed during the slide-in";
    until([&] { return b.initLoadFinished; }, "the second screen has slid in");
    frames(5);
    EXPECT_EQ(navigator().getCurrentView(), &b);
    EXPECT_EQ(a.builds, aBuilds);
    EXPECT_EQ(b.preView, &a);
    shot("screens_b");

    // The same request after the slide-in works.
    tapText("主页");
    until([&] { return a.initLoadFinished; }, "the first screen is back");
    EXPECT_EQ(navigator().getCurrentView(), &a);
    EXPECT_EQ(b.container, nullptr);

    // Back goes to the opener, which slides in again.
    tapText("打开第二屏");
    until([&] { return b.initLoadFinished; }, "the second screen has slid in again");
    tapText("返回");
    until([&] { return a.container != nullptr; }, "back builds the first screen");
    EXPECT_GT(a.container->x(), 0) << "the returned-to screen slides in too";
    until([&] { return a.initLoadFinished; }, "the first screen has slid in after back");
    EXPECT_EQ(navigator().getCurrentView(), &a);
    EXPECT_EQ(b.initState, BaseSimpleInit::NO_INIT);
    EXPECT_EQ(b.taps, 1);
    EXPECT_FALSE(shows("返回"));
}

TEST_F(Screens, DisposedWhileItsFilesLoadBuildsNothing) {
    start({.firstScreen = openFirst});
    TestScreen& a = screenA();
    TestScreen& b = screenB();
    until([&] { return a.initLoadFinished; }, "the first screen has slid in");

    // B's files are not cached: its group is still loading when the navigator disposes it.
    navigator().setCurrentView(&b, &a);
    ASSERT_EQ(b.initState, BaseSimpleInit::INITED);
    navigator().disposeCurView();
    frames(3);
    EXPECT_EQ(b.builds, 0);
    EXPECT_EQ(b.container, nullptr);
    EXPECT_EQ(Scene::getInstance().layer[2]->numChildren(), 0);
    EXPECT_FALSE(navigator().isLocked());

    // Nothing was left locked or half built: the next request builds as usual.
    tapText("主页");
    until([&] { return a.initLoadFinished; }, "the first screen opens again");
    navigator().setCurrentView(&b, &a);
    until([&] { return b.initLoadFinished; }, "the second screen opens");
    EXPECT_EQ(b.builds, 1);
    shot("screens_b_after_dispose");
}

}  // namespace
