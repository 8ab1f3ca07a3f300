#pragma once
// What one gift pack holds: a row per content with its icon, name and count, under one action button.
#include <cstdint>
#include <vector>

#include "framework/screens/base_pop_board.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/g_sprite.h"
#include "game/shop/shop_parts.h"
#include "game/shop/web_shop_messages.h"

class ScrollController;

class PackAgeTip : public BasePopBoard {
  public:
    static constexpr int TYPE1 = 1;  // buy
    static constexpr int TYPE2 = 2;  // use
    static constexpr int TYPE3 = 3;  // close
    static constexpr double LIST_W = 298, LIST_H = 438, ROW_PITCH = 115;

    static PackAgeTip& getInstance();

    GiftContents curInfo;
    int type = TYPE1;

    // Opens the board with the record and the kind; ignored while it is open.
    void initTip(const GiftContents& record, int kind);
    static std::string buttonLabel(int kind);
    ScrollController* list() const { return scroll_.get(); }
    void act();

    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    void build();
    shop_parts::Pictures pictures_;
    Ref<GBitmap> closeBtn_;
    Ref<GSimpleButton> actionBtn_;
    Ref<ScrollController> scroll_;
};
