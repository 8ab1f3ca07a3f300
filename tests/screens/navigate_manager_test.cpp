/*
 * Moves between four test views through the NavigateManager and checks who is current, who opened
 * whom, and what a disposal keeps. Each view asks for its files when it is built and waits until
 * the test calls finishLoad, so a view can be left or opened again while its load is still under
 * way. The manager is one shared object, so the fixture brings it back to rest after each test.
 */
#include "framework/screens/navigate_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/screens/base_view.h"

namespace {

struct Data {
    // The value a logout must restore, along with an empty text.
    int init = 1;
    std::string shown;
};

// A view whose file group the test completes by hand.
struct TestView : DataView<Data> {
    std::string name;
    std::vector<std::function<void()>> pendingLoads;
    int builds = 0, disposals = 0;
    explicit TestView(std::string n) : name(std::move(n)) {}
    void toInit() override {
        // Remembered now, so the late answer can tell whether the view has been built anew in the
        // meantime.
        uint32_t use = useNumber();
        pendingLoads.push_back([this, use] {
            // The answer of a group asked for by an earlier building is not this building's.
            if (useNumber() == use && stillBuilding()) {
                ++builds;
                toShow(0, 0, 0, 0, "", false);
            }
            // Reached by outdated answers as well, since it stands outside the check.
            overLoadFile(nullptr);
        });
    }
    void showOverHandler() override {
        BaseView::showOverHandler();
        initLoadOver();
    }
    void finishLoad() {
        // The list is moved out first, so a load requested during these calls starts a new list
        // and does not disturb the loop.
        auto loads = std::move(pendingLoads);
        for (auto& f : loads) f();
    }
    void onDispose() override {
        ++disposals;
        BaseView::onDispose();
    }
};

struct Navigation : ::testing::Test {
    NavigateManager& nav = NavigateManager::getInstance();
    TestView a{"A"}, b{"B"}, c{"C"}, home{"home"};
    void TearDown() override {
        // The lock has to go first, because a locked manager ignores disposeCurView. The views are
        // members of the fixture, so the manager must let go of them before they are destroyed.
        nav.unLockView();
        nav.disposeCurView();
        nav.setLastModel(nullptr);
    }
};

TEST_F(Navigation, BackWalksTheChainOfOpeners) {
    nav.setCurrentView(&a);
    nav.setCurrentView(&b, &a);
    nav.setCurrentView(&c, &b);
    // Each view remembers its opener, and back follows that link: C to B, then B to A, where it
    // ends.
    EXPECT_EQ(c.preView, &b);
    EXPECT_TRUE(nav.back());
    EXPECT_EQ(nav.getCurrentView(), &b);
    EXPECT_EQ(c.initState, BaseSimpleInit::NO_INIT);
    EXPECT_TRUE(nav.back());
    EXPECT_EQ(nav.getCurrentView(), &a);
    EXPECT_FALSE(nav.back()) << "A has no opener";
    EXPECT_EQ(nav.getCurrentView(), &a);
}

TEST_F(Navigation, BackWithoutAViewOrOpenerAnswersFalse) {
    EXPECT_FALSE(nav.back());
    EXPECT_FALSE(nav.closeCurModel());
    nav.setCurrentView(&a);
    EXPECT_FALSE(nav.closeCurModel()) << "no last model";
    EXPECT_EQ(nav.getCurrentView(), &a);
}

TEST_F(Navigation, RequestsWhileLockedAreDroppedNotQueued) {
    nav.setCurrentView(&a);
    nav.lockView();
    nav.setCurrentView(&b, &a);
    EXPECT_EQ(nav.getCurrentView(), &a);
    // A locked manager drops the request to dispose as well as the one to change views.
    nav.disposeCurView();
    EXPECT_EQ(nav.getCurrentView(), &a);
    nav.unLockView();
    EXPECT_EQ(nav.getCurrentView(), &a) << "nothing was queued";
    nav.setCurrentView(&a, &a);
    EXPECT_EQ(a.disposals, 0) << "a view opened from itself is no request";
    nav.setCurrentView(&a);
    EXPECT_EQ(a.disposals, 1) << "made current again, it is built afresh";
    EXPECT_TRUE(a.isOpen());
}

TEST_F(Navigation, CloseGoesToTheLastModelAndKeepsIt) {
    nav.setCurrentView(&home);
    nav.setCurrentView(&a, &home);
    nav.setLastModel(&home);
    EXPECT_TRUE(nav.closeCurModel());
    // The last model is not used up by the closing, so it can serve again.
    EXPECT_EQ(nav.getCurrentView(), &home);
    EXPECT_EQ(nav.getLastModel(), &home);
}

TEST_F(Navigation, AViewDisposedWhileItsFilesLoadBuildsNothing) {
    nav.setCurrentView(&a);
    nav.setCurrentView(&b, &a);  // A's files are still loading
    a.finishLoad();
    EXPECT_EQ(a.builds, 0);
    // Opened again before the first group answers: only the second answer builds.
    nav.setCurrentView(&a, &b);
    // The earlier answer has been taken off the list, so this one belongs to the new building.
    ASSERT_EQ(a.pendingLoads.size(), 1u);
    nav.setCurrentView(&b, &a);
    nav.setCurrentView(&a, &b);
    ASSERT_EQ(a.pendingLoads.size(), 2u);
    // Two answers arrive, the first with an outdated use number; only the second builds, so the
    // count is 1.
    a.finishLoad();
    EXPECT_EQ(a.builds, 1);
    EXPECT_TRUE(a.initLoadFinished);
}

TEST_F(Navigation, DataAndOpenerSurviveDisposalUntilLogout) {
    a.data.shown = "arena";
    nav.setCurrentView(&a, &home);
    nav.setCurrentView(&b, &a);
    EXPECT_EQ(a.data.shown, "arena");
    EXPECT_EQ(a.preView, &home);
    // This is the step of a logout: each view on the list puts its data back to the defaults.
    for (BaseView* v : BaseView::baseViewClearVec()) v->updateData();
    EXPECT_EQ(a.data.shown, "");
    EXPECT_EQ(a.data.init, 1);
}

TEST_F(Navigation, TheTutorialHookFiresOnceBuiltWhenArmed) {
    std::vector<IBaseGuide*> received;
    BaseView::guideReceiver = [&](IBaseGuide& g) { received.push_back(&g); };
    nav.setCurrentView(&a);
    a.finishLoad();
    // A was never armed with addGuideEvent, so its finished building reports nothing.
    EXPECT_TRUE(received.empty());
    b.addGuideEvent(7);
    nav.setCurrentView(&b, &a);
    b.finishLoad();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], &b);
    // The hook is static and refers to a local list, so it must be cleared before the test
    // returns.
    BaseView::guideReceiver = nullptr;
}

}  // namespace
