#pragma once
// The recharge screen: VIP progress, the first-recharge rewards while offered, and the packages of diamonds and
// cards that start a real-money order. Each card orders the package it shows, found by its id in the latest list.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/screens/base_view.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/g_sprite.h"
#include "game/shop/shop_parts.h"
#include "game/shop/web_shop_messages.h"

class GProgressBar;
class ScrollController;
class MoveController;

// What one showing of the screen holds beside its cards, reset by one assignment when it closes.
struct RechargeShowing {
    Ref<GBitmap> closeBtn_, banner_;
    Ref<display::Container> progress_;
    Ref<GProgressBar> bar_;
    std::vector<Ref<GBitmap>> rewardIcons_;
    Ref<GBitmap> strip_, barFrame_;
    std::vector<int32_t> rewardCodes_;
    Ref<GSprite> leftStrip_;
    Ref<MoveController> stripSlide_;
    Ref<GSimpleButton> vipBtn_;
    Ref<ScrollController> scroll_;
};

class RechargeView : public DataView<RechargeList>, private RechargeShowing {
  public:
    static inline const std::string ATLAS = "ui/game/icons/vip_p.apj";
    static constexpr int32_t DAILY_DIAMONDS = 120;

    static RechargeView& getInstance();

    // The texts of a card, top to bottom; the title is also the product name of its order.
    static std::string cardTitle(const RechargePackage& p);
    static std::string cardSecondLine(const RechargePackage& p, const RechargeList& list);
    static std::string cardBonus(const RechargePackage& p);
    static std::string cardLimit(const RechargePackage& p);
    static bool owned(const RechargePackage& p, const RechargeList& list);

    void setUpInfo();
    void setVipBtnRedBall();
    // The purchase of the package with this id in the current list; nothing when the list no longer has it.
    void sendOrderId(int32_t packageId);

    // Taps.
    void tapCard(size_t index);
    void tapReward(size_t index);
    void tapVip();
    void tapClose();

    // What a card shows.
    struct Card {
        int32_t getId = 0;
        Ref<GBitmap> background;
        Ref<GTextField> title, second, bonus, limit;
    };
    friend struct TestAccess;

    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    void build();
    void buildBanner();
    void buildStrip();
    void buildList();
    void buildLeftStrip();

    shop_parts::Pictures pictures_;
    std::vector<Card> cards_;
};

// The VIP progress row of the recharge and VIP screens, drawn into the banner's container.
namespace vip_progress {
struct Figures {
    int32_t getChargeVcoin = 0, vipLevel = 0, getVip_money = 0, nextLevel = 0;
    bool topLevel = false;
};
void draw(display::Container& row, GProgressBar& bar, const Figures& f, const Ref<GTexture>& diamond);
}  // namespace vip_progress
