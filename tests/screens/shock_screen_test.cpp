// The screen shake: ten offsets of the root, one a frame, then the root back where it rests.
#include "framework/screens/shock_screen.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "display/container.h"

namespace {

// Works on a bare container instead of the real stage. Its resting place is not the origin, so a
// shake that ended at 0, 0 instead of at home would be noticed. The shaker is a singleton, hence
// the reset of its state before each test.
struct Shake : ::testing::Test {
    static constexpr int HOME_X = 30, HOME_Y = 8;
    Ref<display::Container> root = makeRef<display::Container>();
    ShockScreen& shock = ShockScreen::getInstance();

    void SetUp() override {
        root->setPosition(HOME_X, HOME_Y);
        shock.setRoot(Handle<display::Node>(root), HOME_X, HOME_Y);
        shock.isActive = false;
        shock.step = 0;
    }
    std::pair<int, int> at() const {
        return {static_cast<int>(root->x()) - HOME_X, static_cast<int>(root->y()) - HOME_Y};
    }
};

TEST_F(Shake, TenOffsetsThenOneFrameBackHome) {
    shock.shock();
    std::vector<std::pair<int, int>> seen;
    for (int i = 0; i < 10; ++i) {
        shock.update();
        seen.push_back(at());
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{
                        {-12, 10}, {9, -7}, {5, 2}, {-6, -2}, {5, 3}, {3, 0}, {-3, -2}, {2, 3}, {-1, -2}, {1, 1}}));
    // The tenth offset does not end the shake: the root is still displaced, and the eleventh
    // update brings it home and clears the flag.
    EXPECT_TRUE(shock.isActive);
    shock.update();
    EXPECT_EQ(at(), (std::pair<int, int>{0, 0}));
    EXPECT_FALSE(shock.isActive);
    shock.update();
    EXPECT_EQ(at(), (std::pair<int, int>{0, 0})) << "an ended shake leaves the root alone";
}

TEST_F(Shake, ASecondShockStartsAgainAtTheFirstOffset) {
    shock.shock();
    for (int i = 0; i < 4; ++i) shock.update();
    shock.shock();
    shock.update();
    EXPECT_EQ(at(), (std::pair<int, int>{-12, 10}));
    // One offset of the restarted shake is already used, so these ten updates are the nine left
    // and the one that returns home.
    for (int i = 0; i < 10; ++i) shock.update();
    EXPECT_EQ(at(), (std::pair<int, int>{0, 0}));
    EXPECT_FALSE(shock.isActive);
}

}  // namespace
