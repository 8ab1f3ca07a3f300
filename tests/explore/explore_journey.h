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

class ExploreJourney : public HomeJourney {
  protected:
    using C = CommandConfig;
    static ExploreDefaultView& screen() { return ExploreDefaultView::getInstance(); }
    static ExplorePetTip& picker() { return ExplorePetTip::getInstance(); }
    static ExploreRewardTips& rewards() { return ExploreRewardTips::getInstance(); }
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
        tapNode(screen().regionButton(region), "the dispatch button");
        until([] { return picker().initLoadFinished; }, "the hero picker");
    }
    void openRewards(int region) {
        tapNode(screen().regionButton(region), "the reward button");
        untilSent(C::TYPE_JUNGLE, C::JUNGLE_SEND_PET_AWARD);
        until([] { return rewards().initLoadFinished; }, "the reward board");
    }
    // A jump of the clock taken by the next frame, as after the device slept.
    void jump(int64_t ms) {
        platform::clock::advance(ms);
        frame();
    }
};
