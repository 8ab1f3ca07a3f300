#pragma once
// The base of the module handlers, and the one send queue of the client: requests wait in order and the frame loop
// lets at most one of them out per frame while the connection is up.
#include <cstdint>
#include <deque>

#include "framework/net/g_bytes_array.h"

namespace platform {
class TcpSocket;
}

class MessageHanlder {
  public:
    virtual ~MessageHanlder() = default;

    // Decodes a reply whose read position stands just after the module number, and releases the buffer.
    virtual void receiveMessage(GBytesArray& in) = 0;

    // Queues a request: the module number, then the body (command and fields), which is released.
    static void sendMessage(int32_t module, const Ref<GBytesArray>& body, bool showWaiting = true);

    // The last step of every unpaused frame.
    static void update();
    static platform::TcpSocket* getSocket();

    static std::deque<Ref<GBytesArray>>& bytesQueue();
    // Empties the queue and releases what it held.
    static void clearQueue();

  private:
    static void sendOne();
};
