#pragma once
// The chat module. The post-login state hands it whether a private message waits.
#include <cstdint>

#include "platform/log.h"

struct ChatState {
    bool isExistPrivate = false;
};

class ChatView {
  public:
    static ChatView& getInstance();
    ChatState data;
    // Clears the message buffers (after a reconnection).
    void disposeData();
};

class ChatHandler {
  public:
    static ChatHandler& getInstance();
    void getChatRedPointState(bool waiting) { ChatView::getInstance().data.isExistPrivate = waiting; }
    // Asks for the chat view, which its reply opens.
    void sendFreeCount() { notBuiltYet("game/chat"); }
};
