#pragma once
// One slot of the line-up: the hero standing in it, or a pulsing "+" over a shadow. A tap on "+" opens the hero
// chooser for the slot; a press on the hero selects it and a drag onto another slot of its rank swaps them.
#include <cstdint>

#include "display/container.h"

class PlayerElement : public display::Container {
  public:
    int curPosID = 0;
    int32_t gameID = 0;
    int32_t palyerResID = -1;
    Ref<display::Container> palyerContainer;

    void init(int slot, int32_t heroGameID, int32_t resID);
    void setHoleEffect(bool on);
    bool isShowHoleEffect() const { return ringOn_; }
    void JiaHandler1();
    bool guideOneGreen();
    void playAction() {}
    void update();

  protected:
    void onDispose() override;

  private:
    void pressed(display::TouchEvent& touch);
    Ref<display::Container> plus_;
    Ref<display::Node> ring_;
    bool ringOn_ = false;
    bool armed_ = false;
    double pulse_ = 0;
};
