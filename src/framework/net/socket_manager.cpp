/*
 * Runs one TCP connection at a time and turns its events into connection state and handler calls.
 * initSocket drops the previous socket and gives the new one callbacks tied to the current
 * generation; received bytes pass through the frame reader, and each whole frame goes to the
 * handler of its module number. Each drop raises the generation, which silences the old callbacks
 * and ends a reading pass in progress.
 */
#include "framework/net/socket_manager.h"

#include "framework/net/command_config.h"
#include "framework/net/message_hanlder.h"
#include "framework/net/send_net_loading_ui.h"
#include "platform/error.h"
#include "platform/log.h"
#include "platform/tcp_socket.h"

namespace {
// Holds only a reference to the socket, so a source is made afresh for each data event.
struct SocketSource : FrameReader::Source {
    platform::TcpSocket& socket;
    explicit SocketSource(platform::TcpSocket& s) : socket(s) {}
    size_t available() const override { return socket.bytesAvailable(); }
    size_t read(std::span<uint8_t> dst) override { return socket.read(dst); }
};
}  // namespace

SocketManager& SocketManager::getInstance() {
    static SocketManager instance;
    return instance;
}

void SocketManager::dropSocket() {
    if (socket_) socket_->close();
    socket_.reset();
    // The first initSocket raises this from 0 to 1 and its callbacks keep 1; the next drop makes
    // it 2, so from then on they return early.
    ++generation_;
    reader_.reset();
}

void SocketManager::initSocket(const std::string& host, int port) {
    // The old socket's late events and a half-read frame must not reach the new connection.
    dropSocket();
    dropRequests_ = false;
    socket_ = std::make_unique<platform::TcpSocket>();
    platform::TcpSocket* socket = socket_.get();
    // Must be read after dropSocket, or the new callbacks would carry the old number and never
    // run.
    uint64_t generation = generation_;
    auto mine = [this, generation] { return generation == generation_; };
    socket->setEvents({
        .connected =
            [this, mine] {
                if (mine()) onConnected();
            },
        .data =
            [this, mine, socket] {
                // Tested before the raw socket pointer is used, because dropSocket destroys the
                // socket it points to.
                if (!mine()) return;
                SocketSource source(*socket);
                readFrames(source);
            },
        .closed =
            [this, mine] {
                if (mine()) onClosed();
            },
        .error =
            [this, mine](const std::string&) {
                if (mine()) onError();
            },
    });
    socket->connect(host, port);
}

void SocketManager::closeSocket() {
    dropSocket();
    MessageHanlder::clearQueue();
    dropRequests_ = true;
}

platform::TcpSocket* SocketManager::getSocket() const {
    return socket_.get();
}

void SocketManager::setModuleHandler(int32_t replyNumber, MessageHanlder* handler) {
    // Stores a bare pointer, so the handler must live as long as it is registered. A second call
    // for the same number replaces the first.
    handlers_[replyNumber] = handler;
}

void SocketManager::readFrames(FrameReader::Source& source) {
    // If a handler calls initSocket or closeSocket, the number no longer matches and the pass
    // stops instead of reading on from the replaced connection.
    uint64_t generation = generation_;
    FrameReader::PassEnd end = reader_.readPass(source, [&](Ref<GBytesArray> frame) {
        dispatchFrame(frame);
        return generation == generation_;
    });
    if (end == FrameReader::PassEnd::BadLength) {
        // Logged before the drop, which resets the reader holding the length word.
        logf("incoming frame with length word {}: closing the connection", reader_.datalenth);
        dropSocket();
        // Called by hand: the drop has raised the generation, so a later close event of this
        // socket would be ignored.
        onClosed();
    }
}

void SocketManager::dispatchFrame(const Ref<GBytesArray>& frame) {
    // Compared again at the end to tell whether a handler, such as TopUIHandler, has already
    // disposed the frame.
    uint32_t use = frame->useNumber();
    try {
        frame->readByte();
        frame->readByte();
        int32_t module = static_cast<int32_t>(frame->readUnsignedShort());
        // Debug text is read and discarded; a module without a handler is skipped with no error.
        if (module == CommandConfig::DEBUG_TEXT) {
            frame->readUTF();
        } else if (auto it = handlers_.find(module); it != handlers_.end() && it->second) {
            it->second->receiveMessage(*frame);
        }
    } catch (const MessageError& error) {
        ++badMessages_;
        reportError(std::string("undecodable message: ") + error.what());
    } catch (const GError& error) {
        // Reported as the loop would, but here, so that the frames behind this one are still read.
        reportError(error.what());
    }
    // Whatever no handler released goes back here.
    if (frame->useNumber() == use) frame->dispose();
}

void SocketManager::onConnected() {
    // Set before the event goes out, so that CONNECT listeners already see isNetConnected() as
    // true.
    isClosed = NET_CONNECTED;
    sockeDispatcher.dispatchEvent(CONNECT);
    SendNetLoadingUI::getInstance().hideReconnectBtn();
}

void SocketManager::onClosed() {
    isClosed = NET_CLOSED;
    // isNetClosed() needs this flag as well as the closed state.
    isReConnect = true;
    SendNetLoadingUI::getInstance().showReconnectBtn();
}

void SocketManager::onError() {
    SendNetLoadingUI::getInstance().hide();
}
