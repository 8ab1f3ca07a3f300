// A fight is ready within 0.5 s of its set-up reply: campaign, arena, world boss, purification tower and exploration
// fights, each in a process of its own (so each loads its roles and effects cold), at the program's pace. Ready is
// the fight screen built with its fight started. The campaign fight also times its result screen from the result's
// reply.
#include <fmt/core.h>

#include <cstdio>
#include <string>

#include "bench_driver.h"
#include "framework/net/command_config.h"
#include "framework/widgets/g_simple_button.h"
#include "game/arena/high_ladder_handler.h"
#include "game/arena/hight_ladder_ui_view.h"
#include "game/campaign/my_home_handler.h"
#include "game/explore/explore_boss_view.h"
#include "game/explore/explore_handler.h"
#include "game/fight/screen/fight_account_view.h"
#include "game/fight/screen/fight_view.h"
#include "game/home/home_view.h"
#include "game/tower/clear_up_view.h"
#include "game/tower/purification_handler.h"
#include "game/world_boss/boss_fight_handler.h"
#include "game/world_boss/world_boss_view.h"
#include "platform/clock.h"
#include "sandbox/modules.h"

namespace {

constexpr double LIMIT_MS = 500;
using C = CommandConfig;

class FightReady : public bench::Driver {
  protected:
    // Sends the set-up request, then paced frames until the fight screen is built; prints the paced time from the
    // set-up reply (the last reply before the fight screen became current).
    void measure(const std::string& kind, const std::function<void()>& send) {
        spyOnReplies();
        FightView& view = FightView::getInstance();
        NavigateManager& nav = NavigateManager::getInstance();
        const size_t before = replies.size();
        send();
        int current = -1;
        for (int i = 0; i < 1200 && !view.initLoadFinished; ++i) {
            paceFrame();
            if (current < 0 && nav.getCurrentView() == &view) current = frameNo;
        }
        if (!view.initLoadFinished) stop(kind + ": the fight screen was not built");
        const bench::ReplySpy::Reply* reply = nullptr;
        for (size_t r = before; r < replies.size(); ++r) {
            if (replies[r].frame <= current) reply = &replies[r];
        }
        if (!reply) stop(kind + ": no set-up reply");
        const double ms = pacedBetween(reply->frame - 1, frameNo);
        const bool pass = ms <= LIMIT_MS;
        fmt::print("{:<44} {:>10.0f}   limit {:<8} {}   ({} frames, reply {}/{})\n",
                   "bench-fights: " + kind + ", ms to ready", ms, "500", pass ? "ok" : "MISSED", frameNo - reply->frame,
                   reply->module, reply->command);
        std::fflush(stdout);
        EXPECT_TRUE(pass) << kind;
    }
    // The device's local time reads hh:mm; the wall clock stays where it is.
    static void localClock(int hour, int minute) {
        const int64_t utcMinutes = (START_WALL_MS / 60000) % (24 * 60);
        platform::setLocalOffsetSeconds(static_cast<int>((hour * 60 + minute - utcMinutes) * 60));
    }
};

TEST_F(FightReady, Campaign) {
    enterAsVeteran();
    measure("campaign", [] { MyHomeHandler::getInstance().sendEnterFight(1001); });
    // The result screen, from the result's reply: a loss reported at once.
    const size_t before = replies.size();
    FightAccountView& result = FightAccountView::getInstance();
    MyHomeHandler::getInstance().sendAward(1001, 1, 1, {}, 0, 1000);
    int current = -1;
    for (int i = 0; i < 1200 && !(current >= 0 && (result.initLoadFinished || result.moveController)); ++i) {
        paceFrame();
        if (current < 0 && NavigateManager::getInstance().getCurrentView() == &result) current = frameNo;
    }
    if (current < 0) stop("no result screen");
    int from = current;
    for (size_t r = before; r < replies.size(); ++r) {
        if (replies[r].frame <= current) from = replies[r].frame;
    }
    fmt::print("{:<44} {:>10}   limit {:<8} {}\n", "bench-fights: result screen, frames from reply", frameNo - from, 6,
               frameNo - from <= 6 ? "ok" : "MISSED");
    EXPECT_LE(frameNo - from, 6);
}

TEST_F(FightReady, Arena) {
    sandbox::arenaTimeLimit = 600;
    enterAsVeteran();
    HighLadderHandler::getInstance().sendOpenLadder();
    until([] { return HightLadderUIView::getInstance().initLoadFinished; }, "the arena");
    waitMs(500);
    const int32_t rank = HightLadderUIView::getInstance().rows().front().entry->sortRank;
    measure("arena", [rank] { HighLadderHandler::getInstance().sendToPVPFight(rank); });
}

TEST_F(FightReady, WorldBoss) {
    sandbox::worldBossState().timeLimit = 600;
    enterAsVeteran();
    BossFightHandler::getInstance().sendOpenWorldBossUI();
    until([] { return WorldBossView::getInstance().initLoadFinished; }, "the world boss screen");
    waitMs(500);
    localClock(12, 0);
    const int32_t boss = WorldBossView::getInstance().bossID;
    measure("world boss", [boss] { BossFightHandler::getInstance().sendEnterWorldBossFight(boss); });
}

TEST_F(FightReady, Tower) {
    enterAsVeteran();
    tapNode(*HomeView::getInstance().clearBtn, "the purification entry");
    until([] { return ClearUpView::getInstance().initLoadFinished; }, "the tower");
    waitMs(500);
    measure("purification tower", [] { PurificationHandler::getInstance().sendEnterPuriFight(); });
}

TEST_F(FightReady, Exploration) {
    enterAsVeteran();
    sandbox::exploreState(server(), "veteran").lordTimeLimit = 600;
    ExploreHandler::getInstance().sendOpenJungleDefault();
    frames(60);
    ExploreHandler::getInstance().sendJungleBoss();
    until([] { return ExploreBossView::getInstance().initLoadFinished; }, "the layer lord's screen");
    waitMs(500);
    measure("exploration lord", [] { ExploreHandler::getInstance().sendEnterFight(); });
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return bench::runEachTestAlone(argc, argv) == 0 ? 0 : 1;
}
