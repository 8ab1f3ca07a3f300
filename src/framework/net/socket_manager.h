#pragma once
// The one connection to the game server: opens and closes the socket, keeps the connection state, reads every
// incoming frame and hands it to the handler of its module.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "framework/net/frame_codec.h"
#include "framework/net/net_event_dispatcher.h"

namespace platform {
class TcpSocket;
}
class MessageHanlder;

class SocketManager {
  public:
    static constexpr int32_t NET_VALIDE = 0;
    static constexpr int32_t NET_CONNECTED = 1;
    static constexpr int32_t NET_CLOSED = 2;
    static constexpr int32_t NET_CONNECTING = 3;
    static constexpr const char* CONNECT = "CONNECT";

    static SocketManager& getInstance();

    int32_t isClosed = NET_VALIDE;
    // Set when a connection closes; cleared by whoever handles the login that follows.
    bool isReConnect = false;
    NetEventDispatcher sockeDispatcher;

    // Drops and closes any previous socket, forgets a half-read frame and starts connecting. Leaves isClosed as it is.
    void initSocket(const std::string& host, int port);
    // Closes the socket without a close event; the queue is emptied and requests are dropped until the next
    // initSocket, so one account's requests never reach the next account's connection.
    void closeSocket();

    platform::TcpSocket* getSocket() const;
    bool isNetConnected() const { return isClosed == NET_CONNECTED; }
    bool isNetClosed() const { return isClosed == NET_CLOSED && isReConnect; }
    bool dropsRequests() const { return dropRequests_; }

    int32_t checkoutID() const { return checkoutID_; }
    void setCheckoutID(int32_t value) { checkoutID_ = value; }

    // The dispatch table, filled by the wiring: the reply number of a module and its handler.
    void setModuleHandler(int32_t replyNumber, MessageHanlder* handler);
    const std::map<int32_t, MessageHanlder*>& moduleHandlers() const { return handlers_; }

    // The reading pass over a source of received bytes; the socket's data event runs it on the socket.
    void readFrames(FrameReader::Source& source);
    // Hands one incoming frame to its handler; a message that fails to decode is given up and its buffer released.
    void dispatchFrame(const Ref<GBytesArray>& frame);
    // How many messages failed to decode in this run.
    int badMessages() const { return badMessages_; }

    // The socket events.
    void onConnected();
    void onClosed();
    void onError();

    FrameReader& frameReader() { return reader_; }

  private:
    void dropSocket();

    std::unique_ptr<platform::TcpSocket> socket_;
    // Counts sockets, so that a pass stops when a handler replaced the connection.
    uint64_t generation_ = 0;
    FrameReader reader_;
    std::map<int32_t, MessageHanlder*> handlers_;
    int32_t checkoutID_ = 0;
    bool dropRequests_ = false;
    int badMessages_ = 0;
};
