/*
 * Runs the sandbox server and the client's socket manager against each other over loopback inside
 * one test. The rig polls the server only from its pumps, so a test has to wait through these
 * helpers for anything to move. SetUp starts the server and hooks up the recorders, connect must
 * come before send, and replies then gather per module. The socket manager is a singleton that
 * outlives the fixture, so TearDown unhooks what SetUp registered.
 */
#pragma once
// A sandbox in the test process, the client's connection pointed at it, and a pump that runs both sides.
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/net/frame_cipher.h"
#include "framework/net/message_hanlder.h"
#include "framework/net/socket_manager.h"
#include "net/net_test_support.h"
#include "sandbox/sandbox.h"

namespace sandboxtest {

// Both ends must agree on these, so the server's options and FrameCipher both take them from here.
// The 32 hex digits give the 16 bytes that an AES-128 key and a CBC block need.
inline platform::CipherSettings testCipher() {
    return {.name = "aes-128-cbc",
            .key = nettest::fromHex("8899aabbccddeeff0011223344556677"),
            .iv = nettest::fromHex("0123456789abcdeffedcba9876543210")};
}

// Records the replies of one module: the command and the bytes behind it.
struct ReplyRecorder : MessageHanlder {
    struct Reply {
        int command;
        std::vector<uint8_t> fields;
    };
    std::vector<Reply> replies;
    void receiveMessage(GBytesArray& in) override {
        int command = in.readShort();
        replies.push_back({command, in.readBytes(in.bytesAvailable())});
        in.dispose();
    }
};

class SandboxRig : public ::testing::Test {
  protected:
    SandboxRig()
        : server(sandbox::Options{.packageDir = std::getenv("LASTLANE_PACKAGE") ? std::getenv("LASTLANE_PACKAGE") : "",
                                  .cipher = testCipher(),
                                  .seed = 7,
                                  .booksFile = {}}) {}

    void SetUp() override {
        ASSERT_TRUE(FrameCipher::configure(testCipher()));
        server.onProblem = [this](const std::string& what) {
            problems.push_back(what);
            if (!expectProblems) ADD_FAILURE() << "sandbox: " << what;
        };
        server.start();
        // A std::map never moves its nodes, so these handler pointers stay valid when another
        // module is added.
        for (int module : {0x8001, 0x8002, 0x8006}) sockets.setModuleHandler(module, &replies[module]);
    }
    void TearDown() override {
        for (auto& [module, recorder] : replies) sockets.setModuleHandler(module, nullptr);
        sockets.closeSocket();
        server.stop();
    }

    bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 3000) {
        return nettest::pumpUntil(done, timeoutMs, [this] { server.poll(); });
    }
    void pumpFor(int ms) {
        nettest::pumpFor(ms, [this] { server.poll(); });
    }

    // Waits for both ends, since the client can count as connected before the server has its
    // session. A failed ASSERT returns from this helper only, and the test body goes on.
    void connect() {
        sockets.isClosed = SocketManager::NET_CONNECTING;
        sockets.isReConnect = false;
        sockets.initSocket("127.0.0.1", server.gamePort());
        ASSERT_TRUE(pumpUntil([&] { return sockets.isNetConnected() && server.sessionCount() == 1; }));
    }
    // Queues a request and lets frames run until the sandbox has it.
    void send(int module, const std::function<void(GBytesArray&)>& write) {
        Ref<GBytesArray> body = takeBytesArray();
        write(*body);
        // Counted before the message is queued, so the request cannot arrive unnoticed.
        size_t before = server.requests().size();
        MessageHanlder::sendMessage(module, body);
        ASSERT_TRUE(pumpUntil([&] {
            MessageHanlder::update();
            return server.requests().size() > before;
        }));
    }

    sandbox::Sandbox server;
    SocketManager& sockets = SocketManager::getInstance();
    std::map<int, ReplyRecorder> replies;
    std::vector<std::string> problems;
    // Problems are recorded either way; while this is false each one also fails the test.
    bool expectProblems = false;
};

}  // namespace sandboxtest
