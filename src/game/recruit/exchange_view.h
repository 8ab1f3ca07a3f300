#pragma once
// The serum exchange: the server's offer at numbered positions in a two-column grid, bought with serum through the
// purchase board; a refresh of the offer costs diamonds. The server keeps the offer and decides every purchase.
#include <cstdint>
#include <vector>

#include "framework/resources/picture_group.h"
#include "framework/screens/base_view.h"
#include "framework/widgets/g_sprite.h"
#include "game/recruit/huan_ling_messages.h"

class ScrollController;

class ExchangeView : public BaseView {
  public:
    static ExchangeView& getInstance();
    static constexpr double CELL_W = 330, CELL_H = 120;

    GoodsList data;
    int32_t indexID = -1;

    // The entry at a position, found by its pos; null for a position that no entry has.
    const SerumGoods* entryAt(int32_t pos) const;
    // Rebuilds the grid; nothing while the screen is still loading, whose build uses the newest data.
    void setExchangeItem();
    void updateState(int32_t pos, int32_t serum);
    void exchange();
    bool cellBought(int32_t pos) const;
    // The cell of a position, for a tap; null for a position that no cell shows.

    void tapCell(int32_t pos);
    void tapRefresh();
    void tapBack();
    void tapClose();

    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    struct Cell {
        int32_t pos = 0;
        Ref<GSprite> root;
        Ref<GTextField> bought;
    };
    void build();
    void dropCells();
    PictureGroup pictures_;
    std::vector<Cell> cells_;
    Ref<GSprite> grid_;
    Ref<ScrollController> list_;
    Ref<GTextField> serum_, countDown_;
    Ref<display::Node> backBtn_, closeBtn_, refreshBtn_;
    bool built_ = false;
};
