#pragma once
// One slot of the line-up: the hero standing in it, or a pulsing "+" over a shadow. A tap on "+" opens the hero
// chooser for the slot; a press on the hero selects it and a drag onto another slot of its rank swaps them.
#include <cstdint>

#include "display/container.h"
#include "framework/resources/picture_group.h"

class GFrameClip;
class Role;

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
    // The "+" of an empty slot; hidden while a hero stands in it.
    const Ref<display::Container>& plus() const { return plus_; }
    bool guideOneGreen();
    void playAction();
    void update();

  protected:
    void onDispose() override;

  private:
    void build();
    void pressed(display::TouchEvent& touch);
    PictureGroup pictures_;
    Ref<display::Container> plus_;
    Ref<GFrameClip> ring_;
    Ref<display::Node> shadow_;
    Ref<Role> model_;
    bool ringOn_ = false;
    bool armed_ = false;
    double pulse_ = 0;
};
