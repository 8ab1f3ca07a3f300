#pragma once
// The recruitment module: the recruitment view, summons, the serum exchange's offer, its purchase and its refresh.
#include <cstdint>

#include "framework/net/message_hanlder.h"
#include "game/recruit/huan_ling_messages.h"

class HuanLingHandler : public MessageHanlder {
  public:
    static HuanLingHandler& getInstance();

    // The supply of the summon asked for last, -1 when none waits for its result.
    int32_t supplyType = -1;

    void sendOpenZJHL();
    void sendItemTravel(int32_t supply);
    void sendOpenExchange();
    void sendUpdateExchange();
    void sendExchangeItem(int32_t pos);

    void receiveMessage(GBytesArray& in) override;

  private:
    void send(int32_t command);
    void applyView();
    void applySummon(SummonResult result);
    void applyGoods(GoodsList list);
};
