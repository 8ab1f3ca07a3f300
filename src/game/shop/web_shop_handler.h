#pragma once
// Module 14: the shop, the recharge list, and the energy and gold purchases.
#include <cstdint>

#include "framework/net/message_hanlder.h"

class WebShopHandler : public MessageHanlder {
  public:
    static constexpr int64_t OPEN_BUY_VIG_GAP_MS = 500;

    static WebShopHandler& getInstance();

    // Asks for the energy offer, at most once per 500 ms; the reply opens the energy purchase board.
    void sendOpenBuyVig();
    void sendBuyVig();

    void receiveMessage(GBytesArray& in) override;

  private:
    int64_t lastOpenBuyVigMs_ = -OPEN_BUY_VIG_GAP_MS;
};
