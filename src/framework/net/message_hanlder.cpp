/*
 * Holds requests in one static queue and sends them as enciphered frames. sendMessage joins module
 * number and body into a pooled buffer and queues it; update, run each frame, hands at most one to
 * sendOne while the connection is up. While the connection is closed, requests stay queued and the
 * reconnect button shows.
 */
#include "framework/net/message_hanlder.h"

#include "framework/net/frame_cipher.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/net/socket_manager.h"
#include "platform/error.h"
#include "platform/log.h"
#include "platform/tcp_socket.h"

std::deque<Ref<GBytesArray>>& MessageHanlder::bytesQueue() {
    static std::deque<Ref<GBytesArray>> queue;
    return queue;
}

void MessageHanlder::clearQueue() {
    auto& queue = bytesQueue();
    for (auto& message : queue) message->dispose();
    queue.clear();
}

void MessageHanlder::sendMessage(int32_t module, const Ref<GBytesArray>& body, bool showWaiting) {
    if (!body) return;
    if (SocketManager::getInstance().dropsRequests()) {
        body->dispose();
        return;
    }
    Ref<GBytesArray> message = takeBytesArray();
    message->sendNetShow = showWaiting;
    message->insertFirst = body->insertFirst;
    message->isShowFailNet = body->isShowFailNet;
    message->writeShort(module);
    // The whole body is copied, whatever its read position, so the body can be released below.
    message->writeBytes(body->bytes());
    message->setPosition(0);
    if (message->insertFirst) {
        // Urgent requests come out in reverse order: A and then B, both with insertFirst, leave B
        // ahead of A.
        bytesQueue().push_front(message);
    } else {
        bytesQueue().push_back(message);
    }
    body->dispose();
}

void MessageHanlder::update() {
    SocketManager& sockets = SocketManager::getInstance();
    if (sockets.isNetClosed()) {
        SendNetLoadingUI::getInstance().showReconnectBtn();
        return;
    }
    SendNetLoadingUI::getInstance().hideReconnectBtn();
    if (sockets.isNetConnected()) sendOne();
}

platform::TcpSocket* MessageHanlder::getSocket() {
    return SocketManager::getInstance().getSocket();
}

void MessageHanlder::sendOne() {
    auto& queue = bytesQueue();
    platform::TcpSocket* socket = getSocket();
    // After closeSocket the state still reads connected while there is no socket.
    if (queue.empty() || !socket) return;
    Ref<GBytesArray> message = queue.front();
    // Taken off before enciphering, so a message that cannot be sent is dropped and does not hold
    // up those behind it.
    queue.pop_front();
    std::optional<std::vector<uint8_t>> enciphered = FrameCipher::encipher(message->bytes());
    if (!enciphered) {
        reportError("outgoing message dropped: no usable cipher is configured");
        message->dispose();
        return;
    }
    SocketManager& sockets = SocketManager::getInstance();
    // Added as unsigned, where overflow wraps by definition. The frame carries the low byte: after
    // 255 comes 256, sent as 0.
    auto next = static_cast<int32_t>(static_cast<uint32_t>(sockets.checkoutID()) + 1);
    auto counter = static_cast<uint8_t>(next);
    std::optional<std::vector<uint8_t>> frame = makeOutgoingFrame(*enciphered, counter);
    if (!frame) {
        // The length field would wrap: such a frame would desynchronise the server.
        logf("outgoing message of {} bytes dropped: too long for one frame", message->length());
        message->dispose();
        return;
    }
    if (message->sendNetShow) SendNetLoadingUI::getInstance().show(message->isShowFailNet);
    // Stored once the frame exists, so a dropped message uses up no number.
    sockets.setCheckoutID(next);
    socket->write(*frame);
    socket->flush();
    message->dispose();
}
