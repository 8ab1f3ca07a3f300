/*
 * Runs all sockets on one shared asio context, which does work only while pollSockets() runs.
 * Connecting chains resolve, connect and the first read; after that a read handler starts the next
 * read, and a write handler sends what was written meanwhile. Handlers change the state at once
 * but report through post(), so callbacks run later, from the completion queue. They share
 * ownership of State, which can thus outlive its TcpSocket, and closedForGood tells them to stop.
 */
#include "platform/tcp_socket.h"

#include <algorithm>
#include <asio.hpp>
#include <deque>
#include <vector>

#include "platform/completions.h"

namespace platform {

namespace {
TcpTraffic traffic;

// Never destroyed: sockets held by other statics are closed at exit after any static here would be gone.
asio::io_context& ioContext() {
    static auto* context = new asio::io_context;
    return *context;
}
}  // namespace

// Must be owned by a shared_ptr, as the constructor arranges: shared_from_this() keeps the asio
// objects and buffers in place until the handlers using them have run.
struct TcpSocket::State : std::enable_shared_from_this<TcpSocket::State> {
    asio::ip::tcp::socket socket{ioContext()};
    asio::ip::tcp::resolver resolver{ioContext()};
    TcpSocketEvents events;
    bool isConnected = false;
    bool closedForGood = false;
    std::deque<uint8_t> received;
    std::vector<uint8_t> pending;  // written, not yet flushed
    std::vector<uint8_t> sending;  // handed to asio
    bool writing = false;
    std::array<uint8_t, 16384> chunk{};

    // Events go through the completion queue and are dropped once the socket is closed.
    template <class F>
    void post(F fn) {
        // Weak, so a queued event does not keep a destroyed socket's state alive. The flag is
        // checked when the event runs, since close() may come in between.
        std::weak_ptr<State> weak = weak_from_this();
        postCompletion([weak, fn = std::move(fn)] {
            auto self = weak.lock();
            if (self && !self->closedForGood) fn(*self);
        });
    }

    void fail(const std::string& reason) {
        post([reason](State& s) {
            if (s.events.error) s.events.error(reason);
        });
    }

    void lost() {
        // A read and a write can both fail on one connection; the first to get here clears the
        // flag, so closed is posted once.
        if (!isConnected) return;
        isConnected = false;
        asio::error_code ignored;
        socket.close(ignored);
        post([](State& s) {
            if (s.events.closed) s.events.closed();
        });
    }

    void readMore() {
        auto self = shared_from_this();
        socket.async_read_some(asio::buffer(chunk), [self](const asio::error_code& ec, size_t n) {
            if (self->closedForGood) return;
            if (n > 0) {
                traffic.received += n;
                self->received.insert(self->received.end(), self->chunk.begin(), self->chunk.begin() + n);
                self->post([](State& s) {
                    if (s.events.data) s.events.data();
                });
            }
            if (ec) {
                // End of stream and a reset count as the far side leaving, so only closed is
                // posted. Other errors post their reason first.
                if (ec != asio::error::eof && ec != asio::error::connection_reset) self->fail(ec.message());
                self->lost();
                return;
            }
            self->readMore();
        });
    }

    void sendMore() {
        // One write runs at a time, which keeps the bytes in order. Flush 10 bytes, then write and
        // flush 5 more: the second call returns here, and the first write's handler sends the 5.
        // Bytes flushed before the connection is made wait for the call in connect().
        if (writing || pending.empty() || !isConnected) return;
        // asio reads from sending until the handler runs, so write() must append to a different
        // vector.
        sending.swap(pending);
        pending.clear();
        writing = true;
        auto self = shared_from_this();
        asio::async_write(socket, asio::buffer(sending), [self](const asio::error_code& ec, size_t n) {
            traffic.sent += n;
            self->writing = false;
            self->sending.clear();
            if (self->closedForGood) return;
            if (ec) {
                self->fail(ec.message());
                self->lost();
                return;
            }
            self->sendMore();
        });
    }
};

TcpSocket::TcpSocket() : state_(std::make_shared<State>()) {}

TcpSocket::~TcpSocket() {
    close();
}

void TcpSocket::setEvents(TcpSocketEvents events) {
    state_->events = std::move(events);
}

void TcpSocket::connect(const std::string& host, int port) {
    auto state = state_;
    state->resolver.async_resolve(
        host, std::to_string(port), [state](const asio::error_code& ec, asio::ip::tcp::resolver::results_type results) {
            // A result already queued when close() cancels the resolver still arrives here.
            if (state->closedForGood) return;
            if (ec) return state->fail(ec.message());
            asio::async_connect(state->socket, results, [state](const asio::error_code& connected, const auto&) {
                if (state->closedForGood) return;
                if (connected) return state->fail(connected.message());
                asio::error_code ignored;
                state->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
                state->isConnected = true;
                state->post([](State& s) {
                    if (s.events.connected) s.events.connected();
                });
                state->readMore();
                state->sendMore();
            });
        });
}

bool TcpSocket::connected() const {
    return state_->isConnected;
}

size_t TcpSocket::bytesAvailable() const {
    return state_->received.size();
}

size_t TcpSocket::read(std::span<uint8_t> dst) {
    size_t n = std::min(dst.size(), state_->received.size());
    std::copy_n(state_->received.begin(), n, dst.begin());
    state_->received.erase(state_->received.begin(), state_->received.begin() + static_cast<std::ptrdiff_t>(n));
    return n;
}

void TcpSocket::write(std::span<const uint8_t> data) {
    state_->pending.insert(state_->pending.end(), data.begin(), data.end());
}

void TcpSocket::flush() {
    state_->sendMore();
}

void TcpSocket::close() {
    if (state_->closedForGood) return;
    state_->closedForGood = true;
    state_->events = {};
    state_->isConnected = false;
    asio::error_code ignored;
    state_->resolver.cancel();
    state_->socket.close(ignored);
}

TcpTraffic tcpTraffic() {
    return traffic;
}

void pollSockets() {
    auto& context = ioContext();
    context.poll();
    // Once poll() runs out of work the context counts as stopped, and would run nothing more
    // without this.
    context.restart();
}

}  // namespace platform
