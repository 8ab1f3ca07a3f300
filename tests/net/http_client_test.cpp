#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/net/http_manager.h"
#include "net/net_test_support.h"
#include "platform/http_client.h"

namespace {

TEST(HttpClient, FormsUseTheStandardEncoding) {
    EXPECT_EQ(platform::formEncode({{"cmdType", "view"}, {"a b", "x&y=z/é~"}, {"empty", ""}}),
              "cmdType=view&a+b=x%26y%3Dz%2F%C3%A9%7E&empty=");
}

// Answers one request on a raw socket with the given status line and body.
void answer(nettest::LoopbackPeer& peer, const std::string& status, const std::string& body) {
    ASSERT_TRUE(nettest::pumpUntil([&] {
        if (!peer.accept()) return false;
        std::string got(peer.received().begin(), peer.received().end());
        size_t head = got.find("\r\n\r\n");
        return head != std::string::npos && got.size() >= head + 4 + 5;  // the form "k=v&x"
    }));
    std::string reply = "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                        "\r\nConnection: close\r\n\r\n" + body;
    peer.send(std::span(reinterpret_cast<const uint8_t*>(reply.data()), reply.size()));
    peer.closeClient();
}

TEST(HttpManager, ABodyThatIsNotJsonReachesNoCallbackAndAnErrorStatusIsAFailure) {
    HttpManager& http = HttpManager::getInstance();
    struct Case {
        const char* status;
        const char* body;
        int successes;
        int failures;
    };
    for (const Case& c : {Case{"200 OK", "{\"code\":\"1\"}", 1, 0}, Case{"200 OK", "<html>", 0, 0},
                          Case{"503 Service Unavailable", "{}", 0, 1}}) {
        SCOPED_TRACE(c.body);
        nettest::LoopbackPeer peer;
        int successes = 0;
        int failures = 0;
        std::string url = "http://127.0.0.1:" + std::to_string(peer.port()) + "/login";
        http.sendMessage(
            {{"k", "v"}, {"x", ""}}, url, [&](const nlohmann::json&) { ++successes; }, [&] { ++failures; });
        answer(peer, c.status, c.body);
        nettest::pumpUntil([&] { return platform::httpRunning() == 0 && pendingCompletions() == 0; });
        nettest::pumpFor(20);
        EXPECT_EQ(successes, c.successes);
        EXPECT_EQ(failures, c.failures);
        // Kept after a reply, cleared by the failure it reported.
        EXPECT_EQ(static_cast<bool>(http.errorHandler), c.failures == 0);
    }
}

}  // namespace
