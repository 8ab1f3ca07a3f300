// The arena screen over a real connection to the sandbox: the ladder, the cooldown, attempts and the records.
#include <gtest/gtest.h>

#include "framework/net/app_base.h"
#include "framework/net/command_config.h"
#include "framework/net/socket_manager.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_files_group.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/time_trigger.h"
#include "framework/widgets/frames.h"
#include "game/arena/fight_record_tips.h"
#include "game/arena/high_ladder_handler.h"
#include "game/arena/hight_ladder_ui_view.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/login/pre_load_ui.h"
#include "sandbox/sandbox.h"
#include "support/journey.h"

namespace {

class Arena : public Journey {
  protected:
    void connect() {
        start({.firstScreen = [this] { SocketManager::getInstance().initSocket("127.0.0.1", server().gamePort()); }});
        until([] { return SocketManager::getInstance().isNetConnected(); }, "connected to the sandbox");
        AppBase::getInstance().init();
        server().account("").player.playerID = "fighter";
        // The shared library, as the preload leaves it.
        Ref<LoadFilesGroup> library = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
        bool loaded = false;
        PreLoadUI::getInstance().loadResource(*library, [&](const Ref<LoadFile>& result) {
            Frames::getInstance().initLib(result);
            result->dispose();
            loaded = true;
        });
        library->startLoad();
        until([&] { return loaded; }, "the shared library");
        library->dispose();
    }
    void openArena() {
        HighLadderHandler::getInstance().sendOpenLadder();
        until([] { return HightLadderUIView::getInstance().initLoadFinished; }, "the arena");
    }
};

TEST_F(Arena, TheLadderShowsOpponentsAndTheCooldownIsClearedForDiamonds) {
    connect();
    server().account("").player.gold = 100;
    sandbox::ArenaPlayer& me = server().arena.players[""];
    me.cooldownEnds = server().now() + 75;
    openArena();
    HightLadderUIView& view = HightLadderUIView::getInstance();
    EXPECT_EQ(view.data.init, 2);
    EXPECT_EQ(view.data.rewards.size(), 2u) << "the goods came first";
    EXPECT_EQ(NavigateManager::getInstance().getLastModel(), &HomeView::getInstance());
    EXPECT_TRUE(shows("我的排名 50"));
    EXPECT_TRUE(shows("挑战次数5/5"));
    EXPECT_TRUE(shows("铁拳"));
    ASSERT_FALSE(view.rows().empty());
    // Opponents ranked above the player are challenged, those below are crushed.
    EXPECT_EQ(view.rows().front().kind, HightLadderUIView::TYPE2);
    EXPECT_EQ(view.rows().back().kind, HightLadderUIView::TYPE3);
    EXPECT_FALSE(view.isRedTip);
    ASSERT_TRUE(view.cdLine());
    EXPECT_TRUE(shows("CD 01:1"));
    shot("arena");

    EXPECT_TRUE(shows("20 清除"));
    tapPicture("icon400_highladder.png");
    until([this] { return shows("钻石清除CD？"); }, "the clear dialog");
    waitMs(300);
    tapText("确定");
    untilSent(CommandConfig::TYPE_PVP, CommandConfig::PVP_CLEAR_CD);
    until([&] { return view.isRedTip; }, "the cleared cooldown");
    EXPECT_FALSE(view.cdLine());
    EXPECT_EQ(TitleUI::getInstance().data.gold, 80);
}

TEST_F(Arena, WithNoAttemptsLeftTheResetDialogRestoresThem) {
    connect();
    server().account("").player.gold = 100;
    server().arena.players[""].attemptsLeft = 0;
    openArena();
    HightLadderUIView& view = HightLadderUIView::getInstance();
    ASSERT_TRUE(view.resetButton());
    EXPECT_TRUE(view.resetButton()->visible());
    EXPECT_TRUE(view.isRedTip) << "no cooldown";
    EXPECT_FALSE(view.cdLine());
    HighLadderHandler::getInstance().resetNumTip();
    until([this] { return shows("是否花费50钻石重置挑战次数？"); }, "the reset dialog");
    waitMs(300);
    tapText("确定");
    untilSent(CommandConfig::TYPE_PVP, CommandConfig::PVP_RESET_NUM);
    until([this] { return shows("挑战次数5/5"); }, "the attempts back");
    EXPECT_FALSE(view.resetButton()->visible());
}

TEST_F(Arena, TheRecordsOpenTheirBoardOrAToastWhenThereAreNone) {
    connect();
    openArena();
    tapPicture("icon432_highladder.png");
    untilSent(CommandConfig::TYPE_PVP, CommandConfig::PVP_FIGHT_RECORD);
    until([this] { return shows("暂无比赛记录"); }, "the toast");
    EXPECT_EQ(FightRecordTips::getInstance().initState, BasePopBoard::NO_INIT);

    auto record = [](std::string name, bool won, int32_t state, int32_t change, std::string time) {
        sandbox::ArenaRecord r;
        r.otherName = std::move(name);
        r.won = won;
        r.rankState = state;
        r.change = change;
        r.time = std::move(time);
        return r;
    };
    server().arena.players[""].records = {record("铁拳", true, 1, 3, "10:05"), record("夜枭", false, 0, 0, "09:40"),
                                          record("灰狼", false, 2, 2, "09:00")};
    TitleUI::getInstance().data.pvpRecordRedBall = true;
    HighLadderHandler::getInstance().SendCheckFightRecord();
    until([] { return FightRecordTips::getInstance().initLoadFinished; }, "the records board");
    EXPECT_TRUE(shows("排名变化  3"));
    EXPECT_TRUE(shows("排名保持不变"));
    EXPECT_TRUE(shows("挑战时间 09:00"));
    EXPECT_FALSE(TitleUI::getInstance().data.pvpRecordRedBall.value_or(true));
    shot("arena_records");
}

}  // namespace
