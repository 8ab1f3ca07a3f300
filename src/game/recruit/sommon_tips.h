#pragma once
// What a summon brought: the rewards revealed one after another, pausing on each hero, which ShowHeroTip shows.
#include <cstdint>
#include <vector>

#include "framework/resources/picture_group.h"
#include "framework/screens/base_pop_board.h"
#include "game/recruit/huan_ling_messages.h"

class GBitmapSimpleButton;
class ScaleCenterShowController;

class SommonTips : public BasePopBoard {
  public:
    static SommonTips& getInstance();
    static constexpr double BOARD_W = 700, BOARD_H = 420;

    SummonResult data;
    int32_t type = 0;
    int32_t revealIndex = -1;
    bool running = true;

    void setData(const SummonResult& record, int32_t supply);
    void setSpend();
    // Goes on after a hero's board was closed.
    void showIcon();
    // The reveal's length for a supply, in ms.
    static int32_t revealTime(int32_t supply) { return supply == 2 ? 2100 : 300; }

    void tapOK();
    void tapAgain();

    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void build();
    void revealed();
    void endStep();
    PictureGroup pictures_;
    Ref<GBitmapSimpleButton> okBtn_, againBtn_;
    Ref<GBitmap> costIcon_;
    Ref<GTextField> costText_;
    std::vector<Ref<GSprite>> icons_;
    std::vector<Ref<display::Container>> counts_;
    Ref<ScaleCenterShowController> reveal_;
    bool countsShown_ = false;
};
