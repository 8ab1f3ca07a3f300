/*
 * Declares the shared chooser panel: callers fill posID, gameID and functionTxt before opening or
 * reloading it, and rows are addressed by their index in pets.
 */
#pragma once
// The chooser of a hero for a line-up slot or a partner slot.
#include <cstdint>
#include <string>
#include <vector>

#include "game/heroes/hero_side_panel.h"
#include "game/items/inventory_records.h"

class ReplaceTip : public HeroSidePanel {
  public:
    static ReplaceTip& getInstance();
    int posID = 0;
    int32_t gameID = 0;
    std::string functionTxt = "替换";
    // Holds the hero last placed by setBack. It is static and onDispose leaves it alone, so it can
    // still be read after the panel closes.
    static inline int32_t upPetGameID = -1;
    std::vector<Ref<HeroRecord>> pets;
    void initData();
    void loadCur();
    void pick(size_t row);
    void setBack(int32_t heroGameID, int slot, int32_t imageID);
    bool guideFinOK() { return initLoadFinished; }
    bool guideChick(size_t row = 0);
    void toInit() override;
    void showOverHandler() override;

  protected:
    void buildRows(display::Container& content) override;
    void buildFixed() override;
    display::Rect listArea() const override;
    double contentHeight() const override;
    void onDispose() override;

  private:
    bool partnerMode() const;
    Ref<display::Container> header_;
};
