// The sandbox's friends: the helper robot's vitality is given once a day, and only once it is a friend; a note
// written on another player's board stays off the account's own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/sandbox_replies.h"

namespace {

constexpr int ROBOT_ENERGY = 12, ROBOT_FRIEND = 13, FRIEND_VIEW = 1, ACCEPT_ENERGY = 7;

class HelperRobot : public SandboxFrames {
  protected:
    std::vector<std::pair<int, int>> ask(int command) {
        out.clear();
        request(session, sandbox::wire::FRIEND, command, {});
        return commands();
    }
    int32_t energy() {
        sandbox::PlayerState& p = server.account("veteran").player;
        p.refreshEnergy(server.now());
        return p.life;
    }
};

TEST_F(HelperRobot, ItsVitalityIsRefusedBeforeItIsAFriendAndAfterItIsTakenAndGivenOnceBetween) {
    server.setClock(1785549600);
    const sandbox::FriendsState& s = sandbox::friendsState("veteran");
    ASSERT_EQ(s.helperIsFriend, 0);
    const int32_t before = energy();
    const std::vector<std::pair<int, int>> refused{{sandbox::wire::FRIEND, ROBOT_ENERGY}};
    // No "collected" answer: the client reads its own number as nothing, so the row keeps its "同意".
    EXPECT_EQ(ask(ROBOT_ENERGY), refused) << "not yet a friend";
    EXPECT_EQ(energy(), before);
    EXPECT_EQ(s.helperCollected, 0);

    EXPECT_THAT(ask(ROBOT_FRIEND), ::testing::ElementsAre(std::pair{sandbox::wire::FRIEND, FRIEND_VIEW}));
    EXPECT_THAT(ask(ROBOT_ENERGY), ::testing::Contains(std::pair{sandbox::wire::FRIEND, ACCEPT_ENERGY}));
    EXPECT_EQ(energy(), before + 20);
    EXPECT_EQ(s.helperCollected, 1);

    EXPECT_EQ(ask(ROBOT_ENERGY), refused) << "today's is taken";
    EXPECT_EQ(energy(), before + 20);
}

TEST_F(HelperRobot, ANoteOnAnotherPlayersBoardIsNotKeptOnTheOwnBoard) {
    const sandbox::FriendsState& s = sandbox::friendsState("veteran");
    const size_t notes = s.notes.size();
    const std::string own = server.account("veteran").player.playerID;
    for (const std::string& owner : {std::string("p1002"), std::string(), own}) {
        out.clear();
        request(session, sandbox::wire::FRIEND, ROBOT_FRIEND, sandbox::FieldWriter().text(owner).text("留言"));
        EXPECT_THAT(commands(), ::testing::ElementsAre(std::pair{sandbox::wire::FRIEND, ROBOT_FRIEND}))
            << "the open board shows the new note, whoever's it is";
    }
    EXPECT_EQ(s.notes.size(), notes + 2) << "only the two on the own board";
}

// The module has no error replies: the refusal only takes the wait panel away, with no dialog.
TEST_F(HelperRobot, AGiftToSomeoneWhoIsNoFriendIsRefusedWithoutAWord) {
    out.clear();
    request(session, sandbox::wire::FRIEND, 6, sandbox::FieldWriter().text("p1007"));
    EXPECT_THAT(commands(), ::testing::ElementsAre(std::pair{sandbox::wire::TOP, 1}));
}

}  // namespace
