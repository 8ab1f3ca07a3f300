#pragma once
// Where three of the shop's means of payment come from, one line each beside its currency's icon.
#include "framework/screens/base_pop_board.h"
#include "framework/widgets/g_simple_button.h"
#include "game/shop/shop_parts.h"

class HelpTip : public BasePopBoard {
  public:
    static HelpTip& getInstance();

    static constexpr double PANEL_W = 450, PANEL_H = 255, ROW_PITCH = 45;

    void toInit() override;
    void showOverHandler() override;

  protected:
    void onDispose() override;

  private:
    void build();
    shop_parts::Pictures pictures_;
    Ref<GSimpleButton> closeBtn_;
};
