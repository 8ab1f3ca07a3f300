#pragma once
// The centred board that says what a plain prop is: its icon, name and description lines.
#include "framework/screens/base_pop_board.h"
#include "game/items/inventory_records.h"
#include "game/items/item_parts.h"

class ItemSmallTip : public DataBoard<ItemRecord> {
  public:
    static ItemSmallTip& getInstance();
    static constexpr double BOARD_W = 300, MIN_H = 160;

    void toInit() override;
    void showOverHandler() override;

  protected:
    void onDispose() override;

  private:
    void build();
    item_parts::Pictures pictures_;
    Ref<display::Node> closeBtn_;
};
