#pragma once
// The tour of every screen that the wiring opens, from home: the bar's buttons, the two home entries and the
// feature requests whose replies open a screen. Shared by the slide-in bench and the memory bench.
#include <functional>
#include <string>
#include <vector>

#include "bench_driver.h"
#include "display/text_field.h"
#include "framework/config/game_config.h"
#include "framework/net/command_config.h"
#include "framework/widgets/g_simple_button.h"
#include "game/arena/hight_ladder_rank_ui_view.h"
#include "game/camp_war/country_fight_handler.h"
#include "game/explore/explore_handler.h"
#include "game/heroes/hero_ui_view.h"
#include "game/heroes/partner_ui_view.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/items/pack_ui_view.h"
#include "game/ranking/ranking_ui.h"
#include "game/recruit/huan_ling_handler.h"
#include "game/shop/vip_view.h"
#include "game/tasks/task_go_to.h"
#include "game/world_boss/boss_fight_handler.h"
#include "platform/native/native_services.h"
#include "sandbox/modules.h"

namespace bench {

class ScreenTour;

struct ScreenOpener {
    std::string name;
    std::function<void(ScreenTour&)> open;
};

class ScreenTour : public Driver {
  public:
    // A bar button, tapped once the menu stands open.
    void tapBar(TitleUI::Button which) {
        TitleUI& bar = TitleUI::getInstance();
        const display::Node* node = bar.button(which);
        if (!node) stop("a bar button is missing");
        paceTap(*node);
    }
    void tapHomeEntry(bool explore) {
        HomeView& home = HomeView::getInstance();
        const display::Node* node = explore ? home.exploreBtn.get() : home.clearBtn.get();
        if (!node) stop("a home entry is missing");
        paceTap(*node);
    }

  protected:
    // The veteran's second start up to the server selection, settled; the enter tap and the road from the login
    // answer to home at the program's pace. Returns home's opening.
    Opening enterHomePaced() {
        storeText("txt/proto.cok", "have");
        storeText("txt/cookiesinstall.cok", "1785549000");
        {
            std::lock_guard guard(server().lock());
            server().http().bulletinShown = false;
        }
        platform::native::kit().account = "veteran";
        start();
        until([&] { return shows("进入游戏"); }, "the server selection's enter button");
        frames(30);
        spyOnReplies();
        display::Node* enter = nullptr;
        forEachShown(stage(), [&](display::Node& node) {
            if (textOf(node) == "进入游戏") enter = &node;
        });
        if (!enter) stop("no enter button");
        Opening opening = measureOpening([&] { paceTap(*enter); }, 2400);
        // The loading screen comes first; home follows once it has loaded what the game needs.
        HomeView& home = HomeView::getInstance();
        for (int i = 0; i < 2400 && !isShowing(home); ++i) paceFrame();
        if (!isShowing(home)) stop("home did not open after the login");
        for (const ReplySpy::Reply& reply : replies) {
            if (reply.module == CommandConfig::TYPE_PLAYER && reply.command == CommandConfig::GO_HOME) {
                homeAfterLoginMs = pacedBetween(reply.frame - 1, frameNo);
                break;
            }
        }
        backHome();
        return opening;
    }

    // The login answer to home, through the loading screen, in paced milliseconds.
    double homeAfterLoginMs = -1;

    void backHomeWithMenu() {
        backHome();
        for (int i = 0; i < 600 && TitleUI::getInstance().menuState() != 3; ++i) paceFrame();
    }

    static ScreenOpener goTo(const std::string& name, GoToCaller caller, int32_t code) {
        return {name, [caller, code](ScreenTour&) { taskGoTo(caller, code); }};
    }
    static void openOver(BaseView& view) {
        NavigateManager& nav = NavigateManager::getInstance();
        nav.setCurrentView(&view, nav.getCurrentView());
    }
    // As a tap on the first figure of home does.
    static void openFirstLineUpHero() {
        const PlayerRecord& record = TitleUI::getInstance().data;
        if (!record.inTeamResIDS || record.inTeamResIDS->empty()) return;
        HeroUIView& hero = HeroUIView::getInstance();
        hero.data = PackUIView::getInstance().getDataObjectByID(record.inTeamResIDS->front().gameID);
        NavigateManager& nav = NavigateManager::getInstance();
        nav.setLastModel(nav.getCurrentView());
        hero.open(nav.getCurrentView());
    }

    // As the hero screen's partner button does, for the first line-up hero.
    static void openPartners() {
        const PlayerRecord& record = TitleUI::getInstance().data;
        if (!record.inTeamResIDS || record.inTeamResIDS->empty()) return;
        PartnerUIView& partners = PartnerUIView::getInstance();
        partners.data = PackUIView::getInstance().getDataObjectByID(record.inTeamResIDS->front().gameID);
        openOver(partners);
    }

    static const std::vector<ScreenOpener>& screenOpeners() {
        using B = TitleUI::Button;
        auto bar = [](const std::string& name, B which) {
            return ScreenOpener{name, [which](ScreenTour& t) { t.tapBar(which); }};
        };
        static const std::vector<ScreenOpener> openers = {
            bar("bar: mail", B::Mail),
            bar("bar: arena", B::Arena),
            bar("bar: recruitment", B::Supply),
            bar("bar: shop", B::Shop),
            bar("bar: gold exchange", B::Money),
            bar("bar: VIP", B::Gold),
            bar("bar: camp war", B::CampWar),
            bar("bar: tasks", B::Tasks),
            bar("bar: friends", B::Friends),
            bar("bar: chat", B::Chat),
            bar("bar: world map", B::WorldMap),
            bar("bar: heroes", B::Heroes),
            bar("bar: items", B::Items),
            bar("bar: line-up", B::Team),
            bar("bar: sign-in", B::SignIn),
            bar("bar: activities", B::Activities),
            bar("bar: announcements", B::Announce),
            bar("bar: achievements", B::Achievements),
            bar("bar: energy", B::Life),
            bar("bar: player", B::PlayerBlock),
            {"home: exploration", [](ScreenTour& t) { t.tapHomeEntry(true); }},
            {"home: purification tower", [](ScreenTour& t) { t.tapHomeEntry(false); }},
            {"world boss", [](ScreenTour&) { BossFightHandler::getInstance().sendOpenWorldBossUI(); }},
            {"world boss ranking", [](ScreenTour&) { BossFightHandler::getInstance().sendOpenBossRank(); }},
            {"world boss rewards", [](ScreenTour&) { BossFightHandler::getInstance().sendOpenWorldBossReward(); }},
            {"recruitment exchange", [](ScreenTour&) { HuanLingHandler::getInstance().sendOpenExchange(); }},
            {"camp war map", [](ScreenTour&) { CountryFightHandler::getInstance().sendGotoMap(); }},
            {"camp war city", [](ScreenTour&) { CountryFightHandler::getInstance().sendGotoCountry(); }},
            {"exploration lord", [](ScreenTour&) { ExploreHandler::getInstance().sendJungleBoss(); }},
            // The shared jump from tasks, achievements and the level-up board.
            goTo("go to: recharge", GoToCaller::DailyTask, GameConfig::USE_OPEN_RECHARGE),
            goTo("go to: summoning", GoToCaller::DailyTask, GameConfig::FUN_CALL),
            goTo("go to: energy shop", GoToCaller::DailyTask, GameConfig::FUN_SHOP_ENGINE),
            goTo("go to: hard stages", GoToCaller::DailyTask, GameConfig::FUN_HARD),
            goTo("go to: activity stages", GoToCaller::DailyTask, GameConfig::FUN_ACTION),
            goTo("go to: sacrifice", GoToCaller::DailyTask, GameConfig::FUN_OFFER),
            goTo("go to: equipment combination", GoToCaller::DailyTask, GameConfig::USE_EQU_COMP),
            goTo("go to: arena exchange", GoToCaller::Achievement, GameConfig::USE_PVP_EXCHANGE),
            // Screens that a tap opens on the screen before them, opened as that tap does.
            {"a line-up hero", [](ScreenTour&) { openFirstLineUpHero(); }},
            {"its partners", [](ScreenTour&) { openPartners(); }},
            // The server sends a player's message board when the player is looked at.
            {"message board",
             [](ScreenTour& t) {
                 t.server().pushToAll(CommandConfig::TYPE_FRIEND, CommandConfig::PLAYER_NOTE_VIEW,
                                      sandbox::writeNoteBoard(t.server(), "veteran"));
             }},
            {"VIP privileges", [](ScreenTour&) { VipView::getInstance().open(); }},
            {"rankings", [](ScreenTour&) { openOver(RankingUI::getInstance()); }},
            {"arena ranking", [](ScreenTour&) { openOver(HightLadderRankUIView::getInstance()); }},
        };
        return openers;
    }
};

}  // namespace bench
