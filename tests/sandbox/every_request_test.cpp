// Every request the client can send (request_table.h), written by the client's own sender, reaches the real sandbox
// and is answered: on the reply number of its module and command unless its message says otherwise, or by no reply
// where the message has none.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <optional>

#include "sandbox/request_table.h"
#include "sandbox/sandbox_rig.h"

namespace {

using C = CommandConfig;
using namespace requesttable;
using sandboxtest::SandboxRig;

// Runs one request at a time against the live sandbox. The recorders keep growing from case to
// case, so run() judges each request only by what arrived after its own starting marks.
class EveryRequest : public SandboxRig {
  protected:
    void SetUp() override {
        SandboxRig::SetUp();
        if (HasFatalFailure()) return;
        // The handler number carries REPLY_BIT while the recorder's key is the bare module, which
        // lets run() compare recorders with plain request numbers.
        for (int module = 1; module <= 27; ++module) sockets.setModuleHandler(module | C::REPLY_BIT, &replies[module]);
    }
    void TearDown() override {
        // Handlers are detached before the base class tears down, so no late reply is delivered to
        // a recorder of a finished test.
        for (int module = 1; module <= 27; ++module) sockets.setModuleHandler(module | C::REPLY_BIT, nullptr);
        SandboxRig::TearDown();
    }

    // The index of the first match at or after `from`; the list's size means not found, so callers
    // test the result with `<`.
    size_t requestIndex(int module, int command, size_t from) const {
        const auto& seen = server.requests();
        for (size_t i = from; i < seen.size(); ++i)
            if (seen[i].module == module && seen[i].command == command) return i;
        return seen.size();
    }

    void run(const Case& c) {
        SCOPED_TRACE(c.sender);
        std::map<int, size_t> before;
        // Marks are taken before sending. If a recorder already holds 5 replies, only those from
        // index 5 on can answer this case, so an earlier identical reply does not count.
        for (auto& [module, recorder] : replies) before[module] = recorder.replies.size();
        const size_t from = server.requests().size();
        c.send();
        ASSERT_TRUE(pumpUntil([&] {
            MessageHanlder::update();
            return requestIndex(c.module, c.command, from) < server.requests().size();
        })) << c.sender
            << " did not send " << c.module << "/" << c.command;
        // Without a reply of its own a case expects its own module and command back. Module 0
        // means that no reply is due.
        const Reply want = c.reply.value_or(Reply{c.module, c.command});
        auto answered = [&] {
            auto& got = replies[want.module].replies;
            for (size_t i = before[want.module]; i < got.size(); ++i)
                if (got[i].command == want.command) return true;
            return false;
        };
        // A missing reply is a non-fatal failure, so the remaining requests still run; a request
        // that was never sent is fatal above.
        if (want.module != 0) {
            EXPECT_TRUE(pumpUntil(answered, 2000)) << c.sender << " (" << c.module << "/" << c.command << ") got no "
                                                   << want.module << "/" << want.command;
        } else {
            // With no reply to wait for, a fixed spell of pumping lets the request's effects
            // arrive before the next case takes its marks.
            pumpFor(60);
        }
        if (std::getenv("LASTLANE_REQUEST_TRACE")) {
            std::cout << c.module << "/" << c.command << " " << c.sender << " ->";
            for (auto& [module, recorder] : replies)
                for (size_t i = before[module]; i < recorder.replies.size(); ++i)
                    std::cout << " " << module << "/" << recorder.replies[i].command;
            std::cout << "\n";
        }
    }
};

TEST_F(EveryRequest, EachRequestOfTheClientIsAnsweredByTheSandbox) {
    {
        std::lock_guard guard(server.lock());
        prepareVeteran(server);
    }
    connect();
    for (const Case& c : everyRequest(server)) {
        run(c);
        // A fatal assertion returns only from run(), so the loop has to stop itself.
        if (HasFatalFailure()) return;
    }
}

// The one request only a new account sends: its role, after the introductory fight that its login brings.
TEST_F(EveryRequest, ANewAccountsRoleIsAnsweredWithItsPlayerState) {
    connect();
    // This login must come first: it is answered by CREATE_FIGHT instead of its own command, and
    // the role request below follows on from it.
    run({"sendLoginMess", C::TYPE_LOGIN, C::USER_CONNECT,
         [] { LoginHandler::getInstance().sendLoginMess(loginOf("new")); }, Reply{C::TYPE_LOGIN, C::CREATE_FIGHT}});
    if (HasFatalFailure()) return;
    run({"SendCreatePlayer", C::TYPE_REGISTER, C::ROLE_CREATE,
         [] {
             RoleCreate role;
             role.account = "new";
             role.serverId = "2";
             role.roleName = "林远航";
             role.deviceCode = "IE:8K:A2corvel_pakru";
             CreateRoleHandler::getInstance().SendCreatePlayer(role);
         },
         Reply{C::TYPE_PLAYER, C::GO_HOME}});
    EXPECT_TRUE(server.account("new").hasRole);
}

}  // namespace
