#pragma once
// Another player's prophet build: the picture, both powers, the properties four to a row, and the war line, pendants
// and halos with their levels. No road of the client opens it: every request for it marks its caller first.
#include <optional>

#include "framework/screens/base_pop_board.h"
#include "framework/screens/screen_pictures.h"
#include "framework/widgets/g_simple_button.h"
#include "game/arena/arena_messages.h"

class CheckProphetTip : public BasePopBoard {
  public:
    static CheckProphetTip& getInstance();
    static constexpr double PANEL_W = 560, PANEL_H = 430;

    std::optional<ProphetLookUp> data;

    void toInit() override;
    void showOverHandler() override;

  protected:
    void onDispose() override;

  private:
    void build();
    ScreenPictures plain_;
    Ref<GSimpleButton> okBtn_;
};
