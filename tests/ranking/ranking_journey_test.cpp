// The rankings and the achievement lists over a real connection: what the replies leave in the screens' records.
#include <gtest/gtest.h>

#include "framework/net/command_config.h"
#include "game/ranking/ranking_handler.h"
#include "game/ranking/ranking_ui.h"
#include "game/tasks/task_handler.h"
#include "home/home_journey.h"

namespace {

using CC = CommandConfig;

class Rankings : public HomeJourney {};

TEST_F(Rankings, TheThreeListsAreKeptAndAnUnrankedPlayerKeepsMinusOne) {
    loginAs("veteran");
    RankingHandler& handler = RankingHandler::getInstance();
    handler.sendPetRank();
    handler.sendLevelRank();
    handler.sendMainRank();
    untilSent(CC::TYPE_LIST, CC::CMD_MAIN_NUM_RANK);
    const RankingData& data = RankingUI::getInstance().data;
    until([&] { return data.Main.len == 5; }, "the stages list");
    EXPECT_EQ(data.Petrank.entries.size(), 8U);
    EXPECT_EQ(data.Petrank.entries[0].extrname, "幸存者");
    EXPECT_EQ(data.Level.rank, -1);
    EXPECT_EQ(data.Level.maxrank, 100);
    EXPECT_EQ(data.Level.Value, server().account("veteran").player.level);
    EXPECT_EQ(data.Main.rank, 8);
}

TEST_F(Rankings, AllServerAchievementsComeInScreenOrderAndAClaimMovesTheEntry) {
    loginAs("veteran");
    AchievementUI& screen = AchievementUI::getInstance();
    RankingHandler::getInstance().sendServerAim();
    TaskHandler::getInstance().sendPlayerAchieve();
    untilSent(CC::TYPE_ACHIEVE, CC::C_VIEW_TASK);
    until([&] { return screen.ServerAim.size() == 3 && screen.PlayerAim.size() == 3; }, "both lists");
    // The finisher's own award and the worship come first, then the unfinished one.
    EXPECT_EQ(screen.ServerAim[0].state(), AllServerAim::State::ToCollect);
    EXPECT_EQ(screen.ServerAim[1].state(), AllServerAim::State::ToWorship);
    EXPECT_EQ(screen.ServerAim[2].state(), AllServerAim::State::Unfinished);
    EXPECT_TRUE(screen.PlayerAim[0].isFinish);

    // A claim reply while the screen is not shown changes nothing.
    RankingHandler::getInstance().sendAchieveAllServerGiftRequest(1);
    untilSent(CC::TYPE_LIST, CC::C_GET_ALLSERVER_AWARD);
    frames(3);
    EXPECT_EQ(screen.ServerAim[0].id, 1);
    EXPECT_FALSE(screen.ServerAim[0].isAllServerGetted);

    screen.shown = true;
    RankingHandler::getInstance().sendAchieveAllMoBaiGiftRequest(2);
    untilSent(CC::TYPE_LIST, CC::C_GET_AllMOBAI_AWARD);
    until([&] { return screen.ServerAim.back().id == 2; }, "the worshipped entry at the head of the done group");
    EXPECT_EQ(screen.ServerAim.back().state(), AllServerAim::State::Done);
    screen.shown = false;

    // A personal claim comes back as a fresh list without that achievement.
    TaskHandler::getInstance().sendJuQingFinish(301);
    sandbox::FieldReader claim(untilSent(CC::TYPE_ACHIEVE, CC::C_GET_TASK_AWARD).fields);
    EXPECT_EQ(claim.i32(), 301);
    EXPECT_EQ(claim.i32(), 0);
    until([&] { return screen.PlayerAim.size() == 2; }, "the list without the claimed achievement");
}

}  // namespace
