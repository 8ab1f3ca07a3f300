#pragma once
// Helpers of the connection tests: bytes as hex, a byte source fed by hand, a raw loopback peer and a pump.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "framework/net/frame_codec.h"
#include "platform/completions.h"
#include "platform/http_client.h"
#include "platform/tcp_socket.h"

namespace nettest {

inline std::vector<uint8_t> fromHex(std::string_view hex) {
    std::vector<uint8_t> out;
    auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    int high = -1;
    for (char c : hex) {
        if (c == ' ' || c == '\n') continue;
        if (high < 0) {
            high = digit(c);
        } else {
            out.push_back(static_cast<uint8_t>(high * 16 + digit(c)));
            high = -1;
        }
    }
    return out;
}

inline std::string toHex(std::span<const uint8_t> bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

inline std::vector<uint8_t> concat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Received bytes handed over by the test, as many at a time as it likes.
struct FedSource : FrameReader::Source {
    std::deque<uint8_t> bytes;
    void feed(std::span<const uint8_t> data) { bytes.insert(bytes.end(), data.begin(), data.end()); }
    size_t available() const override { return bytes.size(); }
    size_t read(std::span<uint8_t> dst) override {
        size_t n = std::min(dst.size(), bytes.size());
        for (size_t i = 0; i < n; ++i) {
            dst[i] = bytes.front();
            bytes.pop_front();
        }
        return n;
    }
};

// A plain listening socket on a free loopback port that accepts one client and collects what it sends.
class LoopbackPeer {
  public:
    LoopbackPeer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listener_, 4);
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~LoopbackPeer() {
        closeClient();
        ::close(listener_);
    }
    int port() const { return port_; }
    // Accepts a waiting client, if any.
    bool accept() {
        if (client_ >= 0) return true;
        pollfd p{listener_, POLLIN, 0};
        if (::poll(&p, 1, 0) <= 0) return false;
        client_ = ::accept(listener_, nullptr, nullptr);
        return client_ >= 0;
    }
    // Everything received so far.
    const std::vector<uint8_t>& received() {
        if (client_ < 0) return received_;
        uint8_t chunk[4096];
        while (true) {
            pollfd p{client_, POLLIN, 0};
            if (::poll(&p, 1, 0) <= 0) break;
            ssize_t n = ::recv(client_, chunk, sizeof chunk, 0);
            if (n <= 0) break;
            received_.insert(received_.end(), chunk, chunk + n);
        }
        return received_;
    }
    void send(std::span<const uint8_t> bytes) { ::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void closeClient() {
        if (client_ >= 0) ::close(client_);
        client_ = -1;
    }
    void clear() { received_.clear(); }

  private:
    int listener_ = -1;
    int client_ = -1;
    int port_ = 0;
    std::vector<uint8_t> received_;
};

// Runs the client's sockets, HTTP and completions (and anything else given) until done() or the time is up.
inline bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 3000,
                      const std::function<void()>& also = nullptr) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        platform::pollSockets();
        platform::pollHttp();
        if (also) also();
        pumpCompletions(5);
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// Pumps for a while so that anything that would arrive has arrived.
inline void pumpFor(int ms, const std::function<void()>& also = nullptr) {
    pumpUntil([] { return false; }, ms, also);
}

}  // namespace nettest
