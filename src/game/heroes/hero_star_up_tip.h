#pragma once
// The star-up result: the stars before and after and the figures a star raises.
#include <vector>

#include "framework/resources/picture_group.h"
#include "framework/screens/base_pop_board.h"
#include "game/heroes/hero_records.h"

class HeroStarUPTip : public BasePopBoard {
  public:
    static HeroStarUPTip& getInstance();
    StarUpRecord heroData;
    void initData();
    void updateData() override { heroData = StarUpRecord{}; }
    void toInit() override;
    void showOverHandler() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void build();
    PictureGroup pictures_;
    Ref<display::Node> closeBtn_;
    Ref<display::Node> inner_;
    std::vector<Ref<GBitmap>> starRows_;
};
