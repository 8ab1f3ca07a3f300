/*
 * A side panel shared through getInstance: posID names the slot to fill, functionTxt labels the
 * buttons, and pick takes an index into items.
 */
#pragma once
// The line-up's badge picker for one halo slot.
#include <string>
#include <vector>

#include "game/heroes/hero_side_panel.h"
#include "game/items/inventory_records.h"

class BadgeTip : public HeroSidePanel {
  public:
    static BadgeTip& getInstance();
    int posID = 1;
    std::string functionTxt = "替换";
    std::vector<Ref<ItemRecord>> items;
    void initData();
    void loadCur();
    void pick(size_t row);
    void toInit() override;

  protected:
    void buildRows(display::Container& content) override;
};
