// The effect clips over the bar's recruitment, shop and diamond buttons and over home's exploration and
// purification entries: they shine at the buttons' rims, whole on the screen, and leave what the buttons show as it
// is, the diamond count included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "display/stage.h"
#include "framework/widgets/g_frame_clip.h"
#include "home/home_journey.h"
#include "platform/bitmap.h"
#include "support/test_access.h"

namespace {

// Pixels wholly inside the rectangle that differ between the two frames: a pixel it only cuts is shared with what
// lies beside it, which renderers blend each their own way.
int changedPixels(const platform::Bitmap& a, const platform::Bitmap& b, const display::Rect& area) {
    int changed = 0;
    for (int y = std::max(0, int(std::ceil(area.y))); y < std::min(a.height, int(std::floor(area.bottom()))); ++y) {
        for (int x = std::max(0, int(std::ceil(area.x))); x < std::min(a.width, int(std::floor(area.right()))); ++x) {
            changed += a.at(x, y) != b.at(x, y);
        }
    }
    return changed;
}

// What a clip must leave as it is: the middle half of a button (its emblem and label), a text whole.
display::Rect face(const display::Node& part) {
    const display::Rect b = part.boundsIn(nullptr);
    if (!textOf(part).empty()) return b;
    return {b.x + b.width / 4, b.y + b.height / 4, b.width / 2, b.height / 2};
}

TEST_F(HomeJourney, TheGlintsOverTheButtonsLeaveTheirFacesAsTheyAre) {
    loginAs("veteran");
    frames(30);  // the menu has slid out
    std::vector<std::pair<Ref<GFrameClip>, display::Node*>> glints = TestAccess::barGlints(bar());
    for (const auto& entry : TestAccess::entryGlints(home())) glints.push_back(entry);
    const char* names[] = {"recruitment", "shop", "diamonds", "exploration", "purification"};
    ASSERT_EQ(glints.size(), std::size(names));
    for (size_t i = 0; i < glints.size(); ++i) {
        ASSERT_TRUE(glints[i].first && glints[i].second) << names[i];
        ASSERT_TRUE(glints[i].first->visible()) << names[i] << "'s clip is shown on home";
    }
    for (size_t i = 0; i < glints.size(); ++i) {
        const auto& [clip, button] = glints[i];
        ASSERT_GT(clip->maxf, 2) << names[i] << "'s clip has a loop";
        for (const auto& other : glints) other.first->setVisible(false);
        const platform::Bitmap bare = stage().shot();
        clip->setVisible(true);
        int inked = 0;
        for (int32_t f = 1; f <= clip->maxf; f += 2) {
            clip->stopAtFrame(f);
            const platform::Bitmap lit = stage().shot();
            inked += changedPixels(bare, lit, clip->boundsIn(nullptr)) > 0;
            // The buttons stand at the screen's edges: a sparkle past the edge would be cut in half there.
            const display::Rect drawn = clip->boundsIn(nullptr);
            EXPECT_TRUE(drawn.x >= 0 && drawn.y >= 0 && drawn.right() <= lit.width && drawn.bottom() <= lit.height)
                << names[i] << "'s clip runs off the screen in frame " << f << " (" << drawn.x << ", " << drawn.y
                << " to " << drawn.right() << ", " << drawn.bottom() << ")";
            EXPECT_EQ(changedPixels(bare, lit, face(*button)), 0)
                << names[i] << "'s clip draws over the middle of its button in frame " << f;
        }
        EXPECT_GT(inked, 0) << names[i] << "'s clip shows nothing";
        clip->play();
        for (const auto& other : glints) other.first->setVisible(true);
    }
    shot("home_glints");
}

}  // namespace
