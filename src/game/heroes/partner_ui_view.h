/*
 * Declares the shared partner screen, which holds its hero in data and the slot being filled in
 * indexID. ReplaceTip goes into partner mode while this is the current view.
 */
#pragma once
// The partner screen of one hero: four partner slots that open by the hero's level.
#include <array>
#include <cstdint>
#include <vector>

#include "framework/resources/picture_group.h"
#include "framework/screens/base_view.h"
#include "game/items/inventory_records.h"

class PartnerUIView : public BaseView {
  public:
    static PartnerUIView& getInstance();
    Ref<HeroRecord> data;
    // ReplaceTip::pick sends this value on with the chosen hero, so it must name the slot before a
    // pick.
    int indexID = -1;
    static bool findIsCanPartner(int32_t code);
    void setPartner();
    void disposePartner();
    void tapSlot(int k);
    void tapSkill(int k);
    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void build();
    PictureGroup pictures_;
    std::vector<Ref<display::Container>> pluses_;
    std::array<Ref<display::Node>, 4> slotTaps_, skillTaps_;
    double pulse_ = 0;
    Ref<display::Container> slots_;
    Ref<display::Container> closeBtn_, backBtn_;
};
