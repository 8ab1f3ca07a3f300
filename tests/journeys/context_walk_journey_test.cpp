// A lost graphics context on every screen and board the veteran opens from home: a screen is built again as it
// stood, with the bar in the screen's own mode; a board goes with the restore and leaves the screen under it.
#include <optional>
#include <string>
#include <vector>

#include "display/stage.h"
#include "framework/net/command_config.h"
#include "framework/resources/restore_texture_manager.h"
#include "framework/screens/base_pop_board.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/campaign/map_point.h"
#include "game/campaign/talk_ui2.h"
#include "game/events/activities_ui_view.h"
#include "game/explore/explore_default_view.h"
#include "game/heroes/hero_ui_view.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/ranking/achievement_ui.h"
#include "game/ranking/ranking_ui.h"
#include "game/tower/clear_up_view.h"
#include "game/world_boss/world_boss_view.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/bar_buttons.h"
#include "support/test_access.h"
#include "support/veteran_journey.h"

namespace {

using B = TitleUI::Button;
using C = CommandConfig;

class ContextWalk : public VeteranJourney {
  protected:
    static TitleUI& bar() { return TitleUI::getInstance(); }
    static HomeView& home() { return HomeView::getInstance(); }
    static BaseView* current() { return NavigateManager::getInstance().getCurrentView(); }
    static BasePopBoard* topBoard() {
        const auto& boards = BasePopBoard::openBoards();
        return boards.empty() ? nullptr : boards.back().get();
    }
    static bool settled() {
        BaseView* view = current();
        return view && view->initLoadFinished && bar().initLoadFinished && !Scene::getInstance().getPauseGame();
    }

    void enter() {
        enterAsVeteran();
        untilHome("home");
    }
    void untilHome(const std::string& what) {
        until([] { return current() == &home() && home().initLoadFinished && bar().initLoadFinished; }, what, 1200);
        frames(20);
    }
    void goHome(const std::string& from) {
        closeToHome(from);
        until([] { return current() == &home() && home().initLoadFinished && bar().menuState() == 3; },
              "home after " + from, 1200);
    }

    // The loss, the wait and the reload, up to a rebuilt screen under a rebuilt bar with touch back on.
    void loseContext(const std::string& where) {
        stage().forceContextLoss();
        frame();
        ASSERT_TRUE(RestoreTextureManager::isReStoring) << where;
        waitMs(RestoreTextureManager::WAIT_MS);
        until([] { return !RestoreTextureManager::isReStoring; }, "the restore on " + where, 1200);
        until(settled, "the screen rebuilt after " + where, 1200);
        frames(30);
        EXPECT_TRUE(stage().touchEnabled()) << where;
    }

    // What stands: the current screen, the open boards bottom up, the bar's mode.
    struct Standing {
        BaseView* view;
        std::vector<BasePopBoard*> boards;
        int mode;
    };
    static Standing standing() {
        std::vector<BasePopBoard*> boards;
        for (const Ref<BasePopBoard>& board : BasePopBoard::openBoards()) boards.push_back(board.get());
        return {current(), boards, TestAccess::shownType(bar())};
    }
    // What a tap on home opened: a board over home, or another screen (with any board it opens itself).
    Standing untilOpened(const std::string& what) {
        until(
            [] {
                BasePopBoard* board = topBoard();
                if (board) return board->initLoadFinished;
                return current() != &home() && settled();
            },
            what, 1200);
        frames(20);
        return standing();
    }
    // What the restore must bring back: home alone in place of boards over home, else the screen with the boards
    // that its own build opens.
    static Standing afterRestore(const Standing& before) {
        if (before.view == &home()) return {&home(), {}, TitleUI::SHOW_TYPE0};
        return before;
    }

    // Loses the context on what stands now and checks that it comes back as afterRestore says.
    void walk(const Standing& expected, const std::string& name) {
        SCOPED_TRACE(name);
        loseContext(name);
        EXPECT_EQ(current(), expected.view) << "the same screen is current";
        EXPECT_TRUE(expected.view->initLoadFinished) << "and built again";
        EXPECT_EQ(standing().boards, expected.boards) << "no board outlives the restore but the screen's own";
        for (BasePopBoard* board : standing().boards) {
            EXPECT_TRUE(board->initLoadFinished) << "the screen's own board is built again";
        }
        EXPECT_EQ(TestAccess::shownType(bar()), expected.mode) << "the bar takes the screen's own mode";
        EXPECT_FALSE(TestAccess::maskShown(bar())) << "no mask takes the screen's touches";
        // Home opens its menu; the world map shows the toggle of a closed one.
        if (expected.mode == TitleUI::SHOW_TYPE0) {
            EXPECT_EQ(bar().menuState(), 3);
        }
        if (expected.mode == TitleUI::SHOW_TYPE2) {
            EXPECT_EQ(bar().menuState(), 0);
        }
        shot("context_walk_" + name);
    }

    void tapBar(B which, const std::string& what) {
        display::Node* node = bar().button(which);
        if (!node) stop(what + " does not exist");
        tapNode(*node, what);
    }
};

const char* nameOf(B which) {
    switch (which) {
        case B::Mail:
            return "mail";
        case B::Arena:
            return "arena";
        case B::Supply:
            return "recruitment";
        case B::Shop:
            return "shop";
        case B::Money:
            return "gold_exchange";
        case B::Gold:
            return "recharge";
        case B::CampWar:
            return "camp_war";
        case B::Tasks:
            return "tasks";
        case B::Friends:
            return "friends";
        case B::Chat:
            return "chat";
        case B::WorldMap:
            return "world_map";
        case B::Heroes:
            return "hero_pack";
        case B::Items:
            return "item_pack";
        case B::Team:
            return "line_up";
        case B::SignIn:
            return "sign_in";
        case B::Activities:
            return "activities";
        case B::Announce:
            return "promotions";
        case B::Achievements:
            return "achievements";
        default:
            return "other";
    }
}

// Every screen and board a button of the bar opens from home; the camp war's first tap joins a camp, the second
// opens the war map.
TEST_F(ContextWalk, EveryScreenOfTheBarComesBackAndEveryBoardGivesWayToHome) {
    enter();
    for (const BarButtonAct& act : barButtonActs()) {
        const std::string name = nameOf(act.button);
        for (int open = 0; open < (act.button == B::CampWar ? 2 : 1); ++open) {
            tapBar(act.button, name);
            if (act.module != 0) untilSent(act.module, act.command);
            const Standing opened = untilOpened(name);
            const bool overHome = opened.view == &home();
            walk(afterRestore(opened), name + (overHome ? "_board" : "") + (open ? "_again" : ""));
            goHome(name);
        }
    }
}

// The home screen's own entries, and a board over the world map.
TEST_F(ContextWalk, HomesEntriesComeBackAndTheStageBoardLeavesTheWorldMap) {
    enter();
    struct Entry {
        const char* name;
        Ref<GBitmapSimpleButton> HomeView::*button;
        int module, command;
        BaseView* view;
    };
    const Entry entries[] = {
        {"explore", &HomeView::exploreBtn, C::TYPE_JUNGLE, C::JUNGLE_DAYE_VIEW, &ExploreDefaultView::getInstance()},
        {"purification", &HomeView::clearBtn, C::TYPE_CLEAN, C::CLEAN_VIEW_DATA, &ClearUpView::getInstance()},
    };
    for (const Entry& e : entries) {
        const Ref<GBitmapSimpleButton>& button = home().*e.button;
        ASSERT_NE(button, nullptr) << e.name;
        tapNode(*button, e.name);
        untilSent(e.module, e.command);
        const Standing opened = untilOpened(e.name);
        EXPECT_EQ(opened.view, e.view) << e.name;
        walk(afterRestore(opened), e.name);
        goHome(e.name);
    }

    FightWorldMapView& map = FightWorldMapView::getInstance();
    tapBar(B::WorldMap, "the world map button");
    until([&] { return current() == &map && map.initLoadFinished; }, "the world map");
    frames(20);
    until([&] { return !TestAccess::stageTiles(map).empty(); }, "the stage tiles");
    const Standing onMap = standing();
    tapNode(*TestAccess::stageTiles(map).front(), "the first stage tile");
    until([] { return TalkUI2::getInstance().initLoadFinished; }, "the stage board");
    walk(onMap, "stage_board_over_the_map");
    EXPECT_FALSE(TalkUI2::getInstance().initLoadFinished);
    // The rebuilt map still takes taps: its first stage opens the board again.
    until([&] { return !TestAccess::stageTiles(map).empty(); }, "the stage tiles again");
    tapNode(*TestAccess::stageTiles(map).front(), "the first stage tile again");
    until([] { return TalkUI2::getInstance().initLoadFinished; }, "the stage board again");
}

// Screens one step further in: the hero screen from a figure on home, the world boss from the activities, the
// rankings from the achievements.
TEST_F(ContextWalk, ScreensFurtherInComeBackAsThemselves) {
    enter();
    until([] { return TestAccess::figure(home(), 0) && TestAccess::figure(home(), 0)->height() > 0; },
          "the first hero's figure");
    tapNode(*TestAccess::figure(home(), 0), "the first hero");
    HeroUIView& hero = HeroUIView::getInstance();
    until([&] { return current() == &hero && settled(); }, "the hero screen");
    frames(20);
    walk(afterRestore(standing()), "hero_screen");
    goHome("the hero screen");

    tapBar(B::Activities, "the activities button");
    ActivitiesUIView& activities = ActivitiesUIView::getInstance();
    until([&] { return current() == &activities && settled(); }, "the activities");
    frames(20);
    ASSERT_NE(TestAccess::cardFrame(activities, 0), nullptr);
    tapNode(*TestAccess::cardFrame(activities, 0), "the world boss card");
    untilSent(C::TYPE_WORLDBOSS, C::CMD_BOSS_VIEW);
    WorldBossView& boss = WorldBossView::getInstance();
    until([&] { return current() == &boss && settled(); }, "the world boss");
    frames(20);
    walk(afterRestore(standing()), "world_boss");
    goHome("the world boss");

    tapBar(B::Achievements, "the achievements button");
    AchievementUI& achievements = AchievementUI::getInstance();
    until([&] { return current() == &achievements && settled(); }, "the achievements");
    frames(20);
    ASSERT_NE(TestAccess::rankingsButton(achievements), nullptr);
    tapNode(*TestAccess::rankingsButton(achievements), "the rankings button");
    RankingUI& ranks = RankingUI::getInstance();
    until([&] { return current() == &ranks && settled(); }, "the rankings");
    frames(20);
    walk(afterRestore(standing()), "rankings");
}

// The world button's badge is the map's own chest picture, not the plain dot, before a lost context and after it:
// the restore reloads only the bar's own files, not the map's atlas that the chest is cut from.
TEST_F(ContextWalk, TheWorldButtonKeepsTheMapsChestThroughARestore) {
    enter();
    // What the world button's dot is drawn from.
    auto badge = [] {
        auto* button = dynamic_cast<GSprite*>(bar().button(B::WorldMap));
        return button && button->tipImage() ? pictureFileOf(*button->tipImage()) : std::string("no dot");
    };
    ASSERT_TRUE(FightWorldMapView::getInstance().isMapRewardNotGet()) << "the veteran has a chest waiting";
    EXPECT_EQ(badge(), "icon6.png");
    loseContext("home");
    until([&] { return badge() == "icon6.png"; }, "the chest on the world button after the restore");
    shot("context_world_badge");
    // The map built again over the restored bar leaves the chest in place.
    tapBar(B::WorldMap, "the world map button");
    until([] { return current() == &FightWorldMapView::getInstance() && settled(); }, "the world map");
    goHome("the world map");
    EXPECT_EQ(badge(), "icon6.png");
}

}  // namespace
