/*
 * Keeps one shared panel whose opening and refreshing depend on initState. initData stores the
 * hero and opens the panel only from NO_INIT, while setValue swaps the hero and rebuilds only
 * after that.
 */
#pragma once
// The hero's attributes: the description fixed above, the seventeen figure rows scrolled below.
#include "game/heroes/hero_figures.h"
#include "game/heroes/hero_side_panel.h"
#include "game/items/inventory_records.h"

class HeroValueTip : public HeroSidePanel {
  public:
    static HeroValueTip& getInstance();
    // Plain pointers, not owned here; buildRows draws a null one as default figures.
    const HeroFigures* heroData = nullptr;
    const HeroFigures* clothesData = nullptr;
    Ref<HeroRecord> data;
    void initData(const Ref<HeroRecord>& hero);
    void setValue(const Ref<HeroRecord>& hero);
    void toInit() override { open(); }
    void showOverHandler() override;
    void update() override;

  protected:
    void buildRows(display::Container& content) override;
    void buildFixed() override;
    display::Rect listArea() const override;
    double contentHeight() const override;
    void onDispose() override;

  private:
    friend struct TestAccess;

    Ref<display::Container> arrow_, about_;
    double arrowPulse_ = 0;
};
