#pragma once
// A journey on the exploration screen: logged in as a sandbox account, the screen opened from the home screen's entry.
#include <cstdint>
#include <string>

#include "framework/net/command_config.h"
#include "game/explore/explore_default_view.h"
#include "game/explore/explore_handler.h"
#include "game/explore/explore_pet_tip.h"
#include "game/explore/explore_reward_tips.h"
#include "home/home_journey.h"
#include "platform/clock.h"
#include "sandbox/modules.h"
#include "support/scene_texts.h"
#include "support/test_access.h"

class ExploreJourney : public HomeJourney {
  protected:
    using C = CommandConfig;
    static ExploreDefaultView& screen() { return ExploreDefaultView::getInstance(); }
    static ExplorePetTip& picker() { return ExplorePetTip::getInstance(); }
    static ExploreRewardTips& rewards() { return ExploreRewardTips::getInstance(); }
    // The reward board's line of the time to the next reward, or "" while it shows none.
    static std::string rewardsLine() {
        return textUnderMatching(
            rewards(), [](const std::string& text) { return text.ends_with(ExploreRewardTips::UNTIL_REWARD); });
    }
    sandbox::ExploreSandbox& explore(const std::string& account = "veteran") {
        return sandbox::exploreState(server(), account);
    }
    void openExplore() {
        until([] { return bar().menuState() == 3; }, "home with the menu open");
        tapNode(home().exploreBtn.get(), "the exploration entry");
        untilSent(C::TYPE_JUNGLE, C::JUNGLE_DAYE_VIEW);
        until([] { return screen().initLoadFinished; }, "the exploration screen");
    }
    void openPicker(int region) {
        tapNode(TestAccess::regionButton(screen(), region), "the dispatch button");
        until([] { return picker().initLoadFinished; }, "the hero picker");
    }
    void openRewards(int region) {
        tapNode(TestAccess::regionButton(screen(), region), "the reward button");
        untilSent(C::TYPE_JUNGLE, C::JUNGLE_SEND_PET_AWARD);
        until([] { return rewards().initLoadFinished; }, "the reward board");
    }
    // A finger drags the picker's list up by so many points and lifts; then the list comes to rest.
    void dragPickerList(double dy) {
        const display::Rect box = TestAccess::toggle(picker(), 0)->boundsIn(nullptr);
        display::Point p{box.x - 60, box.y + box.height / 2};
        stage().touch(display::TouchPhase::Began, p);
        frame();
        for (int i = 0; i < 6; ++i) {
            p.y -= dy / 6;
            stage().touch(display::TouchPhase::Moved, p);
            frame();
        }
        stage().touch(display::TouchPhase::Ended, p);
        frame();
        until([] { return !TestAccess::scrolling(picker()); }, "the picker's list at rest");
    }
    // A jump of the clock taken by the next frame, as after the device slept. The sandbox's clock jumps with it, so
    // that a request sent in that frame is answered at the new time.
    void jump(int64_t ms) {
        platform::clock::advance(ms);
        server().setClock(platform::clock::wallSeconds());
        frame();
    }
};
