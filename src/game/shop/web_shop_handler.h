#pragma once
// Module 14: the shop, the recharge list, the energy purchase, the gold exchange and the daily-recharge rewards.
// None of the requests is checked on the client: the server decides.
#include <cstdint>
#include <optional>

#include "framework/net/message_hanlder.h"
#include "game/data/data_rows.h"
#include "game/shop/web_shop_messages.h"

class WebShopHandler : public MessageHanlder {
  public:
    static constexpr int64_t OPEN_BUY_VIG_GAP_MS = 500;

    static WebShopHandler& getInstance();

    // -1: the next recharge list only refreshes the recharge screen; any other value: it opens it.
    int32_t vipboo = -1;
    // True from an energy price query until 500 ms later; no second query goes out meanwhile.
    bool isSending = false;

    void sendOpenList();
    void sendBuy(int32_t goodsId, int32_t count);
    // Kept though nothing calls it (the server sends this number on its own): the protocol names it.
    void sendRecharge();
    void sendBuyLiBao(int32_t goodsId);
    void sendBuyVig();
    void sendOpenBuyVig();
    void SendCheckCharge();
    void SendHandOfMidasTips();
    void SendHandOfMidasOnce();
    void SendHandOfMidasAll();
    void sendEverydayAward();
    void sendAllEverydayAward();
    void sendSeeEveryday();

    void receiveMessage(GBytesArray& in) override;

    // The hero preview's row, made from the last hero detail push that did not go to the purchase board.
    PetData previewHero;

  private:
    void send(int32_t command);
    void showShop();
    void showRechargeList(RechargeList list);
    void routeHero(const HeroDetail& hero);
    void routeItem(const ItemDetailPush& item);
    void routeGift(const GiftContents& gift);
    void showRechargePrompt(const RechargePrompt& prompt);
    void setEverydayDot(bool on);
};
