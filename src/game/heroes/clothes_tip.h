#pragma once
// The chooser of gear or a crystal for one slot of the hero on show.
#include <cstdint>
#include <string>
#include <vector>

#include "game/heroes/hero_side_panel.h"
#include "game/items/inventory_records.h"

class ClothesTip : public HeroSidePanel {
  public:
    static ClothesTip& getInstance();
    int posID = 0;
    int32_t gameID = 0;
    int equipType = 0;
    std::string functionTxt = "替换";
    std::vector<Ref<ItemRecord>> items;
    void initData();
    void loadCur();
    void pick(size_t row);
    bool guideFinOK() { return initLoadFinished; }
    bool guideClothes();
    void toInit() override { open(); }

  protected:
    void buildRows(display::Container& content) override;
    display::Rect listArea() const override;
    double contentHeight() const override;
    void onDispose() override;
};
