// The sandbox's action replies read whole by the client's readers: a field that one side has and the other lacks
// shows up as bytes left over.
#include <gtest/gtest.h>

#include "framework/net/command_config.h"
#include "game/campaign/player_messages.h"
#include "game/events/action_messages.h"
#include "sandbox/modules.h"

namespace {

using C = CommandConfig;

struct ActionWire : ::testing::Test {
    sandbox::Sandbox server{sandbox::Options{}};
    sandbox::Session session;
    std::vector<uint8_t> written;

    void SetUp() override {
        session.write = [this](std::vector<uint8_t> bytes) {
            written.insert(written.end(), bytes.begin(), bytes.end());
        };
        session.owner = &server;
        session.account = "veteran";
    }
    // The first reply frame of the request, from its command on.
    Ref<GBytesArray> ask(int command, const sandbox::FieldWriter& fields = {}) {
        written.clear();
        sandbox::FieldReader in(fields.bytes());
        EXPECT_TRUE(sandbox::handleActionModule(server, session, command, in));
        Ref<GBytesArray> body = takeBytesArray();
        if (written.size() < 8) return body;
        const size_t length =
            (size_t{written[0]} << 24) | (size_t{written[1]} << 16) | (size_t{written[2]} << 8) | written[3];
        body->writeBytes(std::span(written).subspan(8, length - 8));
        body->setPosition(0);
        EXPECT_EQ(body->readShort(), command);
        return body;
    }
};

TEST_F(ActionWire, SignInActivitiesDifficultiesStageAndSetUpReadWhole) {
    Ref<GBytesArray> signIn = ask(C::CMD_ACTION_VIEW_REGIST_AWARD);
    const SignInList list = readSignInList(*signIn);
    EXPECT_EQ(list.arr.size(), 7u);
    EXPECT_EQ(signIn->bytesAvailable(), 0u);

    Ref<GBytesArray> activities = ask(C::CMD_ACTION_VIEW);
    EXPECT_EQ(readActivityList(*activities).size, 3);
    EXPECT_EQ(activities->bytesAvailable(), 0u);

    Ref<GBytesArray> points = ask(C::CMD_ACTION_VIEW_STAGE, sandbox::FieldWriter().i32(1));
    const DifficultyList difficulties = readDifficultyList(*points);
    EXPECT_EQ(difficulties.size, 3);
    EXPECT_EQ(difficulties.id, 1);
    EXPECT_EQ(points->bytesAvailable(), 0u);

    Ref<GBytesArray> stage = ask(C::CMD_ACTION_AWARDS_VIEW, sandbox::FieldWriter().i32(1).i32(2));
    const ActivityStageHead head = readActivityStageHead(*stage);
    EXPECT_EQ(head.pointID, 2);
    readStagePoint(*stage, head.stageID);
    EXPECT_EQ(stage->bytesAvailable(), 0u);

    Ref<GBytesArray> setup = ask(C::CMD_ACTION_FIGHT, sandbox::FieldWriter().i32(1).i32(2));
    const StageFightSetup fight = readActivityFightSetup(*setup);
    EXPECT_EQ(fight.waveCount, 2);
    EXPECT_EQ(fight.heroes.size(), 4u);
    EXPECT_EQ(fight.drops.size(), 2u) << "the entry of code 0 carries no count";
    EXPECT_EQ(setup->bytesAvailable(), 0u);
}

}  // namespace
