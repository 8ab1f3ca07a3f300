#pragma once
// The player-base module: the line-up's halo slots, the sources of a hero or material, the display id.
#include <cstdint>

#include "framework/net/message_hanlder.h"

class XianZhiHandler : public MessageHanlder {
  public:
    static XianZhiHandler& getInstance();

    void receiveMessage(GBytesArray& in) override;

    void sendHalo();
    void sendGuangZhuang(int32_t item, int32_t slot);
    void sendGuangXie(int32_t slot);
    void sendEvolve(int32_t code);
    void sendPlayerID();
};
