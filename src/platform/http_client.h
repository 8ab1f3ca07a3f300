#pragma once
// HTTP requests, polled between frames on the one thread. Results arrive through postCompletion, never inside the
// call that started them.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct HttpRequest {
    std::string url;
    // "GET" or "POST".
    std::string method = "GET";
    std::string body;
    std::string contentType;
    // 0: no limit of our own.
    long timeoutMs = 0;
    // For streamed downloads: when set, the body is handed over piece by piece instead of kept.
    std::function<void(std::string_view piece)> onPiece;
    // Bytes received so far and the announced total (0 when unknown).
    std::function<void(size_t received, size_t total)> onProgress;
};

struct HttpResponse {
    // 0 when no answer came.
    long status = 0;
    std::string body;
    // Empty on success: a transport failure, or an HTTP status of 400 or more.
    std::string error;
    bool ok() const { return error.empty(); }
};

using HttpRequestId = uint64_t;

// Starts a request; done runs once, on a later pump.
HttpRequestId httpSend(HttpRequest request, std::function<void(const HttpResponse&)> done);
// A cancelled request reports nothing.
void httpCancel(HttpRequestId id);
size_t httpRunning();

// Runs the ready transfer work and queues the results. The frame loop calls it between frames.
void pollHttp();

// The standard form encoding of names and values, in the given order.
std::string formEncode(const std::vector<std::pair<std::string, std::string>>& fields);

}  // namespace platform
