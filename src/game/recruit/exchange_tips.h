#pragma once
// The purchase board of an exchange shop: one entry's icon, name, price and item details, and a buy button. For the
// arena's merit exchange it also lets the player choose a count. It checks neither currency nor limit.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/resources/picture_group.h"
#include "framework/screens/move_board.h"
#include "game/recruit/huan_ling_messages.h"

class DescripControl;
struct MeritGoods;

// A serum goods entry or a merit goods entry; only a serum entry has a price.
struct ExchangeEntry {
    int32_t imageID = 0;
    std::string name;
    int32_t code = 0;
    std::optional<int32_t> price;
    int32_t exchangeID = 0;
    int32_t consumeIntegrate = 0;
    int32_t MaxNum = -1;
    int32_t CurNum = 0;
    static ExchangeEntry ofSerum(const SerumGoods& goods);
    static ExchangeEntry ofMerit(const MeritGoods& goods);
};

class ExchangeTips : public MoveBoard {
  public:
    static ExchangeTips& getInstance();
    static constexpr double BOARD_W = 384, BOARD_H = 520, HERO_SLIDE = 249;
    static constexpr int32_t COUNT_MAX = 99;

    ExchangeEntry curInfo;
    int32_t num = 1;
    int32_t maxNum = COUNT_MAX;
    bool meritKind = false;

    // The daily line of a merit entry, or "" for one without a daily limit.
    static std::string dailyLine(const ExchangeEntry& entry);
    static std::string priceText(const ExchangeEntry& entry);

    void tapBuy();
    void tapClose();
    void tapCount(bool add);

    void toInit() override;
    void showOverHandler() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void build();
    void buildDetails(double y);
    PictureGroup pictures_;
    Ref<display::Node> closeBtn_, buyBtn_, minusBtn_, plusBtn_;
    Ref<GTextField> countText_;
    std::vector<Ref<DescripControl>> runs_;
};
