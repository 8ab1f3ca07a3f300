/*
 * Accepts TCP connections, cuts each byte stream into length-prefixed request frames, deciphers
 * them and passes the resulting requests to the sandbox. It has no thread of its own: reads,
 * writes and request handling move only while a caller runs poll() or stop(). A Connection stays
 * alive through the handlers of its pending operations and through the map in Impl, which its
 * closing callback clears. Answers come back through the session's write function into an outbox
 * that is sent one buffer at a time.
 */
#include "sandbox/game_server.h"

#include <asio.hpp>
#include <deque>
#include <map>

#include "sandbox/sandbox.h"

namespace sandbox {

namespace {

// Requests travel as: 16-bit length of the whole frame, the byte 65, a counter byte, the enciphered message.
constexpr size_t REQUEST_HEADER = 4;
constexpr uint8_t REQUEST_MARK = 65;

// Must be owned by a shared_ptr before begin(), readMore() or writeNext() runs, because these take
// shared or weak references to the object itself.
struct Connection : std::enable_shared_from_this<Connection> {
    Sandbox& sandbox;
    asio::ip::tcp::socket socket;
    Session session;
    std::vector<uint8_t> received;
    std::deque<std::vector<uint8_t>> outbox;
    bool open = true;
    // Target of the single pending read; its bytes are copied to received before the next read may
    // overwrite them.
    std::array<uint8_t, 8192> chunk{};
    std::function<void(Connection&)> onGone;

    Connection(Sandbox& s, asio::ip::tcp::socket sock) : sandbox(s), socket(std::move(sock)) {}

    void begin(int id) {
        session.id = id;
        // The session is a member of the connection, so a shared reference captured here would
        // form a cycle and keep the connection alive for good.
        std::weak_ptr<Connection> weak = weak_from_this();
        session.write = [weak](std::vector<uint8_t> bytes) {
            if (auto self = weak.lock()) self->queue(std::move(bytes));
        };
        readMore();
    }

    void queue(std::vector<uint8_t> bytes) {
        if (!open) return;
        // A non-empty outbox means a write is in flight, and its handler will send what is added
        // now. Starting a second async_write would mix the bytes of two messages.
        bool idle = outbox.empty();
        outbox.push_back(std::move(bytes));
        if (idle) writeNext();
    }

    void writeNext() {
        auto self = shared_from_this();
        // The front buffer must stay in place until the handler runs; pushing to the back of a
        // deque leaves references to its elements valid.
        asio::async_write(socket, asio::buffer(outbox.front()), [self](const asio::error_code& ec, size_t n) {
            self->sandbox.countSent(n);
            if (ec) return self->close();
            self->outbox.pop_front();
            if (!self->outbox.empty()) self->writeNext();
        });
    }

    void readMore() {
        auto self = shared_from_this();
        socket.async_read_some(asio::buffer(chunk), [self](const asio::error_code& ec, size_t n) {
            if (!self->open) return;
            self->sandbox.countReceived(n);
            self->received.insert(self->received.end(), self->chunk.begin(), self->chunk.begin() + n);
            self->takeFrames();
            if (ec) return self->close();
            // Handling the frames may have closed the connection, so open is tested again before
            // another read starts.
            if (self->open) self->readMore();
        });
    }

    void takeFrames() {
        while (open && received.size() >= 2) {
            // The length is big-endian and counts its own two bytes: 0x01 0x2C means a frame of
            // 300 bytes, 296 of them message.
            size_t length = (size_t{received[0]} << 8) | received[1];
            if (length <= REQUEST_HEADER) {
                sandbox.problem("request frame with length " + std::to_string(length));
                return close();
            }
            // An incomplete frame stays in received until a later read brings the rest.
            if (received.size() < length) return;
            std::vector<uint8_t> frame(received.begin(), received.begin() + static_cast<std::ptrdiff_t>(length));
            received.erase(received.begin(), received.begin() + static_cast<std::ptrdiff_t>(length));
            if (frame[2] != REQUEST_MARK) sandbox.problem("request frame without its mark byte");
            std::span<const uint8_t> body(frame.data() + REQUEST_HEADER, frame.size() - REQUEST_HEADER);
            std::optional<std::vector<uint8_t>> plain = platform::decipher(sandbox.options().cipher, body);
            if (!plain || plain->size() < 4) {
                sandbox.problem("request frame that does not decipher");
                return close();
            }
            Request request;
            request.session = session.id;
            request.counter = frame[3];
            // Plain bytes 0, 5, 0, 7 give module 5 and command 7; what follows these four bytes
            // becomes the fields.
            request.module = ((*plain)[0] << 8) | (*plain)[1];
            request.command = ((*plain)[2] << 8) | (*plain)[3];
            request.fields.assign(plain->begin() + 4, plain->end());
            sandbox.handle(session, std::move(request));
        }
    }

    void close() {
        if (!open) return;
        // Cleared first, so that a nested or repeated call returns at once and onGone runs a
        // single time.
        open = false;
        asio::error_code ignored;
        socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
        if (onGone) onGone(*this);
    }
};

}  // namespace

struct GameServer::Impl {
    Sandbox& sandbox;
    asio::io_context context;
    asio::ip::tcp::acceptor acceptor{context};
    std::map<int, std::shared_ptr<Connection>> connections;
    int nextId = 1;

    explicit Impl(Sandbox& s) : sandbox(s) {}

    void acceptNext() {
        acceptor.async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket socket) {
            // Closing the acceptor in stop() completes the pending accept with an error, which
            // ends the chain of accepts here.
            if (ec) return;
            auto connection = std::make_shared<Connection>(sandbox, std::move(socket));
            connection->session.owner = &sandbox;
            int id = nextId++;
            connection->onGone = [this, id](Connection&) { connections.erase(id); };
            connections.emplace(id, connection);
            connection->begin(id);
            acceptNext();
        });
    }
};

GameServer::GameServer(Sandbox& sandbox) : impl_(std::make_unique<Impl>(sandbox)) {}

GameServer::~GameServer() {
    stop();
}

void GameServer::start() {
    // Port 0 lets the system choose; port() then reads the number back from the acceptor.
    asio::ip::tcp::endpoint endpoint(asio::ip::address_v4::loopback(), 0);
    impl_->acceptor.open(endpoint.protocol());
    impl_->acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true));
    impl_->acceptor.bind(endpoint);
    impl_->acceptor.listen();
    impl_->acceptNext();
}

void GameServer::stop() {
    asio::error_code ignored;
    impl_->acceptor.close(ignored);
    dropConnections();
    // Closing only queues the cancelled handlers. Running them here releases the connections they
    // hold.
    impl_->context.poll();
    impl_->context.restart();
}

void GameServer::poll() {
    impl_->context.poll();
    // A context that has run out of work stays stopped, and later polls would do nothing without
    // the restart.
    impl_->context.restart();
}

int GameServer::port() const {
    asio::error_code ec;
    auto endpoint = impl_->acceptor.local_endpoint(ec);
    return ec ? 0 : endpoint.port();
}

void GameServer::dropConnections() {
    // Closing erases the entry from the map through onGone, so the loop walks a copy, which also
    // keeps the connections alive meanwhile.
    auto all = impl_->connections;
    for (auto& [id, connection] : all) connection->close();
}

size_t GameServer::sessionCount() const {
    return impl_->connections.size();
}

void GameServer::forEachSession(const std::function<void(Session&)>& fn) {
    auto all = impl_->connections;
    for (auto& [id, connection] : all) fn(connection->session);
}

}  // namespace sandbox
