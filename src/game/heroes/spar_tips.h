#pragma once
// The spar board of the hero screen: the four crystal slots of the hero on show, each filled, locked by the hero's
// quality or stars, or open. It sends nothing itself; the gear chooser and the side panel do.
#include <cstdint>
#include <string>
#include <vector>

#include "game/heroes/hero_side_panel.h"

struct SparInfo {
    int32_t position = 0;
    std::string name;
    int32_t quality = 0;
    int32_t star = 0;
};

struct SparList {
    int32_t size = 0;
    std::vector<SparInfo> spar;
};

class SparTips : public HeroSidePanel {
  public:
    static SparTips& getInstance();
    // The slot rules of the post-login state.
    SparList data;
    void setSimpleContent(const SparList& table);
    void tapSlot(int k);
    // The tappable cell of slot k; null before the slots are built.
    display::Node* slot(size_t k) const { return k < cells_.size() ? cells_[k].get() : nullptr; }
    void toInit() override { open(); }
    void update() override;

  protected:
    void buildRows(display::Container& content) override;
    display::Rect listArea() const override;
    void buildFixed() override;
    void onDispose() override;

  private:
    Ref<display::Container> hint_;
    std::vector<Ref<display::Container>> pulses_;
    std::vector<Ref<display::Container>> cells_;
    double pulse_ = 0;
};
