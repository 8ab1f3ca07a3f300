// The overlays' rules that need no screen: a hint drawn over a tap step's frame keeps that frame where it was.
#include <gtest/gtest.h>

#include "game/tutorial/guide.h"
#include "support/test_access.h"

namespace {

constexpr int TAP_STEP = 880101;

TEST(GuideOverlays, AHintOverATapStepsFrameKeepsThatFrameAndItsRectangle) {
    Guide& guide = Guide::getInstance();
    guide.addRows({{.id = TAP_STEP,
                    .kind = GuideRow::TAP,
                    .hook = [] { return true; },
                    .next = -1,
                    .rect = {GuideRect::DESIGN, 100, 120, 60, 40}}});
    guide.isGuding = true;
    guide.guideID = TAP_STEP;
    guide.dealGuide();
    ASSERT_TRUE(guide.frameShown());
    ASSERT_TRUE(TestAccess::maskShown(guide));

    guide.guideID = Guide::G100001;
    guide.dealGuide();
    EXPECT_TRUE(guide.frameShown());
    EXPECT_EQ(guide.targetRect.x, 100);
    EXPECT_EQ(guide.targetRect.y, 120);
    EXPECT_EQ(guide.targetRect.width, 60);
    EXPECT_TRUE(TestAccess::maskShown(guide)) << "the earlier step's mask still stands";

    // With nothing shown, the hint frames its own control.
    guide.end();
    guide.guideID = Guide::G100001;
    guide.dealGuide();
    EXPECT_EQ(guide.targetRect.y, 545);
    EXPECT_EQ(guide.targetRect.width, 85);
    guide.end();
}

}  // namespace
