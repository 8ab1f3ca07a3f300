// Steady counts: after the first round of fights and of every screen opened from home (the bar buttons and the home
// screen's exploration and tower buttons), more rounds leave as many pooled objects, nodes and textures as the first
// did. A leak of any of them shows as a count that grows.
//
// A short run by default. LASTLANE_STEADY_ROUNDS sets the rounds (each two fights and every screen once): 50 rounds
// make 100 fights and 50 openings of every screen. LASTLANE_STEADY_TRACE prints what each fight and screen changed.
//
// The loader caches a picture file that is no atlas under its url until someone releases that url, so a screen's
// own files stay once it has been shown: bounded by the package, and counted once the screen has been built. The
// camp war's first opening joins a camp and shows the map only from the second, so the first round opens it twice.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "display/node_census.h"
#include "display/texture.h"
#include "framework/net/command_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_file.h"
#include "framework/resources/load_files_group.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/base_pop_board.h"
#include "framework/screens/engine.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/time_trigger.h"
#include "framework/tween/move_controller.h"
#include "framework/widgets/g_progress_bar.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/g_sprite.h"
#include "framework/widgets/scroll_controller.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/campaign/talk_ui2.h"
#include "game/explore/explore_default_view.h"
#include "game/fight/screen/fight_account_view.h"
#include "game/fight/screen/fight_view.h"
#include "game/fight/screen/talk_ui.h"
#include "game/heroes/team_ui_view.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/items/pack_ui_view.h"
#include "game/items/pet_pack_ui_view.h"
#include "game/tower/clear_up_view.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/bar_buttons.h"
#include "support/test_access.h"
#include "support/veteran_journey.h"

namespace {

using C = CommandConfig;
using B = TitleUI::Button;

constexpr int SHORT_RUN_ROUNDS = 3;
constexpr int FIGHTS_PER_ROUND = 2;
constexpr int FIGHT_FRAMES = 40 * 240;

int envInt(const char* name, int fallback) {
    const char* value = std::getenv(name);
    if (!value || !*value) return fallback;
    char* end = nullptr;
    const long n = std::strtol(value, &end, 10);
    return end && *end == '\0' && n > 0 ? static_cast<int>(n) : fallback;
}

using Counts = std::map<std::string, int64_t>;

// An effect's sheet loads when the effect first plays and stays cached: which effects a fight plays (a stun, a shot)
// depends on its course, so their textures are counted apart from the rest.
int64_t cachedEffectSheets() {
    int64_t n = 0;
    for (const auto& [url, value] : LoadManager::getInstance().loadFileInfo) n += url.starts_with("effect/mag") ? 1 : 0;
    return n;
}

Counts countNow() {
    CorePool& pool = CorePool::getInstance();
    // Free objects are forgotten first, as every fight does, so what the pool still lists is what is taken, and the
    // nodes they were are gone from the node count.
    pool.disposePool();
    pool.disposeGFrameClipPool();
    return {
        {"nodes", display::liveNodeCount()},
        {"textures", static_cast<int64_t>(display::Texture::liveRootCount()) - cachedEffectSheets()},
        {"pool GSprite", static_cast<int64_t>(pool.pooledCount<GSprite>())},
        {"pool GSimpleButton", static_cast<int64_t>(pool.pooledCount<GSimpleButton>())},
        {"pool GBitmapSimpleButton", static_cast<int64_t>(pool.pooledCount<GBitmapSimpleButton>())},
        {"pool LoadFilesGroup", static_cast<int64_t>(pool.pooledCount<LoadFilesGroup>())},
        {"pool LoadFile", static_cast<int64_t>(pool.pooledCount<LoadFile>())},
        {"pool ScrollController", static_cast<int64_t>(pool.pooledCount<ScrollController>())},
        {"pool TimeTrigger", static_cast<int64_t>(pool.pooledCount<TimeTrigger>())},
        {"pool MoveController", static_cast<int64_t>(pool.pooledCount<MoveController>())},
        {"pool GProgressBar", static_cast<int64_t>(pool.pooledCount<GProgressBar>())},
        {"pool frame clips", static_cast<int64_t>(pool.frameClipCount())},
        {"pool skeleton clips", static_cast<int64_t>(pool.boneClipCount())},
        {"pool attack records", static_cast<int64_t>(pool.attackCount())},
    };
}

std::set<std::string> cachedUrls() {
    std::set<std::string> urls;
    for (const auto& [url, value] : LoadManager::getInstance().loadFileInfo) urls.insert(url);
    return urls;
}

// The cached files that came and went.
void printUrlChanges(const std::set<std::string>& before) {
    const std::set<std::string> after = cachedUrls();
    for (const std::string& url : after)
        if (!before.contains(url)) std::cout << " +" << url;
    for (const std::string& url : before)
        if (!after.contains(url)) std::cout << " -" << url;
}

std::string describe(const Counts& counts) {
    std::string out;
    for (const auto& [name, n] : counts) out += " " + name + " " + std::to_string(n);
    return out;
}

class SteadyCounts : public VeteranJourney {
  protected:
    static bool current(const BaseView& view) { return NavigateManager::getInstance().getCurrentView() == &view; }

    void goHome(const std::string& from) {
        BasePopBoard::disposeAllBoards();
        SendNetLoadingUI::getInstance().hide();
        HomeView& home = HomeView::getInstance();
        // A screen still sliding in keeps the navigator locked: ask again until home is current.
        until(
            [&] {
                NavigateManager& navigator = NavigateManager::getInstance();
                if (!current(home) && !navigator.isLocked()) navigator.setCurrentView(&home, nullptr);
                return current(home) && home.initLoadFinished && TitleUI::getInstance().menuState() == 3;
            },
            "home after " + from, 1200);
    }

    void tapButton(display::Node* node, const std::string& what) {
        if (!node) stop(what + " does not exist");
        tapNode(*node, what);
    }

    // The first stage of the map, lost at the sandbox's short time limit, and its result confirmed.
    void fight() {
        openFirstStageFight();
        FightAccountView& account = FightAccountView::getInstance();
        for (int i = 0; i < FIGHT_FRAMES && !account.initLoadFinished; ++i) {
            if (TalkUI::getInstance().initLoadFinished) {
                waitMs(350);  // a tap inside the first 300 ms does not close the board
                TalkUI& talk = TalkUI::getInstance();
                if (talk.initLoadFinished)
                    tapText(TestAccess::shownPages(talk).talk[static_cast<size_t>(talk.pageIndex)].desp);
            } else {
                frame();
            }
        }
        until([&] { return account.initLoadFinished; }, "the result screen");
        waitMs(500);
        tapText("确定");
        untilSent(C::TYPE_PLAYER, C::MAP_NPC_QUIT_FIGHT);
        until([&] { return !current(FightView::getInstance()) && !current(account); }, "the fight left", 1200);
        goHome("a fight");
    }

    // A bar button, or one of the home screen's own: the request that goes out, the view that opens, or both.
    struct Case {
        std::optional<B> button;  // none for a home button
        int module = 0, command = 0;
        BaseView* view = nullptr;
        Ref<GBitmapSimpleButton> HomeView::*homeButton = nullptr;
    };

    void openEveryScreen() {
        std::vector<Case> cases;
        for (const BarButtonAct& act : barButtonActs())
            cases.push_back({act.button, act.module, act.command, act.view});
        const Case homeEntries[] = {
            {std::nullopt, C::TYPE_JUNGLE, C::JUNGLE_DAYE_VIEW, &ExploreDefaultView::getInstance(),
             &HomeView::exploreBtn},
            {std::nullopt, C::TYPE_CLEAN, C::CLEAN_VIEW_DATA, &ClearUpView::getInstance(), &HomeView::clearBtn},
        };
        cases.insert(cases.end(), std::begin(homeEntries), std::end(homeEntries));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.button ? static_cast<int>(*c.button) : -1);
            if (c.button == B::CampWar && !inCamp()) open(c);
            open(c);
        }
    }

    bool inCamp() {
        std::lock_guard guard(server().lock());
        return server().war.camps["veteran"] != 0;
    }

    void open(const Case& c) {
        const Counts before = countNow();
        const std::set<std::string> urlsBefore = cachedUrls();
        if (c.homeButton) {
            tapButton((HomeView::getInstance().*c.homeButton).get(), "a home button");
        } else {
            tapButton(TitleUI::getInstance().button(*c.button), "a bar button");
        }
        if (c.module != 0) untilSent(c.module, c.command);
        if (c.view) {
            until([&] { return current(*c.view) && c.view->initLoadFinished; }, "the button's screen");
            frames(10);
        } else {
            frames(40);  // what the reply opens is built before the way home
        }
        goHome("a screen");
        if (std::getenv("LASTLANE_STEADY_TRACE")) {
            const Counts after = countNow();
            std::cout << "button " << (c.button ? std::to_string(static_cast<int>(*c.button)) : "on home") << ":";
            for (const auto& [name, n] : after)
                if (n != before.at(name)) std::cout << " " << name << " " << n - before.at(name);
            printUrlChanges(urlsBefore);
            std::cout << "\n";
        }
    }

    void round() {
        for (int i = 0; i < FIGHTS_PER_ROUND; ++i) {
            const Counts before = countNow();
            const std::set<std::string> urlsBefore = cachedUrls();
            fight();
            if (std::getenv("LASTLANE_STEADY_TRACE")) {
                const Counts after = countNow();
                const std::set<std::string> urlsAfter = cachedUrls();
                std::cout << "fight:";
                for (const std::string& url : urlsAfter)
                    if (!urlsBefore.contains(url)) std::cout << " +" << url;
                for (const std::string& url : urlsBefore)
                    if (!urlsAfter.contains(url)) std::cout << " -" << url;
                for (const auto& [name, n] : after)
                    if (n != before.at(name)) std::cout << " " << name << " " << n - before.at(name);
                printUrlChanges(urlsBefore);
                std::cout << "\n";
            }
        }
        openEveryScreen();
        // Let what closing left running (slides, fades, releases) end before counting.
        waitMs(2000);
    }
};

TEST_F(SteadyCounts, MoreRoundsOfFightsAndScreensLeaveTheCountsOfTheFirst) {
    sandbox::stageTimeLimit = 3;
    enterAsVeteran();
    goHome("the login");
    round();
    const Counts first = countNow();
    std::cout << "after round 1:" << describe(first) << "\n";
    const int rounds = std::max(2, envInt("LASTLANE_STEADY_ROUNDS", SHORT_RUN_ROUNDS));
    for (int i = 2; i <= rounds; ++i) round();
    const Counts last = countNow();
    std::cout << "after round " << rounds << ":" << describe(last) << "\n";
    for (const auto& [name, n] : first) EXPECT_EQ(last.at(name), n) << name << " after " << rounds << " rounds";
}

}  // namespace
