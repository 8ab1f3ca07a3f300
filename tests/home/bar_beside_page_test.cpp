// The look check beside-bar on the real top bar: a page that comes within a few points of the recruitment button,
// which a tap still reaches, is found; the same page with clear air beside the button is not.
#include <algorithm>

#include "display/image.h"
#include "framework/config/app_config.h"
#include "framework/screens/scene.h"
#include "home/home_journey.h"
#include "support/shot_checks.h"

namespace {

TEST_F(HomeJourney, APageTouchingARecruitmentButtonThatATapReachesIsFound) {
    loginAs("veteran");
    const display::Node* supply = TitleUI::getInstance().button(TitleUI::Button::Supply);
    ASSERT_TRUE(supply);
    const display::Rect r = supply->boundsIn(nullptr);
    EXPECT_TRUE(shot_checks::isFailing("beside-bar"));
    for (const double air : {2.0, 20.0}) {
        SCOPED_TRACE(air);
        // A screen's panel on the layer of full screens, its left edge `air` points right of the button.
        display::Container& layer = *Scene::getInstance().layer[2];
        const display::Point at = layer.globalToLocal({r.right() + air * AppConfig::AppScaleRate, r.bottom()});
        auto page = makeRef<display::Quad>(400, 300, 0x203040);
        page->setPosition(at.x, at.y - 300);
        layer.addChild(page);
        const auto found = shot_checks::inspect(stage(), stage().shot(), [this] { return stage().shot(); });
        page->removeFromParent();
        const auto beside = std::count_if(found.begin(), found.end(), [](const shot_checks::Finding& f) {
            return f.check == "beside-bar" && f.what.find("招募") != std::string::npos;
        });
        EXPECT_EQ(beside, air < 6 ? 1 : 0);
    }
}

}  // namespace
