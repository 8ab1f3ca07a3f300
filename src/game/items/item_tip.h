#pragma once
// The centred board that says what a piece of equipment is (and, from the shop's detail reply, any item in its
// description layout); ItemSmallTip is the plain prop's. Both show one record and close.
#include <string>
#include <vector>

#include "framework/screens/base_pop_board.h"
#include "game/items/inventory_records.h"
#include "game/items/item_parts.h"

struct TemplateData;
class DescripControl;

// An item record made from a table row, as the boards and the side panel read it.
ItemRecord itemRecordOf(const TemplateData& row);

class ItemTip : public DataBoard<ItemRecord> {
  public:
    static ItemTip& getInstance();
    static constexpr double BOARD_W = 320, MIN_H = 220;

    // Score label and digits stand for equipment that is neither a badge nor a crystal.
    static bool showsScore(const ItemRecord& record);
    // The attribute lines, in the record's order.
    static std::vector<item_parts::AttributeLine> attributeLines(const ItemRecord& record);

    void toInit() override;
    void showOverHandler() override;

  protected:
    void onDispose() override;

  private:
    void build();
    item_parts::Pictures pictures_;
    Ref<display::Node> closeBtn_;
    Ref<DescripControl> skillText_;
};
