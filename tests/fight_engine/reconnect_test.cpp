// The connection lost during a fight: the board, signing in again, reconnecting, and one result after the login.
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "framework/net/socket_manager.h"

namespace {

using Reconnect = Battle;

TEST_F(Reconnect, AClosedSocketStopsTheWaveBehindTheBoard) {
    setUpPve(2, 2, {2}, 50000, 50000);
    fm.init();
    // Closed after init but before the wave, to show that the check belongs to the running wave.
    host.socket = SocketManager::NET_CLOSED;
    // Not noticed before the wave runs.
    while (fm.fightState != FightConfig::F_START_ONE) fm.update();
    EXPECT_TRUE(host.boards.empty());
    // The comparison with a one-element list also shows that the board is put up once in these 41
    // steps and not on every one.
    for (int i = 0; i < 41; ++i) fm.update();
    ASSERT_EQ(host.boards, (std::vector<std::string>{"       网络已经中断"}));
    EXPECT_TRUE(host.paused);
    EXPECT_TRUE(host.guding);
}

TEST_F(Reconnect, ATryThatConnectsSendsTheLoginAndResumesAtTheCheck) {
    setUpPve(2, 2, {2}, 50000, 50000);
    fm.init();
    untilWaveRuns(2);
    host.socket = SocketManager::NET_CLOSED;
    // Puts the board up directly instead of stepping until the check notices the closed socket.
    fm.closeSocketTip();
    host.buttons[1]();  // "尝试重连"
    EXPECT_EQ(host.socket, SocketManager::NET_CONNECTING);
    EXPECT_EQ(host.boards.back(), "     网络连接中...请稍等");
    EXPECT_TRUE(host.paused);
    // Connecting happens in two parts: the listener sends the login, yet the fight stays paused
    // until the timed check runs and finds the socket connected.
    host.socket = SocketManager::NET_CONNECTED;
    host.onConnect();
    EXPECT_EQ(host.logins, 1);
    EXPECT_TRUE(host.paused);
    host.fireRealTimer();
    EXPECT_FALSE(host.paused);
    EXPECT_FALSE(host.guding);
}

TEST_F(Reconnect, AStillConnectingTryAsksAgain) {
    setUpPve(2, 1, {1}, 50000, 50000);
    fm.init();
    host.socket = SocketManager::NET_CLOSED;
    fm.closeSocketTip();
    host.buttons[1]();
    // The check runs while the socket is still connecting; it closes that try and shows the first
    // board again, so the player can choose anew.
    host.fireRealTimer();
    EXPECT_EQ(host.socket, SocketManager::NET_CLOSED);
    EXPECT_EQ(host.boards.back(), "       网络已经中断");
}

TEST_F(Reconnect, SigningInAgainCancelsTheCheckAndTheListener) {
    setUpPve(2, 1, {1}, 50000, 50000);
    fm.init();
    host.socket = SocketManager::NET_CLOSED;
    fm.closeSocketTip();
    host.buttons[1]();
    host.buttons[0]();  // "重新登陆" on the waiting board
    EXPECT_EQ(host.loginViews, 1);
    // Both callbacks must be gone, or a late connection or check would act on a fight the player
    // has left for the login view.
    EXPECT_FALSE(host.realTimer);
    EXPECT_FALSE(host.onConnect);
    EXPECT_FALSE(host.paused);
}

TEST_F(Reconnect, AFinalResultGoesOutOnceAfterTheLogin) {
    setUpPve(5, 1, {4}, 300, 50000);
    fm.init();
    while (fm.fightResult != FightConfig::F_RESULT_FAIL) fm.update();
    // The socket drops before the sending falls due.
    host.socket = SocketManager::NET_CLOSED;
    fm.closeSocketTip();
    host.buttons[1]();
    host.socket = SocketManager::NET_CONNECTED;
    host.onConnect();
    host.fireRealTimer();
    // Connected again, but the result is held back until the login's answer, so these 80 steps
    // send nothing.
    for (int i = 0; i < 80; ++i) fm.update();
    EXPECT_TRUE(host.sent.empty());
    // The player state of the login arrives.
    fm.resetFightResultOnBreakLine();
    run(200);
    for (int i = 0; i < 200; ++i) fm.update();
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent.front().result, FightConfig::F_RESULT_FAIL);
}

TEST_F(Reconnect, AResultQueuedWhileTheSocketWasDownIsTakenBackAndSentAgainAfterTheLogin) {
    setUpPve(5, 1, {4}, 300, 50000);
    fm.init();
    ASSERT_GT(run(40 * 120), 0);
    ASSERT_EQ(host.sent.size(), 1u);
    // The message waits in the queue of a dead connection.
    host.socket = SocketManager::NET_CLOSED;
    fm.closeSocketTip();
    // Losing the connection alone leaves the queue as it is; the queued result is dropped when the
    // player tries again, so the old copy cannot go out beside the new one.
    EXPECT_EQ(host.dropsQueued, 0);
    host.buttons[1]();
    EXPECT_EQ(host.dropsQueued, 1);
    host.socket = SocketManager::NET_CONNECTED;
    host.onConnect();
    host.fireRealTimer();
    fm.resetFightResultOnBreakLine();
    for (int i = 0; i < 200; ++i) fm.update();
    // sent lists both calls, the first one whose message was dropped and the repeat after the
    // login.
    ASSERT_EQ(host.sent.size(), 2u);
    EXPECT_EQ(host.sent.back().result, FightConfig::F_RESULT_FAIL);
}

TEST_F(Reconnect, AFightTimedOutBeforeTheLoginIsTimedOutAgainAndNotLeftWithoutALimit) {
    for (int limit : {0, 1}) {
        SCOPED_TRACE(limit);
        setUpPve(3, 1, {1}, 100000, 100000);
        fm.allFTime = fm.copyAllFTime = 5;
        fm.limitT = limit;
        fm.init();
        // What running out of time means depends on limitT: 0 wins the fight, 1 loses it.
        const int decided = limit == 0 ? FightConfig::F_RESULT_SUCCSESS_ALL : FightConfig::F_RESULT_FAIL;
        while (fm.fightResult != decided) fm.update();
        host.socket = SocketManager::NET_CLOSED;
        fm.closeSocketTip();
        host.buttons[1]();
        host.socket = SocketManager::NET_CONNECTED;
        host.onConnect();
        host.fireRealTimer();
        fm.resetFightResultOnBreakLine();
        // The timeout's result already holds here, before any further step.
        EXPECT_EQ(fm.fightResult, decided);
        for (int i = 0; i < 80; ++i) fm.update();
        ASSERT_EQ(host.sent.size(), 1u);
        EXPECT_EQ(host.sent.front().result, decided);
        fm.dispose();
        host.sent.clear();
    }
}

TEST_F(Reconnect, ATeamWaveReportSentBeforeTheDropGoesOutAgainAfterTheLoginButOneSentAfterItDoesNot) {
    for (bool dropFirst : {true, false}) {
        SCOPED_TRACE(dropFirst ? "report before the drop" : "report after the reconnect");
        host.duplicateModel = FightConfig::TEAM;
        setUpPve(8, 2, {1, 1}, 50000, 10);
        fm.init();
        // Goes from the drop to the passed check but stops short of the login's answer, which the
        // test gives itself by calling resetFightResultOnBreakLine.
        auto reconnect = [&] {
            host.socket = SocketManager::NET_CLOSED;
            fm.closeSocketTip();
            host.buttons[1]();
            host.socket = SocketManager::NET_CONNECTED;
            host.onConnect();
            host.fireRealTimer();
        };
        while (fm.fightResult != FightConfig::F_RESULT_SUCCSESS) fm.update();
        if (!dropFirst) reconnect();
        for (int i = 0; i < 40 * 3 && host.sent.empty(); ++i) fm.update();
        ASSERT_EQ(host.sent.size(), 1u);
        EXPECT_TRUE(host.sent.front().won);
        if (dropFirst) reconnect();
        // The login's answer; the server has not yet sent the next wave.
        fm.resetFightResultOnBreakLine();
        EXPECT_EQ(fm.fightResult, FightConfig::F_RESULT_SUCCSESS) << "the won wave is not decided again";
        // A report sent before the drop may be lost and is repeated, making 2; one sent over the
        // new connection stands, leaving 1.
        ASSERT_EQ(host.sent.size(), dropFirst ? 2u : 1u);
        EXPECT_TRUE(host.sent.back().won);
        EXPECT_EQ(host.sent.back().route, FightResultRoute::TeamWave);
        // A second login answer must not repeat the report again.
        fm.resetFightResultOnBreakLine();
        EXPECT_EQ(host.sent.size(), dropFirst ? 2u : 1u) << "once";
        fm.dispose();
        host.sent.clear();
    }
}

TEST_F(Reconnect, AWonMiddleWaveIsNotDecidedAgain) {
    setUpPve(8, 2, {1, 1}, 50000, 10);
    fm.init();
    while (fm.fightResult != FightConfig::F_RESULT_SUCCSESS) fm.update();
    ASSERT_EQ(fm.fightState, FightConfig::F_END_ONE);
    // Between waves the reset has to leave the result standing.
    fm.resetFightResultOnBreakLine();
    EXPECT_EQ(fm.fightResult, FightConfig::F_RESULT_SUCCSESS);
}

}  // namespace
