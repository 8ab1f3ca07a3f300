/*
 * Each test drives a client against the sandbox server through the SandboxRig fixture: it
 * connects, sends a request as a module plus a lambda that writes the body, then checks what came
 * of it. Results are read on two sides, from the answers the client collected by module and from
 * the server's own requests, accounts and problems. Answers arrive under the matching OUT module,
 * so a TYPE_LOGIN request is answered under TYPE_LOGOUT. They need pumpUntil or pumpFor before
 * they can be seen, while the requests and problems are read straight after send.
 */
#include <gtest/gtest.h>

#include "framework/net/command_config.h"
#include "game/login/login_messages.h"
#include "sandbox/sandbox_rig.h"

namespace {

using sandboxtest::SandboxRig;

// Height and width differ, and so do the two flags, so a reader that swaps either pair is caught.
// Only the server id varies by caller.
UserConnect veteranLogin(const std::string& serverId) {
    return {.account = "veteran",
            .serverId = serverId,
            .sign = "sign-veteran",
            .platformId = "pf-sandbox",
            .clientVersion = 16777473,
            .language = 0,
            .deviceModel = "desktop",
            .screenHeight = 640,
            .screenWidth = 960,
            .platformName = "ad",
            .systemVersion = "12",
            .deviceId = "IE:8K:A2",
            .deviceUdid = "UDID88888",
            .subscriberId = "IMSI",
            .netState = "wifi",
            .appChannel = "91_assistant",
            .appVersion = "1.0.0",
            .pushToken = "push-token",
            .rooted = false,
            .emulator = true,
            .buyUserName = "veteran@sandbox"};
}

TEST_F(SandboxRig, TheSandboxReadsEveryFieldOfTheLoginAsTheClientWroteIt) {
    connect();
    UserConnect login = veteranLogin("2");
    send(CommandConfig::TYPE_LOGIN, [&](GBytesArray& out) { writeUserConnect(out, login); });
    const sandbox::Request& request = server.requests().back();
    EXPECT_EQ(request.module, CommandConfig::TYPE_LOGIN);
    EXPECT_EQ(request.command, CommandConfig::USER_CONNECT);
    const auto& got = server.account("veteran").lastConnect;
    // The whole map is compared, so a missing or an extra key fails. Two entries, "value" and
    // "language2", have no counterpart in veteranLogin yet must still arrive as "0"; flags are
    // kept as "0" and "1".
    const std::map<std::string, std::string> expected = {
        {"account", "veteran"},
        {"serverId", "2"},
        {"sign", "sign-veteran"},
        {"value", "0"},
        {"platformId", "pf-sandbox"},
        {"clientVersion", "16777473"},
        {"language", "0"},
        {"deviceModel", "desktop"},
        {"screenHeight", "640"},
        {"screenWidth", "960"},
        {"platformName", "ad"},
        {"systemVersion", "12"},
        {"deviceId", "IE:8K:A2"},
        {"deviceUdid", "UDID88888"},
        {"language2", "0"},
        {"subscriberId", "IMSI"},
        {"netState", "wifi"},
        {"appChannel", "91_assistant"},
        {"appVersion", "1.0.0"},
        {"pushToken", "push-token"},
        {"rooted", "0"},
        {"emulator", "1"},
        {"buyUserName", "veteran@sandbox"},
    };
    EXPECT_EQ(got, expected);
}

TEST_F(SandboxRig, AFullServerAnswersTheLoginWithServerFull) {
    {
        // The inner block gives the lock back before connect and send, so the login is not handled
        // while the test still holds it. Entry 1 of the list is the server that the login below
        // names as "2".
        std::lock_guard guard(server.lock());
        server.http().servers[1].full = true;
    }
    connect();
    send(CommandConfig::TYPE_LOGIN, [&](GBytesArray& out) { writeUserConnect(out, veteranLogin("2")); });
    auto& login = replies[CommandConfig::TYPE_LOGOUT].replies;
    ASSERT_TRUE(pumpUntil([&] { return !login.empty(); }));
    EXPECT_EQ(login[0].command, CommandConfig::SERVER_FULL);
    EXPECT_TRUE(login[0].fields.empty());
}

TEST_F(SandboxRig, RoleRequestsAreAnsweredAndEveryOverlayIsTakenAway) {
    connect();
    send(CommandConfig::TYPE_REGISTER, [](GBytesArray& out) { writeRandomNameRequest(out); });
    auto& role = replies[CommandConfig::TYPE_REGISTEROUT].replies;
    ASSERT_TRUE(pumpUntil([&] { return !role.empty(); }));
    EXPECT_EQ(role[0].command, CommandConfig::ROLE_RANDOM_NAME);
    GBytesArray name;
    name.writeBytes(role[0].fields);
    // Writing leaves the position at the end, so it goes back to 0 before reading. No bytes left
    // afterwards shows that the reader and the server agree on the whole layout.
    name.setPosition(0);
    RandomName random = readRandomName(name);
    EXPECT_FALSE(random.name.empty());
    EXPECT_EQ(name.bytesAvailable(), 0u);

    // The funnel report and the tutorial records have no answer of their own: the sandbox removes the overlay.
    send(CommandConfig::TYPE_REGISTER, [](GBytesArray& out) {
        writeRoleBeforeLogin(out, {.reachLoginTime = 10, .arriveGameTime = 30, .arriveLoginViewTime = 20});
    });
    // This local type has no base class, so writeRoleGuide can only reach it through its
    // sendRecordBytes method. The order of writes is the record's layout: number, text, two
    // numbers, text, then the six numbers 0 to 5.
    struct Record {
        void sendRecordBytes(GBytesArray& out) const {
            out.writeInt(1);
            out.writeUTF("first fight");
            out.writeInt(2);
            out.writeInt(9);
            out.writeUTF("2026-01-01 10:00:00");
            for (int i = 0; i < 6; ++i) out.writeInt(i);
        }
    };
    std::vector<std::unique_ptr<Record>> records;
    records.push_back(std::make_unique<Record>());
    send(CommandConfig::TYPE_LOGIN, [&](GBytesArray& out) { writeRoleGuide(out, records); });
    auto& top = replies[CommandConfig::TYPE_TOPOUT].replies;
    // One removal for each of the two reports; the name request was answered under its own module
    // and adds none here.
    ASSERT_TRUE(pumpUntil([&] { return top.size() == 2; }));
    EXPECT_EQ(top[0].command, CommandConfig::REMOVE_WAIT_PANEL);
    EXPECT_EQ(top[1].command, CommandConfig::REMOVE_WAIT_PANEL);
    // The three times come back first in the order they were given, 10, 30, 20; the five figures
    // after them are not set by this test.
    EXPECT_EQ(server.account("").funnel, (std::vector<int32_t>{10, 30, 20, 10, 0, 0, 0, 0}));
    EXPECT_EQ(server.account("").guideRecords, 1);
}

TEST_F(SandboxRig, ARoleNameThatIsTakenIsRefusedWithTheOverlayTakenAway) {
    connect();
    UserConnect login = veteranLogin("1");
    login.account = "new";
    send(CommandConfig::TYPE_LOGIN, [&](GBytesArray& out) { writeUserConnect(out, login); });
    auto create = [&](const std::string& name) {
        send(CommandConfig::TYPE_REGISTER, [&](GBytesArray& out) {
            RoleCreate role;
            role.account = "new";
            role.serverId = "1";
            role.roleName = name;
            role.deviceCode = "IE:8K:A2corvel_pakru";
            writeRoleCreate(out, role);
        });
    };
    create("老兵");  // the veteran's
    auto& top = replies[CommandConfig::TYPE_TOPOUT].replies;
    ASSERT_TRUE(pumpUntil([&] { return top.size() == 1; }));
    EXPECT_FALSE(server.account("new").hasRole);
    create("林远航");
    // A successful creation sends no overlay removal to wait for, so the pump runs for a fixed
    // span. The count of 1 checked at the end is still the one from the refused name.
    pumpFor(30);
    EXPECT_TRUE(server.account("new").hasRole);
    EXPECT_EQ(server.account("new").roleName, "林远航");
    EXPECT_EQ(top.size(), 1u);
}

TEST_F(SandboxRig, ASilentSandboxStillPushesAndADropClosesTheClientsConnection) {
    connect();
    server.fallSilent(true);
    send(CommandConfig::TYPE_REGISTER, [](GBytesArray& out) { writeRandomNameRequest(out); });
    // An answer that must not come can't be awaited by a condition, hence the fixed span before
    // checking that nothing arrived.
    pumpFor(50);
    EXPECT_TRUE(replies[CommandConfig::TYPE_REGISTEROUT].replies.empty());

    // Silence is still on here, so it holds back answers but not pushes. The push names TYPE_TOP
    // and the client files it under TYPE_TOPOUT.
    server.pushToAll(CommandConfig::TYPE_TOP, CommandConfig::REMOVE_WAIT_PANEL);
    auto& top = replies[CommandConfig::TYPE_TOPOUT].replies;
    ASSERT_TRUE(pumpUntil([&] { return !top.empty(); }));

    server.dropConnections();
    ASSERT_TRUE(pumpUntil([&] { return sockets.isNetClosed(); }));
    EXPECT_TRUE(sockets.isReConnect);
}

TEST_F(SandboxRig, AnUnknownOrMalformedRequestIsReported) {
    expectProblems = true;
    connect();
    // The body's first short is the command, so this reads as module 3, command 99, which gives
    // "3/99" below.
    send(CommandConfig::TYPE_PLAYER, [](GBytesArray& out) { out.writeShort(99); });
    // A login with a field missing at its end.
    send(CommandConfig::TYPE_LOGIN, [](GBytesArray& out) {
        out.writeShort(CommandConfig::STORY_EVENT_UPDATE);
        out.writeShort(5);
    });
    // An order whose package id is no number.
    send(CommandConfig::TYPE_CHARGE, [](GBytesArray& out) {
        out.writeShort(CommandConfig::C_CHARGE);
        // The order has all its texts and so decodes; only the eighth, "9x", is at fault. It
        // starts with a digit, so a parser that stops at the first bad character would wrongly
        // take it as 9.
        for (int i = 0; i < 15; ++i) out.writeUTF(i == 7 ? "9x" : "s");
    });
    // The size is asserted first because the lines below index into the list, which follows the
    // order of sending.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0], "unknown request 3/99");
    EXPECT_NE(problems[1].find("does not decode"), std::string::npos);
    EXPECT_NE(problems[2].find("package id"), std::string::npos);
}

}  // namespace
