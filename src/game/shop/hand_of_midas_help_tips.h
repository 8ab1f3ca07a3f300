#pragma once
// The confirmation of trading all the gold exchanges left today, with what it costs and yields at least.
#include <string>

#include "framework/screens/base_pop_board.h"
#include "framework/widgets/g_simple_button.h"
#include "game/shop/shop_parts.h"
#include "game/shop/web_shop_messages.h"

class HandOfMidasHelpTips : public BasePopBoard {
  public:
    static constexpr int CODE_TRADE = 1;
    static constexpr double PANEL_W = 474, PANEL_H = 336;

    static HandOfMidasHelpTips& getInstance();

    GoldExchange data;

    void initData(const GoldExchange& record);
    // The struck-out figure: what the trades would cost one by one.
    static int32_t fullPrice(const GoldExchange& record) { return record.minDiamon + 10 * record.canCounts; }
    void confirm();

    void toInit() override;
    void showOverHandler() override;
    void hideOverHandler(int code) override;

  protected:
    void onDispose() override;

  private:
    void build();
    shop_parts::Pictures pictures_;
    Ref<GBitmap> closeBtn_;
    Ref<GSimpleButton> tradeBtn_;
};
