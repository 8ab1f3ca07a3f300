#pragma once
// The purchase board of one goods of the shop: its icon, name and price, what the goods is (hero card, gift pack,
// equipment or another prop), a count bounded by the purchases left today, and the buy button. The server decides.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/screens/move_board.h"
#include "framework/widgets/g_simple_button.h"
#include "game/data/data_rows.h"
#include "game/items/inventory_records.h"
#include "game/shop/shop_parts.h"
#include "game/shop/web_shop_messages.h"
#include "platform/timers.h"

class DescripControl;

// What the detail block of each kind reads.
struct BuyDetail {
    // Hero card.
    int32_t strength = 0, intelligencete = 0, physique = 0, hp = 0;
    // Gift pack.
    std::vector<GiftPackContent> LiBao;
    // Equipment.
    std::vector<EquipAttribute> equip;
    std::string skillName, skillDescrip;
    // Equipment and any other prop.
    std::string descrip;

    static BuyDetail fromRow(TemplateData& row, int objType);
    static BuyDetail fromHero(const HeroDetail& hero);
    static BuyDetail fromItem(const ItemRecord& item);
    static BuyDetail fromGift(const GiftContents& gift);
};

class BuyTip : public MoveBoard {
  public:
    static BuyTip& getInstance();

    static inline const std::string ATLAS = "ui/game/icons/buyTip.apj";
    static constexpr int32_t MAX_NUM = 999;
    static constexpr int64_t HOLD_MS = 500;
    static constexpr double SCALE = 1.2;
    static constexpr size_t DESCRIP_CHARS = 25;

    Ref<GoodsEntry> curInfo;
    BuyDetail data;
    int objType = -1;
    int Type = 0;  // 0 shop purchase, 1 gift-pack purchase
    int32_t maxNum = MAX_NUM;

    // Sets the detail and the kind, then opens the board; ignored while it is open.
    void openWith(BuyDetail detail, int kind);

    int32_t count() const { return count_; }
    bool holding() const { return holding_; }
    // The count line above the selector.
    std::string countLine() const;
    // An equipment description longer than 25 characters is cut there and ends in "……".
    static std::string cutDescrip(const std::string& text);
    // The price picture after "价格:" for a currency.
    static std::string priceImage(int32_t type);

    // The controls, as touches reach them.
    void pressPlus();
    void pressMinus();
    void release();
    void buy();

    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void build();
    void buildHead();
    void buildSelector();
    double buildHero(double y);
    double buildGift(double y);
    double buildEquipment(double y);
    double buildProp(double y);
    void step(int by);
    void showCount();
    void cancelTimer();

    shop_parts::Pictures pictures_;
    Ref<GBitmap> background_, closeBtn_;
    Ref<GSimpleButton> buyBtn_, minusBtn_, plusBtn_;
    Ref<GTextField> countText_;
    std::vector<Ref<DescripControl>> blocks_;
    int32_t count_ = 1;
    int holdDirection_ = 0;
    bool holding_ = false;
    platform::TimerId holdTimer_ = 0;
};
