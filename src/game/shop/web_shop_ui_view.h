#pragma once
// The shop: a scrolled grid of goods priced in one of six currencies, each with its daily limit, the first-recharge
// reward strip while it is offered, and the world-boss and purification coin balances. A goods opens the purchase
// board. The shop list reply fills data and makes the screen current.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/screens/base_view.h"
#include "framework/widgets/g_sprite.h"
#include "game/shop/shop_parts.h"
#include "game/shop/web_shop_messages.h"

class ScrollController;

class WebShopUIView : public DataView<ShopList> {
  public:
    static constexpr int32_t TYPE_VCOIN = 1;
    static constexpr int32_t TYPE_MONEY = 2;
    static constexpr int32_t TYPE_XUE_QING = 3;
    static constexpr int32_t TYPE_BOSS_VCOIN = 4;
    static constexpr int32_t TYPE_PURIFY_VCOIN = 5;
    static constexpr int32_t TYPE_CITY_VCOIN = 6;

    static inline const std::string ATLAS = "ui/game/icons/webshop_p.apj";
    // The price picture of a currency; any other value shows diamonds.
    static std::string priceImage(int32_t type);
    // The description line of a goods: its daily count, or the first line of its description cut to ten characters.
    static std::string descriptionLine(const GoodsEntry& goods);
    static double gridHeight(bool charge) { return charge ? 315 : 450; }
    static double contentHeight(size_t goodsCount);

    static WebShopUIView& getInstance();

    // After a purchase reply: the buys left of the goods with that id. Also while the screen is not built.
    void updateWebshop(int32_t goodsId, int32_t left);
    // A list that arrives while the screen stands: the strip and the grid are drawn again from it.
    void redraw();

    // Taps, by position in the shown list.
    void tapGoods(size_t index);
    void tapAward(size_t index);
    void tapCoin(int which);
    void tapHelp();
    void tapClose();

    // What a cell shows.
    struct Cell {
        Ref<GBitmap> background, mark, icon, priceImage;
        Ref<GTextField> name, priceLabel, price, description;
    };
    friend struct TestAccess;

    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    void build();
    void buildBalances();
    void buildStrip();
    void buildGrid();
    void listenToList();
    Cell makeCell(const GoodsEntry& goods, size_t index);
    void writeBalances();
    void writeCount(Cell& cell, const GoodsEntry& goods);

    shop_parts::Pictures pictures_;
    Ref<GBitmap> closeBtn_, helpBtn_, bottomBar_, strip_;
    std::vector<Ref<GBitmap>> awardIcons_;
    Ref<GBitmap> bossIcon_, purifyIcon_;
    Ref<GTextField> bossText_, purifyText_;
    Ref<GSprite> gridContent_;
    Ref<ScrollController> scroll_;
    std::vector<Cell> cells_;
    // The goods the cells were drawn from: a later list rewrites the record, not what stands on screen.
    std::vector<Ref<GoodsEntry>> shownGoods_;
    std::vector<Ref<ShopAward>> shownAwards_;
};
