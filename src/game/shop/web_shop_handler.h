#pragma once
// Module 14: the shop, the recharge list, and the energy and gold purchases.
#include <cstdint>

#include "framework/net/message_hanlder.h"
#include "platform/log.h"

class WebShopHandler : public MessageHanlder {
  public:
    static constexpr int64_t OPEN_BUY_VIG_GAP_MS = 500;

    static WebShopHandler& getInstance();

    // Asks for the energy offer, at most once per 500 ms; the reply opens the energy purchase board.
    void sendOpenBuyVig();
    void sendBuyVig();
    // The shop list, the recharge list and the gold exchange; their replies open their screens.
    void sendOpenList() { notBuiltYet("game/shop"); }
    void SendCheckCharge() { notBuiltYet("game/shop"); }
    void SendHandOfMidasTips() { notBuiltYet("game/shop"); }
    // Not -1: the next recharge list opens the recharge screen.
    int32_t vipboo = -1;

    void receiveMessage(GBytesArray& in) override;

  private:
    int64_t lastOpenBuyVigMs_ = -OPEN_BUY_VIG_GAP_MS;
};
