#pragma once
// The bulletin board of the login: a notice with a close button, or, without one, a block that no touch passes.
#include <string>

#include "display/container.h"
#include "display/text_field.h"
#include "framework/screens/base_pop_board.h"

class ScrollController;

class AnnouncementTip : public BasePopBoard {
  public:
    static constexpr double PANEL_W = 600, PANEL_H = 530;
    static constexpr double AREA_W = 570, AREA_H = 360;

    static AnnouncementTip& getInstance();

    std::string tipStr;
    int isShowBtn = 1;  // 0: a close button; anything else: none

    void toInit() override;
    void showOverHandler() override;
    void update() override;
    bool closesOnOutsideTap() const override { return false; }

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;
    Ref<class GBitmap> panel_;
    Ref<display::TextField> tips_;
    Ref<ScrollController> scrollController_;
    Ref<display::Container> cancleBtn_;
};
