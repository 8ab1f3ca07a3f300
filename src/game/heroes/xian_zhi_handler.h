#pragma once
// The halo and badge module. The home's player block asks it for the player's display id, whose reply opens the
// player information board.
#include "framework/net/message_hanlder.h"

class XianZhiHandler : public MessageHanlder {
  public:
    static XianZhiHandler& getInstance();

    void sendPlayerID();
    void receiveMessage(GBytesArray& in) override;
};
