/*
 * Drives the HTTP client and HttpManager against a raw loopback socket in the same thread, so
 * nothing moves unless the test pumps. A test sends a request, lets answer() wait for it and write
 * a canned reply, then pumps until the completion has run and checks which callbacks fired. The
 * form encoder is checked on its own, without a socket.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "framework/net/http_manager.h"
#include "net/net_test_support.h"
#include "platform/http_client.h"

namespace {

// A space becomes a plus, é becomes its two UTF-8 bytes, the tilde is escaped too, and an empty
// value keeps its key and equals sign.
TEST(HttpClient, FormsUseTheStandardEncoding) {
    EXPECT_EQ(platform::formEncode({{"cmdType", "view"}, {"a b", "x&y=z/é~"}, {"empty", ""}}),
              "cmdType=view&a+b=x%26y%3Dz%2F%C3%A9%7E&empty=");
}

// Answers one request on a raw socket with the given status line and body, once its head and bodyBytes have come.
void answer(nettest::LoopbackPeer& peer, const std::string& status, const std::string& body, size_t bodyBytes = 5) {
    // The pump also advances the client, which has to connect and send before there is anything to
    // accept. The 4 is the length of the blank line that ends the head; bodyBytes is a lower bound
    // for what must follow it.
    ASSERT_TRUE(nettest::pumpUntil([&] {
        if (!peer.accept()) return false;
        std::string got(peer.received().begin(), peer.received().end());
        size_t head = got.find("\r\n\r\n");
        return head != std::string::npos && got.size() >= head + 4 + bodyBytes;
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
    // The middle case succeeds as HTTP but does not parse, so neither counter may move.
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
        // Waiting for a callback would not do, because the case with the broken body has none; the
        // wait is for the transport and the completion queue to run empty.
        nettest::pumpUntil([&] { return platform::httpRunning() == 0 && pendingCompletions() == 0; });
        nettest::pumpFor(20);
        EXPECT_EQ(successes, c.successes);
        EXPECT_EQ(failures, c.failures);
        // Kept after a reply, cleared by the failure it reported.
        EXPECT_EQ(static_cast<bool>(http.errorHandler), c.failures == 0);
    }
}

TEST(HttpClient, AStreamedDownloadComesInPiecesWithItsProgressAndACancelledOneReportsNothing) {
    nettest::LoopbackPeer peer;
    std::string file(100000, '\0');
    // The repeating alphabet lets the comparison notice pieces joined in the wrong order, which a
    // file of equal bytes would hide.
    for (size_t i = 0; i < file.size(); ++i) file[i] = static_cast<char>('a' + i % 26);
    std::string pieces;
    size_t lastReceived = 0;
    size_t lastTotal = 0;
    std::optional<platform::HttpResponse> done;
    platform::HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(peer.port()) + "/res/big.bin";
    request.onPiece = [&](std::string_view piece) { pieces += piece; };
    request.onProgress = [&](size_t received, size_t total) {
        lastReceived = received;
        lastTotal = total;
    };
    platform::httpSend(request, [&](const platform::HttpResponse& r) { done = r; });
    // The download request carries no body, so the end of its head is enough to answer it.
    answer(peer, "200 OK", file, 0);
    ASSERT_TRUE(nettest::pumpUntil([&] { return done.has_value(); }));
    EXPECT_TRUE(done->ok());
    EXPECT_TRUE(done->body.empty()) << "a streamed body is not also kept";
    EXPECT_EQ(pieces, file);
    EXPECT_EQ(lastReceived, file.size());
    EXPECT_EQ(lastTotal, file.size());

    // This peer accepts but never replies, so the request is still in flight when it is cancelled.
    // Closing the peer afterwards and pumping on gives a late failure report the chance to show
    // up.
    nettest::LoopbackPeer silent;
    bool reported = false;
    platform::HttpRequest never;
    never.url = "http://127.0.0.1:" + std::to_string(silent.port()) + "/never";
    platform::HttpRequestId id = platform::httpSend(never, [&](const platform::HttpResponse&) { reported = true; });
    nettest::pumpUntil([&] { return silent.accept(); });
    platform::httpCancel(id);
    silent.closeClient();
    nettest::pumpFor(50);
    EXPECT_FALSE(reported);
    EXPECT_EQ(platform::httpRunning(), 0u);
}

}  // namespace
