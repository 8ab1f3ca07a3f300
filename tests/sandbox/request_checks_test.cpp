// Requests a fair server would not take as they come: a fight on a difficulty the list shows closed.
#include <gtest/gtest.h>

#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/sandbox_replies.h"

namespace {

using sandbox::FieldWriter;

class RequestChecks : public SandboxReplies {
  protected:
    void SetUp() override {
        server.onProblem = [this](const std::string& what) { problems.push_back(what); };
    }
    std::vector<std::string> problems;
};

TEST_F(RequestChecks, AnEventFightOnlyStartsOnAnOpenDifficulty) {
    constexpr int REPLIES = 0x8000 | sandbox::wire::ACTION;
    // The first event lists difficulties 1 and 2 open, 3 closed; 4 it does not list.
    for (int closed : {3, 4, 0}) {
        SCOPED_TRACE(closed);
        const auto replies =
            ask(sandbox::handleActionModule, sandbox::wire::CMD_ACTION_FIGHT, FieldWriter().i32(1).i32(closed));
        EXPECT_EQ(findReply(replies, REPLIES, sandbox::wire::CMD_ACTION_FIGHT), nullptr) << "no fight starts";
        EXPECT_FALSE(replies.empty()) << "the refusal is said";
    }
    EXPECT_EQ(problems.size(), 3u);
    const auto replies = ask(sandbox::handleActionModule, sandbox::wire::CMD_ACTION_FIGHT, FieldWriter().i32(1).i32(2));
    EXPECT_NE(findReply(replies, REPLIES, sandbox::wire::CMD_ACTION_FIGHT), nullptr);
    EXPECT_EQ(problems.size(), 3u);
}

}  // namespace
