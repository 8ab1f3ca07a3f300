#pragma once
// The energy purchase board: one pack of energy for diamonds, with the purchases left today. The server decides.
#include <string>

#include "display/container.h"
#include "framework/screens/base_pop_board.h"
#include "framework/screens/screen_pictures.h"
#include "game/shop/web_shop_messages.h"

class BuyAPTips : public DataBoard<EnergyOffer> {
  public:
    static BuyAPTips& getInstance();

    // "(今日可购买次数" left "/" max ")".
    std::string countText() const;
    void buy();

    void toInit() override;
    void showOverHandler() override;
    void hideOverHandler(int code) override;

    static constexpr int CODE_BUY = 1;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void build();

    ScreenPictures pictures_;
    Ref<display::Node> closeBtn;
    Ref<display::Container> buyBtn;
};
