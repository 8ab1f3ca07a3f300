#pragma once
// The chat module: the counters that open the chat screen, world and private lines, a player's card from an avatar,
// the private-line flag, and the two kinds of server notice.
#include <cstdint>
#include <string>

#include "framework/net/message_hanlder.h"

class ChatHandler : public MessageHanlder {
  public:
    static ChatHandler& getInstance();

    // Asks for the counters, whose reply opens the chat screen.
    void sendFreeCount();
    // channel is the wire channel (the tab index plus 1); toId is "" on the world channel.
    void sendChatMessage(int32_t channel, const std::string& text, const std::string& toId);
    void sendChatFriendMessage(const std::string& id);
    void sendViewPrivateChat();
    // Whether a private line waits: from the post-login state and from its push.
    void getChatRedPointState(bool waiting);
    void receiveMessage(GBytesArray& in) override;

  private:
    void send(const Ref<GBytesArray>& body);
};
