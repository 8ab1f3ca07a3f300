#pragma once
// The gold exchange: diamonds for gold coins a few times a day. It shows the next trade's price or, when none is left,
// the way to more trades; after a trade it shows the result and locks its trade buttons for 99 frames, then asks for
// the price again.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/screens/base_pop_board.h"
#include "framework/widgets/g_simple_button.h"
#include "game/shop/shop_parts.h"
#include "game/shop/web_shop_messages.h"

class HandOfMidasTips : public BasePopBoard {
  public:
    static constexpr int LOCK_FRAMES = 99;
    static constexpr int CODE_VIP = 2;
    static constexpr double PANEL_W = 474, PANEL_H = 336;
    static inline const std::string ATLAS = "ui/game/icons/handsOf_p.apj";

    static HandOfMidasTips& getInstance();

    // The current record: the opening one, then each result, with the kept daily maximum and the latest trade-all
    // figures written in.
    GoldExchange data;
    bool tip = false;
    int lockFrames = 0;

    void initData(const GoldExchange& record);
    void setInfo(const GoldExchange& record);
    void setGetInfo(const TradeResult& result);

    // The count line "(今日可用" left "/" max ")".
    std::string countText() const;
    // The labels of the trade buttons for the current record, left to right.
    std::vector<std::string> buttonLabels() const;

    // The buttons, as touches reach them.
    void trade();
    void tradeAll();
    void viewVip();

    void toInit() override;
    void showOverHandler() override;
    void hideOverHandler(int code) override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    void build();
    void writeCount();
    void clearMiddle();
    void showPrice(int32_t diamonds, int32_t gold);
    void showResult(const TradeResult& result);

    shop_parts::Pictures pictures_;
    Ref<GBitmap> closeBtn_;
    std::vector<Ref<GSimpleButton>> buttons_;
    Ref<GTextField> countLine_;
    Ref<display::Container> middle_;
    std::vector<Ref<GBitmap>> digits_;
    bool lockStarting_ = false;
};
