#pragma once
// A client TCP socket, polled between frames on the one thread. Its events arrive through postCompletion, never
// inside the call that caused them; after close() or detach() none arrives.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace platform {

struct TcpSocketEvents {
    std::function<void()> connected;
    // New bytes are waiting in the socket.
    std::function<void()> data;
    // The far side closed or the network dropped, after a connection was made.
    std::function<void()> closed;
    // A failed connection attempt, or a read or write error before a close.
    std::function<void(const std::string& reason)> error;
};

class TcpSocket {
  public:
    TcpSocket();
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    void setEvents(TcpSocketEvents events);
    // Starts connecting; the result comes as a connected or an error event.
    void connect(const std::string& host, int port);
    bool connected() const;

    // Bytes received and not yet read.
    size_t bytesAvailable() const;
    // Copies up to dst.size() received bytes into dst; returns how many.
    size_t read(std::span<uint8_t> dst);
    // Bytes are buffered until flush(), which starts sending them.
    void write(std::span<const uint8_t> data);
    void flush();

    // Drops the events, then closes; no event follows.
    void close();

    struct State;

  private:
    std::shared_ptr<State> state_;
};

// Runs the ready socket work of every open socket and queues its events. The frame loop calls it between frames.
void pollSockets();

// Bytes that the program's sockets have handed to the network and received, since the start: a test driver compares
// them with its server's to know that nothing is still in flight.
struct TcpTraffic {
    uint64_t sent = 0;
    uint64_t received = 0;
};
TcpTraffic tcpTraffic();

}  // namespace platform
